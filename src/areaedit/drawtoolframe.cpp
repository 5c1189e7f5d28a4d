/*
 * Turns button clicks and numeric input into signals for the owner of the bar. Two exclusive
 * button groups hold the current tool and the current operation, and the buttons' signals are
 * passed straight on. The numeric forms are made by their getters on first use; until then the
 * range and the circle steps wait in members, from which a new form is set up. Teaching is tied to
 * the tools: switching it on selects the hand and blocks the clipboard buttons.
 */
#include "drawtoolframe.h"

#include "abstractdrawform.h"
#include "circledrawform.h"
#include "linedrawform.h"
#include "multilinedrawform.h"
#include "platform/resourceicon.h"
#include "squaredrawform.h"
#include "ui_drawtoolframe.h"

#include <QButtonGroup>
#include <QEvent>

// Pictures compiled into a static library are registered only when something asks for them.
static void initCanvasResources()
{
    // The static's initialiser runs once, however many bars are made. Q_INIT_RESOURCE must not be
    // used inside a namespace, so this function has to stay at file scope.
    static const bool registered = [] {
        Q_INIT_RESOURCE(canvas);
        return true;
    }();
    Q_UNUSED(registered)
}

DrawToolFrame::DrawToolFrame(QWidget *parent)
    : QFrame(parent),
      ui(new Ui::DrawToolFrame),
      m_toolGroup(new QButtonGroup(this)),
      m_operationGroup(new QButtonGroup(this))
{
    // Has to come before the icons are set, since their paths are looked up in the registered
    // resources.
    initCanvasResources();
    ui->setupUi(this);
    const QPair<QToolButton *, const char *> icons[] = {
        { ui->handButton, ":/DrawToolFrame/hand" },
        { ui->cursorButton, ":/DrawToolFrame/cursor" },
        { ui->lineButton, ":/DrawToolFrame/line" },
        { ui->lineEditButton, ":/DrawToolFrame/edit_line" },
        { ui->multiLineButton, ":/DrawToolFrame/multiLine" },
        { ui->multiLineEditButton, ":/DrawToolFrame/edit_multiLine" },
        { ui->squareButton, ":/DrawToolFrame/square" },
        { ui->squareEditButton, ":/DrawToolFrame/edit_rect" },
        { ui->circleButton, ":/DrawToolFrame/circle" },
        { ui->circleEditButton, ":/DrawToolFrame/edit_circle" },
        { ui->addButton, ":/DrawToolFrame/add" },
        { ui->removeButton, ":/DrawToolFrame/remove" },
        { ui->teachingButton, ":/DrawToolFrame/vn_teaching" },
        { ui->copyButton, ":/DrawToolFrame/copy" },
        { ui->cutButton, ":/DrawToolFrame/cut" },
        { ui->pasteButton, ":/DrawToolFrame/paste" },
        { ui->deleteButton, ":/DrawToolFrame/delete" },
        { ui->undoButton, ":/icons/undo" },
        { ui->redoButton, ":/icons/redo" },
    };
    // Shared pictures, read without asking the MIME database what a suffix-less name holds.
    for (const auto &icon : icons)
        icon.first->setIcon(resourceIcon(QString::fromLatin1(icon.second)));
    // A button group is exclusive by default: checking one tool unchecks the one before. The edit
    // buttons stay outside, as they open a form and select their tool through openForm().
    for (QToolButton *button : { ui->handButton, ui->cursorButton, ui->lineButton,
                                 ui->multiLineButton, ui->squareButton, ui->circleButton })
        m_toolGroup->addButton(button);
    // A group of its own, so that choosing add or remove leaves the selected tool alone.
    m_operationGroup->addButton(ui->addButton);
    m_operationGroup->addButton(ui->removeButton);

    // The toggled signal reports both sides of a change: going from hand to line emits
    // handEnabled(false) as well as lineEnabled(true), so a receiver must look at the argument.
    connect(ui->handButton, &QToolButton::toggled, this, &DrawToolFrame::handEnabled);
    connect(ui->cursorButton, &QToolButton::toggled, this, &DrawToolFrame::cursorEnabled);
    connect(ui->lineButton, &QToolButton::toggled, this, &DrawToolFrame::lineEnabled);
    connect(ui->multiLineButton, &QToolButton::toggled, this, &DrawToolFrame::multiLineEnabled);
    connect(ui->squareButton, &QToolButton::toggled, this, &DrawToolFrame::squareEnabled);
    connect(ui->circleButton, &QToolButton::toggled, this, &DrawToolFrame::circleEnabled);
    connect(ui->addButton, &QToolButton::toggled, this, &DrawToolFrame::addOperation);
    connect(ui->removeButton, &QToolButton::toggled, this, &DrawToolFrame::removeOperation);
    connect(ui->teachingButton, &QToolButton::toggled, this, &DrawToolFrame::teachingOperation);
    // Slots run in the order they were connected, so teachingOperation goes out before the bar
    // falls back to the hand tool.
    connect(ui->teachingButton, &QToolButton::toggled, this, &DrawToolFrame::teachButtonToggled);
    connect(ui->deleteButton, &QToolButton::clicked, this, &DrawToolFrame::zoneDeleted);
    connect(ui->copyButton, &QToolButton::clicked, this, &DrawToolFrame::zoneCopied);
    connect(ui->pasteButton, &QToolButton::clicked, this, &DrawToolFrame::zonePasted);
    connect(ui->cutButton, &QToolButton::clicked, this, &DrawToolFrame::zoneCut);
    connect(ui->undoButton, &QToolButton::clicked, this, &DrawToolFrame::undoTriggered);
    connect(ui->redoButton, &QToolButton::clicked, this, &DrawToolFrame::redoTriggered);

    // The getter is called inside the lambda, at the click; calling it out here would make the
    // form along with the bar.
    connect(ui->lineEditButton, &QToolButton::clicked, this,
            [this] { openForm(ui->lineButton, lineForm(), 1); });
    connect(ui->multiLineEditButton, &QToolButton::clicked, this,
            [this] { openForm(ui->multiLineButton, multiLineForm(), 1); });
    connect(ui->squareEditButton, &QToolButton::clicked, this,
            [this] { openForm(ui->squareButton, squareForm(), 2); });
    connect(ui->circleEditButton, &QToolButton::clicked, this,
            [this] { openForm(ui->circleButton, circleForm(), 3); });

    // Signals raised from here on go out before an owner can connect to the bar, so it has to take
    // hand and remove as the starting state.
    ui->handButton->setChecked(true);
    ui->removeButton->setChecked(true);
    ui->cursorButton->hide();
    ui->teachingButton->setEnabled(false);
    applyShortcutsAndToolTips();
}

DrawToolFrame::~DrawToolFrame()
{
    delete ui;
}

template<typename Form> Form *DrawToolFrame::makeForm() const
{
    // The getters are const because making a form late is no visible change of the bar; the cast
    // is needed to hand the bar over as the form's parent.
    auto *form = new Form(const_cast<DrawToolFrame *>(this));
    // A popup is a window of its own that closes on a click outside it, which is why openForm()
    // positions it in global coordinates.
    form->setWindowFlags(Qt::Popup);
    // A form's fields start at zero, inside any range: applying only the range set last leaves
    // it as every range set since would have.
    form->setRange(m_formsRange);
    return form;
}

LineDrawForm *DrawToolFrame::lineForm() const
{
    if (!m_lineForm) {
        m_lineForm = makeForm<LineDrawForm>();
        // Connected only on creation: doing it at each call would report one line several times.
        connect(m_lineForm, &LineDrawForm::lineReady, this, &DrawToolFrame::lineReady);
    }
    return m_lineForm;
}

MultiLineDrawForm *DrawToolFrame::multiLineForm() const
{
    if (!m_multiLineForm) {
        m_multiLineForm = makeForm<MultiLineDrawForm>();
        // Feeds the same signal as the single line form, so a receiver handles lines from both
        // alike.
        connect(m_multiLineForm, &MultiLineDrawForm::lineReady, this, &DrawToolFrame::lineReady);
    }
    return m_multiLineForm;
}

SquareDrawForm *DrawToolFrame::squareForm() const
{
    if (!m_squareForm) {
        m_squareForm = makeForm<SquareDrawForm>();
        connect(m_squareForm, &SquareDrawForm::squareReady, this, &DrawToolFrame::squareReady);
    }
    return m_squareForm;
}

CircleDrawForm *DrawToolFrame::circleForm() const
{
    if (!m_circleForm) {
        m_circleForm = makeForm<CircleDrawForm>();
        // Catches up on a step count that was set while there was no circle form.
        m_circleForm->setStepsPerTurn(m_circleSteps);
        connect(m_circleForm, &CircleDrawForm::arcReady, this, &DrawToolFrame::arcReady);
    }
    return m_circleForm;
}

void DrawToolFrame::setDrawFormsRange(int range)
{
    m_formsRange = range;
    // The casts give the list one element type, and a null pointer stays null through them, so
    // forms not made yet are skipped here and get the range from makeForm().
    for (AbstractDrawForm *form : { static_cast<AbstractDrawForm *>(m_lineForm),
                                    static_cast<AbstractDrawForm *>(m_multiLineForm),
                                    static_cast<AbstractDrawForm *>(m_squareForm),
                                    static_cast<AbstractDrawForm *>(m_circleForm) }) {
        if (form)
            form->setRange(range);
    }
}

void DrawToolFrame::setCircleTotalSteps(int steps)
{
    m_circleSteps = steps;
    if (m_circleForm)
        m_circleForm->setStepsPerTurn(steps);
}

// Checks the partner rather than unchecking the button: an exclusive group does not let its
// checked button be unchecked directly, so setChecked(false) would have no effect.
void DrawToolFrame::setAddChecked(bool checked)
{
    (checked ? ui->addButton : ui->removeButton)->setChecked(true);
}

void DrawToolFrame::setTeachingButtonEnabled(bool enabled)
{
    ui->teachingButton->setEnabled(enabled);
    // If teaching was on, this raises toggled(false), and teachButtonToggled() then frees the
    // clipboard buttons again.
    if (!enabled)
        ui->teachingButton->setChecked(false);
}

bool DrawToolFrame::isTeachingChecked() const
{
    return ui->teachingButton->isChecked();
}

void DrawToolFrame::setTeachingChecked(bool checked)
{
    // Goes through the same toggled signal as a click by the user, but only when the state really
    // changes.
    ui->teachingButton->setChecked(checked);
}

void DrawToolFrame::teachButtonToggled(bool toggled)
{
    // No drawing tool stays active while teaching.
    if (toggled)
        ui->handButton->setChecked(true);
    // Ending teaching frees these buttons but does not bring back the earlier tool: the hand stays
    // selected.
    ui->copyButton->setEnabled(!toggled);
    ui->cutButton->setEnabled(!toggled);
    ui->pasteButton->setEnabled(!toggled);
}

void DrawToolFrame::openForm(QToolButton *tool, QWidget *form, int rowsUp)
{
    // Selected before the form shows, so the canvas is already in the matching mode when the form
    // reports a shape.
    tool->setChecked(true);
    // Placed by the size it will show with, not the smaller one it was designed with.
    form->resize(form->size().expandedTo(form->minimumSizeHint()));
    const QPoint anchor = tool->mapToGlobal(tool->pos());
    // An anchor of (500, 400), a form 200 wide, a tool 30 high and rowsUp 2 give (297, 340): the
    // form ends 3 pixels left of the anchor. The width must be final by now, hence the resize
    // first.
    form->move(anchor.x() - form->width() - 3, anchor.y() - rowsUp * tool->height());
    form->show();
    form->raise();
}

void DrawToolFrame::applyShortcutsAndToolTips()
{
    // Fixed in code: a translated key text could lose the shortcut.
    ui->deleteButton->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Delete));
    ui->handButton->setToolTip(tr("Move"));
    ui->lineButton->setToolTip(tr("Line"));
    ui->lineEditButton->setToolTip(tr("Line numeric input"));
    ui->multiLineButton->setToolTip(tr("Multi-Line"));
    ui->multiLineEditButton->setToolTip(tr("Multi-Line numeric input"));
    ui->squareButton->setToolTip(tr("Square"));
    ui->squareEditButton->setToolTip(tr("Square numeric input"));
    ui->circleButton->setToolTip(tr("Circle"));
    ui->circleEditButton->setToolTip(tr("Circle numeric input"));
    ui->addButton->setToolTip(tr("Add"));
    ui->removeButton->setToolTip(tr("Remove"));
    ui->teachingButton->setToolTip(tr("Teaching"));
    // The key names stay outside tr(), so a translation covers the word alone and cannot alter
    // them.
    ui->copyButton->setToolTip(tr("Copy") + QLatin1String(" (Ctrl+Shift+C)"));
    ui->cutButton->setToolTip(tr("Cut") + QLatin1String(" (Ctrl+Shift+X)"));
    ui->pasteButton->setToolTip(tr("Paste") + QLatin1String(" (Ctrl+Shift+V)"));
    ui->deleteButton->setToolTip(tr("Delete") + QLatin1String(" (Ctrl+Shift+Del)"));
    ui->undoButton->setToolTip(tr("Undo"));
    ui->redoButton->setToolTip(tr("Redo"));
}

void DrawToolFrame::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // This sets the texts of the designed form again, so the shortcut and tool tips made in
        // code have to be applied after it, not before.
        ui->retranslateUi(this);
        applyShortcutsAndToolTips();
    }
    QFrame::changeEvent(event);
}
