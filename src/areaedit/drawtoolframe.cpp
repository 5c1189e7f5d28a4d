#include "drawtoolframe.h"

#include "circledrawform.h"
#include "linedrawform.h"
#include "multilinedrawform.h"
#include "squaredrawform.h"
#include "ui_drawtoolframe.h"
#include "widgets/resourceicon.h"

#include <QButtonGroup>
#include <QEvent>

// Pictures compiled into a static library are registered only when something asks for them.
static void initCanvasResources()
{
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
      m_operationGroup(new QButtonGroup(this)),
      m_lineForm(new LineDrawForm(this)),
      m_multiLineForm(new MultiLineDrawForm(this)),
      m_squareForm(new SquareDrawForm(this)),
      m_circleForm(new CircleDrawForm(this))
{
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
    for (QWidget *form :
         { static_cast<QWidget *>(m_lineForm), static_cast<QWidget *>(m_multiLineForm),
           static_cast<QWidget *>(m_squareForm), static_cast<QWidget *>(m_circleForm) })
        form->setWindowFlags(Qt::Popup);

    for (QToolButton *button : { ui->handButton, ui->cursorButton, ui->lineButton,
                                 ui->multiLineButton, ui->squareButton, ui->circleButton })
        m_toolGroup->addButton(button);
    m_operationGroup->addButton(ui->addButton);
    m_operationGroup->addButton(ui->removeButton);

    connect(ui->handButton, &QToolButton::toggled, this, &DrawToolFrame::handEnabled);
    connect(ui->cursorButton, &QToolButton::toggled, this, &DrawToolFrame::cursorEnabled);
    connect(ui->lineButton, &QToolButton::toggled, this, &DrawToolFrame::lineEnabled);
    connect(ui->multiLineButton, &QToolButton::toggled, this, &DrawToolFrame::multiLineEnabled);
    connect(ui->squareButton, &QToolButton::toggled, this, &DrawToolFrame::squareEnabled);
    connect(ui->circleButton, &QToolButton::toggled, this, &DrawToolFrame::circleEnabled);
    connect(ui->addButton, &QToolButton::toggled, this, &DrawToolFrame::addOperation);
    connect(ui->removeButton, &QToolButton::toggled, this, &DrawToolFrame::removeOperation);
    connect(ui->teachingButton, &QToolButton::toggled, this, &DrawToolFrame::teachingOperation);
    connect(ui->teachingButton, &QToolButton::toggled, this, &DrawToolFrame::teachButtonToggled);
    connect(ui->deleteButton, &QToolButton::clicked, this, &DrawToolFrame::zoneDeleted);
    connect(ui->copyButton, &QToolButton::clicked, this, &DrawToolFrame::zoneCopied);
    connect(ui->pasteButton, &QToolButton::clicked, this, &DrawToolFrame::zonePasted);
    connect(ui->cutButton, &QToolButton::clicked, this, &DrawToolFrame::zoneCut);
    connect(ui->undoButton, &QToolButton::clicked, this, &DrawToolFrame::undoTriggered);
    connect(ui->redoButton, &QToolButton::clicked, this, &DrawToolFrame::redoTriggered);

    connect(m_lineForm, &LineDrawForm::lineReady, this, &DrawToolFrame::lineReady);
    connect(m_multiLineForm, &MultiLineDrawForm::lineReady, this, &DrawToolFrame::lineReady);
    connect(m_squareForm, &SquareDrawForm::squareReady, this, &DrawToolFrame::squareReady);
    connect(m_circleForm, &CircleDrawForm::arcReady, this, &DrawToolFrame::arcReady);

    connect(ui->lineEditButton, &QToolButton::clicked, this,
            [this] { openForm(ui->lineButton, m_lineForm, 1); });
    connect(ui->multiLineEditButton, &QToolButton::clicked, this,
            [this] { openForm(ui->multiLineButton, m_multiLineForm, 1); });
    connect(ui->squareEditButton, &QToolButton::clicked, this,
            [this] { openForm(ui->squareButton, m_squareForm, 2); });
    connect(ui->circleEditButton, &QToolButton::clicked, this,
            [this] { openForm(ui->circleButton, m_circleForm, 3); });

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

void DrawToolFrame::setDrawFormsRange(int range)
{
    m_lineForm->setRange(range);
    m_multiLineForm->setRange(range);
    m_squareForm->setRange(range);
    m_circleForm->setRange(range);
}

void DrawToolFrame::setCircleTotalSteps(int steps)
{
    m_circleForm->setStepsPerTurn(steps);
}

void DrawToolFrame::setAddChecked(bool checked)
{
    (checked ? ui->addButton : ui->removeButton)->setChecked(true);
}

void DrawToolFrame::setTeachingButtonEnabled(bool enabled)
{
    ui->teachingButton->setEnabled(enabled);
    if (!enabled)
        ui->teachingButton->setChecked(false);
}

bool DrawToolFrame::isTeachingChecked() const
{
    return ui->teachingButton->isChecked();
}

void DrawToolFrame::setTeachingChecked(bool checked)
{
    ui->teachingButton->setChecked(checked);
}

void DrawToolFrame::teachButtonToggled(bool toggled)
{
    // No drawing tool stays active while teaching.
    if (toggled)
        ui->handButton->setChecked(true);
    ui->copyButton->setEnabled(!toggled);
    ui->cutButton->setEnabled(!toggled);
    ui->pasteButton->setEnabled(!toggled);
}

void DrawToolFrame::openForm(QToolButton *tool, QWidget *form, int rowsUp)
{
    tool->setChecked(true);
    // Placed by the size it will show with, not the smaller one it was designed with.
    form->resize(form->size().expandedTo(form->minimumSizeHint()));
    const QPoint anchor = tool->mapToGlobal(tool->pos());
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
        ui->retranslateUi(this);
        applyShortcutsAndToolTips();
    }
    QFrame::changeEvent(event);
}
