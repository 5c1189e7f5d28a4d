#include "qgraphicspointgroup.h"

#include "qgraphicspointiem.h"

QGraphicsPointGroup::QGraphicsPointGroup(QGraphicsItem *parent) : QGraphicsItemGroup(parent)
{ }

void QGraphicsPointGroup::setPoints(const QVector<QPointF> &points)
{
    for (int i = 0; i < points.size(); ++i) {
        QGraphicsPointIem *dot;
        if (i < m_dots.size()) {
            dot = m_dots.at(i);
            dot->setVisible(true);
        } else {
            dot = new QGraphicsPointIem(this);
            m_dots.append(dot);
        }
        dot->setPointSize(m_pointSize);
        dot->setColor(m_color);
        dot->setPos(points.at(i));
    }
    for (int i = points.size(); i < m_dots.size(); ++i)
        m_dots.at(i)->setVisible(false);
}

void QGraphicsPointGroup::setColor(const QColor &color)
{
    m_color = color;
    for (QGraphicsPointIem *dot : qAsConst(m_dots))
        dot->setColor(color);
}
