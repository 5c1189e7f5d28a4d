#include "unsupport_zeb_05_vn.h"

#include "settings/sensortypeinformation.h"

UnSupport_ZEB_05_VN::UnSupport_ZEB_05_VN(QObject *parent) : AbstractCheckUnSupportSettings(parent)
{
    setIdentity(SensorTypeInformation::VN, -1);
    setAllRules(VariantA);
    changeRules({ { EthernetRule, Lifted },
                  { AreaResolutionRule, Lifted },
                  { MasterSlaveRule, Lifted },
                  { EdmRule, Lifted } });
}
