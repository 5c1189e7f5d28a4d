/*
 * Sends made-up mouse and key events straight to an item delegate's editorEvent, so a test can
 * work check boxes without a view passing the input on. The click helpers for the table and the
 * drop-down list both go through sendMouse, and the reading helpers take the outcome from the
 * models and the box, not from anything painted.
 */
#ifndef AREASEQUENCETESTING_H
#define AREASEQUENCETESTING_H

#include "areaedit/areasequencetable.h"
#include "areaedit/areasequencetabledelegate.h"
#include "areaedit/areasequencetablemodel.h"
#include "areaedit/kcheckcombobox.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>

// Drives the sequence editor's check boxes the way its views do: through the delegates.
namespace AreaSequenceTesting {

// Stands in for the option a view would pass: a cell of 100 by 25 at the origin, against which
// event positions are measured.
inline QStyleOptionViewItem cellOption(bool enabled = true)
{
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 100, 25);
    option.state = enabled ? QStyle::State_Enabled : QStyle::State_None;
    return option;
}

// The default position (50, 12) is the middle of the rectangle from cellOption. The result is the
// delegate's own answer on whether it handled the event.
inline bool sendMouse(QAbstractItemDelegate *delegate, const QModelIndex &index,
                      QEvent::Type type = QEvent::MouseButtonRelease,
                      Qt::MouseButton button = Qt::LeftButton, QPoint pos = QPoint(50, 12))
{
    QMouseEvent event(type, pos, button, button, Qt::NoModifier);
    // An index hands out its model as const while editorEvent wants a mutable one, hence the cast.
    // The index must be valid, since an invalid one has no model.
    return delegate->editorEvent(&event, const_cast<QAbstractItemModel *>(index.model()),
                                 cellOption(index.flags() & Qt::ItemIsEnabled), index);
}

inline bool sendKey(QAbstractItemDelegate *delegate, const QModelIndex &index, int key)
{
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    return delegate->editorEvent(&event, const_cast<QAbstractItemModel *>(index.model()),
                                 cellOption(index.flags() & Qt::ItemIsEnabled), index);
}

// A click on a row's "Select all" box.
inline bool clickSelectAll(AreaSequenceTable &table, int row)
{
    return sendMouse(table.sequenceDelegate(),
                     table.sequenceModel()->index(row, AreaSequenceTableModel::SelectAllColumn));
}

// A click on one item of an open drop-down list.
inline bool tick(KCheckComboBox &box, int item)
{
    return sendMouse(box.itemDelegate(), box.itemModel()->index(item, 0));
}

inline QVector<int> destinations(const AreaSequenceTable &table, int row)
{
    return table.areaSequence().value(row).destination();
}

inline QString confirmText(const AreaSequenceTable &table, int row)
{
    const AreaSequenceTableModel *model = table.sequenceModel();
    return model->index(row, AreaSequenceTableModel::ConfirmColumn).data().toString();
}

inline Qt::CheckState selectAllState(const AreaSequenceTable &table, int row)
{
    const AreaSequenceTableModel *model = table.sequenceModel();
    // The state travels as a number in a QVariant; a cell without one reads as 0, which is
    // Qt::Unchecked.
    return Qt::CheckState(model->index(row, AreaSequenceTableModel::SelectAllColumn)
                              .data(Qt::CheckStateRole)
                              .toInt());
}

inline QStringList itemTexts(const KCheckComboBox &box)
{
    QStringList texts;
    for (int i = 0; i < box.count(); ++i)
        texts << box.itemText(i);
    return texts;
}

inline QList<bool> itemEnabled(const KCheckComboBox &box)
{
    QList<bool> enabled;
    // Starts at item 1, so entry 0 of the result belongs to item 1: a box of four items gives
    // three entries here but four in itemTexts.
    for (int i = 1; i < box.count(); ++i)
        enabled << box.itemModel()->item(i)->isEnabled();
    return enabled;
}

} // namespace AreaSequenceTesting

#endif // AREASEQUENCETESTING_H
