/*
 * Carries a change of one sensor function from the row column to the settings pages that depend on
 * it. A handler typically marks the configuration as changed, switches the row's button, adjusts
 * the related pages, runs updateFunctionCombination() and emits a signal for outside listeners.
 * The rules can untick further boxes, whose handlers then run inside the first one, so the order
 * of steps within a handler matters. Two more groups keep the area sequence box in step with the
 * area count and encoder patterns, and load a stored configuration into the controls.
 */
#include "functionselector.h"

#include "areaedit/areasequencesettingwidget.h"
#include "areaedit/areasequencetable.h"
#include "catalogue/abstractcheckunsupportsettings.h"
#include "catalogue/pluginsmanager.h"
#include "edmsettingwidget.h"
#include "encoder/encoderinputsettingwidget.h"
#include "encoder/encoderpatternmodel.h"
#include "encoder/encoderpatternstackedwidget.h"
#include "encoder/encoderpatterntable.h"
#include "functionrowcolumn.h"
#include "interlocksettingwidget.h"
#include "masterslavesettingwidget.h"
#include "mutingsettingwidget.h"
#include "platform/prompts.h"
#include "sensingsettingwidget.h"
#include "settingfields/referencemonitorsettingwidget.h"
#include "settings/encoderinputsetting.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QToolButton>

// Function handlers.

void FunctionSelector::edmSettingChecked(bool on)
{
    markChanged();
    m_rows->setButtonOn(EdmFunction, on);
    leaveFunction(EdmFunction, on);
    sensingPage()->applyEdmUse(on);
    // EDM and input E exclude each other here: ticking EDM takes the input E choice away, and
    // unticking it offers that choice again.
    encoderPage()->setInputEEnabled(!on);
    // Switching the function off also clears the choice of both protections, index 0 and index 1.
    // Switching it on leaves them for the page to decide.
    if (!on) {
        m_rows->clearMark(EdmFunction);
        edmPage()->setEdmChecked(0, false);
        edmPage()->setEdmChecked(1, false);
    }
    updateEncoderCombination();
    // The row covers both protections, so both signals carry the same value. changeEDM1Enabled()
    // and changeEDM2Enabled() report one protection alone.
    emit selectorEdm1Enabled(on);
    emit selectorEdm2Enabled(on);
    emit pinAssignChanged();
}

void FunctionSelector::interlockSettingChecked(bool on)
{
    markChanged();
    m_rows->setButtonOn(InterlockFunction, on);
    // The sensing page needs another look only if it has an auxiliary output in use; otherwise the
    // interlock change leaves its mark alone.
    if (sensingPage()->hasAuxiliaryOutput())
        verifyFunctionTypeChange(SensingReview);
    updateFunctionCombination();
    interlockPage()->setChecked(on);
    if (!on) {
        m_rows->clearMark(InterlockFunction);
        leaveFunction(InterlockFunction, on);
    }
    updateAuxiliaryOutputs();
    // Has to follow setChecked() above, because the encoder's combinations are worked out from the
    // interlock page's check 0 as well as from the row's tick.
    updateEncoderCombination();
    emit selectorInterlock2Enabled(on);
    emit pinAssignChanged();
}

void FunctionSelector::mutingSettingChecked(bool on)
{
    markChanged();
    m_rows->setButtonOn(MutingFunction, on);
    // The rules see the new tick of the muting box here, but the muting page still holds its
    // previous state until setChecked() below.
    updateFunctionCombination();
    leaveFunction(MutingFunction, on);
    if (sensingPage()->hasAuxiliaryOutput())
        verifyFunctionTypeChange(SensingReview);
    sensingPage()->applyMutingUse(on);
    mutingPage()->setChecked(on);
    updateAuxiliaryOutputs();
    emit updateMutingEnable();
    emit pinAssignChanged();
}

void FunctionSelector::showReferenceMonitorCaution(bool on)
{
    markChanged();
    m_rows->setButtonOn(ReferenceFunction, on);
    leaveFunction(ReferenceFunction, on);
    // Listeners get the new state before the prompt is requested; the pin assignment is announced
    // after it.
    emit selectorRefMoniEnabled(on);
    if (on) {
        Prompts::information(this, QCoreApplication::applicationName(),
                             ReferenceMonitorSetting::applicationNoteText());
    }
    emit pinAssignChanged();
}

void FunctionSelector::areaSequenceSettingChecked(bool on)
{
    markChanged();
    m_rows->setButtonOn(AreaSequenceFunction, on);
    if (on) {
        m_pages->showPage(AreaSequenceFunction);
        // The rows are sized after showPage(), once the sequence page has become the current one.
        areaSequencePage()->resizeTableRows();
        m_rows->clearMark(AreaSequenceFunction);
    } else {
        leaveFunction(AreaSequenceFunction, on);
        // If the row's button is still checked after leaving, the page area would go on showing a
        // function that is off, so the title page takes its place.
        if (m_rows->isButtonChecked(AreaSequenceFunction))
            switchToTitle();
        m_rows->clearMark(AreaSequenceFunction);
    }
    emit selectorAreaSequenceEnabled(on);
    emit pinAssignChanged();
}

// The prompt is advice and not a condition: whatever the Interlock row holds, the change goes on
// to masterSlaveCheckChanged(). Code that must not prompt calls that method directly, as
// setMasterSlaveChecked() does.
void FunctionSelector::showMasterSlaveCaution(bool on)
{
    if (on && !m_rows->isTicked(InterlockFunction)) {
        Prompts::information(this, QCoreApplication::applicationName(),
                             tr("It is necessary to use the Interlock function with Master slave "
                                "function.")
                                 + QLatin1Char('\n') + tr("Refer to user's manual for detail."));
    }
    masterSlaveCheckChanged(on);
}

void FunctionSelector::masterSlaveCheckChanged(bool on)
{
    markChanged();
    // The catalogue is optional; without one the rest of the handler works the same.
    if (m_catalogue)
        m_catalogue->setMasterSlaveEnabled(on);
    // The page is filled from the memory or emptied into it before updateFunctionCombination(), so
    // the rules judge the page in the state that belongs to the new tick.
    if (on)
        m_masterSlaveMemory.restore(masterSlavePage());
    else
        m_masterSlaveMemory.keepAndClear(masterSlavePage());
    m_rows->setButtonOn(MasterSlaveFunction, on);
    leaveFunction(MasterSlaveFunction, on);
    sensingPage()->setWarnOperationModeActivated(on);
    // The active areas warning needs master/slave on and the encoder off. With both ticked the
    // result is false; encoderInputSettingChecked() applies the same condition from the encoder's
    // side.
    sensingPage()->setWarnActiveAreasActivated(on && !m_rows->isTicked(EncoderFunction));
    updateFunctionCombination();
    // Asked before the communication error checks are cleared below. Afterwards a use that the
    // user had chosen could no longer be seen, and the interlock page would miss its review mark.
    if (m_rows->isTicked(InterlockFunction) && interlockPage()->isCommunicationErrorUsed())
        verifyFunctionTypeChange(InterlockReview);
    if (on) {
        verifyFunctionTypeChange(SensingReview);
    } else {
        interlockPage()->setCommunicationErrorChecked(0, false);
        interlockPage()->setCommunicationErrorChecked(1, false);
    }
    interlockPage()->applyCommunicationErrorVisible(on);
    emit selectorMasterSlaveEnabled(on);
    emit pinAssignChanged();
}

void FunctionSelector::encoderInputSettingChecked(bool on)
{
    markChanged();
    m_rows->setButtonOn(EncoderFunction, on);
    verifyFunctionTypeChange(AreaSequenceReview);
    sensingPage()->setEncoderInput(on);
    // Mirrors the condition in masterSlaveCheckChanged(): unticking the encoder while master/slave
    // is ticked turns the warning on, and ticking the encoder turns it off.
    sensingPage()->setWarnActiveAreasActivated(!on && m_rows->isTicked(MasterSlaveFunction));
    areaSequencePage()->setEncoderEnabled(on);
    if (!on) {
        // Without the encoder the area count alone decides: 1 disables the box, 2 enables it.
        // setEnabled() does not touch the tick, so a chosen area sequence stays ticked.
        m_rows->box(AreaSequenceFunction)->setEnabled(areaSequencePage()->activeAreaCount() > 1);
        if (m_rows->isButtonChecked(EncoderFunction))
            switchToTitle();
        // Hands the page its own count again, now that setEncoderEnabled(false) has been applied
        // to it.
        if (m_rows->isTicked(AreaSequenceFunction))
            areaSequencePage()->setActiveAreaCount(areaSequencePage()->activeAreaCount());
        encoderPage()->setInputEChecked(false);
    } else {
        // The areas are read once and used twice, so the sequence page and the decision about its
        // box rest on the same list.
        const QList<int> areas = encoderAreaList();
        areaSequencePage()->setStaticAreas(areas);
        offerAreaSequenceFor(areas);
        m_pages->showPage(EncoderFunction);
        m_rows->clearMark(EncoderFunction);
    }
    if (m_rows->isTicked(AreaSequenceFunction))
        areaSequencePage()->setSelectAllChecked(false);
    if (!on || !m_rows->box(EncoderFunction)->isEnabled())
        m_rows->clearMark(EncoderFunction);
    leaveFunction(EncoderFunction, on);
    // Ends by emitting pinAssignChanged(), which is why this handler does not emit it itself.
    updateFunctionCombination();
    emit selectorEncInputEnabled(on);
}

void FunctionSelector::dualProtectionEnabled(bool on)
{
    markChanged();
    edmPage()->requestDualProtection(on);
    updateFunctionCombination();
    if (!on && !m_rows->box(EncoderFunction)->isEnabled())
        m_rows->clearMark(EncoderFunction);
    // The pages take a number of protections, not a flag: 2 with dual protection, 1 without.
    interlockPage()->setProtectionCount(on ? 2 : 1);
    mutingPage()->setProtectionCount(on ? 2 : 1);
    updateAuxiliaryOutputs();
    emit pinAssignChanged();
    emit selectorDualProtectEnabled(on);
}

void FunctionSelector::setSelectorCurrentDevice(int device)
{
    markChanged();
    // Device 0 is the master and a different number means a slave, so 0 gives false and 1 gives
    // true.
    m_slave = device != 0;
    encoderPage()->setPulseWarningVisibled(m_slave);
    encoderPage()->setSlaveEnabled(m_slave);
    sensingPage()->setAreaInputDelayEnabled(!m_slave);
    updateFunctionCombination();
    emit pinAssignChanged();
    emit selectorCurrentDeviceChanged(device);
}

void FunctionSelector::slaveOutputsUsed(bool used)
{
    // The value of used is not stored here, just passed on with the signal; the rules read what
    // they need through combinationState().
    markChanged();
    updateFunctionCombination();
    emit pinAssignChanged();
    emit selectorSlaveOutputUsed(used);
}

void FunctionSelector::changeVNCompatibleMode(bool on)
{
    // Uses the on argument for the compatible mode, where updateEncoderCombination() asks the
    // master/slave page. The other inputs are the same.
    encoderPage()->updateCombinationModel(interlockPage()->isChecked(0)
                                              && m_rows->isTicked(InterlockFunction),
                                          m_rows->isTicked(EdmFunction), on, false);
    updateFunctionCombination();
    emit selectorVNCompatibleModeChanged(on);
}

void FunctionSelector::areaSwitchingInputModeTypeChanged(SensingSetting::InputModeType type)
{
    updateFunctionCombination();
    emit selectorAreaSwitchingInputModeChanged(type);
}

void FunctionSelector::changeEDM1Enabled(bool on)
{
    // Changes one protection, index 0 on the EDM page, and leaves the row's tick and the other
    // protection alone.
    markChangedAndPin();
    emit selectorEdm1Enabled(on);
    edmPage()->setEdmChecked(0, on);
}

void FunctionSelector::changeEDM2Enabled(bool on)
{
    markChangedAndPin();
    emit selectorEdm2Enabled(on);
    edmPage()->setEdmChecked(1, on);
}

void FunctionSelector::showAuxiliaryOutputWarning()
{
    switchToTitle();
    // The messages follow the general sentence one per line: two messages give three lines of
    // text.
    const QStringList lines = m_profile.unSupportChecker()->messages(
        AbstractCheckUnSupportSettings::AuxiliaryOutputDisabled);
    Prompts::warning(this, QCoreApplication::applicationName(),
                     tr("The connected sensor does not support the current setting.")
                         + QLatin1Char('\n') + lines.join(QLatin1Char('\n')));
}

void FunctionSelector::updateEncoderCombination()
{
    encoderPage()->updateCombinationModel(
        m_rows->isTicked(InterlockFunction) && interlockPage()->isChecked(0),
        m_rows->isTicked(EdmFunction), masterSlavePage()->isVNCompatibleModeChecked(), false);
}

// Combination rules.

// Each step reads the controls anew: a box a step disables is unticked at once and its own
// handler may change what the next step sees.
void FunctionSelector::updateFunctionCombination()
{
    namespace Rules = FunctionCombinationRules;
    m_rows->setBoxAllowed(MutingFunction, Rules::mutingAllowed(m_flags, combinationState()));
    m_rows->setBoxAllowed(InterlockFunction, Rules::interlockAllowed(m_flags, combinationState()));
    m_rows->setBoxAllowed(MasterSlaveFunction,
                          Rules::masterSlaveAllowed(m_flags, combinationState()));
    // Worked out once, so that clearing the check and disabling it follow the same answer even if
    // clearing it sets off another handler.
    const bool compatible = Rules::vnCompatibleModeAllowed(combinationState());
    if (!compatible)
        masterSlavePage()->setVNCompatibleModeChecked(false);
    masterSlavePage()->setVNCompatibleModeEnabled(compatible);
    sensingPage()->setDualProtectionEnabled(
        Rules::dualProtectionAllowed(m_flags, combinationState()));
    sensingPage()->setInputFixedMoeEnabled(Rules::fixedInputModeAllowed(combinationState()));
    m_rows->setBoxAllowed(EncoderFunction, Rules::encoderAllowed(m_flags, combinationState()));
    m_rows->setBoxAllowed(EdmFunction, Rules::edmAllowed(m_flags, combinationState()));
    sensingPage()->setAuxiliaryOutputEnabled(
        Rules::auxiliaryOutputsAllowed(m_flags, combinationState()));
    emit pinAssignChanged();
}

// Area counts.

void FunctionSelector::updateEncoderSequence()
{
    const QList<int> areas = encoderAreaList();
    // Compared before setStaticAreas(), which would make the two lists equal. A change from areas
    // 1, 2 to 1, 2, 3 asks for a review; the same list again does not.
    if (areas != areaSequencePage()->staticAreas())
        verifyFunctionTypeChange(AreaSequenceReview);
    areaSequencePage()->setStaticAreas(areas);
    if (m_rows->isTicked(EncoderFunction))
        offerAreaSequenceFor(areas);
}

void FunctionSelector::offerAreaSequenceFor(const QList<int> &encoderAreas)
{
    // A sequence needs at least two areas: one area disables the box, two enable it.
    if (encoderAreas.size() >= 2)
        m_rows->box(AreaSequenceFunction)->setEnabled(true);
    else
        m_rows->disableBox(AreaSequenceFunction);
}

void FunctionSelector::editingAreaCountNotifi(int count)
{
    markChanged();
    // Follows a count still being edited, so just the area sequence box reacts; the pages get the
    // number in editFinishedAreaCountNotifi().
    if (count <= 1) {
        if (m_rows->isButtonChecked(AreaSequenceFunction))
            m_rows->setButtonOn(AreaSequenceFunction, false);
        m_rows->disableBox(AreaSequenceFunction);
    } else if (m_rows->isTicked(EncoderFunction)) {
        // With the encoder on, the count is not enough: a count of 4 with one area selected in the
        // patterns leaves the box as it was.
        if (!m_rows->isTicked(AreaSequenceFunction) && encoderPage()->selectAreas().size() >= 2)
            m_rows->box(AreaSequenceFunction)->setEnabled(true);
    } else if (!m_rows->isTicked(AreaSequenceFunction)) {
        m_rows->box(AreaSequenceFunction)->setEnabled(true);
    }
    emit pinAssignChanged();
}

void FunctionSelector::editFinishedAreaCountNotifi(int count)
{
    encoderPage()->setActiveAreaCount(count);
    areaSequencePage()->setActiveAreaCount(count);
    emit selectorActiveAreaChanged(count);
}

// Showing a configuration.

void FunctionSelector::changeMutingEnabled(ProtectionType type, bool on)
{
    markChangedAndPin();
    emit selectorMutEnabled(type, on);
    mutingPage()->setChecked(type, on);
    // Refreshes the one output that belongs to this type, where the row's handler refreshes them
    // together.
    updateAuxiliaryOutput(type);
}

void FunctionSelector::setReferenceMonitorChecked(bool on)
{
    m_rows->setTicked(ReferenceFunction, on, true);
    m_rows->setButtonOn(ReferenceFunction, on);
    emit selectorRefMoniEnabled(on);
}

void FunctionSelector::setMasterSlaveChecked(bool on)
{
    m_rows->setTicked(MasterSlaveFunction, on, true);
    // Calls the handler behind showMasterSlaveCaution(), so showing a configuration does not bring
    // up the Interlock advice.
    masterSlaveCheckChanged(on);
}

void FunctionSelector::setEncoderInputSetting(const EncoderInputSetting *setting)
{
    // A null setting leaves the controls as they are.
    if (!setting)
        return;
    QCheckBox *box = m_rows->box(EncoderFunction);
    // The box may have been disabled by the rules or by an earlier configuration; a stored encoder
    // use has to appear in a box the user can untick again.
    if (setting->enabled() && !box->isEnabled())
        box->setEnabled(true);
    box->setChecked(setting->enabled());
    EncoderInputSettingWidget *encoder = encoderPage();
    encoder->setHWInputChecked(setting->hardwareInputUsed());
    encoder->setEncoderPulses(setting->encoderPulse());
    encoder->setErrorTolerance(setting->errorTolerance());
    encoder->setErrorTolerance34(setting->errorTolerance34());
    encoder->setEncoderInput34Checked(setting->encoder34Use());
    encoder->setRightSide(setting->rightSide());
    encoder->setInputCombination3(setting->encoder3Tarminal());
    encoder->setInputCombination4(setting->encoder4Tarminal());
    encoder->setBaseLine(setting->baseLine());
    // The pattern count comes from a different place by model. RTV and RTVQ take it as stored; VNQ
    // also derives input E from it, so 4 leaves it unchecked and 5 checks it; other models go the
    // opposite way, from input E to 8 patterns or 4.
    switch (m_model) {
    case SensorTypeInformation::RTV:
    case SensorTypeInformation::RTVQ:
        encoder->setPatternCount(setting->patternCount());
        break;
    case SensorTypeInformation::VNQ:
        encoder->setPatternCount(setting->patternCount());
        encoder->setInputEChecked(setting->patternCount() > 4);
        break;
    default:
        encoder->setPatternCount(setting->inputEEnabled() ? 8 : 4);
        encoder->setInputEChecked(setting->inputEEnabled());
        break;
    }
    encoder->setEncoderPatternSetting(setting->patterns());
    // Ticking the box above took the areas of the patterns shown before; the area sequence
    // must offer those of the patterns just loaded.
    if (m_rows->isTicked(EncoderFunction))
        updateEncoderSequence();
}
