/*
 * Sets the Vn20x rules last, after the base constructors set Vn100's and Vn10x's.
 */
#include "unsupport_vn_20x.h"

#include "settings/sensortypeinformation.h"
#include "unsupportruletables.h"

UnSupport_VN_20X::UnSupport_VN_20X(QObject *parent) : UnSupport_VN_10X(parent)
{
    setRules(SensorTypeInformation::VN, 2, UnSupportRuleTables::Vn20x);
}
