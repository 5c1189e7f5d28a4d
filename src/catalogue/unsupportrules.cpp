#include "unsupportrules.h"

#include "fieldvaluetexts.h"
#include "patterncountlimits.h"
#include "settings/encoderspeedchecks.h"
#include "settings/fieldbounds.h"
#include "settings/safetysensorsettings.h"
#include "unsupportarearules.h"

#include <QCoreApplication>
#include <QtGlobal>

namespace {
using C = AbstractCheckUnSupportSettings;
using Settings = SafetyData::SafetySensorSettings;
using Variant = C::Variant;

constexpr int MaximumAreaCountOfPairInput = 32;
constexpr int MaximumAreaListOfPairInput = MaximumAreaCountOfPairInput + 1; // with area 0
constexpr int ErrorToleranceLimit = EncoderInputSetting::MAX_ERROR_TOLERANCE_VER_1_0_X;
constexpr int HighestAuxiliaryOutputCode = 4;

// Clears a flag of a setting part that the firmware does not know.
template<typename Part>
int switchOff(Part *part, bool (Part::*isOn)() const, void (Part::*setOn)(bool), int flag)
{
    if (!part || !(part->*isOn)())
        return 0;
    (part->*setOn)(false);
    return flag;
}

// Edits a copy of the pattern list and stores it back; the ORed result of every edit.
template<typename Edit> int editPatterns(EncoderInputSetting *encoder, Edit edit)
{
    QVector<EncoderPatternSetting> patterns = encoder->patterns();
    int flags = 0;
    for (EncoderPatternSetting &pattern : patterns)
        flags |= edit(pattern);
    encoder->setPatterns(patterns);
    return flags;
}

void resizePatterns(EncoderInputSetting *encoder, int count)
{
    QVector<EncoderPatternSetting> patterns = encoder->patterns();
    patterns.resize(count);
    encoder->setPatterns(patterns);
}

// Auxiliary outputs whose code the test finds unsupported go back to 0 (not used).
template<typename Unsupported> int clearAuxOutputs(SensingSetting *sensing, Unsupported unsupported)
{
    int flags = 0;
    if (unsupported(sensing->auxOutput1())) {
        sensing->setAuxOutput1(0);
        flags = C::AuxiliaryOutputDisabled;
    }
    if (unsupported(sensing->auxOutput2())) {
        sensing->setAuxOutput2(0);
        flags = C::AuxiliaryOutputDisabled;
    }
    return flags;
}

// Dual protection gives way: the second output pair serves the two warning zones again.
void useWarningOutputs(AuxiliarySetting *auxiliary)
{
    auxiliary->setDualProtectionEnabled(false);
    auxiliary->setWarning1Enabled(true);
    auxiliary->setWarning2Enabled(true);
}

bool anyEdmEnabled(const QList<EDMSetting *> &edms)
{
    for (const EDMSetting *edm : edms) {
        if (edm && edm->enabled())
            return true;
    }
    return false;
}

void disableEdms(const QList<EDMSetting *> &edms)
{
    for (EDMSetting *edm : edms) {
        if (edm)
            edm->setEnabled(false);
    }
}

bool isSlaveDevice(const MasterSlaveSetting *masterSlave)
{
    return masterSlave && masterSlave->enabled() && !masterSlave->isMaster();
}

int minimumDetectionWidth(Variant variant, Settings *settings, UnSupportAreaList &)
{
    SensingSetting *sensing = settings->sensingSetting();
    const int limit = variant == C::VariantB ? SensingSetting::Max_MinDetectWidth_Ver2_0_X
                                             : SensingSetting::Max_MinDetectWidth_Ver1_0_X;
    if (!sensing || sensing->minimumDetectionWidth() <= limit)
        return 0;
    sensing->setMinimumDetectionWidth(limit);
    return variant == C::VariantB ? C::MinDetectionWidth150 : C::MinDetectionWidth70;
}

int dualProtectionWithMasterSlave(Variant, Settings *settings, UnSupportAreaList &)
{
    AuxiliarySetting *auxiliary = settings->auxiliarySetting();
    MasterSlaveSetting *masterSlave = settings->masterSlaveSetting();
    if (!auxiliary || !masterSlave || !auxiliary->dualProtectionEnabled()
        || !masterSlave->enabled())
        return 0;
    useWarningOutputs(auxiliary);
    masterSlave->setEnabled(false);
    return C::DualProtectionWithMasterSlaveDisabled;
}

int laserOffMode(Variant, Settings *settings, UnSupportAreaList &)
{
    return switchOff(settings->laserOffModeSetting(), &LaserOffModeSetting::enabled,
                     &LaserOffModeSetting::setEnabled, C::LaserOffModeDisabled);
}

int nanoSegDisplay(Variant, Settings *settings, UnSupportAreaList &)
{
    return switchOff(settings->nanoSegDisplaySetting(), &NanoSegDisplaySetting::enabled,
                     &NanoSegDisplaySetting::setEnabled, C::UpsideDownDisabled);
}

// A tolerance above what these firmwares take goes to their limit. It is named as the range
// rule names the field, from the value found to the value kept: the range rule, which follows
// and names a value out of range as found, then tells the same change, which the warning lists
// once. A sentence of its own beside it would name the one change twice.
QVector<FieldCorrection> encoderErrorTolerance(Variant, Settings *settings)
{
    EncoderInputSetting *encoder = settings->encoderInputSetting();
    if (!encoder || encoder->errorTolerance() <= ErrorToleranceLimit)
        return {};
    const FieldValueTexts shown = FieldValueTexts::ofUnit(FieldBounds::EncoderTolerance);
    const FieldCorrection named {
        QCoreApplication::translate("SettingFieldRanges", "Encoder 1/2 tolerance"),
        shown.text(encoder->errorTolerance()), shown.text(ErrorToleranceLimit)
    };
    encoder->setErrorTolerance(ErrorToleranceLimit);
    return { named };
}

// An encoder band table must cover every speed the pulse counts let the encoders measure: an
// outer end short of the limit goes to it, and each end moved is named with its pattern and
// values (a sensor holds such a table as it was read; only a configuration opened from a file
// is fitted). An end at or beyond the limit covers the range already; a sensor of these
// firmwares holds and keeps such a table, so a project saved from it gives it back unchanged.
QVector<FieldCorrection> encoderSpeedRange(Variant, Settings *settings)
{
    QVector<FieldCorrection> named;
    EncoderInputSetting *encoder = settings->encoderInputSetting();
    if (!encoder)
        return named;
    const long limit
        = long(maximumEncoderSpeed(encoder->encoderPulse(0), encoder->encoderPulse(1)));
    QVector<EncoderPatternSetting> patterns = encoder->patterns();
    const FieldValueTexts shown = FieldValueTexts::ofUnit(FieldBounds::EncoderSpeed);
    for (int index = 0; index < patterns.size(); ++index) {
        EncoderPatternSetting &pattern = patterns[index];
        EncoderPatternSetting::SpeedTable speeds = pattern.speeds();
        if (pattern.type() != EncoderInput || speeds.isEmpty())
            continue;
        const QString field = QCoreApplication::translate("EncoderPatternRanges",
                                                          "Encoder pattern %1 speed")
                                  .arg(index + 1);
        if (speeds.first().fromSpeed() > -limit) {
            named.append({ field, shown.text(speeds.first().fromSpeed()), shown.text(-limit) });
            speeds.first().setFromSpeed(-limit);
        }
        if (speeds.last().toSpeed() < limit) {
            named.append({ field, shown.text(speeds.last().toSpeed()), shown.text(limit) });
            speeds.last().setToSpeed(limit);
        }
        pattern.setSpeeds(speeds);
    }
    if (!named.isEmpty())
        encoder->setPatterns(patterns);
    return named;
}

int referenceResponseTime(Variant, Settings *settings, UnSupportAreaList &)
{
    ReferenceMonitorSetting *reference = settings->referenceMonitorSetting();
    if (!reference || reference->responseTime() != ReferenceMonitorSetting::ActiveResponseTime)
        return 0;
    reference->setResponseTime(ReferenceMonitorSetting::OneSecond);
    return C::ReferenceResponseTimeModified;
}

int auxiliaryOutputs(Variant variant, Settings *settings, UnSupportAreaList &)
{
    SensingSetting *sensing = settings->sensingSetting();
    if (!sensing)
        return 0;
    if (variant == C::VariantB)
        return clearAuxOutputs(sensing, [](int code) { return code > HighestAuxiliaryOutputCode; });
    return clearAuxOutputs(sensing, [](int code) { return code != 0; });
}

int interlockCommunicationError(Variant, Settings *settings, UnSupportAreaList &)
{
    int flags = 0;
    for (InterlockSetting *interlock : settings->interlockSettings())
        flags |= switchOff(interlock, &InterlockSetting::communicationError,
                           &InterlockSetting::setCommunicationError, C::CommunicationErrorDisabled);
    return flags;
}

int independentCheck(Variant, Settings *settings, UnSupportAreaList &)
{
    EncoderInputSetting *encoder = settings->encoderInputSetting();
    if (!encoder)
        return 0;
    return editPatterns(encoder, [](EncoderPatternSetting &pattern) {
        if (pattern.type() != StaticInput)
            return 0;
        return switchOff(&pattern, &EncoderPatternSetting::checkIndepend,
                         &EncoderPatternSetting::setCheckIndepend, C::IndependentCheckDisabled);
    });
}

int dualProtectionWithEncoder(Variant, Settings *settings, UnSupportAreaList &)
{
    AuxiliarySetting *auxiliary = settings->auxiliarySetting();
    EncoderInputSetting *encoder = settings->encoderInputSetting();
    if (!auxiliary || !encoder || !auxiliary->dualProtectionEnabled() || !encoder->enabled())
        return 0;
    useWarningOutputs(auxiliary);
    encoder->setEnabled(false);
    return C::DualProtectionWithEncoderDisabled;
}

int ethernet(Variant, Settings *settings, UnSupportAreaList &)
{
    IPAddressSetting *address = settings->ipAddressSetting();
    if (!address || !address->isModified())
        return 0;
    address->restoreDefaults();
    return C::EthernetReset;
}

int encoder34(Variant, Settings *settings, UnSupportAreaList &)
{
    return switchOff(settings->encoderInputSetting(), &EncoderInputSetting::encoder34Use,
                     &EncoderInputSetting::setEncoder34Use, C::Encoder34Disabled);
}

int contaminationWarning(Variant, Settings *settings, UnSupportAreaList &)
{
    SensingSetting *sensing = settings->sensingSetting();
    if (!sensing || sensing->contamiWarning() == 0)
        return 0;
    sensing->setContamiWarningValue(0);
    return C::SilentCorrection;
}

int edmWithSlaveEncoder(Variant, Settings *settings, UnSupportAreaList &)
{
    MasterSlaveSetting *masterSlave = settings->masterSlaveSetting();
    EncoderInputSetting *encoder = settings->encoderInputSetting();
    const QList<EDMSetting *> edms = settings->edmSettings();
    if (!isSlaveDevice(masterSlave) || !masterSlave->slaveOutputsUsed() || !anyEdmEnabled(edms)
        || !encoder || !encoder->enabled()
        || encoder->patterns().size() <= EncoderInputSetting::ENCODER_PATTERN_SIZE)
        return 0;
    disableEdms(edms);
    return C::EdmDisabled;
}

int sendSlaveOssd(Variant, Settings *settings, UnSupportAreaList &)
{
    return switchOff(settings->masterSlaveSetting(), &MasterSlaveSetting::sendSlaveOssd,
                     &MasterSlaveSetting::setSendSlaveOssd, C::SendSlaveOssdDisabled);
}

int vnCompatibleMode(Variant, Settings *settings, UnSupportAreaList &)
{
    return switchOff(settings->masterSlaveSetting(), &MasterSlaveSetting::vnCompatibleModeEnabled,
                     &MasterSlaveSetting::setVNCompatibleModeEnabled, C::VNCompatibleModeDisabled);
}

// Pair input mode addresses 32 areas besides area 0.
int fixedInputMode(Variant, Settings *settings, UnSupportAreaList &areas)
{
    SensingSetting *sensing = settings->sensingSetting();
    if (!sensing || sensing->inputModeType() != SensingSetting::FixedInputMode)
        return 0;
    sensing->setInputModeType(SensingSetting::PairInputMode);
    if (sensing->activeAreas() > MaximumAreaCountOfPairInput)
        sensing->setActiveAreas(MaximumAreaCountOfPairInput);
    if (areas.size() > MaximumAreaListOfPairInput)
        areas.resize(MaximumAreaListOfPairInput);
    return C::FixedInputModeDisabled;
}

int tcpRetransmissionTime(Variant, Settings *settings, UnSupportAreaList &)
{
    IPAddressSetting *address = settings->ipAddressSetting();
    if (!address
        || address->tcpReTransmissionTime() == IPAddressSetting::DefaultTcpReTransmissionTime)
        return 0;
    address->setTCPReTransmissonTime(IPAddressSetting::DefaultTcpReTransmissionTime);
    return C::TcpRetransmissionTimeReset;
}

int slaveAuxiliaryOutputs(Variant, Settings *settings, UnSupportAreaList &)
{
    MasterSlaveSetting *masterSlave = settings->masterSlaveSetting();
    SensingSetting *sensing = settings->sensingSetting();
    if (!sensing || !isSlaveDevice(masterSlave) || masterSlave->slaveOutputsUsed())
        return 0;
    return clearAuxOutputs(sensing, [](int code) { return code != 0; });
}

// The number of patterns the firmware takes, by variant; input E carries patterns 5 to 8. The
// VN line and the RTV hold as many patterns as they count; the VNQ and RTVQ keep all the
// patterns their records hold whatever the count, and a count below what the inputs select
// stays as it is.
int encoderPatternCount(Variant variant, Settings *settings, UnSupportAreaList &)
{
    EncoderInputSetting *encoder = settings->encoderInputSetting();
    if (!encoder)
        return 0;
    const int count = encoder->patternCount();
    int flags = 0;
    int target = 0;
    int held = 0; // the patterns kept beyond the count
    switch (variant) {
    case C::VariantA:
        flags = encoder->inputEEnabled() ? C::InputEDisabled : 0;
        target = EncoderInputSetting::ENCODER_PATTERN_SIZE;
        break;
    case C::VariantB:
        target = count > EncoderInputSetting::ENCODER_PATTERN_SIZE
            ? EncoderInputSetting::ENCODER_PATTERN_EXTENDED_SIZE
            : EncoderInputSetting::ENCODER_PATTERN_SIZE;
        break;
    case C::VariantC:
        target = EncoderInputSetting::INITIAL_PATTERN_COUNT_RTV;
        if (encoder->patterns().size() == target)
            return 0;
        break;
    case C::VariantD:
        target
            = qMin(count, PatternCountLimits::vnqMaximum(*encoder, settings->masterSlaveSetting()));
        held = EncoderInputSetting::ENCODER_PATTERN_EXTENDED_SIZE;
        break;
    case C::VariantE:
    default:
        target = qMin(count, int(EncoderInputSetting::MaximumPatternIndexes));
        held = EncoderInputSetting::MaximumPatternIndexes;
        break;
    }
    target = qMax(target, 0);
    const int listed = encoder->patterns().size();
    const bool inputE = encoder->inputEEnabled();
    encoder->setInputPattern(target);
    resizePatterns(encoder, qBound(target, listed, qMax(target, held)));
    if (variant == C::VariantB)
        encoder->setInputEEnabled(target == EncoderInputSetting::ENCODER_PATTERN_EXTENDED_SIZE);
    else if (variant != C::VariantC)
        encoder->setInputEEnabled(false);
    if (count != target || listed != encoder->patterns().size()
        || inputE != encoder->inputEEnabled())
        flags |= C::SilentCorrection;
    return flags;
}

int masterSlave(Variant, Settings *settings, UnSupportAreaList &)
{
    MasterSlaveSetting *masterSlave = settings->masterSlaveSetting();
    if (!masterSlave || !masterSlave->enabled())
        return 0;
    masterSlave->setEnabled(false);
    settings->setMasterSlaveSetting(masterSlave);
    return C::MasterSlaveDisabled;
}

int edm(Variant, Settings *settings, UnSupportAreaList &)
{
    const QList<EDMSetting *> edms = settings->edmSettings();
    if (!anyEdmEnabled(edms))
        return 0;
    disableEdms(edms);
    settings->setEdmSettings(edms);
    return C::EdmDisabled;
}

// A pattern may not select an area beyond the active ones. The range rule, which runs after
// the rules, brings such an area to the last active one and names it in the warning, as it
// names every value out of range: no rule changes it before without a word.
int staticArea(Variant, Settings *, UnSupportAreaList &)
{
    return 0;
}

using RuleFunction = int (*)(Variant, Settings *, UnSupportAreaList &);

// A rule that names each value it changes, as the range rule names its own.
using NamingRuleFunction = QVector<FieldCorrection> (*)(Variant, Settings *);

struct RuleEntry
{
    C::Rule rule;
    RuleFunction apply;
    bool needsSettings;
    NamingRuleFunction applyNaming = nullptr;
};

// One entry a rule, in the order of the rules.
constexpr RuleEntry ruleEntries[] = {
    { C::DualProtectionWithMasterSlaveRule, dualProtectionWithMasterSlave, true },
    { C::LaserOffModeRule, laserOffMode, true },
    { C::NanoSegDisplayRule, nanoSegDisplay, true },
    { C::CommonMinDetectionWidthRule, UnSupportAreaRules::commonMinDetectionWidth, true },
    { C::MinimumDetectionWidthRule, minimumDetectionWidth, true },
    { C::EncoderErrorToleranceRule, nullptr, true, encoderErrorTolerance },
    { C::EncoderSpeedRangeRule, nullptr, true, encoderSpeedRange },
    { C::ReferenceResponseTimeRule, referenceResponseTime, true },
    { C::AuxiliaryOutputsRule, auxiliaryOutputs, true },
    { C::InterlockCommunicationErrorRule, interlockCommunicationError, true },
    { C::IndependentCheckRule, independentCheck, true },
    { C::DualProtectionWithEncoderRule, dualProtectionWithEncoder, true },
    { C::EthernetRule, ethernet, true },
    { C::ScanSkipRule, UnSupportAreaRules::scanSkip, false },
    { C::Encoder34Rule, encoder34, true },
    { C::RainFilterRule, UnSupportAreaRules::rainFilter, false },
    { C::ContaminationWarningRule, contaminationWarning, true },
    { C::EdmWithSlaveEncoderRule, edmWithSlaveEncoder, true },
    { C::AreaResolutionRule, UnSupportAreaRules::areaResolution, false },
    { C::SendSlaveOssdRule, sendSlaveOssd, true },
    { C::VNCompatibleModeRule, vnCompatibleMode, true },
    { C::FixedInputModeRule, fixedInputMode, true },
    { C::TcpRetransmissionTimeRule, tcpRetransmissionTime, true },
    { C::SlaveAuxiliaryOutputsRule, slaveAuxiliaryOutputs, true },
    { C::EncoderPatternCountRule, encoderPatternCount, true },
    { C::MasterSlaveRule, masterSlave, true },
    { C::EdmRule, edm, true },
    { C::StaticAreaRule, staticArea, true },
};
static_assert(sizeof(ruleEntries) / sizeof(ruleEntries[0]) == C::RuleCount, "one entry a rule");
constexpr bool entriesInRuleOrder()
{
    for (int i = 0; i < C::RuleCount; ++i) {
        if (ruleEntries[i].rule != C::Rule(i))
            return false;
    }
    return true;
}
static_assert(entriesInRuleOrder(), "entries in the order of the rules");
} // namespace

int applyUnSupportRule(C::Rule rule, Variant variant, Settings *settings, UnSupportAreaList &areas,
                       QVector<FieldCorrection> *named)
{
    if (rule < 0 || rule >= C::RuleCount || variant == C::Lifted)
        return 0;
    const RuleEntry &entry = ruleEntries[rule];
    if (entry.needsSettings && !settings)
        return 0;
    if (entry.applyNaming) {
        const QVector<FieldCorrection> changed = entry.applyNaming(variant, settings);
        if (named)
            *named += changed;
        return changed.isEmpty() ? 0 : int(C::SilentCorrection);
    }
    return entry.apply(variant, settings, areas);
}
