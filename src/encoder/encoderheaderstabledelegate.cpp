/*
 * Builds a spin box for a valid cell, fills it from the edit role and writes its number back,
 * leaving other editors to the base class. The limits are read once per editor, at its creation.
 */
#include "encoderheaderstabledelegate.h"

#include <QKeyEvent>
#include <QSpinBox>

EncoderHeadersTableDelegate::EncoderHeadersTableDelegate(int descending, QObject *parent)
    : QStyledItemDelegate(parent), m_descending(descending)
{ }

QWidget *EncoderHeadersTableDelegate::createEditor(QWidget *parent,
                                                   const QStyleOptionViewItem &option,
                                                   const QModelIndex &index) const
{
    if (!index.isValid())
        return QStyledItemDelegate::createEditor(parent, option, index);
    auto *box = new QSpinBox(parent);
    // Cell (0, 0) is the from bound in both layouts.
    if (index.row() == 0 && index.column() == 0)
        box->setRange(m_fromMin, m_fromMax);
    else
        box->setRange(m_toMin, m_toMax);
    // Passes the box's signal on as the delegate's own, on which the table clears its current
    // cell.
    connect(box, &QSpinBox::editingFinished, this, &EncoderHeadersTableDelegate::editingFinished);
    return box;
}

void EncoderHeadersTableDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    if (auto *box = qobject_cast<QSpinBox *>(editor))
        box->setValue(index.data(Qt::EditRole).toInt());
    else
        QStyledItemDelegate::setEditorData(editor, index);
}

void EncoderHeadersTableDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                               const QModelIndex &index) const
{
    if (auto *box = qobject_cast<QSpinBox *>(editor)) {
        // Takes over text still being typed; without it value() could return the number from
        // before the edit.
        box->interpretText();
        model->setData(index, box->value(), Qt::EditRole);
    } else {
        QStyledItemDelegate::setModelData(editor, model, index);
    }
}

bool EncoderHeadersTableDelegate::eventFilter(QObject *object, QEvent *event)
{
    if (event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Tab) {
        // Returning false here bypasses the base filter, which would commit and go to the next
        // cell, and lets the key travel on to the box.
        event->ignore();
        return false;
    }
    return QStyledItemDelegate::eventFilter(object, event);
}
