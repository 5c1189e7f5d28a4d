/*
 * Sets the Vn10x rules after the base constructor has set Vn100's.
 */
#include "unsupport_vn_10x.h"

#include "settings/sensortypeinformation.h"
#include "unsupportruletables.h"

UnSupport_VN_10X::UnSupport_VN_10X(QObject *parent) : UnSupport_VN_100(parent)
{
    setRules(SensorTypeInformation::VN, 1, UnSupportRuleTables::Vn10x);
}
