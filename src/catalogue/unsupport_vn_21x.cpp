/*
 * Sets the Vn21x rules after the base constructor has set Vn20x's.
 */
#include "unsupport_vn_21x.h"

#include "settings/sensortypeinformation.h"
#include "unsupportruletables.h"

UnSupport_VN_21X::UnSupport_VN_21X(QObject *parent) : UnSupport_VN_20X(parent)
{
    setRules(SensorTypeInformation::VN, 3, UnSupportRuleTables::Vn21x);
}
