/*
 * Compares the file's reference area with id 0 to table row 0 and raises AreaConfigurationError
 * when the file has a reference zone but the row or its zone is absent or disabled.
 */
#include "xmlcheckmodel_reference.h"

#include "areas/areatablemodel.h"

void XmlCheckModel_Reference::check(AreaTableModel *table, const XmlAreaDetails &details)
{
    const XmlAreaDetail reference = details.area(XmlAreaDetail::ReferenceType, 0);
    if (reference.zoneCount(XmlZoneDetail::ReferenceKind) == 0)
        return;
    const QSharedPointer<AreaObject> area = table->localArea(0);
    const AbstractRegionObject *zone
        = area ? area->region(RegionType::ReferenceRegionType, 0) : nullptr;
    if (!area || !area->isEnabled() || !zone || !zone->isEnabled())
        m_error |= AreaConfigurationError;
}
