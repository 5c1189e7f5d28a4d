#include "unsupport_vnq_10x.h"

#include "settings/sensortypeinformation.h"

UnSupport_VNQ_10X::UnSupport_VNQ_10X(QObject *parent) : UnSupport_VN_24X(parent)
{
    setIdentity(SensorTypeInformation::VNQ, 1);
    changeRules({ { CommonMinDetectionWidthRule, VariantB },
                  { EncoderPatternCountRule, VariantD },
                  { AreaResolutionRule, VariantA },
                  { Encoder34Rule, Lifted },
                  { RainFilterRule, Lifted },
                  { ContaminationWarningRule, Lifted },
                  { EdmWithSlaveEncoderRule, Lifted } });
}
