#ifndef DRAWINGOBJECTSQUARE_H
#define DRAWINGOBJECTSQUARE_H

#include "drawingobject.h"

#include <QVector>

class QGraphicsRectItem;

// An axis-parallel rectangle spanned by the press and the release of the left button,
// reported as a closed outline of five points.
class DrawingObjectSquare : public DrawingObject
{
    Q_OBJECT
public:
    explicit DrawingObjectSquare(QObject *parent = nullptr);
    ~DrawingObjectSquare() override;

    void mouseMove(const QPointF &pos, Qt::MouseButton button) override;
    void mouseRelease(const QPointF &pos, Qt::MouseButton button) override;
    void cancel() override;
    QGraphicsItem *graphicsItem() const override;

Q_SIGNALS:
    void onSquareDrawn(QVector<QPointF> points);

private:
    QRectF spannedRect(const QPointF &pos) const;

    QGraphicsRectItem *m_rect;
};

#endif // DRAWINGOBJECTSQUARE_H
