#ifndef QGRAPHICSSELECTABLEPATHITEM_H
#define QGRAPHICSSELECTABLEPATHITEM_H

#include "areaedit/scanpathitem.h"

#include <QBrush>
#include <QImage>
#include <QPen>
#include <QObject>

// A region's outline and fill. A patterned brush is drawn as a translucent fill of its colour
// under a darker hatch that keeps its spacing on screen at every zoom. A mouse release on it
// reports `clicked` (it receives one once it takes presses, for example when selectable).
// A zone that is painted again unchanged (live scans moving above it) is drawn from a picture
// made for the view's transform; Qt's own device cache redraws on every paint of a turned view.
// Its bounds are worked out as a scan path's are: Qt's stroked the whole outline on every paint.
class QGraphicsSelectablePathItem : public QObject, public ScanPathItem
{
    Q_OBJECT
public:
    explicit QGraphicsSelectablePathItem(QGraphicsItem *parentItem = nullptr,
                                         QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget = nullptr) override;
    // What the zones drawn over this one cover: left unfilled, so that each place shows the
    // colour of the topmost zone and not a blend of every translucent fill under it. The
    // outline stays whole, and so does the shape a click meets.
    void setFillCover(const QPainterPath &cover);
    QPainterPath fillCover() const { return m_cover; }

Q_SIGNALS:
    void clicked();

protected:
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    void drawShape(QPainter *painter) const;
    // The path less the cover, worked out again only when either changed.
    QPainterPath fillArea() const;

    // What the picture was drawn from, and the path of the last paint.
    QImage m_picture;
    QRect m_pictureRect;
    QTransform m_pictureTransform;
    QPainterPath m_pictureSource;
    QPen m_picturePen;
    QBrush m_pictureBrush;
    QPainterPath m_lastPainted;
    QPainterPath m_cover;
    QPainterPath m_pictureCover;
    mutable QPainterPath m_fillSource;
    mutable QPainterPath m_fillArea;
    mutable bool m_fillDirty = true;
};

#endif // QGRAPHICSSELECTABLEPATHITEM_H
