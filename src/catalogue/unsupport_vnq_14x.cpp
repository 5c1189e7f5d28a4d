#include "unsupport_vnq_14x.h"

#include "settings/sensortypeinformation.h"

namespace {
using C = AbstractCheckUnSupportSettings;

// clang-format off
constexpr C::RuleRow Vnq14xRules[] = {
    { C::MinimumDetectionWidthRule,          C::Lifted },
    { C::DualProtectionWithMasterSlaveRule,  C::Lifted },
    { C::LaserOffModeRule,                   C::Lifted },
    { C::NanoSegDisplayRule,                 C::Lifted },
    { C::EncoderErrorToleranceRule,          C::Lifted },
    { C::EncoderSpeedRangeRule,              C::Lifted },
    { C::ReferenceResponseTimeRule,          C::Lifted },
    { C::AuxiliaryOutputsRule,               C::Lifted },
    { C::InterlockCommunicationErrorRule,    C::Lifted },
    { C::IndependentCheckRule,               C::Lifted },
    { C::DualProtectionWithEncoderRule,      C::Lifted },
    { C::EthernetRule,                       C::Lifted },
    { C::Encoder34Rule,                      C::Lifted },
    { C::ScanSkipRule,                       C::Lifted },
    { C::RainFilterRule,                     C::Lifted },
    { C::ContaminationWarningRule,           C::Lifted },
    { C::CommonMinDetectionWidthRule,        C::VariantB },
    { C::EdmWithSlaveEncoderRule,            C::Lifted },
    { C::AreaResolutionRule,                 C::VariantA },
    { C::SendSlaveOssdRule,                  C::Lifted },
    { C::VNCompatibleModeRule,               C::Lifted },
    { C::FixedInputModeRule,                 C::Lifted },
    { C::TcpRetransmissionTimeRule,          C::Lifted },
    { C::SlaveAuxiliaryOutputsRule,          C::Lifted },
    { C::EncoderPatternCountRule,            C::VariantD },
    { C::MasterSlaveRule,                    C::Lifted },
    { C::EdmRule,                            C::Lifted },
    { C::StaticAreaRule,                     C::VariantA },
};
// clang-format on
static_assert(C::isRuleTable(Vnq14xRules), "one row per rule, in rule order");
} // namespace

UnSupport_VNQ_14X::UnSupport_VNQ_14X(QObject *parent) : UnSupport_VNQ_13X(parent)
{
    setRules(SensorTypeInformation::VNQ, 5, Vnq14xRules);
}
