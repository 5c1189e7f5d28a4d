/*
 * Draws the dot as a single point with a round-capped pen, so the pen's width is the dot's
 * diameter.
 */
#include "qgraphicspointiem.h"

#include <QPainter>

QGraphicsPointIem::QGraphicsPointIem(QGraphicsItem *parent)
    : QGraphicsItem(parent), m_pen(Qt::black, 6, Qt::SolidLine, Qt::RoundCap)
{
    // A cosmetic pen keeps its width whatever the painter's transform.
    m_pen.setCosmetic(true);
}

QRectF QGraphicsPointIem::boundingRect() const
{
    const int width = int(m_size);
    return QRectF(-m_size / 2, -m_size / 2, width, width);
}

void QGraphicsPointIem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->save();
    QPen pen(m_pen);
    pen.setColor(m_color);
    pen.setWidth(int(m_size));
    painter->setPen(pen);
    painter->setBrush(m_color);
    painter->drawPoint(QPoint(0, 0));
    painter->restore();
}
