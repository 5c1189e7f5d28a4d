/*
 * Sets the Vn100 rules, the first setRules call later VN constructors build on.
 */
#include "unsupport_vn_100.h"

#include "settings/sensortypeinformation.h"
#include "unsupportruletables.h"

UnSupport_VN_100::UnSupport_VN_100(QObject *parent) : UnSupport_ZEB_05_VN(parent)
{
    setRules(SensorTypeInformation::VN, 0, UnSupportRuleTables::Vn100);
}
