/*
 * Edits a four-encoder pattern as a grid whose rows are velocity bands and whose columns are
 * angular velocity bands, with an area in each cell. Values arrive through the setters, called
 * directly or from a followed context, and are shown with the table's signals blocked while a
 * pattern loads. User edits return through signals to slots that store bands, counts and areas in
 * the pattern. A separate calculator window, made on demand, exchanges a velocity pair with the
 * table and can set the area at that point. Counts must be set before the cells they make room for
 * are filled.
 */
#include "encoderpattern4encodertablewidget.h"

#include "angularvelocitycalculator.h"
#include "encoderangularspeedtable.h"
#include "formstyle.h"
#include "platform/prompts.h"
#include "settings/encoderinputsetting.h"
#include "widgets/flowlayout.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QFontMetrics>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// The controller supplies the velocity in these modes; the encoders' limits do not apply.

// The size of a text set on one line in the unit labels' font.
QSize singleLineTextSize(const QString &text)
{
    // TextSingleLine treats line breaks as spaces, so the height is that of one line whatever the
    // translation contains.
    return QFontMetrics(QFont(QStringLiteral("Arial"), 12)).size(Qt::TextSingleLine, text);
}

// The range starts at 1, so a grid keeps at least one row and one column. Setting it also lifts
// the box's initial 0 to 1, which matches the 1 by 1 table the constructor starts with.
QSpinBox *countBox(QWidget *parent, const char *name, int max)
{
    auto *box = new QSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    FormStyle::setFontWeight(box, FormStyle::Normal);
    box->setRange(1, max);
    return box;
}

// The views serve as narrow caption strips, where scroll bars would cover the text.
QGraphicsView *unitView(QWidget *parent, const char *name)
{
    auto *view = new QGraphicsView(parent);
    view->setObjectName(QString::fromLatin1(name));
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return view;
}

// The label is made without a parent because a scene can embed only a top-level widget. The
// scene's proxy then owns it, so callers keep just a pointer.
QLabel *unitLabel(QGraphicsScene *scene, const QString &text)
{
    auto *label = new QLabel(text);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("background-color:#FFFFFF;"));
    label->setMinimumSize(singleLineTextSize(text));
    scene->addWidget(label);
    return label;
}
} // namespace

EncoderPattern4EncoderTableWidget::EncoderPattern4EncoderTableWidget(QWidget *parent)
    : AbstractEncoderPatternSettingWidget(parent),
      m_velocityScene(new QGraphicsScene(this)),
      m_angularVelocityScene(new QGraphicsScene(this))
{
    setupUi();
    // The spin boxes already stand at 1 and are not connected yet, so the table is given the same
    // size by hand.
    m_table->setColumnCount(1);
    m_table->setRowCount(1);

    m_velocityUnit->setScene(m_velocityScene);
    // The view is turned rather than the label, so the text and its measured size stay horizontal
    // in the scene.
    m_velocityUnit->rotate(-90); // reads upwards along the rows
    m_angularVelocityUnit->setScene(m_angularVelocityScene);

    connect(m_speedDivisorSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &EncoderPattern4EncoderTableWidget::changeSpeedDivisor);
    connect(m_angularSpeedDivisorSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &EncoderPattern4EncoderTableWidget::changeAngularSpeedDivisor);
    connect(m_table, &EncoderAngularSpeedTable::encoderSpeedChanged, this,
            &EncoderPattern4EncoderTableWidget::writeVelocityBands);
    connect(m_table, &EncoderAngularSpeedTable::encoderAngularSpeedChanged, this,
            &EncoderPattern4EncoderTableWidget::writeAngularBands);
    connect(m_table, &EncoderAngularSpeedTable::encoderAreaChanged, this,
            &EncoderPattern4EncoderTableWidget::writeAreas);
    // A point chosen in the table goes to the calculator; calculator() creates the window if this
    // is its first use.
    connect(m_table, &EncoderAngularSpeedTable::setTableToCalclationSpeed, this,
            [this](int velocity, int angularVelocity) {
                calculator()->setVelocities(velocity, angularVelocity);
            });
    connect(m_calculatorButton, &QToolButton::clicked, this,
            &EncoderPattern4EncoderTableWidget::calculatorClicked);
    m_pasteButton->setShortcut(QKeySequence::Paste);
    m_copyButton->setShortcut(QKeySequence::Copy);
    connect(m_pasteButton, &QToolButton::clicked, this,
            &EncoderPattern4EncoderTableWidget::pasteFromClipBoard);
    connect(m_copyButton, &QToolButton::clicked, this,
            &EncoderPattern4EncoderTableWidget::copyToClipboard);
}

// The calculator has no parent, so Qt's object tree does not delete it. If it was not created or
// is already gone, the pointer is null and the delete does nothing.
EncoderPattern4EncoderTableWidget::~EncoderPattern4EncoderTableWidget()
{
    delete m_calculator;
}

// Builds the form from the top down: tool row, warning, then a scroll area holding the grid. The
// texts are set at the end, when the widgets they belong to exist.
void EncoderPattern4EncoderTableWidget::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("EncoderPattern4EncoderTableWidget"));
    resize(521, 263);
    setWindowTitle(QStringLiteral("Form"));
    auto *verticalLayout = new QVBoxLayout(this);
    m_groupBox = new QGroupBox(this);
    m_groupBox->setObjectName(QStringLiteral("InputSettingWithAngularVelocity"));
    FormStyle::setFontWeight(m_groupBox, FormStyle::Bold);
    auto *groupLayout = new QVBoxLayout(m_groupBox);
    groupLayout->setSpacing(5);
    groupLayout->setContentsMargins(5, 5, 5, 5);

    // The two counts and the buttons on one line, or on more where the page is narrow.
    auto *tools = new QWidget(m_groupBox);
    tools->setObjectName(QStringLiteral("toolWidget"));
    auto *toolRow = new FlowLayout(tools);
    toolRow->setContentsMargins(0, 0, 0, 0);
    // Makes one unit of the tool row. A label and its box share a group, so wrapping moves them to
    // the next line together; the right margin of 5 separates neighbouring groups.
    const auto toolGroup = [tools, toolRow] {
        auto *group = new QWidget(tools);
        auto *row = new QHBoxLayout(group);
        row->setContentsMargins(0, 0, 5, 0);
        toolRow->addWidget(group);
        return group;
    };
    QWidget *rows = toolGroup();
    m_speedDivisorLabel = new QLabel(rows);
    m_speedDivisorLabel->setObjectName(QStringLiteral("label_10"));
    FormStyle::setFontWeight(m_speedDivisorLabel, FormStyle::Normal);
    rows->layout()->addWidget(m_speedDivisorLabel);
    // 32 is a starting maximum that setAreaCount replaces with the area count.
    m_speedDivisorSpinBox = countBox(rows, "speedDivisorSpinBox", 32);
    rows->layout()->addWidget(m_speedDivisorSpinBox);
    QWidget *columns = toolGroup();
    m_angularSpeedDivisorLabel = new QLabel(columns);
    m_angularSpeedDivisorLabel->setObjectName(QStringLiteral("label_12"));
    FormStyle::setFontWeight(m_angularSpeedDivisorLabel, FormStyle::Normal);
    columns->layout()->addWidget(m_angularSpeedDivisorLabel);
    // The column maximum of 15 stays: setAreaCount changes the row box alone.
    m_angularSpeedDivisorSpinBox = countBox(columns, "angularSpeedDivisorSpinBox", 15);
    columns->layout()->addWidget(m_angularSpeedDivisorSpinBox);
    QWidget *buttons = toolGroup();
    m_calculatorButton
        = FormStyle::toolButton(buttons, "calculator", QStringLiteral(":/agv/calculator"));
    buttons->layout()->addWidget(m_calculatorButton);
    m_copyButton = FormStyle::toolButton(buttons, "copyButton", QStringLiteral(":/icons/copy"));
    buttons->layout()->addWidget(m_copyButton);
    m_pasteButton = FormStyle::toolButton(buttons, "pasteButton", QStringLiteral(":/icons/paste"));
    buttons->layout()->addWidget(m_pasteButton);
    groupLayout->addWidget(tools);

    m_warningLabel = FormStyle::warningLabel(m_groupBox, "label_13");
    groupLayout->addWidget(m_warningLabel);

    auto *scrollArea = new QScrollArea(m_groupBox);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scrollArea->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    scrollArea->setWidgetResizable(true);
    // Made without a parent, since the scroll area takes ownership in setWidget below.
    auto *contents = new QWidget();
    contents->setObjectName(QStringLiteral("scrollAreaWidgetContents_2"));
    contents->setGeometry(0, 0, 484, 160);
    contents->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto *grid = new QGridLayout(contents);
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    m_angularVelocityUnit = unitView(contents, "AngularVelocityUnit");
    m_angularVelocityUnit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_angularVelocityUnit->setMaximumHeight(30);
    // The captions lie along the table's edges: angular velocity above it in row 0, velocity to
    // its left in column 0. The corner cell 0, 0 stays empty.
    grid->addWidget(m_angularVelocityUnit, 0, 1);
    m_table = new EncoderAngularSpeedTable(contents);
    m_table->setObjectName(QStringLiteral("encoderAngularSpeedTable"));
    m_table->setCornerButtonEnabled(true);
    // At this default width 15 columns take 1125 pixels, more than the 521 the form starts with,
    // and the scroll area then has to scroll.
    m_table->horizontalHeader()->setDefaultSectionSize(75);
    m_table->verticalHeader()->setDefaultSectionSize(30);
    grid->addWidget(m_table, 1, 1);
    m_velocityUnit = unitView(contents, "VelocityUnit");
    m_velocityUnit->setMaximumWidth(30);
    grid->addWidget(m_velocityUnit, 1, 0);
    scrollArea->setWidget(contents);
    groupLayout->addWidget(scrollArea);
    verticalLayout->addWidget(m_groupBox);
    retranslateUi();
}

// The unit captions are missing here because they may not exist yet; updateTexts handles them.
void EncoderPattern4EncoderTableWidget::retranslateUi()
{
    m_groupBox->setTitle(tr("Encoder input settings"));
    m_speedDivisorLabel->setText(tr("Velocity divided count"));
    m_angularSpeedDivisorLabel->setText(tr("Angular velocity divided count"));
    m_calculatorButton->setToolTip(tr("AngularVelocityCalculator"));
    m_copyButton->setToolTip(tr("Copy (Ctrl+C)"));
    m_pasteButton->setToolTip(tr("Paste (Ctrl+V)"));
    m_warningLabel->setText(
        tr("Warning: Values within the range from -9 to 10 [cm/sec] are invalid."));
}

EncoderAngularSpeedTable *EncoderPattern4EncoderTableWidget::angularSpeedTable() const
{
    return m_table;
}

// Calling this creates the window, so code that merely passes on a setting tests m_calculator
// instead. The pointer clears itself when the window is deleted, and the next call makes a new
// one.
AngularVelocityCalculator *EncoderPattern4EncoderTableWidget::calculator()
{
    if (!m_calculator)
        createCalculator();
    return m_calculator;
}

// The calculator is a window of its own that most users never open, so it is made on first use
// and reads the editor's settings: the area count, the base line and the last side that named a
// pair, whose captions stay while no pair is named.
void EncoderPattern4EncoderTableWidget::createCalculator()
{
    m_calculator = new AngularVelocityCalculator(nullptr);
    // The settings go in before the signals are connected, so whatever the calculator recomputes
    // meanwhile does not reach the table.
    m_calculator->setAreaCount(areaCount());
    m_calculator->setBaseLine(baseLine());
    // The named side goes first to fix the captions, then the current side. After side 1 followed
    // by an unknown side, the calculator receives RightEncoder12 and then RightEncoderUnknown,
    // just as an open window would have.
    m_calculator->setRightEncoder(m_calculatorNamedSide);
    m_calculator->setRightEncoder(m_calculatorSide);
    connect(m_calculator, &AngularVelocityCalculator::updateVelocity, this,
            &EncoderPattern4EncoderTableWidget::markCalculatorPoint);
    connect(m_calculator, &AngularVelocityCalculator::setSelectArea, this,
            &EncoderPattern4EncoderTableWidget::setCalculatorSelectArea);
    // Closing a visible dialog also ends in finished, so the mark in the table goes away however
    // the window is dismissed.
    connect(m_calculator, &QDialog::finished, this,
            [this] { m_table->setCalculationSpeed(false, 0, 0); });
}

// Shows a pattern without writing to it. With a null pattern the grid keeps its last contents.
void EncoderPattern4EncoderTableWidget::setPattern(
    const QSharedPointer<EncoderPatternSetting> &pattern)
{
    AbstractEncoderPatternSettingWidget::setPattern(pattern);
    if (!pattern)
        return;
    {
        // Unblocked, the boxes would run the divisor slots, which store the table's old bands into
        // the pattern being loaded. As those slots are held off, the table's row and column counts
        // are set here as well.
        const QSignalBlocker rows(m_speedDivisorSpinBox);
        const QSignalBlocker columns(m_angularSpeedDivisorSpinBox);
        const QSignalBlocker table(m_table);
        m_speedDivisorSpinBox->setValue(pattern->rowDivisorCount());
        m_angularSpeedDivisorSpinBox->setValue(pattern->columnDivisorCount());
        m_table->setRowCount(pattern->rowDivisorCount());
        m_table->setColumnCount(pattern->columnDivisorCount());
    }
    // The first table blocker ended with its scope, so the contents need one of their own. They
    // are filled after the counts, when the grid has its final size.
    const QSignalBlocker table(m_table);
    m_table->setVelocityArgs(pattern->speeds4Input());
    m_table->setAngularVelocityArgs(pattern->angularSpeeds4Input());
    m_table->setSelectAreas(pattern->selectAreas4InputList());
}

// The context must not be null, as showContext reads from it at once. The first call shows
// everything; after that, the aspects carried by the changed signal decide what is refreshed.
void EncoderPattern4EncoderTableWidget::follow(const EncoderPatternContext *context)
{
    m_context = context;
    showContext(EncoderPatternContext::AllAspects);
    connect(context, &EncoderPatternContext::changed, this,
            &EncoderPattern4EncoderTableWidget::showContext);
}

// The limits before the pattern: the grid ends showing the pattern as it is.
void EncoderPattern4EncoderTableWidget::showContext(EncoderPatternContext::Aspects aspects)
{
    using C = EncoderPatternContext;
    // Blocking the editor itself holds back encoderAreaChanged, and blocking the table and boxes
    // keeps the writing slots from running. The setters below have blockers of their own, which
    // restore the earlier blocked state and so do not end this one.
    const QSignalBlocker self(this);
    const QSignalBlocker table(m_table);
    const QSignalBlocker rows(m_speedDivisorSpinBox);
    const QSignalBlocker columns(m_angularSpeedDivisorSpinBox);
    if (aspects & C::AreaCountAspect)
        setAreaCount(m_context->areaCount());
    if (aspects & C::AreaCommentsAspect)
        setAreaComments(m_context->areaComments());
    if (aspects & C::BaseLineAspect)
        setBaseLine(m_context->baseLine());
    if (aspects & C::RightSideAspect)
        setRightSideEncoder(m_context->rightSide());
    if (aspects & C::LimitsAspect)
        setSpeedRange(m_context->limit12(), m_context->limit34());
    // A new area count reloads the pattern too, because setAreaCount may have lowered the row box.
    // If the count falls from 12 to 8 under a 12-row pattern, the table is given its 12 rows again
    // and the pattern is untouched.
    if (aspects & (C::PatternAspect | C::AreaCountAspect))
        setPattern(m_context->pattern());
}

// Called outside showContext, this can change the pattern: with 12 rows and a count of 8 the box
// drops to 8, and changeSpeedDivisor stores 8 rows. The minimum is set last, so a count of 0
// leaves the range 1 to 1.
void EncoderPattern4EncoderTableWidget::setAreaCount(const int &count)
{
    AbstractEncoderPatternSettingWidget::setAreaCount(count);
    m_table->setAreaCount(count);
    m_speedDivisorSpinBox->setMaximum(count);
    m_speedDivisorSpinBox->setMinimum(1);
    if (m_calculator)
        m_calculator->setAreaCount(count);
}

// The base keeps the value for createCalculator, so a calculator opened later starts with it; an
// existing one is told at once.
void EncoderPattern4EncoderTableWidget::setBaseLine(const int &baseLine)
{
    AbstractEncoderPatternSettingWidget::setBaseLine(baseLine);
    if (m_calculator)
        m_calculator->setBaseLine(baseLine);
}

void EncoderPattern4EncoderTableWidget::setEncoderInputMode(const int &mode)
{
    // The mode must be stored before applyVelocityLimits reads it back, and likewise the limits in
    // setSpeedRange.
    AbstractEncoderPatternSettingWidget::setEncoderInputMode(mode);
    applyVelocityLimits();
}

void EncoderPattern4EncoderTableWidget::setRightSideEncoder(const int &rightSide)
{
    AbstractEncoderPatternSettingWidget::setRightSideEncoder(rightSide);
    // 1: encoders 1/2 on the right, 2: encoders 3/4; anything else leaves the captions alone.
    AngularVelocityCalculator::RightEncoder encoder
        = AngularVelocityCalculator::RightEncoderUnknown;
    if (rightSide == EncoderInputSetting::ENCODER_12_ARE_RIGHT)
        encoder = AngularVelocityCalculator::RightEncoder12;
    else if (rightSide == EncoderInputSetting::ENCODER_34_ARE_RIGHT)
        encoder = AngularVelocityCalculator::RightEncoder34;
    // Two values are kept: the current side, which may be unknown, and the last side that named a
    // pair. Side 2 followed by 0 leaves RightEncoderUnknown here and RightEncoder34 as the named
    // side.
    m_calculatorSide = encoder;
    if (encoder != AngularVelocityCalculator::RightEncoderUnknown)
        m_calculatorNamedSide = encoder;
    if (m_calculator)
        m_calculator->setRightEncoder(encoder);
}

void EncoderPattern4EncoderTableWidget::setSpeedRange(const int &limit12, const int &limit34)
{
    AbstractEncoderPatternSettingWidget::setSpeedRange(limit12, limit34);
    applyVelocityLimits();
}

// A row's velocity applies to both encoder pairs, so the smaller limit counts: 100 and 80 give -80
// to 80. In a mode other than 0 both are ignored and FullSpeedLimit is used.
void EncoderPattern4EncoderTableWidget::applyVelocityLimits()
{
    const int limit = encoderInputMode() != 0 ? FullSpeedLimit : qMin(speedLimit12(), speedLimit34());
    m_table->setMinVelocity(-limit);
    m_table->setMaxVelocity(limit);
}

// A widget in a scene gets a window of its own from the windowing system, which costs more than
// the rest of the editor; the unit captions are made only when the editor first shows.
void EncoderPattern4EncoderTableWidget::showEvent(QShowEvent *event)
{
    // Both labels are made together, so testing one is enough, and later shows skip this step.
    if (!m_velocityUnitLabel) {
        m_velocityUnitLabel = unitLabel(m_velocityScene, velocityHeaderLabel());
        m_angularVelocityUnitLabel
            = unitLabel(m_angularVelocityScene, angularVelocityHeaderLabel());
    }
    AbstractEncoderPatternSettingWidget::showEvent(event);
}

// Before the first show there is nothing to update: showEvent asks for the header texts when it
// makes the labels, and so gets the language of that moment.
void EncoderPattern4EncoderTableWidget::updateTexts()
{
    if (!m_velocityUnitLabel)
        return;
    const QString velocity = velocityHeaderLabel();
    const QString angular = angularVelocityHeaderLabel();
    m_velocityUnitLabel->setText(velocity);
    // The size is measured again because a translated text may be longer than the one it replaces.
    m_velocityUnitLabel->setMinimumSize(singleLineTextSize(velocity));
    m_angularVelocityUnitLabel->setText(angular);
    m_angularVelocityUnitLabel->setMinimumSize(singleLineTextSize(angular));
}

void EncoderPattern4EncoderTableWidget::setAreaComments(const QStringList &comments)
{
    m_table->setAreaComments(comments);
}

// The calculator is a top-level window without a parent and would otherwise stay open. Closing it
// also clears its mark through finished.
void EncoderPattern4EncoderTableWidget::windowCloseEvent()
{
    m_table->clearSelection();
    if (m_calculator)
        m_calculator->close();
}

void EncoderPattern4EncoderTableWidget::calculatorClicked()
{
    // Called for its side effect: from here on m_calculator is set.
    calculator();
    int velocity = 0;
    int angularVelocity = 0;
    m_calculator->velocities(&velocity, &angularVelocity);
    // The point is marked here because markCalculatorPoint ignores a calculator that is not
    // visible yet.
    m_table->setCalculationSpeed(true, velocity, angularVelocity);
    m_calculator->show();
    // For a window that is already open, show does nothing, so it is brought to the front and
    // given the focus.
    m_calculator->raise();
    m_calculator->activateWindow();
    // Fixed after show, when the layout has given the window its real size.
    m_calculator->setFixedSize(m_calculator->width(), m_calculator->height());
}

void EncoderPattern4EncoderTableWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        updateTexts();
    }
}

// Resizes the rows with the table blocked, then stores the count, the velocity bands and the areas
// in one go. Paste also calls it directly, so it must give the same result when the count has not
// changed.
void EncoderPattern4EncoderTableWidget::changeSpeedDivisor(int count)
{
    const QSignalBlocker blocker(m_table);
    m_table->setRowCount(count);
    if (EncoderPatternSetting *target = pattern().data()) {
        target->setRowDivisorCount(count);
        target->setSpeeds4Input(m_table->velocityArgs());
    }
    writeGridAfterCountChange();
}

// The column counterpart of changeSpeedDivisor: it stores the angular bands and leaves the
// velocity bands alone.
void EncoderPattern4EncoderTableWidget::changeAngularSpeedDivisor(int count)
{
    const QSignalBlocker blocker(m_table);
    m_table->setColumnCount(count);
    if (EncoderPatternSetting *target = pattern().data()) {
        target->setColumnDivisorCount(count);
        target->setAngularSpeeds4Input(m_table->angularVelocityArgs());
    }
    writeGridAfterCountChange();
}

// The areas depend on both counts: going from 3 to 5 rows at 4 columns turns 12 cells into 20, so
// the whole area list is stored again. The callers' blocker covers the table alone, so the signal
// still goes out.
void EncoderPattern4EncoderTableWidget::writeGridAfterCountChange()
{
    if (EncoderPatternSetting *target = pattern().data())
        target->setSelectAreas4InputList(m_table->areaArgs());
    emit encoderAreaChanged();
}

// A moved band leaves the areas as they are, so encoderAreaChanged is not sent here or in
// writeAngularBands.
void EncoderPattern4EncoderTableWidget::writeVelocityBands()
{
    if (EncoderPatternSetting *target = pattern().data())
        target->setSpeeds4Input(m_table->velocityArgs());
}

void EncoderPattern4EncoderTableWidget::writeAngularBands()
{
    if (EncoderPatternSetting *target = pattern().data())
        target->setAngularSpeeds4Input(m_table->angularVelocityArgs());
}

void EncoderPattern4EncoderTableWidget::writeAreas()
{
    if (EncoderPatternSetting *target = pattern().data())
        target->setSelectAreas4InputList(m_table->areaArgs());
    emit encoderAreaChanged();
}

// Runs on the calculator's own signal, so m_calculator exists here.
void EncoderPattern4EncoderTableWidget::markCalculatorPoint()
{
    // A new base line recomputes the calculator while it is closed; only an open one marks.
    if (!m_calculator->isVisible())
        return;
    int velocity = 0;
    int angularVelocity = 0;
    m_calculator->velocities(&velocity, &angularVelocity);
    m_table->setCalculationSpeed(true, velocity, angularVelocity);
}

void EncoderPattern4EncoderTableWidget::setCalculatorSelectArea(int velocity, int angleVelocity,
                                                                int selectArea)
{
    const EncoderPatternSetting *target = pattern().data();
    // A missing pattern or one of another type ignores the area sent by the calculator. Otherwise
    // the area goes into the table, whose signals are not blocked here, so a change it reports is
    // stored by writeAreas.
    if (target && target->type() == EncoderInput)
        m_table->setSelectAreaAtSpeed(velocity, angleVelocity, selectArea);
}

void EncoderPattern4EncoderTableWidget::copyToClipboard()
{
    QApplication::clipboard()->setText(m_table->content(), QClipboard::Clipboard);
}

void EncoderPattern4EncoderTableWidget::pasteFromClipBoard()
{
    const QString text = QApplication::clipboard()->text(QClipboard::Clipboard);
    // Filled in by isValidContent with the size of the copied grid, which is then held against the
    // maximum of each box; 16 columns are refused when the limit is 15.
    int rows = -1;
    int columns = -1;
    // Checked in full before any count changes, so a refused paste leaves the pattern as it was.
    if (m_table->isValidContent(text, &rows, &columns) && rows <= m_speedDivisorSpinBox->maximum()
        && columns <= m_angularSpeedDivisorSpinBox->maximum()) {
        m_speedDivisorSpinBox->setValue(rows);
        m_angularSpeedDivisorSpinBox->setValue(columns);
        // A box emits nothing when its value stays the same, so both slots are called directly as
        // well. Pasting 5 by 4 over 5 by 6 changes the column box alone; the row count is stored
        // through this call. For a changed count the call repeats the same writes.
        changeSpeedDivisor(rows);
        changeAngularSpeedDivisor(columns);
        // Applied last, when the table has the rows and columns of the pasted grid.
        if (m_table->applyContent(text))
            return;
    }
    Prompts::instance()->message(IPrompter::Critical, this, QApplication::applicationName(),
                                 tr("The clipboard has records exeeding the list capability"),
                                 QMessageBox::Ok, QMessageBox::Ok);
}
