#include "unsupport_vnq_13x.h"

#include "settings/sensortypeinformation.h"

UnSupport_VNQ_13X::UnSupport_VNQ_13X(QObject *parent) : UnSupport_VNQ_12X(parent)
{
    setIdentity(SensorTypeInformation::VNQ, 4);
    changeRules({ { AuxiliaryOutputsRule, Lifted } });
}
