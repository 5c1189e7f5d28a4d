#include "unsupport_vn_21x.h"

#include "settings/sensortypeinformation.h"

UnSupport_VN_21X::UnSupport_VN_21X(QObject *parent) : UnSupport_VN_20X(parent)
{
    setIdentity(SensorTypeInformation::VN, 3);
    changeRules({ { MinimumDetectionWidthRule, Lifted }, { ReferenceResponseTimeRule, Lifted } });
}
