/*
 * Draws the state and preview cells itself and leaves other cells, and unusable indexes, to
 * QStyledItemDelegate. paint asks the model for its orientation, works out the kind of cell from
 * that, and takes what it draws from the cell's data roles. Its own drawing sits between save and
 * restore, so that no painter setting carries over to the next cell.
 */
#include "areaitemdelegate.h"

#include "abstractareatablemodel.h"
#include "areapreview.h"

#include <QPainter>

namespace {
bool isUsable(const QModelIndex &index)
{
    return index.row() >= 0 && index.column() >= 0 && index.model();
}
} // namespace

AreaItemDelegate::AreaItemDelegate(QObject *parent) : QStyledItemDelegate(parent)
{ }

void AreaItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                             const QModelIndex &index) const
{
    if (!isUsable(index)) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const bool vertical
        = index.data(AbstractAreaTableModel::OrientationRole).toInt() == Qt::Vertical;
    // The cell at row 4, column 1 is of kind 1 in a vertical table and of kind 4 in the transposed
    // one.
    const int kind = vertical ? index.column() : index.row();
    if (kind == AbstractAreaTableModel::StateColumn) {
        painter->save();
        const QVariant background = index.data(Qt::BackgroundRole);
        const QColor color
            = background.canConvert<QColor>() ? background.value<QColor>() : QColor();
        painter->fillRect(option.rect, color);
        painter->restore();
    } else if (kind == AbstractAreaTableModel::PreviewColumn) {
        painter->save();
        if (option.state & QStyle::State_Selected)
            painter->fillRect(option.rect, option.palette.brush(QPalette::Highlight));
        const QVariant value = index.data(AbstractAreaTableModel::PreviewRole);
        // Null when the role holds no preview; the cell then shows at most the selection
        // highlight.
        if (AreaPreview *preview = value.value<AreaPreview *>()) {
            painter->setRenderHint(QPainter::Antialiasing, true);
            const QImage image = preview->image(option.rect.size());
            painter->drawImage(option.rect, image, image.rect());
        }
        painter->restore();
    } else {
        QStyledItemDelegate::paint(painter, option, index);
    }
}

QSize AreaItemDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (isUsable(index))
        return index.data(Qt::SizeHintRole).toSize();
    return QStyledItemDelegate::sizeHint(option, index);
}
