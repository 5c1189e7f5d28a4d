#include "unsupport_vn_23x_lowcost.h"

#include "settings/sensortypeinformation.h"

UnSupport_VN_23X_LowCost::UnSupport_VN_23X_LowCost(QObject *parent) : UnSupport_VN_23X(parent)
{
    setIdentity(SensorTypeInformation::VN, 6);
    changeRules({ { EthernetRule, VariantA } });
}
