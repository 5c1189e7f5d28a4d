/*
 * Counts over the table's rows from 1 on, so a file area without a matching row adds nothing, and
 * raises ZoneCountError above the limit.
 */
#include "xmlcheckmodel_zonecountlimit.h"

#include "areas/areatablemodel.h"

void XmlCheckModel_ZoneCountLimit::check(AreaTableModel *table, const XmlAreaDetails &details)
{
    int protection = 0;
    int warning = 0;
    for (int row = 1; row < table->rowCount(); ++row) {
        if (!details.hasArea(XmlAreaDetail::NormalType, row)) {
            ++protection;
            continue;
        }
        const XmlAreaDetail area = details.area(XmlAreaDetail::NormalType, row);
        protection += qMax(area.zoneCount(XmlZoneDetail::ProtectionKind), 1);
        warning += area.zoneCount(XmlZoneDetail::WarningKind);
    }
    // Warning zones are not doubled: with muting, 80 protection and 16 warning zones give 176 and
    // pass, 81 and 16 give 178 and fail.
    if (table->isMutingEnabled())
        protection *= 2;
    if (protection + warning > Limit)
        m_error |= ZoneCountError;
}
