#include "unsupport_zeb_05_rtv.h"

#include "settings/sensortypeinformation.h"

UnSupport_ZEB_05_RTV::UnSupport_ZEB_05_RTV(QObject *parent) : UnSupport_VN_24X(parent)
{
    setIdentity(SensorTypeInformation::RTV, -1);
    changeRules({ { EncoderPatternCountRule, VariantC },
                  { MasterSlaveRule, VariantA },
                  { EdmRule, VariantA } });
}
