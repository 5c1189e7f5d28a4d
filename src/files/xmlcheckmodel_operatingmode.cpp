/*
 * Row 1 alone decides the layout for the whole table: with exactly two protection zones there, one
 * warning zone in any file area raises AreaConfigurationError; otherwise a second protection zone
 * does.
 */
#include "xmlcheckmodel_operatingmode.h"

#include "areas/areatablemodel.h"

void XmlCheckModel_OperatingMode::check(AreaTableModel *table, const XmlAreaDetails &details)
{
    const QSharedPointer<AreaObject> first = table->localArea(1);
    if (!first)
        return;
    const bool dual = first->protectionCount() == 2;
    details.forEachArea([&](const XmlAreaDetail &area) {
        if (dual ? area.zoneCount(XmlZoneDetail::WarningKind) > 0
                 : area.zoneCount(XmlZoneDetail::ProtectionKind) > 1)
            m_error |= AreaConfigurationError;
    });
}
