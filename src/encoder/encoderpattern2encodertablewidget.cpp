/*
 * Edits the velocity bands of a two-encoder pattern in a table with one row per band, next to a
 * spin box holding the band count. The setters bring in the pattern, area count, mode and limits;
 * the base class keeps those values and the code here passes them on to the table. Loading runs
 * with signals blocked, while user edits come back through the signals of the table and the spin
 * box to slots that copy them into the pattern. The row count has to be in place before band
 * values are filled in.
 */
#include "encoderpattern2encodertablewidget.h"

#include "encoderclipboardtext.h"
#include "encoderspeedtable.h"
#include "formstyle.h"
#include "platform/prompts.h"
#include "speedtablechain.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

// The clipboard buttons show the draw tools' pictures, which a static library registers only
// when asked.
static void initCanvasPictures()
{
    // A function-local static runs its initializer once, so later editors skip the registration.
    // The function stands outside any namespace because Q_INIT_RESOURCE does not work inside one.
    static const bool registered = [] {
        Q_INIT_RESOURCE(canvas);
        return true;
    }();
    Q_UNUSED(registered)
}

// The pictures must be registered before setupUi builds the buttons that name them. The signals
// are connected last, so building the form runs none of the slots.
EncoderPattern2EncoderTableWidget::EncoderPattern2EncoderTableWidget(QWidget *parent)
    : AbstractEncoderPatternSettingWidget(parent)
{
    initCanvasPictures();
    setupUi();
    m_copyToolButton->setShortcut(QKeySequence::Copy);
    m_pasteToolButton->setShortcut(QKeySequence::Paste);
    connect(m_speedDivisorSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &EncoderPattern2EncoderTableWidget::changeSpeedDivisor);
    connect(m_copyToolButton, &QToolButton::clicked, this,
            &EncoderPattern2EncoderTableWidget::copyToClipboard);
    connect(m_pasteToolButton, &QToolButton::clicked, this,
            &EncoderPattern2EncoderTableWidget::pasteFromClipBoard);
    connect(m_table, &EncoderSpeedTable::encoderSpeedChanged, this,
            &EncoderPattern2EncoderTableWidget::writeSpeeds);
    connect(m_table, &EncoderSpeedTable::encoderAreaChanged, this,
            &EncoderPattern2EncoderTableWidget::writeAreas);
}

void EncoderPattern2EncoderTableWidget::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("EncoderPattern2EncoderTableWidget"));
    auto *verticalLayout = new QVBoxLayout(this);
    m_groupBox = new QGroupBox(this);
    m_groupBox->setObjectName(QStringLiteral("static2InputSettingGroupBox"));
    // Child widgets inherit the group box's font, so the bold of the title is set back to normal
    // on the tool row and on the table.
    FormStyle::setFontWeight(m_groupBox, FormStyle::Bold);
    auto *groupLayout = new QVBoxLayout(m_groupBox);

    auto *tools = new QWidget(m_groupBox);
    tools->setObjectName(QStringLiteral("toolWidget"));
    FormStyle::setFontWeight(tools, FormStyle::Normal);
    auto *toolsLayout = new QHBoxLayout(tools);
    toolsLayout->setContentsMargins(0, 0, 0, 0);
    auto *divided = new QWidget(tools);
    divided->setObjectName(QStringLiteral("velocityDevidedWidget"));
    auto *dividedLayout = new QHBoxLayout(divided);
    dividedLayout->setSpacing(6);
    dividedLayout->setContentsMargins(0, 0, 0, 0);
    m_speedDivisorLabel = new QLabel(divided);
    m_speedDivisorLabel->setObjectName(QStringLiteral("speedDivisorLabel"));
    dividedLayout->addWidget(m_speedDivisorLabel);
    m_speedDivisorSpinBox = new QSpinBox(divided);
    m_speedDivisorSpinBox->setObjectName(QStringLiteral("speedDivisorSpinBox"));
    dividedLayout->addWidget(m_speedDivisorSpinBox);
    dividedLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    toolsLayout->addWidget(divided);
    auto *buttons = new QWidget(tools);
    buttons->setObjectName(QStringLiteral("buttonsWidget"));
    auto *buttonsLayout = new QHBoxLayout(buttons);
    buttonsLayout->setContentsMargins(0, 0, 0, 0);
    buttonsLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_copyToolButton
        = FormStyle::toolButton(buttons, "copyToolButton", QStringLiteral(":/DrawToolFrame/copy"));
    buttonsLayout->addWidget(m_copyToolButton);
    m_pasteToolButton = FormStyle::toolButton(buttons, "PasteToolButton",
                                              QStringLiteral(":/DrawToolFrame/paste"));
    m_pasteToolButton->setIconSize(QSize(16, 16));
    buttonsLayout->addWidget(m_pasteToolButton);
    toolsLayout->addWidget(buttons);
    groupLayout->addWidget(tools);

    m_warningLabel = FormStyle::warningLabel(m_groupBox, "label_2");
    groupLayout->addWidget(m_warningLabel);
    m_table = new EncoderSpeedTable(m_groupBox);
    m_table->setObjectName(QStringLiteral("encoderSpeedTable"));
    FormStyle::setFontWeight(m_table, FormStyle::Normal);
    // Stretch 1 gives the table the height that the tool row and the warning leave over.
    groupLayout->addWidget(m_table, 1);
    verticalLayout->addWidget(m_groupBox);
    retranslateUi();
}

void EncoderPattern2EncoderTableWidget::retranslateUi()
{
    m_groupBox->setTitle(tr("Encoder input settings"));
    m_speedDivisorLabel->setText(tr("Velocity divided count"));
    m_copyToolButton->setToolTip(tr("Copy (Ctrl+C)"));
    m_pasteToolButton->setToolTip(tr("Paste (Ctrl+V)"));
    m_warningLabel->setText(
        tr("Warning: Values within the range from -10 to 9 [cm/sec] are invalid."));
}

EncoderSpeedTable *EncoderPattern2EncoderTableWidget::speedTable() const
{
    return m_table;
}

// The base call comes first because the loaders read the pattern back through pattern(). With a
// null pattern the last shown values stay on screen.
void EncoderPattern2EncoderTableWidget::setPattern(
    const QSharedPointer<EncoderPatternSetting> &pattern)
{
    AbstractEncoderPatternSettingWidget::setPattern(pattern);
    if (!pattern)
        return;
    loadDivisorCount();
    loadSpeedTable();
}

// Needs a pattern: it is dereferenced unchecked here and in loadSpeedTable, and setPattern tests
// for null before calling either.
void EncoderPattern2EncoderTableWidget::loadDivisorCount()
{
    // Unblocked, setValue would run changeSpeedDivisor, which stores the table's old bands into
    // the pattern being loaded. With that slot held off, the row count has to be set here
    // directly.
    const QSignalBlocker spinBlocker(m_speedDivisorSpinBox);
    const QSignalBlocker tableBlocker(m_table);
    m_speedDivisorSpinBox->setValue(pattern()->divisorCount());
    m_table->setRowCount(pattern()->divisorCount());
}

void EncoderPattern2EncoderTableWidget::loadSpeedTable()
{
    // Between these setters the table holds new low speeds beside old high speeds; the blocker
    // keeps writeSpeeds from storing such a mix.
    const QSignalBlocker blocker(m_table);
    m_table->setFromSpeeds(pattern()->lowSpeeds());
    m_table->setToSpeeds(pattern()->highSpeeds());
    m_table->setSelectAreas(pattern()->selectAreas());
}

// Lowering the maximum also lowers a larger value: with 12 bands and a count of 8 the spin box
// drops to 8 and, unless its signals are blocked, changeSpeedDivisor cuts the table and the
// pattern to 8 rows. The minimum is set last, so a count of 0 ends as the range 1 to 1.
void EncoderPattern2EncoderTableWidget::setAreaCount(const int &count)
{
    AbstractEncoderPatternSettingWidget::setAreaCount(count);
    m_table->setAreaCount(count);
    m_speedDivisorSpinBox->setMaximum(count);
    m_speedDivisorSpinBox->setMinimum(1);
}

void EncoderPattern2EncoderTableWidget::setEncoderInputMode(const int &mode)
{
    // The base has to store the mode first, since speedLimit reads it back; the same holds for the
    // limits in setSpeedRange.
    AbstractEncoderPatternSettingWidget::setEncoderInputMode(mode);
    applySpeedLimit();
}

void EncoderPattern2EncoderTableWidget::setSpeedRange(const int &limit12, const int &limit34)
{
    AbstractEncoderPatternSettingWidget::setSpeedRange(limit12, limit34);
    applySpeedLimit();
}

void EncoderPattern2EncoderTableWidget::setMinMaxSpeedEditEnabled(const bool &enabled)
{
    AbstractEncoderPatternSettingWidget::setMinMaxSpeedEditEnabled(enabled);
    m_table->setMinMaxSpeedEditEnabled(enabled);
}

void EncoderPattern2EncoderTableWidget::setAreaComments(const QStringList &comments)
{
    m_table->setAreaComments(comments);
}

void EncoderPattern2EncoderTableWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        updateTexts();
    }
}

// With mode 0 and a limit of 100 for encoders 1/2 the result is 100; with another mode it is
// FullSpeedLimit, whatever the encoders allow. The limit for encoders 3/4 plays no part with two
// encoders.
int EncoderPattern2EncoderTableWidget::speedLimit() const
{
    return encoderInputMode() != 0 ? FullSpeedLimit : speedLimit12();
}

// The range is symmetric, so a limit of 100 gives -100 to 100. The lower end is set and the bands
// chained from it before the upper end is set and the bands capped to it. Both helpers also depend
// on whether the outermost speeds may be edited.
void EncoderPattern2EncoderTableWidget::applySpeedLimit()
{
    const int limit = speedLimit();
    m_table->setMinSpeed(-limit);
    chainSpeedTableFromMinimum(m_table, -limit, isMinMaxSpeedEditEnabled());
    m_table->setMaxSpeed(limit);
    capSpeedTableToMaximum(m_table, limit, isMinMaxSpeedEditEnabled());
}

// The table is blocked while its rows change, so writeSpeeds does not run halfway. The count and
// both speed lists are then stored together, read from the resized table.
void EncoderPattern2EncoderTableWidget::changeSpeedDivisor(int count)
{
    const QSignalBlocker blocker(m_table);
    m_table->setRowCount(count);
    if (EncoderPatternSetting *target = pattern().data()) {
        target->setDivisorCount(count);
        target->setLowSpeeds(m_table->fromSpeeds());
        target->setHighSpeeds(m_table->toSpeeds());
    }
    // The blocker covers the table alone, so this signal still goes out, with or without a
    // pattern.
    emit encoderAreaChanged();
}

void EncoderPattern2EncoderTableWidget::copyToClipboard()
{
    QApplication::clipboard()->setText(m_table->content(), QClipboard::Clipboard);
}

void EncoderPattern2EncoderTableWidget::pasteFromClipBoard()
{
    const QString text = QApplication::clipboard()->text(QClipboard::Clipboard);
    // Checked in full before any count changes, so a refused paste leaves the pattern as it was.
    const int lines = EncoderClipboardText::lines(text).size();
    // With a maximum of 8, a text of 9 lines stops here and goes straight to the message.
    if (m_table->isValidContent(text) && lines <= m_speedDivisorSpinBox->maximum()) {
        // A changed value runs changeSpeedDivisor, which gives the table its rows before the
        // content is applied. An equal value emits nothing, so the count is also stored directly
        // below.
        m_speedDivisorSpinBox->setValue(lines);
        if (EncoderPatternSetting *target = pattern().data())
            target->setDivisorCount(lines);
        if (m_table->applyContent(text))
            return;
    }
    Prompts::instance()->message(IPrompter::Critical, this, QApplication::applicationName(),
                                 tr("The clipboard has records exeeding the list capability"),
                                 QMessageBox::Ok, QMessageBox::Ok);
}

// Both lists are stored whole, whichever band was edited, so a neighbour that moved along with it
// is covered too.
void EncoderPattern2EncoderTableWidget::writeSpeeds()
{
    if (EncoderPatternSetting *target = pattern().data()) {
        target->setLowSpeeds(m_table->fromSpeeds());
        target->setHighSpeeds(m_table->toSpeeds());
    }
}

// Unlike a speed edit, an area edit is also announced to the owner.
void EncoderPattern2EncoderTableWidget::writeAreas()
{
    if (EncoderPatternSetting *target = pattern().data())
        target->setSelectAreas(m_table->selectAreas());
    emit encoderAreaChanged();
}
