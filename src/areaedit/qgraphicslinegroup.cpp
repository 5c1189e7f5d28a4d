/*
 * Hands its pool of rays to placeReusedChildren() with one function that makes a ray and one that
 * stretches it from the group's origin to a point.
 */
#include "qgraphicslinegroup.h"

#include "reusedchildren.h"

#include <QGraphicsLineItem>
#include <QPen>

QGraphicsLineGroup::QGraphicsLineGroup(QGraphicsItem *parent) : QGraphicsItemGroup(parent)
{ }

void QGraphicsLineGroup::setPoints(const QVector<QPointF> &points)
{
    const auto makeRay = [this] {
        auto *ray = new QGraphicsLineItem(this);
        QPen pen(m_color);
        // Keeps the ray one pixel wide at any zoom.
        pen.setCosmetic(true);
        ray->setPen(pen);
        return ray;
    };
    placeReusedChildren(m_rays, points, makeRay, [](QGraphicsLineItem *ray, const QPointF &point) {
        ray->setLine(QLineF(QPointF(0, 0), point));
    });
}
