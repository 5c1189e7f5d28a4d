/*
 * Places one child dot per point and gives each the group's size and colour as it is placed.
 */
#include "qgraphicspointgroup.h"

#include "qgraphicspointiem.h"
#include "reusedchildren.h"

QGraphicsPointGroup::QGraphicsPointGroup(QGraphicsItem *parent) : QGraphicsItemGroup(parent)
{ }

void QGraphicsPointGroup::setPoints(const QVector<QPointF> &points)
{
    placeReusedChildren(
        m_dots, points, [this] { return new QGraphicsPointIem(this); },
        [this](QGraphicsPointIem *dot, const QPointF &point) {
            dot->setPointSize(m_pointSize);
            dot->setColor(m_color);
            dot->setPos(point);
        });
}

void QGraphicsPointGroup::setColor(const QColor &color)
{
    // Kept as well as passed on, since setPoints colours every dot it places from here.
    m_color = color;
    for (QGraphicsPointIem *dot : qAsConst(m_dots))
        dot->setColor(color);
}
