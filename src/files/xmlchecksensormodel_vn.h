#ifndef XMLCHECKSENSORMODEL_VN_H
#define XMLCHECKSENSORMODEL_VN_H

#include "abstractxmlchecksensormodel.h"

// Checks of the wired models (VN, VNQ): the common ones and the area layout.
class XmlCheckSensorModel_VN : public AbstractXmlCheckSensorModel
{
    Q_OBJECT
public:
    XmlCheckSensorModel_VN();
};

#endif // XMLCHECKSENSORMODEL_VN_H
