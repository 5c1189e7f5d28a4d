/*
 * Sets the Vn23xLowcost rules after the base constructor has set the plain Vn23x ones.
 */
#include "unsupport_vn_23x_lowcost.h"

#include "settings/sensortypeinformation.h"
#include "unsupportruletables.h"

UnSupport_VN_23X_LowCost::UnSupport_VN_23X_LowCost(QObject *parent) : UnSupport_VN_23X(parent)
{
    setRules(SensorTypeInformation::VN, 6, UnSupportRuleTables::Vn23xLowcost);
}
