/*
 * Draws connected segments click by click: the press only arms m_drawing and the release places
 * the vertex, so m_startPoint carries the chain from one release to the next while m_drawing is
 * false between clicks.
 */
#include "drawingobjectmultiline.h"

#include <QGraphicsLineItem>
#include <QPen>

DrawingObjectMultiLine::DrawingObjectMultiLine(QObject *parent)
    : DrawingObject(parent), m_line(new QGraphicsLineItem)
{
    m_line->setPen(rubberBandPen());
}

DrawingObjectMultiLine::~DrawingObjectMultiLine()
{
    delete m_line;
}

void DrawingObjectMultiLine::mouseDoubleClick(const QPointF &, Qt::MouseButton)
{
    // The presses of the double click have already placed its vertex.
    cancel();
}

void DrawingObjectMultiLine::mousePress(const QPointF &, Qt::MouseButton button)
{
    if (button == Qt::LeftButton)
        m_drawing = true;
    else if (button == Qt::RightButton)
        cancel();
}

void DrawingObjectMultiLine::mouseMove(const QPointF &pos, Qt::MouseButton)
{
    if (hasVertex())
        m_line->setLine(QLineF(m_startPoint, pos));
}

void DrawingObjectMultiLine::mouseRelease(const QPointF &pos, Qt::MouseButton)
{
    if (!m_drawing)
        return;
    // Releases at (1, 1), (5, 1) and (5, 4) report two segments: the first only sets the start,
    // the others run from the vertex before.
    if (hasVertex())
        emit onLineDrawn(m_startPoint, pos);
    m_startPoint = pos;
    m_line->setLine(QLineF(pos, pos));
    m_drawing = false;
}

void DrawingObjectMultiLine::cancel()
{
    m_line->setLine(QLineF());
    // Without this reset the next click would be joined to the ended chain.
    m_startPoint = QPointF();
    emitCancelled();
}

QGraphicsItem *DrawingObjectMultiLine::graphicsItem() const
{
    return m_line;
}
