#ifndef XMLIMPORTSENSORMODEL_VN100_H
#define XMLIMPORTSENSORMODEL_VN100_H

#include "abstractxmlimportsensormodel.h"

// VN of the first firmware generations: no scan skipping, plain comments, delays on protection
// zones; 2 protection zones in dual protection, else 1 protection and 2 warning zones.
class XmlImportSensorModel_VN100 : public AbstractXmlImportSensorModel
{
    Q_OBJECT
protected:
    void setZoneLimits() override;
    void createImportModels() override;
    // The model that takes (or refuses) the area's scan skip count.
    virtual AbstractXmlImportModel *createScanSkipModel() const;
};

#endif // XMLIMPORTSENSORMODEL_VN100_H
