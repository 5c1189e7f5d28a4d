/*
 * Sizes editors to their cell and turns the hiding of an area picker into the end of editing, by
 * way of the event filter the view installs on its editors.
 */
#include "encoderareaitemdelegate.h"

#include "selectareacombobox.h"

#include <QEvent>

EncoderAreaItemDelegate::EncoderAreaItemDelegate(QObject *parent) : QStyledItemDelegate(parent)
{ }

void EncoderAreaItemDelegate::updateEditorGeometry(QWidget *editor,
                                                   const QStyleOptionViewItem &option,
                                                   const QModelIndex &) const
{
    editor->setGeometry(option.rect);
}

bool EncoderAreaItemDelegate::eventFilter(QObject *object, QEvent *event)
{
    if (event->type() == QEvent::Hide) {
        // Ends the editing without emitting commitData here; NoHint opens no other cell.
        if (auto *picker = qobject_cast<SelectAreaComboBox *>(object))
            emit closeEditor(picker, QAbstractItemDelegate::NoHint);
    }
    return QStyledItemDelegate::eventFilter(object, event);
}
