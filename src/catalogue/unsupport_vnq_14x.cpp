#include "unsupport_vnq_14x.h"

#include "settings/sensortypeinformation.h"

UnSupport_VNQ_14X::UnSupport_VNQ_14X(QObject *parent) : UnSupport_VNQ_13X(parent)
{
    setIdentity(SensorTypeInformation::VNQ, 5);
}
