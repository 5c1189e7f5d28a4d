#ifndef SCANPATHITEM_H
#define SCANPATHITEM_H

#include <QGraphicsPathItem>

// A path item whose path changes with every scan. Its bounds are the path's control points
// widened by half the pen, as Qt's own are for a thin pen, without stroking the whole outline
// of about a thousand points each time the path changes (a tenth of the monitor's CPU).
class ScanPathItem : public QGraphicsPathItem
{
public:
    explicit ScanPathItem(QGraphicsItem *parent = nullptr);

    QRectF boundingRect() const override;
};

#endif // SCANPATHITEM_H
