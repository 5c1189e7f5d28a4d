#include "unsupport_vn_24x_lowcost.h"

#include "settings/sensortypeinformation.h"

UnSupport_VN_24X_LowCost::UnSupport_VN_24X_LowCost(QObject *parent) : UnSupport_VN_24X(parent)
{
    setIdentity(SensorTypeInformation::VN, 8);
    changeRules({ { EthernetRule, VariantA } });
}
