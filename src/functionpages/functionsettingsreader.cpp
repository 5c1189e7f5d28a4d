/*
 * Answers questions about the function page's configuration by reading its widgets at the moment
 * of the call. Whether a function is switched on comes from the tick of its row in m_rows, while
 * the details come from the page of that function. Most getters pass on a single value; a few join
 * the row tick, the page boxes, the sensor model or the slave flag into one answer.
 * combinationState() and pinControls() gather many such values into plain structs. m_rows and
 * m_pages start as null and are used directly, so the owner must set both before the first query.
 */
#include "functionsettingsreader.h"

#include "areaedit/areasequencesettingwidget.h"
#include "areaedit/areasequencetable.h"
#include "edmsettingwidget.h"
#include "encoder/encoderinputsettingwidget.h"
#include "encoder/encoderpatternmodel.h"
#include "encoder/encoderpatternstackedwidget.h"
#include "encoder/encoderpatterntable.h"
#include "functionrowcolumn.h"
#include "interlocksettingwidget.h"
#include "masterslavesettingwidget.h"
#include "mutingsettingwidget.h"
#include "sensingsettingwidget.h"
#include "settingfields/referencemonitorsettingwidget.h"
#include "settings/sensortypeinformation.h"

#include <algorithm>
#include <QComboBox>

namespace {
// An entry with this value stands for no area; encoderAreaList() drops it so that it never passes
// for an area number.
constexpr int ReaderNoArea = 255;
} // namespace

// Returns a copy that does not follow later edits, so take a new one after a widget changes. The
// page values are not masked by the row ticks: encoder34 can be true while encoder is false, and
// the user of the struct has to look at both.
FunctionCombinationRules::State FunctionSettingsReader::combinationState() const
{
    FunctionCombinationRules::State state;
    state.masterSlave = m_rows->isTicked(MasterSlaveFunction);
    state.encoder = m_rows->isTicked(EncoderFunction);
    state.interlock = m_rows->isTicked(InterlockFunction);
    state.muting = m_rows->isTicked(MutingFunction);
    // This asks isDualProtectionChecked(), as interlockUsedFor() and mutingUsedFor() do, whereas
    // pinControls() and isEDMChecked() ask isDualProtection(). They are separate queries of the
    // page, so do not swap one for the other.
    state.dualProtection = sensingPage()->isDualProtectionChecked();
    state.slave = m_slave;
    state.ownOutputs = masterSlavePage()->isUseOssdOutputs();
    state.fixedInputMode = sensingPage()->inputModeType() == SensingSetting::FixedInputMode;
    state.vnCompatibleMode = masterSlavePage()->isVNCompatibleModeChecked();
    state.encoder34 = encoderPage()->isEncoderInput34Checked();
    state.combinationInput2 = encoderPage()->isCombinationInput2Used();
    state.inputE = encoderPage()->isInputEUsed();
    return state;
}

// Like combinationState(), a copy of the moment with unmasked page values: muting1 may be true
// while mutingOn is false. Take it after the widgets have their new values, or the texts built
// from it will show the old ones.
FunctionPinTexts::Controls FunctionSettingsReader::pinControls() const
{
    FunctionPinTexts::Controls c;
    c.dualProtection = sensingPage()->isDualProtection();
    c.activeAreas = sensingPage()->definedArea();
    // Any mode other than the pair mode counts as fixed here, while combinationState() accepts
    // only FixedInputMode itself.
    c.fixedInputMode = sensingPage()->inputModeType() != SensingSetting::PairInputMode;
    c.auxiliaryDefined = sensingPage()->hasAuxiliaryOutput();
    c.auxOutput1 = sensingPage()->auxOutput1();
    c.auxOutput2 = sensingPage()->auxOutput2();
    c.auxOutput1Text = sensingPage()->auxOutput1CurrentText();
    c.auxOutput2Text = sensingPage()->auxOutput2CurrentText();
    c.edmOn = m_rows->isTicked(EdmFunction);
    c.mutingOn = m_rows->isTicked(MutingFunction);
    c.interlockOn = m_rows->isTicked(InterlockFunction);
    c.encoderOn = m_rows->isTicked(EncoderFunction);
    c.masterSlaveOn = m_rows->isTicked(MasterSlaveFunction);
    c.edm1Group = edmPage()->isEdm1GroupChecked();
    c.edm2Group = edmPage()->isEdm2GroupChecked();
    // Pages number the protections from 0, the struct fields from 1: index 0 fills muting1 and
    // interlock1, index 1 fills muting2 and interlock2.
    c.muting1 = mutingPage()->isChecked(0);
    c.muting2 = mutingPage()->isChecked(1);
    c.interlock1 = interlockPage()->isChecked(0);
    c.interlock2 = interlockPage()->isChecked(1);
    c.ownOutputsUsed = masterSlavePage()->isUseOssdOutputs();
    c.slave = m_slave;
    c.patternCount = encoderPage()->patternCount();
    c.inputEUsed = encoderPage()->isInputEUsed();
    c.inputCombination3 = encoderPage()->inputCombination3();
    c.inputCombination4 = encoderPage()->inputCombination4();
    c.combinationInput2Used = encoderPage()->isCombinationInput2Used();
    c.encoder34Checked = encoderPage()->isEncoderInput34Checked();
    return c;
}

// Joins the static areas with the areas of each encoder pattern, then cleans the list. For
// example, static areas {3, 255} and pattern areas {1, 3} and {255, 2} join to {3, 255, 1, 3, 255,
// 2}; dropping 255 leaves {3, 1, 3, 2}, sorting gives {1, 2, 3, 3}, and the result is {1, 2, 3}.
// Without areas the list is empty.
QList<int> FunctionSettingsReader::encoderAreaList() const
{
    QList<int> areas = encoderPage()->staticAreas();
    for (const QList<int> &patternAreas : encoderPage()->encoderAreas())
        areas += patternAreas;
    areas.removeAll(ReaderNoArea);
    // The sort must come first because std::unique only removes equal neighbours; it also gives
    // the ascending order that the header promises.
    std::sort(areas.begin(), areas.end());
    areas.erase(std::unique(areas.begin(), areas.end()), areas.end());
    return areas;
}

// The row tick decides first: without it no protection uses interlock, whatever the page's boxes
// say. An RTV model or checked dual protection then leaves the choice to the box of each
// protection. Otherwise there is one protection to serve, so index 0 gives true without its box
// being read, and index 1 gives false even if its box is still checked.
bool FunctionSettingsReader::interlockUsedFor(int index) const
{
    if (!m_rows->isTicked(InterlockFunction))
        return false;
    if (m_model == SensorTypeInformation::RTV || sensingPage()->isDualProtectionChecked())
        return interlockPage()->isChecked(index);
    return index == 0;
}

// Follows the same three steps as interlockUsedFor(), with the muting row and the muting page's
// boxes. Keep the two in step, since updateAuxiliaryOutputChoices() in the writer combines their
// answers for the same output.
bool FunctionSettingsReader::mutingUsedFor(int index) const
{
    if (!m_rows->isTicked(MutingFunction))
        return false;
    if (m_model == SensorTypeInformation::RTV || sensingPage()->isDualProtectionChecked())
        return mutingPage()->isChecked(index);
    return index == 0;
}

bool FunctionSettingsReader::isLaserOffChecked() const
{
    return sensingPage()->isLaserOffChecked();
}

bool FunctionSettingsReader::isUpsideDownChecked() const
{
    return sensingPage()->isUpsideDownChecked();
}

// Narrows the page's answer to two values: anything that is not FixedInputMode is reported as
// PairInputMode, so callers need no third case.
SensingSetting::InputModeType FunctionSettingsReader::inputModeType() const
{
    return sensingPage()->inputModeType() == SensingSetting::FixedInputMode
        ? SensingSetting::FixedInputMode
        : SensingSetting::PairInputMode;
}

bool FunctionSettingsReader::isDualProtection() const
{
    return sensingPage()->isDualProtection();
}

bool FunctionSettingsReader::isDualProtectionChecked() const
{
    return sensingPage()->isDualProtectionChecked();
}

int FunctionSettingsReader::definedArea() const
{
    return sensingPage()->definedArea();
}

int FunctionSettingsReader::minDetectWidth() const
{
    return sensingPage()->minDetectWidth();
}

int FunctionSettingsReader::areaInputDelayIndex() const
{
    return sensingPage()->areaInputDelayIndex();
}

int FunctionSettingsReader::contamiWarningIndex() const
{
    return sensingPage()->contamiWarningIndex();
}

int FunctionSettingsReader::auxiliaryOutput1() const
{
    return sensingPage()->auxOutput1();
}

int FunctionSettingsReader::auxiliaryOutput2() const
{
    return sensingPage()->auxOutput2();
}

// With dual protection an EDM group counts only while the EDM function itself is on.
bool FunctionSettingsReader::isEDMChecked(ProtectionType type) const
{
    const bool edm = m_rows->isTicked(EdmFunction);
    // Without dual protection the group boxes are not read: type 0 follows the EDM row alone, and
    // any other type is off. With the row ticked, type 0 gives true and type 1 false, even if the
    // second group's box is checked.
    if (!sensingPage()->isDualProtection())
        return type == 0 && edm;
    if (type == 0)
        return edm && edmPage()->isEdm1GroupChecked();
    if (type == 1)
        return edm && edmPage()->isEdm2GroupChecked();
    // Only types 0 and 1 have a group, so any other type counts as off.
    return false;
}

// Read from the page whether or not EDM is on; ask isEDMChecked() as well to know if the delay
// applies.
int FunctionSettingsReader::edmOnDelayIndex(ProtectionType type) const
{
    return edmPage()->onDelayIndex(type);
}

int FunctionSettingsReader::edmOffDelayIndex(ProtectionType type) const
{
    return edmPage()->offDelayIndex(type);
}

bool FunctionSettingsReader::isReferenceMonitorChecked() const
{
    return m_rows->isTicked(ReferenceFunction);
}

int FunctionSettingsReader::referenceMonitorTolerance() const
{
    return referencePage()->tolerance();
}

int FunctionSettingsReader::referenceResponseTime() const
{
    return referencePage()->responseTime();
}

bool FunctionSettingsReader::isInterlockChecked() const
{
    return m_rows->isTicked(InterlockFunction);
}

// The page's box alone, without the row tick, so it can be true while isInterlockChecked() is
// false. interlockUsedFor() is the query that weighs both.
bool FunctionSettingsReader::isInterlockProtectionChecked(ProtectionType type) const
{
    return interlockPage()->isChecked(type);
}

int FunctionSettingsReader::startRestartMode(ProtectionType type) const
{
    return interlockPage()->startRestartMode(type);
}

int FunctionSettingsReader::commErrRestartMode(ProtectionType type) const
{
    return interlockPage()->commErrRestartMode(type);
}

// A type for which the page has no delay box reads as index 0. If the box exists but has no
// selection, QComboBox's -1 is passed on.
int FunctionSettingsReader::interlockDelayIndex(ProtectionType type) const
{
    const QComboBox *box = interlockPage()->delayBox(type);
    return box ? box->currentIndex() : 0;
}

bool FunctionSettingsReader::isCommunicationErrorChecked(ProtectionType type) const
{
    return interlockPage()->isCommunicationErrorChecked(type);
}

// The list has exactly two entries, protection 0 first, which is the form setInterlockHWChecked()
// in the writer takes back.
QList<bool> FunctionSettingsReader::interlockHWChecked() const
{
    return { interlockPage()->isHWInputChecked(0), interlockPage()->isHWInputChecked(1) };
}

bool FunctionSettingsReader::isMutingChecked() const
{
    return m_rows->isTicked(MutingFunction);
}

// As with interlock, this is the page's box alone; isMutingChecked() gives the row tick and
// mutingUsedFor() weighs both.
bool FunctionSettingsReader::isMutingFunctionChecked(ProtectionType type) const
{
    return mutingPage()->isChecked(type);
}

int FunctionSettingsReader::mutingInputSequence(ProtectionType type) const
{
    return mutingPage()->inputSequence(type);
}

int FunctionSettingsReader::mutingInputInterval(ProtectionType type) const
{
    return mutingPage()->inputInterval(type);
}

int FunctionSettingsReader::maximumMutingPeriod(ProtectionType type) const
{
    return mutingPage()->mutingPeriod(type);
}

int FunctionSettingsReader::maximumOverridePeriod(ProtectionType type) const
{
    return mutingPage()->overridePeriod(type);
}

// Two entries, protection 0 first, matching what setMutingHWChecked() in the writer accepts.
QList<bool> FunctionSettingsReader::mutingHWChecked() const
{
    return { mutingPage()->isHWInputChecked(0), mutingPage()->isHWInputChecked(1) };
}

bool FunctionSettingsReader::isMasterSlaveChecked() const
{
    return m_rows->isTicked(MasterSlaveFunction);
}

int FunctionSettingsReader::currentDevice() const
{
    return masterSlavePage()->currentDevice();
}

int FunctionSettingsReader::slaveCount() const
{
    return masterSlavePage()->slaveCount();
}

bool FunctionSettingsReader::isUseOssdOutputs() const
{
    return masterSlavePage()->isUseOssdOutputs();
}

bool FunctionSettingsReader::isSendSlaveOssdChecked() const
{
    return masterSlavePage()->isSendSlaveOssdChecked();
}

bool FunctionSettingsReader::isVNCompatibleModeChecked() const
{
    return masterSlavePage()->isVNCompatibleModeChecked();
}

// Tells only that the row is ticked. Whether the sequence is complete is a separate question,
// answered by isAllAreaSequenceAssigned().
bool FunctionSettingsReader::isAreaSequenceChecked() const
{
    return m_rows->isTicked(AreaSequenceFunction);
}

QVector<AreaSequenceDestination> FunctionSettingsReader::areaSequenceSetting() const
{
    return areaSequencePage()->areaSequence();
}

bool FunctionSettingsReader::isAllAreaSequenceAssigned() const
{
    return areaSequencePage()->isAllAreasAssigned();
}

bool FunctionSettingsReader::isEncoderInputChecked() const
{
    return m_rows->isTicked(EncoderFunction);
}

QVector<EncoderPatternSetting> FunctionSettingsReader::encoderPatternSettings() const
{
    return encoderPage()->encoderPatternSettings();
}

// Callers may read entries 0 and 1 without checking the size. A list that is too short is replaced
// as a whole, not filled up: {120} becomes {50, 50}, not {120, 50}. A list of two or more is
// returned as it is.
QList<int> FunctionSettingsReader::encoderPulses() const
{
    const QList<int> pulses = encoderPage()->encoderPulses();
    return pulses.size() < 2 ? QList<int> { 50, 50 } : pulses;
}

int FunctionSettingsReader::errorTolerance() const
{
    return encoderPage()->errorTolerance();
}

int FunctionSettingsReader::errorTolerance34() const
{
    return encoderPage()->errorTolerance34();
}

// Not the value the snapshots carry: combinationState() and pinControls() take isInputEUsed() from
// the page instead.
bool FunctionSettingsReader::isInputEChecked() const
{
    return encoderPage()->isInputEChecked();
}

bool FunctionSettingsReader::isEncoderHWInputChecked() const
{
    return encoderPage()->isHWInputChecked();
}

bool FunctionSettingsReader::isEncoderInput34Checked() const
{
    return encoderPage()->isEncoderInput34Checked();
}

int FunctionSettingsReader::encoderPatternCount() const
{
    return encoderPage()->patternCount();
}

int FunctionSettingsReader::rightSideEncoder() const
{
    return encoderPage()->rightSideEncoder();
}

int FunctionSettingsReader::inputCombination3() const
{
    return encoderPage()->inputCombination3();
}

int FunctionSettingsReader::inputCombination4() const
{
    return encoderPage()->inputCombination4();
}

int FunctionSettingsReader::baseLine() const
{
    return encoderPage()->baseLine();
}

bool FunctionSettingsReader::hasDuplicateEncoderArea() const
{
    return encoderPage()->hasDuplicateArea();
}

bool FunctionSettingsReader::hasEncoderPattern() const
{
    return encoderPage()->hasEncoderPattern();
}

// Turns the page's question round, so a single pattern without an area is enough to make this
// false. Whether there is a pattern at all is for hasEncoderPattern() to say.
bool FunctionSettingsReader::hasAssignedEncoderArea() const
{
    return !encoderPage()->hasPatternWithoutArea();
}

// For a slave the answer is false without the page being asked, so m_slave must be up to date
// before this is called.
bool FunctionSettingsReader::isEncoder34InputSame() const
{
    return !m_slave && encoderPage()->isEncoder34InputSame();
}

int FunctionSettingsReader::encoderSpeedDeadBand() const
{
    return encoderPage()->checkSpeedDeadBand();
}
