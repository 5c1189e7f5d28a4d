/*
 * Draws a rectangle by dragging between opposite corners: the inherited press stores the first
 * one, and spannedRect() serves both the rubber band and the final outline, so the two match for
 * the same mouse position.
 */
#include "drawingobjectsquare.h"

#include <QGraphicsRectItem>
#include <QPen>

DrawingObjectSquare::DrawingObjectSquare(QObject *parent)
    : DrawingObject(parent), m_rect(new QGraphicsRectItem)
{
    m_rect->setPen(rubberBandPen());
}

DrawingObjectSquare::~DrawingObjectSquare()
{
    delete m_rect;
}

QRectF DrawingObjectSquare::spannedRect(const QPointF &pos) const
{
    // Taking the smaller coordinates as origin keeps width and height non-negative in every drag
    // direction: (8, 2) to (3, 6) gives origin (3, 2), 5 wide and 4 high.
    return QRectF(qMin(m_startPoint.x(), pos.x()), qMin(m_startPoint.y(), pos.y()),
                  qAbs(m_startPoint.x() - pos.x()), qAbs(m_startPoint.y() - pos.y()));
}

void DrawingObjectSquare::mouseMove(const QPointF &pos, Qt::MouseButton)
{
    if (m_drawing)
        m_rect->setRect(spannedRect(pos));
}

void DrawingObjectSquare::mouseRelease(const QPointF &pos, Qt::MouseButton)
{
    if (m_drawing) {
        m_rect->setRect(QRectF());
        const QRectF r = spannedRect(pos);
        emit onSquareDrawn(
            { r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft(), r.topLeft() });
        emit onDrawingReady(m_startPoint, pos);
    }
    m_drawing = false;
}

void DrawingObjectSquare::cancel()
{
    m_rect->setRect(QRectF());
    emitCancelled();
}

QGraphicsItem *DrawingObjectSquare::graphicsItem() const
{
    return m_rect;
}
