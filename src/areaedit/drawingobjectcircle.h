#ifndef DRAWINGOBJECTCIRCLE_H
#define DRAWINGOBJECTCIRCLE_H

#include "drawingobject.h"

class QGraphicsEllipseItem;

// A circle about the press of the left button through the release.
class DrawingObjectCircle : public DrawingObject
{
    Q_OBJECT
public:
    explicit DrawingObjectCircle(QObject *parent = nullptr);
    ~DrawingObjectCircle() override;

    void mousePress(const QPointF &pos, Qt::MouseButton button) override;
    void mouseMove(const QPointF &pos, Qt::MouseButton button) override;
    void mouseRelease(const QPointF &pos, Qt::MouseButton button) override;
    void cancel() override;
    QGraphicsItem *graphicsItem() const override;

Q_SIGNALS:
    // The centre and a point on the circle.
    void onCircleDrawn(QPointF startPt, QPointF endPt);

private:
    QGraphicsEllipseItem *m_ellipse;
};

#endif // DRAWINGOBJECTCIRCLE_H
