/*
 * Paints a region directly or from a cached picture. An outline that differs from the last paint
 * is drawn at once by drawShape; one that stands still is drawn into an image in device
 * coordinates, which is reused until the device rectangle, transform, pen, brush, path or cover
 * changes. drawShape fills what fillArea returns, the path less the cover given to setFillCover,
 * and strokes the whole path.
 */
#include "qgraphicsselectablepathitem.h"

#include <QPainter>

QGraphicsSelectablePathItem::QGraphicsSelectablePathItem(QGraphicsItem *parentItem, QObject *parent)
    : QObject(parent), ScanPathItem(parentItem)
{ }

void QGraphicsSelectablePathItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *,
                                        QWidget *)
{
    const QTransform world = painter->worldTransform();
    const QPaintDevice *device = painter->device();
    // One spare pixel on each side, then cut to the device, so that the picture never grows beyond
    // the paint device at high zoom.
    const QRect deviceRect = device
        ? world.mapRect(boundingRect()).toAlignedRect().adjusted(-1, -1, 1, 1)
              & QRect(0, 0, device->width(), device->height())
        : QRect();
    // A path that changed since the last paint (a drag, say) is drawn directly: a picture
    // pays only once the zone stands still.
    const bool standing = path() == m_lastPainted;
    m_lastPainted = path();
    // The rectangle is also empty without a device, so `device` is not null further down. A new
    // path thus takes three paints: drawn directly, drawn into the picture, then reused.
    if (!standing || deviceRect.isEmpty() || world.type() == QTransform::TxProject) {
        m_picture = QImage();
        drawShape(painter);
        return;
    }
    if (m_picture.isNull() || deviceRect != m_pictureRect || world != m_pictureTransform
        || pen() != m_picturePen || brush() != m_pictureBrush || path() != m_pictureSource
        || m_cover != m_pictureCover) {
        // The image holds physical pixels: at a ratio of 2, a rectangle of 100 by 50 gets 200 by
        // 100.
        const qreal ratio = device->devicePixelRatioF();
        m_picture = QImage(deviceRect.size() * ratio, QImage::Format_ARGB32_Premultiplied);
        m_picture.setDevicePixelRatio(ratio);
        m_picture.fill(Qt::transparent);
        QPainter picture(&m_picture);
        picture.setRenderHints(painter->renderHints());
        // Moves the rectangle's top left corner onto the image's origin.
        picture.setTransform(world * QTransform::fromTranslate(-deviceRect.x(), -deviceRect.y()));
        drawShape(&picture);
        m_pictureRect = deviceRect;
        m_pictureTransform = world;
        m_picturePen = pen();
        m_pictureBrush = brush();
        m_pictureSource = path();
        m_pictureCover = m_cover;
    }
    painter->save();
    // The picture already contains the view's transform, which must not be applied twice.
    painter->resetTransform();
    painter->drawImage(deviceRect.topLeft(), m_picture);
    painter->restore();
}

void QGraphicsSelectablePathItem::setFillCover(const QPainterPath &cover)
{
    if (cover == m_cover)
        return;
    m_cover = cover;
    // Marks a new cover only; fillArea finds a changed path by comparing it.
    m_fillDirty = true;
    update();
}

QPainterPath QGraphicsSelectablePathItem::fillArea() const
{
    if (m_cover.isEmpty())
        return path();
    if (m_fillDirty || m_fillSource != path()) {
        m_fillDirty = false;
        m_fillSource = path();
        m_fillArea = path().subtracted(m_cover);
    }
    return m_fillArea;
}

void QGraphicsSelectablePathItem::drawShape(QPainter *painter) const
{
    painter->setPen(pen());
    if (brush().style() == Qt::NoBrush) {
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(path());
        return;
    }
    const bool hatched = brush().style() != Qt::SolidPattern;
    QColor fill = brush().color();
    if (hatched)
        fill.setAlpha(100);
    const QPainterPath area = fillArea();
    if (m_cover.isEmpty()) {
        painter->setBrush(fill);
        painter->drawPath(path());
    } else {
        // Two steps, because drawing the area with the pen would also stroke the edge of the
        // cover.
        painter->fillPath(area, fill);
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(path());
    }
    if (!hatched)
        return;

    // Three times Qt's pattern size on screen, whatever the zoom.
    QBrush hatch = brush();
    hatch.setColor(hatch.color().darker(150));
    // The inverse cancels the view's scale: at zoom 2 the brush is scaled by 0.5 times 3, which
    // shows as 3.
    hatch.setTransform(painter->worldTransform().inverted().scale(3, 3));
    painter->setPen(Qt::NoPen);
    painter->setBrush(hatch);
    painter->drawPath(area);
}

void QGraphicsSelectablePathItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsPathItem::mouseReleaseEvent(event);
    emit clicked();
}
