#include "qgraphicsselectablepathitem.h"

#include <QPainter>

QGraphicsSelectablePathItem::QGraphicsSelectablePathItem(QGraphicsItem *parentItem, QObject *parent)
    : QObject(parent), QGraphicsPathItem(parentItem)
{ }

void QGraphicsSelectablePathItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *,
                                        QWidget *)
{
    painter->setPen(pen());
    if (brush().style() == Qt::NoBrush) {
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(path());
        return;
    }
    const bool hatched = brush().style() != Qt::SolidPattern;
    QColor fill = brush().color();
    if (hatched)
        fill.setAlpha(100);
    painter->setBrush(fill);
    painter->drawPath(path());
    if (!hatched)
        return;

    // Three times Qt's pattern size on screen, whatever the zoom.
    QBrush hatch = brush();
    hatch.setColor(hatch.color().darker(150));
    hatch.setTransform(painter->worldTransform().inverted().scale(3, 3));
    painter->setPen(Qt::NoPen);
    painter->setBrush(hatch);
    painter->drawPath(path());
}

void QGraphicsSelectablePathItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsPathItem::mouseReleaseEvent(event);
    emit clicked();
}
