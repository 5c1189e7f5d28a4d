#include "sensingcommonsettingwidget.h"

#include "catalogue/jsonvalues.h"
#include "catalogue/firmwareprofile.h"
#include "settingfields/cataloguecontrol.h"
#include "settingfields/currentlanguagecode.h"
#include "settingfields/localizedjsonstring.h"
#include "settingfields/widgetmanager.h"
#include "settings/safetysensorsettings.h"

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
// Areas a fixed input mode can select with n free inputs (half of them on): C(n, n/2), 10
// inputs capped at 128.
int fixedModeAreasOfInputs(int inputs)
{
    switch (inputs) {
    case 2:
        return 2;
    case 4:
        return 6;
    case 6:
        return 20;
    case 8:
        return 70;
    default:
        return 128;
    }
}

QWidget *sensingRow(QWidget *parent, const char *name, QLayout *into)
{
    auto *row = new QWidget(parent);
    row->setObjectName(QLatin1String(name));
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    into->addWidget(row);
    return row;
}

QLabel *sensingLabel(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    if (parent->layout())
        parent->layout()->addWidget(label);
    return label;
}

// One boxed frame of the fixed-mode detail row: a caption over a number.
void addSensingCountFrame(QWidget *row, const char *textName, const char *countName, QLabel **text,
                          QLabel **count)
{
    auto *frame = new QFrame(row);
    frame->setFrameShape(QFrame::Box);
    auto *layout = new QVBoxLayout(frame);
    *text = sensingLabel(frame, textName);
    *count = sensingLabel(frame, countName);
    (*text)->setAlignment(Qt::AlignCenter);
    (*count)->setAlignment(Qt::AlignCenter);
    (*count)->setText(QStringLiteral("0"));
    row->layout()->addWidget(frame);
    Q_UNUSED(layout)
}
} // namespace

SensingCommonSettingWidget::SensingCommonSettingWidget(QWidget *parent)
    : ISensorSettingWidget(parent)
{
    buildForm();
    retranslate();
    connect(m_laserOffCheckBox, &QCheckBox::toggled, this,
            [this](bool state) { updateLaserOffModeText(state, false); });
    connect(m_areaInputDelay, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SensingCommonSettingWidget::actualAreaInpDelayChanged);
    connect(m_areaSpinBox, &QSpinBox::editingFinished, this,
            &SensingCommonSettingWidget::areaCountEditFinishedNotifi);
    connect(m_areaSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &SensingCommonSettingWidget::areaCountEditingNotifi);
    connect(m_pairButton, &QRadioButton::toggled, this,
            &SensingCommonSettingWidget::inputPairToggled);
    connect(m_fixedButton, &QRadioButton::toggled, this,
            &SensingCommonSettingWidget::inputFixedToggled);
    m_areaSpinBox->setValue(1);
    areaCountEditFinishedNotifi();
    m_areaInputDelay->setCurrentIndex(0);
    m_pairButton->setChecked(true);
    setActualActiveAreaMaximum();
    m_warnActiveAreasLabel->hide();
    m_fixedDetailWidget->hide();
}

void SensingCommonSettingWidget::buildForm()
{
    auto *outer = new QVBoxLayout(this);
    m_group = new QGroupBox(this);
    m_group->setObjectName(QStringLiteral("sensingSettingsGroupBox"));
    QFont bold = m_group->font();
    bold.setBold(true);
    m_group->setFont(bold);
    outer->addWidget(m_group);
    outer->addStretch();
    auto *rows = new QVBoxLayout(m_group);
    QFont normal = bold;
    normal.setBold(false);

    m_minDetectWidthWidget = sensingRow(m_group, "minDetectWidthWidget", rows);
    m_minDetectWidthLabel = sensingLabel(m_minDetectWidthWidget, "minDetectWidthLabel");
    m_maxProtectDistLabel = sensingLabel(m_group, "maxProtectDistLabel");
    rows->addWidget(m_maxProtectDistLabel);
    m_maxProtectDistLabel->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    m_maxProtectDistLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    m_inputModeGroup = new QGroupBox(m_group);
    m_inputModeGroup->setObjectName(QStringLiteral("InputFixedGroupBox"));
    auto *modeLayout = new QVBoxLayout(m_inputModeGroup);
    m_pairButton = new QRadioButton(m_inputModeGroup);
    m_pairButton->setObjectName(QStringLiteral("InputPairRadioButton"));
    m_fixedButton = new QRadioButton(m_inputModeGroup);
    m_fixedButton->setObjectName(QStringLiteral("InputFixedRadioButton"));
    modeLayout->addWidget(m_pairButton);
    modeLayout->addWidget(m_fixedButton);
    m_fixedDetailWidget = sensingRow(m_inputModeGroup, "InputFixedDetailWidget", modeLayout);
    addSensingCountFrame(m_fixedDetailWidget, "InputFixed_InputCountText", "InputFixed_InputCount",
                         &m_inputCountText, &m_inputCount);
    addSensingCountFrame(m_fixedDetailWidget, "InputFixed_HighCountText", "InputFixed_HighCount",
                         &m_highCountText, &m_highCount);
    rows->addWidget(m_inputModeGroup);

    m_activeAreaWidget = sensingRow(m_group, "activeAreaWidget", rows);
    m_areaLabel = sensingLabel(m_activeAreaWidget, "areaLabel");
    m_areaSpinBox = new QSpinBox(m_activeAreaWidget);
    m_areaSpinBox->setObjectName(QStringLiteral("areaDefinedCountSpinBox"));
    m_areaSpinBox->setRange(1, 32);
    m_activeAreaWidget->layout()->addWidget(m_areaSpinBox);
    m_warnActiveAreasLabel = sensingLabel(m_group, "warnActiveAreasLabel");
    m_warnActiveAreasLabel->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    m_warnActiveAreasLabel->setFont(bold);
    rows->addWidget(m_warnActiveAreasLabel);

    m_areaInputWidget = sensingRow(m_group, "areaInputWidget", rows);
    m_areaInputLabel = sensingLabel(m_areaInputWidget, "areaInputLabel");
    m_areaInputDelay = new QComboBox(m_areaInputWidget);
    m_areaInputDelay->setObjectName(QStringLiteral("areaInputDelay"));
    m_areaInputDelay->setEditable(false);
    m_areaInputWidget->layout()->addWidget(m_areaInputDelay);

    m_laserOffCheckBox = new QCheckBox(m_group);
    m_laserOffCheckBox->setObjectName(QStringLiteral("laserOffCheckBox"));
    m_laserOffCheckBox->setText(QStringLiteral("Laser off mode (Disabled)"));
    rows->addWidget(m_laserOffCheckBox);
    for (QWidget *child : m_group->findChildren<QWidget *>())
        child->setFont(normal);
    m_warnActiveAreasLabel->setFont(bold);
}

void SensingCommonSettingWidget::fillDelayItems()
{
    m_areaInputDelay->clear();
    m_areaInputDelay->addItems(
        { tr("30 ms"), tr("120 ms"), tr("270 ms"), tr("1 sec"), tr("2 sec") });
    m_areaInputDelay->setCurrentIndex(0);
}

void SensingCommonSettingWidget::retranslate()
{
    m_group->setTitle(tr("Sensing settings"));
    m_minDetectWidthLabel->setText(tr("Minimum detection width"));
    m_maxProtectDistLabel->setText(tr("Max protection distance: 2.1 m"));
    m_inputModeGroup->setTitle(tr("Area input mode"));
    m_pairButton->setText(tr("Pair input mode"));
    m_fixedButton->setText(tr("Fixed input mode"));
    m_inputCountText->setText(tr("Valid Input  Signals"));
    m_highCountText->setText(tr("Fixed(ON) Input Signals"));
    m_areaLabel->setText(tr("Active areas"));
    m_warnActiveAreasLabel->setText(
        tr("Warning: Active areas of the master unit should\n match with all the salve units."));
    m_areaInputLabel->setText(tr("Area input delay"));
    fillDelayItems();
}

int SensingCommonSettingWidget::activeAreaMaximum(int inputMode) const
{
    if (inputMode == SensingSetting::PairInputMode) {
        if (m_encoderAreaLimit && m_encoderUsed)
            return 128;
        const int divisor = m_mutingUsed ? (m_dualProtection ? 16 : 8) : (m_edmUsed ? 2 : 1);
        return 32 / divisor;
    }
    if (inputMode != SensingSetting::FixedInputMode)
        return 0;
    int freeInputs = 10;
    if (m_edmUsed)
        freeInputs -= 2;
    if (m_mutingUsed)
        freeInputs -= m_dualProtection ? 6 : 4;
    return fixedModeAreasOfInputs(freeInputs);
}

int SensingCommonSettingWidget::fixedModeInputCount(int areas)
{
    if (areas <= 1)
        return 0;
    if (areas == 2)
        return 2;
    if (areas <= 6)
        return 4;
    if (areas <= 20)
        return 6;
    if (areas <= 70)
        return 8;
    return 10;
}

void SensingCommonSettingWidget::updateInputCountDisplay()
{
    const int inputs = fixedModeInputCount(m_activeAreaCount);
    m_inputCount->setText(QString::number(inputs));
    m_highCount->setText(QString::number(inputs / 2));
}

void SensingCommonSettingWidget::activeAreaCountSettled()
{
    m_areaSpinBox->clearFocus();
    m_activeAreaCount = m_areaSpinBox->value();
    updateInputCountDisplay();
    emit activeAreaCountEditing(m_activeAreaCount);
    if (!m_activeAreaWidget->isHidden())
        emit activeAreaCountEditFinished(m_activeAreaCount);
}

void SensingCommonSettingWidget::setActualActiveAreaMaximum()
{
    const int maximum = activeAreaMaximum(m_inputMode);
    if (maximum <= 0)
        return;
    m_areaSpinBox->setMaximum(maximum);
    activeAreaCountSettled();
}

void SensingCommonSettingWidget::areaCountEditingNotifi(int value)
{
    m_activeAreaCount = value;
    updateInputCountDisplay();
    emit activeAreaCountEditing(value);
}

void SensingCommonSettingWidget::areaCountEditFinishedNotifi()
{
    activeAreaCountSettled();
}

void SensingCommonSettingWidget::inputPairToggled(bool checked)
{
    if (!checked)
        return;
    m_inputMode = SensingSetting::PairInputMode;
    m_fixedDetailWidget->hide();
    setActualActiveAreaMaximum();
}

void SensingCommonSettingWidget::inputFixedToggled(bool checked)
{
    if (!checked)
        return;
    m_inputMode = SensingSetting::FixedInputMode;
    m_fixedDetailWidget->show();
    setActualActiveAreaMaximum();
}

void SensingCommonSettingWidget::updateLaserOffModeText(bool state, bool blockSignal)
{
    m_laserOffCheckBox->setText(
        QStringLiteral("%1 %2").arg(tr("Laser off mode"), enableStateText(state)));
    if (!blockSignal)
        emit laserOffCheckToggled(state);
}

void SensingCommonSettingWidget::setActualMinDetectWidth(int index)
{
    m_maxProtectDistLabel->setText(SensingSetting::maxProtectionDistanceText(index));
    emit changeDependenceAreaSettings();
}

void SensingCommonSettingWidget::setLanguage(QString language)
{
    emit languageChanged(language);
    if (m_minDetectWidthManager)
        m_minDetectWidthManager->setLanguage(language);
}

void SensingCommonSettingWidget::setAreaInputDelayEnabled(bool enabled)
{
    m_areaInputWidget->setEnabled(enabled);
    if (!enabled)
        m_areaInputDelay->setCurrentIndex(0);
}

void SensingCommonSettingWidget::setWarnActiveAreasActivated(bool activated)
{
    m_warnActiveAreasLabel->setVisible(activated);
}

void SensingCommonSettingWidget::setMinDetectWidth(int value)
{
    if (m_minDetectWidthManager)
        m_minDetectWidthManager->setLocalValue(value);
}

void SensingCommonSettingWidget::setInputDelay(int index)
{
    m_areaInputDelay->setCurrentIndex(index);
}

void SensingCommonSettingWidget::setDefinedArea(int value, bool blockSignal)
{
    const QSignalBlocker blocker(blockSignal ? m_areaSpinBox : nullptr);
    m_areaSpinBox->setValue(value);
    m_activeAreaCount = m_areaSpinBox->value();
}

void SensingCommonSettingWidget::setLaserOffMode(bool state)
{
    m_laserOffCheckBox->setChecked(state);
    emit laserOffCheckToggled(state);
}

void SensingCommonSettingWidget::setInputFixedModeEnabled(bool enabled)
{
    m_fixedButton->setEnabled(enabled);
}

void SensingCommonSettingWidget::setInputModeType(int type)
{
    if (type == SensingSetting::FixedInputMode)
        m_fixedButton->setChecked(true);
    else
        m_pairButton->setChecked(true);
}

void SensingCommonSettingWidget::applyDefinition(const QJsonObject &settingEditionModel)
{
    const QJsonObject sensing
        = jsonObjectValue(settingEditionModel, QStringLiteral("sensing"), QJsonObject());
    const QJsonObject width
        = jsonObjectValue(sensing, QStringLiteral("minimum_detection_width"), QJsonObject());
    m_minDetectWidthWidget->setVisible(!width.isEmpty());
    m_maxProtectDistLabel->setVisible(!width.isEmpty());
    if (!width.isEmpty()) {
        if (!m_minDetectWidthManager) {
            m_minDetectWidthManager = createCatalogueControl(width, this, m_minDetectWidthWidget);
            if (m_minDetectWidthManager) {
                m_minDetectWidthLabel->setText(
                    localizedJsonString(width, QStringLiteral("title"), currentLanguageCode()));
                connect(this, &SensingCommonSettingWidget::languageChanged, m_minDetectWidthLabel,
                        [this, width](const QString &language) {
                            m_minDetectWidthLabel->setText(
                                localizedJsonString(width, QStringLiteral("title"), language));
                        });
                connect(m_minDetectWidthManager, &WidgetManager::localValueChanged, this,
                        [this](const QVariant &value) { setActualMinDetectWidth(value.toInt()); });
            } else {
                qWarning("Sensing field \"minimum_detection_width\" names no known widget type.");
            }
        }
        if (m_minDetectWidthManager)
            reconfigureCatalogueControl(m_minDetectWidthManager, width);
    }

    const bool fixedVisible
        = jsonBoolValue(sensing, QStringLiteral("InputFixedModeVisible"), false);
    m_inputModeGroup->setVisible(fixedVisible);
    if (!fixedVisible)
        m_pairButton->setChecked(true);
    const bool laserOff = jsonBoolValue(sensing, QStringLiteral("laserOffMode"), false);
    m_laserOffCheckBox->setVisible(laserOff);
    if (!laserOff) {
        m_laserOffCheckBox->setChecked(false);
        emit laserOffCheckToggled(false);
    }
    const bool areasVisible = jsonBoolValue(sensing, QStringLiteral("activeAreaVisible"), true);
    m_activeAreaWidget->setVisible(areasVisible);
    if (!areasVisible)
        setDefinedArea(1, true);
    m_encoderAreaLimit = jsonBoolValue(sensing, QStringLiteral("maxAreaEncoderEnableCheck"), false);
}

void SensingCommonSettingWidget::load(SafetyData::SafetySensorSettings *settings)
{
    m_mutingUsed = false;
    for (const MutingSetting *muting : settings->mutingSettings())
        m_mutingUsed = m_mutingUsed || muting->enabled();
    m_edmUsed = false;
    for (const EDMSetting *edm : settings->edmSettings())
        m_edmUsed = m_edmUsed || edm->enabled();
    m_dualProtection = settings->auxiliarySetting()->dualProtectionEnabled();
    m_encoderUsed = settings->encoderInputSetting()->enabled();

    const SensingSetting *sensing = settings->sensingSetting();
    setMinDetectWidth(sensing->minimumDetectionWidth());
    // The previous configuration's maximum must not clamp this one's count: only its own does.
    m_areaSpinBox->setMaximum(128);
    setDefinedArea(sensing->activeAreas(), false);
    m_areaInputDelay->setCurrentIndex(sensing->areaInputDelay());
    m_inputMode = sensing->inputModeType();
    m_fixedDetailWidget->setVisible(m_inputMode == SensingSetting::FixedInputMode);
    setInputModeType(m_inputMode);
    setActualActiveAreaMaximum();
    m_laserOffCheckBox->setChecked(settings->laserOffModeSetting()->enabled());
    emit laserOffCheckToggled(m_laserOffCheckBox->isChecked());
}

void SensingCommonSettingWidget::setFirmwareProfile(const FirmwareProfile &profile)
{
    m_areasChosenElsewhere = profile.model() == 1 || profile.model() == 3;
}

void SensingCommonSettingWidget::save(SafetyData::SafetySensorSettings *settings)
{
    SensingSetting *sensing = settings->sensingSetting();
    sensing->setMinimumDetectionWidth(
        m_minDetectWidthManager ? m_minDetectWidthManager->localValue().toInt() : -1);
    sensing->setInputModeType(SensingSetting::InputModeType(m_inputMode));
    if (!m_areasChosenElsewhere)
        sensing->setActiveAreas(m_areaSpinBox->value());
    sensing->setAreaInputDelay(m_areaInputDelay->currentIndex());
    settings->laserOffModeSetting()->setEnabled(m_laserOffCheckBox->isChecked());
}

void SensingCommonSettingWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_savedDelayIndex = m_areaInputDelay->currentIndex();
        {
            const QSignalBlocker blocker(m_areaInputDelay);
            retranslate();
            updateLaserOffModeText(m_laserOffCheckBox->isChecked(), true);
            m_areaInputDelay->setCurrentIndex(m_savedDelayIndex);
        }
        if (m_minDetectWidthManager)
            setActualMinDetectWidth(m_minDetectWidthManager->localValue().toInt());
        setLanguage(currentLanguageCode());
    }
    ISensorSettingWidget::changeEvent(event);
}
