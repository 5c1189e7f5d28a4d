#ifndef DRAWINGOBJECTMULTILINE_H
#define DRAWINGOBJECTMULTILINE_H

#include "drawingobject.h"

class QGraphicsLineItem;

// A chain of lines, one vertex per click; each click after the first reports the segment from
// the vertex before. A right press, a double click or a cancel ends the chain. The origin
// stands for "no vertex yet", so a vertex placed on it starts a new chain.
class DrawingObjectMultiLine : public DrawingObject
{
    Q_OBJECT
public:
    explicit DrawingObjectMultiLine(QObject *parent = nullptr);
    ~DrawingObjectMultiLine() override;

    void mouseDoubleClick(const QPointF &pos, Qt::MouseButton button) override;
    void mousePress(const QPointF &pos, Qt::MouseButton button) override;
    void mouseMove(const QPointF &pos, Qt::MouseButton button) override;
    void mouseRelease(const QPointF &pos, Qt::MouseButton button) override;
    void cancel() override;
    QGraphicsItem *graphicsItem() const override;

Q_SIGNALS:
    void onLineDrawn(QPointF startPt, QPointF endPt);

private:
    bool hasVertex() const { return m_startPoint != QPointF(); }

    QGraphicsLineItem *m_line;
};

#endif // DRAWINGOBJECTMULTILINE_H
