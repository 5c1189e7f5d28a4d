#ifndef USEREDITWATCH_H
#define USEREDITWATCH_H

#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QVector>

class QWidget;

// Says when the user edits a value in the editors below the widgets it watches: a key, a click
// or the wheel on a line edit, spin box, combo box (its list included), check box, radio button
// or checkable group that leaves the editor holding another value. A value the program sets (a
// load, a read, the defaults, a page built late, what the page stamps) is no edit, as no input
// of the user caused it. A spin box says a change by its arrows or keys only with valueChanged,
// which loads emit as well, so the editor's value is compared across the user's input instead:
// as the editor announces a change while it handles the input, and once the input is handled.
class UserEditWatch : public QObject
{
    Q_OBJECT
public:
    explicit UserEditWatch(QObject *parent = nullptr);
    ~UserEditWatch() override;

    // The editors below the widget, and the widget itself when it is an editor, are watched
    // while it lives.
    void watch(QWidget *root);

Q_SIGNALS:
    void userEdited();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private Q_SLOTS:
    void editorChanged();

private:
    // The editor the input reaches, below a watched widget; none elsewhere.
    QWidget *editorOf(QObject *target) const;
    void comparePending();
    // Whether the editor holds another value than before the user's input; if so, the edit is
    // told once.
    bool tellIfChanged(int pending);

    QVector<QPointer<QWidget>> m_roots;
    // The editors the user's input reached, with their value before it.
    QVector<QPair<QPointer<QWidget>, QVariant>> m_pending;
};

#endif // USEREDITWATCH_H
