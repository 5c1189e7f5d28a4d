/*
 * Sets the Vn23x rules after the base constructor has set Vn22x's.
 */
#include "unsupport_vn_23x.h"

#include "settings/sensortypeinformation.h"
#include "unsupportruletables.h"

UnSupport_VN_23X::UnSupport_VN_23X(QObject *parent) : UnSupport_VN_22X(parent)
{
    setRules(SensorTypeInformation::VN, 5, UnSupportRuleTables::Vn23x);
}
