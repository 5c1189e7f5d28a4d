/*
 * Calls both setters before testing their results, since a joined || test would skip the off-delay
 * once the on-delay was refused; either refusal sets DelayCorrected.
 */
#include "xmlimportregionmodel_delay.h"

#include "areas/regionobject.h"

void XmlImportRegionModel_Delay::importRegion(const XmlZoneDetail &zone, RegionObject *region)
{
    const bool onDelayTaken = region->setOnDelay(zone.onDelay);
    const bool offDelayTaken = region->setOffDelay(zone.offDelay);
    if (!onDelayTaken || !offDelayTaken)
        m_flags |= DelayCorrected;
}
