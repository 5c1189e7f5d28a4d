#ifndef XMLIMPORTSENSORMODEL_RTVQ_H
#define XMLIMPORTSENSORMODEL_RTVQ_H

#include "xmlimportsensormodel_rtv.h"

// RTVQ: the RTV zone layout with extended comments and detection widths on every detection
// zone.
class XmlImportSensorModel_RTVQ : public XmlImportSensorModel_RTV
{
    Q_OBJECT
protected:
    void createImportModels() override;
};

#endif // XMLIMPORTSENSORMODEL_RTVQ_H
