#include "unsupport_vn_10x.h"

#include "settings/sensortypeinformation.h"

UnSupport_VN_10X::UnSupport_VN_10X(QObject *parent) : UnSupport_VN_100(parent)
{
    setIdentity(SensorTypeInformation::VN, 1);
    changeRules({ { DualProtectionWithMasterSlaveRule, Lifted } });
}
