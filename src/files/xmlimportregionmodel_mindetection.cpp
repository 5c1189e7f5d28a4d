/*
 * An index out of range takes the default, not the nearest limit: 7 becomes 2, not 4, and
 * MinDetectionWidthCorrected is set.
 */
#include "xmlimportregionmodel_mindetection.h"

#include "areas/regionobject.h"

void XmlImportRegionModel_MinDetection::importRegion(const XmlZoneDetail &zone,
                                                     RegionObject *region)
{
    int width = zone.minDetectionWidth;
    if (width < 0 || width > MaximumWidth) {
        width = DefaultWidth;
        m_flags |= MinDetectionWidthCorrected;
    }
    region->setMinDetectionWidth(width);
}
