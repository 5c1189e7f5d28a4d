#include "sensingsettingwidget.h"

#include "catalogue/firmwareprofile.h"
#include "catalogue/jsonvalues.h"
#include "definitioneditor.h"
#include "functionpageform.h"
#include "settingfields/contaminationwarningform.h"
#include "settingfields/currentlanguagecode.h"
#include "settingfields/localizedjsonstring.h"
#include "settingfields/operationmodeform.h"
#include "settingfields/sensinggroupform.h"
#include "settingfields/sensordisplayform.h"
#include "settingfields/widgetmanager.h"
#include "settings/jsondescriptionvalues.h"
#include "settings/settingsmetatypes.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

SensingSettingWidget::SensingSettingWidget(QWidget *parent) : QWidget(parent)
{
    registerSettingsMetaTypes();
    auto *pageLayout = new QVBoxLayout(this);
    m_sensing = new SensingGroupForm(SensingGroupForm::FunctionPageHost, this);
    pageLayout->addWidget(m_sensing);
    buildOutputGroups(pageLayout);
    pageLayout->addStretch();
    retranslate();
    connectSensingGroup();

    connect(m_display, &SensorDisplayForm::upsideDownToggled, this,
            &SensingSettingWidget::upsideDownCheckToggled);
    connect(m_operationMode, &OperationModeForm::dualProtectToggled, this,
            &SensingSettingWidget::applyDualProtectUse);
    connect(m_operationMode, &OperationModeForm::warningOutputToggled, this,
            &SensingSettingWidget::applyWarnOutputUse);
}

// The shared group's notices are the page's own.
void SensingSettingWidget::connectSensingGroup()
{
    m_sensing->handOnNotices(this, &SensingSettingWidget::laserOffCheckToggled,
                             &SensingSettingWidget::actualAreaInpDelayChanged,
                             &SensingSettingWidget::activeAreaCountEditing,
                             &SensingSettingWidget::activeAreaCountEditFinished);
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

    m_auxOutputGroup = FunctionPageForm::make<QGroupBox>(QStringLiteral("auxOutputGroupBox"), this,
                                                         FunctionPageForm::Bold);
    auto *auxLayout = new QVBoxLayout(m_auxOutputGroup);
    const char *rowNames[2] = { "auxOutput1Widget", "auxOutput2Widget" };
    const char *labelNames[2] = { "auxOutput1Label", "auxOutput2Label" };
    for (int output = 0; output < 2; ++output) {
        AuxOutput &aux = m_aux[output];
        aux.row = FunctionPageForm::row(QLatin1String(rowNames[output]), m_auxOutputGroup);
        aux.label = FunctionPageForm::make<QLabel>(QLatin1String(labelNames[output]), aux.row);
        aux.row->layout()->addWidget(aux.label);
        auxLayout->addWidget(aux.row);
    }
    pageLayout->addWidget(m_auxOutputGroup);

    m_contamination = new ContaminationWarningForm(this);
    pageLayout->addWidget(m_contamination);
}

void SensingSettingWidget::retranslate()
{
    m_auxOutputGroup->setTitle(tr("Auxiliary Outputs"));
    m_aux[0].label->setText(tr("Auxiliary Output1"));
    m_aux[1].label->setText(tr("Auxiliary Output2"));
}

// The sensing group follows the language by itself.
void SensingSettingWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    retranslate();
    setLanguage(currentLanguageCode());
}

void SensingSettingWidget::applyProfile(const FirmwareProfile &profile)
{
    applyDefinition(
        jsonObjectValue(profile.settingEditionModel(), QStringLiteral("sensing"), QJsonObject()));
}

void SensingSettingWidget::applyDefinition(const QJsonObject &sensing)
{
    m_sensing->applyDefinition(sensing);
    m_display->applyDefinition(sensing);

    m_aux[0].definition
        = jsonObjectValue(sensing, QStringLiteral("auxiliary_output1"), QJsonObject());
    updateAuxOutput1Choices(false, false, true);
    m_aux[1].definition
        = jsonObjectValue(sensing, QStringLiteral("auxiliary_output2"), QJsonObject());
    updateAuxOutput2Choices(false, false, true);

    m_contamination->applyDefinition(sensing);
    m_operationMode->setVisible(
        jsonBoolValue(sensing, QStringLiteral("operationModeVisible"), true));
    setLanguage(currentLanguageCode());
}

void SensingSettingWidget::updateAuxOutput1Choices(bool interlockUsed, bool mutingUsed,
                                                   bool blockSignals)
{
    updateAuxOutputChoices(0, interlockUsed, mutingUsed, blockSignals);
}

void SensingSettingWidget::updateAuxOutput2Choices(bool interlockUsed, bool mutingUsed,
                                                   bool blockSignals)
{
    updateAuxOutputChoices(1, interlockUsed, mutingUsed, blockSignals);
}

void SensingSettingWidget::updateAuxOutputChoices(int output, bool interlockUsed, bool mutingUsed,
                                                  bool blockSignals)
{
    AuxOutput &aux = m_aux[output];
    const QJsonObject definition = aux.definition;
    if (!aux.editor && !definition.isEmpty()) {
        aux.editor = DefinitionEditor::create(output == 0 ? QStringLiteral("auxiliary_output1")
                                                          : QStringLiteral("auxiliary_output2"),
                                              definition, this, aux.row);
        if (aux.editor) {
            QLabel *label = aux.label;
            label->setText(
                localizedJsonString(definition, QStringLiteral("title"), QStringLiteral("en")));
            connect(this, &SensingSettingWidget::languageChanged, label,
                    [label, definition](const QString &language) {
                        label->setText(
                            localizedJsonString(definition, QStringLiteral("title"), language));
                    });
            connect(aux.editor, &WidgetManager::localValueChanged, this,
                    [this, output](const QVariant &value) {
                        if (output == 0)
                            emit auxOutput1Changed(value.toInt());
                        else
                            emit auxOutput2Changed(value.toInt());
                    });
        }
    }
    aux.row->setVisible(!definition.isEmpty());
    // The group shows while either output is defined, so a model with output 1 alone can edit it.
    m_auxOutputGroup->setVisible(!m_aux[0].definition.isEmpty() || !m_aux[1].definition.isEmpty());
    if (output == 0)
        m_auxOutput1Visible = !definition.isEmpty();
    if (definition.isEmpty() || !aux.editor)
        return;

    const QSignalBlocker blocker(blockSignals ? aux.editor : nullptr);
    const int id = interlockUsed ? 1 : (mutingUsed ? 2 : 0);
    DefinitionEditor::refreshChoices(
        aux.editor, jsonModelArrayById(definition.value(QStringLiteral("values")).toArray(), id),
        jsonDefaultValue(definition));
}

void SensingSettingWidget::setAuxiliaryOutputEnabled(bool enabled)
{
    bool reset = false;
    for (AuxOutput &aux : m_aux) {
        if (!enabled && aux.editor && aux.editor->localValue().toInt() != 0) {
            aux.editor->setLocalValue(0);
            reset = true;
        }
        aux.row->setEnabled(enabled);
    }
    if (reset)
        emit auxSettingReseted();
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
    return m_aux[0].editor ? m_aux[0].editor->localValue().toInt() : 0;
}

int SensingSettingWidget::auxOutput2() const
{
    return m_aux[1].editor ? m_aux[1].editor->localValue().toInt() : 0;
}

QString SensingSettingWidget::auxOutput1CurrentText() const
{
    return m_aux[0].editor ? m_aux[0].editor->localValueText() : QString();
}

QString SensingSettingWidget::auxOutput2CurrentText() const
{
    return m_aux[1].editor ? m_aux[1].editor->localValueText() : QString();
}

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

int SensingSettingWidget::contamiWarningIndex() const
{
    return m_contamination->sensitivity();
}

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
    emit upsideDownCheckToggled(state);
}

void SensingSettingWidget::setMinDetectWidth(int value)
{
    m_sensing->setMinDetectWidth(value);
}

void SensingSettingWidget::setAuxOutput1(int value)
{
    if (m_aux[0].editor)
        m_aux[0].editor->setLocalValue(value);
}

void SensingSettingWidget::setAuxOutput2(int value)
{
    if (m_aux[1].editor)
        m_aux[1].editor->setLocalValue(value);
}

void SensingSettingWidget::setInputDelay(int value)
{
    m_sensing->setInputDelay(value);
}

void SensingSettingWidget::setAreaInputDelayEnabled(bool value)
{
    m_sensing->setAreaInputDelayEnabled(value);
}

void SensingSettingWidget::setLanguage(QString language)
{
    emit languageChanged(language);
    m_sensing->setLanguage(language);
    for (AuxOutput &aux : m_aux) {
        if (aux.editor)
            aux.editor->setLanguage(language);
    }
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
    m_sensing->setInputUsed(&ActiveAreaLimits::InputUse::dualProtection, value);
    emit actualDualProtectSelected(value);
}

void SensingSettingWidget::applyMutingUse(bool value)
{
    m_sensing->setInputUsed(&ActiveAreaLimits::InputUse::mutingUsed, value);
}

void SensingSettingWidget::applyWarnOutputUse(bool value)
{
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
