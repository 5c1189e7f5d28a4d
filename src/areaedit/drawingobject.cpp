/*
 * Keeps the state the drawing tools share: a left press records the start point and sets
 * m_drawing, which the subclasses test in their move or release handlers before they use that
 * point.
 */
#include "drawingobject.h"

#include <QPen>

DrawingObject::DrawingObject(QObject *parent) : QObject(parent)
{ }

void DrawingObject::setEnabled(bool enabled)
{
    m_enabled = enabled;
    emit onEnabledChanged(enabled);
}

void DrawingObject::mouseDoubleClick(const QPointF &, Qt::MouseButton)
{ }

void DrawingObject::mousePress(const QPointF &pos, Qt::MouseButton button)
{
    if (button != Qt::LeftButton)
        return;
    m_drawing = true;
    m_startPoint = pos;
}

QPen DrawingObject::rubberBandPen()
{
    QPen pen(Qt::black);
    pen.setCosmetic(true);
    return pen;
}

void DrawingObject::emitCancelled()
{
    m_drawing = false;
    emit onDrawingReady(QPointF(), QPointF());
}
