#ifndef QGRAPHICSLINEGROUP_H
#define QGRAPHICSLINEGROUP_H

#include <QColor>
#include <QGraphicsItemGroup>
#include <QVector>

class QGraphicsLineItem;

// Rays from the origin to a list of points, reused from scan to scan like the dots of
// QGraphicsPointGroup.
class QGraphicsLineGroup : public QGraphicsItemGroup
{
public:
    explicit QGraphicsLineGroup(QGraphicsItem *parent = nullptr);

    void setPoints(const QVector<QPointF> &points);
    // Only rays created afterwards take the colour.
    void setColor(const QColor &color) { m_color = color; }
    QColor color() const { return m_color; }

private:
    QColor m_color = Qt::green;
    QVector<QGraphicsLineItem *> m_rays;
};

#endif // QGRAPHICSLINEGROUP_H
