#include "unsupport_vn_23x.h"

#include "settings/sensortypeinformation.h"

UnSupport_VN_23X::UnSupport_VN_23X(QObject *parent) : UnSupport_VN_22X(parent)
{
    setIdentity(SensorTypeInformation::VN, 5);
    changeRules({ { EncoderPatternCountRule, VariantB } });
}
