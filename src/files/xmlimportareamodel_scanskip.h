#ifndef XMLIMPORTAREAMODEL_SCANSKIP_H
#define XMLIMPORTAREAMODEL_SCANSKIP_H

#include "abstractxmlimportmodel.h"

// Sets the scan skip count; a count the sensors do not have (outside 0 to 3) becomes 0.
class XmlImportAreaModel_ScanSkip : public AbstractXmlImportModel
{
    Q_OBJECT
public:
    static constexpr int MaximumCount = 3;

    void importArea(const XmlAreaDetail &detail, const QSharedPointer<AreaObject> &area) override;
};

#endif // XMLIMPORTAREAMODEL_SCANSKIP_H
