#ifndef XMLIMPORTSENSORMODEL_VNQ_H
#define XMLIMPORTSENSORMODEL_VNQ_H

#include "xmlimportsensormodel_vn100.h"

// VNQ: the VN zone layout with extended comments, scan skipping, delays on every detection
// zone and detection widths; its warning zones follow the area's first protection zone.
class XmlImportSensorModel_VNQ : public XmlImportSensorModel_VN100
{
    Q_OBJECT
protected:
    void createImportModels() override;
    void finishImport() override;
    void copyProtectionMinDetectionWidth();
    // Only with master/slave in its VN compatible mode.
    void copyProtectionDelays();
};

#endif // XMLIMPORTSENSORMODEL_VNQ_H
