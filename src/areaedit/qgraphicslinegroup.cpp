#include "qgraphicslinegroup.h"

#include <QGraphicsLineItem>
#include <QPen>

QGraphicsLineGroup::QGraphicsLineGroup(QGraphicsItem *parent) : QGraphicsItemGroup(parent)
{ }

void QGraphicsLineGroup::setPoints(const QVector<QPointF> &points)
{
    for (int i = 0; i < points.size(); ++i) {
        QGraphicsLineItem *ray;
        if (i < m_rays.size()) {
            ray = m_rays.at(i);
            ray->setVisible(true);
        } else {
            ray = new QGraphicsLineItem(this);
            QPen pen(m_color);
            pen.setCosmetic(true);
            ray->setPen(pen);
            m_rays.append(ray);
        }
        ray->setLine(QLineF(QPointF(0, 0), points.at(i)));
    }
    for (int i = points.size(); i < m_rays.size(); ++i)
        m_rays.at(i)->setVisible(false);
}
