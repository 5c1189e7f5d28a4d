#ifndef QGRAPHICSPOINTIEM_H
#define QGRAPHICSPOINTIEM_H

#include <QColor>
#include <QGraphicsItem>
#include <QPen>

// One round dot, `pointSize` pixels wide at every zoom.
class QGraphicsPointIem : public QGraphicsItem
{
public:
    explicit QGraphicsPointIem(QGraphicsItem *parent = nullptr);

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget = nullptr) override;

    float pointSize() const { return m_size; }
    QColor color() const { return m_color; }
    // Neither asks for a repaint: the owner moves or repaints the dot anyway.
    void setPointSize(float size) { m_size = size; }
    void setColor(const QColor &color) { m_color = color; }

private:
    float m_size = 4.0f;
    QPen m_pen;
    QColor m_color = QColor(0, 138, 255);
};

#endif // QGRAPHICSPOINTIEM_H
