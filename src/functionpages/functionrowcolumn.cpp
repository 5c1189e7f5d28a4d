/*
 * Builds the column of function rows from one static table and keeps the widgets in m_rows. A
 * SelectorFunction value is table index, m_rows index and button group id at once. A button that
 * becomes checked clears its row's review mark, except for the reference monitor, and emits
 * pageOpened, through which the page gets opened. The mark has no flag of its own: it lives in the
 * style sheet of the row's box or frame. Box and frame pointers are null where the table names
 * none, so callers must know which rows have them.
 */
#include "functionrowcolumn.h"

#include "functionpageform.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// clearReviewMarks() recognises a mark by comparing a widget's style sheet with these strings, so
// marks have to be painted from the same constants. QLabel derives from QFrame, so the frame rule
// also colours the label inside the Sensing frame.
const QString FunctionRowReviewBoxStyle = QStringLiteral("QCheckBox{background-color: yellow;}");
const QString FunctionRowPlainBoxStyle = QStringLiteral("QCheckBox{background-color: none;}");
const QString FunctionRowReviewFrameStyle = QStringLiteral("QFrame{background-color: yellow;}");
const QString FunctionRowPlainFrameStyle = QStringLiteral("QFrame{background-color: none;}");

// A row of the column. A row with both a box and a label stacks them in a holder widget.
struct FunctionRowSpec
{
    // The row in the grid, not the page index: the third entry, index 2, sits in grid row 4. Rows
    // 2, 3 and 6 hold nothing and, with zero spacing, take no height.
    int gridRow;
    const char *boxName;
    const char *frameName;
    const char *labelName;
    // Needs both boxName and frameName, as buildRowControls() adds both widgets to the holder's
    // layout without testing them.
    const char *holderName;
    const char *buttonName;
    // Untranslated source text: QT_TRANSLATE_NOOP only marks it for extraction, and
    // functionRowText() looks it up under the same context on each retranslation.
    const char *text;
};

// Indexed by SelectorFunction, so the entries must keep the order of the enum.
const FunctionRowSpec FunctionRowSpecs[FunctionCount] = {
    { 0, nullptr, "sensingFrame", "sensingLabel", nullptr, "sensingButton",
      QT_TRANSLATE_NOOP("FunctionSelector", "Sensing") },
    { 1, "edmCheck", nullptr, nullptr, nullptr, "edmButton",
      QT_TRANSLATE_NOOP("FunctionSelector", "EDM") },
    { 4, "interlockCheck", "interlockFlame", "interlockLabel", "interlockWidget", "interlockButton",
      QT_TRANSLATE_NOOP("FunctionSelector", "Interlock") },
    { 5, "referenceMonitorCheck", nullptr, nullptr, nullptr, "referenceButton",
      QT_TRANSLATE_NOOP("FunctionSelector", "Reference monitor") },
    { 7, "mutingCheck", "mutingFlame", "mutingLabel", "mutingWidget", "mutingButton",
      QT_TRANSLATE_NOOP("FunctionSelector", "Muting") },
    { 8, "areaSequenceCheck", nullptr, nullptr, nullptr, "areaSequenceButton",
      QT_TRANSLATE_NOOP("FunctionSelector", "Area sequence") },
    { 9, "masterSlaveCheck", nullptr, nullptr, nullptr, "masterSlaveButton",
      QT_TRANSLATE_NOOP("FunctionSelector", "Master slave") },
    { 10, "encoderInputCheck", nullptr, nullptr, nullptr, "encoderInputButton",
      QT_TRANSLATE_NOOP("FunctionSelector", "Encoder input") },
};

QString functionRowText(const char *text)
{
    return QCoreApplication::translate("FunctionSelector", text);
}

} // namespace

FunctionRowColumn::FunctionRowColumn(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("functionButtonWidget"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto *grid = new QGridLayout;
    grid->setSpacing(0);
    column->addLayout(grid);
    column->addStretch();

    // What goes into grid column 0: the holder where there is one, otherwise the lone box or
    // frame, which is known only once buildRowControls() has filled m_rows.
    QWidget *controls[FunctionCount] = {};
    for (int page = 0; page < FunctionCount; ++page) {
        const FunctionRowSpec &spec = FunctionRowSpecs[page];
        if (spec.holderName) {
            controls[page] = new QWidget(this);
            controls[page]->setObjectName(QLatin1String(spec.holderName));
            // The layout has to exist before buildRowControls() runs, which reaches it through
            // parent->layout().
            auto *holderLayout = new QVBoxLayout(controls[page]);
            holderLayout->setContentsMargins(0, 0, 0, 0);
        }
        buildRowControls(SelectorFunction(page), controls[page] ? controls[page] : this);
        if (!controls[page])
            controls[page] = m_rows[page].box ? static_cast<QWidget *>(m_rows[page].box)
                                              : m_rows[page].labelFrame;
    }
    m_buttonGroup = new QButtonGroup(this);
    m_buttonGroup->setExclusive(true);
    for (int page = 0; page < FunctionCount; ++page) {
        buildButton(SelectorFunction(page));
        grid->addWidget(controls[page], FunctionRowSpecs[page].gridRow, 0);
        grid->addWidget(m_rows[page].button, FunctionRowSpecs[page].gridRow, 1);
    }
    m_rows[SensingFunction].button->setAutoFillBackground(true);
    // Sets the first texts as well. It must follow both loops, as it uses each row's button
    // without a null test.
    retranslate();
}

void FunctionRowColumn::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

// The parent tells the cases apart: a holder gets box and frame stacked in its layout, while with
// the column itself as parent the single control is left for the constructor to place in the grid.
void FunctionRowColumn::buildRowControls(SelectorFunction page, QWidget *parent)
{
    const FunctionRowSpec &spec = FunctionRowSpecs[page];
    Row &row = m_rows[page];
    if (spec.boxName) {
        row.box = FunctionPageForm::make<QCheckBox>(QLatin1String(spec.boxName), parent,
                                                    FunctionPageForm::Bold);
    }
    if (spec.frameName)
        row.labelFrame = buildLabelFrame(page, parent);
    if (parent != this) {
        parent->layout()->addWidget(row.box);
        parent->layout()->addWidget(row.labelFrame);
    }
}

// A frame standing in for the check box: a box-wide gap, then the function's name.
QFrame *FunctionRowColumn::buildLabelFrame(SelectorFunction page, QWidget *parent)
{
    const FunctionRowSpec &spec = FunctionRowSpecs[page];
    auto *frame = FunctionPageForm::make<QFrame>(QLatin1String(spec.frameName), parent,
                                                 FunctionPageForm::Bold);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    auto *layout = new QHBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addItem(new QSpacerItem(18, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    m_rows[page].label = FunctionPageForm::make<QLabel>(QLatin1String(spec.labelName), frame,
                                                        FunctionPageForm::Bold);
    layout->addWidget(m_rows[page].label);
    return frame;
}

void FunctionRowColumn::buildButton(SelectorFunction page)
{
    auto *button = FunctionPageForm::make<QToolButton>(
        QLatin1String(FunctionRowSpecs[page].buttonName), this);
    button->setCheckable(true);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setPopupMode(QToolButton::InstantPopup);
    button->setAutoRaise(false);
    button->setEnabled(page == SensingFunction);
    m_buttonGroup->addButton(button, page);
    m_rows[page].button = button;
    // Unchecking does nothing: the exclusive group unchecks the button another one replaces.
    connect(button, &QToolButton::toggled, this, [this, page](bool checked) {
        if (!checked)
            return;
        // Opening the page is the review; the reference monitor is never marked.
        if (page != ReferenceFunction)
            clearMark(page);
        emit pageOpened(page);
    });
}

bool FunctionRowColumn::isTicked(SelectorFunction page) const
{
    return m_rows[page].box && m_rows[page].box->isChecked();
}

bool FunctionRowColumn::isButtonChecked(SelectorFunction page) const
{
    return m_rows[page].button->isChecked();
}

void FunctionRowColumn::setTicked(SelectorFunction page, bool on, bool blocked)
{
    // A blocker on null does nothing, so toggled goes out as usual. Blocking silences every
    // listener of the box, while the tick itself still changes.
    const QSignalBlocker blocker(blocked ? m_rows[page].box : nullptr);
    m_rows[page].box->setChecked(on);
}

// Checking a button that was unchecked emits pageOpened. Qt ignores setChecked(false) on the
// checked button of an exclusive group, so switching off the function whose button is checked
// disables that button but leaves it checked until another one is.
void FunctionRowColumn::setButtonOn(SelectorFunction page, bool on)
{
    m_rows[page].button->setEnabled(on);
    m_rows[page].button->setChecked(on);
}

void FunctionRowColumn::setRowVisible(SelectorFunction page, bool visible)
{
    m_rows[page].button->setVisible(visible);
    if (page == SensingFunction)
        m_rows[page].labelFrame->setVisible(visible);
    else
        m_rows[page].box->setVisible(visible);
}

// Changes visibility only: a hidden box keeps its tick, and isTicked() still reports it.
void FunctionRowColumn::setBoxShown(SelectorFunction page, bool shown)
{
    m_rows[page].box->setVisible(shown);
    if (m_rows[page].labelFrame)
        m_rows[page].labelFrame->setVisible(!shown);
}

void FunctionRowColumn::setBoxAllowed(SelectorFunction page, bool allowed)
{
    if (allowed)
        m_rows[page].box->setEnabled(true);
    else
        disableBox(page);
}

void FunctionRowColumn::disableBox(SelectorFunction page)
{
    m_rows[page].box->setEnabled(false);
    // Emits toggled only if the box was ticked. The mark is cleared afterwards, so one set by a
    // handler in the meantime goes too.
    m_rows[page].box->setChecked(false);
    clearMark(page);
}

// Interlock and Muting carry the mark on the box even while the label is shown in its place.
QWidget *FunctionRowColumn::markedWidget(SelectorFunction page) const
{
    if (page == SensingFunction)
        return m_rows[page].labelFrame;
    return m_rows[page].box;
}

void FunctionRowColumn::markForReview(SelectorFunction page)
{
    markedWidget(page)->setStyleSheet(page == SensingFunction ? FunctionRowReviewFrameStyle
                                                              : FunctionRowReviewBoxStyle);
}

void FunctionRowColumn::clearMark(SelectorFunction page)
{
    markedWidget(page)->setStyleSheet(page == SensingFunction ? FunctionRowPlainFrameStyle
                                                              : FunctionRowPlainBoxStyle);
}

void FunctionRowColumn::clearReviewMarks()
{
    for (int page = 0; page < FunctionCount; ++page) {
        const QString style = markedWidget(SelectorFunction(page))->styleSheet();
        if (style == FunctionRowReviewFrameStyle || style == FunctionRowReviewBoxStyle)
            clearMark(SelectorFunction(page));
    }
}

void FunctionRowColumn::retranslate()
{
    for (int page = 0; page < FunctionCount; ++page) {
        const Row &row = m_rows[page];
        const QString text = functionRowText(FunctionRowSpecs[page].text);
        if (row.box)
            row.box->setText(text);
        if (row.label)
            row.label->setText(text);
        row.button->setText(QCoreApplication::translate("FunctionSelector", "Setting"));
    }
}
