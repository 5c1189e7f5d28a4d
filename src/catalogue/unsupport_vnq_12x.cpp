#include "unsupport_vnq_12x.h"

#include "settings/sensortypeinformation.h"

UnSupport_VNQ_12X::UnSupport_VNQ_12X(QObject *parent) : UnSupport_VNQ_11X(parent)
{
    setIdentity(SensorTypeInformation::VNQ, 3);
    changeRules({ { SendSlaveOssdRule, Lifted } });
}
