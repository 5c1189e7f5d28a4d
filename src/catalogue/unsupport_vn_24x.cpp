/*
 * Sets the Vn24x rules after Vn23x's; the low-cost class is not a base.
 */
#include "unsupport_vn_24x.h"

#include "settings/sensortypeinformation.h"
#include "unsupportruletables.h"

UnSupport_VN_24X::UnSupport_VN_24X(QObject *parent) : UnSupport_VN_23X(parent)
{
    setRules(SensorTypeInformation::VN, 7, UnSupportRuleTables::Vn24x);
}
