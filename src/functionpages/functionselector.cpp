/*
 * Puts the function page together and wires it up: rows, setting pages and wire table are created
 * here and then joined by signals. An edit on a page is either handled here, mostly by a signal of
 * the selector and a change mark, or passes through FunctionSelectorReactions, whose signals are
 * relayed as the selector's own. Edits that concern the wiring lead to pinAssignChanged, which
 * refills the wire table. Definitions come in through applyProfile(), which has to run before an
 * encoder setting is loaded, because that loading branches on m_model.
 */
#include "functionselector.h"

#include "areaedit/areasequencesettingwidget.h"
#include "areaedit/areasequencetable.h"
#include "catalogue/currentlanguagecode.h"
#include "catalogue/jsonvalues.h"
#include "edmsettingwidget.h"
#include "encoder/encoderinputsettingwidget.h"
#include "encoder/encoderpatternmodel.h"
#include "encoder/encoderpatternstackedwidget.h"
#include "encoder/encoderpatterntable.h"
#include "functionpagenavigation.h"
#include "functionpintable.h"
#include "functionpintexts.h"
#include "functionrowcolumn.h"
#include "functionselectorreactions.h"
#include "interlocksettingwidget.h"
#include "masterslavesettingwidget.h"
#include "mutingsettingwidget.h"
#include "sensingsettingwidget.h"
#include "settingfields/referencemonitorsettingwidget.h"
#include "settings/encoderinputsetting.h"
#include "settings/settingsmetatypes.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QToolButton>

FunctionSelector::FunctionSelector(QWidget *parent) : QWidget(parent)
{
    registerSettingsMetaTypes();
    setObjectName(QStringLiteral("FunctionSelector"));
    auto *mainLayout = new QHBoxLayout(this);
    mainLayout->setSpacing(0);
    mainLayout->setContentsMargins(5, 0, 5, 0);
    m_rows = new FunctionRowColumn(this);
    mainLayout->addWidget(m_rows);
    m_pages = new FunctionPageStack(this);
    mainLayout->addWidget(m_pages);
    m_pinTable = new FunctionPinTable(this);
    mainLayout->addWidget(m_pinTable, 1);
    // Both work on the widgets created above, and the reactions also take the navigation, which
    // fixes the order of these steps.
    m_navigation = std::make_unique<FunctionPageNavigation>(m_rows, m_pages);
    m_reactions = new FunctionSelectorReactions(*this, m_rows, *m_navigation, this);
    // Gives the base class a way to raise pinAssignChanged, which in turn runs
    // pinAssignTableChanged().
    setPinsChangedHandler([this] { emit pinAssignChanged(); });

    relayReactions();
    connectFunctionRows();
    connectSensingAndProtections();
    connectPageValues();
    // Comes after the connections, because the check has to reach m_navigation through pageOpened
    // to open the first page.
    m_rows->button(SensingFunction)->setChecked(true);
    m_navigation->showTitle();
    // Cleared last, so that anything the setup marked does not count as an edit.
    m_changed = false;
}

// Defined here, where FunctionPageNavigation is a complete type: the header only declares it, and
// std::unique_ptr needs the full type to delete it.
FunctionSelector::~FunctionSelector() = default;

void FunctionSelector::setCatalogue(PluginsManager *catalogue)
{
    m_reactions->setCatalogue(catalogue);
    masterSlavePage()->setCatalogue(catalogue);
}

// The reactions' signals are the selector's own.
void FunctionSelector::relayReactions()
{
    using Reactions = FunctionSelectorReactions;
    // Joins signal to signal, so the arguments pass on as they are. A relay adds neither a change
    // mark nor a pin update.
    const auto relay = [this](auto reactionSignal, auto selectorSignal) {
        connect(m_reactions, reactionSignal, this, selectorSignal);
    };
    relay(&Reactions::selectorActiveAreaChanged, &FunctionSelector::selectorActiveAreaChanged);
    relay(&Reactions::selectorDualProtectEnabled, &FunctionSelector::selectorDualProtectEnabled);
    relay(&Reactions::selectorAreaSwitchingInputModeChanged,
          &FunctionSelector::selectorAreaSwitchingInputModeChanged);
    relay(&Reactions::updateMutingEnable, &FunctionSelector::updateMutingEnable);
    relay(&Reactions::selectorInterlock2Enabled, &FunctionSelector::selectorInterlock2Enabled);
    relay(&Reactions::selectorEdm1Enabled, &FunctionSelector::selectorEdm1Enabled);
    relay(&Reactions::selectorEdm2Enabled, &FunctionSelector::selectorEdm2Enabled);
    relay(&Reactions::selectorRefMoniEnabled, &FunctionSelector::selectorRefMoniEnabled);
    relay(&Reactions::selectorAreaSequenceEnabled, &FunctionSelector::selectorAreaSequenceEnabled);
    relay(&Reactions::selectorMasterSlaveEnabled, &FunctionSelector::selectorMasterSlaveEnabled);
    relay(&Reactions::selectorCurrentDeviceChanged,
          &FunctionSelector::selectorCurrentDeviceChanged);
    relay(&Reactions::selectorSlaveOutputUsed, &FunctionSelector::selectorSlaveOutputUsed);
    relay(&Reactions::selectorVNCompatibleModeChanged,
          &FunctionSelector::selectorVNCompatibleModeChanged);
    relay(&Reactions::selectorEncInputEnabled, &FunctionSelector::selectorEncInputEnabled);
}

// The page buttons and the check boxes that switch the functions on.
void FunctionSelector::connectFunctionRows()
{
    connect(m_rows, &FunctionRowColumn::pageOpened, this,
            [this](SelectorFunction page) { m_navigation->open(page); });
    using Reactions = FunctionSelectorReactions;
    // Sensing must not be passed here, as its box is null. A box ticked with its signals blocked
    // does not reach these handlers.
    const auto toggled = [this](SelectorFunction page, void (Reactions::*handler)(bool)) {
        connect(m_rows->box(page), &QCheckBox::toggled, m_reactions, handler);
    };
    toggled(EdmFunction, &Reactions::edmSettingChecked);
    // A second listener on the EDM box. Qt runs slots in connection order, so the reactions'
    // handler has finished when the page learns of the tick.
    connect(m_rows->box(EdmFunction), &QCheckBox::toggled, edmPage(),
            &EDMSettingWidget::setActualEdmChecked);
    toggled(InterlockFunction, &Reactions::interlockSettingChecked);
    toggled(ReferenceFunction, &Reactions::showReferenceMonitorCaution);
    toggled(MutingFunction, &Reactions::mutingSettingChecked);
    toggled(AreaSequenceFunction, &Reactions::areaSequenceSettingChecked);
    toggled(MasterSlaveFunction, &Reactions::showMasterSlaveCaution);
    toggled(EncoderFunction, &Reactions::encoderInputSettingChecked);
}

// The sensing page and the interlock and muting entries: what changes outputs and pins.
void FunctionSelector::connectSensingAndProtections()
{
    SensingSettingWidget *sensing = sensingPage();
    const auto auxChanged = [this] {
        markChangedAndPin();
        emit auxOutputChanged();
    };
    connect(sensing, &SensingSettingWidget::auxOutput1Changed, this, auxChanged);
    connect(sensing, &SensingSettingWidget::auxOutput2Changed, this, auxChanged);
    connect(sensing, &SensingSettingWidget::auxSettingReseted, m_reactions,
            &FunctionSelectorReactions::showAuxiliaryOutputWarning);
    // Area counts arrive in two steps, during the edit and at its end. editingAreaCountNotifi()
    // and editFinishedAreaCountNotifi() feed the same two reactions for callers outside the page.
    connect(sensing, &SensingSettingWidget::activeAreaCountEditing, m_reactions,
            &FunctionSelectorReactions::areaCountEditing);
    connect(sensing, &SensingSettingWidget::activeAreaCountEditFinished, m_reactions,
            &FunctionSelectorReactions::areaCountEditFinished);
    connect(sensing, &SensingSettingWidget::actualMinDetWidthChanged, this, [this](int index) {
        emit selectorMinDetWidthChanged(index);
        markChanged();
    });
    connect(sensing, &SensingSettingWidget::laserOffCheckToggled, this, [this](bool on) {
        emit selectorLaserOffChecked(on);
        markChanged();
    });
    connect(sensing, &SensingSettingWidget::actualAreaInpDelayChanged, this, [this](int index) {
        emit selectorAreaInpDelayChanged(index);
        markChanged();
    });
    connect(sensing, &SensingSettingWidget::actualDualProtectSelected, m_reactions,
            &FunctionSelectorReactions::dualProtectionEnabled);
    connect(sensing, &SensingSettingWidget::actualInputModeTypeChanged, m_reactions,
            &FunctionSelectorReactions::areaSwitchingInputModeTypeChanged);

    // The auxiliary output is updated before the change and the pins are reported. The bool is
    // ignored, so switching on and switching off are treated alike.
    const auto protectionEdit = [this](ProtectionType type, bool) {
        updateAuxiliaryOutput(type);
        markChangedAndPin();
    };
    InterlockSettingWidget *interlock = interlockPage();
    connect(interlock, &InterlockSettingWidget::interlockEnabled, this, protectionEdit);
    connect(interlock, &InterlockSettingWidget::hardwareInputChanged, this, protectionEdit);
    connect(interlock, &InterlockSettingWidget::restartChanged, this, [this] { markChanged(); });
    connect(interlock, &InterlockSettingWidget::delayChanged, this, [this] { markChanged(); });
    MutingSettingWidget *muting = mutingPage();
    connect(muting, &MutingSettingWidget::mutingEnabled, this, [this](ProtectionType type, bool) {
        updateAuxiliaryOutput(type);
        markChangedAndPin();
        emit updateMutingEnable();
    });
    connect(muting, &MutingSettingWidget::hardwareInputChanged, this, protectionEdit);
    // A braced list has a single element type, so only signals with the same parameters can join
    // this loop; others need a connect() of their own.
    for (auto signal :
         { &MutingSettingWidget::inputSequenceChanged, &MutingSettingWidget::inputIntervalChanged,
           &MutingSettingWidget::mutingPeriodChanged, &MutingSettingWidget::overridePeriodChanged })
        connect(muting, signal, this, [this] { markChanged(); });
}

// The other pages' values, handed on as the selector's own signals.
void FunctionSelector::connectPageValues()
{
    EDMSettingWidget *edm = edmPage();
    MasterSlaveSettingWidget *masterSlave = masterSlavePage();
    EncoderInputSettingWidget *encoder = encoderPage();
    connect(edm, &EDMSettingWidget::actualEdm1Enabled, this, &FunctionSelector::changeEDM1Enabled);
    connect(edm, &EDMSettingWidget::actualEdm2Enabled, this, &FunctionSelector::changeEDM2Enabled);
    // Ties a page signal with one argument to a selector signal: listeners get the value first,
    // then the change is marked. The inner lambda copies selectorSignal because it outlives this
    // call. The value takes its type from the page's signal and must convert to the selector
    // signal's parameter.
    const auto forward = [this](auto pageSignal, auto selectorSignal, auto *page) {
        connect(page, pageSignal, this, [this, selectorSignal](auto value) {
            emit(this->*selectorSignal)(value);
            markChanged();
        });
    };
    forward(&EDMSettingWidget::actualEdm1OnDelayChanged,
            &FunctionSelector::selectorEdm1OnDelayChanged, edm);
    forward(&EDMSettingWidget::actualEdm1OffDelayChanged,
            &FunctionSelector::selectorEdm1OffDelayChanged, edm);
    forward(&EDMSettingWidget::actualEdm2OnDelayChanged,
            &FunctionSelector::selectorEdm2OnDelayChanged, edm);
    forward(&EDMSettingWidget::actualEdm2OffDelayChanged,
            &FunctionSelector::selectorEdm2OffDelayChanged, edm);
    forward(&ReferenceMonitorSettingWidget::actualToleranceChanged,
            &FunctionSelector::selectorToleranceChanged, referencePage());
    forward(&ReferenceMonitorSettingWidget::responseTimeChanged,
            &FunctionSelector::selectorResponseTimeChanged, referencePage());
    forward(&MasterSlaveSettingWidget::actualSlaveCountChanged,
            &FunctionSelector::selectorSlaveCountChanged, masterSlave);
    forward(&EncoderInputSettingWidget::actualPulse1Changed,
            &FunctionSelector::selectorPulse1Changed, encoder);
    forward(&EncoderInputSettingWidget::actualPulse2Changed,
            &FunctionSelector::selectorPulse2Changed, encoder);
    forward(&EncoderInputSettingWidget::actualErrToleranceChanged,
            &FunctionSelector::selectorErrToleranceChanged, encoder);

    connect(areaSequencePage(), &AreaSequenceSettingWidget::actualAreaSequenceChanged, this,
            [this] { markChanged(); });
    connect(masterSlave, &MasterSlaveSettingWidget::actualCurrentDeviceChanged, m_reactions,
            &FunctionSelectorReactions::setSelectorCurrentDevice);
    connect(masterSlave, &MasterSlaveSettingWidget::actualUseOssdOutputChanged, m_reactions,
            &FunctionSelectorReactions::slaveOutputsUsed);
    connect(masterSlave, &MasterSlaveSettingWidget::actualTransmitSlaveOSSDChanged, this,
            &FunctionSelector::selectorTransmitSlaveOSSDChanged);
    connect(masterSlave, &MasterSlaveSettingWidget::actualVNCompatibleModeChanged, m_reactions,
            &FunctionSelectorReactions::changeVNCompatibleMode);
    // The areas on offer to the area sequence depend on the encoder patterns, so a change in any
    // of these three runs the sequence update again.
    for (auto signal : { &EncoderInputSettingWidget::encoderAreaChanged,
                         &EncoderInputSettingWidget::staticAreaChanged,
                         &EncoderInputSettingWidget::useTypeChanged })
        connect(encoder, signal, m_reactions, &FunctionSelectorReactions::updateEncoderSequence);
    connect(encoder, &EncoderInputSettingWidget::hardwareInputChanged, this,
            [this] { markChangedAndPin(); });
    connect(encoder, &EncoderInputSettingWidget::encoderSettingsChanged, this,
            [this] { markChanged(); });
    connect(encoder, &EncoderInputSettingWidget::UsedInputChanged, m_reactions,
            &FunctionSelectorReactions::applyCombinationRules);
    connect(encoder, &EncoderInputSettingWidget::actualEncoder34InputCheckChanged, m_reactions,
            &FunctionSelectorReactions::applyCombinationRules);
    // Connected during construction, so the table is refilled before listeners that connect later
    // are called; from their slots pinTexts() already gives the new texts.
    connect(this, &FunctionSelector::pinAssignChanged, this,
            &FunctionSelector::pinAssignTableChanged);
}

// The wire table.

QStringList FunctionSelector::pinTexts() const
{
    return m_pinTable->texts();
}

// Works out the whole list anew from pinControls(), so no caller has to say which wire changed.
void FunctionSelector::pinAssignTableChanged()
{
    m_pinTable->setTexts(FunctionPinTexts::texts(pinControls()));
}

// Rows and pages.

void FunctionSelector::resetHighlightColors()
{
    m_rows->clearReviewMarks();
}

void FunctionSelector::setFunctionButtonsVisible(bool visible)
{
    // isHidden() gives the state asked for, whereas isVisible() is also false while a parent has
    // not been shown. A column in a window not yet opened therefore counts as visible, and asking
    // for true returns here without touching the title.
    if (visible == !m_rows->isHidden())
        return;
    m_rows->setVisible(visible);
    m_navigation->showTitle();
}

void FunctionSelector::setSensingButtonChecked(bool checked)
{
    if (checked && m_rows->isButtonChecked(SensingFunction))
        return;
    m_rows->button(SensingFunction)->setChecked(checked);
}

// Language.

void FunctionSelector::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    // The rows retranslate themselves on their own event. Here the sensing page is handed the
    // language code, and pinAssignChanged has the wire texts worked out again.
    sensingPage()->setLanguage(currentLanguageCode());
    emit pinAssignChanged();
}

// Definitions.

void FunctionSelector::applyProfile(const FirmwareProfile &profile)
{
    m_reactions->setProfile(profile);
    m_model = profile.model();
    encoderPage()->setFirmwareProfile(profile);
    const QJsonObject model = profile.settingEditionModel();
    // For a section the definition lacks, the fallback is an empty object, and the defaults of the
    // apply methods decide: the EDM and reference monitor rows are shown, the encoder and
    // master/slave rows hidden.
    const auto part = [&model](const char *key) {
        return jsonObjectValue(model, QLatin1String(key), QJsonObject());
    };
    applySensingModel(part("sensing"));
    applyReferenceMonitorModel(part("reference_monitor"));
    applyEncoderInputModel(part("encoder_input"));
    applyMasterSlaveModel(part("master_slave"));
    applyInterlockModel(part("interlock"));
    applyMutingModel(part("muting"));
    applyInvalidCombinationModel(part("function_selector"));
    applyEdmModel(part("edm"));
    applyAreaSequenceModel(part("area_sequence"));
}

void FunctionSelector::applySensingModel(const QJsonObject &sensing)
{
    m_rows->setRowVisible(SensingFunction,
                          jsonBoolValue(sensing, QStringLiteral("function_button_visible"), true));
    sensingPage()->applyDefinition(sensing);
    updateAuxiliaryOutputChoices(0, false);
    updateAuxiliaryOutputChoices(1, false);
}

void FunctionSelector::applyEdmModel(const QJsonObject &edm)
{
    m_rows->setRowVisible(EdmFunction, jsonBoolValue(edm, QStringLiteral("enable"), true));
}

void FunctionSelector::applyReferenceMonitorModel(const QJsonObject &referenceMonitor)
{
    m_rows->setRowVisible(ReferenceFunction,
                          jsonBoolValue(referenceMonitor, QStringLiteral("enable"), true));
    referencePage()->applyDefinition(referenceMonitor);
}

void FunctionSelector::applyEncoderInputModel(const QJsonObject &encoderInput)
{
    const bool enabled = jsonBoolValue(encoderInput, QStringLiteral("enable"), false);
    m_rows->setRowVisible(EncoderFunction, enabled);
    if (enabled) {
        encoderPage()->updateSettingsModel(encoderInput);
        m_reactions->updateEncoderCombination();
    } else if (m_pages->isShown(EncoderFunction)) {
        // Not blocked, so if the box was ticked encoderInputSettingChecked() has run by the time
        // the title is refreshed.
        m_rows->box(EncoderFunction)->setChecked(false);
        m_navigation->showTitle();
    }
}

void FunctionSelector::applyMasterSlaveModel(const QJsonObject &masterSlave)
{
    const bool enabled = jsonBoolValue(masterSlave, QStringLiteral("enable"), false);
    m_rows->setRowVisible(MasterSlaveFunction, enabled);
    if (enabled) {
        masterSlavePage()->applySettingsModel(masterSlave);
    } else if (m_pages->isShown(MasterSlaveFunction)) {
        // Reaches showMasterSlaveCaution() if the box was ticked, unlike setMasterSlaveChecked(),
        // which blocks the box.
        m_rows->box(MasterSlaveFunction)->setChecked(false);
        m_navigation->showTitle();
    }
}

void FunctionSelector::applyInterlockModel(const QJsonObject &interlock)
{
    // Swaps the box for the plain label or back without altering the tick.
    m_rows->setBoxShown(
        InterlockFunction,
        jsonBoolValue(interlock, QStringLiteral("function_checkbox_visible"), true));
    interlockPage()->applyDefinition(interlock, m_rows->isTicked(MasterSlaveFunction));
}

void FunctionSelector::applyMutingModel(const QJsonObject &muting)
{
    m_rows->setBoxShown(MutingFunction,
                        jsonBoolValue(muting, QStringLiteral("function_checkbox_visible"), true));
    mutingPage()->applyDefinition(muting);
}

void FunctionSelector::applyInvalidCombinationModel(const QJsonObject &functionSelector)
{
    // The flags have to be in place before the rules run. pinAssignChanged then goes out even if
    // the rules altered nothing.
    m_reactions->setCombinationFlags(
        FunctionCombinationRules::Flags::fromDefinition(functionSelector));
    updateFunctionCombination();
    emit pinAssignChanged();
}

void FunctionSelector::applyAreaSequenceModel(const QJsonObject &areaSequence)
{
    // With neither key present the check is off and the limit passed is 1.
    areaSequencePage()->setMaxSequenceCheck(
        jsonBoolValue(areaSequence, QStringLiteral("isCheckActive"), false),
        jsonIntValue(areaSequence, QStringLiteral("maxSequenceCount"), 1));
}

// Combination rules and area counts.

void FunctionSelector::updateFunctionCombination()
{
    m_reactions->applyCombinationRules();
}

void FunctionSelector::editingAreaCountNotifi(int count)
{
    m_reactions->areaCountEditing(count);
}

void FunctionSelector::editFinishedAreaCountNotifi(int count)
{
    m_reactions->areaCountEditFinished(count);
}

// Showing a configuration.

void FunctionSelector::changeEDM1Enabled(bool on)
{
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

// The counterpart of the mutingEnabled connection for showing a configuration. The auxiliary
// output is updated last, once the page has been given the new state.
void FunctionSelector::changeMutingEnabled(ProtectionType type, bool on)
{
    markChangedAndPin();
    emit selectorMutEnabled(type, on);
    mutingPage()->setChecked(type, on);
    updateAuxiliaryOutput(type);
}

void FunctionSelector::setReferenceMonitorChecked(bool on)
{
    // Blocking keeps showReferenceMonitorCaution() from running, so the button and the signal are
    // dealt with by hand. Switching on checks the button and thereby opens the reference monitor
    // page.
    m_rows->setTicked(ReferenceFunction, on, true);
    m_rows->setButtonOn(ReferenceFunction, on);
    emit selectorRefMoniEnabled(on);
}

void FunctionSelector::setMasterSlaveChecked(bool on)
{
    m_rows->setTicked(MasterSlaveFunction, on, true);
    // Called directly because the blocked tick reaches no handler; it therefore runs even when the
    // tick did not change.
    m_reactions->masterSlaveCheckChanged(on);
}

// A null setting leaves everything as it is. Otherwise m_model must already be set by
// applyProfile().
void FunctionSelector::setEncoderInputSetting(const EncoderInputSetting *setting)
{
    if (!setting)
        return;
    QCheckBox *box = m_rows->box(EncoderFunction);
    // A setting that uses the encoder enables a disabled box again; one that does not leaves the
    // enabled state alone. This precedes the tick because toggled is emitted inside setChecked(),
    // and the handler then finds the box enabled.
    if (setting->enabled() && !box->isEnabled())
        box->setEnabled(true);
    // Not blocked, unlike the two setters above: encoderInputSettingChecked() runs before the
    // values below are loaded. If the tick already matches, no toggled is emitted.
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
    // The model decides whether the pattern count or input E leads. In the first case the stored
    // count is used and input E is not touched.
    switch (m_model) {
    case SensorTypeInformation::RTV:
    case SensorTypeInformation::RTVQ:
        encoder->setPatternCount(setting->patternCount());
        break;
    case SensorTypeInformation::VNQ:
        encoder->setPatternCount(setting->patternCount());
        // Input E follows the count: 4 patterns leave it off, 5 turn it on.
        encoder->setInputEChecked(setting->patternCount() > 4);
        break;
    default:
        // Here the count follows input E, 8 with it and 4 without, and the setting's own
        // patternCount() is not read.
        encoder->setPatternCount(setting->inputEEnabled() ? 8 : 4);
        encoder->setInputEChecked(setting->inputEEnabled());
        break;
    }
    encoder->setEncoderPatternSetting(setting->patterns());
    // Ticking the box above took the areas of the patterns shown before; the area sequence
    // must offer those of the patterns just loaded.
    if (m_rows->isTicked(EncoderFunction))
        m_reactions->updateEncoderSequence();
}
