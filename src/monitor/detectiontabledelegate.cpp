/*
 * Draws the status column's cells as a centred lamp pixmap and leaves the other cells to the base
 * delegate. Both pixmaps are loaded and scaled once in the constructor, so painting a cell just
 * picks one and places it.
 */
#include "monitor/detectiontabledelegate.h"

#include "monitor/detectiontablemodel.h"

#include "widgets/monitorresources.h"

#include <QPainter>

DetectionTableDelegate::DetectionTableDelegate(QObject *parent) : QStyledItemDelegate(parent)
{
    initMonitorResources();
    m_offPicture = QPixmap(QStringLiteral(":/SensorMonitorWidget/off"))
                           .scaledToWidth(32, Qt::FastTransformation);
    m_onPicture = QPixmap(QStringLiteral(":/SensorMonitorWidget/on"))
                          .scaledToWidth(32, Qt::FastTransformation);
}

void DetectionTableDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                   const QModelIndex &index) const
{
    if (!index.isValid() || index.column() != DetectionTableModel::StatusColumn) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const QVariant value = index.data(Qt::DisplayRole);
    // A value that cannot be read as bool leaves the cell blank, without even the base painting.
    if (!value.canConvert<bool>())
        return;
    const QPixmap &picture = value.toBool() ? m_offPicture : m_onPicture;
    // Centres the lamp: a cell from x 100 to 179 gives 139 - 16 = 123 for a 32 pixel picture.
    const int left = (option.rect.left() + option.rect.right()) / 2 - picture.width() / 2;
    painter->save();
    painter->drawPixmap(left, option.rect.top() - 2, picture);
    painter->restore();
}
