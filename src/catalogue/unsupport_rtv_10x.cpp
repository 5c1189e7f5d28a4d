#include "unsupport_rtv_10x.h"

#include "settings/sensortypeinformation.h"

namespace {
using C = AbstractCheckUnSupportSettings;

// clang-format off
constexpr C::RuleRow Rtv10xRules[] = {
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
    { C::EncoderPatternCountRule,            C::VariantC },
    { C::MasterSlaveRule,                    C::VariantA },
    { C::EdmRule,                            C::VariantA },
    { C::StaticAreaRule,                     C::VariantA },
};
// clang-format on
static_assert(C::isRuleTable(Rtv10xRules), "one row per rule, in rule order");
} // namespace

UnSupport_RTV_10X::UnSupport_RTV_10X(QObject *parent) : UnSupport_ZEB_05_RTV(parent)
{
    setRules(SensorTypeInformation::RTV, 1, Rtv10xRules);
}
