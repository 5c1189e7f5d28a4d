#include "abstractcheckunsupportsettings.h"

#include "unsupportrules.h"

namespace {
using Check = int (AbstractCheckUnSupportSettings::*)(SafetyData::SafetySensorSettings *,
                                                      UnSupportAreaList &);
using C = AbstractCheckUnSupportSettings;

// The common width of the areas is settled before the width limit applies, and the pattern
// count before the static areas of the patterns are checked.
const Check runOrder[] = {
    &C::checkDualProtectionWithMasterSlave,
    &C::checkLaserOffMode,
    &C::checkNanoSegDisplay,
    &C::checkCommonMinDetectionWidth,
    &C::checkMinimumDetectionWidth,
    &C::checkEncoderErrorTolerance,
    &C::checkEncoderSpeedRange,
    &C::checkReferenceResponseTime,
    &C::checkAuxiliaryOutputs,
    &C::checkInterlockCommunicationError,
    &C::checkIndependentCheck,
    &C::checkDualProtectionWithEncoder,
    &C::checkEthernet,
    &C::checkScanSkip,
    &C::checkEncoder34,
    &C::checkRainFilter,
    &C::checkContaminationWarning,
    &C::checkEdmWithSlaveEncoder,
    &C::checkAreaResolution,
    &C::checkSendSlaveOssd,
    &C::checkVNCompatibleMode,
    &C::checkFixedInputMode,
    &C::checkTcpRetransmissionTime,
    &C::checkSlaveAuxiliaryOutputs,
    &C::checkEncoderPatternCount,
    &C::checkMasterSlave,
    &C::checkEdm,
    &C::checkStaticArea,
};
static_assert(sizeof(runOrder) / sizeof(runOrder[0]) == C::RuleCount, "every check runs once");

struct FlagMessage
{
    int flag;
    const char *text;
};

// In the order the lines are shown.
const FlagMessage flagMessages[] = {
    { C::DualProtectionWithMasterSlaveDisabled,
      QT_TRANSLATE_NOOP("AbstractCheckUnSupportSettings",
                        "Operation mode is modified to Protection1 + Warning1, 2 and master slave "
                        "function is disabled.") },
    { C::MinDetectionWidth70,
      QT_TRANSLATE_NOOP("AbstractCheckUnSupportSettings",
                        "Minimum detection width is modified to 70mm.") },
    { C::LaserOffModeDisabled,
      QT_TRANSLATE_NOOP("AbstractCheckUnSupportSettings", "Laser off mode is disabled.") },
    { C::UpsideDownDisabled,
      QT_TRANSLATE_NOOP("AbstractCheckUnSupportSettings",
                        "Upside down configuration is disabled.") },
    { C::ErrorToleranceModified,
      QT_TRANSLATE_NOOP("AbstractCheckUnSupportSettings",
                        "Error tolerance of encoder input function is modified to 45%.") },
    { C::InputEDisabled,
      QT_TRANSLATE_NOOP("AbstractCheckUnSupportSettings",
                        "Input E enable setting is not supported, 8 patterns configuration is "
                        "disabled.") },
    { C::EncoderVelocityReset,
      QT_TRANSLATE_NOOP("AbstractCheckUnSupportSettings",
                        "Unsupported encoder velocity is reset to default.") },
    { C::ScanSkipDisabled,
      QT_TRANSLATE_NOOP("AbstractCheckUnSupportSettings",
                        "Scan skip count function is disabled.") },
    { C::MinDetectionWidth150,
      QT_TRANSLATE_NOOP("AbstractCheckUnSupportSettings",
                        "Minimum detection width is modified to 150mm.") },
    { C::ReferenceResponseTimeModified,
      QT_TRANSLATE_NOOP("AbstractCheckUnSupportSettings",
                        "Response time of reference monitor function is modified to 1sec.") },
    { C::EthernetReset,
      QT_TRANSLATE_NOOP("AbstractCheckUnSupportSettings",
                        "Ethernet information is reset to default.") },
    { C::EncoderInputDisabled,
      QT_TRANSLATE_NOOP("AbstractCheckUnSupportSettings", "Encoder input function is disabled.") },
    { C::AuxiliaryOutputDisabled,
      QT_TRANSLATE_NOOP("AbstractCheckUnSupportSettings",
                        "Auxiliary output function is disabled.") },
    { C::CommunicationErrorDisabled,
      QT_TRANSLATE_NOOP("AbstractCheckUnSupportSettings",
                        "Independent setting for master/slave communication error is disabled.") },
    { C::IndependentCheckDisabled,
      QT_TRANSLATE_NOOP("AbstractCheckUnSupportSettings",
                        "Independent check function is disabled.") },
    { C::DualProtectionWithEncoderDisabled,
      QT_TRANSLATE_NOOP("AbstractCheckUnSupportSettings",
                        "Operation mode is modified to Protection1 + Warning1, 2 and encoder "
                        "input function is disabled.") },
    { C::Encoder34Disabled,
      QT_TRANSLATE_NOOP("AbstractCheckUnSupportSettings", "Encoder Input 3,4 is disabled.") },
    { C::RainFilterDisabled,
      QT_TRANSLATE_NOOP("AbstractCheckUnSupportSettings", "Rain/Dist filter is disabled.") },
    { C::EdmDisabled, QT_TRANSLATE_NOOP("AbstractCheckUnSupportSettings", "EDM is disabled.") },
    { C::VNCompatibleModeDisabled,
      QT_TRANSLATE_NOOP("AbstractCheckUnSupportSettings", "VN compatible mode is disabled.") },
    { C::FixedInputModeDisabled,
      QT_TRANSLATE_NOOP("AbstractCheckUnSupportSettings", "Fixed input mode is disabled.") },
    { C::TcpRetransmissionTimeReset,
      QT_TRANSLATE_NOOP("AbstractCheckUnSupportSettings",
                        "TCP re-transmission initial time is reset to default.") },
    { C::SendSlaveOssdDisabled,
      QT_TRANSLATE_NOOP("AbstractCheckUnSupportSettings",
                        "Transmission of output state is disabled.") },
    { C::MasterSlaveDisabled,
      QT_TRANSLATE_NOOP("AbstractCheckUnSupportSettings", "Master-slave function is disabled.") },
};
} // namespace

AbstractCheckUnSupportSettings::AbstractCheckUnSupportSettings(QObject *parent, int model,
                                                               int versionType)
    : QObject(parent), m_model(model), m_versionType(versionType)
{
    m_rules.fill(Lifted);
}

int AbstractCheckUnSupportSettings::check(SafetyData::SafetySensorSettings *settings,
                                          UnSupportAreaList &areas)
{
    int flags = 0;
    for (Check step : runOrder)
        flags |= (this->*step)(settings, areas);
    return flags;
}

int AbstractCheckUnSupportSettings::normalizeFlags(int &flags)
{
    if ((flags & MinDetectionWidth70) && (flags & MinDetectionWidth150))
        flags &= ~MinDetectionWidth150;
    return flags;
}

QStringList AbstractCheckUnSupportSettings::messages(int flags) const
{
    QStringList lines;
    for (const FlagMessage &message : flagMessages) {
        if (flags & message.flag)
            lines.append(QStringLiteral("  - ") + tr(message.text));
    }
    return lines;
}

int AbstractCheckUnSupportSettings::applyRule(Rule rule, SafetyData::SafetySensorSettings *settings,
                                              UnSupportAreaList &areas)
{
    return applyUnSupportRule(rule, m_rules[rule], settings, areas);
}

#define VAROLAN_RULE_CHECK(name, rule)                                                             \
    int AbstractCheckUnSupportSettings::name(SafetyData::SafetySensorSettings *settings,           \
                                             UnSupportAreaList &areas)                             \
    {                                                                                              \
        return applyRule(rule, settings, areas);                                                   \
    }

VAROLAN_RULE_CHECK(checkMinimumDetectionWidth, MinimumDetectionWidthRule)
VAROLAN_RULE_CHECK(checkDualProtectionWithMasterSlave, DualProtectionWithMasterSlaveRule)
VAROLAN_RULE_CHECK(checkLaserOffMode, LaserOffModeRule)
VAROLAN_RULE_CHECK(checkNanoSegDisplay, NanoSegDisplayRule)
VAROLAN_RULE_CHECK(checkEncoderErrorTolerance, EncoderErrorToleranceRule)
VAROLAN_RULE_CHECK(checkEncoderSpeedRange, EncoderSpeedRangeRule)
VAROLAN_RULE_CHECK(checkReferenceResponseTime, ReferenceResponseTimeRule)
VAROLAN_RULE_CHECK(checkAuxiliaryOutputs, AuxiliaryOutputsRule)
VAROLAN_RULE_CHECK(checkInterlockCommunicationError, InterlockCommunicationErrorRule)
VAROLAN_RULE_CHECK(checkIndependentCheck, IndependentCheckRule)
VAROLAN_RULE_CHECK(checkDualProtectionWithEncoder, DualProtectionWithEncoderRule)
VAROLAN_RULE_CHECK(checkEthernet, EthernetRule)
VAROLAN_RULE_CHECK(checkEncoder34, Encoder34Rule)
VAROLAN_RULE_CHECK(checkScanSkip, ScanSkipRule)
VAROLAN_RULE_CHECK(checkRainFilter, RainFilterRule)
VAROLAN_RULE_CHECK(checkContaminationWarning, ContaminationWarningRule)
VAROLAN_RULE_CHECK(checkCommonMinDetectionWidth, CommonMinDetectionWidthRule)
VAROLAN_RULE_CHECK(checkEdmWithSlaveEncoder, EdmWithSlaveEncoderRule)
VAROLAN_RULE_CHECK(checkAreaResolution, AreaResolutionRule)
VAROLAN_RULE_CHECK(checkSendSlaveOssd, SendSlaveOssdRule)
VAROLAN_RULE_CHECK(checkVNCompatibleMode, VNCompatibleModeRule)
VAROLAN_RULE_CHECK(checkFixedInputMode, FixedInputModeRule)
VAROLAN_RULE_CHECK(checkTcpRetransmissionTime, TcpRetransmissionTimeRule)
VAROLAN_RULE_CHECK(checkSlaveAuxiliaryOutputs, SlaveAuxiliaryOutputsRule)
VAROLAN_RULE_CHECK(checkEncoderPatternCount, EncoderPatternCountRule)
VAROLAN_RULE_CHECK(checkMasterSlave, MasterSlaveRule)
VAROLAN_RULE_CHECK(checkEdm, EdmRule)
VAROLAN_RULE_CHECK(checkStaticArea, StaticAreaRule)

#undef VAROLAN_RULE_CHECK
