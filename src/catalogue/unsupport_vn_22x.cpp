/*
 * Sets the Vn22x rules from their own table, after the base sets Vn21x's.
 */
#include "unsupport_vn_22x.h"

#include "settings/sensortypeinformation.h"
#include "unsupportruletables.h"

UnSupport_VN_22X::UnSupport_VN_22X(QObject *parent) : UnSupport_VN_21X(parent)
{
    setRules(SensorTypeInformation::VN, 4, UnSupportRuleTables::Vn22x);
}
