#ifndef XMLIMPORTAREAMODEL_AREACOMMENT_H
#define XMLIMPORTAREAMODEL_AREACOMMENT_H

#include "abstractxmlimportmodel.h"

// Sets the area comment, keeping only the characters the model's comment mode allows and at most
// 64 of them.
class XmlImportAreaModel_AreaComment : public AbstractXmlImportModel
{
    Q_OBJECT
public:
    explicit XmlImportAreaModel_AreaComment(int mode);
    void importArea(const XmlAreaDetail &detail, const QSharedPointer<AreaObject> &area) override;

private:
    const int m_mode;
};

#endif // XMLIMPORTAREAMODEL_AREACOMMENT_H
