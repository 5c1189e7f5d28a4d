#ifndef XMLIMPORTAREAMODEL_SCANSKIPDISABLECHECK_H
#define XMLIMPORTAREAMODEL_SCANSKIPDISABLECHECK_H

#include "abstractxmlimportmodel.h"

// Firmware without scan skipping: a count other than 0 is reported and not applied.
class XmlImportAreaModel_ScanSkipDisableCheck : public AbstractXmlImportModel
{
    Q_OBJECT
public:
    void importArea(const XmlAreaDetail &detail, const QSharedPointer<AreaObject> &area) override;
};

#endif // XMLIMPORTAREAMODEL_SCANSKIPDISABLECHECK_H
