#ifndef QGRAPHICSPOINTGROUP_H
#define QGRAPHICSPOINTGROUP_H

#include <QColor>
#include <QGraphicsItemGroup>
#include <QVector>

class QGraphicsPointIem;

// Dots at a list of points, redrawn every scan: dots are reused and surplus ones hidden, never
// deleted, so the group keeps as many as the longest list it was given.
class QGraphicsPointGroup : public QGraphicsItemGroup
{
public:
    explicit QGraphicsPointGroup(QGraphicsItem *parent = nullptr);

    void setPoints(const QVector<QPointF> &points);
    // Reaches every dot, hidden ones too.
    void setColor(const QColor &color);
    // Reaches the dots at the next setPoints.
    void setPointSize(float size) { m_pointSize = size; }

    QColor color() const { return m_color; }
    float pointSize() const { return m_pointSize; }

private:
    QColor m_color;
    float m_pointSize = 4.0f;
    QVector<QGraphicsPointIem *> m_dots;
};

#endif // QGRAPHICSPOINTGROUP_H
