#ifndef USEREDITWATCH_H
#define USEREDITWATCH_H

#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QVector>

class QAbstractItemModel;
class QWidget;

// Says when the user changes the configuration below the widgets it watches, whatever widget
// the change comes through. A user's action is the handling of the user's input there: a key,
// a click, the wheel, a drop, a shortcut, a menu's action, and a button's animated click that
// a shortcut starts. What changes while it is handled is the user's:
// - input to an editor (line edit, spin box, combo box and its list, check box, radio button,
//   checkable group, slider) is an edit when it leaves the editor holding another value;
// - input to a table (a cell's box clicked or keyed, a cell's editor, a drop) is an edit when
//   the table's model changes;
// - a command (a button that does not stay down, a menu's action, an action's shortcut, a drop
//   elsewhere) is an edit when any editor or table below the watched widgets changes while it
//   is handled, a dialog it opens included.
// A window a command opens is watched from then on, parent or none.
// A value the program sets (a load, a read, the defaults, a page built late, what the page
// stamps) is no edit, as no input of the user caused it; nor is a step, page or view chosen
// (buttons and actions that stay down, tabs, a selection).
class UserEditWatch : public QObject
{
    Q_OBJECT
public:
    explicit UserEditWatch(QObject *parent = nullptr);
    ~UserEditWatch() override;

    // The editors and tables below the widget, and the widget itself, are watched while it
    // lives.
    void watch(QWidget *root);

Q_SIGNALS:
    void userEdited();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private Q_SLOTS:
    void announced();
    void finishAction();

private:
    // The watched widget the object is below; none elsewhere.
    QWidget *rootOf(QObject *target) const;
    void beginAction();
    void followEditor(QWidget *editor);
    void followModel(QAbstractItemModel *model);
    // Every editor and table below the root, for a command.
    void followAll(QWidget *root);
    void tell();
    // Whether the editor holds another value than before the user's input; if so, the edit is
    // told once.
    bool tellIfChanged(int pending);

    QVector<QPointer<QWidget>> m_roots;
    // The event loop's level at which the action under way began; -1 when none is. An action
    // ends once its input has been handled at that level, whatever dialog or menu it opened
    // on the way.
    int m_actionLevel = -1;
    // The action is a command: every change below the watched widgets is the user's.
    bool m_command = false;
    // The editors the user's input reached, with their value before it.
    QVector<QPair<QPointer<QWidget>, QVariant>> m_pending;
    // The models of the tables the user's input reached.
    QVector<QPointer<QAbstractItemModel>> m_models;
};

#endif // USEREDITWATCH_H
