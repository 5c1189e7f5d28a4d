#include "unsupport_vn_10x.h"

#include "settings/sensortypeinformation.h"

namespace {
using C = AbstractCheckUnSupportSettings;

// clang-format off
constexpr C::RuleRow Vn10xRules[] = {
    { C::MinimumDetectionWidthRule,          C::VariantA },
    { C::DualProtectionWithMasterSlaveRule,  C::Lifted },
    { C::LaserOffModeRule,                   C::VariantA },
    { C::NanoSegDisplayRule,                 C::VariantA },
    { C::EncoderErrorToleranceRule,          C::VariantA },
    { C::EncoderSpeedRangeRule,              C::VariantA },
    { C::ReferenceResponseTimeRule,          C::VariantA },
    { C::AuxiliaryOutputsRule,               C::VariantA },
    { C::InterlockCommunicationErrorRule,    C::VariantA },
    { C::IndependentCheckRule,               C::VariantA },
    { C::DualProtectionWithEncoderRule,      C::VariantA },
    { C::EthernetRule,                       C::Lifted },
    { C::Encoder34Rule,                      C::VariantA },
    { C::ScanSkipRule,                       C::VariantA },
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
    { C::EncoderPatternCountRule,            C::VariantA },
    { C::MasterSlaveRule,                    C::Lifted },
    { C::EdmRule,                            C::Lifted },
    { C::StaticAreaRule,                     C::VariantA },
};
// clang-format on
static_assert(C::isRuleTable(Vn10xRules), "one row per rule, in rule order");
} // namespace

UnSupport_VN_10X::UnSupport_VN_10X(QObject *parent) : UnSupport_VN_100(parent)
{
    setRules(SensorTypeInformation::VN, 1, Vn10xRules);
}
