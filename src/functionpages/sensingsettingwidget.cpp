/*
 * Puts the sensing page together from separate forms and acts as their single front: most methods
 * only forward to the form that owns the value, and the page holds no copy. Form signals are
 * re-emitted as page signals, except the operation mode's, which first pass through
 * applyDualProtectUse and applyWarnOutputUse. How the inputs are used (encoder, EDM, dual
 * protection, muting) is gathered as flags in the sensing group. The constructor creates the forms
 * before connecting them, and applyDefinition then fits them to the model.
 */
#include "sensingsettingwidget.h"

#include "catalogue/currentlanguagecode.h"
#include "catalogue/firmwareprofile.h"
#include "catalogue/jsonvalues.h"
#include "settingfields/auxiliaryoutputform.h"
#include "settingfields/contaminationwarningform.h"
#include "settingfields/operationmodeform.h"
#include "settingfields/sensinggroupform.h"
#include "settingfields/sensordisplayform.h"
#include "settings/settingsmetatypes.h"

#include <QEvent>
#include <QVBoxLayout>

SensingSettingWidget::SensingSettingWidget(QWidget *parent) : QWidget(parent)
{
    registerSettingsMetaTypes();
    auto *pageLayout = new QVBoxLayout(this);
    m_sensing = new SensingGroupForm(SensingGroupForm::FunctionPageHost, this);
    pageLayout->addWidget(m_sensing);
    // Creates the display, operation mode and auxiliary output forms that the connections below
    // dereference, so it has to run before them. The order of the calls is also the order of the
    // groups on the page.
    buildOutputGroups(pageLayout);
    pageLayout->addStretch();
    connectSensingGroup();

    connect(m_display, &SensorDisplayForm::upsideDownToggled, this,
            &SensingSettingWidget::upsideDownCheckToggled);
    // Goes to a slot instead of straight to the page's signal, because the sensing group has to
    // learn of the change before anyone outside does.
    connect(m_operationMode, &OperationModeForm::dualProtectToggled, this,
            &SensingSettingWidget::applyDualProtectUse);
    connect(m_operationMode, &OperationModeForm::warningOutputToggled, this,
            &SensingSettingWidget::applyWarnOutputUse);
    m_auxOutputs->handOnChanges(this, &SensingSettingWidget::auxOutput1Changed,
                                &SensingSettingWidget::auxOutput2Changed);
}

// The shared group's notices are the page's own.
void SensingSettingWidget::connectSensingGroup()
{
    m_sensing->handOnNotices(this, &SensingSettingWidget::laserOffCheckToggled,
                             &SensingSettingWidget::actualAreaInpDelayChanged,
                             &SensingSettingWidget::activeAreaCountEditing,
                             &SensingSettingWidget::activeAreaCountEditFinished);
    // Signal to signal, so the argument goes out unchanged.
    connect(m_sensing, &SensingGroupForm::minDetectWidthChanged, this,
            &SensingSettingWidget::actualMinDetWidthChanged);
    connect(m_sensing, &SensingGroupForm::inputModeTypeChanged, this,
            &SensingSettingWidget::actualInputModeTypeChanged);
}

// Operation mode, display, auxiliary outputs and contamination warning, one group each.
void SensingSettingWidget::buildOutputGroups(QVBoxLayout *pageLayout)
{
    m_operationMode = new OperationModeForm(OperationModeForm::FunctionPageHost, this);
    pageLayout->addWidget(m_operationMode);

    m_display = new SensorDisplayForm(SensorDisplayForm::FunctionPageHost, this);
    pageLayout->addWidget(m_display);

    m_auxOutputs = new AuxiliaryOutputForm(AuxiliaryOutputForm::FunctionPageHost, this);
    pageLayout->addWidget(m_auxOutputs);

    m_contamination = new ContaminationWarningForm(this);
    pageLayout->addWidget(m_contamination);
}

// The groups follow the language by themselves.
void SensingSettingWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The event does not say which language was chosen, so the current code is looked up.
    if (event->type() == QEvent::LanguageChange)
        setLanguage(currentLanguageCode());
}

// A profile without a "sensing" object leads to an empty definition, which leaves the defaults in
// force.
void SensingSettingWidget::applyProfile(const FirmwareProfile &profile)
{
    applyDefinition(
        jsonObjectValue(profile.settingEditionModel(), QStringLiteral("sensing"), QJsonObject()));
}

void SensingSettingWidget::applyDefinition(const QJsonObject &sensing)
{
    m_sensing->applyDefinition(sensing);
    m_display->applyDefinition(sensing);
    m_auxOutputs->applyDefinition(sensing, true);
    m_contamination->applyDefinition(sensing);
    // The operation mode form takes no definition, only its visibility. Without the key it stays
    // visible.
    m_operationMode->setVisible(
        jsonBoolValue(sensing, QStringLiteral("operationModeVisible"), true));
    // Last, so that the language reaches the forms after they hold the new definition. It also
    // emits languageChanged, so listeners hear that signal on each new definition and not just
    // when the language changes.
    setLanguage(currentLanguageCode());
}

// The two flags together select the variant of the choice list. The form counts outputs from 0, so
// auxiliary output 1 is index 0 here and in the getters and setters below, and output 2 is index
// 1.
void SensingSettingWidget::updateAuxOutput1Choices(bool interlockUsed, bool mutingUsed,
                                                   bool blockSignals)
{
    m_auxOutputs->updateChoices(0, AuxiliaryOutputForm::variant(interlockUsed, mutingUsed),
                                blockSignals);
}

void SensingSettingWidget::updateAuxOutput2Choices(bool interlockUsed, bool mutingUsed,
                                                   bool blockSignals)
{
    m_auxOutputs->updateChoices(1, AuxiliaryOutputForm::variant(interlockUsed, mutingUsed),
                                blockSignals);
}

void SensingSettingWidget::setAuxiliaryOutputEnabled(bool enabled)
{
    // The notice goes out only when the form answers true, so a caller cannot expect one for each
    // call.
    if (m_auxOutputs->setOutputsEnabled(enabled))
        emit auxSettingReseted();
}

bool SensingSettingWidget::hasAuxiliaryOutput() const
{
    return m_auxOutputs->isDefined(0);
}

int SensingSettingWidget::definedArea() const
{
    return m_sensing->definedArea();
}

int SensingSettingWidget::minDetectWidth() const
{
    return m_sensing->minDetectWidth();
}

SensingSetting::InputModeType SensingSettingWidget::inputModeType() const
{
    return m_sensing->inputModeType();
}

int SensingSettingWidget::auxOutput1() const
{
    return m_auxOutputs->value(0);
}

int SensingSettingWidget::auxOutput2() const
{
    return m_auxOutputs->value(1);
}

QString SensingSettingWidget::auxOutput1CurrentText() const
{
    return m_auxOutputs->valueText(0);
}

QString SensingSettingWidget::auxOutput2CurrentText() const
{
    return m_auxOutputs->valueText(1);
}

// Reads the control in the operation mode form. isDualProtection reads the flag in the sensing
// group instead, which this page updates only in applyDualProtectUse, so the two can differ if the
// control moves without its toggle signal.
bool SensingSettingWidget::isDualProtectionChecked() const
{
    return m_operationMode->isDualProtection();
}

bool SensingSettingWidget::isLaserOffChecked() const
{
    return m_sensing->isLaserOffChecked();
}

bool SensingSettingWidget::isUpsideDownChecked() const
{
    return m_display->isUpsideDown();
}

int SensingSettingWidget::areaInputDelayIndex() const
{
    return m_sensing->areaInputDelayIndex();
}

// The index is the form's sensitivity, the same value setContamiWarningValue takes.
int SensingSettingWidget::contamiWarningIndex() const
{
    return m_contamination->sensitivity();
}

// The member pointer names the flag to change and leaves the others as they are. EDM, dual
// protection and muting use the same call with their own member.
void SensingSettingWidget::setEncoderInput(bool check)
{
    m_sensing->setInputUsed(&ActiveAreaLimits::InputUse::encoderUsed, check);
}

void SensingSettingWidget::setLaserOffMode(bool state)
{
    m_sensing->setLaserOffMode(state);
}

void SensingSettingWidget::setUpsideDownConfig(bool state)
{
    m_display->setUpsideDown(state);
    // Emitted on each call, even when the state is the one already set, so a listener should not
    // take it as proof of a change.
    emit upsideDownCheckToggled(state);
}

void SensingSettingWidget::setMinDetectWidth(int value)
{
    m_sensing->setMinDetectWidth(value);
}

void SensingSettingWidget::setAuxOutput1(int value)
{
    m_auxOutputs->setValue(0, value);
}

void SensingSettingWidget::setAuxOutput2(int value)
{
    m_auxOutputs->setValue(1, value);
}

void SensingSettingWidget::setInputDelay(int value)
{
    m_sensing->setInputDelay(value);
}

void SensingSettingWidget::setAreaInputDelayEnabled(bool value)
{
    m_sensing->setAreaInputDelayEnabled(value);
}

// The signal goes out before the forms get the language, so a slot that reads a text such as
// auxOutput1CurrentText may still see the previous one.
void SensingSettingWidget::setLanguage(QString language)
{
    emit languageChanged(language);
    m_sensing->setLanguage(language);
    m_auxOutputs->setLanguage(language);
    m_display->setLanguage(language);
}

void SensingSettingWidget::setDefinedArea(int value, bool blockSignal)
{
    m_sensing->setDefinedArea(value, blockSignal);
}

void SensingSettingWidget::setWarnActiveAreasActivated(bool value)
{
    m_sensing->setWarnActiveAreasActivated(value);
}

void SensingSettingWidget::setWarnOperationModeActivated(bool value)
{
    m_operationMode->setMasterSlaveWarningShown(value);
}

// Sets the same control as setDualProtectionBlockChecked, but leaves the form's second argument at
// its default where that one passes true.
void SensingSettingWidget::resetDualProtection(bool dualProtect)
{
    m_operationMode->setDualProtection(dualProtect);
}

void SensingSettingWidget::setDualProtectionBlockChecked(bool dualProtect)
{
    m_operationMode->setDualProtection(dualProtect, true);
}

void SensingSettingWidget::setDualProtectionEnabled(bool value)
{
    m_operationMode->setDualProtectionEnabled(value);
}

void SensingSettingWidget::setInputFixedMoeEnabled(bool value)
{
    m_sensing->setInputFixedModeEnabled(value);
}

// The flag from the sensing group, not the state of the control; see isDualProtectionChecked.
bool SensingSettingWidget::isDualProtection() const
{
    return m_sensing->inputUse().dualProtection;
}

void SensingSettingWidget::applyEdmUse(bool value)
{
    m_sensing->setInputUsed(&ActiveAreaLimits::InputUse::edmUsed, value);
}

void SensingSettingWidget::applyDualProtectUse(bool value)
{
    // The flag is set before the signal, so a slot that answers actualDualProtectSelected(true) by
    // calling isDualProtection already gets the new value.
    m_sensing->setInputUsed(&ActiveAreaLimits::InputUse::dualProtection, value);
    emit actualDualProtectSelected(value);
}

void SensingSettingWidget::applyMutingUse(bool value)
{
    m_sensing->setInputUsed(&ActiveAreaLimits::InputUse::mutingUsed, value);
}

void SensingSettingWidget::applyWarnOutputUse(bool value)
{
    // Choosing the warning output means dual protection is not selected, so true is reported as
    // actualDualProtectSelected(false). Switching it off emits nothing, and the sensing group's
    // flag is not touched here.
    if (value)
        emit actualDualProtectSelected(false);
}

void SensingSettingWidget::setContamiWarningValue(int value)
{
    m_contamination->setSensitivity(value);
}

void SensingSettingWidget::setInputModeType(SensingSetting::InputModeType type)
{
    m_sensing->setInputModeType(type);
}
