/*
 * Filters zones by a contiguous range of kind codes before storing.
 */
#include "xmlareadetail.h"

void XmlAreaDetail::addZone(const XmlZoneDetail &zone)
{
    if (zone.type < XmlZoneDetail::ReferenceKind || zone.type > XmlZoneDetail::MutingKind)
        return;
    zones[zone.type].insert(zone.index, zone);
}
