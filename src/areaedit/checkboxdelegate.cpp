/*
 * Lets an item's check box be flipped straight from the view, without opening an editor.
 * editorEvent first asks isToggleable, then filters the event down to a left release or a key
 * press that isToggleKey accepts, and hands those to toggle, which writes the new state to the
 * model.
 */
#include "checkboxdelegate.h"

#include <QKeyEvent>
#include <QMouseEvent>

CheckBoxDelegate::CheckBoxDelegate(QObject *parent) : QStyledItemDelegate(parent)
{ }

bool CheckBoxDelegate::isToggleable(const QModelIndex &index)
{
    const Qt::ItemFlags flags = index.flags();
    return (flags & Qt::ItemIsUserCheckable) && (flags & Qt::ItemIsEnabled)
        && index.data(Qt::CheckStateRole).isValid();
}

bool CheckBoxDelegate::isToggleKey(const QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    // The cast holds only because the type was checked above.
    const int key = static_cast<const QKeyEvent *>(event)->key();
    return key == Qt::Key_Space || key == Qt::Key_Select;
}

bool CheckBoxDelegate::toggle(QAbstractItemModel *model, const QModelIndex &index)
{
    const bool checked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
    return model->setData(index, int(checked ? Qt::Unchecked : Qt::Checked), Qt::CheckStateRole);
}

bool CheckBoxDelegate::editorEvent(QEvent *event, QAbstractItemModel *model,
                                   const QStyleOptionViewItem &option, const QModelIndex &index)
{
    if (!isToggleable(index) || !(option.state & QStyle::State_Enabled))
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton)
            return false;
        // Presses are taken so that the list neither closes nor selects.
        if (event->type() != QEvent::MouseButtonRelease)
            return true;
        // A double click arrives as press, release, double click, release; its two releases toggle
        // twice, so a checked box ends up checked again.
        break;
    default:
        if (!isToggleKey(event))
            return false;
        break;
    }
    return toggle(model, index);
}
