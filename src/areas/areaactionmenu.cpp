/*
 * Each entry's trigger runs a small handler with the table model and the row that are current at
 * that moment, not those from when the menu was built. The enabled states are worked out in one
 * place, refreshStates, from the model's answers, the current row and the owner's on/off switch.
 * setModel only connects the model; the states follow with the next setCurrentRow, a change
 * through setActionsEnabled, the first initActionStates, or an actionStateChanged that covers the
 * current row.
 */
#include "areaactionmenu.h"

#include "abstractareatablemodel.h"
#include "platform/resourceicon.h"

#include <QEvent>

AreaActionMenu::AreaActionMenu(QWidget *parent) : QMenu(parent)
{
    using M = AbstractAreaTableModel;
    addAreaAction(UndoAction, QStringLiteral(":/icons/undo"), QKeySequence(Qt::CTRL + Qt::Key_Z),
                  [](M *m, int row) { m->undo(row); });
    addAreaAction(RedoAction, QStringLiteral(":/icons/redo"), QKeySequence(Qt::CTRL + Qt::Key_Y),
                  [](M *m, int row) { m->redo(row); });
    addAreaAction(CopyAction, QStringLiteral(":/icons/copy"), QKeySequence(Qt::CTRL + Qt::Key_C),
                  [](M *m, int row) { m->copyArea(row); });
    addAreaAction(CutAction, QStringLiteral(":/icons/cut"), QKeySequence(Qt::CTRL + Qt::Key_X),
                  [](M *m, int row) { m->cutArea(row); });
    addAreaAction(PasteAction, QStringLiteral(":/icons/paste"), QKeySequence(Qt::CTRL + Qt::Key_V),
                  [](M *m, int row) { m->pasteArea(row); });
    addSeparator();
    addAreaAction(DeleteAction, QStringLiteral(":/icons/delete"), QKeySequence(Qt::Key_Delete),
                  [](M *m, int row) { m->deleteLocalArea(row); });
    addAreaAction(DeleteAllAction, QStringLiteral(":/icons/delete"),
                  QKeySequence(Qt::CTRL + Qt::Key_Delete),
                  [](M *m, int) { m->deleteLocalAreas(); });
    // Comes after the last addAreaAction, because retranslate looks up each action in m_actions
    // and writes to it.
    retranslate();
}

void AreaActionMenu::addAreaAction(
    AreaAction id, const QString &icon, const QKeySequence &shortcut,
    const std::function<void(AbstractAreaTableModel *, int)> &handler)
{
    auto *action = new QAction(resourceIcon(icon), QString(), this);
    action->setShortcut(shortcut);
    addAction(action);
    m_actions.insert(id, action);
    // m_model is a QPointer, so a table destroyed before the menu reads as null here and the
    // trigger does nothing.
    connect(action, &QAction::triggered, this, [this, handler] {
        if (m_model)
            handler(m_model, m_currentRow);
    });
}

void AreaActionMenu::retranslate()
{
    // Not static, so that tr() runs again on each call and gives the texts of the language now in
    // use.
    const struct
    {
        AreaAction id;
        QString text;
        QString toolTip;
    } texts[] = {
        { UndoAction, tr("Undo"), tr("Undo changes") },
        { RedoAction, tr("Redo"), tr("Redo changes") },
        { CopyAction, tr("Copy"), tr("Copy the current Area") },
        { CutAction, tr("Cut"), tr("Cut the current Area") },
        { PasteAction, tr("Paste"), tr("Paste into the current Area") },
        { DeleteAction, tr("Delete"), tr("Delete the current Area") },
        { DeleteAllAction, tr("Delete All"), tr("Delete All Areas") },
    };
    for (const auto &t : texts) {
        m_actions.value(t.id)->setText(t.text);
        m_actions.value(t.id)->setToolTip(t.toolTip);
    }
}

void AreaActionMenu::changeEvent(QEvent *event)
{
    QMenu::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void AreaActionMenu::setModel(AbstractAreaTableModel *model)
{
    if (model == m_model)
        return;
    // Drops every connection from the old table to this menu; otherwise its signals would go on
    // refreshing states that now belong to another table.
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
    m_model = model;
    if (m_model)
        connect(m_model, &AbstractAreaTableModel::actionStateChanged, this,
                &AreaActionMenu::updateActions);
}

void AreaActionMenu::setCurrentRow(int row)
{
    m_currentRow = row;
    refreshStates();
}

void AreaActionMenu::setActionsEnabled(bool enabled)
{
    if (enabled == m_actionsEnabled)
        return;
    m_actionsEnabled = enabled;
    refreshStates();
}

void AreaActionMenu::initActionStates()
{
    if (m_statesInitialised)
        return;
    m_statesInitialised = true;
    refreshStates();
}

void AreaActionMenu::setRestRegions(int count)
{
    if (m_model)
        m_model->setRestRegions(count);
}

void AreaActionMenu::updateActions(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    const auto usable = [](const QModelIndex &index) {
        return index.row() >= 0 && index.column() >= 0 && index.model();
    };
    if (!usable(topLeft) || !usable(bottomRight) || topLeft.row() > bottomRight.row())
        return;
    // A change to rows 2 to 5 matters when the current row is 4, but not when it is 6.
    if (m_currentRow < topLeft.row() || m_currentRow > bottomRight.row())
        return;
    refreshStates();
}

void AreaActionMenu::refreshStates()
{
    // The model is tested first, so isDraggable is not called on null. A true result implies a
    // model, which the paste and delete lines below rely on.
    const bool active = m_model && m_model->isDraggable(m_currentRow) && m_actionsEnabled;
    for (AreaAction id : { UndoAction, RedoAction, CopyAction, CutAction })
        m_actions.value(id)->setEnabled(active);
    m_actions.value(PasteAction)->setEnabled(active && !m_model->isCopyBufferEmpty());
    m_actions.value(DeleteAction)->setEnabled(active && !m_model->isEmptyArea(m_currentRow));
    // Delete-all does not depend on the current row, so it can be enabled while the row's own
    // entries are grey.
    m_actions.value(DeleteAllAction)
        ->setEnabled(m_actionsEnabled && m_model && !m_model->isAllEmpty());
}
