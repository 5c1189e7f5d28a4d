/*
 * Draws a straight line by dragging: the inherited press stores the start, moves stretch the
 * rubber band to the mouse, and the release clears it, then emits onLineDrawn and onDrawingReady
 * with the same two points.
 */
#include "drawingobjectline.h"

#include <QGraphicsLineItem>
#include <QPen>

DrawingObjectLine::DrawingObjectLine(QObject *parent)
    : DrawingObject(parent), m_line(new QGraphicsLineItem)
{
    m_line->setPen(rubberBandPen());
}

DrawingObjectLine::~DrawingObjectLine()
{
    delete m_line;
}

void DrawingObjectLine::mouseMove(const QPointF &pos, Qt::MouseButton)
{
    if (m_drawing)
        m_line->setLine(QLineF(m_startPoint, pos));
}

void DrawingObjectLine::mouseRelease(const QPointF &pos, Qt::MouseButton)
{
    if (m_drawing) {
        m_line->setLine(QLineF());
        emit onLineDrawn(m_startPoint, pos);
        emit onDrawingReady(m_startPoint, pos);
    }
    m_drawing = false;
}

void DrawingObjectLine::cancel()
{
    m_line->setLine(QLineF());
    emitCancelled();
}

QGraphicsItem *DrawingObjectLine::graphicsItem() const
{
    return m_line;
}
