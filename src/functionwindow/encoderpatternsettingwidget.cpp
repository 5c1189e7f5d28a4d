#include "encoderpatternsettingwidget.h"

#include "catalogue/firmwareprofile.h"
#include "encoder/encoderpattern2encodertablewidget.h"
#include "encoder/encoderpattern4encodertablewidget.h"
#include "encoder/encoderpatterndelegate.h"
#include "encoder/encoderpatternfit.h"
#include "encoder/encoderpatternmodel.h"
#include "encoder/encoderpatternnonewidget.h"
#include "encoder/encoderpatternstatic_2inputwidget.h"
#include "encoder/encoderpatternstatic_4inputfsoewidget.h"
#include "encoder/encoderpatternstatic_4inputwidget.h"
#include "encoder/encoderpatterntable.h"
#include "encoder/formstyle.h"
#include "encoder/patterncommentedit.h"
#include "encoder/patterninputtable.h"
#include "settingfields/currentlanguagecode.h"
#include "settings/abstractencoderspeedtablechecker.h"
#include "settings/encoderinputsetting.h"
#include "settings/encoderspeedchecks.h"
#include "settings/safetysensorsettings.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QScopedPointer>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
const int RtvqModelCode = 3;

bool monitorsSensorVelocity(const EncoderPatternSetting &pattern)
{
    return pattern.type() == StaticInput
        && (pattern.fsoeVelocityMonitoringEncoderCheck()
            || pattern.fsoeAngularVelocityMonitoringEncoderCheck());
}
} // namespace

EncoderPatternSettingWidget::EncoderPatternSettingWidget(QWidget *parent)
    : ISensorSettingWidget(parent),
      m_delegate(new EncoderPatternDelegate(this)),
      m_model(new EncoderPatternModel(this))
{
    setupUi();
    m_inputTable->horizontalHeader()->show();

    addPage(NonePage, new EncoderPatternNoneWidget);
    addPage(Static2InputPage, new EncoderPatternStatic_2InputWidget);
    addPage(Table2EncoderPage, new EncoderPattern2EncoderTableWidget);
    addPage(Static4InputPage, new EncoderPatternStatic_4InputWidget);
    addPage(Table4EncoderPage, new EncoderPattern4EncoderTableWidget);
    addPage(Static4InputFSoEPage, new EncoderPatternStatic_4InputFSoEWidget);
    connect(this, &EncoderPatternSettingWidget::useTypeChanged, this,
            &EncoderPatternSettingWidget::afterUseTypeChanged);

    PatternInputTable::setup(m_inputTable, tr("Pattern selection"));
    updateSelectionRow();

    connect(m_patternCountSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &EncoderPatternSettingWidget::updatePatternTable);
    m_patternCountSpinBox->setValue(4);
    m_model->setPatternCount(m_patternCountSpinBox->value());
    updateInputColumns();

    for (int type = NotUsed; type <= EncoderInput; ++type)
        m_useType->addItem(useTypeText(type));
    connect(m_useType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &EncoderPatternSettingWidget::onUseTypeIndexChanged);

    m_listView->setModel(m_model);
    m_listView->setItemDelegate(m_delegate);
    connect(m_listView, &EncoderPatternTable::currentSelectionChanged, this,
            &EncoderPatternSettingWidget::selectPattern);
    m_listView->setCurrentSelectedIndex(0);

    m_model->setPatternCount(m_patternCountSpinBox->value());
    updateInputColumns();
    update4EncoderWarning();
}

void EncoderPatternSettingWidget::setupUi()
{
    setObjectName(QStringLiteral("EncoderPatternSettingWidget"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(9, 9, 9, 9);
    m_groupBox = new QGroupBox(this);
    m_groupBox->setObjectName(QStringLiteral("groupBox_2"));
    FormStyle::setWeight(m_groupBox, FormStyle::Bold);
    auto *group = new QVBoxLayout(m_groupBox);
    m_warningText = FormStyle::warningLabel(m_groupBox, "encoder4InputSettingWarningText");
    group->addWidget(m_warningText);

    m_patternCountWidget = new QWidget(m_groupBox);
    m_patternCountWidget->setObjectName(QStringLiteral("patternCountWidget"));
    auto *countRow = new QHBoxLayout(m_patternCountWidget);
    countRow->setContentsMargins(0, 0, 0, 0);
    m_patternCountLabel = new QLabel(m_patternCountWidget);
    m_patternCountLabel->setObjectName(QStringLiteral("PatternCountLabel"));
    FormStyle::setWeight(m_patternCountLabel, FormStyle::Normal);
    countRow->addWidget(m_patternCountLabel);
    m_patternCountSpinBox = new QSpinBox(m_patternCountWidget);
    m_patternCountSpinBox->setObjectName(QStringLiteral("PatternCountSpinBox"));
    m_patternCountSpinBox->setRange(1, 8);
    FormStyle::setWeight(m_patternCountSpinBox, FormStyle::Normal);
    countRow->addWidget(m_patternCountSpinBox);
    countRow->addStretch(1);
    group->addWidget(m_patternCountWidget);

    auto *listRow = new QHBoxLayout;
    listRow->setContentsMargins(0, 0, -1, 0);
    m_listView = new EncoderPatternTable(m_groupBox);
    m_listView->setObjectName(QStringLiteral("listView"));
    FormStyle::setWeight(m_listView, FormStyle::Normal);
    listRow->addWidget(m_listView);
    auto *widget2 = new QWidget(m_groupBox);
    widget2->setObjectName(QStringLiteral("widget_2"));
    FormStyle::setWeight(widget2, FormStyle::Normal);
    auto *widget2Layout = new QVBoxLayout(widget2);
    widget2Layout->setSpacing(5);
    widget2Layout->setContentsMargins(0, 0, 0, 0);
    auto *grid = new QGridLayout;
    grid->setSpacing(5);
    grid->setContentsMargins(5, 5, 5, 5);
    m_patternLabel = new QLabel(widget2);
    m_patternLabel->setObjectName(QStringLiteral("patternLabel"));
    grid->addWidget(m_patternLabel, 0, 0);
    m_patternComment
        = new PatternCommentEdit([this] { return m_model->patternAt(m_selectedRow); }, widget2);
    grid->addWidget(m_patternComment, 0, 1);
    auto *typeColumn = new QVBoxLayout;
    typeColumn->addStretch(1);
    m_useTypeLabel = new QLabel(widget2);
    m_useTypeLabel->setObjectName(QStringLiteral("label_10"));
    typeColumn->addWidget(m_useTypeLabel);
    m_useType = new QComboBox(widget2);
    m_useType->setObjectName(QStringLiteral("useType"));
    typeColumn->addWidget(m_useType);
    typeColumn->addStretch(1);
    grid->addLayout(typeColumn, 1, 0);
    m_inputTable = new QTableWidget(1, PatternInputTable::ColumnCount, widget2);
    m_inputTable->setObjectName(QStringLiteral("inputTable"));
    m_inputTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_inputTable->setSelectionMode(QAbstractItemView::NoSelection);
    m_inputTable->setTabKeyNavigation(false);
    m_inputTable->setWordWrap(true);
    m_inputTable->horizontalHeader()->setMinimumSectionSize(10);
    m_inputTable->horizontalHeader()->setDefaultSectionSize(10);
    m_inputTable->verticalHeader()->setMinimumSectionSize(20);
    m_inputTable->verticalHeader()->setDefaultSectionSize(10);
    grid->addWidget(m_inputTable, 1, 1);
    widget2Layout->addLayout(grid, 1);
    m_stack = new QStackedWidget(widget2);
    m_stack->setObjectName(QStringLiteral("patternStacked_new"));
    widget2Layout->addWidget(m_stack, 1010);
    listRow->addWidget(widget2, 1);
    group->addLayout(listRow);
    outer->addWidget(m_groupBox);
    retranslateUi();
}

void EncoderPatternSettingWidget::retranslateUi()
{
    m_groupBox->setTitle(tr("Pattarn selection"));
    m_patternCountLabel->setText(tr("Pattern count"));
    m_patternLabel->setText(tr("Pattern comment"));
    m_useTypeLabel->setText(tr("Pattern type"));
    m_warningText->setText(tr("Enable 4 encoder configuration in the ecoder setting tab."));
}

QString EncoderPatternSettingWidget::useTypeText(int type)
{
    // The pattern list names the use types the same way.
    return EncoderPatternModel::useTypeText(type);
}

void EncoderPatternSettingWidget::changeEvent(QEvent *event)
{
    ISensorSettingWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    retranslateUi();
    const QSignalBlocker blocker(m_useType.data());
    for (int type = NotUsed; type <= EncoderInput; ++type)
        m_useType->setItemText(type, useTypeText(type));
    emit languageChanged(currentLanguageCode());
}

EncoderPatternModel *EncoderPatternSettingWidget::patternModel() const
{
    return m_model;
}

EncoderPatternTable *EncoderPatternSettingWidget::patternList() const
{
    return m_listView;
}

int EncoderPatternSettingWidget::currentPageIndex() const
{
    return m_stack->currentIndex();
}

void EncoderPatternSettingWidget::addPage(int index, AbstractEncoderPatternSettingWidget *page)
{
    m_pages.insert(index, page);
    m_stack->addWidget(page);
    connect(page, &AbstractEncoderPatternSettingWidget::staticAreaChanged, this,
            [this] { notifyForPage(false); });
    connect(page, &AbstractEncoderPatternSettingWidget::encoderAreaChanged, this,
            [this] { notifyForPage(false); });
    connect(page, &AbstractEncoderPatternSettingWidget::staticMonitoringChanged, this,
            [this] { notifyForPage(true); });
    connect(this, &ISensorSettingWidget::windowCloseSignal, page,
            &AbstractEncoderPatternSettingWidget::windowCloseEvent);
}

void EncoderPatternSettingWidget::notifyForPage(bool monitoring)
{
    // The window's save-and-reload cycle that follows must not reload this sub-tab, or the page
    // being edited would lose its state.
    m_notifying = true;
    if (monitoring)
        update4EncoderWarning();
    emit changeDependenceSettings();
    m_notifying = false;
}

int EncoderPatternSettingWidget::pageForType(int type) const
{
    switch (type) {
    case StaticInput:
        return m_staticOnFsoePage ? Static4InputFSoEPage : Static2InputPage;
    case EncoderInput:
        return m_encoder34Used ? Table4EncoderPage : Table2EncoderPage;
    default:
        return NonePage;
    }
}

void EncoderPatternSettingWidget::showPageForType(int type)
{
    m_stack->setCurrentIndex(pageForType(type));
}

void EncoderPatternSettingWidget::updatePatternTable()
{
    m_model->setPatternCount(m_patternCountSpinBox->value());
    updateInputColumns();
    // A selection beyond the new count moves to the last pattern before anything reads it.
    if (m_selectedRow >= m_model->rowCount()) {
        const int last = m_model->rowCount() - 1;
        m_listView->setCurrentSelectedIndex(last);
        selectPattern(last);
    }
}

void EncoderPatternSettingWidget::selectPattern(int row)
{
    const int rows = m_model->rowCount();
    if (rows == 0)
        return;
    if (row < 0 || row >= rows)
        row = qBound(0, m_selectedRow, rows - 1);
    m_selectedRow = row;
    const QSharedPointer<EncoderPatternSetting> pattern = m_model->patternAt(row);
    {
        const QSignalBlocker blocker(m_useType.data());
        m_useType->setCurrentIndex(int(pattern->type()));
        showPageForType(pattern->type());
        updateSelectionRow();
    }
    AbstractEncoderPatternSettingWidget *page = m_pages.value(pageForType(pattern->type()));
    page->updateTexts();
    page->setPattern(pattern);
    m_patternComment->showSelected();
    updateSelectionRow();
}

void EncoderPatternSettingWidget::onUseTypeIndexChanged(int type)
{
    if (type < 0)
        return;
    m_model->setUseType(m_selectedRow, UseType(type));
    showPageForType(type);
    const QSharedPointer<EncoderPatternSetting> pattern = m_model->patternAt(m_selectedRow);
    for (AbstractEncoderPatternSettingWidget *page : qAsConst(m_pages)) {
        page->setPattern(pattern);
        page->setSpeedRange(m_limit12, m_limit34);
        page->updateTexts();
    }
    updateSelectionRow();
    emit useTypeChanged();
}

void EncoderPatternSettingWidget::afterUseTypeChanged()
{
    if (m_encoder34Used && m_useType->currentIndex() == EncoderInput)
        qobject_cast<EncoderPattern4EncoderTableWidget *>(m_pages.value(Table4EncoderPage))
            ->calculatorClicked();
    update4EncoderWarning();
}

void EncoderPatternSettingWidget::updateSelectionRow()
{
    PatternInputTable::fill(m_inputTable, m_selectedRow, m_useType->currentText());
}

void EncoderPatternSettingWidget::updateInputColumns()
{
    const int n = m_inputTableShown ? m_patternCountSpinBox->value() - 1 : 1;
    PatternInputTable::showInputs(m_inputTable, PatternInputTable::inputsForPatternCount(n + 1));
    updateSelectionRow();
}

void EncoderPatternSettingWidget::update4EncoderWarning()
{
    bool monitored = false;
    for (int row = 0; row < m_model->rowCount(); ++row)
        monitored = monitored || monitorsSensorVelocity(*m_model->patternAt(row));
    m_warningText->setText(tr("Enable 4 encoder configuration in the ecoder setting tab."));
    m_warningText->setVisible(m_encoder34Used && !m_fourEncoderVelocityUsable && monitored);
}

void EncoderPatternSettingWidget::applyInputEPatternCount()
{
    if (!m_inputEShown)
        return;
    m_patternCountSpinBox->setValue(m_inputEEnabled ? 8 : 4);
    m_model->setPatternCount(m_patternCountSpinBox->value());
    updateInputColumns();
}

void EncoderPatternSettingWidget::setMinMaxSpeedEditEnabled(bool isEnable)
{
    m_minMaxSpeedEditEnabled = isEnable;
    for (AbstractEncoderPatternSettingWidget *page : qAsConst(m_pages))
        page->setMinMaxSpeedEditEnabled(isEnable);
}

void EncoderPatternSettingWidget::setAreaComments(const QStringList &comments)
{
    for (AbstractEncoderPatternSettingWidget *page : qAsConst(m_pages))
        page->setAreaComments(comments);
}

void EncoderPatternSettingWidget::setFirmwareProfile(const FirmwareProfile &profile)
{
    m_staticOnFsoePage = profile.model() == RtvqModelCode;
}

void EncoderPatternSettingWidget::applyDefinition(const QJsonObject &encoderInput)
{
    auto boolKey = [&encoderInput](const char *key, bool fallback) {
        const QJsonValue value = encoderInput.value(QLatin1String(key));
        return value.isBool() ? value.toBool() : fallback;
    };
    const QJsonValue inputEVisible
        = encoderInput.value(QStringLiteral("input_e_enable")).toObject().value("visible");
    m_inputEShown = inputEVisible.isBool() && inputEVisible.toBool();
    const bool comment = boolKey("pattern_comment", false);
    m_patternLabel->setVisible(comment);
    m_patternComment->setVisible(comment);
    setMinMaxSpeedEditEnabled(boolKey("speed_min_max_enabled", false));
    m_inputTableShown = boolKey("isInputTableVisible", true);
    m_inputTable->setVisible(m_inputTableShown);
    m_inputs34Offered = boolKey("use_encoder_input_34", false);
    const QJsonValue maximum = encoderInput.value(QStringLiteral("max_pattern_count"));
    m_patternCountSpinBox->setMaximum(maximum.isDouble() ? maximum.toInt() : 8);
    updateInputColumns();
    m_listView->setCurrentSelectedIndex(0);
    emit languageChanged(currentLanguageCode());
}

QVector<EncoderPatternSetting>
EncoderPatternSettingWidget::correctedPatterns(QVector<EncoderPatternSetting> patterns,
                                               int activeAreas) const
{
    QScopedPointer<AbstractEncoderSpeedTableChecker> descending(createEncoderSpeedTableChecker(1));
    const int both = qMin(m_limit12, m_limit34);
    descending->setSpeedLimits(-both, both);
    QScopedPointer<AbstractEncoderSpeedTableChecker> ascending(createEncoderSpeedTableChecker(0));
    ascending->setSpeedLimits(-m_limit12, m_limit12);
    for (EncoderPatternSetting &pattern : patterns) {
        if (pattern.type() == NotUsed)
            continue;
        fitPatternToAreaCount(pattern, activeAreas);
        EncoderPatternSetting::SpeedTable speeds4 = pattern.speeds4Input();
        descending->rechainArgs(speeds4, 0);
        pattern.setSpeeds4Input(speeds4);
        EncoderPatternSetting::SpeedTable speeds = pattern.speeds();
        ascending->rechainArgs(speeds, 0);
        pattern.setSpeeds(speeds);
    }
    return patterns;
}

void EncoderPatternSettingWidget::load(SafetyData::SafetySensorSettings *settings)
{
    if (m_notifying)
        return;
    const int activeAreas = settings->sensingSetting()->activeAreas();
    EncoderInputSetting *input = settings->encoderInputSetting();
    m_patternCountWidget->setVisible(m_inputs34Offered && !m_inputEShown);
    m_encoder34Used = input->encoder34Use();
    m_inputEEnabled = input->inputEEnabled();
    m_fourEncoderVelocityUsable = input->encoder34Use()
        && !(input->areaSwitchType() == EncoderInputSetting::FSoEAgvVelocity
             && !input->hardwareInputUsed());
    m_limit12 = int(maximumEncoderSpeed(input->encoderPulse(0), input->encoderPulse(1)));
    m_limit34 = int(maximumEncoderSpeed(input->encoderPulse(2), input->encoderPulse(3)));
    for (AbstractEncoderPatternSettingWidget *page : qAsConst(m_pages)) {
        page->setAreaCount(activeAreas);
        page->setBaseLine(input->baseLine());
        page->setEncoderInputMode(input->areaSwitchType());
        page->setRightSideEncoder(input->rightSide());
        page->setEncoder34Used(input->encoder34Use());
        page->setHardwareInputUsed(input->hardwareInputUsed());
        page->setZebInputVisible(input->hardwareInputUsed());
        page->setSpeedRange(m_limit12, m_limit34);
    }
    const QVector<EncoderPatternSetting> corrected
        = correctedPatterns(input->patterns(), activeAreas);
    if (corrected != input->patterns())
        input->setPatterns(corrected);

    {
        const QSignalBlocker blocker(m_patternCountSpinBox.data());
        m_patternCountSpinBox->setValue(input->patternCount());
    }
    m_model->setPatternCount(m_patternCountSpinBox->value());
    updateInputColumns();
    applyInputEPatternCount();
    showPatterns(input->patterns(), -1);
    update4EncoderWarning();
    emit changeDependenceAreaSettings();
}

void EncoderPatternSettingWidget::showPatterns(const QVector<EncoderPatternSetting> &patterns,
                                               int row)
{
    const int rows = qMin(m_model->rowCount(), patterns.size());
    for (int i = 0; i < rows; ++i) {
        if (const QSharedPointer<EncoderPatternSetting> pattern = m_model->patternAt(i))
            takePatternFields(*pattern, patterns.at(i));
    }
    if (row != -1) {
        m_listView->setCurrentSelectedIndex(row);
        selectPattern(row);
    }
}

void EncoderPatternSettingWidget::setSpeedLimits(const int &limit12, const int &limit34)
{
    m_limit12 = limit12;
    m_limit34 = limit34;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const QSharedPointer<EncoderPatternSetting> pattern = m_model->patternAt(row);
        AbstractEncoderPatternSettingWidget *page = m_pages.value(pageForType(pattern->type()));
        page->setPattern(pattern);
        page->setSpeedRange(limit12, limit34);
    }
    selectPattern(m_selectedRow);
}

QVector<EncoderPatternSetting> EncoderPatternSettingWidget::collectPatterns() const
{
    QVector<EncoderPatternSetting> patterns;
    for (int row = 0; row < m_patternCountSpinBox->value(); ++row) {
        if (const QSharedPointer<EncoderPatternSetting> pattern = m_model->patternAt(row))
            patterns.append(*pattern);
    }
    return patterns;
}

void EncoderPatternSettingWidget::save(SafetyData::SafetySensorSettings *settings)
{
    EncoderInputSetting *input = settings->encoderInputSetting();
    input->setInputPattern(m_patternCountSpinBox->value());
    input->setPatterns(collectPatterns());
    settings->setEncoderInputSetting(input);
}
