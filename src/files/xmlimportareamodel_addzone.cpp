#include "xmlimportareamodel_addzone.h"

#include "areas/areaobject.h"

XmlImportAreaModel_AddZone::XmlImportAreaModel_AddZone(int kind, RegionType::RegionTypeEnum type)
    : m_kind(kind), m_type(type)
{ }

void XmlImportAreaModel_AddZone::importArea(const XmlAreaDetail &detail,
                                            const QSharedPointer<AreaObject> &area)
{
    const int wanted = detail.zoneCount(m_kind);
    for (int count = area->regionCount(m_type); count < wanted;) {
        area->addRegion(m_type);
        // A layout that takes no further zone of the type ends the filling.
        const int added = area->regionCount(m_type);
        if (added <= count)
            break;
        count = added;
    }
}
