/*
 * Passes each setting on to the page or function row that shows it, and keeps the shared state in
 * step. Setters that bear on the wire table also set m_changed and call the pin handler, some set
 * only the flag, and many merely forward the value. Loading a configuration through these setters
 * can therefore leave m_changed set; setChangeState(false) clears it afterwards. The model and the
 * slave flag are plain stored values that the reader's queries depend on, so set them before
 * refreshing anything derived from them.
 */
#include "functionsettingswriter.h"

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

#include <QCheckBox>

// The stored model steers interlockUsedFor(), mutingUsedFor() and updateAuxiliaryOutputChoices().
// Storing it refreshes nothing, so the auxiliary output choices need an update call after a change
// of model.
void FunctionSettingsWriter::setVersionType(int, SensorTypeInformation::SensorModel model)
{
    m_model = model;
}

void FunctionSettingsWriter::setMinDetectWidth(int index)
{
    sensingPage()->setMinDetectWidth(index);
}

void FunctionSettingsWriter::setAreaInputDelay(int index)
{
    sensingPage()->setInputDelay(index);
}

void FunctionSettingsWriter::setLaserOffMode(bool on)
{
    sensingPage()->setLaserOffMode(on);
}

void FunctionSettingsWriter::setUpsideDownConfig(bool on)
{
    sensingPage()->setUpsideDownConfig(on);
}

void FunctionSettingsWriter::resetDualProtect(bool dual)
{
    sensingPage()->resetDualProtection(dual);
}

void FunctionSettingsWriter::setContamiWarningValue(int value)
{
    sensingPage()->setContamiWarningValue(value);
}

void FunctionSettingsWriter::setAreaSwitchingInputModeType(SensingSetting::InputModeType type)
{
    sensingPage()->setInputModeType(type);
}

void FunctionSettingsWriter::setAuxiliaryOutput1(int value)
{
    sensingPage()->setAuxOutput1(value);
}

void FunctionSettingsWriter::setAuxiliaryOutput2(int value)
{
    sensingPage()->setAuxOutput2(value);
}

// blockSignal reaches the sensing page only. The encoder page gets the new count, the change flag
// is set and the pin handler runs in either case.
void FunctionSettingsWriter::setDefinedArea(int count, bool blockSignal)
{
    sensingPage()->setDefinedArea(count, blockSignal);
    encoderPage()->setActiveAreaCount(count);
    markChangedAndPin();
}

void FunctionSettingsWriter::setProtectionCount(int count)
{
    interlockPage()->setProtectionCount(count);
    mutingPage()->setProtectionCount(count);
    // Must follow the two counts, because the choices are worked out from the boxes of the
    // interlock and muting pages.
    updateAuxiliaryOutputs();
    markChangedAndPin();
}

// The count itself is not used: the wire table is refreshed, and m_changed stays as it was.
void FunctionSettingsWriter::setWarningCount(int)
{
    pinsChanged();
}

// isBlocked is handed to the row only; even a blocked call marks a change and refreshes the pins.
void FunctionSettingsWriter::setInterlockChecked(bool on, bool isBlocked)
{
    m_rows->setTicked(InterlockFunction, on, isBlocked);
    markChangedAndPin();
}

void FunctionSettingsWriter::changeInterlockEnabled(ProtectionType type, bool on)
{
    markChangedAndPin();
    interlockPage()->setChecked(type, on);
    // Has to come after setChecked(), since the choices are computed from the box just set. Only
    // the output belonging to this protection is refreshed.
    updateAuxiliaryOutput(type);
}

// Sets the flag without a pin refresh, as the communication error box is not among the values
// pinControls() reads.
void FunctionSettingsWriter::setCommunicationError(ProtectionType type, bool on)
{
    markChanged();
    interlockPage()->setCommunicationErrorChecked(type, on);
}

// Only forwards the mode; unlike setCommErrRestartMode(), it does not set the change flag itself.
void FunctionSettingsWriter::setStartRestartMode(ProtectionType type, int mode)
{
    interlockPage()->setStartRestartMode(type, mode);
}

void FunctionSettingsWriter::setInterlockDelay(ProtectionType type, int index)
{
    interlockPage()->setDelay(type, index);
}

void FunctionSettingsWriter::setCommErrRestartMode(ProtectionType type, int mode)
{
    markChanged();
    interlockPage()->setCommErrRestartMode(type, mode);
}

// Takes all or nothing: a list with fewer than two entries leaves both boxes as they are, so
// {true} does not even set the first. Entries after the second are ignored.
void FunctionSettingsWriter::setInterlockHWChecked(const QList<bool> &checks)
{
    if (checks.size() < 2)
        return;
    interlockPage()->setHWInputCheck(0, checks.at(0));
    interlockPage()->setHWInputCheck(1, checks.at(1));
}

void FunctionSettingsWriter::setMutingChecked(bool on, bool isBlocked)
{
    m_rows->setTicked(MutingFunction, on, isBlocked);
    markChangedAndPin();
}

// The box is set before the pin handler runs, because pinControls() reads muting1 and muting2 from
// these boxes.
void FunctionSettingsWriter::setEachMutingChecked(ProtectionType type, bool on)
{
    mutingPage()->setChecked(type, on);
    markChangedAndPin();
}

void FunctionSettingsWriter::setMutingInputSequence(ProtectionType type, int index)
{
    mutingPage()->setInputSequence(type, index);
}

void FunctionSettingsWriter::setMutingInputInterval(ProtectionType type, int index)
{
    mutingPage()->setInputInterval(type, index);
}

void FunctionSettingsWriter::setMaximumMutingPeriod(ProtectionType type, int index)
{
    mutingPage()->setMutingPeriod(type, index);
}

void FunctionSettingsWriter::setMaximumOverridePeriod(ProtectionType type, int index)
{
    mutingPage()->setOverridePeriod(type, index);
}

// Same rule as setInterlockHWChecked(): fewer than two entries change nothing.
void FunctionSettingsWriter::setMutingHWChecked(const QList<bool> &checks)
{
    if (checks.size() < 2)
        return;
    mutingPage()->setHWInputCheck(0, checks.at(0));
    mutingPage()->setHWInputCheck(1, checks.at(1));
}

void FunctionSettingsWriter::setEDMChecked(bool on, bool isBlocked)
{
    m_rows->setTicked(EdmFunction, on, isBlocked);
    markChangedAndPin();
}

// The page has one setter for each group, so type 0 goes to the first and type 1 to the second;
// any other type is ignored. setEDMOffDelay() works the same way.
void FunctionSettingsWriter::setEDMOnDelay(ProtectionType type, int index)
{
    if (type == 0)
        edmPage()->setOnDelay1(index);
    else if (type == 1)
        edmPage()->setOnDelay2(index);
}

void FunctionSettingsWriter::setEDMOffDelay(ProtectionType type, int index)
{
    if (type == 0)
        edmPage()->setOffDelay1(index);
    else if (type == 1)
        edmPage()->setOffDelay2(index);
}

void FunctionSettingsWriter::setReferenceMonitorTolerance(int millimetres)
{
    referencePage()->setTolerance(millimetres);
}

void FunctionSettingsWriter::setReferenceResponseTime(
    ReferenceMonitorSetting::ResponseTimeType type)
{
    referencePage()->setResponseTime(type);
}

void FunctionSettingsWriter::setSlaveCount(int count)
{
    masterSlavePage()->setSlaveCount(count);
}

// Writes the page first and the memory last, so the memory ends up with the device passed here.
// m_slave is not derived from the device at this point; setSlave() sets it.
void FunctionSettingsWriter::setCurrentDevice(int device)
{
    masterSlavePage()->setCurrentDevice(device);
    m_masterSlaveMemory.currentDevice = device;
}

void FunctionSettingsWriter::setOwnOutputsUsed(bool used)
{
    masterSlavePage()->setUseOssdOutputs(used);
    m_masterSlaveMemory.ownOutputsUsed = used;
}

void FunctionSettingsWriter::setSendSlaveOssdChecked(bool on)
{
    masterSlavePage()->setSendSlaveOssdChecked(on);
    m_masterSlaveMemory.transmitSlaveOssd = on;
}

// Unlike the three setters before it, this one does not write to m_masterSlaveMemory.
void FunctionSettingsWriter::setVNCompatibleModeChecked(bool on)
{
    masterSlavePage()->setVNCompatibleModeChecked(on);
}

void FunctionSettingsWriter::update4PatternSetting()
{
    encoderPage()->updateSelectAreas();
}

// Works on the row's box directly, with no way to block its signals. QCheckBox reports a toggle
// only when the state really changes, so setting the present state again runs no toggle handler. A
// disabled box is enabled before it is ticked; unticking leaves the enabled state alone.
void FunctionSettingsWriter::setAreaSequenceChecked(bool on)
{
    if (on && !m_rows->box(AreaSequenceFunction)->isEnabled())
        m_rows->box(AreaSequenceFunction)->setEnabled(true);
    m_rows->box(AreaSequenceFunction)->setChecked(on);
}

void FunctionSettingsWriter::setAreaSequenceSetting(
    const QVector<AreaSequenceDestination> &sequence)
{
    areaSequencePage()->setAreaSequence(sequence);
}

void FunctionSettingsWriter::setAreaComments(const QStringList &comments)
{
    encoderPage()->setAreaComments(comments);
}

void FunctionSettingsWriter::closeEncoderCalculator()
{
    encoderPage()->closeCalculator();
}

// The flag is set first, so a handler that asks changeState() already sees the change.
void FunctionSettingsWriter::markChangedAndPin()
{
    markChanged();
    pinsChanged();
}

// The handler is optional; until one is set, a pin change is silently dropped.
void FunctionSettingsWriter::pinsChanged()
{
    if (m_pinsChanged)
        m_pinsChanged();
}

// Holds one handler: a new one replaces the last, and an empty function turns the notice off.
// Whatever the handler captures must outlive its use here.
void FunctionSettingsWriter::setPinsChangedHandler(std::function<void()> handler)
{
    m_pinsChanged = std::move(handler);
}

// Starts from interlockUsedFor() and mutingUsedFor(), then may narrow both by the page. Take a
// model other than RTV without dual protection and with interlock ticked: output 1 (index 0)
// starts as true without its box being read, and withPageInputs turns it to false if that box is
// unchecked. Output 2 (index 1) is false from the start. Other indexes have no auxiliary output
// and are ignored.
void FunctionSettingsWriter::updateAuxiliaryOutputChoices(int index, bool withPageInputs)
{
    if (index != 0 && index != 1)
        return;
    bool interlock = interlockUsedFor(index);
    bool muting = mutingUsedFor(index);
    if (withPageInputs) {
        // For RTV the page's box has already been required by the two queries above, so the
        // hardware input is the added condition. For other models the box itself is checked, as
        // without dual protection it has not been looked at yet.
        const bool rtv = m_model == SensorTypeInformation::RTV;
        interlock = interlock
            && (rtv ? interlockPage()->isHWInputChecked(index) : interlockPage()->isChecked(index));
        muting = muting
            && (rtv ? mutingPage()->isHWInputChecked(index) : mutingPage()->isChecked(index));
    }
    if (index == 0)
        sensingPage()->updateAuxOutput1Choices(interlock, muting, false);
    else
        sensingPage()->updateAuxOutput2Choices(interlock, muting, false);
}

void FunctionSettingsWriter::updateAuxiliaryOutput(ProtectionType type)
{
    updateAuxiliaryOutputChoices(type, true);
}

// Refreshes both outputs even when only one protection is in use, so choices left over from a
// second protection do not stay on output 2.
void FunctionSettingsWriter::updateAuxiliaryOutputs()
{
    updateAuxiliaryOutput(0);
    updateAuxiliaryOutput(1);
}
