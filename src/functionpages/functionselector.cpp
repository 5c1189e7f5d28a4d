#include "functionselector.h"

#include "areaedit/areasequencesettingwidget.h"
#include "areaedit/areasequencetable.h"
#include "catalogue/jsonvalues.h"
#include "edmsettingwidget.h"
#include "encoder/encoderinputsettingwidget.h"
#include "encoder/encoderpatternmodel.h"
#include "encoder/encoderpatternstackedwidget.h"
#include "encoder/encoderpatterntable.h"
#include "functionpintable.h"
#include "functionpintexts.h"
#include "functionrowcolumn.h"
#include "interlocksettingwidget.h"
#include "masterslavesettingwidget.h"
#include "mutingsettingwidget.h"
#include "sensingsettingwidget.h"
#include "settingfields/currentlanguagecode.h"
#include "settingfields/referencemonitorsettingwidget.h"
#include "settings/settingsmetatypes.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QSignalBlocker>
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

    connectFunctionRows();
    connectSensingAndProtections();
    connectPageValues();
    m_rows->button(SensingFunction)->setChecked(true);
    switchToTitle();
    m_changed = false;
}

FunctionSelector::~FunctionSelector() = default;

void FunctionSelector::setCatalogue(PluginsManager *catalogue)
{
    m_catalogue = catalogue;
    masterSlavePage()->setCatalogue(catalogue);
}

// The page buttons and the check boxes that switch the functions on.
void FunctionSelector::connectFunctionRows()
{
    connect(m_rows, &FunctionRowColumn::pageOpened, this, &FunctionSelector::openPage);
    const auto toggled = [this](SelectorFunction page, void (FunctionSelector::*handler)(bool)) {
        connect(m_rows->box(page), &QCheckBox::toggled, this, handler);
    };
    toggled(EdmFunction, &FunctionSelector::edmSettingChecked);
    connect(m_rows->box(EdmFunction), &QCheckBox::toggled, edmPage(),
            &EDMSettingWidget::setActualEdmChecked);
    toggled(InterlockFunction, &FunctionSelector::interlockSettingChecked);
    toggled(ReferenceFunction, &FunctionSelector::showReferenceMonitorCaution);
    toggled(MutingFunction, &FunctionSelector::mutingSettingChecked);
    toggled(AreaSequenceFunction, &FunctionSelector::areaSequenceSettingChecked);
    toggled(MasterSlaveFunction, &FunctionSelector::showMasterSlaveCaution);
    toggled(EncoderFunction, &FunctionSelector::encoderInputSettingChecked);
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
    connect(sensing, &SensingSettingWidget::auxSettingReseted, this,
            &FunctionSelector::showAuxiliaryOutputWarning);
    connect(sensing, &SensingSettingWidget::activeAreaCountEditing, this,
            &FunctionSelector::editingAreaCountNotifi);
    connect(sensing, &SensingSettingWidget::activeAreaCountEditFinished, this,
            &FunctionSelector::editFinishedAreaCountNotifi);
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
    connect(sensing, &SensingSettingWidget::actualDualProtectSelected, this,
            &FunctionSelector::dualProtectionEnabled);
    connect(sensing, &SensingSettingWidget::actualInputModeTypeChanged, this,
            &FunctionSelector::areaSwitchingInputModeTypeChanged);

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
    connect(masterSlave, &MasterSlaveSettingWidget::actualCurrentDeviceChanged, this,
            &FunctionSelector::setSelectorCurrentDevice);
    connect(masterSlave, &MasterSlaveSettingWidget::actualUseOssdOutputChanged, this,
            &FunctionSelector::slaveOutputsUsed);
    connect(masterSlave, &MasterSlaveSettingWidget::actualTransmitSlaveOSSDChanged, this,
            &FunctionSelector::selectorTransmitSlaveOSSDChanged);
    connect(masterSlave, &MasterSlaveSettingWidget::actualVNCompatibleModeChanged, this,
            &FunctionSelector::changeVNCompatibleMode);
    for (auto signal : { &EncoderInputSettingWidget::encoderAreaChanged,
                         &EncoderInputSettingWidget::staticAreaChanged,
                         &EncoderInputSettingWidget::useTypeChanged })
        connect(encoder, signal, this, &FunctionSelector::updateEncoderSequence);
    connect(encoder, &EncoderInputSettingWidget::hardwareInputChanged, this,
            [this] { markChangedAndPin(); });
    connect(encoder, &EncoderInputSettingWidget::encoderSettingsChanged, this,
            [this] { markChanged(); });
    connect(encoder, &EncoderInputSettingWidget::UsedInputChanged, this,
            &FunctionSelector::updateFunctionCombination);
    connect(encoder, &EncoderInputSettingWidget::actualEncoder34InputCheckChanged, this,
            &FunctionSelector::updateFunctionCombination);
    connect(this, &FunctionSelector::pinAssignChanged, this,
            &FunctionSelector::pinAssignTableChanged);
}

// The wire table.

void FunctionSelector::pinsChanged()
{
    emit pinAssignChanged();
}

QStringList FunctionSelector::pinTexts() const
{
    return m_pinTable->texts();
}

void FunctionSelector::pinAssignTableChanged()
{
    m_pinTable->setTexts(FunctionPinTexts::texts(pinControls()));
}

// Page switching.

void FunctionSelector::openPage(SelectorFunction page)
{
    m_pages->showPage(page);
    if (page == AreaSequenceFunction)
        areaSequencePage()->resizeTableRows();
}

void FunctionSelector::switchToTitle()
{
    if (!m_rows->button(SensingFunction)->isHidden() || m_rows->isHidden()) {
        m_pages->showPage(SensingFunction);
        const QSignalBlocker blocker(m_rows->button(SensingFunction));
        m_rows->button(SensingFunction)->setChecked(true);
        return;
    }
    for (SelectorFunction page :
         { InterlockFunction, MutingFunction, AreaSequenceFunction, EncoderFunction }) {
        if (m_rows->isTicked(page)) {
            m_pages->showPage(page);
            return;
        }
    }
    m_pages->showPage(NoFunction);
}

// A function switched off by the user leaves its page for the title page.
void FunctionSelector::leaveFunction(SelectorFunction page, bool on)
{
    if (on || !m_rows->box(page)->isEnabled())
        return;
    switchToTitle();
    if (m_pages->isShown(SensingFunction))
        m_rows->button(SensingFunction)->setChecked(true);
}

void FunctionSelector::verifyFunctionTypeChange(FuncTypes flags)
{
    if (flags.testFlag(SensingReview) && !m_rows->isButtonChecked(SensingFunction))
        m_rows->markForReview(SensingFunction);
    const QCheckBox *areaSequence = m_rows->box(AreaSequenceFunction);
    if (flags.testFlag(AreaSequenceReview) && areaSequence->isEnabled() && areaSequence->isChecked()
        && !m_rows->isButtonChecked(AreaSequenceFunction))
        m_rows->markForReview(AreaSequenceFunction);
    if (flags.testFlag(InterlockReview) && m_rows->box(InterlockFunction)->isEnabled()
        && !m_rows->isButtonChecked(InterlockFunction))
        m_rows->markForReview(InterlockFunction);
}

void FunctionSelector::resetHighlightColors()
{
    m_rows->clearReviewMarks();
}

void FunctionSelector::setFunctionButtonsVisible(bool visible)
{
    if (visible == !m_rows->isHidden())
        return;
    m_rows->setVisible(visible);
    switchToTitle();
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
    sensingPage()->setLanguage(currentLanguageCode());
    emit pinAssignChanged();
}

// Definitions.

void FunctionSelector::applyProfile(const FirmwareProfile &profile)
{
    m_profile = profile;
    m_model = profile.model();
    encoderPage()->setFirmwareProfile(profile);
    const QJsonObject model = profile.settingEditionModel();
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
        updateEncoderCombination();
    } else if (m_pages->isShown(EncoderFunction)) {
        m_rows->box(EncoderFunction)->setChecked(false);
        switchToTitle();
    }
}

void FunctionSelector::applyMasterSlaveModel(const QJsonObject &masterSlave)
{
    const bool enabled = jsonBoolValue(masterSlave, QStringLiteral("enable"), false);
    m_rows->setRowVisible(MasterSlaveFunction, enabled);
    if (enabled) {
        masterSlavePage()->applySettingsModel(masterSlave);
    } else if (m_pages->isShown(MasterSlaveFunction)) {
        m_rows->box(MasterSlaveFunction)->setChecked(false);
        switchToTitle();
    }
}

void FunctionSelector::applyInterlockModel(const QJsonObject &interlock)
{
    m_rows->setBoxShown(
        InterlockFunction,
        jsonBoolValue(interlock, QStringLiteral("function_checkbox_visible"), true));
    interlockPage()->applyDefinition(interlock);
    interlockPage()->applyCommunicationErrorVisible(m_rows->isTicked(MasterSlaveFunction));
}

void FunctionSelector::applyMutingModel(const QJsonObject &muting)
{
    m_rows->setBoxShown(MutingFunction,
                        jsonBoolValue(muting, QStringLiteral("function_checkbox_visible"), true));
    mutingPage()->applyDefinition(muting);
}

void FunctionSelector::applyInvalidCombinationModel(const QJsonObject &functionSelector)
{
    m_flags = FunctionCombinationRules::Flags::fromDefinition(functionSelector);
    updateFunctionCombination();
    emit pinAssignChanged();
}

void FunctionSelector::applyAreaSequenceModel(const QJsonObject &areaSequence)
{
    areaSequencePage()->setMaxSequenceCheck(
        jsonBoolValue(areaSequence, QStringLiteral("isCheckActive"), false),
        jsonIntValue(areaSequence, QStringLiteral("maxSequenceCount"), 1));
}
