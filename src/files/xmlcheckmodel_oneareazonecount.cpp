/*
 * Checks the zone limit area by area, reference areas included.
 */
#include "xmlcheckmodel_oneareazonecount.h"

#include "areas/areatablemodel.h"

void XmlCheckModel_OneAreaZoneCount::check(AreaTableModel *, const XmlAreaDetails &details)
{
    details.forEachArea([&](const XmlAreaDetail &area) {
        // 3 protection and 2 warning zones pass; 3 and 3 do not.
        if (area.zoneCount(XmlZoneDetail::ProtectionKind)
                + area.zoneCount(XmlZoneDetail::WarningKind)
            > Limit)
            m_error |= ZoneCountError;
    });
}
