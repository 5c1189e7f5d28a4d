#include "unsupport_vn_24x.h"

#include "settings/sensortypeinformation.h"

namespace {
using C = AbstractCheckUnSupportSettings;

// clang-format off
constexpr C::RuleRow Vn24xRules[] = {
    { C::MinimumDetectionWidthRule,          C::Lifted },
    { C::DualProtectionWithMasterSlaveRule,  C::Lifted },
    { C::LaserOffModeRule,                   C::Lifted },
    { C::NanoSegDisplayRule,                 C::Lifted },
    { C::EncoderErrorToleranceRule,          C::Lifted },
    { C::EncoderSpeedRangeRule,              C::Lifted },
    { C::ReferenceResponseTimeRule,          C::Lifted },
    { C::AuxiliaryOutputsRule,               C::VariantB },
    { C::InterlockCommunicationErrorRule,    C::Lifted },
    { C::IndependentCheckRule,               C::Lifted },
    { C::DualProtectionWithEncoderRule,      C::Lifted },
    { C::EthernetRule,                       C::Lifted },
    { C::Encoder34Rule,                      C::VariantA },
    { C::ScanSkipRule,                       C::Lifted },
    { C::RainFilterRule,                     C::VariantA },
    { C::ContaminationWarningRule,           C::VariantA },
    { C::CommonMinDetectionWidthRule,        C::VariantA },
    { C::EdmWithSlaveEncoderRule,            C::VariantA },
    { C::AreaResolutionRule,                 C::Lifted },
    { C::SendSlaveOssdRule,                  C::VariantA },
    { C::VNCompatibleModeRule,               C::VariantA },
    { C::FixedInputModeRule,                 C::VariantA },
    { C::TcpRetransmissionTimeRule,          C::VariantA },
    { C::SlaveAuxiliaryOutputsRule,          C::VariantA },
    { C::EncoderPatternCountRule,            C::VariantB },
    { C::MasterSlaveRule,                    C::Lifted },
    { C::EdmRule,                            C::Lifted },
    { C::StaticAreaRule,                     C::VariantA },
};
// clang-format on
static_assert(C::isRuleTable(Vn24xRules), "one row per rule, in rule order");
} // namespace

UnSupport_VN_24X::UnSupport_VN_24X(QObject *parent) : UnSupport_VN_23X(parent)
{
    setRules(SensorTypeInformation::VN, 7, Vn24xRules);
}
