#ifndef XMLIMPORTSENSORMODEL_VN20X_H
#define XMLIMPORTSENSORMODEL_VN20X_H

#include "xmlimportsensormodel_vn100.h"

// VN from the second firmware generation on: as before, with scan skipping.
class XmlImportSensorModel_VN20X : public XmlImportSensorModel_VN100
{
    Q_OBJECT
protected:
    AbstractXmlImportModel *createScanSkipModel() const override;
};

#endif // XMLIMPORTSENSORMODEL_VN20X_H
