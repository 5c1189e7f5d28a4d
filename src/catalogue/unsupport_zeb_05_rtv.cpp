/*
 * Installs the VN 2.4.x rules, with pattern lists of any other size resized to the RTV count.
 */
#include "unsupport_zeb_05_rtv.h"

#include "settings/sensortypeinformation.h"
#include "unsupportruletables.h"

UnSupport_ZEB_05_RTV::UnSupport_ZEB_05_RTV(QObject *parent) : UnSupport_VN_24X(parent)
{
    setRules(SensorTypeInformation::RTV, -1, UnSupportRuleTables::Zeb05Rtv);
}
