#ifndef SCANPATHITEM_H
#define SCANPATHITEM_H

#include <QGraphicsPathItem>

// A path item of about a thousand points, a scan's or a zone's. Its bounds are the path's control
// points widened by half the pen, as Qt's own are for a thin pen, without stroking the whole
// outline each time they are asked for (a tenth of the monitor's CPU).
class ScanPathItem : public QGraphicsPathItem
{
public:
    explicit ScanPathItem(QGraphicsItem *parent = nullptr);

    QRectF boundingRect() const override;
};

#endif // SCANPATHITEM_H
