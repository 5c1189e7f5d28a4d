#include "sensingsettingwidget.h"

#include "catalogue/firmwareprofile.h"
#include "catalogue/jsonvalues.h"
#include "definitioneditor.h"
#include "functionpageform.h"
#include "settingfields/currentlanguagecode.h"
#include "settingfields/localizedjsonstring.h"
#include "settingfields/widgetmanager.h"
#include "settings/jsondescriptionvalues.h"
#include "settings/settingsmetatypes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

const QString SensingPageWarningStyle = QStringLiteral("color: rgb(255, 0, 0);");

QLabel *sensingPageWarning(const char *name, QWidget *parent)
{
    auto *label
        = FunctionPageForm::make<QLabel>(QLatin1String(name), parent, FunctionPageForm::Bold);
    label->setStyleSheet(SensingPageWarningStyle);
    label->hide();
    return label;
}

QFrame *sensingPageCountFrame(const char *name, QLabel **caption, const char *captionName,
                              QLabel **count, const char *countName, QWidget *parent)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(name));
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Raised);
    auto *layout = new QVBoxLayout(frame);
    *caption = FunctionPageForm::make<QLabel>(QLatin1String(captionName), frame);
    *count = FunctionPageForm::make<QLabel>(QLatin1String(countName), frame);
    (*caption)->setAlignment(Qt::AlignCenter);
    (*count)->setAlignment(Qt::AlignCenter);
    (*count)->setText(QStringLiteral("0"));
    layout->addWidget(*caption);
    layout->addWidget(*count);
    return frame;
}

} // namespace

SensingSettingWidget::SensingSettingWidget(QWidget *parent) : QWidget(parent)
{
    registerSettingsMetaTypes();
    buildForm();
    retranslate();

    connect(m_laserOff, &QCheckBox::toggled, this,
            [this](bool state) { updateLaserOffModeText(state); });
    connect(m_upsideDown, &QCheckBox::toggled, this,
            [this](bool state) { updateUpsidedownText(state); });
    connect(m_areaInputDelay, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SensingSettingWidget::actualAreaInpDelayChanged);
    connect(this, &SensingSettingWidget::activeAreaMaxChanged, this,
            &SensingSettingWidget::setActualActiveAreaMaximum);
    connect(m_dualProtectOutput, &QRadioButton::toggled, this,
            &SensingSettingWidget::applyDualProtectUse);
    connect(m_warningOutput, &QRadioButton::toggled, this,
            &SensingSettingWidget::applyWarnOutputUse);
    connect(m_areaDefinedCount, &QSpinBox::editingFinished, this,
            &SensingSettingWidget::areaCountEditFinishedNotifi);
    connect(m_areaDefinedCount, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &SensingSettingWidget::areaCountEditingNotifi);
    connect(m_inputPair, &QRadioButton::toggled, this, &SensingSettingWidget::inputPairToggled);
    connect(m_inputFixed, &QRadioButton::toggled, this, &SensingSettingWidget::inputFixedToggled);

    m_areaDefinedCount->setValue(1);
    m_areaDefinedCount->clearFocus();
    takeAreaCount(1);
    emit activeAreaCountEditing(m_definedAreaCount);
    emit activeAreaCountEditFinished(m_definedAreaCount);
    m_areaInputDelay->setCurrentIndex(0);
    m_warningOutput->setChecked(true);
    setInputModeType(SensingSetting::PairInputMode);
}

void SensingSettingWidget::buildForm()
{
    auto *pageLayout = new QVBoxLayout(this);
    buildSensingGroup();
    pageLayout->addWidget(m_sensingGroup);
    buildOutputGroups(pageLayout);
    pageLayout->addStretch();
}

// Minimum detection width, input mode, active areas, area input delay and laser off.
void SensingSettingWidget::buildSensingGroup()
{
    m_sensingGroup = FunctionPageForm::make<QGroupBox>(QStringLiteral("sensingGroupBox"), this,
                                                       FunctionPageForm::Bold);
    auto *sensingLayout = new QVBoxLayout(m_sensingGroup);

    m_minWidthWidget = new QWidget(m_sensingGroup);
    m_minWidthWidget->setObjectName(QStringLiteral("minWidthWidget"));
    auto *minWidthLayout = new QVBoxLayout(m_minWidthWidget);
    minWidthLayout->setContentsMargins(0, 0, 0, 0);
    m_minDetectWidthRow
        = FunctionPageForm::row(QLatin1String("minDetectWidthWidget"), m_minWidthWidget);
    m_minDetectWidthLabel
        = FunctionPageForm::make<QLabel>(QLatin1String("minDetectWidthLabel"), m_minDetectWidthRow);
    m_minDetectWidthRow->layout()->addWidget(m_minDetectWidthLabel);
    m_maxProtectDist
        = FunctionPageForm::make<QLabel>(QLatin1String("maxProtectDist"), m_minWidthWidget);
    m_maxProtectDist->setStyleSheet(SensingPageWarningStyle);
    m_maxProtectDist->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    minWidthLayout->addWidget(m_minDetectWidthRow);
    minWidthLayout->addWidget(m_maxProtectDist);
    sensingLayout->addWidget(m_minWidthWidget);

    m_inputFixedGroup = FunctionPageForm::make<QGroupBox>(QStringLiteral("InputFixedGroupBox"),
                                                          m_sensingGroup, FunctionPageForm::Bold);
    auto *inputFixedLayout = new QHBoxLayout(m_inputFixedGroup);
    auto *select
        = FunctionPageForm::row(QLatin1String("InputFixedinputSelectWidget"), m_inputFixedGroup);
    delete select->layout();
    auto *selectLayout = new QVBoxLayout(select);
    selectLayout->setContentsMargins(0, 0, 0, 0);
    m_inputPair
        = FunctionPageForm::make<QRadioButton>(QLatin1String("InputPairRadioButton"), select);
    m_inputFixed
        = FunctionPageForm::make<QRadioButton>(QLatin1String("InputFixedRadioButton"), select);
    selectLayout->addWidget(m_inputPair);
    selectLayout->addWidget(m_inputFixed);
    m_inputFixedDetail
        = FunctionPageForm::row(QLatin1String("InputFixedDetailWidget"), m_inputFixedGroup);
    m_inputFixedDetail->layout()->addWidget(sensingPageCountFrame(
        "InputFixed_InputCountFrame", &m_inputCountText, "InputFixed_InputCountText", &m_inputCount,
        "InputFixed_InputCount", m_inputFixedDetail));
    m_inputFixedDetail->layout()->addWidget(sensingPageCountFrame(
        "InputFixed_HighCountFrame", &m_highCountText, "InputFixed_HighCountText", &m_highCount,
        "InputFixed_HighCount", m_inputFixedDetail));
    inputFixedLayout->addWidget(select);
    inputFixedLayout->addWidget(m_inputFixedDetail);
    inputFixedLayout->addStretch();
    sensingLayout->addWidget(m_inputFixedGroup);

    m_activeAreaWidget = FunctionPageForm::row(QLatin1String("activeAreaWidget"), m_sensingGroup);
    m_areaLabel = FunctionPageForm::make<QLabel>(QLatin1String("Area"), m_activeAreaWidget);
    m_areaDefinedCount
        = FunctionPageForm::make<QSpinBox>(QLatin1String("areaDefinedCount"), m_activeAreaWidget);
    m_areaDefinedCount->setRange(1, 32);
    m_areaDefinedCount->setSingleStep(1);
    m_activeAreaWidget->layout()->addWidget(m_areaLabel);
    m_activeAreaWidget->layout()->addWidget(m_areaDefinedCount);
    sensingLayout->addWidget(m_activeAreaWidget);
    m_warnActiveAreas = sensingPageWarning("warnActiveAreas", m_sensingGroup);
    sensingLayout->addWidget(m_warnActiveAreas);

    m_areaInputWidget = FunctionPageForm::row(QLatin1String("areaInputWidget"), m_sensingGroup);
    m_areaInputDelayLabel
        = FunctionPageForm::make<QLabel>(QLatin1String("areaInputDelayTitle"), m_areaInputWidget);
    m_areaInputDelay
        = FunctionPageForm::make<QComboBox>(QLatin1String("areaInputDelay"), m_areaInputWidget);
    m_areaInputWidget->layout()->addWidget(m_areaInputDelayLabel);
    m_areaInputWidget->layout()->addWidget(m_areaInputDelay);
    sensingLayout->addWidget(m_areaInputWidget);
    m_laserOff
        = FunctionPageForm::make<QCheckBox>(QLatin1String("laserOffCheckBox"), m_sensingGroup);
    sensingLayout->addWidget(m_laserOff);
}

// Operation mode, display, auxiliary outputs and contamination warning, one group each.
void SensingSettingWidget::buildOutputGroups(QVBoxLayout *pageLayout)
{
    m_operationModeGroup = FunctionPageForm::make<QGroupBox>(
        QStringLiteral("operationModeGroupBox"), this, FunctionPageForm::Bold);
    auto *operationLayout = new QVBoxLayout(m_operationModeGroup);
    m_warningOutput = FunctionPageForm::make<QRadioButton>(QLatin1String("warning_output"),
                                                           m_operationModeGroup);
    m_dualProtectOutput = FunctionPageForm::make<QRadioButton>(QLatin1String("dualProtect_output"),
                                                               m_operationModeGroup);
    m_warnOperationMode = sensingPageWarning("warnOperationMode", m_operationModeGroup);
    operationLayout->addWidget(m_warningOutput);
    operationLayout->addWidget(m_dualProtectOutput);
    operationLayout->addWidget(m_warnOperationMode);
    pageLayout->addWidget(m_operationModeGroup);

    m_nanoSegGroup = FunctionPageForm::make<QGroupBox>(QStringLiteral("nanoSegGroupBox"), this,
                                                       FunctionPageForm::Bold);
    auto *nanoLayout = new QVBoxLayout(m_nanoSegGroup);
    m_upsideDown
        = FunctionPageForm::make<QCheckBox>(QLatin1String("upsideDownCheckBox"), m_nanoSegGroup);
    nanoLayout->addWidget(m_upsideDown);
    pageLayout->addWidget(m_nanoSegGroup);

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

    m_contamiWarningGroup = FunctionPageForm::make<QGroupBox>(
        QStringLiteral("contamiWarningGroupBox"), this, FunctionPageForm::Bold);
    auto *contamiLayout = new QVBoxLayout(m_contamiWarningGroup);
    auto *contamiRow
        = FunctionPageForm::row(QLatin1String("contamimWarningWidget"), m_contamiWarningGroup);
    m_contamiWarningLabel
        = FunctionPageForm::make<QLabel>(QLatin1String("contamiWarningLabel"), contamiRow);
    m_contamiWarning
        = FunctionPageForm::make<QComboBox>(QLatin1String("contamiWarningComboBox"), contamiRow);
    contamiRow->layout()->addWidget(m_contamiWarningLabel);
    contamiRow->layout()->addWidget(m_contamiWarning);
    contamiLayout->addWidget(contamiRow);
    pageLayout->addWidget(m_contamiWarningGroup);
}

void SensingSettingWidget::retranslate()
{
    m_sensingGroup->setTitle(tr("Sensing settings"));
    m_minDetectWidthLabel->setText(tr("Minimum detection width"));
    m_maxProtectDist->setText(SensingSetting::maxProtectionDistanceText(0));
    m_inputFixedGroup->setTitle(tr("Area input mode"));
    m_inputPair->setText(tr("Pair input mode"));
    m_inputFixed->setText(tr("Fixed input mode"));
    m_inputCountText->setText(tr("Valid Input  Signals"));
    m_highCountText->setText(tr("Fixed(ON) Input Signals"));
    m_areaLabel->setText(tr("Active areas"));
    m_warnActiveAreas->setText(
        tr("Warning: Active areas of the master unit should\n match with all the salve units."));
    m_areaInputDelayLabel->setText(tr("Area input delay"));
    m_areaInputDelay->clear();
    m_areaInputDelay->addItems(
        { tr("30 ms"), tr("120 ms"), tr("270 ms"), tr("1 sec"), tr("2 sec") });
    m_operationModeGroup->setTitle(tr("Operation mode"));
    m_warningOutput->setText(tr("Protection1 + Warning1, 2"));
    m_dualProtectOutput->setText(tr("Protection1, 2"));
    m_warnOperationMode->setText(
        tr("Warning: Operation mode of the master unit should\n match with all the slave units."));
    m_nanoSegGroup->setTitle(QStringLiteral("LCD"));
    m_auxOutputGroup->setTitle(tr("Auxiliary Outputs"));
    m_aux[0].label->setText(tr("Auxiliary Output1"));
    m_aux[1].label->setText(tr("Auxiliary Output2"));
    m_contamiWarningGroup->setTitle(tr("Contamination warning"));
    m_contamiWarningLabel->setText(tr("Sensitivity"));
    m_contamiWarning->clear();
    m_contamiWarning->addItems({ tr("Low"), tr("Medium"), tr("High") });
    updateLaserOffModeText(m_laserOff->isChecked(), true);
    updateUpsidedownText(m_upsideDown->isChecked(), true);
}

void SensingSettingWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    const int delay = m_areaInputDelay->currentIndex();
    const int contamination = m_contamiWarning->currentIndex();
    {
        const QSignalBlocker blocker(m_areaInputDelay);
        retranslate();
        m_areaInputDelay->setCurrentIndex(delay);
        m_contamiWarning->setCurrentIndex(contamination);
    }
    if (m_minWidthEditor)
        setActualMinDetectWidth(m_minWidthEditor->localValue().toInt());
    setLanguage(currentLanguageCode());
}

void SensingSettingWidget::applyProfile(const FirmwareProfile &profile)
{
    applyDefinition(
        jsonObjectValue(profile.settingEditionModel(), QStringLiteral("sensing"), QJsonObject()));
}

void SensingSettingWidget::buildMinWidthEditor(const QJsonObject &definition)
{
    if (!m_minWidthEditor) {
        m_minWidthEditor = DefinitionEditor::create(QStringLiteral("minimum_detection_width"),
                                                    definition, this, m_minDetectWidthRow);
        if (!m_minWidthEditor)
            return;
        m_minDetectWidthLabel->setText(
            localizedJsonString(definition, QStringLiteral("title"), QStringLiteral("en")));
        connect(this, &SensingSettingWidget::languageChanged, m_minDetectWidthLabel,
                [this, definition](const QString &language) {
                    m_minDetectWidthLabel->setText(
                        localizedJsonString(definition, QStringLiteral("title"), language));
                });
        connect(m_minWidthEditor, &WidgetManager::localValueChanged, this,
                [this](const QVariant &value) { setActualMinDetectWidth(value.toInt()); });
    }
    const QJsonValue values = definition.value(QStringLiteral("values"));
    if (values.isArray())
        DefinitionEditor::refreshChoices(m_minWidthEditor, values.toArray(),
                                         jsonDefaultValue(definition));
}

void SensingSettingWidget::applyDefinition(const QJsonObject &sensing)
{
    const QJsonObject width
        = jsonObjectValue(sensing, QStringLiteral("minimum_detection_width"), QJsonObject());
    if (!width.isEmpty())
        buildMinWidthEditor(width);
    m_minWidthWidget->setVisible(!width.isEmpty());

    m_laserOff->setVisible(jsonBoolValue(sensing, QStringLiteral("laserOffMode"), false));

    const QJsonObject lcd
        = jsonObjectValue(sensing, QStringLiteral("nano_segment_display"), QJsonObject());
    const bool lcdVisible = jsonBoolValue(lcd, QStringLiteral("visible"), false);
    m_nanoSegGroup->setVisible(lcdVisible);
    m_lcdDefinition = lcdVisible && lcd.contains(QStringLiteral("title")) ? lcd : QJsonObject();
    if (m_lcdDefinition.isEmpty())
        m_nanoSegGroup->setTitle(QStringLiteral("LCD"));

    m_aux[0].definition
        = jsonObjectValue(sensing, QStringLiteral("auxiliary_output1"), QJsonObject());
    updateAuxOutput1Choices(false, false, true);
    m_aux[1].definition
        = jsonObjectValue(sensing, QStringLiteral("auxiliary_output2"), QJsonObject());
    updateAuxOutput2Choices(false, false, true);

    m_inputUse.encoderMaximumCheck
        = jsonBoolValue(sensing, QStringLiteral("maxAreaEncoderEnableCheck"), false);

    const bool contamination
        = jsonBoolValue(sensing, QStringLiteral("contamiWarningVisible"), false);
    m_contamiWarningGroup->setVisible(contamination);
    if (!contamination) {
        const QSignalBlocker blocker(m_contamiWarning);
        m_contamiWarning->setCurrentIndex(0);
    }

    const bool fixedMode = jsonBoolValue(sensing, QStringLiteral("InputFixedModeVisible"), false);
    m_inputFixedGroup->setVisible(fixedMode);
    if (!fixedMode) {
        const QSignalBlocker pairBlocker(m_inputPair);
        const QSignalBlocker fixedBlocker(m_inputFixed);
        m_inputModeType = SensingSetting::PairInputMode;
        m_inputPair->setChecked(true);
        m_inputFixedDetail->hide();
    }

    m_operationModeGroup->setVisible(
        jsonBoolValue(sensing, QStringLiteral("operationModeVisible"), true));
    m_activeAreaWidget->setVisible(
        jsonBoolValue(sensing, QStringLiteral("activeAreaVisible"), true));

    setLanguage(currentLanguageCode());
    setActualActiveAreaMaximum();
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
    return m_areaDefinedCount->value();
}

int SensingSettingWidget::minDetectWidth() const
{
    return m_minWidthEditor ? m_minWidthEditor->localValue().toInt() : -1;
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
    return m_dualProtectOutput->isChecked();
}

bool SensingSettingWidget::isLaserOffChecked() const
{
    return m_laserOff->isChecked();
}

bool SensingSettingWidget::isUpsideDownChecked() const
{
    return m_upsideDown->isChecked();
}

int SensingSettingWidget::areaInputDelayIndex() const
{
    return m_areaInputDelay->currentIndex();
}

int SensingSettingWidget::contamiWarningIndex() const
{
    return m_contamiWarning->currentIndex();
}

void SensingSettingWidget::setEncoderInput(bool check)
{
    m_inputUse.encoderUsed = check;
    emit activeAreaMaxChanged();
}

void SensingSettingWidget::setLaserOffMode(bool state)
{
    m_laserOff->setChecked(state);
    emit laserOffCheckToggled(state);
}

void SensingSettingWidget::setUpsideDownConfig(bool state)
{
    m_upsideDown->setChecked(state);
    emit upsideDownCheckToggled(state);
}

void SensingSettingWidget::setMinDetectWidth(int value)
{
    if (m_minWidthEditor)
        m_minWidthEditor->setLocalValue(value);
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
    m_areaInputDelay->setCurrentIndex(value);
}

void SensingSettingWidget::setAreaInputDelayEnabled(bool value)
{
    m_areaInputWidget->setEnabled(value);
    if (!value)
        m_areaInputDelay->setCurrentIndex(0);
}

void SensingSettingWidget::setLanguage(QString language)
{
    emit languageChanged(language);
    if (m_minWidthEditor)
        m_minWidthEditor->setLanguage(language);
    for (AuxOutput &aux : m_aux) {
        if (aux.editor)
            aux.editor->setLanguage(language);
    }
    if (!m_lcdDefinition.isEmpty())
        m_nanoSegGroup->setTitle(
            localizedJsonString(m_lcdDefinition, QStringLiteral("title"), language));
}

void SensingSettingWidget::setDefinedArea(int value, bool blockSignal)
{
    const QSignalBlocker blocker(blockSignal ? m_areaDefinedCount : nullptr);
    m_areaDefinedCount->setValue(value);
    m_definedAreaCount = value;
}

void SensingSettingWidget::setWarnActiveAreasActivated(bool value)
{
    m_warnActiveAreas->setVisible(value);
}

void SensingSettingWidget::setWarnOperationModeActivated(bool value)
{
    m_warnOperationMode->setVisible(value);
}

void SensingSettingWidget::resetDualProtection(bool dualProtect)
{
    if (dualProtect)
        m_dualProtectOutput->setChecked(true);
    else
        m_warningOutput->setChecked(true);
}

void SensingSettingWidget::setDualProtectionBlockChecked(bool dualProtect)
{
    // The two buttons are exclusive: the state changes by checking one of them.
    const QSignalBlocker dualBlocker(m_dualProtectOutput);
    const QSignalBlocker warningBlocker(m_warningOutput);
    if (dualProtect)
        m_dualProtectOutput->setChecked(true);
    else
        m_warningOutput->setChecked(true);
}

void SensingSettingWidget::setDualProtectionEnabled(bool value)
{
    if (!value && m_dualProtectOutput->isChecked())
        m_warningOutput->setChecked(true);
    m_dualProtectOutput->setEnabled(value);
}

void SensingSettingWidget::setInputFixedMoeEnabled(bool value)
{
    m_inputFixed->setEnabled(value);
}

void SensingSettingWidget::applyEdmUse(bool value)
{
    m_inputUse.edmUsed = value;
    emit activeAreaMaxChanged();
}

void SensingSettingWidget::applyDualProtectUse(bool value)
{
    m_inputUse.dualProtection = value;
    emit activeAreaMaxChanged();
    emit actualDualProtectSelected(value);
}

void SensingSettingWidget::applyMutingUse(bool value)
{
    m_inputUse.mutingUsed = value;
    emit activeAreaMaxChanged();
}

void SensingSettingWidget::applyWarnOutputUse(bool value)
{
    if (value)
        emit actualDualProtectSelected(false);
}

void SensingSettingWidget::setContamiWarningValue(int value)
{
    m_contamiWarning->setCurrentIndex(value);
}

void SensingSettingWidget::setInputModeType(SensingSetting::InputModeType type)
{
    if (type == SensingSetting::FixedInputMode)
        m_inputFixed->setChecked(true);
    else
        m_inputPair->setChecked(true);
    // Announced even when the button was already checked and did not toggle.
    takeInputModeType(type);
}

void SensingSettingWidget::inputPairToggled(bool value)
{
    if (value)
        takeInputModeType(SensingSetting::PairInputMode);
}

void SensingSettingWidget::inputFixedToggled(bool value)
{
    if (value)
        takeInputModeType(SensingSetting::FixedInputMode);
}

void SensingSettingWidget::takeInputModeType(SensingSetting::InputModeType type)
{
    m_inputModeType = type;
    m_inputFixedDetail->setVisible(type == SensingSetting::FixedInputMode);
    emit actualInputModeTypeChanged(type);
    emit activeAreaMaxChanged();
}

void SensingSettingWidget::areaCountEditingNotifi(int value)
{
    takeAreaCount(value);
    emit activeAreaCountEditing(m_definedAreaCount);
}

void SensingSettingWidget::setActualMinDetectWidth(int value)
{
    m_maxProtectDist->setText(SensingSetting::maxProtectionDistanceText(value));
    emit actualMinDetWidthChanged(value);
}

void SensingSettingWidget::updateLaserOffModeText(bool state, bool blockSignal)
{
    m_laserOff->setText(state ? tr("Laser off mode (Enabled)") : tr("Laser off mode (Disabled)"));
    if (!blockSignal)
        emit laserOffCheckToggled(state);
}

void SensingSettingWidget::updateUpsidedownText(bool state, bool blockSignal)
{
    m_upsideDown->setText(state ? tr("Upside down configuration (Enabled)")
                                : tr("Upside down configuration (Disabled)"));
    if (!blockSignal)
        emit upsideDownCheckToggled(state);
}

void SensingSettingWidget::setActualActiveAreaMaximum()
{
    if (m_inputModeType == SensingSetting::PairInputMode)
        m_areaDefinedCount->setMaximum(ActiveAreaLimits::pairModeMaximum(m_inputUse));
    else if (m_inputModeType == SensingSetting::FixedInputMode)
        m_areaDefinedCount->setMaximum(ActiveAreaLimits::fixedModeMaximum(m_inputUse));
    m_areaDefinedCount->clearFocus();
    takeAreaCount(m_areaDefinedCount->value());
    emit activeAreaCountEditing(m_definedAreaCount);
    emit activeAreaCountEditFinished(m_definedAreaCount);
}

void SensingSettingWidget::areaCountEditFinishedNotifi()
{
    m_areaDefinedCount->clearFocus();
    takeAreaCount(m_areaDefinedCount->value());
    emit activeAreaCountEditing(m_definedAreaCount);
    emit activeAreaCountEditFinished(m_definedAreaCount);
}

void SensingSettingWidget::takeAreaCount(int count)
{
    m_definedAreaCount = count;
    updateInputSignalCounts();
}

void SensingSettingWidget::updateInputSignalCounts()
{
    const int inputs = ActiveAreaLimits::fixedModeInputCount(m_definedAreaCount);
    m_inputCount->setText(QString::number(inputs));
    m_highCount->setText(QString::number(inputs / 2));
}
