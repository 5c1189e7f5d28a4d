/*
 * Reacts to a function being switched on or off, or to a value that others depend on, by updating
 * rows, pages and review marks and then emitting signals. Pages and stored state are reached
 * through the settings writer, page changes and marks through the navigation, and ticks through
 * the row column. applyCombinationRules() may untick the very box whose handler is running; that
 * handler then runs again, nested, with the opposite value. For this reason several handlers
 * compare the control with their argument after the rules and stop if they differ, which leaves
 * the nested call's result standing.
 */
#include "functionselectorreactions.h"

#include "areaedit/areasequencesettingwidget.h"
#include "areaedit/areasequencetable.h"
#include "catalogue/abstractcheckunsupportsettings.h"
#include "catalogue/pluginsmanager.h"
#include "edmsettingwidget.h"
#include "encoder/encoderinputsettingwidget.h"
#include "encoder/encoderpatternmodel.h"
#include "encoder/encoderpatternstackedwidget.h"
#include "encoder/encoderpatterntable.h"
#include "functionpagenavigation.h"
#include "functionrowcolumn.h"
#include "functionsettingswriter.h"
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

// The owner serves twice, as QObject parent that deletes the reactions and as the widget prompts
// are shown over. Settings, navigation and rows are kept by reference or pointer, so they must
// outlive the last call to a slot.
FunctionSelectorReactions::FunctionSelectorReactions(FunctionSettingsWriter &settings,
                                                     FunctionRowColumn *rows,
                                                     FunctionPageNavigation &navigation,
                                                     QWidget *owner)
    : QObject(owner), m_settings(settings), m_rows(rows), m_navigation(navigation), m_owner(owner)
{ }

// Function handlers. Their prompts keep the function page's translation context.

void FunctionSelectorReactions::edmSettingChecked(bool on)
{
    m_settings.markChanged();
    m_rows->setButtonOn(EdmFunction, on);
    m_navigation.leave(EdmFunction, on);
    m_settings.sensingPage()->applyEdmUse(on);
    // Input E is available just while EDM is off, so the encoder page gets the inverted value.
    m_settings.encoderPage()->setInputEEnabled(!on);
    if (!on) {
        m_rows->clearMark(EdmFunction);
        m_settings.edmPage()->setEdmChecked(0, false);
        m_settings.edmPage()->setEdmChecked(1, false);
    }
    // Reads the EDM tick from the row, not the page, and therefore does not depend on the two
    // checks cleared above.
    updateEncoderCombination();
    emit selectorEdm1Enabled(on);
    emit selectorEdm2Enabled(on);
    m_settings.pinsChanged();
}

void FunctionSelectorReactions::interlockSettingChecked(bool on)
{
    m_settings.markChanged();
    m_rows->setButtonOn(InterlockFunction, on);
    if (m_settings.sensingPage()->hasAuxiliaryOutput())
        m_navigation.markForReview(FunctionPageNavigation::SensingReview);
    applyCombinationRules();
    // Example: on is true and the rules untick the box. The nested call with false sets the page
    // and emits the signals; back here the tick is false, so the handler returns and does not set
    // the page to true over it.
    if (untickedByTheRules(InterlockFunction, on))
        return;
    m_settings.interlockPage()->setChecked(on);
    if (!on) {
        m_rows->clearMark(InterlockFunction);
        // Only switching off leaves the function here; switching on keeps the current page as it
        // is.
        m_navigation.leave(InterlockFunction, on);
    }
    m_settings.updateAuxiliaryOutputs();
    // The page must already hold the new state, since its check 0 is one of the inputs of the
    // encoder's combinations.
    updateEncoderCombination();
    emit selectorInterlock2Enabled(on);
    m_settings.pinsChanged();
}

void FunctionSelectorReactions::mutingSettingChecked(bool on)
{
    m_settings.markChanged();
    m_rows->setButtonOn(MutingFunction, on);
    applyCombinationRules();
    // Stands before leave(), the page update and the signals, so a refused tick has by then
    // changed nothing but the change mark, the row's button and what the rules did. The nested
    // call has set the button back.
    if (untickedByTheRules(MutingFunction, on))
        return;
    m_navigation.leave(MutingFunction, on);
    if (m_settings.sensingPage()->hasAuxiliaryOutput())
        m_navigation.markForReview(FunctionPageNavigation::SensingReview);
    m_settings.sensingPage()->applyMutingUse(on);
    m_settings.mutingPage()->setChecked(on);
    m_settings.updateAuxiliaryOutputs();
    emit updateMutingEnable();
    m_settings.pinsChanged();
}

void FunctionSelectorReactions::showReferenceMonitorCaution(bool on)
{
    m_settings.markChanged();
    m_rows->setButtonOn(ReferenceFunction, on);
    m_navigation.leave(ReferenceFunction, on);
    emit selectorRefMoniEnabled(on);
    // Only switching on brings up the note. Row, navigation and listeners have the new state by
    // then.
    if (on) {
        Prompts::information(m_owner, QCoreApplication::applicationName(),
                             ReferenceMonitorSetting::applicationNoteText());
    }
    m_settings.pinsChanged();
}

void FunctionSelectorReactions::areaSequenceSettingChecked(bool on)
{
    m_settings.markChanged();
    m_rows->setButtonOn(AreaSequenceFunction, on);
    if (on) {
        m_navigation.open(AreaSequenceFunction);
        m_rows->clearMark(AreaSequenceFunction);
    } else {
        // Leaving comes first; if the button is still checked afterwards, the title replaces the
        // page of the function that is now off.
        m_navigation.leave(AreaSequenceFunction, on);
        if (m_rows->isButtonChecked(AreaSequenceFunction))
            m_navigation.showTitle();
        m_rows->clearMark(AreaSequenceFunction);
    }
    emit selectorAreaSequenceEnabled(on);
    m_settings.pinsChanged();
}

void FunctionSelectorReactions::showMasterSlaveCaution(bool on)
{
    // Advice only: the tick is neither refused nor undone here, and the rules decide later in
    // masterSlaveCheckChanged().
    if (on && !m_rows->isTicked(InterlockFunction)) {
        Prompts::information(m_owner, QCoreApplication::applicationName(),
                             QCoreApplication::translate(
                                 "FunctionSelector",
                                 "It is necessary to use the Interlock function with Master slave "
                                 "function.")
                                 + QLatin1Char('\n')
                                 + QCoreApplication::translate(
                                     "FunctionSelector", "Refer to user's manual for detail."));
    }
    masterSlaveCheckChanged(on);
}

void FunctionSelectorReactions::masterSlaveCheckChanged(bool on)
{
    m_settings.markChanged();
    if (m_catalogue)
        m_catalogue->setMasterSlaveEnabled(on);
    // Ticking puts the kept choices back on the page, unticking keeps and clears them. If the
    // rules refuse a tick, restore() is followed by the nested call's keepAndClear(), so the
    // choices are not lost.
    if (on)
        m_settings.masterSlaveMemory().restore(m_settings.masterSlavePage());
    else
        m_settings.masterSlaveMemory().keepAndClear(m_settings.masterSlavePage());
    m_rows->setButtonOn(MasterSlaveFunction, on);
    m_navigation.leave(MasterSlaveFunction, on);
    m_settings.sensingPage()->setWarnOperationModeActivated(on);
    // True for master/slave on with the encoder unticked, false for the other three combinations.
    m_settings.sensingPage()->setWarnActiveAreasActivated(on && !m_rows->isTicked(EncoderFunction));
    applyCombinationRules();
    // The memory, button and warnings above were already set with on. After a refusal the nested
    // call has passed through those same steps with the other value, so returning here leaves them
    // consistent.
    if (untickedByTheRules(MasterSlaveFunction, on))
        return;
    // Must precede the clearing below, which would hide that the communication error had been in
    // use and so lose the review mark.
    if (m_rows->isTicked(InterlockFunction)
        && m_settings.interlockPage()->isCommunicationErrorUsed())
        m_navigation.markForReview(FunctionPageNavigation::InterlockReview);
    if (on) {
        m_navigation.markForReview(FunctionPageNavigation::SensingReview);
    } else {
        m_settings.interlockPage()->setCommunicationErrorChecked(0, false);
        m_settings.interlockPage()->setCommunicationErrorChecked(1, false);
    }
    m_settings.interlockPage()->applyCommunicationErrorVisible(on);
    // The delay depends on the master/slave tick as well as on the device, so a change of the tick
    // has to work it out again.
    applySlaveAreaInputDelay();
    emit selectorMasterSlaveEnabled(on);
    m_settings.pinsChanged();
}

void FunctionSelectorReactions::encoderInputSettingChecked(bool on)
{
    m_settings.markChanged();
    m_rows->setButtonOn(EncoderFunction, on);
    m_navigation.markForReview(FunctionPageNavigation::AreaSequenceReview);
    m_settings.sensingPage()->setEncoderInput(on);
    m_settings.sensingPage()->setWarnActiveAreasActivated(!on
                                                          && m_rows->isTicked(MasterSlaveFunction));
    m_settings.areaSequencePage()->setEncoderEnabled(on);
    if (!on) {
        // With the encoder gone, the number of active areas decides alone: 1 disables the box and
        // 2 enables it, without changing its tick.
        m_rows->box(AreaSequenceFunction)
            ->setEnabled(m_settings.areaSequencePage()->activeAreaCount() > 1);
        if (m_rows->isButtonChecked(EncoderFunction))
            m_navigation.showTitle();
        if (m_rows->isTicked(AreaSequenceFunction))
            m_settings.areaSequencePage()->setActiveAreaCount(
                m_settings.areaSequencePage()->activeAreaCount());
        m_settings.encoderPage()->setInputEChecked(false);
    } else {
        // The sequence page receives the pattern areas before its box is offered, so a user who
        // ticks it finds the current areas there.
        const QList<int> areas = m_settings.encoderAreaList();
        m_settings.areaSequencePage()->setStaticAreas(areas);
        offerAreaSequenceFor(areas);
        m_navigation.open(EncoderFunction);
        m_rows->clearMark(EncoderFunction);
    }
    // Applies in both directions: the areas on offer change with the encoder, so an earlier
    // "select all" is dropped.
    if (m_rows->isTicked(AreaSequenceFunction))
        m_settings.areaSequencePage()->setSelectAllChecked(false);
    if (!on || !m_rows->box(EncoderFunction)->isEnabled())
        m_rows->clearMark(EncoderFunction);
    m_navigation.leave(EncoderFunction, on);
    applyCombinationRules();
    // The page has been opened by this point. On a refusal the nested call with false takes the
    // off branch above, and selectorEncInputEnabled(true) is not emitted after its false.
    if (untickedByTheRules(EncoderFunction, on))
        return;
    emit selectorEncInputEnabled(on);
}

void FunctionSelectorReactions::dualProtectionEnabled(bool on)
{
    m_settings.markChanged();
    // The EDM page gets the request before the rules run, so they see the controls after it.
    m_settings.edmPage()->requestDualProtection(on);
    applyCombinationRules();
    // Refused beside what the page holds: the handler has run again for the choice shown.
    if (m_settings.sensingPage()->isDualProtectionChecked() != on)
        return;
    if (!on && !m_rows->box(EncoderFunction)->isEnabled())
        m_rows->clearMark(EncoderFunction);
    // Reached only if the sensing page still shows the requested choice; the count of 2 or 1 then
    // agrees with its check.
    m_settings.interlockPage()->setProtectionCount(on ? 2 : 1);
    m_settings.mutingPage()->setProtectionCount(on ? 2 : 1);
    m_settings.updateAuxiliaryOutputs();
    m_settings.pinsChanged();
    emit selectorDualProtectEnabled(on);
}

void FunctionSelectorReactions::setSelectorCurrentDevice(int device)
{
    m_settings.markChanged();
    const bool slave = device != 0;
    // Stored before the rules run, so that a state built from the settings already knows whether
    // this is a slave: device 0 gives false, 1 gives true.
    m_settings.setSlave(slave);
    m_settings.encoderPage()->setPulseWarningVisibled(slave);
    m_settings.encoderPage()->setSlaveEnabled(slave);
    // Takes the device from the master/slave page and not from the argument, so that page must
    // already show the new device when this slot is called.
    applySlaveAreaInputDelay();
    applyCombinationRules();
    m_settings.pinsChanged();
    emit selectorCurrentDeviceChanged(device);
}

void FunctionSelectorReactions::applySlaveAreaInputDelay()
{
    const bool slave = m_settings.masterSlavePage()->currentDevice() != 0;
    // Slave with master/slave ticked gives false. Slave with the box unticked, or device 0, gives
    // true and leaves the delay editable.
    m_settings.sensingPage()->setAreaInputDelayEnabled(
        !(slave && m_rows->isTicked(MasterSlaveFunction)));
}

void FunctionSelectorReactions::slaveOutputsUsed(bool used)
{
    m_settings.markChanged();
    applyCombinationRules();
    m_settings.pinsChanged();
    emit selectorSlaveOutputUsed(used);
}

void FunctionSelectorReactions::changeVNCompatibleMode(bool on)
{
    // The new mode is taken from the argument, while updateEncoderCombination() reads it from the
    // page.
    m_settings.encoderPage()->updateCombinationModel(m_settings.interlockPage()->isChecked(0)
                                                         && m_rows->isTicked(InterlockFunction),
                                                     m_rows->isTicked(EdmFunction), on, false);
    applyCombinationRules();
    emit selectorVNCompatibleModeChanged(on);
}

void FunctionSelectorReactions::areaSwitchingInputModeTypeChanged(
    SensingSetting::InputModeType type)
{
    applyCombinationRules();
    emit selectorAreaSwitchingInputModeChanged(type);
}

void FunctionSelectorReactions::showAuxiliaryOutputWarning()
{
    // The title page is shown before the warning, so the user does not return from the prompt to a
    // function's page.
    m_navigation.showTitle();
    const QStringList lines = m_profile.unSupportChecker()->messages(
        AbstractCheckUnSupportSettings::AuxiliaryOutputDisabled);
    Prompts::warning(
        m_owner, QCoreApplication::applicationName(),
        QCoreApplication::translate("FunctionSelector",
                                    "The connected sensor does not support the current setting.")
            + QLatin1Char('\n') + lines.join(QLatin1Char('\n')));
}

void FunctionSelectorReactions::updateEncoderCombination()
{
    m_settings.encoderPage()->updateCombinationModel(
        m_rows->isTicked(InterlockFunction) && m_settings.interlockPage()->isChecked(0),
        m_rows->isTicked(EdmFunction), m_settings.masterSlavePage()->isVNCompatibleModeChecked(),
        false);
}

// Combination rules.

bool FunctionSelectorReactions::untickedByTheRules(SelectorFunction function, bool on) const
{
    // Works for both directions: on true with the box unticked, or on false with the box ticked.
    // Valid only after applyCombinationRules(), and only for functions that have a row; dual
    // protection compares the sensing page's check instead.
    return m_rows->isTicked(function) != on;
}

// Each step reads the controls anew: a box a step disables is unticked at once and its own
// handler may change what the next step sees.
void FunctionSelectorReactions::applyCombinationRules()
{
    namespace Rules = FunctionCombinationRules;
    // The state is built again for each rule. If muting is unticked here, its handler and a full
    // nested pass of the rules finish first, and the interlock rule below then works with the
    // result.
    m_rows->setBoxAllowed(MutingFunction,
                          Rules::mutingAllowed(m_flags, m_settings.combinationState()));
    m_rows->setBoxAllowed(InterlockFunction,
                          Rules::interlockAllowed(m_flags, m_settings.combinationState()));
    m_rows->setBoxAllowed(MasterSlaveFunction,
                          Rules::masterSlaveAllowed(m_flags, m_settings.combinationState()));
    const bool compatible = Rules::vnCompatibleModeAllowed(m_settings.combinationState());
    // Cleared before it is disabled, so a mode that is not allowed does not stay checked in a
    // control the user cannot reach.
    if (!compatible)
        m_settings.masterSlavePage()->setVNCompatibleModeChecked(false);
    m_settings.masterSlavePage()->setVNCompatibleModeEnabled(compatible);
    m_settings.sensingPage()->setDualProtectionEnabled(
        Rules::dualProtectionAllowed(m_flags, m_settings.combinationState()));
    m_settings.sensingPage()->setInputFixedMoeEnabled(
        Rules::fixedInputModeAllowed(m_settings.combinationState()));
    m_rows->setBoxAllowed(EncoderFunction,
                          Rules::encoderAllowed(m_flags, m_settings.combinationState()));
    m_rows->setBoxAllowed(EdmFunction, Rules::edmAllowed(m_flags, m_settings.combinationState()));
    m_settings.sensingPage()->setAuxiliaryOutputEnabled(
        Rules::auxiliaryOutputsAllowed(m_flags, m_settings.combinationState()));
    // Sent at the end of each pass, also when no box changed; nested passes send their own.
    m_settings.pinsChanged();
}

// Area counts.

void FunctionSelectorReactions::updateEncoderSequence()
{
    const QList<int> areas = m_settings.encoderAreaList();
    // The old list is still on the sequence page at this point; after the next call the comparison
    // would find no difference and the review would not be asked for.
    if (areas != m_settings.areaSequencePage()->staticAreas())
        m_navigation.markForReview(FunctionPageNavigation::AreaSequenceReview);
    m_settings.areaSequencePage()->setStaticAreas(areas);
    // While the encoder is unticked the area count governs the box, so the pattern areas must not
    // enable or disable it.
    if (m_rows->isTicked(EncoderFunction))
        offerAreaSequenceFor(areas);
}

void FunctionSelectorReactions::offerAreaSequenceFor(const QList<int> &encoderAreas)
{
    if (encoderAreas.size() >= 2)
        m_rows->box(AreaSequenceFunction)->setEnabled(true);
    else
        m_rows->disableBox(AreaSequenceFunction);
}

void FunctionSelectorReactions::areaCountEditing(int count)
{
    m_settings.markChanged();
    if (count <= 1) {
        // The button is switched off before its box is disabled, so a sequence page that is open
        // does not keep its row active at a count of 1 or 0.
        if (m_rows->isButtonChecked(AreaSequenceFunction))
            m_rows->setButtonOn(AreaSequenceFunction, false);
        m_rows->disableBox(AreaSequenceFunction);
    } else if (m_rows->isTicked(EncoderFunction)) {
        // Both limits apply with the encoder: more than one active area, and at least two areas
        // selected in the patterns. If the second fails, the box is left as it is.
        if (!m_rows->isTicked(AreaSequenceFunction)
            && m_settings.encoderPage()->selectAreas().size() >= 2)
            m_rows->box(AreaSequenceFunction)->setEnabled(true);
    } else if (!m_rows->isTicked(AreaSequenceFunction)) {
        m_rows->box(AreaSequenceFunction)->setEnabled(true);
    }
    m_settings.pinsChanged();
}

void FunctionSelectorReactions::areaCountEditFinished(int count)
{
    // The encoder and sequence pages take the count here, after editing, and not for each
    // intermediate value that areaCountEditing() sees.
    m_settings.encoderPage()->setActiveAreaCount(count);
    m_settings.areaSequencePage()->setActiveAreaCount(count);
    emit selectorActiveAreaChanged(count);
}
