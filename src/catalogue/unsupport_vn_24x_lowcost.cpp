/*
 * Installs the 2.4.x rules plus the Ethernet rule, which restores modified address settings to
 * defaults.
 */
#include "unsupport_vn_24x_lowcost.h"

#include "settings/sensortypeinformation.h"
#include "unsupportruletables.h"

UnSupport_VN_24X_LowCost::UnSupport_VN_24X_LowCost(QObject *parent) : UnSupport_VN_24X(parent)
{
    setRules(SensorTypeInformation::VN, 8, UnSupportRuleTables::Vn24xLowcost);
}
