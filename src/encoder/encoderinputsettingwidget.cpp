#include "encoderinputsettingwidget.h"

#include "catalogue/firmwareprofile.h"
#include "encoderpatterndelegate.h"
#include "encoderpatternfit.h"
#include "encoderpatternmodel.h"
#include "encoderpatternstackedwidget.h"
#include "encoderpatterntable.h"
#include "formstyle.h"
#include "patterncommentedit.h"
#include "patterninputtable.h"
#include "settingfields/currentlanguagecode.h"
#include "settingfields/functionexecutionsupport.h"
#include "settingfields/localizedjsonstring.h"
#include "settingfields/widgetmanager.h"
#include "settings/abstractencoderspeedtablechecker.h"
#include "settings/encoderinputsetting.h"
#include "settings/encoderspeedchecks.h"
#include "settings/jsondescriptionvalues.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScopedPointer>
#include <QScrollArea>
#include <QSet>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
const char *const redCaptionStyle = "color: rgb(255, 0, 0);";
const char *const redCaptionStyle34 = "color : rgb(255, 0, 0)";

QLabel *encoderPageLabel(QWidget *parent, const char *name = nullptr)
{
    auto *label = new QLabel(parent);
    if (name)
        label->setObjectName(QString::fromLatin1(name));
    return label;
}

QLabel *redCaption(QWidget *parent, const char *name, const char *style)
{
    QLabel *label = encoderPageLabel(parent, name);
    label->setStyleSheet(QString::fromLatin1(style));
    return label;
}

QSpinBox *encoderPageSpinBox(QWidget *parent, const char *name, int min, int max, int value)
{
    auto *box = new QSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setRange(min, max);
    box->setValue(value);
    return box;
}

QFrame *verticalLine(QWidget *parent, const char *name = nullptr)
{
    auto *line = new QFrame(parent);
    if (name)
        line->setObjectName(QString::fromLatin1(name));
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

QHBoxLayout *rowOf(QWidget *widget)
{
    auto *layout = new QHBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

// Pulls a pair of window bounds into [-limit, limit]; true when one moved.
bool clampSpeedPair(long &from, long &to, long limit)
{
    const long oldFrom = from;
    const long oldTo = to;
    from = qMax(from, -limit);
    to = qMin(to, limit);
    return from != oldFrom || to != oldTo;
}

bool inEncoderDeadBand(long value)
{
    return value >= -10 && value <= 9;
}
} // namespace

EncoderInputSettingWidget::EncoderInputSettingWidget(QWidget *parent)
    : QWidget(parent),
      m_model(new EncoderPatternModel(this)),
      m_delegate(new EncoderPatternDelegate(this))
{
    setupUi();
    m_model->setPatternCount(4);

    m_encoderPulseWarn->hide();
    m_patternLabel->hide();
    m_patternComment->hide();
    m_encoderGroup_2->setChecked(false);
    m_inputTable->horizontalHeader()->show();
    UseEncoderInput_3_4Changed(false);

    connect(m_errorTolerance, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &EncoderInputSettingWidget::actualErrToleranceChanged);
    for (int encoder = 0; encoder < 4; ++encoder) {
        connect(pulseBox(encoder), QOverload<int>::of(&QSpinBox::valueChanged), this,
                [this, encoder](int value) { pulseChanged(encoder, value); });
    }
    connect(m_encoderGroup_2, &QGroupBox::toggled, this,
            &EncoderInputSettingWidget::UseEncoderInput_3_4Changed);
    connect(m_rightSide_1_2, &QCheckBox::toggled, this,
            [this](bool checked) { rightSideToggled(true, checked); });
    connect(m_rightSide_3_4, &QCheckBox::toggled, this,
            [this](bool checked) { rightSideToggled(false, checked); });
    connect(m_patternCountSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &EncoderInputSettingWidget::patternCountSpinChanged);
    connect(m_baseLine, QOverload<int>::of(&QSpinBox::valueChanged), m_patternStacked,
            &EncoderPatternStackedWidget::setCalculatorBaseLine);

    connect(this, &EncoderInputSettingWidget::activeAreaCountChanged, m_patternStacked,
            &EncoderPatternStackedWidget::selectAreaCountChanged);
    connect(m_patternStacked, &EncoderPatternStackedWidget::encoderSpeedChanged, this,
            &EncoderInputSettingWidget::encoderSpeedChanged);
    connect(m_patternStacked, &EncoderPatternStackedWidget::encoderSpeedChanged, this,
            &EncoderInputSettingWidget::encoderSettingsChanged);
    connect(m_patternStacked, &EncoderPatternStackedWidget::encoderAreaChanged, this,
            &EncoderInputSettingWidget::encoderAreaChanged);
    connect(m_patternStacked, &EncoderPatternStackedWidget::encoderAreaChanged, this,
            &EncoderInputSettingWidget::encoderSettingsChanged);
    connect(m_patternStacked, &EncoderPatternStackedWidget::staticAreaChanged, this,
            &EncoderInputSettingWidget::staticAreaChanged);

    setupInputTable();

    for (int count = 1; count <= 32; ++count)
        m_patternCount->addItem(tr("%1 patterns").arg(count), count);
    connect(m_patternCount, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &EncoderInputSettingWidget::updatePatternTable);
    m_patternCount->setCurrentIndex(3);
    updatePatternTable(3);
    m_patternCountSpinBox->setValue(4);
    m_patternCountWidget->hide();

    m_listView->setModel(m_model);
    m_listView->setItemDelegate(m_delegate);
    connect(m_listView, &EncoderPatternTable::currentSelectionChanged, this,
            &EncoderInputSettingWidget::selectPattern);
    m_listView->setCurrentSelectedIndex(0);

    for (int type = NotUsed; type <= EncoderInput; ++type)
        m_useType->addItem(EncoderPatternModel::useTypeText(type));
    connect(m_useType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &EncoderInputSettingWidget::changeUseType);
    // The list selected its row before the type items existed.
    selectPattern(m_listView->currentIndex().row());
}

void EncoderInputSettingWidget::setupUi()
{
    setObjectName(QStringLiteral("EncoderInputSettingWidget"));
    auto *top = new QVBoxLayout(this);
    top->setContentsMargins(0, 0, 0, 0);
    auto *scrollArea = new QScrollArea(this);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setFrameShape(QFrame::NoFrame);
    scrollArea->setWidgetResizable(true);
    auto *contents = new QWidget;
    contents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    auto *contentsLayout = new QVBoxLayout(contents);
    scrollArea->setWidget(contents);
    top->addWidget(scrollArea);

    // Encoder input settings.
    m_groupBox_3 = new QGroupBox(contents);
    m_groupBox_3->setObjectName(QStringLiteral("groupBox_3"));
    FormStyle::setWeight(m_groupBox_3, FormStyle::Bold);
    auto *group3 = new QVBoxLayout(m_groupBox_3);
    m_warningLabel = redCaption(m_groupBox_3, "label_5", redCaptionStyle);
    group3->addWidget(m_warningLabel);
    m_encoderPulseWarn = redCaption(m_groupBox_3, "encoderPulseWarn", redCaptionStyle);
    group3->addWidget(m_encoderPulseWarn);

    buildEncoderPair12(group3);
    buildEncoderPair34(group3);
    contentsLayout->addWidget(m_groupBox_3);
    contentsLayout->addWidget(buildPatternGroup(contents));
    retranslateUi();
}

// Encoders 1 and 2: tolerance, hardware input, side, pulses, velocities and pattern count.
void EncoderInputSettingWidget::buildEncoderPair12(QVBoxLayout *group3)
{
    auto *encoderWidget1 = new QWidget(m_groupBox_3);
    encoderWidget1->setObjectName(QStringLiteral("EncoderWidget_1"));
    FormStyle::setWeight(encoderWidget1, FormStyle::Normal);
    auto *encoderWidget1Layout = rowOf(encoderWidget1);
    m_encoderGroup_1 = new QGroupBox(encoderWidget1);
    m_encoderGroup_1->setObjectName(QStringLiteral("EncoderGroup_1"));
    encoderWidget1Layout->addWidget(m_encoderGroup_1);
    auto *group1 = new QVBoxLayout(m_encoderGroup_1);
    auto *params12 = new QWidget(m_encoderGroup_1);
    params12->setObjectName(QStringLiteral("EncoderParamWidget"));
    auto *params12Layout = new QVBoxLayout(params12);
    params12Layout->setContentsMargins(0, 0, 0, 0);
    group1->addWidget(params12);

    auto *toleranceWidget = new QWidget(params12);
    toleranceWidget->setObjectName(QStringLiteral("toleranceWidget"));
    m_toleranceLayout = rowOf(toleranceWidget);
    m_toleranceLabel = encoderPageLabel(toleranceWidget);
    m_toleranceLayout->addWidget(m_toleranceLabel);
    m_errorTolerance = encoderPageSpinBox(toleranceWidget, "errorTolerance", 0, 80, 0);
    m_toleranceLayout->addWidget(m_errorTolerance);
    m_errTolelabel = redCaption(toleranceWidget, "errTolelabel", redCaptionStyle);
    m_toleranceLayout->addWidget(m_errTolelabel);
    m_inputESeparator = verticalLine(toleranceWidget, "inputESeparator");
    m_toleranceLayout->addWidget(m_inputESeparator);
    m_hardwareInputLabel = encoderPageLabel(toleranceWidget, "hardwareInputLabel");
    m_toleranceLayout->addWidget(m_hardwareInputLabel);
    m_hardwareInput = new QCheckBox(toleranceWidget);
    m_hardwareInput->setObjectName(QStringLiteral("hardwareInput"));
    m_toleranceLayout->addWidget(m_hardwareInput);
    m_toleranceLayout->addStretch(1);
    params12Layout->addWidget(toleranceWidget);

    m_inputSideWidget_1_2 = new QWidget(params12);
    m_inputSideWidget_1_2->setObjectName(QStringLiteral("InputSideWidget_1_2"));
    m_rightSide_1_2 = new QCheckBox(m_inputSideWidget_1_2);
    m_rightSide_1_2->setObjectName(QStringLiteral("RightSide_1_2"));
    m_rightSide_1_2->setChecked(true);
    rowOf(m_inputSideWidget_1_2)->addWidget(m_rightSide_1_2);
    params12Layout->addWidget(m_inputSideWidget_1_2);

    addPairRows(params12, params12Layout, 0);

    m_patternCountWidget = new QWidget(params12);
    m_patternCountWidget->setObjectName(QStringLiteral("patternCountWidget"));
    auto *patternCountRow = rowOf(m_patternCountWidget);
    m_patternCountComboLabel = encoderPageLabel(m_patternCountWidget);
    patternCountRow->addWidget(m_patternCountComboLabel);
    m_patternCount = new QComboBox(m_patternCountWidget);
    m_patternCount->setObjectName(QStringLiteral("patternCount"));
    patternCountRow->addWidget(m_patternCount);
    patternCountRow->addStretch(1);
    params12Layout->addWidget(m_patternCountWidget);
    group3->addWidget(encoderWidget1);
}

// Encoders 3 and 4, a checkable group: tolerance, side, pulses, velocities, the input
// combinations and the base line.
void EncoderInputSettingWidget::buildEncoderPair34(QVBoxLayout *group3)
{
    m_encoderWidget_2 = new QWidget(m_groupBox_3);
    m_encoderWidget_2->setObjectName(QStringLiteral("EncoderWidget_2"));
    FormStyle::setWeight(m_encoderWidget_2, FormStyle::Normal);
    auto *encoderWidget2Layout = rowOf(m_encoderWidget_2);
    m_encoderGroup_2 = new QGroupBox(m_encoderWidget_2);
    m_encoderGroup_2->setObjectName(QStringLiteral("EncoderGroup_2"));
    m_encoderGroup_2->setCheckable(true);
    m_encoderGroup_2->setChecked(false);
    encoderWidget2Layout->addWidget(m_encoderGroup_2);
    auto *group2 = new QVBoxLayout(m_encoderGroup_2);
    m_encoderParamWidget_3_4 = new QWidget(m_encoderGroup_2);
    m_encoderParamWidget_3_4->setObjectName(QStringLiteral("EncoderParamWidget_3_4"));
    auto *params34Layout = new QVBoxLayout(m_encoderParamWidget_3_4);
    params34Layout->setContentsMargins(0, 0, 0, 0);
    group2->addWidget(m_encoderParamWidget_3_4);
    auto *tolerance34 = new QHBoxLayout;
    m_toleranceLabel34 = encoderPageLabel(m_encoderParamWidget_3_4);
    tolerance34->addWidget(m_toleranceLabel34);
    m_errorTolerance_3_4
        = encoderPageSpinBox(m_encoderParamWidget_3_4, "errorTolerance_3_4", 0, 80, 0);
    tolerance34->addWidget(m_errorTolerance_3_4);
    m_errTolelabel34 = redCaption(m_encoderParamWidget_3_4, nullptr, redCaptionStyle34);
    tolerance34->addWidget(m_errTolelabel34);
    auto *inputSide34 = new QWidget(m_encoderParamWidget_3_4);
    inputSide34->setObjectName(QStringLiteral("InputSideWidget_1_3"));
    m_rightSide_3_4 = new QCheckBox(inputSide34);
    m_rightSide_3_4->setObjectName(QStringLiteral("RightSide_3_4"));
    rowOf(inputSide34)->addWidget(m_rightSide_3_4);
    tolerance34->addWidget(inputSide34);
    tolerance34->addStretch(1);
    params34Layout->addLayout(tolerance34);
    addPairRows(m_encoderParamWidget_3_4, params34Layout, 2);

    auto combinationRow
        = [this, params34Layout](const char *name, const char *placeholder, QPointer<QWidget> &row,
                                 QPointer<QLabel> &label, QPointer<QWidget> &host) {
              row = new QWidget(m_encoderParamWidget_3_4);
              row->setObjectName(QString::fromLatin1(name));
              auto *layout = rowOf(row);
              label = encoderPageLabel(row);
              layout->addWidget(label);
              host = new QWidget(row);
              host->setObjectName(QString::fromLatin1(placeholder));
              rowOf(host);
              layout->addWidget(host);
              layout->addStretch(1);
              params34Layout->addWidget(row);
          };
    combinationRow("CombinationWidget3", "InputCombination3", m_combinationWidget3,
                   m_combinationLabel3, m_inputCombination3);
    combinationRow("CombinationWidget4", "InputCombination4", m_combinationWidget4,
                   m_combinationLabel4, m_inputCombination4);
    auto *baseLineWidget = new QWidget(m_encoderParamWidget_3_4);
    baseLineWidget->setObjectName(QStringLiteral("BaseLineWidget"));
    auto *baseLineRow = rowOf(baseLineWidget);
    m_baseLineLabel = encoderPageLabel(baseLineWidget);
    baseLineRow->addWidget(m_baseLineLabel);
    m_baseLine = encoderPageSpinBox(baseLineWidget, "BaseLine", 10, 500, 100);
    baseLineRow->addWidget(m_baseLine);
    m_baseLineRange = redCaption(baseLineWidget, nullptr, redCaptionStyle34);
    baseLineRow->addWidget(m_baseLineRange);
    baseLineRow->addStretch(1);
    params34Layout->addWidget(baseLineWidget);
    group3->addWidget(m_encoderWidget_2);
}

// The pattern list beside the selected pattern's comment, use type, inputs and editor.
QGroupBox *EncoderInputSettingWidget::buildPatternGroup(QWidget *contents)
{
    m_groupBox_2 = new QGroupBox(contents);
    m_groupBox_2->setObjectName(QStringLiteral("groupBox_2"));
    m_groupBox_2->setMinimumHeight(800);
    auto *group2Layout = new QVBoxLayout(m_groupBox_2);
    m_patternCountWidget_2 = new QWidget(m_groupBox_2);
    m_patternCountWidget_2->setObjectName(QStringLiteral("PatternCountWidget_2"));
    auto *countRow = rowOf(m_patternCountWidget_2);
    m_patternCountLabel = encoderPageLabel(m_patternCountWidget_2);
    countRow->addWidget(m_patternCountLabel);
    m_patternCountSpinBox
        = encoderPageSpinBox(m_patternCountWidget_2, "PatternCountSpinBox", 1, 8, 1);
    countRow->addWidget(m_patternCountSpinBox);
    countRow->addStretch(1);
    group2Layout->addWidget(m_patternCountWidget_2);

    auto *listRow = new QHBoxLayout;
    m_listView = new EncoderPatternTable(m_groupBox_2);
    m_listView->setObjectName(QStringLiteral("listView"));
    listRow->addWidget(m_listView);
    auto *widget2 = new QWidget(m_groupBox_2);
    widget2->setObjectName(QStringLiteral("widget_2"));
    auto *widget2Layout = new QVBoxLayout(widget2);
    widget2Layout->setContentsMargins(0, 0, 0, 0);
    auto *grid = new QGridLayout;
    m_patternLabel = encoderPageLabel(widget2, "patternLabel");
    grid->addWidget(m_patternLabel, 0, 0);
    m_patternComment = new PatternCommentEdit([this] { return currentPattern(); }, widget2);
    m_patternComment->setMinimumWidth(431);
    grid->addWidget(m_patternComment, 0, 1);
    auto *typeColumn = new QVBoxLayout;
    m_useTypeLabel = encoderPageLabel(widget2);
    typeColumn->addWidget(m_useTypeLabel);
    m_useType = new QComboBox(widget2);
    m_useType->setObjectName(QStringLiteral("useType"));
    typeColumn->addWidget(m_useType);
    grid->addLayout(typeColumn, 1, 0);
    m_inputTable = new QTableWidget(1, PatternInputTable::ColumnCount, widget2);
    m_inputTable->setObjectName(QStringLiteral("inputTable"));
    m_inputTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_inputTable->setSelectionMode(QAbstractItemView::NoSelection);
    m_inputTable->setTabKeyNavigation(false);
    m_inputTable->setShowGrid(true);
    m_inputTable->setMinimumWidth(420);
    grid->addWidget(m_inputTable, 1, 1);
    widget2Layout->addLayout(grid, 1);
    m_patternStacked = new EncoderPatternStackedWidget(widget2);
    m_patternStacked->setObjectName(QStringLiteral("patternStacked"));
    widget2Layout->addWidget(m_patternStacked, 10);
    listRow->addWidget(widget2, 1);
    group2Layout->addLayout(listRow);
    return m_groupBox_2;
}

// A pulse row and a velocity row for one encoder pair (first: 0 for 1/2, 2 for 3/4).
void EncoderInputSettingWidget::addPairRows(QWidget *parent, QBoxLayout *into, int first)
{
    const bool pair12 = first == 0;
    QPointer<QSpinBox> *boxes = pair12 ? m_pulses12 : m_pulses34;
    QPointer<QLabel> &range = pair12 ? m_pulseRangeLabel12 : m_pulseRangeLabel34;
    const char *rangeStyle = pair12 ? redCaptionStyle : redCaptionStyle34;
    QPointer<QLabel> &minText = pair12 ? m_minVelocityLabel12 : m_minVelocityLabel34;
    QPointer<QLabel> &minValue = pair12 ? m_minSpeedValue : m_minSpeedValue_3_4;
    QPointer<QLabel> &maxText = pair12 ? m_maxVelocityLabel12 : m_maxVelocityLabel34;
    QPointer<QLabel> &maxValue = pair12 ? m_maxSpeedValue : m_maxSpeedValue_3_4;
    const char *suffix = pair12 ? "" : "_3_4";
    auto *pulses = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        if (i == 1)
            pulses->addWidget(verticalLine(parent));
        m_pulseLabels[first + i] = encoderPageLabel(parent);
        pulses->addWidget(m_pulseLabels[first + i]);
        const QByteArray name = "pulse" + QByteArray::number(first + i + 1);
        boxes[i] = encoderPageSpinBox(parent, name.constData(), 50, 1000, 50);
        pulses->addWidget(boxes[i]);
    }
    range = redCaption(parent, nullptr, rangeStyle);
    pulses->addWidget(range);
    pulses->addStretch(1);
    into->addLayout(pulses);
    auto *velocities = new QHBoxLayout;
    minText = encoderPageLabel(parent);
    velocities->addWidget(minText);
    minValue = encoderPageLabel(parent, (QByteArray("minSpeedValue") + suffix).constData());
    minValue->setText(QStringLiteral("-2000"));
    velocities->addWidget(minValue);
    velocities->addWidget(new QLabel(QStringLiteral("[cm/sec]"), parent));
    velocities->addWidget(verticalLine(parent));
    maxText = encoderPageLabel(parent);
    velocities->addWidget(maxText);
    maxValue = encoderPageLabel(parent, (QByteArray("maxSpeedValue") + suffix).constData());
    maxValue->setText(QStringLiteral("2000"));
    velocities->addWidget(maxValue);
    velocities->addWidget(new QLabel(QStringLiteral("[cm/sec]"), parent));
    velocities->addStretch(1);
    into->addLayout(velocities);
}

void EncoderInputSettingWidget::retranslateUi()
{
    m_groupBox_3->setTitle(tr("Encoder input settings (Enabled)"));
    m_warningLabel->setText(tr(
        "Warning: Select the velocity such that the required safety distance does not exceed 5m."));
    m_encoderPulseWarn->setText(
        tr("Warning: Encoder pulses must have the same value as master setting."));
    m_encoderGroup_1->setTitle(tr("Encoder input 1/2 settings"));
    m_toleranceLabel->setText(tr("Error tolerance"));
    m_errTolelabel->setText(tr("0 - %1 [%]").arg(m_errorTolerance->maximum()));
    m_hardwareInputLabel->setText(tr("ENC signal"));
    m_hardwareInput->setText(tr("Use hardware IO"));
    m_rightSide_1_2->setText(tr("Right side"));
    for (int encoder = 0; encoder < 4; ++encoder)
        m_pulseLabels[encoder]->setText(tr("Encoder%1 pulse").arg(encoder + 1));
    m_pulseRangeLabel12->setText(tr("50 - 1000 [count/cm]"));
    m_pulseRangeLabel34->setText(tr("50 - 1000 [count/cm]"));
    for (QLabel *label : { m_minVelocityLabel12.data(), m_minVelocityLabel34.data() })
        label->setText(tr("Min velocity : "));
    for (QLabel *label : { m_maxVelocityLabel12.data(), m_maxVelocityLabel34.data() })
        label->setText(tr("Max velocity : "));
    m_patternCountComboLabel->setText(tr("Pattern count"));
    m_encoderGroup_2->setTitle(tr("Encoder input 3/4 settings"));
    m_toleranceLabel34->setText(tr("Error tolerance"));
    m_errTolelabel34->setText(tr("0 - %1 [%]").arg(80));
    m_rightSide_3_4->setText(tr("Right side"));
    m_combinationLabel3->setText(tr("Input for Encoder3"));
    m_combinationLabel4->setText(tr("Input for Encoder4"));
    m_baseLineLabel->setText(tr("Base line"));
    m_baseLineRange->setText(tr("10 - 500 [cm]"));
    m_groupBox_2->setTitle(tr("Pattern selection"));
    m_patternCountLabel->setText(tr("Pattern count"));
    m_patternLabel->setText(tr("Pattern comment"));
    m_useTypeLabel->setText(tr("Pattern type"));
}

void EncoderInputSettingWidget::retranslateUseTypes()
{
    const QSignalBlocker blocker(m_useType.data());
    for (int type = NotUsed; type <= EncoderInput; ++type)
        m_useType->setItemText(type, EncoderPatternModel::useTypeText(type));
    m_listView->setCurrentSelectedIndex(m_currentPatternIndex);
}

void EncoderInputSettingWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    retranslateUi();
    const QString code = currentLanguageCode();
    emit languageChanged(code);
    if (m_inputEManager)
        m_inputEManager->setLanguage(code);
    retranslateUseTypes();
    setupInputTable();
}

// ---- Encoders

bool EncoderInputSettingWidget::isHWInputChecked() const
{
    return m_hardwareInput->isChecked();
}

void EncoderInputSettingWidget::setHWInputChecked(bool checked)
{
    m_hardwareInput->setChecked(checked);
}

bool EncoderInputSettingWidget::isEncoderInput34Checked() const
{
    return m_encoderGroup_2->isChecked();
}

void EncoderInputSettingWidget::setEncoderInput34Checked(bool checked)
{
    m_encoderGroup_2->setChecked(checked);
}

void EncoderInputSettingWidget::setRightSide(int rightSide)
{
    if (rightSide < 0 || rightSide > 2)
        return;
    const bool right12 = rightSide != 2;
    m_rightSide_1_2->setChecked(right12);
    m_rightSide_3_4->setChecked(!right12);
}

int EncoderInputSettingWidget::rightSideEncoder() const
{
    if (!m_encoderGroup_2->isChecked())
        return EncoderInputSetting::ENCODER_34_NOT_USED;
    const bool right12 = m_rightSide_1_2->isChecked();
    m_patternStacked->setEncoderRightSideText(right12 ? 0 : 1);
    return right12 ? EncoderInputSetting::ENCODER_12_ARE_RIGHT
                   : EncoderInputSetting::ENCODER_34_ARE_RIGHT;
}

void EncoderInputSettingWidget::rightSideToggled(bool rightIs12, bool checked)
{
    QCheckBox *other = rightIs12 ? m_rightSide_3_4 : m_rightSide_1_2;
    other->setChecked(!checked);
    if (checked)
        m_patternStacked->setEncoderRightSideText(rightIs12 ? 0 : 1);
}

void EncoderInputSettingWidget::setBaseLine(int baseLine)
{
    m_baseLine->setValue(baseLine);
}

int EncoderInputSettingWidget::baseLine() const
{
    return m_baseLine->value();
}

void EncoderInputSettingWidget::setErrorTolerance(int tolerance)
{
    m_errorTolerance->setValue(tolerance);
}

int EncoderInputSettingWidget::errorTolerance() const
{
    return m_errorTolerance->value();
}

void EncoderInputSettingWidget::setErrorTolerance34(int tolerance)
{
    m_errorTolerance_3_4->setValue(tolerance);
}

int EncoderInputSettingWidget::errorTolerance34() const
{
    return m_errorTolerance_3_4->value();
}

void EncoderInputSettingWidget::setErrorToleMaximum(int maximum)
{
    m_errorTolerance->setMaximum(maximum);
    m_errTolelabel->setText(tr("0 - %1 [%]").arg(maximum));
}

void EncoderInputSettingWidget::updateErrToleUppderLimit()
{
    setErrorToleMaximum(m_errorToleranceMaximum);
}

QSpinBox *EncoderInputSettingWidget::pulseBox(int encoder) const
{
    return encoder < 2 ? m_pulses12[encoder] : m_pulses34[encoder - 2];
}

void EncoderInputSettingWidget::setEncoderPulses(const QList<int> &pulses)
{
    const bool pair12 = pulses.size() >= 2;
    const bool pair34 = pulses.size() >= 4;
    pulseBox(0)->setValue(pair12 ? pulses.at(0) : 50);
    pulseBox(1)->setValue(pair12 ? pulses.at(1) : 50);
    pulseBox(2)->setValue(pair34 ? pulses.at(2) : 50);
    pulseBox(3)->setValue(pair34 ? pulses.at(3) : 50);
}

QList<int> EncoderInputSettingWidget::encoderPulses() const
{
    return { pulseBox(0)->value(), pulseBox(1)->value(), pulseBox(2)->value(),
             pulseBox(3)->value() };
}

void EncoderInputSettingWidget::setPulseWarningVisibled(bool visible)
{
    m_encoderPulseWarn->setVisible(visible);
}

void EncoderInputSettingWidget::pulseChanged(int encoder, int value)
{
    m_pulses[encoder] = value;
    updateSpeedLimits();
    switch (encoder) {
    case 0:
        emit actualPulse1Changed(value);
        break;
    case 1:
        emit actualPulse2Changed(value);
        break;
    case 2:
        emit actualPulse3Changed(value);
        break;
    default:
        emit actualPulse4Changed(value);
        break;
    }
}

void EncoderInputSettingWidget::updateSpeedLimits()
{
    m_encoder12Limit = int(maximumEncoderSpeed(m_pulses[0], m_pulses[1]));
    m_encoder34Limit = int(maximumEncoderSpeed(m_pulses[2], m_pulses[3]));
    m_minSpeedValue->setText(QString::number(-m_encoder12Limit));
    m_maxSpeedValue->setText(QString::number(m_encoder12Limit));
    m_minSpeedValue_3_4->setText(QString::number(-m_encoder34Limit));
    m_maxSpeedValue_3_4->setText(QString::number(m_encoder34Limit));
    clampTwoInputPatterns(m_encoder12Limit);
    clampFourInputPatterns();
    m_patternStacked->setPattern(currentPattern());
    m_patternStacked->updateEncoderLimitAbsoluteSpeed(m_encoder12Limit, m_encoder34Limit);
}

void EncoderInputSettingWidget::clampTwoInputPatterns(int limit)
{
    QScopedPointer<AbstractEncoderSpeedTableChecker> checker(createEncoderSpeedTableChecker(0));
    checker->setSpeedLimits(-limit, limit);
    for (const auto &pattern : patterns()) {
        EncoderPatternSetting::SpeedTable speeds = pattern->speeds();
        checker->rechainArgs(speeds, 0);
        pattern->setSpeeds(speeds);
        long from = pattern->independ1_or_Static12_FromSpeed_2Input();
        long to = pattern->independ1_or_Static12_ToSpeed_2Input();
        clampSpeedPair(from, to, limit);
        pattern->setIndepend1_or_Static12_FromSpeed_2Input(from);
        pattern->setIndepend1_or_Static12_ToSpeed_2Input(to);
        from = pattern->independ2_FromSpeed_2Input();
        to = pattern->independ2_ToSpeed_2Input();
        clampSpeedPair(from, to, limit);
        pattern->setIndepend2_FromSpeed_2Input(from);
        pattern->setIndepend2_ToSpeed_2Input(to);
    }
}

void EncoderInputSettingWidget::clampFourInputPatterns()
{
    const int both = qMin(m_encoder12Limit, m_encoder34Limit);
    QScopedPointer<AbstractEncoderSpeedTableChecker> checker(createEncoderSpeedTableChecker(1));
    checker->setSpeedLimits(-both, both);
    using P = EncoderPatternSetting;
    struct FourInputPair
    {
        long (P::*from)() const;
        long (P::*to)() const;
        void (P::*setFrom)(long);
        void (P::*setTo)(long);
        int limit;
    };
    const FourInputPair pairs[] = {
        { &P::static1234_FromSpeed_4Input, &P::static1234_ToSpeed_4Input,
          &P::setStatic1234_FromSpeed_4Input, &P::setStatic1234_ToSpeed_4Input, both },
        { &P::independ1_FromSpeed_4Input, &P::independ1_ToSpeed_4Input,
          &P::setIndepend1_FromSpeed_4Input, &P::setIndepend1_ToSpeed_4Input, m_encoder12Limit },
        { &P::independ2_FromSpeed_4Input, &P::independ2_ToSpeed_4Input,
          &P::setIndepend2_FromSpeed_4Input, &P::setIndepend2_ToSpeed_4Input, m_encoder12Limit },
        { &P::independ3_FromSpeed_4Input, &P::independ3_ToSpeed_4Input,
          &P::setIndepend3_FromSpeed_4Input, &P::setIndepend3_ToSpeed_4Input, m_encoder34Limit },
        { &P::independ4_FromSpeed_4Input, &P::independ4_ToSpeed_4Input,
          &P::setIndepend4_FromSpeed_4Input, &P::setIndepend4_ToSpeed_4Input, m_encoder34Limit },
    };
    for (const auto &pattern : patterns()) {
        EncoderPatternSetting::SpeedTable speeds = pattern->speeds4Input();
        checker->rechainArgs(speeds, 0);
        pattern->setSpeeds4Input(speeds);
        for (const FourInputPair &pair : pairs) {
            long from = (pattern.data()->*pair.from)();
            long to = (pattern.data()->*pair.to)();
            clampSpeedPair(from, to, pair.limit);
            (pattern.data()->*pair.setFrom)(from);
            (pattern.data()->*pair.setTo)(to);
        }
    }
}

void EncoderInputSettingWidget::setMinMaxSpeedEditEnabled(bool enabled)
{
    m_minMaxSpeedEditEnabled = enabled;
    m_patternStacked->setMinMaxSpeedEditEnabled(enabled);
    if (enabled)
        return;
    clampTwoInputPatterns(m_encoder12Limit);
    m_patternStacked->updateMinSpeed(-m_encoder12Limit);
    m_patternStacked->updateMaxSpeed(m_encoder12Limit);
}

void EncoderInputSettingWidget::closeCalculator()
{
    m_patternStacked->calculaterWindowClosed();
}

void EncoderInputSettingWidget::setAreaComments(const QStringList &comments)
{
    m_patternStacked->setAreaComments(comments);
}

void EncoderInputSettingWidget::UseEncoderInput_3_4Changed(bool checked)
{
    m_encoderParamWidget_3_4->setEnabled(checked);
    updateRightSideEnabled();
    m_patternStacked->useEncoderInput34Checked(checked);
    if (isVisible() && checked)
        m_patternStacked->calculatorClicked();
    updatePatternCountMaximum();
    emit UsedInputChanged();
    showPatternPage();
    emit actualEncoder34InputCheckChanged(checked);
}

void EncoderInputSettingWidget::updateRightSideEnabled()
{
    const bool enabled = m_encoderGroup_2->isChecked() && !slaveRestrictionApplies();
    m_rightSide_1_2->setEnabled(enabled);
    m_rightSide_3_4->setEnabled(enabled);
}

// ---- Pattern list

QSharedPointer<EncoderPatternSetting> EncoderInputSettingWidget::currentPattern() const
{
    return m_model->patternAt(m_currentPatternIndex);
}

QList<QSharedPointer<EncoderPatternSetting>> EncoderInputSettingWidget::patterns() const
{
    QList<QSharedPointer<EncoderPatternSetting>> result;
    for (int row = 0; row < m_model->rowCount(); ++row)
        result.append(m_model->patternAt(row));
    return result;
}

void EncoderInputSettingWidget::setPatternCount(int count)
{
    m_patternCountSpinBox->setValue(count);
    updatePatternTable(count - 1);
}

int EncoderInputSettingWidget::patternCount() const
{
    return m_model->rowCount();
}

void EncoderInputSettingWidget::updatePatternTable(int index)
{
    m_patternStacked->setDivisorMaximum(EncoderInputSetting::MaximumBandIndexes);
    m_model->setPatternCount(m_patternCount->itemData(index).toInt());
    updateInputTableColumns();
}

void EncoderInputSettingWidget::patternCountSpinChanged(int value)
{
    m_patternCount->setCurrentIndex(value - 1);
    emit UsedInputChanged();
    updateInputTableColumns();
}

void EncoderInputSettingWidget::selectPattern(int index)
{
    m_currentPatternIndex = index;
    const QSharedPointer<EncoderPatternSetting> pattern = currentPattern();
    {
        const QSignalBlocker blocker(m_useType.data());
        m_useType->setCurrentIndex(pattern ? int(pattern->type()) : -1);
        showPatternPage();
        fillInputTable();
    }
    m_patternStacked->setPattern(pattern);
    m_patternStacked->updateEncoderLimitAbsoluteSpeed(m_encoder12Limit, m_encoder34Limit);
    m_patternComment->showSelected();
    fillInputTable();
}

void EncoderInputSettingWidget::changeUseType(int type)
{
    if (type < 0)
        return;
    m_model->setUseType(m_currentPatternIndex, UseType(type));
    showPatternPage();
    m_patternStacked->setPattern(currentPattern());
    fillInputTable();
    emit useTypeChanged();
}

void EncoderInputSettingWidget::showPatternPage()
{
    const int type = m_useType->currentIndex();
    if (type < 0)
        return;
    if (type == EncoderInput) {
        m_patternStacked->setCurrentIndex(m_encoderGroup_2->isChecked()
                                              ? EncoderPatternStackedWidget::FourEncoderPage
                                              : EncoderPatternStackedWidget::TwoEncoderPage);
    } else {
        m_patternStacked->setCurrentIndex(type);
    }
}

void EncoderInputSettingWidget::setupInputTable()
{
    PatternInputTable::setup(m_inputTable, EncoderInputSetting::patternTypeLabel());
    updateInputTableColumns();
}

void EncoderInputSettingWidget::fillInputTable()
{
    PatternInputTable::fill(m_inputTable, m_currentPatternIndex, m_useType->currentText());
}

void EncoderInputSettingWidget::updateInputTableColumns()
{
    const int index = m_inputTableVisible ? m_patternCount->currentIndex() : 1;
    PatternInputTable::showInputs(m_inputTable,
                                  PatternInputTable::inputsForPatternCount(index + 1));
    fillInputTable();
}

// ---- Pattern set operations

void EncoderInputSettingWidget::setEncoderPatternSetting(
    const QVector<EncoderPatternSetting> &patterns)
{
    const int rows = qMin(m_model->rowCount(), patterns.size());
    for (int row = 0; row < rows; ++row)
        takePatternFields(*m_model->patternAt(row), patterns.at(row));
    m_listView->setCurrentSelectedIndex(0);
    selectPattern(0);
}

QVector<EncoderPatternSetting> EncoderInputSettingWidget::encoderPatternSettings() const
{
    // Every field is copied, the FSoE windows too, so a configuration read back through this
    // page keeps all it had.
    QVector<EncoderPatternSetting> result;
    for (const auto &pattern : patterns()) {
        EncoderPatternSetting copy;
        takePatternFields(copy, *pattern);
        result.append(copy);
    }
    return result;
}

void EncoderInputSettingWidget::setActiveAreaCount(int count)
{
    if (count == m_activeAreaCount)
        return;
    m_activeAreaCount = count;
    applyActiveAreaCount();
    emit activeAreaCountChanged(count);
}

void EncoderInputSettingWidget::applyActiveAreaCount()
{
    for (const auto &pattern : patterns())
        fitPatternToAreaCount(*pattern, m_activeAreaCount);
}

void EncoderInputSettingWidget::initEncoderMinSpeed(int value)
{
    for (const auto &pattern : patterns()) {
        EncoderPatternSetting::SpeedTable speeds = pattern->speeds();
        if (speeds.isEmpty())
            continue;
        speeds[0].setFromSpeed(value);
        pattern->setSpeeds(speeds);
    }
}

void EncoderInputSettingWidget::initEncoderMaxSpeed(int value)
{
    for (const auto &pattern : patterns()) {
        EncoderPatternSetting::SpeedTable speeds = pattern->speeds();
        const int row = pattern->divisorCount() - 1;
        if (row < 0 || row >= speeds.size())
            continue;
        speeds[row].setToSpeed(value);
        pattern->setSpeeds(speeds);
    }
}

void EncoderInputSettingWidget::setIndependentChecked(const QList<bool> &checks)
{
    const QList<QSharedPointer<EncoderPatternSetting>> all = patterns();
    for (int i = 0; i < qMin(checks.size(), all.size()); ++i)
        all.at(i)->setCheckIndepend(checks.at(i));
}

void EncoderInputSettingWidget::resetIndependentChecks()
{
    for (const auto &pattern : patterns())
        pattern->setCheckIndepend(false);
}

void EncoderInputSettingWidget::setEncoder2StaticSpeedLower(const QList<long> &speeds)
{
    const QList<QSharedPointer<EncoderPatternSetting>> all = patterns();
    for (int i = 0; i < qMin(speeds.size(), all.size()); ++i)
        all.at(i)->setIndepend2_FromSpeed_2Input(speeds.at(i));
}

void EncoderInputSettingWidget::setEncoder2StaticSpeedUpper(const QList<long> &speeds)
{
    const QList<QSharedPointer<EncoderPatternSetting>> all = patterns();
    for (int i = 0; i < qMin(speeds.size(), all.size()); ++i)
        all.at(i)->setIndepend2_ToSpeed_2Input(speeds.at(i));
}

void EncoderInputSettingWidget::resetEncoder2StaticSpeed()
{
    for (const auto &pattern : patterns()) {
        pattern->setIndepend2_FromSpeed_2Input(EncoderPatternSetting::DefaultLowSpeed);
        pattern->setIndepend2_ToSpeed_2Input(EncoderPatternSetting::DefaultHighSpeed);
    }
}

void EncoderInputSettingWidget::updateSelectAreas()
{
    QList<int> used;
    for (const auto &pattern : patterns()) {
        QList<int> areas;
        if (pattern->type() == StaticInput)
            areas.append(pattern->staticArea());
        else if (pattern->type() == EncoderInput)
            areas = pattern->selectAreas();
        for (int area : qAsConst(areas)) {
            if (!used.contains(area))
                used.append(area);
        }
    }
    m_selectAreas = used;
}

QList<int> EncoderInputSettingWidget::staticAreas() const
{
    QList<int> result;
    for (const auto &pattern : patterns())
        result.append(pattern->type() == StaticInput ? pattern->staticArea()
                                                     : int(EncoderPatternSetting::NoArea));
    return result;
}

QList<QList<int>> EncoderInputSettingWidget::encoderAreas() const
{
    QList<QList<int>> result;
    for (const auto &pattern : patterns())
        result.append(pattern->type() == EncoderInput
                          ? pattern->selectAreas()
                          : EncoderPatternStackedWidget::notUsedAreaList());
    return result;
}

bool EncoderInputSettingWidget::hasEncoderPattern() const
{
    for (const auto &pattern : patterns()) {
        if (pattern->type() == EncoderInput)
            return true;
    }
    return false;
}

bool EncoderInputSettingWidget::hasPatternWithoutArea() const
{
    if (!isEncoderInput34Checked())
        return false;
    for (const auto &pattern : patterns()) {
        if (pattern->type() == EncoderInput && pattern->usedAreas4Input().isEmpty())
            return true;
    }
    return false;
}

bool EncoderInputSettingWidget::hasDuplicateArea() const
{
    const bool fourInputs = isEncoderInput34Checked();
    for (const auto &pattern : patterns()) {
        if (pattern->type() != EncoderInput)
            continue;
        if (fourInputs) {
            // The same area may select in several velocity rows, not twice in one.
            for (const auto &row : pattern->selectAreas4Input()) {
                QSet<int> seen;
                for (const EncoderSpeedArgs &cell : row) {
                    if (cell.area() == EncoderPatternSetting::NoArea)
                        continue;
                    if (seen.contains(cell.area()))
                        return true;
                    seen.insert(cell.area());
                }
            }
        } else {
            QSet<int> seen;
            for (int area : pattern->selectAreas()) {
                if (seen.contains(area))
                    return true;
                seen.insert(area);
            }
        }
    }
    return false;
}

int EncoderInputSettingWidget::checkSpeedDeadBand() const
{
    const bool fourInputs = isEncoderInput34Checked();
    for (const auto &pattern : patterns()) {
        const EncoderPatternSetting &p = *pattern;
        int flags = 0;
        if (p.type() == StaticInput) {
            QList<long> values;
            if (fourInputs) {
                values << p.static1234_FromSpeed_4Input() << p.static1234_ToSpeed_4Input();
                if (p.checkIndepend()) {
                    values << p.independ1_FromSpeed_4Input() << p.independ1_ToSpeed_4Input()
                           << p.independ2_FromSpeed_4Input() << p.independ2_ToSpeed_4Input()
                           << p.independ3_FromSpeed_4Input() << p.independ3_ToSpeed_4Input()
                           << p.independ4_FromSpeed_4Input() << p.independ4_ToSpeed_4Input();
                }
            } else {
                values << p.independ1_or_Static12_FromSpeed_2Input()
                       << p.independ1_or_Static12_ToSpeed_2Input();
                if (p.checkIndepend())
                    values << p.independ2_FromSpeed_2Input() << p.independ2_ToSpeed_2Input();
            }
            if (p.fsoeIndependMonitoringCheck()) {
                values << p.fsoeIndepend_Encoder1_From() << p.fsoeIndepend_Encoder1_To()
                       << p.fsoeIndepend_Encoder2_From() << p.fsoeIndepend_Encoder2_To();
                if (fourInputs) {
                    values << p.fsoeIndepend_Encoder3_From() << p.fsoeIndepend_Encoder3_To()
                           << p.fsoeIndepend_Encoder4_From() << p.fsoeIndepend_Encoder4_To();
                }
            }
            for (long value : qAsConst(values)) {
                if (inEncoderDeadBand(value))
                    flags = InnerBoundInDeadBand;
            }
        } else if (p.type() == EncoderInput) {
            flags = fourInputs ? speedRangeDeadBandFlags(p.speeds4Input())
                               : speedTableWarnings(p.speeds());
        }
        if (flags != 0)
            return flags;
    }
    return 0;
}

QStringList EncoderInputSettingWidget::incompleteSettingTexts(bool sensorIsSlave) const
{
    QStringList texts;
    const int deadBand = checkSpeedDeadBand();
    if (deadBand & InnerBoundInDeadBand)
        texts << tr("Select velocity value outside of range from -10 to 9 [cm/sec].");
    else if (deadBand & OuterBoundInDeadBand)
        texts << tr("Select velocity value outside of range from -9 to 9 [cm/sec].");
    if (hasDuplicateArea())
        texts << tr("Please assign area so that no area is used more than once.");
    if (!hasEncoderPattern())
        texts << tr("Encoder input must be configured with at least one encoder input pattern.");
    if (hasPatternWithoutArea())
        texts << tr("At least one area must be assigned to encoder input settings.");
    if (!sensorIsSlave && isEncoder34InputSame())
        texts << tr("Encoders 3 and 4 must be assigned different inputs.");
    return texts;
}

// ---- Catalogue-described controls

void EncoderInputSettingWidget::updateSettingsModel(const QJsonObject &profile)
{
    auto boolKey = [&profile](const char *key, bool fallback) {
        const QJsonValue value = profile.value(QLatin1String(key));
        return value.isBool() ? value.toBool() : fallback;
    };
    auto objectKey
        = [&profile](const char *key) { return profile.value(QLatin1String(key)).toObject(); };
    applyInputEDefinition(objectKey("input_e_enable"));
    m_patternStacked->applyIndependentCheckDefinition(objectKey("independent_check"));
    const bool comment = boolKey("pattern_comment", false);
    m_patternLabel->setVisible(comment);
    m_patternComment->setVisible(comment);
    const QJsonValue tolerance = profile.value(QStringLiteral("tolerance_max"));
    setErrorToleMaximum(tolerance.isDouble() ? tolerance.toInt() : 80);
    setEncoder34Available(boolKey("use_encoder_input_34", false));
    m_inputCombination = objectKey("input_combination");
    updateCombinationModel(false, false, false, false);
    setMinMaxSpeedEditEnabled(boolKey("speed_min_max_enabled", false));
    m_slaveRestrictionArmed = boolKey("slave_can_always_use_inputs", false);
    m_inputEFollowsVnCompatible = boolKey("input_e_enable_check_vn_compatible", false);
    const bool hardwareInput = boolKey("hwInputVisible", false);
    m_hardwareInput->setVisible(hardwareInput);
    m_hardwareInputLabel->setVisible(hardwareInput);
    m_inputTableVisible = boolKey("isInputTableVisible", true);
    m_inputTable->setVisible(m_inputTableVisible);
    updateInputTableColumns();

    const QString code = currentLanguageCode();
    emit languageChanged(code);
    if (m_inputEManager)
        m_inputEManager->setLanguage(code);
}

void EncoderInputSettingWidget::updatePatternModel(const QJsonObject &profile)
{
    m_patternTitles.clear();
    const QJsonArray items = profile.value(QStringLiteral("items")).toArray();
    if (items.isEmpty())
        return;
    for (const QJsonValue &entry :
         items.first().toObject().value(QStringLiteral("patterns")).toArray()) {
        QList<QJsonObject> titles;
        for (const QJsonValue &title : entry.toObject().value(QStringLiteral("titles")).toArray())
            titles.append(title.toObject());
        m_patternTitles.append(titles);
    }
}

void EncoderInputSettingWidget::setEncoder34Available(bool available)
{
    if (!available) {
        m_encoderGroup_2->setChecked(false);
        setInputCombination3(EncoderInputSetting::USE_INPUT_E);
        setInputCombination4(EncoderInputSetting::USE_INPUT_RESET);
        setRightSide(EncoderInputSetting::ENCODER_34_NOT_USED);
    }
    m_encoderWidget_2->setVisible(available);
    m_inputSideWidget_1_2->setVisible(available);
    m_patternCountWidget_2->setVisible(available);
}

void EncoderInputSettingWidget::createInputEControl(const QJsonObject &description)
{
    if (description.isEmpty())
        return;
    m_inputEManager = WidgetManager::create(
        description.value(QStringLiteral("widget_type")).toString().toLower(), this, nullptr);
    if (!m_inputEManager)
        return;
    QWidget *editor = m_inputEManager->widget();
    FormStyle::setWeight(editor, FormStyle::Normal);
    m_toleranceLayout->insertWidget(m_toleranceLayout->indexOf(m_inputESeparator) + 1, editor);
    m_inputEManager->setText(
        localizedJsonString(description, QStringLiteral("title"), QStringLiteral("en")));
    const QPointer<WidgetManager> manager = m_inputEManager;
    connect(this, &EncoderInputSettingWidget::languageChanged, m_inputEManager,
            [manager, description](const QString &code) {
                manager->setText(localizedJsonString(description, QStringLiteral("title"), code));
            });
    connect(m_inputEManager, &WidgetManager::localValueChanged, this,
            &EncoderInputSettingWidget::inputEValueChanged);
}

void EncoderInputSettingWidget::inputEValueChanged(const QVariant &value)
{
    const bool on = value.toInt() != 0;
    m_patternCount->setCurrentIndex(on ? 7 : 3);
    m_patternCountSpinBox->setValue(on ? 8 : 4);
    emit UsedInputChanged();
}

void EncoderInputSettingWidget::applyInputEDefinition(const QJsonObject &description)
{
    if (!m_inputEManager)
        createInputEControl(description);
    if (!m_inputEManager)
        return;
    QVariant defaultValue = 0;
    if (description.contains(QStringLiteral("default_value")))
        defaultValue = description.value(QStringLiteral("default_value")).toVariant().toBool();
    const QJsonValue values = description.value(QStringLiteral("values"));
    if (values.isArray())
        m_inputEManager->initialize(values.toArray(), defaultValue);
    const QJsonValue visible = description.value(QStringLiteral("visible"));
    m_inputEVisible = visible.isBool() && visible.toBool();
    updateInputTableColumns();
    setInputEControlVisible(m_inputEVisible);
}

void EncoderInputSettingWidget::setInputEControlVisible(bool visible)
{
    if (m_inputEManager)
        m_inputEManager->widget()->setVisible(visible);
    m_inputESeparator->setVisible(visible);
}

void EncoderInputSettingWidget::createCombinationControls(const QJsonObject &description)
{
    if (description.isEmpty())
        return;
    const QString type = description.value(QStringLiteral("widget_type")).toString().toLower();
    m_combination3 = WidgetManager::create(type, this, nullptr);
    m_combination4 = WidgetManager::create(type, this, nullptr);
    if (!m_combination3 || !m_combination4) {
        delete m_combination3;
        delete m_combination4;
        return;
    }
    const QPointer<WidgetManager> managers[2] = { m_combination3, m_combination4 };
    QWidget *hosts[2] = { m_inputCombination3, m_inputCombination4 };
    for (int i = 0; i < 2; ++i) {
        const QPointer<WidgetManager> manager = managers[i];
        QWidget *editor = manager->widget();
        FormStyle::setWeight(editor, FormStyle::Normal);
        hosts[i]->layout()->addWidget(editor);
        manager->setText(
            localizedJsonString(description, QStringLiteral("title"), QStringLiteral("en")));
        connect(this, &EncoderInputSettingWidget::languageChanged, manager,
                [manager, description](const QString &code) {
                    manager->setText(
                        localizedJsonString(description, QStringLiteral("title"), code));
                });
        WidgetManager *other = managers[1 - i];
        connect(manager, &WidgetManager::localValueChanged, this,
                [this, other](const QVariant &value) { combinationValueChanged(value, other); });
    }
}

void EncoderInputSettingWidget::combinationValueChanged(const QVariant &value, WidgetManager *other)
{
    updatePatternCountMaximum();
    emit UsedInputChanged();
    changeSelectOtherEncoder(value, other);
}

void EncoderInputSettingWidget::changeSelectOtherEncoder(const QVariant &localValue,
                                                         QPointer<WidgetManager> manager)
{
    if (!manager || manager->localValue() != localValue)
        return;
    auto *combo = qobject_cast<QComboBox *>(manager->widget());
    if (!combo)
        return;
    for (int item = combo->count() - 1; item >= 0; --item) {
        const QVariant data = combo->itemData(item, Qt::UserRole);
        if (data != localValue) {
            manager->setLocalValue(data);
            return;
        }
    }
}

WidgetManager *EncoderInputSettingWidget::inputCombinationControl(int encoder) const
{
    return encoder == 3 ? m_combination3 : encoder == 4 ? m_combination4 : nullptr;
}

void EncoderInputSettingWidget::updateCombinationModel(bool interlock, bool edm, bool vnCompatible,
                                                       bool blockSignals)
{
    if (!m_combination3 || !m_combination4)
        createCombinationControls(m_inputCombination);
    const bool described = !m_inputCombination.isEmpty();
    m_combinationWidget3->setVisible(described);
    m_combinationWidget4->setVisible(described);
    if (!described || !m_combination3 || !m_combination4)
        return;
    {
        QScopedPointer<QSignalBlocker> block3;
        QScopedPointer<QSignalBlocker> block4;
        if (blockSignals) {
            block3.reset(new QSignalBlocker(m_combination3.data()));
            block4.reset(new QSignalBlocker(m_combination4.data()));
        }
        const QVariant kept3 = m_combination3->localValue();
        const QVariant kept4 = m_combination4->localValue();
        const int id
            = FunctionExecutionSupport::instance()
                  ->execute(m_inputCombination.value(QStringLiteral("condition")).toString(),
                            interlock, QVariantList { edm }, QString())
                  .toInt();
        const QJsonArray choices
            = jsonModelArrayById(m_inputCombination.value(QStringLiteral("values")).toArray(), id);
        const QVariant defaultValue = jsonDefaultValue(m_inputCombination);
        if (kept3.isValid())
            m_combination3->setPreferredValue(kept3);
        if (kept4.isValid())
            m_combination4->setPreferredValue(kept4);
        m_combination3->initialize(choices, defaultValue);
        m_combination4->initialize(choices, defaultValue);
        if (kept3.isValid())
            m_combination3->setLocalValue(kept3);
        if (kept4.isValid())
            m_combination4->setLocalValue(kept4);
    }
    setEncoder34Enabled((!interlock || !edm) && !vnCompatible);
    setEdmUsed(edm);
    updatePatternCountMaximum();

    if (m_firmwareModel == 1) {
        setInputEControlVisible(false);
        m_patternCountWidget_2->hide();
    } else if (m_inputEFollowsVnCompatible && vnCompatible) {
        setInputEControlVisible(true);
        m_patternCountWidget_2->hide();
        if (m_inputEManager) {
            m_inputEManager->setLocalValue(m_patternCountSpinBox->value() > 4);
            emit m_inputEManager->localValueChanged(m_inputEManager->localValue());
        }
    } else {
        setInputEControlVisible(m_inputEVisible);
        m_patternCountWidget_2->setVisible(!m_inputEVisible);
    }
}

void EncoderInputSettingWidget::setFirmwareProfile(const FirmwareProfile &profile)
{
    m_firmwareModel = profile.model();
}

void EncoderInputSettingWidget::setEncoder34Enabled(bool enabled)
{
    m_encoderWidget_2->setEnabled(enabled);
    if (!enabled)
        m_encoderGroup_2->setChecked(false);
}

void EncoderInputSettingWidget::setEdmUsed(bool edm)
{
    if (edm == m_edmUsed)
        return;
    m_edmUsed = edm;
    updatePatternCountMaximum();
}

void EncoderInputSettingWidget::updatePatternCountMaximum()
{
    if (m_firmwareModel == 1 || m_firmwareModel == 3) {
        m_patternCountSpinBox->setMaximum(32);
        m_patternCountWidget_2->hide();
        return;
    }
    updatePatternCountMaximumByInputs();
}

void EncoderInputSettingWidget::updatePatternCountMaximumByInputs()
{
    m_patternCountSpinBox->setMaximum(patternCountMaximum());
}

int EncoderInputSettingWidget::patternCountMaximum() const
{
    if (m_firmwareModel == 1 || m_firmwareModel == 3)
        return 32;
    if (!m_encoderGroup_2->isChecked())
        return 8;
    auto onInputB = [](WidgetManager *manager) {
        if (!manager)
            return false;
        const QVariant value = manager->localValue();
        return value.isValid() && value.toInt() == EncoderInputSetting::USE_INPUT_B;
    };
    if (m_slaveRestrictionArmed && !m_isSlave
        && (onInputB(m_combination3) || onInputB(m_combination4)))
        return 2;
    return 4;
}

void EncoderInputSettingWidget::setSlaveEnabled(bool isSlave)
{
    if (!m_slaveRestrictionArmed)
        return;
    m_isSlave = isSlave;
    updateRightSideEnabled();
    m_inputCombination3->setEnabled(!isSlave);
    m_inputCombination4->setEnabled(!isSlave);
    m_baseLine->setEnabled(!isSlave);
    updatePatternCountMaximum();
    emit slaveEnabledChanged(isSlave);
}

void EncoderInputSettingWidget::setInputCombination3(int terminal)
{
    if (m_combination3)
        m_combination3->setLocalValue(terminal);
}

void EncoderInputSettingWidget::setInputCombination4(int terminal)
{
    if (m_combination4)
        m_combination4->setLocalValue(terminal);
}

int EncoderInputSettingWidget::inputCombination3() const
{
    return m_combination3 && isEncoderInput34Checked() ? m_combination3->localValue().toInt() : 0;
}

int EncoderInputSettingWidget::inputCombination4() const
{
    return m_combination4 && isEncoderInput34Checked() ? m_combination4->localValue().toInt() : 0;
}

bool EncoderInputSettingWidget::isInputEChecked() const
{
    return m_inputEManager && m_inputEManager->localValue().toBool();
}

void EncoderInputSettingWidget::setInputEChecked(bool checked)
{
    if (m_inputEManager)
        m_inputEManager->setLocalValue(checked);
}

void EncoderInputSettingWidget::setInputEEnabled(bool enabled)
{
    if (!m_inputEManager)
        return;
    m_inputEManager->widget()->setEnabled(enabled);
    if (!enabled)
        setInputEChecked(false);
}

bool EncoderInputSettingWidget::isInputEUsed() const
{
    if (slaveRestrictionApplies())
        return false;
    return isInputEChecked() || inputCombination3() == EncoderInputSetting::USE_INPUT_E
        || inputCombination4() == EncoderInputSetting::USE_INPUT_E
        || m_patternCountSpinBox->value() >= 5;
}

bool EncoderInputSettingWidget::isCombinationInput2Used() const
{
    if (!m_combination3 || !m_combination4 || !isEncoderInput34Checked()
        || slaveRestrictionApplies())
        return false;
    return m_combination3->localValue().toInt() == EncoderInputSetting::USE_INPUT_RESET
        || m_combination4->localValue().toInt() == EncoderInputSetting::USE_INPUT_RESET;
}

bool EncoderInputSettingWidget::isEncoder34InputSame() const
{
    if (!isEncoderInput34Checked())
        return false;
    const int input3 = inputCombination3();
    const int input4 = inputCombination4();
    return input3 == input4 && input3 != EncoderInputSetting::ENCODER_INPUT_TERMINAL_NOT_USED;
}
