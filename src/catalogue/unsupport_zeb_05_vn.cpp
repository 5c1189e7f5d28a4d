/*
 * Installs the table the later VN tables build on; rules without a row, such as Ethernet, are
 * lifted.
 */
#include "unsupport_zeb_05_vn.h"

#include "settings/sensortypeinformation.h"
#include "unsupportruletables.h"

UnSupport_ZEB_05_VN::UnSupport_ZEB_05_VN(QObject *parent) : AbstractCheckUnSupportSettings(parent)
{
    setRules(SensorTypeInformation::VN, -1, UnSupportRuleTables::Zeb05Vn);
}
