#include "unsupport_vn_24x.h"

#include "settings/sensortypeinformation.h"

UnSupport_VN_24X::UnSupport_VN_24X(QObject *parent) : UnSupport_VN_23X(parent)
{
    setIdentity(SensorTypeInformation::VN, 7);
    changeRules({ { AuxiliaryOutputsRule, VariantB },
                  { InterlockCommunicationErrorRule, Lifted },
                  { IndependentCheckRule, Lifted },
                  { DualProtectionWithEncoderRule, Lifted } });
}
