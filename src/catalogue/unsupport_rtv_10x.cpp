/*
 * Sets the Rtv10x rules once the UnSupport_ZEB_05_RTV constructor has finished.
 */
#include "unsupport_rtv_10x.h"

#include "settings/sensortypeinformation.h"
#include "unsupportruletables.h"

UnSupport_RTV_10X::UnSupport_RTV_10X(QObject *parent) : UnSupport_ZEB_05_RTV(parent)
{
    setRules(SensorTypeInformation::RTV, 1, UnSupportRuleTables::Rtv10x);
}
