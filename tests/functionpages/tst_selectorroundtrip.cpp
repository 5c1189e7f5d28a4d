/*
 * Checks that a configuration survives a trip through the function page: a settings object is
 * filled with known values, pushed into a FunctionSelector through its setters, and read back
 * through its getters. Both ends are turned into lists of labelled text lines, so one comparison
 * covers many fields. The fill helpers decide what goes in, loadIntoSelector() fixes the order of
 * the setter calls, and the two selectorFieldsOf() overloads must produce identical wording.
 * Further tests compare pages whose encoder editors were shown with pages where they were not, and
 * pin down two rules, for a lone pulse count and for the second EDM group. A ScriptedPrompter
 * stands by during the loading tests so that an unexpected question makes them fail.
 */
#include "catalogue/pluginsmanager.h"
#include "encoder/encoderangularspeedtable.h"
#include "encoder/encoderfromtoinputwidget.h"
#include "encoder/encoderinputsettingwidget.h"
#include "encoder/encoderpattern4encodertablewidget.h"
#include "encoder/encoderpatternstackedwidget.h"
#include "encoder/encoderpatterntable.h"
#include "encoder/encoderspeedtable.h"
#include "encoder/encoderstaticpatternpage.h"
#include "encoder/selectareacombobox.h"
#include "functionpages/functionpagestack.h"
#include "functionpages/functionselector.h"
#include "scriptedprompter.h"
#include "settings/safetysensorsettings.h"
#include "testregistry.h"

#include <QSpinBox>
#include <QtTest>

using SafetyData::SafetySensorSettings;

namespace {

// The version is picked from the model, so tests pass a model number alone. Settings and selector
// must get the same profile, otherwise they could differ for reasons that have nothing to do with
// loading.
FirmwareProfile roundTripProfile(int model)
{
    // Indexed by model, so the model must be 0 to 3. The test rows use 0 for VN, 1 for RTV, 2 for
    // VNQ and 3 for RTVQ; VNQ thus asks for profile(5, 2).
    const int versions[4] = { 7, 1, 5, 1 };
    return PluginsManager::instance()->profile(versions[model], model);
}

// Gates the master slave values on filling and the EDM and master slave lines in both field lists.
// Both lists must ask this same question, or they would differ in length.
bool hasEdmAndMasterSlave(int model)
{
    return model == SensorTypeInformation::VN || model == SensorTypeInformation::VNQ;
}

// What a round-trip configuration switches on besides the reference monitor and the area
// sequence: interlock with input E in use on a master, interlock with EDM 2 on a slave that
// drives its own outputs (input E and EDM exclude each other), or muting alone (it excludes
// interlock and master slave). Functions left off still carry values of their own.
enum RoundTripFunctions { InterlockInputE, InterlockEdmSlave, MutingOnly };

// A configuration its model can take.
void fillRoundTripConfiguration(SafetySensorSettings &settings, const FirmwareProfile &profile,
                                RoundTripFunctions functions)
{
    // The three function sets are reduced to two flags; with both false the set is
    // InterlockInputE. The flags cannot both be true, which keeps muting apart from EDM and master
    // slave below.
    const int model = profile.model();
    const bool edm = functions == InterlockEdmSlave;
    const bool muting = functions == MutingOnly;
    SensingSetting *sensing = settings.sensingSetting();
    sensing->setMinimumDetectionWidth(1);
    // A slave has no area input delay.
    sensing->setAreaInputDelay(edm ? 0 : 2);
    // Muting takes the inputs of all area pairs but the first.
    const int areas = muting ? 2 : 4;
    // The count also sizes the area sequence further down, so it has to be settled before the
    // destinations are built.
    sensing->setActiveAreas(areas);
    sensing->setContamiWarningValue(1);
    // Only the EtherCAT models offer hardware inputs of their own for reset and muting.
    const bool hardwareInputs
        = model == SensorTypeInformation::RTV || model == SensorTypeInformation::RTVQ;
    // Each list has one flag per hardware input: interlock may claim the first, muting the second,
    // never both in one configuration. On RTV with interlock the field line reads "10 00", with
    // muting "00 01".
    sensing->setInterlockHardwareInputUsed({ hardwareInputs && !muting, false });
    sensing->setMutingHardwareInputUsed({ false, hardwareInputs && muting });
    settings.laserOffModeSetting()->setEnabled(true);
    settings.nanoSegDisplaySetting()->setEnabled(true);
    settings.auxiliarySetting()->setDualProtectionEnabled(true);

    // Only groups 0 and 1 get values here, although the loader walks through five. The two get
    // different modes and delays (3 and 1), so a mix-up of the groups shows in the comparison.
    const QList<InterlockSetting *> interlocks = settings.interlockSettings();
    interlocks.at(0)->setEnabled(!muting);
    interlocks.at(0)->setStartRestartMode(InterlockSetting::StartManualRestartManual);
    interlocks.at(0)->setDelay(3);
    interlocks.at(1)->setEnabled(!muting);
    interlocks.at(1)->setStartRestartMode(InterlockSetting::StartAutoRestartAuto);
    interlocks.at(1)->setDelay(1);

    settings.referenceMonitorSetting()->setEnabled(true);
    settings.referenceMonitorSetting()->setTolerance(200);
    // Only some firmware offer a choice of response time.
    if (profile.settingEditionModel()
            .value(QLatin1String("reference_monitor"))
            .toObject()
            .contains(QLatin1String("response_time")))
        settings.referenceMonitorSetting()->setResponseTime(
            ReferenceMonitorSetting::ActiveResponseTime);

    // The values are spread over the two groups: the first gets sequence and time difference, the
    // second the two periods. They are set even when muting is off, so the page must carry the
    // values of a disabled function too.
    const QList<MutingSetting *> mutings = settings.mutingSettings();
    mutings.at(0)->setEnabled(muting);
    mutings.at(1)->setEnabled(muting);
    mutings.at(0)->setInputSequence(1);
    mutings.at(0)->setInputTimeDifference(2);
    mutings.at(1)->setMaximumMutingPeriod(3);
    mutings.at(1)->setMaximumOverridePeriod(1);

    // A ring in which each area leads to the next and the last back to the first. Four areas give
    // "0>1 1>2 2>3 3>0", the two areas of the muting case "0>1 1>0". The modulo keeps each target
    // below the active area count.
    QVector<AreaSequenceDestination> destinations;
    for (int area = 0; area < areas; ++area)
        destinations.append(AreaSequenceDestination(nullptr, area, { (area + 1) % areas }));
    settings.areaSequenceSetting()->setEnabled(true);
    settings.areaSequenceSetting()->setDestination(destinations);

    // Device 0 is the master and device 1 a slave, so the EDM case runs as first slave of two. The
    // muting case leaves this group as the settings object was built.
    if (hasEdmAndMasterSlave(model) && !muting) {
        MasterSlaveSetting *masterSlave = settings.masterSlaveSetting();
        masterSlave->setEnabled(true);
        masterSlave->setSlaveCount(2);
        masterSlave->setCurrentDevice(edm ? 1 : 0);
        masterSlave->setSlaveOutputsUsed(true);
        masterSlave->setSendSlaveOssd(true);
    }
    if (edm) {
        // The second group is switched on with unequal delays, so swapped on and off delays would
        // be noticed. The first group gets an on delay without being switched on here.
        const QList<EDMSetting *> edms = settings.edmSettings();
        edms.at(1)->setEnabled(true);
        edms.at(1)->setOnDelay(1);
        edms.at(1)->setOffDelay(2);
        edms.at(0)->setOnDelay(0);
    }

    // Two pulse counts would do for two encoders; four different ones also reveal a swap among
    // encoders 3 and 4.
    EncoderInputSetting *encoder = settings.encoderInputSetting();
    encoder->setEncoderPulse({ 60, 70, 80, 90 });
    encoder->setErrorTolerance(5);
    encoder->setHardwareInputUsed(true);
    // Input E is on exactly when EDM is not, on both VN and VNQ. The pattern setting drops to 4
    // with EDM and is otherwise 8 on VN and 6 on VNQ.
    if (model == SensorTypeInformation::VN) {
        encoder->setInputEEnabled(!edm);
        encoder->setInputPattern(edm ? 4 : 8);
    } else if (model == SensorTypeInformation::VNQ) {
        encoder->setInputPattern(edm ? 4 : 6);
        encoder->setInputEEnabled(!edm);
    } else {
        encoder->setInputPattern(3);
    }
    // Sized from patternCount(), so it has to come after the input pattern has been chosen above.
    QVector<EncoderPatternSetting> patterns(encoder->patternCount());
    // Odd patterns are static, even ones unused, and the static area cycles through 0 to 3 for
    // both kinds. Pattern 5 becomes static with area 1; pattern 6 is unused but still carries area
    // 2, which must come back as well.
    for (int index = 0; index < patterns.size(); ++index) {
        patterns[index].setType(index % 2 ? StaticInput : NotUsed);
        patterns[index].setStaticArea(index % 4);
    }
    encoder->setPatterns(patterns);
}

// The selector's part of loading a configuration, in the configuration page's order.
void loadIntoSelector(FunctionSelector &selector, const SafetySensorSettings &settings, int model)
{
    const SensingSetting *sensing = settings.sensingSetting();
    // Read once because it is applied in several places below: to the dual protection state and to
    // the protection count.
    const bool dual = settings.auxiliarySetting()->dualProtectionEnabled();
    selector.setMinDetectWidth(sensing->minimumDetectionWidth());
    selector.setAreaInputDelay(sensing->areaInputDelay());
    selector.setLaserOffMode(settings.laserOffModeSetting()->enabled());
    {
        // Silences the selector's own signals until the closing brace; signals of its child
        // widgets are not affected. The blocker must stay inside this scope, or the whole rest of
        // the load would run silently.
        const QSignalBlocker blocker(&selector);
        selector.resetDualProtect(dual);
    }
    selector.setUpsideDownConfig(settings.nanoSegDisplaySetting()->enabled());
    selector.setContamiWarningValue(sensing->contamiWarning());
    // Models other than RTV get the dual protection state a second time, now with the selector's
    // signals on. RTV keeps the silent call alone.
    if (model != SensorTypeInformation::RTV)
        selector.resetDualProtect(dual);
    selector.setProtectionCount(dual ? 2 : 1);

    const QList<InterlockSetting *> interlocks = settings.interlockSettings();
    // The page has one box for the whole function while the configuration holds a flag per group,
    // so the box is derived: on as soon as one group is on.
    bool anyInterlock = false;
    for (const InterlockSetting *interlock : interlocks)
        anyInterlock = anyInterlock || interlock->enabled();
    selector.setInterlockChecked(anyInterlock, false);
    // Runs downwards, so group 0 is applied last, and needs five interlock settings in the list.
    // Within a group the enabled state goes in before the values, and updateAuxiliaryOutput() runs
    // once they are all set.
    for (int type = 4; type >= 0; --type) {
        const InterlockSetting *interlock = interlocks.at(type);
        selector.changeInterlockEnabled(type, interlock->enabled());
        selector.setCommunicationError(type, interlock->communicationError());
        selector.setStartRestartMode(type, interlock->startRestartMode());
        selector.setInterlockDelay(type, interlock->delay());
        selector.setCommErrRestartMode(type, interlock->commErrRestartMode());
        selector.updateAuxiliaryOutput(type);
    }
    selector.setInterlockHWChecked(sensing->interlockHardwareInputUsed());

    const ReferenceMonitorSetting *reference = settings.referenceMonitorSetting();
    selector.setReferenceMonitorChecked(reference->enabled());
    // The tolerance is set to 100 first and then to the configured value. With the 200 used by the
    // tests, the second call asks for something other than the first, whatever the selector held
    // before the load.
    selector.setReferenceMonitorTolerance(100);
    selector.setReferenceMonitorTolerance(reference->tolerance());
    selector.setReferenceResponseTime(reference->responseTime());

    const QList<MutingSetting *> mutings = settings.mutingSettings();
    // Same scheme as for interlock: the function box is on if a group is on, then the groups
    // follow from 4 down to 0.
    bool anyMuting = false;
    for (const MutingSetting *muting : mutings)
        anyMuting = anyMuting || muting->enabled();
    selector.setMutingChecked(anyMuting, false);
    for (int type = 4; type >= 0; --type) {
        const MutingSetting *muting = mutings.at(type);
        // A group's state goes in through two calls, both with the same flag, before its sequence,
        // interval and periods.
        selector.setEachMutingChecked(type, muting->enabled());
        selector.changeMutingEnabled(type, muting->enabled());
        selector.setMutingInputSequence(type, muting->inputSequence());
        selector.setMutingInputInterval(type, muting->inputTimeDifference());
        selector.setMaximumMutingPeriod(type, muting->maximumMutingPeriod());
        selector.setMaximumOverridePeriod(type, muting->maximumOverridePeriod());
        selector.updateAuxiliaryOutput(type);
    }
    selector.setMutingHWChecked(sensing->mutingHardwareInputUsed());

    const QList<EDMSetting *> edms = settings.edmSettings();
    // The box goes before the groups because the second group counts as checked only while the box
    // is on. In the slave case group 0 is off and group 1 on, so the box must be set from either
    // of them.
    selector.setEDMChecked(edms.at(0)->enabled() || edms.at(1)->enabled(), false);
    selector.changeEDM1Enabled(edms.at(0)->enabled());
    selector.changeEDM2Enabled(edms.at(1)->enabled());
    for (int type : { 0, 1 }) {
        selector.setEDMOnDelay(type, edms.at(type)->onDelay());
        selector.setEDMOffDelay(type, edms.at(type)->offDelay());
    }

    // Applied for every model, although the values are compared only where hasEdmAndMasterSlave()
    // holds.
    const MasterSlaveSetting *masterSlave = settings.masterSlaveSetting();
    selector.setMasterSlaveChecked(masterSlave->enabled());
    selector.setSlaveCount(masterSlave->slaveCount());
    selector.setCurrentDevice(masterSlave->currentDevice());
    selector.setOwnOutputsUsed(masterSlave->slaveOutputsUsed());
    selector.setSendSlaveOssdChecked(masterSlave->sendSlaveOssd());
    selector.setVNCompatibleModeChecked(masterSlave->vnCompatibleModeEnabled());

    const EncoderInputSetting *encoder = settings.encoderInputSetting();
    {
        // First of two passes for the encoder setting, with the selector's signals held back. The
        // input mode belongs to this silent pass and is not repeated.
        const QSignalBlocker blocker(&selector);
        selector.setEncoderInputSetting(encoder);
        selector.setAreaSwitchingInputModeType(sensing->inputModeType());
    }
    // The area count goes in before the second encoder pass and before the area sequence, whose
    // destinations name areas below that count.
    selector.setDefinedArea(sensing->activeAreas(), false);
    selector.editFinishedAreaCountNotifi(sensing->activeAreas());
    // Second pass, now with signals on and the area count known; update4PatternSetting() follows
    // once the patterns are in.
    selector.setEncoderInputSetting(encoder);
    selector.update4PatternSetting();

    selector.setAreaSequenceChecked(settings.areaSequenceSetting()->isEnabled());
    selector.setAreaSequenceSetting(settings.areaSequenceSetting()->destination());
    selector.setAuxiliaryOutput1(sensing->auxOutput1());
    selector.setAuxiliaryOutput2(sensing->auxOutput2());
}

// One digit per flag without separator, so { true, false } becomes "10". An empty list gives an
// empty text, and a list of another length shows as a longer or shorter run of digits.
QString roundTripList(const QList<bool> &values)
{
    QString text;
    for (bool value : values)
        text += value ? QLatin1Char('1') : QLatin1Char('0');
    return text;
}

// Numbers need a separator: { 60, 70, 80, 90 } becomes "60,70,80,90". Without it 1 and 11 could
// not be told from 11 and 1.
QString roundTripList(const QList<int> &values)
{
    QStringList texts;
    for (int value : values)
        texts << QString::number(value);
    return texts.join(QLatin1Char(','));
}

// Use and static area of each pattern; the rest of a pattern is the encoder page's own.
QStringList roundTripPatterns(const QVector<EncoderPatternSetting> &patterns)
{
    // Position in the list is the pattern number, so a missing or shifted pattern shows up as well
    // as a changed one. The type is written as its enum number, followed by the static area.
    QStringList texts;
    for (const EncoderPatternSetting &pattern : patterns)
        texts << QStringLiteral("%1:%2").arg(int(pattern.type())).arg(pattern.staticArea());
    return texts;
}

// Writes the area, a ">" and its targets, with a blank between entries, such as "0>1 1>0" for two
// areas. The order of the entries is part of the text, so a reordered sequence counts as a
// difference.
QString roundTripDestinations(const QVector<AreaSequenceDestination> &destinations)
{
    QStringList texts;
    for (const AreaSequenceDestination &destination : destinations)
        texts << QStringLiteral("%1>%2")
                     .arg(destination.areaId())
                     .arg(roundTripList(destination.destination().toList()));
    return texts.join(QLatin1Char(' '));
}

// The fields the function page owns, one line each, as the configuration holds them.
QStringList selectorFieldsOf(const SafetySensorSettings &settings, int model)
{
    const SensingSetting *sensing = settings.sensingSetting();
    // Each line and its place must match the selector overload below; a field added here has to be
    // added there at the same position. Flags print as 0 or 1 and enums are cast to int, so a
    // getter returning bool, int or enum gives the same text for the same value.
    QStringList fields = {
        QStringLiteral("width %1").arg(sensing->minimumDetectionWidth()),
        QStringLiteral("areas %1").arg(sensing->activeAreas()),
        QStringLiteral("input delay %1").arg(sensing->areaInputDelay()),
        QStringLiteral("aux %1 %2").arg(sensing->auxOutput1()).arg(sensing->auxOutput2()),
        QStringLiteral("contamination %1").arg(sensing->contamiWarning()),
        QStringLiteral("input mode %1").arg(int(sensing->inputModeType())),
        QStringLiteral("hardware inputs %1 %2")
            .arg(roundTripList(sensing->interlockHardwareInputUsed()),
                 roundTripList(sensing->mutingHardwareInputUsed())),
        QStringLiteral("laser off %1").arg(settings.laserOffModeSetting()->enabled()),
        QStringLiteral("upside down %1").arg(settings.nanoSegDisplaySetting()->enabled()),
        QStringLiteral("dual %1").arg(settings.auxiliarySetting()->dualProtectionEnabled()),
    };
    // Groups 0 and 1 are compared, the ones the fill function gives values to. Groups 2 to 4 are
    // loaded but not looked at here.
    for (int type : { 0, 1 }) {
        const InterlockSetting *interlock = settings.interlockSettings().at(type);
        fields << QStringLiteral("interlock %1: %2 %3 %4 %5 %6")
                      .arg(type)
                      .arg(interlock->enabled())
                      .arg(int(interlock->startRestartMode()))
                      .arg(interlock->delay())
                      .arg(interlock->communicationError())
                      .arg(interlock->commErrRestartMode());
        const MutingSetting *muting = settings.mutingSettings().at(type);
        fields << QStringLiteral("muting %1: %2 %3 %4 %5 %6")
                      .arg(type)
                      .arg(muting->enabled())
                      .arg(muting->inputSequence())
                      .arg(muting->inputTimeDifference())
                      .arg(muting->maximumMutingPeriod())
                      .arg(muting->maximumOverridePeriod());
    }
    const ReferenceMonitorSetting *reference = settings.referenceMonitorSetting();
    fields << QStringLiteral("reference %1 %2 %3")
                  .arg(reference->enabled())
                  .arg(reference->tolerance())
                  .arg(int(reference->responseTime()));
    fields << QStringLiteral("sequence %1: %2")
                  .arg(settings.areaSequenceSetting()->isEnabled())
                  .arg(roundTripDestinations(settings.areaSequenceSetting()->destination()));
    // Other models get no EDM or master slave lines, even though the loader hands those values
    // over.
    if (hasEdmAndMasterSlave(model)) {
        for (int type : { 0, 1 }) {
            const EDMSetting *edm = settings.edmSettings().at(type);
            fields << QStringLiteral("edm %1: %2 %3 %4")
                          .arg(type)
                          .arg(edm->enabled())
                          .arg(edm->onDelay())
                          .arg(edm->offDelay());
        }
        const MasterSlaveSetting *masterSlave = settings.masterSlaveSetting();
        fields << QStringLiteral("master slave %1: %2 %3 %4 %5 %6")
                      .arg(masterSlave->enabled())
                      .arg(masterSlave->currentDevice())
                      .arg(masterSlave->slaveCount())
                      .arg(masterSlave->slaveOutputsUsed())
                      .arg(masterSlave->sendSlaveOssd())
                      .arg(masterSlave->vnCompatibleModeEnabled());
    }
    // The pulse list is written whole, so its length is compared along with its values.
    const EncoderInputSetting *encoder = settings.encoderInputSetting();
    fields << QStringLiteral("encoder %1: pulses %2 tolerance %3 %4 hardware %5 input E %6")
                  .arg(encoder->enabled())
                  .arg(roundTripList(encoder->encoderPulse()))
                  .arg(encoder->errorTolerance())
                  .arg(encoder->errorTolerance34())
                  .arg(encoder->hardwareInputUsed())
                  .arg(encoder->inputEEnabled());
    fields << QStringLiteral("encoders 3/4 %1 patterns %2")
                  .arg(encoder->encoder34Use())
                  .arg(encoder->patternCount());
    return fields;
}

// The same lines from what the page's getters give back.
QStringList selectorFieldsOf(const FunctionSelector &selector, int model)
{
    // The wording repeats the settings overload character for character; a changed label on one
    // side alone would make the comparison fail with equal values.
    QStringList fields = {
        QStringLiteral("width %1").arg(selector.minDetectWidth()),
        QStringLiteral("areas %1").arg(selector.definedArea()),
        QStringLiteral("input delay %1").arg(selector.areaInputDelayIndex()),
        QStringLiteral("aux %1 %2")
            .arg(selector.auxiliaryOutput1())
            .arg(selector.auxiliaryOutput2()),
        QStringLiteral("contamination %1").arg(selector.contamiWarningIndex()),
        QStringLiteral("input mode %1").arg(int(selector.inputModeType())),
        QStringLiteral("hardware inputs %1 %2")
            .arg(roundTripList(selector.interlockHWChecked()),
                 roundTripList(selector.mutingHWChecked())),
        QStringLiteral("laser off %1").arg(selector.isLaserOffChecked()),
        QStringLiteral("upside down %1").arg(selector.isUpsideDownChecked()),
        QStringLiteral("dual %1").arg(selector.isDualProtectionChecked()),
    };
    for (int type : { 0, 1 }) {
        // The configuration has no function box, just a flag per group. A group therefore counts
        // as on when both the box and its own check are set; with muting alone the interlock box
        // is off and both groups read 0.
        fields << QStringLiteral("interlock %1: %2 %3 %4 %5 %6")
                      .arg(type)
                      .arg(selector.isInterlockChecked()
                           && selector.isInterlockProtectionChecked(type))
                      .arg(selector.startRestartMode(type))
                      .arg(selector.interlockDelayIndex(type))
                      .arg(selector.isCommunicationErrorChecked(type))
                      .arg(selector.commErrRestartMode(type));
        fields << QStringLiteral("muting %1: %2 %3 %4 %5 %6")
                      .arg(type)
                      .arg(selector.isMutingChecked() && selector.isMutingFunctionChecked(type))
                      .arg(selector.mutingInputSequence(type))
                      .arg(selector.mutingInputInterval(type))
                      .arg(selector.maximumMutingPeriod(type))
                      .arg(selector.maximumOverridePeriod(type));
    }
    fields << QStringLiteral("reference %1 %2 %3")
                  .arg(selector.isReferenceMonitorChecked())
                  .arg(selector.referenceMonitorTolerance())
                  .arg(selector.referenceResponseTime());
    fields << QStringLiteral("sequence %1: %2")
                  .arg(selector.isAreaSequenceChecked())
                  .arg(roundTripDestinations(selector.areaSequenceSetting()));
    if (hasEdmAndMasterSlave(model)) {
        for (int type : { 0, 1 }) {
            // The EDM box is not asked for here, unlike for interlock and muting, because
            // isEDMChecked() is expected to take it into account itself. secondEdmNeedsTheEdmBox()
            // holds it to that for the second group.
            fields << QStringLiteral("edm %1: %2 %3 %4")
                          .arg(type)
                          .arg(selector.isEDMChecked(type))
                          .arg(selector.edmOnDelayIndex(type))
                          .arg(selector.edmOffDelayIndex(type));
        }
        fields << QStringLiteral("master slave %1: %2 %3 %4 %5 %6")
                      .arg(selector.isMasterSlaveChecked())
                      .arg(selector.currentDevice())
                      .arg(selector.slaveCount())
                      .arg(selector.isUseOssdOutputs())
                      .arg(selector.isSendSlaveOssdChecked())
                      .arg(selector.isVNCompatibleModeChecked());
    }
    fields << QStringLiteral("encoder %1: pulses %2 tolerance %3 %4 hardware %5 input E %6")
                  .arg(selector.isEncoderInputChecked())
                  .arg(roundTripList(selector.encoderPulses()))
                  .arg(selector.errorTolerance())
                  .arg(selector.errorTolerance34())
                  .arg(selector.isEncoderHWInputChecked())
                  .arg(selector.isInputEChecked());
    fields << QStringLiteral("encoders 3/4 %1 patterns %2")
                  .arg(selector.isEncoderInput34Checked())
                  .arg(selector.encoderPatternCount());
    return fields;
}

// A configuration with encoder patterns: bands with speeds and areas in the first, a velocity by
// angular velocity grid, a static window in the second, one band in the third.
void fillEncoderConfiguration(SafetySensorSettings &original, const FirmwareProfile &profile,
                              bool fourEncoders)
{
    // Builds on the interlock case and then replaces the first three patterns, so the model must
    // offer at least three. The remaining patterns keep their alternating static and unused types.
    fillRoundTripConfiguration(original, profile, InterlockInputE);
    EncoderInputSetting *encoder = original.encoderInputSetting();
    encoder->setEnabled(true);
    encoder->setEncoder34Use(fourEncoders);
    encoder->setRightSide(fourEncoders ? EncoderInputSetting::ENCODER_34_ARE_RIGHT
                                       : EncoderInputSetting::ENCODER_34_NOT_USED);
    encoder->setBaseLine(120);
    // Works on a local copy; nothing reaches the settings until setPatterns() at the end.
    QVector<EncoderPatternSetting> patterns = encoder->patterns();
    patterns[0].setType(EncoderInput);
    // The count must match the length of the three lists that follow, where entry i belongs to
    // band i. The bands are -400 to -1, 0 to 300 and 301 to 900: each starts one above the end of
    // the one before, and areas 2, 0, 3 are out of order so that sorting or renumbering would
    // show.
    patterns[0].setDivisorCount(3);
    patterns[0].setLowSpeeds({ -400, 0, 301 });
    patterns[0].setHighSpeeds({ -1, 300, 900 });
    patterns[0].setSelectAreas({ 2, 0, 3 });
    // Two rows and two columns, matching two velocity bands, two angular bands and a grid of four
    // cells. The pattern carries these beside the two-encoder bands above, so both kinds must come
    // through whichever editor is in use.
    patterns[0].setRowDivisorCount(2);
    patterns[0].setColumnDivisorCount(2);
    patterns[0].setSpeeds4Input({ EncoderSpeedArgs(500, -11, 0), EncoderSpeedArgs(-12, -500, 0) });
    // The third value of an entry is its area. The 255 here differs from the 0 that a shown
    // angular editor writes back, which is why the shown and unshown pages can be compared only
    // after that area is levelled.
    patterns[0].setAngularSpeeds4Input(
        { EncoderSpeedArgs(-90, 11, 255), EncoderSpeedArgs(12, 90, 255) });
    // The outer list goes by column, and in the cells only the area has a meaning. Read in order
    // the cells give 1, 2, 3, 255, the sequence a later test expects from the table.
    patterns[0].setSelectAreas4InputList(QList<QList<EncoderSpeedArgs>> {
        { EncoderSpeedArgs(0, 0, 1), EncoderSpeedArgs(0, 0, 2) },
        { EncoderSpeedArgs(0, 0, 3), EncoderSpeedArgs(0, 0, 255) } });
    // Replaces the static area 1 left by the general fill with 3 and adds a speed window from -200
    // to 250. The unequal limits reveal a lost sign or swapped ends.
    patterns[1].setType(StaticInput);
    patterns[1].setStaticArea(3);
    patterns[1].setCheckSpeed(true);
    patterns[1].setIndepend1_or_Static12_FromSpeed_2Input(-200);
    patterns[1].setIndepend1_or_Static12_ToSpeed_2Input(250);
    patterns[2].setType(EncoderInput);
    patterns[2].setDivisorCount(1);
    patterns[2].setSelectAreas({ 1 });
    encoder->setPatterns(patterns);
}

} // namespace

// A configuration shown through the function page's setters, in the configuration page's
// loading order, comes back unchanged through its getters.
class TestSelectorRoundTrip : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this before each test function and each data row, so widgets built in a test
    // start from the same locale on every machine.
    void init() { QLocale::setDefault(QLocale(QStringLiteral("en_US"))); }
    // Runs after failed tests too, so the changed default locale does not leak into what runs next
    // in the process.
    void cleanup() { QLocale::setDefault(QLocale::c()); }
    void configurationComesBack_data();
    void configurationComesBack();
    void encoderPageShownOrNotCollectsTheSame_data();
    void encoderPageShownOrNotCollectsTheSame();
    void encoderEditorsShownAfterTheLoadShowIt_data();
    void encoderEditorsShownAfterTheLoadShowIt();
    void singlePulseValueIsNoPair();
    void secondEdmNeedsTheEdmBox();
};

void TestSelectorRoundTrip::configurationComesBack_data()
{
    // The function set travels as int and is cast back in the test. RTV and RTVQ have no slave
    // row, since they are treated as having neither EDM nor master slave.
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("functions");
    QTest::newRow("VN, input E, 8 patterns") << 0 << int(InterlockInputE);
    QTest::newRow("VN, EDM 2 on a slave") << 0 << int(InterlockEdmSlave);
    QTest::newRow("VN, muting") << 0 << int(MutingOnly);
    QTest::newRow("RTV, interlock") << 1 << int(InterlockInputE);
    QTest::newRow("RTV, muting") << 1 << int(MutingOnly);
    QTest::newRow("VNQ, input E above 4 patterns") << 2 << int(InterlockInputE);
    QTest::newRow("VNQ, EDM 2 on a slave") << 2 << int(InterlockEdmSlave);
    QTest::newRow("VNQ, muting") << 2 << int(MutingOnly);
    QTest::newRow("RTVQ, interlock") << 3 << int(InterlockInputE);
    QTest::newRow("RTVQ, muting") << 3 << int(MutingOnly);
}

void TestSelectorRoundTrip::configurationComesBack()
{
    QFETCH(int, model);
    QFETCH(int, functions);
    // Declared before settings and selector, so it is in place while they are built and loaded and
    // is destroyed after them.
    ScriptedPrompter prompter;
    const FirmwareProfile profile = roundTripProfile(model);
    SafetySensorSettings original(nullptr, profile);
    fillRoundTripConfiguration(original, profile, RoundTripFunctions(functions));

    FunctionSelector selector;
    // Profile and version come before the load, so the page is already set up for the model when
    // the values arrive.
    selector.applyProfile(profile);
    selector.setVersionType(profile.version(), SensorTypeInformation::SensorModel(model));
    loadIntoSelector(selector, original, model);
    // A failed QCOMPARE leaves the test function, so the patterns are compared only once the plain
    // fields agree. For string lists it also reports the first differing index, and the label in
    // that line names the field.
    QCOMPARE(selectorFieldsOf(selector, model), selectorFieldsOf(original, model));
    QCOMPARE(roundTripPatterns(selector.encoderPatternSettings()),
             roundTripPatterns(original.encoderInputSetting()->patterns()));
    // Loading asks nothing.
    QCOMPARE(prompter.askedTexts(), QStringList());
}

void TestSelectorRoundTrip::encoderPageShownOrNotCollectsTheSame_data()
{
    // The same rows serve encoderEditorsShownAfterTheLoadShowIt(). Four encoders are tried on RTVQ
    // only.
    QTest::addColumn<int>("model");
    QTest::addColumn<bool>("fourEncoders");
    QTest::newRow("VN, two encoders") << 0 << false;
    QTest::newRow("RTVQ, two encoders") << 3 << false;
    QTest::newRow("RTVQ, four encoders") << 3 << true;
}

// A configuration with encoder patterns (bands with speeds and areas, a velocity by angular
// velocity grid, a static window) gives the same values back from a page whose encoder editors
// were never shown as from one where each was shown before the configuration came in.
void TestSelectorRoundTrip::encoderPageShownOrNotCollectsTheSame()
{
    QFETCH(int, model);
    QFETCH(bool, fourEncoders);
    ScriptedPrompter prompter;
    const FirmwareProfile profile = roundTripProfile(model);
    SafetySensorSettings original(nullptr, profile);
    fillEncoderConfiguration(original, profile, fourEncoders);

    // Both pages get the same setup and later the same load; the single difference is that one is
    // put on screen in between.
    FunctionSelector neverShown;
    FunctionSelector shown;
    for (FunctionSelector *selector : { &neverShown, &shown }) {
        selector->applyProfile(profile);
        selector->setVersionType(profile.version(), SensorTypeInformation::SensorModel(model));
    }
    // Every editor of the pattern stack shown once, with the page's own first pattern.
    shown.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shown));
    // A widget counts as visible only when its parents are, so the encoder page must be in front
    // before the editors below it can pass the isVisible() check.
    shown.findChild<FunctionPageStack *>()->showPage(EncoderFunction);
    EncoderPatternStackedWidget *stack = shown.encoderPage()->patternStack();
    const QList<int> pages { EncoderPatternStackedWidget::StaticPage,
                             EncoderPatternStackedWidget::TwoEncoderPage,
                             EncoderPatternStackedWidget::FourEncoderPage };
    // Switches the stack directly, not through the pattern list, so each editor comes up
    // regardless of what the patterns use. Handling events after each switch lets pending show and
    // layout work finish before the next page.
    for (int page : pages) {
        stack->setCurrentIndex(page);
        QVERIFY(stack->currentWidget()->isVisible());
        QCoreApplication::processEvents();
    }

    for (FunctionSelector *selector : { &neverShown, &shown })
        loadIntoSelector(*selector, original, model);
    // The angular band editors report every band with area 0, which a shown editor writes back;
    // a band's area is stored nowhere (files and sensor take the speeds and the grid).
    auto collected = [](const FunctionSelector &selector) {
        // Works on a copy and levels the band areas on both sides, so all other pattern values
        // still take part in the comparison.
        QVector<EncoderPatternSetting> patterns = selector.encoderPatternSettings();
        for (EncoderPatternSetting &pattern : patterns) {
            QVector<EncoderSpeedArgs> bands = pattern.angularSpeeds4Input();
            for (EncoderSpeedArgs &band : bands)
                band.setArea(0);
            pattern.setAngularSpeeds4Input(bands);
        }
        return patterns;
    };
    QCOMPARE(collected(shown), collected(neverShown));
    QCOMPARE(selectorFieldsOf(shown, model), selectorFieldsOf(neverShown, model));
    // Equality of the two pages would also hold if both had lost the areas, so one known value is
    // checked against the literal from the fill function.
    QCOMPARE(neverShown.encoderPatternSettings().at(0).selectAreas(), QList<int>({ 2, 0, 3 }));
    QCOMPARE(prompter.askedTexts(), QStringList());
}

void TestSelectorRoundTrip::encoderEditorsShownAfterTheLoadShowIt_data()
{
    encoderPageShownOrNotCollectsTheSame_data();
}

// The pattern editors a load does not show are not built for it, and building one changes no
// value: a page whose patterns are picked in the list without being shown collects what a shown
// page collects after the same picks, and each editor first shown after the load shows its
// pattern as collected.
void TestSelectorRoundTrip::encoderEditorsShownAfterTheLoadShowIt()
{
    QFETCH(int, model);
    QFETCH(bool, fourEncoders);
    ScriptedPrompter prompter;
    const FirmwareProfile profile = roundTripProfile(model);
    SafetySensorSettings original(nullptr, profile);
    fillEncoderConfiguration(original, profile, fourEncoders);
    FunctionSelector hidden;
    FunctionSelector shown;
    // Unlike in the test before, both pages are loaded while hidden; one is shown only afterwards.
    for (FunctionSelector *selector : { &hidden, &shown }) {
        selector->applyProfile(profile);
        selector->setVersionType(profile.version(), SensorTypeInformation::SensorModel(model));
        loadIntoSelector(*selector, original, model);
    }
    using Stack = EncoderPatternStackedWidget;
    // Asks about the static and the four-encoder editor. The two-encoder page is not covered, so a
    // false result says nothing about it.
    const auto editorsBuilt = [](const FunctionSelector &selector) {
        const Stack *stack = selector.encoderPage()->patternStack();
        return stack->isPageBuilt(Stack::StaticPage) || stack->isPageBuilt(Stack::FourEncoderPage);
    };
    QVERIFY(!editorsBuilt(hidden));
    // Taken from the source settings, to show that the grid is available from the page although
    // its editor does not exist yet.
    const QVector<EncoderPatternSetting> loaded = original.encoderInputSetting()->patterns();
    QCOMPARE(hidden.encoderPatternSettings().at(0).selectAreas4InputList(),
             loaded.at(0).selectAreas4InputList());

    // Ends with pattern 1 selected. The shown page makes the same picks in the same order further
    // down, which the final comparison relies on.
    for (int pattern : { 0, 1 })
        hidden.encoderPage()->patternList()->setCurrentSelectedIndex(pattern);
    QVERIFY(!editorsBuilt(hidden));
    // Kept as the reference for everything the shown page displays and collects later.
    const QVector<EncoderPatternSetting> collected = hidden.encoderPatternSettings();
    QCOMPARE(collected.at(1).staticArea(), 3);
    // QCOMPARE needs the same type on both sides, hence the long literals.
    QCOMPARE(collected.at(1).independ1_or_Static12_FromSpeed_2Input(), -200L);
    QCOMPARE(collected.at(1).independ1_or_Static12_ToSpeed_2Input(), 250L);

    shown.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shown));
    shown.findChild<FunctionPageStack *>()->showPage(EncoderFunction);
    EncoderInputSettingWidget *page = shown.encoderPage();
    Stack *stack = page->patternStack();
    // Picked explicitly, so the check does not depend on which pattern the load left selected.
    page->patternList()->setCurrentSelectedIndex(0);
    // Pattern 0 is an encoder pattern, so the number of encoders decides the editor. The enum is
    // cast because currentIndex() is an int.
    QCOMPARE(stack->currentIndex(),
             int(fourEncoders ? Stack::FourEncoderPage : Stack::TwoEncoderPage));
    QVERIFY(stack->currentWidget()->isVisible());
    if (fourEncoders) {
        QList<int> areas;
        // Flattens the grid column by column, the order in which the fill function listed the
        // cells.
        for (const QList<EncoderSpeedArgs> &column : stack->angularSpeedTable()->areaArgs()) {
            for (const EncoderSpeedArgs &cell : column)
                areas << cell.area();
        }
        QCOMPARE(areas, QList<int>({ 1, 2, 3, 255 }));
        QCOMPARE(stack->angularSpeedTable()->velocityArgs(), collected.at(0).speeds4Input());
    } else {
        // Low speeds are compared with what the hidden page collected, the areas with the
        // literals, so a loss common to both pages would still be found in the areas.
        QCOMPARE(stack->speedTable()->fromSpeeds(), collected.at(0).lowSpeeds());
        QCOMPARE(stack->speedTable()->selectAreas(), QList<int>({ 2, 0, 3 }));
    }
    page->patternList()->setCurrentSelectedIndex(1);
    QCOMPARE(stack->currentIndex(), int(Stack::StaticPage));
    QVERIFY(stack->currentWidget()->isVisible());
    // The combo box index is the area number counted from 0, so static area 3 is the fourth entry.
    QCOMPARE(stack->selectArea()->currentIndex(), 3);
    const QWidget *window = stack->velocityInput(EncoderStaticPatternPage::Independ1_or_Static12_2Input);
    if (!fourEncoders) {
        // The boxes are found by object name, so renaming them in the widget breaks this lookup:
        // findChild() then returns null and the call on it crashes instead of failing cleanly.
        QCOMPARE(window->findChild<QSpinBox *>(QStringLiteral("FromSpinBox"))->value(), -200);
        QCOMPARE(window->findChild<QSpinBox *>(QStringLiteral("ToSpinBox"))->value(), 250);
    }
    // Compares all patterns after both editors have been built and shown, so a value changed by
    // building an editor is caught here. Both pages have had patterns 0 and 1 picked by now.
    QVERIFY(shown.encoderPatternSettings() == collected);
    QCOMPARE(prompter.askedTexts(), QStringList());
}

// A lone pulse count is no pair: both encoders read the default.
void TestSelectorRoundTrip::singlePulseValueIsNoPair()
{
    SafetySensorSettings settings(nullptr, roundTripProfile(SensorTypeInformation::VNQ));
    settings.encoderInputSetting()->setEncoderPulse({ 80 });
    FunctionSelector selector;
    selector.applyProfile(roundTripProfile(SensorTypeInformation::VNQ));
    selector.setEncoderInputSetting(settings.encoderInputSetting());
    // The given 80 must not survive as the first encoder's count: 80, 50 would fail as well.
    // mid(0, 2) leaves out the counts that follow the first pair.
    QCOMPARE(selector.encoderPulses().mid(0, 2), QList<int>({ 50, 50 }));
}

// With dual protection the second EDM group counts only while EDM itself is on, as it does
// for the first group and on the wire table.
void TestSelectorRoundTrip::secondEdmNeedsTheEdmBox()
{
    FunctionSelector selector;
    selector.applyProfile(roundTripProfile(SensorTypeInformation::VNQ));
    selector.resetDualProtect(true);
    // With the box on, each group answers for itself: group 1 reads on while group 0, switched
    // off, reads off.
    selector.setEDMChecked(true);
    selector.changeEDM1Enabled(false);
    selector.changeEDM2Enabled(true);
    QVERIFY(selector.isEDMChecked(1));
    QVERIFY(!selector.isEDMChecked(0));
    selector.setEDMChecked(false, true);
    // The second group is asked for again after the box went off, so the last check shows that the
    // box overrides the group's own request, not merely that unchecking the box cleared it.
    selector.changeEDM2Enabled(true);
    QVERIFY(!selector.isEDMChecked(1));
}

// The test class with Q_OBJECT is defined in a source file, so its moc output has to be included
// here, after the class; without it the meta-object code would be missing at link time.
VAROLAN_TEST(TestSelectorRoundTrip)
#include "tst_selectorroundtrip.moc"
