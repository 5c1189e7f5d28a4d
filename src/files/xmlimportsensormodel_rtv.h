#ifndef XMLIMPORTSENSORMODEL_RTV_H
#define XMLIMPORTSENSORMODEL_RTV_H

#include "abstractxmlimportsensormodel.h"

// RTV: up to 5 protection and 4 warning zones per area, added as the file asks; plain
// comments, scan skipping and delays on every detection zone.
class XmlImportSensorModel_RTV : public AbstractXmlImportSensorModel
{
    Q_OBJECT
protected:
    void setZoneLimits() override;
    void createImportModels() override;
};

#endif // XMLIMPORTSENSORMODEL_RTV_H
