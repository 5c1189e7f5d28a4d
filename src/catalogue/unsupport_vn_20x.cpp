#include "unsupport_vn_20x.h"

#include "settings/sensortypeinformation.h"

UnSupport_VN_20X::UnSupport_VN_20X(QObject *parent) : UnSupport_VN_10X(parent)
{
    setIdentity(SensorTypeInformation::VN, 2);
    changeRules({ { MinimumDetectionWidthRule, VariantB },
                  { LaserOffModeRule, Lifted },
                  { NanoSegDisplayRule, Lifted },
                  { EncoderErrorToleranceRule, Lifted },
                  { EncoderSpeedRangeRule, Lifted },
                  { ScanSkipRule, Lifted } });
}
