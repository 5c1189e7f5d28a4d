/*
 * Edits the encoder settings common to all patterns: the source of the area switching velocity,
 * hardware input use, the four encoder setup and the tolerances on a ZEB and an FSoE panel.
 * applyDefinition() stores the catalogue's selector description, and whether that is empty decides
 * between two modes: a choice of source, or one tolerance set shared by both panels. User changes
 * go through rebuildSelectorChoices() and applyEnableRules() before changeDependenceSettings() is
 * emitted. load() takes two more conditions from the interlocks and patterns, and these steer the
 * same rules until the next load.
 */
#include "encodercommonsettingwidget.h"

#include "settings/fieldbounds.h"
#include "catalogue/settingfieldranges.h"
#include "encodercommonfsoesettingwidget.h"
#include "encodercommonzebsettingwidget.h"
#include "catalogue/currentlanguagecode.h"
#include "settingfields/widgetmanager.h"
#include "settingfields/widgetmanagerfactory.h"
#include "settings/encoderinputsetting.h"
#include "settings/interlocksetting.h"
#include "settings/mutingsetting.h"
#include "settings/safetysensorsettings.h"
#include "settings/sensingsetting.h"
#include "widgets/tabwidgetv2.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QLabel>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
// These indexes must match the order in which the constructor adds the two panels.
enum { ZebTab = 0, FSoETab = 1 };

bool encoderTabFlag(const QJsonObject &definition, const char *key)
{
    // Just a real JSON true counts; a missing key, the number 1 or the string "true" all give
    // false.
    const QJsonValue value = definition.value(QLatin1String(key));
    return value.isBool() && value.toBool();
}
} // namespace

EncoderCommonSettingWidget::EncoderCommonSettingWidget(QWidget *parent)
    : ISensorSettingWidget(parent),
      m_zebPanel(new EncoderCommonZEBSettingWidget),
      m_fsoePanel(new EncoderCommonFSoESettingWidget)
{
    // Creates the tab widget and all controls used below, so it has to come first.
    setupUi();
    m_tabs->addTab(m_zebPanel, QStringLiteral("ZEB"));
    m_tabs->addTab(m_fsoePanel, QStringLiteral("FSoE"));

    // The rules run before the signal, so that receivers find the controls settled. The rules may
    // set this box themselves and so re-enter here; that ends because setChecked() emits nothing
    // when the state stays the same.
    connect(m_hardwareInput, &QCheckBox::toggled, this, [this] {
        applyEnableRules();
        emit changeDependenceSettings();
    });
    // The choices depend on this box, and the rules on the selected choice, hence this order.
    connect(m_use4Input, &QGroupBox::toggled, this, [this] {
        rebuildSelectorChoices();
        applyEnableRules();
        emit changeDependenceSettings();
    });
    // One button is enough: the two exclude each other, so each switch of side also toggles this
    // one, and the signal goes out once.
    connect(m_rightSide12, &QRadioButton::toggled, this,
            &EncoderCommonSettingWidget::changeDependenceSettings);
    // Waits for the end of the edit instead of reacting to each digit. A setValue() from load()
    // does not raise this signal.
    connect(m_agvSpinBox, &QSpinBox::editingFinished, this,
            &EncoderCommonSettingWidget::changeDependenceSettings);
    connect(m_zebPanel, &EncoderCommonZEBSettingWidget::encoderLimitAbsoluteSpeedChanged, this,
            &EncoderCommonSettingWidget::changeDependenceSettings);
    // Sets a consistent start state: with no definition and the box unchecked, the FSoE tab is the
    // enabled and current one.
    applyEnableRules();
}

EncoderCommonSettingWidget::~EncoderCommonSettingWidget()
{
    // A hidden tab's panel has no parent: the panels are deleted here, whether the tab widget
    // took them with it or not.
    delete m_tabs;
    // Relies on these pointers having become null if the tab widget has already deleted the
    // panels, since deleting null does nothing.
    delete m_zebPanel;
    delete m_fsoePanel;
}

EncoderCommonZEBSettingWidget *EncoderCommonSettingWidget::zebPanel() const
{
    return m_zebPanel;
}

EncoderCommonFSoESettingWidget *EncoderCommonSettingWidget::fsoePanel() const
{
    return m_fsoePanel;
}

WidgetManager *EncoderCommonSettingWidget::areaSwitchingSelector() const
{
    return m_selector;
}

void EncoderCommonSettingWidget::setupUi()
{
    setObjectName(QStringLiteral("EncoderCommonSettingWidget"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    m_inputSettingsGroupBox = new QGroupBox(this);
    m_inputSettingsGroupBox->setObjectName(QStringLiteral("inputSettingsGroupBox"));
    QFont bold = m_inputSettingsGroupBox->font();
    bold.setWeight(75);
    m_inputSettingsGroupBox->setFont(bold);
    auto *group = new QVBoxLayout(m_inputSettingsGroupBox);
    m_warningLabel = new QLabel(m_inputSettingsGroupBox);
    m_warningLabel->setObjectName(QStringLiteral("encoderWarningLabel"));
    m_warningLabel->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    group->addWidget(m_warningLabel);

    group->addWidget(buildInputSettingRow());

    group->addWidget(buildFourEncoderGroup());
    layout->addWidget(m_inputSettingsGroupBox);

    m_tabs = new TabWidgetV2(this);
    m_tabs->setObjectName(QStringLiteral("encoderSettingTabWidget"));
    layout->addWidget(m_tabs);
    layout->addStretch(1);
    // Needs every labelled control to exist, so it stays at the end.
    retranslateUi();
}

// The source of the area switching velocity beside the use of the hardware inputs.
QWidget *EncoderCommonSettingWidget::buildInputSettingRow()
{
    auto *inputSetting = new QWidget(m_inputSettingsGroupBox);
    inputSetting->setObjectName(QStringLiteral("inputSettingWidget"));
    QFont normal = inputSetting->font();
    // The surrounding group box is bold and child widgets inherit its font, so the weight is set
    // back for this row.
    normal.setWeight(50);
    inputSetting->setFont(normal);
    auto *row = new QHBoxLayout(inputSetting);
    row->setSpacing(5);
    row->setContentsMargins(0, 0, 0, 0);
    m_areaInputSettingWidget = new QWidget(inputSetting);
    m_areaInputSettingWidget->setObjectName(QStringLiteral("areaInputSettingWidget"));
    auto *areaRow = new QHBoxLayout(m_areaInputSettingWidget);
    areaRow->setContentsMargins(0, 0, 0, 0);
    m_areaInputLabel = new QLabel(m_areaInputSettingWidget);
    m_areaInputLabel->setObjectName(QStringLiteral("areaInputLabel"));
    areaRow->addWidget(m_areaInputLabel);
    // Stays an empty container with a layout until rebuildSelectorChoices() puts the selector into
    // it.
    m_areaSwitchWidget = new QWidget(m_areaInputSettingWidget);
    m_areaSwitchWidget->setObjectName(QStringLiteral("areaSwitchWidget"));
    auto *switchLayout = new QHBoxLayout(m_areaSwitchWidget);
    switchLayout->setSpacing(0);
    switchLayout->setContentsMargins(0, 0, 0, 0);
    areaRow->addWidget(m_areaSwitchWidget);
    row->addWidget(m_areaInputSettingWidget);
    m_splitLine = new QFrame(inputSetting);
    m_splitLine->setObjectName(QStringLiteral("inputSettingSplitLine"));
    m_splitLine->setFrameShape(QFrame::VLine);
    m_splitLine->setFrameShadow(QFrame::Sunken);
    row->addWidget(m_splitLine);
    m_hardwareInputSettingWidget = new QWidget(inputSetting);
    m_hardwareInputSettingWidget->setObjectName(QStringLiteral("hardwareInputSettingWidget"));
    auto *hardwareRow = new QHBoxLayout(m_hardwareInputSettingWidget);
    hardwareRow->setContentsMargins(0, 0, 0, 0);
    m_hardwareInput = new QCheckBox(m_hardwareInputSettingWidget);
    m_hardwareInput->setObjectName(QStringLiteral("hardwareinputCheckBox"));
    hardwareRow->addWidget(m_hardwareInput);
    row->addWidget(m_hardwareInputSettingWidget);
    row->addStretch(1);
    return inputSetting;
}

// The checkable 4 encoder configuration: the AGV width and the side of the right encoders.
QGroupBox *EncoderCommonSettingWidget::buildFourEncoderGroup()
{
    m_use4Input = new QGroupBox(m_inputSettingsGroupBox);
    m_use4Input->setObjectName(QStringLiteral("use4InputCheckBox"));
    m_use4Input->setCheckable(true);
    m_use4Input->setChecked(false);
    auto *fourRow = new QHBoxLayout(m_use4Input);
    m_agvGroup = new QGroupBox(m_use4Input);
    m_agvGroup->setObjectName(QStringLiteral("agvSettingGroupBox"));
    auto *agvRow = new QHBoxLayout(m_agvGroup);
    m_agvSpinBox = new QSpinBox(m_agvGroup);
    m_agvSpinBox->setObjectName(QStringLiteral("agvSpinBox"));
    // Both the range and the caption below come from these bounds, so they agree.
    const FieldBounds::Bounds width = FieldBounds::of(FieldBounds::AgvWidth);
    m_agvSpinBox->setRange(width.minimum, width.maximum);
    m_agvSpinBox->setMinimumWidth(60);
    agvRow->addWidget(m_agvSpinBox);
    auto *agvLabel = new QLabel(
        QStringLiteral("%1 - %2 [cm]").arg(width.minimum).arg(width.maximum), m_agvGroup);
    agvLabel->setObjectName(QStringLiteral("agvLabel"));
    agvLabel->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    agvRow->addWidget(agvLabel);
    fourRow->addWidget(m_agvGroup);
    // The radio buttons share this parent, which is what makes them exclude each other.
    m_rightSideGroup = new QGroupBox(m_use4Input);
    m_rightSideGroup->setObjectName(QStringLiteral("rightSideSettingGroupBox"));
    auto *sideRow = new QHBoxLayout(m_rightSideGroup);
    m_rightSide12 = new QRadioButton(m_rightSideGroup);
    m_rightSide12->setObjectName(QStringLiteral("rightSideEnc12RadioButton"));
    m_rightSide12->setChecked(true);
    sideRow->addWidget(m_rightSide12);
    m_rightSide34 = new QRadioButton(m_rightSideGroup);
    m_rightSide34->setObjectName(QStringLiteral("rightSideEnc34RadioButton"));
    sideRow->addWidget(m_rightSide34);
    fourRow->addWidget(m_rightSideGroup);
    fourRow->addStretch(1);
    return m_use4Input;
}

void EncoderCommonSettingWidget::retranslateUi()
{
    m_inputSettingsGroupBox->setTitle(tr("Encoder input settings"));
    m_warningLabel->setText(tr(
        "Warning: Select the velocity such that the required safety distance does not exceed 5m."));
    m_areaInputLabel->setText(tr("Area switching velocity"));
    m_hardwareInput->setText(tr("Use hardware IO"));
    m_use4Input->setTitle(tr("4 Encoder configuration"));
    m_agvGroup->setTitle(tr("AGV width"));
    m_rightSideGroup->setTitle(tr("Right side encoders"));
    m_rightSide12->setText(tr("Encoder 1/2"));
    m_rightSide34->setText(tr("Encoder 3/4"));
}

void EncoderCommonSettingWidget::changeEvent(QEvent *event)
{
    ISensorSettingWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    retranslateUi();
    // The selector exists just after a definition has described one.
    if (m_selector)
        m_selector->setLanguage(currentLanguageCode());
}

int EncoderCommonSettingWidget::areaSwitchType() const
{
    // Gives 0 without a selector, and also when its value can't be read as an integer.
    return m_selector ? m_selector->localValue().toInt() : 0;
}

void EncoderCommonSettingWidget::applyDefinition(const QJsonObject &encoderInput)
{
    // The window's catalogues without a maximum are those of the first firmware's limit.
    m_zebPanel->setMaxTolerance(SettingFieldRanges::encoderToleranceMaximum(
        encoderInput, EncoderInputSetting::MAX_ERROR_TOLERANCE_VER_1_0_X));
    // Visibility is all that changes here; a hidden control keeps its state, and save() still
    // writes it.
    m_hardwareInputSettingWidget->setVisible(encoderTabFlag(encoderInput, "hwInputVisible"));
    m_use4Input->setVisible(encoderTabFlag(encoderInput, "use_encoder_input_34"));
    // Gives an empty object when the key is missing or holds something else. That emptiness is the
    // test for "no choice of source" in the rules, load() and save().
    m_definition = encoderInput.value(QStringLiteral("areaSwitchingCombobox")).toObject();
    // The choices come first because the rules read the selected one.
    rebuildSelectorChoices();
    applyEnableRules();
}

void EncoderCommonSettingWidget::rebuildSelectorChoices()
{
    const bool described = !m_definition.isEmpty();
    m_areaInputSettingWidget->setVisible(described);
    m_splitLine->setVisible(described);
    if (!described)
        return;
    // The control is created once and then reused, so later calls just refill its choices.
    if (!m_selector) {
        // A "widget_type" that names no known control leaves no selector: its value reads 0.
        m_selector = createWidgetManager(
            m_definition.value(QStringLiteral("widget_type")).toString().toLower(), this, nullptr);
        if (!m_selector)
            return;
        m_areaSwitchWidget->layout()->addWidget(m_selector->widget());
        connect(m_selector, &WidgetManager::localValueChanged, this, [this] {
            applyEnableRules();
            emit changeDependenceSettings();
        });
    }
    // Read before the list is refilled, so that the selection can be put back afterwards.
    const QVariant remembered = m_selector->localValue();
    if (m_definition.value(QStringLiteral("values")).isArray()) {
        // Choice list 1 applies when four encoders are checked and an enabled interlock uses its
        // hardware input; with just one of the two conditions it is list 0.
        const int id = m_use4Input->isChecked() && m_interlockOnHardware ? 1 : 0;
        // Refilling and restoring must not look like a change by the user, so the selector's
        // signals stay blocked to the end of this block.
        const QSignalBlocker blocker(m_selector.data());
        if (remembered.isValid())
            m_selector->setPreferredValue(remembered);
        m_selector->initializeFromModelById(m_definition, id);
        m_selector->setLocalValue(remembered);
    }
    m_selector->setLanguage(currentLanguageCode());
}

void EncoderCommonSettingWidget::applyEnableRules()
{
    const bool described = !m_definition.isEmpty();
    const int type = areaSwitchType();
    const bool fourEncoders = m_use4Input->isChecked();
    // First case: four encoders together with an interlock on hardware inputs leave no hardware
    // input for the encoders, so the box is cleared and locked. This case wins over the velocity
    // source tested below.
    if (fourEncoders && m_interlockOnHardware) {
        // During a load the stored state must survive, so the box is locked without being changed.
        if (!m_loading)
            m_hardwareInput->setChecked(false);
        m_hardwareInput->setEnabled(false);
    } else if (!described || type != EncoderInputSetting::ZebEncoderVelocity) {
        // Without a description, or with a source other than the ZEB velocity, the choice is free.
        m_hardwareInput->setEnabled(true);
    } else {
        // The ZEB velocity source needs the hardware inputs, so the box is checked and locked.
        if (!m_loading)
            m_hardwareInput->setChecked(true);
        m_hardwareInput->setEnabled(false);
    }
    // Read after the cases above, since they may have changed the box.
    const bool hardware = m_hardwareInput->isChecked();
    m_zebPanel->setEncoder34Visible(fourEncoders);
    m_fsoePanel->setEncoder34Visible(fourEncoders);
    bool vehicleEnabled = fourEncoders;
    // With the FSoE AGV velocity and no hardware input, width and side stay editable just when a
    // static pattern monitors an FSoE velocity. For example, four encoders, that source and no
    // such pattern disable both groups.
    if (fourEncoders && type == EncoderInputSetting::FSoEAgvVelocity && !hardware)
        vehicleEnabled = m_staticSensorVelocity;
    m_agvGroup->setEnabled(vehicleEnabled);
    m_rightSideGroup->setEnabled(vehicleEnabled);

    if (described) {
        if (hardware) {
            // Brings the ZEB tab to the front just when it becomes enabled; otherwise each run of
            // the rules would pull the user away from the FSoE tab.
            const bool wasDisabled = !m_tabs->isTabEnabled(ZebTab);
            m_tabs->setTabEnabled(ZebTab, true);
            if (wasDisabled)
                m_tabs->setCurrentIndex(ZebTab);
        } else {
            m_tabs->setTabEnabled(ZebTab, false);
            m_tabs->setCurrentIndex(FSoETab);
        }
    } else {
        // Without a choice of source exactly one panel is in use, so one tab is enabled and the
        // other disabled.
        m_tabs->setTabEnabled(ZebTab, hardware);
        m_tabs->setTabEnabled(FSoETab, !hardware);
        m_tabs->setCurrentIndex(hardware ? ZebTab : FSoETab);
    }
}

void EncoderCommonSettingWidget::load(SafetyData::SafetySensorSettings *settings)
{
    // Stays true until the function returns, on whichever path, and keeps applyEnableRules() from
    // overwriting the stored hardware flag while the controls are filled.
    const QScopedValueRollback<bool> loading(m_loading, true);
    EncoderInputSetting *input = settings->encoderInputSetting();
    const QList<InterlockSetting *> interlocks = settings->interlockSettings();
    const QList<bool> onHardware = settings->sensingSetting()->interlockHardwareInputUsed();
    m_interlockOnHardware = false;
    // Looks at the first two interlocks and stops at the first hit. With interlock 0 off,
    // interlock 1 on and inputs {true, false} the result is false, because the input of a disabled
    // interlock does not count.
    for (int index = 0; index < 2 && !m_interlockOnHardware; ++index) {
        if (index < interlocks.size() && interlocks.at(index)->enabled())
            m_interlockOnHardware = onHardware.value(index, false);
    }
    // Reset first, so that a condition from an earlier load can't remain.
    m_staticSensorVelocity = false;
    for (const EncoderPatternSetting &pattern : input->patterns()) {
        if (pattern.type() == StaticInput
            && (pattern.fsoeVelocityMonitoringEncoderCheck()
                || pattern.fsoeAngularVelocityMonitoringEncoderCheck()))
            m_staticSensorVelocity = true;
    }
    // Needed even if the four encoder box keeps its state, since the interlock condition found
    // above also selects the choice list.
    rebuildSelectorChoices();
    applyEnableRules();

    // Comes before the selector value: a change here rebuilds the choices, and the stored type has
    // to meet the final list.
    m_use4Input->setChecked(input->encoder34Use());
    m_agvSpinBox->setValue(input->baseLine());
    // Any other stored side, including "not used", shows as encoders 1/2.
    if (input->rightSide() == EncoderInputSetting::ENCODER_34_ARE_RIGHT)
        m_rightSide34->setChecked(true);
    else
        m_rightSide12->setChecked(true);
    if (m_selector)
        m_selector->setLocalValue(int(input->areaSwitchType()));
    m_hardwareInput->setChecked(input->hardwareInputUsed());
    // Called directly because the setters above emit nothing when a value is unchanged, and the
    // rules would then miss the new load conditions.
    applyEnableRules();

    m_zebPanel->setTolerance12(input->errorTolerance());
    m_zebPanel->setTolerance34(input->errorTolerance34());
    // Without a choice of source the hardware tolerances stand for both panels. Stored values of
    // 10 for hardware and 20 for FSoE then show 10 on the FSoE panel too.
    const bool shared = m_definition.isEmpty() && input->hardwareInputUsed();
    m_fsoePanel->setTolerance12(shared ? input->errorTolerance() : input->fsoeErrorTolerance12());
    m_fsoePanel->setTolerance34(shared ? input->errorTolerance34() : input->fsoeErrorTolerance34());
    QList<int> pulses;
    for (int encoder = 0; encoder < 4; ++encoder)
        pulses.append(input->encoderPulse(encoder));
    m_zebPanel->setEncoderPulses(pulses);
}

void EncoderCommonSettingWidget::save(SafetyData::SafetySensorSettings *settings)
{
    EncoderInputSetting *input = settings->encoderInputSetting();
    const bool fourEncoders = m_use4Input->isChecked();
    const bool hardware = m_hardwareInput->isChecked();
    // Without a selector this stores the type with the value 0.
    input->setAreaSwitchType(EncoderInputSetting::EncoderAreaSwitchingType(areaSwitchType()));
    input->setEncoder34Use(fourEncoders);
    // With two encoders the radio buttons are ignored and the side is stored as not used.
    if (!fourEncoders)
        input->setRightSide(EncoderInputSetting::ENCODER_34_NOT_USED);
    else
        input->setRightSide(m_rightSide12->isChecked() ? EncoderInputSetting::ENCODER_12_ARE_RIGHT
                                                       : EncoderInputSetting::ENCODER_34_ARE_RIGHT);
    // Width, pulses and tolerances are stored even while their controls are disabled or hidden.
    input->setBaseLine(m_agvSpinBox->value());
    input->setHardwareInputUsed(hardware);
    input->setErrorTolerance(m_zebPanel->tolerance12());
    input->setErrorTolerance34(m_zebPanel->tolerance34());
    input->setEncoderPulse(m_zebPanel->encoderPulses());
    input->setFSoEErrorTolerance12(m_fsoePanel->tolerance12());
    input->setFSoEErrorTolerance34(m_fsoePanel->tolerance34());
    // Overwrites the four tolerances set just above. With hardware off, 10 on the ZEB panel and 20
    // on the FSoE panel, all values of that pair become 20, which load() then reads back the same
    // for both panels.
    if (m_definition.isEmpty()) {
        // Without a choice of source the two pairs are one setting: the panel in use decides.
        const int tolerance12 = hardware ? m_zebPanel->tolerance12() : m_fsoePanel->tolerance12();
        const int tolerance34 = hardware ? m_zebPanel->tolerance34() : m_fsoePanel->tolerance34();
        input->setErrorTolerance(tolerance12);
        input->setErrorTolerance34(tolerance34);
        input->setFSoEErrorTolerance12(tolerance12);
        input->setFSoEErrorTolerance34(tolerance34);
    }
    // This window never uses input E or the input terminals of encoders 3 and 4.
    input->setInputEEnabled(false);
    input->setEncoder3Tarminal(EncoderInputSetting::ENCODER_INPUT_TERMINAL_NOT_USED);
    input->setEncoder4Tarminal(EncoderInputSetting::ENCODER_INPUT_TERMINAL_NOT_USED);
    settings->setEncoderInputSetting(input);
}
