/*
 * Draws a circle by dragging: the press fixes the centre, each move redraws the ellipse around it,
 * and the release clears the ellipse before it reports the centre and the end point through both
 * signals.
 */
#include "drawingobjectcircle.h"

#include <QGraphicsEllipseItem>
#include <QPen>

DrawingObjectCircle::DrawingObjectCircle(QObject *parent)
    : DrawingObject(parent), m_ellipse(new QGraphicsEllipseItem)
{
    m_ellipse->setPen(rubberBandPen());
}

DrawingObjectCircle::~DrawingObjectCircle()
{
    delete m_ellipse;
}

void DrawingObjectCircle::mousePress(const QPointF &pos, Qt::MouseButton button)
{
    DrawingObject::mousePress(pos, button);
    if (m_drawing)
        m_ellipse->setRect(QRectF());
}

void DrawingObjectCircle::mouseMove(const QPointF &pos, Qt::MouseButton)
{
    if (!m_drawing)
        return;
    const double r = QLineF(m_startPoint, pos).length();
    // The rectangle is the circle's bounding box: a start of (10, 20) and a mouse at (13, 24) give
    // r = 5 and a square from (5, 15), 10 wide.
    m_ellipse->setRect(QRectF(m_startPoint.x() - r, m_startPoint.y() - r, 2 * r, 2 * r));
}

void DrawingObjectCircle::mouseRelease(const QPointF &pos, Qt::MouseButton)
{
    if (m_drawing) {
        m_ellipse->setRect(QRectF());
        emit onCircleDrawn(m_startPoint, pos);
        emit onDrawingReady(m_startPoint, pos);
    }
    m_drawing = false;
}

void DrawingObjectCircle::cancel()
{
    m_ellipse->setRect(QRectF());
    emitCancelled();
}

QGraphicsItem *DrawingObjectCircle::graphicsItem() const
{
    return m_ellipse;
}
