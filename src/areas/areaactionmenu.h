#ifndef AREAACTIONMENU_H
#define AREAACTIONMENU_H

#include <QHash>
#include <QMenu>
#include <QModelIndex>
#include <QPointer>

class AbstractAreaTableModel;

// Undo, redo, copy, cut, paste, delete and delete-all for the area of the current table row.
// It only calls the table's slots and greys its actions from the table's answers.
class AreaActionMenu : public QMenu
{
    Q_OBJECT
public:
    enum AreaAction {
        UndoAction = 0,
        RedoAction = 1,
        CopyAction = 2,
        CutAction = 3,
        PasteAction = 4,
        DeleteAction = 5,
        DeleteAllAction = 6
    };
    Q_ENUM(AreaAction)

    explicit AreaActionMenu(QWidget *parent = nullptr);

    QAction *action(AreaAction action) const { return m_actions.value(action); }
    AbstractAreaTableModel *model() const { return m_model; }
    int currentRow() const { return m_currentRow; }

    void setModel(AbstractAreaTableModel *model);
    // Refreshes the action states the first time only.
    void initActionStates();

public Q_SLOTS:
    void setCurrentRow(int row);
    void setActionsEnabled(bool enabled);
    void setRestRegions(int count);

protected:
    void changeEvent(QEvent *event) override;

private Q_SLOTS:
    void updateActions(const QModelIndex &topLeft, const QModelIndex &bottomRight);

private:
    void addAreaAction(AreaAction id, const QString &icon, const QKeySequence &shortcut,
                       const std::function<void(AbstractAreaTableModel *, int)> &handler);
    void retranslate();
    void refreshStates();

    QHash<AreaAction, QAction *> m_actions;
    int m_currentRow = -1;
    bool m_actionsEnabled = true;
    bool m_statesInitialised = false;
    QPointer<AbstractAreaTableModel> m_model;
};

#endif // AREAACTIONMENU_H
