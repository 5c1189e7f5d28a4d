#ifndef DRAWINGOBJECTLINE_H
#define DRAWINGOBJECTLINE_H

#include "drawingobject.h"

class QGraphicsLineItem;

// A line from the press to the release of the left button.
class DrawingObjectLine : public DrawingObject
{
    Q_OBJECT
public:
    explicit DrawingObjectLine(QObject *parent = nullptr);
    ~DrawingObjectLine() override;

    void mouseMove(const QPointF &pos, Qt::MouseButton button) override;
    void mouseRelease(const QPointF &pos, Qt::MouseButton button) override;
    void cancel() override;
    QGraphicsItem *graphicsItem() const override;

Q_SIGNALS:
    void onLineDrawn(QPointF startPt, QPointF endPt);

private:
    QGraphicsLineItem *m_line;
};

#endif // DRAWINGOBJECTLINE_H
