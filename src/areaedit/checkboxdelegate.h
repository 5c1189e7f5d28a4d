#ifndef CHECKBOXDELEGATE_H
#define CHECKBOXDELEGATE_H

#include <QStyledItemDelegate>

// Toggles the check boxes of a drop-down list on a left click or the space key; presses are
// swallowed so that the list stays open.
class CheckBoxDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit CheckBoxDelegate(QObject *parent = nullptr);

    // A checkable, enabled item that has a check state.
    static bool isToggleable(const QModelIndex &index);
    // A press of the space or the select key.
    static bool isToggleKey(const QEvent *event);
    // Checked becomes Unchecked, anything else Checked.
    static bool toggle(QAbstractItemModel *model, const QModelIndex &index);

protected:
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;
};

#endif // CHECKBOXDELEGATE_H
