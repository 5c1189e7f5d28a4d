#include "unsupport_rtvq_10x.h"

#include "settings/sensortypeinformation.h"

UnSupport_RTVQ_10X::UnSupport_RTVQ_10X(QObject *parent) : AbstractCheckUnSupportSettings(parent)
{
    setIdentity(SensorTypeInformation::RTVQ, 1);
    changeRules({ { CommonMinDetectionWidthRule, VariantB },
                  { AreaResolutionRule, VariantA },
                  { EncoderPatternCountRule, VariantE },
                  { MasterSlaveRule, VariantA },
                  { EdmRule, VariantA },
                  { StaticAreaRule, VariantA } });
}
