#ifndef XMLIMPORTAREAMODEL_ADDZONE_H
#define XMLIMPORTAREAMODEL_ADDZONE_H

#include "abstractxmlimportmodel.h"
#include "areas/regiontype.h"

// Adds zones of one type to an area until it has as many as the file area has of the matching
// kind; never removes any.
class XmlImportAreaModel_AddZone : public AbstractXmlImportModel
{
    Q_OBJECT
public:
    XmlImportAreaModel_AddZone(int kind, RegionType::RegionTypeEnum type);
    void importArea(const XmlAreaDetail &detail, const QSharedPointer<AreaObject> &area) override;

private:
    const int m_kind;
    const RegionType::RegionTypeEnum m_type;
};

#endif // XMLIMPORTAREAMODEL_ADDZONE_H
