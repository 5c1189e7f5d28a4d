/*
 * Adds up the file's protection and warning zones without looking at the table's rows; exactly 176
 * zones, or 88 with muting, still pass.
 */
#include "xmlcheckmodel_totalzone.h"

#include "areas/areatablemodel.h"

void XmlCheckModel_TotalZone::check(AreaTableModel *table, const XmlAreaDetails &details)
{
    const int limit = table->isMutingEnabled() ? MutingLimit : Limit;
    const int total = details.totalZoneCount(XmlZoneDetail::ProtectionKind)
        + details.totalZoneCount(XmlZoneDetail::WarningKind);
    if (total > limit)
        m_error |= ZoneCountError;
}
