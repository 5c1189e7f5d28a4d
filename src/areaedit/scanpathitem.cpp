#include "scanpathitem.h"

#include <QPen>

ScanPathItem::ScanPathItem(QGraphicsItem *parent) : QGraphicsPathItem(parent) { }

QRectF ScanPathItem::boundingRect() const
{
    const QPen outline = pen();
    const qreal half = outline.style() == Qt::NoPen ? 0.0 : qMax<qreal>(outline.widthF(), 1.0) / 2;
    // The path keeps its control rectangle once worked out.
    return path().controlPointRect().adjusted(-half, -half, half, half);
}
