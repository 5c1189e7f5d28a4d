#include "encoderpatternstackedwidget.h"

#include "catalogue/pluginsmanager.h"
#include "encoderangularspeedtable.h"
#include "encoderfromtoinputwidget.h"
#include "encoderpattern2encodertablewidget.h"
#include "encoderpattern4encodertablewidget.h"
#include "encoderspeedtable.h"
#include "formstyle.h"
#include "patternfield.h"
#include "selectareacombobox.h"
#include "settingfields/currentlanguagecode.h"
#include "settings/abstractencoderspeedtablechecker.h"
#include "settings/encoderinputsetting.h"
#include "speedtablechain.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
using P = EncoderPatternSetting;

// One velocity window of the static page: the pattern fields it edits and its caption.
struct StackVelocityInput
{
    const char *name;
    PatternField from;
    PatternField to;
    int titleIndex; // of EncoderInputSetting::encoderVelocityLabel; 99 for the angular window
};

const StackVelocityInput &stackVelocityInput(int key)
{
    static const StackVelocityInput inputs[] = {
        { "Independ1_or_Static12_2Input",
          { &P::independ1_or_Static12_FromSpeed_2Input,
            &P::setIndepend1_or_Static12_FromSpeed_2Input },
          { &P::independ1_or_Static12_ToSpeed_2Input, &P::setIndepend1_or_Static12_ToSpeed_2Input },
          0 },
        { "Independ2_2Input",
          { &P::independ2_FromSpeed_2Input, &P::setIndepend2_FromSpeed_2Input },
          { &P::independ2_ToSpeed_2Input, &P::setIndepend2_ToSpeed_2Input },
          1 },
        { "Static1234_4Input",
          { &P::static1234_FromSpeed_4Input, &P::setStatic1234_FromSpeed_4Input },
          { &P::static1234_ToSpeed_4Input, &P::setStatic1234_ToSpeed_4Input },
          -4 },
        { "Independ1_4Input",
          { &P::independ1_FromSpeed_4Input, &P::setIndepend1_FromSpeed_4Input },
          { &P::independ1_ToSpeed_4Input, &P::setIndepend1_ToSpeed_4Input },
          0 },
        { "Independ2_4Input",
          { &P::independ2_FromSpeed_4Input, &P::setIndepend2_FromSpeed_4Input },
          { &P::independ2_ToSpeed_4Input, &P::setIndepend2_ToSpeed_4Input },
          1 },
        { "Independ3_4Input",
          { &P::independ3_FromSpeed_4Input, &P::setIndepend3_FromSpeed_4Input },
          { &P::independ3_ToSpeed_4Input, &P::setIndepend3_ToSpeed_4Input },
          2 },
        { "Independ4_4Input",
          { &P::independ4_FromSpeed_4Input, &P::setIndepend4_FromSpeed_4Input },
          { &P::independ4_ToSpeed_4Input, &P::setIndepend4_ToSpeed_4Input },
          3 },
        { "Static_Angular_4Input",
          { &P::staticAngularFromSpeed_4Input, &P::setStaticAngularFromSpeed_4Input },
          { &P::staticAngularToSpeed_4Input, &P::setStaticAngularToSpeed_4Input },
          99 },
    };
    return inputs[key];
}

QSpinBox *rowCountBox(QWidget *page)
{
    return page->findChild<QSpinBox *>(QStringLiteral("speedDivisorSpinBox"));
}
} // namespace

EncoderPatternStackedWidget::EncoderPatternStackedWidget(QWidget *parent)
    : QStackedWidget(parent), m_gridBands(createEncoderSpeedTableChecker(1, this))
{
    setupUi();
    // As the grid editor's velocity header starts.
    m_gridBands->setSpeedLimits(-2000, 2000);
    // The two-encoder table chains the bands of every pattern shown into the encoders' limits,
    // which the configuration keeps: it is built with the stack. The other editors only show.
    buildTwoEncoderPage();
    for (Page page : { StaticPage, FourEncoderPage })
        widget(page)->installEventFilter(this);
    setCurrentIndex(NotUsedPage);
    selectAreaCountChanged(1);
}

void EncoderPatternStackedWidget::setupUi()
{
    setObjectName(QStringLiteral("EncoderPatternStackedWidget"));
    setWindowTitle(QStringLiteral("StackedWidget"));
    auto pageWithLayout = [this](const char *name) {
        auto *page = new QWidget(this);
        page->setObjectName(QString::fromLatin1(name));
        auto *layout = new QVBoxLayout(page);
        layout->setSpacing(0);
        layout->setContentsMargins(0, 0, 0, 0);
        addWidget(page);
        return page;
    };
    QWidget *page1 = pageWithLayout("page1");
    m_notUsedLabel = new QLabel(page1);
    FormStyle::setFontWeight(m_notUsedLabel, FormStyle::Bold);
    m_notUsedLabel->setAlignment(Qt::AlignCenter);
    page1->layout()->addWidget(m_notUsedLabel);
    // The editors' pages stay empty until built.
    pageWithLayout("page2");
    pageWithLayout("page3");
    pageWithLayout("page4");
    retranslateUi();
}

bool EncoderPatternStackedWidget::isPageBuilt(Page page) const
{
    switch (page) {
    case StaticPage:
        return m_staticGroup;
    case FourEncoderPage:
        return m_fourEncoderPage;
    default:
        return true;
    }
}

bool EncoderPatternStackedWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && watched == currentWidget())
        buildPage(currentIndex());
    return QStackedWidget::eventFilter(watched, event);
}

void EncoderPatternStackedWidget::buildPage(int page)
{
    if (page == StaticPage && !m_staticGroup)
        buildStaticPage();
    else if (page == FourEncoderPage && !m_fourEncoderPage)
        buildFourEncoderPage();
}

// A page built while its holder shows appears at once, not at the next turn of the event loop.
void EncoderPatternStackedWidget::placeInPage(Page page, QWidget *editor)
{
    QWidget *holder = widget(page);
    holder->layout()->addWidget(editor);
    if (holder->isVisible())
        editor->show();
}

void EncoderPatternStackedWidget::buildStaticPage()
{
    placeInPage(StaticPage, createStaticPage());
    retranslateUi();
    for (int key = 0; key < Static_Angular_4Input; ++key)
        m_velocityInputs.value(key)->setDeadBand(true, -10, 9);
    m_velocityInputs.value(Static_Angular_4Input)->setDeadBand(false, 0, 0);
    if (m_limitsGiven)
        applyVelocityInputRanges();
    if (m_areaCommentsGiven)
        m_selectArea->setAreaComments(m_areaComments);
    {
        const QSignalBlocker blocker(m_selectArea.data());
        m_selectArea->setItemCount(m_areaCount);
    }
    updateCheckBoxVisibility();
    m_velocityWarn->hide();
    loadStaticPage();
    updateVelocityInputs();
    connectStaticPage();
}

void EncoderPatternStackedWidget::buildTwoEncoderPage()
{
    auto *page = new EncoderPattern2EncoderTableWidget(widget(TwoEncoderPage));
    m_twoEncoderPage = page;
    EncoderSpeedTable *table = page->speedTable();
    table->setSpeedRange(-2000, 2000);
    placeInPage(TwoEncoderPage, page);
    // The table page writes into the pattern first; then the holder hears of it.
    connect(table, &EncoderSpeedTable::encoderSpeedChanged, this,
            &EncoderPatternStackedWidget::encoderSpeedChanged);
    connect(page, &AbstractEncoderPatternSettingWidget::encoderAreaChanged, this,
            &EncoderPatternStackedWidget::encoderAreaChanged);
}

// Told what it missed, then given the pattern: nothing it does while being told reaches the
// pattern or the holder, which heard of those changes when they were made.
void EncoderPatternStackedWidget::buildFourEncoderPage()
{
    auto *page = new EncoderPattern4EncoderTableWidget(widget(FourEncoderPage));
    m_fourEncoderPage = page;
    EncoderAngularSpeedTable *table = page->angularSpeedTable();
    {
        const QSignalBlocker pageBlocker(page);
        const QSignalBlocker tableBlocker(table);
        page->setAreaCount(m_areaCount);
        if (m_areaCommentsGiven)
            page->setAreaComments(m_areaComments);
        if (m_baseLineGiven)
            page->setBaseLine(m_baseLine);
        if (m_rightSideText >= 0)
            setEncoderRightSideText(m_rightSideText);
        page->setPattern(m_pattern);
        if (m_limitsGiven)
            page->setSpeedRange(m_encoder12Limit, m_encoder34Limit);
        applyDivisorMaximum(page);
    }
    placeInPage(FourEncoderPage, page);
    connect(table, &EncoderAngularSpeedTable::encoderSpeedChanged, this,
            &EncoderPatternStackedWidget::encoderSpeedChanged);
    connect(table, &EncoderAngularSpeedTable::encoderAngularSpeedChanged, this,
            &EncoderPatternStackedWidget::encoderSpeedChanged);
    connect(page, &AbstractEncoderPatternSettingWidget::encoderAreaChanged, this,
            &EncoderPatternStackedWidget::encoderAreaChanged);
}

void EncoderPatternStackedWidget::connectStaticPage()
{
    connect(m_selectArea, &SelectAreaComboBox::currentIndexChanged, this, [this](int index) {
        if (m_pattern)
            m_pattern->setStaticArea(index);
        emit staticAreaChanged(index);
    });
    connect(m_velocityMonitoring, &QCheckBox::toggled, this,
            &EncoderPatternStackedWidget::toggledVelocityMonitoringCheckBox);
    connect(m_independMonitoring, &QCheckBox::toggled, this,
            &EncoderPatternStackedWidget::toggledIndependMonitoringCheckBox);
    connect(m_angularVelocityMonitoring, &QCheckBox::toggled, this,
            &EncoderPatternStackedWidget::toggledAngularVelocityMonitoringCheckBox);
    for (auto it = m_velocityInputs.cbegin(); it != m_velocityInputs.cend(); ++it) {
        const StackVelocityInput &fields = stackVelocityInput(it.key());
        connect(it.value(), &EncoderFromToInputWidget::fromSpeedChanged, this,
                [this, &fields](int speed) { fields.from.write(m_pattern.data(), speed); });
        connect(it.value(), &EncoderFromToInputWidget::toSpeedChanged, this,
                [this, &fields](int speed) { fields.to.write(m_pattern.data(), speed); });
    }
}

QWidget *EncoderPatternStackedWidget::createStaticPage()
{
    m_staticGroup = new QGroupBox(this);
    m_staticGroup->setObjectName(QStringLiteral("groupBox_1"));
    FormStyle::setFontWeight(m_staticGroup, FormStyle::Bold);
    auto *layout = new QVBoxLayout(m_staticGroup);
    layout->setSpacing(5);

    auto *areaRow = new QHBoxLayout;
    m_selectAreaLabel = new QLabel(m_staticGroup);
    m_selectAreaLabel->setObjectName(QStringLiteral("label_9"));
    FormStyle::setFontWeight(m_selectAreaLabel, FormStyle::Normal);
    areaRow->addWidget(m_selectAreaLabel);
    m_selectArea = new SelectAreaComboBox(m_staticGroup);
    m_selectArea->setObjectName(QStringLiteral("selectArea"));
    FormStyle::setFontWeight(m_selectArea, FormStyle::Normal);
    areaRow->addWidget(m_selectArea, 1);
    layout->addLayout(areaRow);

    m_deadBandLabel = FormStyle::warningLabel(m_staticGroup, "label_5");
    layout->addWidget(m_deadBandLabel);

    auto *settings = new QWidget(m_staticGroup);
    settings->setObjectName(QStringLiteral("VelocityInputSettingWidget"));
    FormStyle::setFontWeight(settings, FormStyle::Normal);
    auto *settingsLayout = new QHBoxLayout(settings);
    auto *checks = new QWidget(settings);
    checks->setObjectName(QStringLiteral("VelocityCheckBoxWidget"));
    auto *checksLayout = new QVBoxLayout(checks);
    auto checkBox = [checks, checksLayout](const char *name) {
        auto *box = new QCheckBox(checks);
        box->setObjectName(QString::fromLatin1(name));
        checksLayout->addWidget(box);
        return box;
    };
    m_velocityMonitoring = checkBox("VelocityMonitoringCheckBox");
    m_independMonitoring = checkBox("IndependMonitoringCheckBox");
    m_angularVelocityMonitoring = checkBox("AngularVelocityMonitoringCheckBox");
    checksLayout->addStretch(1);
    settingsLayout->addWidget(checks);
    settingsLayout->addStretch(1);
    auto *frame = new QFrame(settings);
    frame->setObjectName(QStringLiteral("frame_2"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setMinimumWidth(50);
    auto *inputs = new QVBoxLayout(frame);
    inputs->setObjectName(QStringLiteral("VelocityInputWidget"));
    inputs->setContentsMargins(3, 3, 3, 3);
    for (int key = 0; key < VelocityInputCount; ++key) {
        auto *input = new EncoderFromToInputWidget(frame);
        input->setObjectName(QString::fromLatin1(stackVelocityInput(key).name));
        inputs->addWidget(input);
        m_velocityInputs.insert(key, input);
    }
    settingsLayout->addWidget(frame);
    layout->addWidget(settings);

    m_velocityWarn = new QLabel(m_staticGroup);
    m_velocityWarn->setObjectName(QStringLiteral("velocityWarn"));
    FormStyle::setRedText(m_velocityWarn);
    layout->addWidget(m_velocityWarn);
    m_independentWarn = new QLabel(m_staticGroup);
    m_independentWarn->setObjectName(QStringLiteral("independentWarn"));
    FormStyle::setRedText(m_independentWarn);
    layout->addWidget(m_independentWarn);
    layout->addStretch(1);
    return m_staticGroup;
}

void EncoderPatternStackedWidget::retranslateUi()
{
    m_notUsedLabel->setText(tr("Not Used"));
    if (!m_staticGroup)
        return;
    m_staticGroup->setTitle(tr("Static input setting"));
    m_selectAreaLabel->setText(tr("Select area"));
    m_deadBandLabel->setText(
        tr("Warning: Values within the range from -10 to 9 [cm/sec] are invalid."));
    m_velocityMonitoring->setText(tr("Velocity monitoring"));
    m_independMonitoring->setText(tr("Independent monitoring"));
    m_angularVelocityMonitoring->setText(tr("Angular velocity monitoring"));
    m_velocityWarn->setText(tr("Warning: The velocity monitoring is disabled.\n Encoders "
                               "velocity disparity will not be detected."));
    m_independentWarn->setText(tr("Warning: The independent check is enabled.\n Encoders "
                                  "velocity disparity will not be detected."));
}

EncoderSpeedTable *EncoderPatternStackedWidget::speedTable() const
{
    return m_twoEncoderPage->speedTable();
}

EncoderAngularSpeedTable *EncoderPatternStackedWidget::angularSpeedTable()
{
    return fourEncoderPage()->angularSpeedTable();
}

EncoderFromToInputWidget *EncoderPatternStackedWidget::velocityInput(int key)
{
    buildPage(StaticPage);
    return m_velocityInputs.value(key);
}

SelectAreaComboBox *EncoderPatternStackedWidget::selectArea()
{
    buildPage(StaticPage);
    return m_selectArea;
}

EncoderPattern2EncoderTableWidget *EncoderPatternStackedWidget::twoEncoderPage() const
{
    return m_twoEncoderPage;
}

EncoderPattern4EncoderTableWidget *EncoderPatternStackedWidget::fourEncoderPage()
{
    buildPage(FourEncoderPage);
    return m_fourEncoderPage;
}

QList<int> EncoderPatternStackedWidget::notUsedAreaList()
{
    return QList<int>() << QVector<int>(176, EncoderPatternSetting::NoArea).toList();
}

void EncoderPatternStackedWidget::setPattern(QSharedPointer<EncoderPatternSetting> pattern)
{
    m_pattern = pattern;
    if (!pattern)
        return;
    if (m_staticGroup)
        loadStaticPage();
    m_twoEncoderPage->setPattern(pattern);
    if (m_fourEncoderPage)
        m_fourEncoderPage->setPattern(pattern);
    if (m_staticGroup)
        updateVelocityInputs();
}

void EncoderPatternStackedWidget::loadStaticPage()
{
    if (!m_pattern)
        return;
    const EncoderPatternSetting &pattern = *m_pattern;
    {
        const QSignalBlocker blocker(m_selectArea.data());
        const int area = pattern.staticArea();
        m_selectArea->setCurrentIndex(area == EncoderPatternSetting::NoArea ? 0 : area);
    }
    {
        const QSignalBlocker velocity(m_velocityMonitoring.data());
        const QSignalBlocker angular(m_angularVelocityMonitoring.data());
        const QSignalBlocker independent(m_independMonitoring.data());
        m_velocityMonitoring->setChecked(pattern.checkSpeed());
        m_angularVelocityMonitoring->setChecked(pattern.checkAngularSpeed());
        m_independMonitoring->setChecked(pattern.checkIndepend());
    }
    for (int key = 0; key < VelocityInputCount; ++key) {
        EncoderFromToInputWidget *input = m_velocityInputs.value(key);
        const QSignalBlocker blocker(input);
        const StackVelocityInput &fields = stackVelocityInput(key);
        input->setSpeeds(int(fields.from.read(pattern)), int(fields.to.read(pattern)));
    }
}

void EncoderPatternStackedWidget::reload()
{
    if (m_pattern)
        setPattern(m_pattern);
}

void EncoderPatternStackedWidget::setMinSpeedSpinValue(int row, int column, int value)
{
    if (column == 0)
        speedTable()->setFromSpeedMin(row, value);
    else if (column == 1)
        speedTable()->setToSpeedMin(row, value);
}

void EncoderPatternStackedWidget::updateEncoderLimitAbsoluteSpeed(int encoder12, int encoder34)
{
    m_encoder12Limit = encoder12;
    m_encoder34Limit = encoder34;
    m_limitsGiven = true;
    // The table pages chain their bands into the new limits and write the result; the grid's
    // velocity bands are chained as its editor would, built or not.
    m_twoEncoderPage->setSpeedRange(encoder12, encoder34);
    if (m_fourEncoderPage) {
        m_fourEncoderPage->setSpeedRange(encoder12, encoder34);
    } else {
        const int both = qMin(encoder12, encoder34);
        m_gridBands->setMinSpeed(-both);
        chainGridBands();
        m_gridBands->setMaxSpeed(both);
        chainGridBands();
    }
    if (m_staticGroup)
        applyVelocityInputRanges();
    reload();
}

void EncoderPatternStackedWidget::chainGridBands()
{
    if (m_pattern) {
        EncoderPatternSetting::SpeedTable bands = m_pattern->speeds4Input();
        m_gridBands->rechainArgs(bands, 0);
        m_pattern->setSpeeds4Input(bands);
    }
    emit encoderSpeedChanged();
}

void EncoderPatternStackedWidget::applyVelocityInputRanges()
{
    const int both = qMin(m_encoder12Limit, m_encoder34Limit);
    for (int key = 0; key < VelocityInputCount; ++key) {
        int limit = m_encoder12Limit;
        if (key == Static1234_4Input)
            limit = both;
        else if (key == Independ3_4Input || key == Independ4_4Input)
            limit = m_encoder34Limit;
        else if (key == Static_Angular_4Input)
            limit = 360;
        m_velocityInputs.value(key)->setSpeedRange(-limit, limit);
    }
}

void EncoderPatternStackedWidget::updateMinSpeed(int value)
{
    speedTable()->setMinSpeed(value);
    initMinSpeed(value);
    reload();
}

void EncoderPatternStackedWidget::updateMaxSpeed(int value)
{
    speedTable()->setMaxSpeed(value);
    initMaxSpeed(value);
    reload();
}

void EncoderPatternStackedWidget::initMinSpeed(int value)
{
    chainSpeedTableFromMinimum(speedTable(), value, m_minMaxSpeedEditEnabled);
}

void EncoderPatternStackedWidget::initMaxSpeed(int value)
{
    capSpeedTableToMaximum(speedTable(), value, m_minMaxSpeedEditEnabled);
}

// Whether the pattern's grid selects an area at or past the count, which its editor would move.
bool EncoderPatternStackedWidget::gridSelectsAreaFrom(int count) const
{
    if (!m_pattern)
        return false;
    for (const QList<EncoderSpeedArgs> &row : m_pattern->selectAreas4InputList()) {
        for (const EncoderSpeedArgs &cell : row) {
            if (cell.area() >= count && cell.area() != EncoderPatternSetting::NoArea)
                return true;
        }
    }
    return false;
}

void EncoderPatternStackedWidget::selectAreaCountChanged(int count)
{
    m_areaCount = count;
    if (gridSelectsAreaFrom(count))
        buildPage(FourEncoderPage);
    QList<int> areas = speedTable()->selectAreas();
    QList<QList<EncoderSpeedArgs>> cells;
    if (m_fourEncoderPage)
        cells = angularSpeedTable()->areaArgs();
    m_twoEncoderPage->setAreaCount(count);
    // The grid's editor tells of its new area count as a change of areas, built or not.
    if (m_fourEncoderPage)
        m_fourEncoderPage->setAreaCount(count);
    else
        emit encoderAreaChanged();
    for (int &area : areas) {
        if (area >= count)
            area = 0;
    }
    for (auto &row : cells) {
        for (EncoderSpeedArgs &cell : row) {
            if (cell.area() >= count && cell.area() != EncoderPatternSetting::NoArea)
                cell.setArea(0);
        }
    }
    {
        const QSignalBlocker speeds(speedTable());
        speedTable()->setSelectAreas(areas);
    }
    if (m_fourEncoderPage) {
        const QSignalBlocker grid(angularSpeedTable());
        angularSpeedTable()->setSelectAreas(cells);
    }
    if (m_selectArea) {
        const QSignalBlocker blocker(m_selectArea.data());
        m_selectArea->setItemCount(count);
    }
    updateDivisorMaximum();
    if (!m_pattern)
        return;
    // A static area that is still offered stays; one that is not becomes the first area.
    if (m_pattern->staticArea() >= count)
        m_pattern->setStaticArea(0);
    if (m_selectArea) {
        const QSignalBlocker blocker(m_selectArea.data());
        m_selectArea->setCurrentIndex(m_pattern->staticArea());
    }
    m_pattern->setSelectAreas(speedTable()->selectAreas());
    if (m_fourEncoderPage)
        m_pattern->setSelectAreas4InputList(angularSpeedTable()->areaArgs());
}

void EncoderPatternStackedWidget::updateDivisorMaximum()
{
    for (QWidget *page : { static_cast<QWidget *>(m_twoEncoderPage.data()),
                           static_cast<QWidget *>(m_fourEncoderPage.data()) }) {
        if (page)
            applyDivisorMaximum(page);
    }
}

void EncoderPatternStackedWidget::applyDivisorMaximum(QWidget *page) const
{
    const int maximum = qMax(1, qMin(m_divisorMaximum, m_areaCount));
    QSpinBox *box = rowCountBox(page);
    box->setMinimum(1);
    box->setMaximum(maximum);
}

void EncoderPatternStackedWidget::setDivisorMaximum(int maximum)
{
    m_divisorMaximum = maximum;
    updateDivisorMaximum();
}

void EncoderPatternStackedWidget::copyToClipboard()
{
    QMetaObject::invokeMethod(m_twoEncoderPage, "copyToClipboard");
}

void EncoderPatternStackedWidget::copyToClipboard4Input()
{
    QMetaObject::invokeMethod(fourEncoderPage(), "copyToClipboard");
}

void EncoderPatternStackedWidget::pasteFromClipBoard()
{
    QMetaObject::invokeMethod(m_twoEncoderPage, "pasteFromClipBoard");
}

void EncoderPatternStackedWidget::pasteFromClipBoard4Input()
{
    QMetaObject::invokeMethod(fourEncoderPage(), "pasteFromClipBoard");
}

void EncoderPatternStackedWidget::setAreaComments(QStringList comments)
{
    m_areaComments = comments;
    m_areaCommentsGiven = true;
    m_twoEncoderPage->setAreaComments(comments);
    if (m_fourEncoderPage)
        m_fourEncoderPage->setAreaComments(comments);
    if (m_selectArea)
        m_selectArea->setAreaComments(comments);
}

void EncoderPatternStackedWidget::setMinMaxSpeedEditEnabled(bool isEnable)
{
    m_minMaxSpeedEditEnabled = isEnable;
    m_twoEncoderPage->setMinMaxSpeedEditEnabled(isEnable);
}

void EncoderPatternStackedWidget::useEncoderInput34Checked(bool enabled)
{
    m_encoder34Used = enabled;
    reload();
    updateStaticChecks();
}

void EncoderPatternStackedWidget::calculatorClicked()
{
    fourEncoderPage()->calculatorClicked();
}

void EncoderPatternStackedWidget::setEncoderRightSideText(int select)
{
    m_rightSideText = select;
    if (m_fourEncoderPage)
        m_fourEncoderPage->setRightSideEncoder(select == 1
                                                   ? EncoderInputSetting::ENCODER_34_ARE_RIGHT
                                                   : EncoderInputSetting::ENCODER_12_ARE_RIGHT);
}

void EncoderPatternStackedWidget::setCalculatorSelectArea(int velocity, int angleVelocity,
                                                          int selectArea)
{
    if (m_encoder34Used && m_pattern && m_pattern->type() == EncoderInput)
        angularSpeedTable()->setSelectAreaAtSpeed(velocity, angleVelocity, selectArea);
}

void EncoderPatternStackedWidget::calculaterWindowClosed()
{
    if (m_fourEncoderPage)
        m_fourEncoderPage->windowCloseEvent();
}

void EncoderPatternStackedWidget::setCalculatorBaseLine(int baseLine)
{
    m_baseLine = baseLine;
    m_baseLineGiven = true;
    if (m_fourEncoderPage)
        m_fourEncoderPage->setBaseLine(baseLine);
}

void EncoderPatternStackedWidget::applyIndependentCheckDefinition(const QJsonObject &definition)
{
    const QJsonValue visible = definition.value(QStringLiteral("visible"));
    m_independentCheckVisible = visible.isBool() && visible.toBool();
    reload();
    updateStaticChecks();
    emit languageChanged(currentLanguageCode());
}

void EncoderPatternStackedWidget::toggledVelocityMonitoringCheckBox(bool)
{
    updateVelocityInputs();
    if (m_pattern) {
        m_pattern->setCheckSpeed(m_velocityMonitoring->isChecked());
        m_pattern->setCheckIndepend(m_independMonitoring->isChecked());
    }
}

void EncoderPatternStackedWidget::toggledIndependMonitoringCheckBox(bool)
{
    updateVelocityInputs();
    if (m_pattern)
        m_pattern->setCheckIndepend(m_independMonitoring->isChecked());
}

void EncoderPatternStackedWidget::toggledAngularVelocityMonitoringCheckBox(bool)
{
    updateVelocityInputs();
    if (m_pattern)
        m_pattern->setCheckAngularSpeed(m_angularVelocityMonitoring->isChecked());
}

void EncoderPatternStackedWidget::updateStaticChecks()
{
    if (!m_staticGroup)
        return;
    updateCheckBoxVisibility();
    updateVelocityInputs();
}

void EncoderPatternStackedWidget::updateCheckBoxVisibility()
{
    m_velocityMonitoring->setVisible(true);
    m_independMonitoring->setVisible(m_independentCheckVisible);
    m_angularVelocityMonitoring->setVisible(m_encoder34Used);
}

void EncoderPatternStackedWidget::updateVelocityInputs()
{
    const bool velocity = m_velocityMonitoring->isChecked();
    bool independent = m_independMonitoring->isChecked();
    const bool angular = m_angularVelocityMonitoring->isChecked();
    auto input = [this](int key) { return m_velocityInputs.value(key); };
    if (m_encoder34Used) {
        m_independMonitoring->setEnabled(true);
        input(Static1234_4Input)->setVisible(velocity);
        for (int key = Independ1_4Input; key <= Independ4_4Input; ++key)
            input(key)->setVisible(independent);
        input(Static_Angular_4Input)->setVisible(angular);
        input(Independ1_or_Static12_2Input)->setVisible(false);
        input(Independ2_2Input)->setVisible(false);
    } else {
        m_independMonitoring->setEnabled(velocity);
        if (!velocity && independent) {
            const QSignalBlocker blocker(m_independMonitoring.data());
            m_independMonitoring->setChecked(false);
            independent = false;
        }
        input(Independ1_or_Static12_2Input)->setVisible(velocity);
        input(Independ2_2Input)->setVisible(independent);
        for (int key = Static1234_4Input; key < VelocityInputCount; ++key)
            input(key)->setVisible(false);
    }
    input(Independ1_or_Static12_2Input)->setEnabled(true);
    input(Static1234_4Input)->setEnabled(true);
    if (m_encoder34Used && !velocity && !independent && !angular) {
        input(Static1234_4Input)->setVisible(true);
        input(Static1234_4Input)->setEnabled(false);
    } else if (!m_encoder34Used && !velocity && !independent) {
        input(Independ1_or_Static12_2Input)->setVisible(true);
        input(Independ1_or_Static12_2Input)->setEnabled(false);
    }
    m_velocityWarn->setVisible(!m_encoder34Used && !velocity);
    m_independentWarn->setVisible(!m_encoder34Used && independent);
    updateVelocityInputTitles();
}

void EncoderPatternStackedWidget::updateVelocityInputTitles()
{
    const QString cm = EncoderInputSetting::cmPerSecLabel();
    const QString deg = EncoderInputSetting::degPerSecLabel();
    for (int key = 0; key < VelocityInputCount; ++key) {
        EncoderFromToInputWidget *input = m_velocityInputs.value(key);
        const int index = stackVelocityInput(key).titleIndex;
        const bool angular = key == Static_Angular_4Input;
        if (angular)
            input->setContentText(EncoderInputSetting::angularVelocityLabel());
        else if (key == Independ1_or_Static12_2Input && !m_independMonitoring->isChecked())
            input->setContentText(EncoderInputSetting::encoderVelocityLabel(-2));
        else
            input->setContentText(EncoderInputSetting::encoderVelocityLabel(index));
        const QString unit = angular ? deg : cm;
        input->setFromText(
            QStringLiteral("%1 %2").arg(EncoderInputSetting::fromVelocityLabel(), unit));
        input->setToText(QStringLiteral("%1 %2").arg(EncoderInputSetting::toVelocityLabel(), unit));
    }
}

void EncoderPatternStackedWidget::changeEvent(QEvent *event)
{
    QStackedWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    retranslateUi();
    if (m_staticGroup) {
        updateVelocityInputTitles();
        m_selectArea->updateAreaComments(m_areaComments);
    }
    emit languageChanged(currentLanguageCode());
}
