/*
 * Paints and edits the sequence table's cells by column: a centred check box for select all, a
 * drawn imitation of a closed drop-down for the destinations, and the standard look elsewhere. An
 * edit runs from createEditor through setEditorData, which fills a real drop-down from the row map
 * and the model, to setModelData, which writes the ticked areas back. The row map and the limit
 * must be set before an editor opens, as their setters do not touch one already open.
 */
#include "areasequencetabledelegate.h"

#include "areasequencetablemodel.h"
#include "checkboxdelegate.h"
#include "kcheckcombobox.h"

#include <algorithm>
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

AreaSequenceTableDelegate::AreaSequenceTableDelegate(QObject *parent) : QStyledItemDelegate(parent)
{ }

void AreaSequenceTableDelegate::setAreaIdHash(const QHash<int, int> &hash)
{
    if (hash != m_areaIdHash)
        m_areaIdHash = hash;
}

void AreaSequenceTableDelegate::setMaxSequenceCheck(bool active, int max)
{
    m_checkActive = active;
    // Kept at 1 or more, because the settings page passes 0 when its definition names no maximum.
    m_maxSequenceCount = qMax(1, max);
}

QVector<int> AreaSequenceTableDelegate::candidateAreas(int row) const
{
    QVector<int> areas = m_areaIdHash.values().toVector();
    // QHash returns its values in no fixed order. Sorting puts each area at the position of its
    // row, provided the areas ascend with the rows; only then does removing by row number take out
    // the right one. Areas 1, 3 and 4 leave 1 and 4 for row 1.
    std::sort(areas.begin(), areas.end());
    if (row >= 0 && row < areas.size())
        areas.remove(row);
    return areas;
}

void AreaSequenceTableDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                      const QModelIndex &index) const
{
    if (index.column() == AreaSequenceTableModel::SelectAllColumn) {
        const QStyle *style = option.widget ? option.widget->style() : QApplication::style();
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, &option, option.widget);
        const QRect cell = option.rect.adjusted(margin, 0, -margin, 0);
        // The base class places a check box at the leading edge of the rectangle it is given, so
        // it gets one barely larger than the box, centred in the cell.
        const QSize box(option.decorationSize.width() + 5, option.decorationSize.height());
        QStyleOptionViewItem centred(option);
        centred.rect = QStyle::alignedRect(option.direction, Qt::AlignCenter, box, cell);
        QStyledItemDelegate::paint(painter, centred, index);
    } else if (index.column() == AreaSequenceTableModel::DestinationColumn) {
        paintClosedDropDown(painter, option, index);
    } else {
        QStyledItemDelegate::paint(painter, option, index);
    }
}

void AreaSequenceTableDelegate::paintClosedDropDown(QPainter *painter,
                                                    const QStyleOptionViewItem &option,
                                                    const QModelIndex &index) const
{
    const QRect rect = option.rect;
    // The view paints its other cells with the same painter, so the brush and antialiasing set
    // below must be undone at the end.
    painter->save();
    const QColor background = index.data(Qt::BackgroundRole).value<QColor>();
    // Only this grey is filled in, and before the arrow and text so that they stay visible on top.
    if (background.isValid() && background.name().toLower().contains(QLatin1String("#c0c0c0")))
        painter->fillRect(rect, background);
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setBrush(QBrush(Qt::black, Qt::SolidPattern));
    const int right = rect.right();
    const int middle = (rect.top() + rect.bottom()) / 2;
    // The triangle points down, since y grows downwards: with the right edge at 100 and the middle
    // at 20, its tip is at (92, 23) and its base runs from 88 to 95 at height 20.
    const QPoint arrow[]
        = { QPoint(right - 8, middle + 3), QPoint(right - 12, middle), QPoint(right - 5, middle) };
    painter->drawPolygon(arrow, 3);
    painter->drawText(rect, Qt::AlignLeft | Qt::AlignVCenter,
                      QLatin1Char(' ') + tr("--Select area--"));
    painter->restore();
}

QWidget *AreaSequenceTableDelegate::createEditor(QWidget *parent,
                                                 const QStyleOptionViewItem &option,
                                                 const QModelIndex &index) const
{
    if (index.column() != AreaSequenceTableModel::DestinationColumn)
        return QStyledItemDelegate::createEditor(parent, option, index);
    auto *editor = new KCheckComboBox(parent);
    // The view fills a new editor itself as well, so setEditorData must bear being run twice on
    // the same drop-down.
    setEditorData(editor, index);
    return editor;
}

void AreaSequenceTableDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    if (index.column() != AreaSequenceTableModel::DestinationColumn)
        return QStyledItemDelegate::setEditorData(editor, index);
    auto *box = qobject_cast<KCheckComboBox *>(editor);
    if (!box)
        return;
    box->setAreaNumbers(candidateAreas(index.row()));
    // A cell that holds no such list yields an empty one, which leaves nothing ticked.
    box->setDestinationArgs(index.data(Qt::EditRole).value<QVector<int>>());
    box->setMaxSequenceCheck(m_checkActive, m_maxSequenceCount);
    // The row may already hold the maximum: the unticked areas must be closed from the start.
    box->MaxAssignCheck();
}

void AreaSequenceTableDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                             const QModelIndex &index) const
{
    if (index.column() != AreaSequenceTableModel::DestinationColumn)
        return QStyledItemDelegate::setModelData(editor, model, index);
    QVariant value;
    auto *box = qobject_cast<KCheckComboBox *>(editor);
    // Areas count from 0, so -1 can stand for a row missing from the map. In that case, or with a
    // foreign editor, the model is handed an invalid value.
    const int area = m_areaIdHash.value(index.row(), -1);
    if (box && area >= 0)
        value = QVariant::fromValue(box->checkedDestinations(area).toVector());
    model->setData(index, value, Qt::EditRole);
}

void AreaSequenceTableDelegate::updateEditorGeometry(QWidget *editor,
                                                     const QStyleOptionViewItem &option,
                                                     const QModelIndex &) const
{
    // Covers the whole cell, where the base class would fit the editor to the text area only.
    editor->setGeometry(option.rect);
}

bool AreaSequenceTableDelegate::editorEvent(QEvent *event, QAbstractItemModel *model,
                                            const QStyleOptionViewItem &option,
                                            const QModelIndex &index)
{
    // Returning false leaves the event to the view, which can still select the row or start an
    // edit.
    if (!CheckBoxDelegate::isToggleable(index))
        return false;
    // A click anywhere in the cell counts, not only on the box.
    if (event->type() == QEvent::MouseButtonRelease) {
        // Only the release toggles, so the press and release of one click change the box once, and
        // a release dragged out of the cell changes nothing.
        if (!option.rect.contains(static_cast<QMouseEvent *>(event)->pos()))
            return false;
    } else if (!CheckBoxDelegate::isToggleKey(event)) {
        return false;
    }
    return CheckBoxDelegate::toggle(model, index);
}
