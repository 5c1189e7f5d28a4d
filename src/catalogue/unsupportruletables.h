#ifndef UNSUPPORTRULETABLES_H
#define UNSUPPORTRULETABLES_H

#include "abstractcheckunsupportsettings.h"

// The rule table of each firmware checker: its parent's table and the rows in which it differs.
// A rule that no table up the line names is lifted. A new rule is a value of
// AbstractCheckUnSupportSettings::Rule and a row in the tables of the firmware that apply it.
namespace UnSupportRuleTables {
using C = AbstractCheckUnSupportSettings;

// A checker of no firmware: every rule lifted.
inline constexpr C::RuleTable NoRules = {};

// clang-format off
// RTVQ, every firmware: full area resolution, up to 32 encoder patterns without input E, no
// master/slave coupling and no EDM.
inline constexpr C::RuleTable Rtvq10x = C::withRows(NoRules, {
    { C::CommonMinDetectionWidthRule, C::VariantB },
    { C::AreaResolutionRule,          C::VariantA },
    { C::EncoderPatternCountRule,     C::VariantE },
    { C::MasterSlaveRule,             C::VariantA },
    { C::EdmRule,                     C::VariantA },
    { C::StaticAreaRule,              C::VariantA },
});

// The rules of the oldest VN firmware; also used for a VN version code without a checker.
inline constexpr C::RuleTable Zeb05Vn = C::withRows(NoRules, {
    { C::DualProtectionWithMasterSlaveRule, C::VariantA },
    { C::LaserOffModeRule,                  C::VariantA },
    { C::NanoSegDisplayRule,                C::VariantA },
    { C::CommonMinDetectionWidthRule,       C::VariantA },
    { C::MinimumDetectionWidthRule,         C::VariantA },
    { C::EncoderErrorToleranceRule,         C::VariantA },
    { C::EncoderSpeedRangeRule,             C::VariantA },
    { C::ReferenceResponseTimeRule,         C::VariantA },
    { C::AuxiliaryOutputsRule,              C::VariantA },
    { C::InterlockCommunicationErrorRule,   C::VariantA },
    { C::IndependentCheckRule,              C::VariantA },
    { C::DualProtectionWithEncoderRule,     C::VariantA },
    { C::ScanSkipRule,                      C::VariantA },
    { C::Encoder34Rule,                     C::VariantA },
    { C::RainFilterRule,                    C::VariantA },
    { C::ContaminationWarningRule,          C::VariantA },
    { C::EdmWithSlaveEncoderRule,           C::VariantA },
    { C::SendSlaveOssdRule,                 C::VariantA },
    { C::VNCompatibleModeRule,              C::VariantA },
    { C::FixedInputModeRule,                C::VariantA },
    { C::TcpRetransmissionTimeRule,         C::VariantA },
    { C::SlaveAuxiliaryOutputsRule,         C::VariantA },
    { C::EncoderPatternCountRule,           C::VariantA },
    { C::StaticAreaRule,                    C::VariantA },
});

// VN firmware 1.0.0: the rules of the oldest VN firmware.
inline constexpr C::RuleTable Vn100 = Zeb05Vn;

// VN firmware 1.0.x: dual protection works with master/slave.
inline constexpr C::RuleTable Vn10x = C::withRows(Vn100, {
    { C::DualProtectionWithMasterSlaveRule, C::Lifted },
});

// VN firmware 2.0.x: detection widths up to 150 mm, laser-off mode, the upside-down display,
// any encoder error tolerance and speed range, and scan skipping.
inline constexpr C::RuleTable Vn20x = C::withRows(Vn10x, {
    { C::LaserOffModeRule,          C::Lifted },
    { C::NanoSegDisplayRule,        C::Lifted },
    { C::MinimumDetectionWidthRule, C::VariantB },
    { C::EncoderErrorToleranceRule, C::Lifted },
    { C::EncoderSpeedRangeRule,     C::Lifted },
    { C::ScanSkipRule,              C::Lifted },
});

// VN firmware 2.1.x: every detection width and the active reference monitor response time.
inline constexpr C::RuleTable Vn21x = C::withRows(Vn20x, {
    { C::MinimumDetectionWidthRule, C::Lifted },
    { C::ReferenceResponseTimeRule, C::Lifted },
});

// VN firmware 2.2.x: the rules of 2.1.x.
inline constexpr C::RuleTable Vn22x = Vn21x;

// VN firmware 2.3.x: 4 or 8 encoder patterns, the second four on input E.
inline constexpr C::RuleTable Vn23x = C::withRows(Vn22x, {
    { C::EncoderPatternCountRule, C::VariantB },
});

// The low-cost VN of firmware 2.3.x: no Ethernet settings of its own.
inline constexpr C::RuleTable Vn23xLowcost = C::withRows(Vn23x, {
    { C::EthernetRule, C::VariantA },
});

// VN firmware 2.4.x: auxiliary output codes up to 4, independent communication-error settings,
// the independent check, and dual protection with the encoder input.
inline constexpr C::RuleTable Vn24x = C::withRows(Vn23x, {
    { C::AuxiliaryOutputsRule,            C::VariantB },
    { C::InterlockCommunicationErrorRule, C::Lifted },
    { C::IndependentCheckRule,            C::Lifted },
    { C::DualProtectionWithEncoderRule,   C::Lifted },
});

// The low-cost VN of firmware 2.4.x: no Ethernet settings of its own.
inline constexpr C::RuleTable Vn24xLowcost = C::withRows(Vn24x, {
    { C::EthernetRule, C::VariantA },
});

// VNQ firmware 1.0.x; also used for a VNQ version code without a checker. Areas may differ in
// detection width and always have the full resolution; encoders 3 and 4, the rain filter, the
// contamination warning and EDM on an encoder slave are supported.
inline constexpr C::RuleTable Vnq10x = C::withRows(Vn24x, {
    { C::CommonMinDetectionWidthRule, C::VariantB },
    { C::Encoder34Rule,               C::Lifted },
    { C::RainFilterRule,              C::Lifted },
    { C::ContaminationWarningRule,    C::Lifted },
    { C::EdmWithSlaveEncoderRule,     C::Lifted },
    { C::AreaResolutionRule,          C::VariantA },
    { C::EncoderPatternCountRule,     C::VariantD },
});

// VNQ firmware 1.1.x: VN compatible mode, fixed input mode, the TCP retransmission time and the
// auxiliary outputs of a slave without its own outputs.
inline constexpr C::RuleTable Vnq11x = C::withRows(Vnq10x, {
    { C::VNCompatibleModeRule,      C::Lifted },
    { C::FixedInputModeRule,        C::Lifted },
    { C::TcpRetransmissionTimeRule, C::Lifted },
    { C::SlaveAuxiliaryOutputsRule, C::Lifted },
});

// VNQ firmware 1.2.x: slaves send their output state.
inline constexpr C::RuleTable Vnq12x = C::withRows(Vnq11x, {
    { C::SendSlaveOssdRule, C::Lifted },
});

// VNQ firmware 1.3.x: every auxiliary output code.
inline constexpr C::RuleTable Vnq13x = C::withRows(Vnq12x, {
    { C::AuxiliaryOutputsRule, C::Lifted },
});

// VNQ firmware 1.4.x: the rules of 1.3.x.
inline constexpr C::RuleTable Vnq14x = Vnq13x;

// RTV: 32 encoder patterns, no master/slave coupling and no EDM; also used for an RTV version
// code without a checker.
inline constexpr C::RuleTable Zeb05Rtv = C::withRows(Vn24x, {
    { C::EncoderPatternCountRule, C::VariantC },
    { C::MasterSlaveRule,         C::VariantA },
    { C::EdmRule,                 C::VariantA },
});

// RTV firmware 1.0.x.
inline constexpr C::RuleTable Rtv10x = Zeb05Rtv;
// clang-format on
} // namespace UnSupportRuleTables

#endif // UNSUPPORTRULETABLES_H
