#ifndef XMLCHECKSENSORMODEL_RTV_H
#define XMLCHECKSENSORMODEL_RTV_H

#include "abstractxmlchecksensormodel.h"

// Checks of the EtherCAT models (RTV, RTVQ): the common ones and the zone count limits.
class XmlCheckSensorModel_RTV : public AbstractXmlCheckSensorModel
{
    Q_OBJECT
public:
    XmlCheckSensorModel_RTV();
};

#endif // XMLCHECKSENSORMODEL_RTV_H
