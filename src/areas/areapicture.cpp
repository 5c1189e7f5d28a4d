#include "areapicture.h"

#include "areaobject.h"
#include "areathumbnail.h"
#include "regionobject.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QtMath>

namespace {
// A zone's pattern brush as an image in its colour, one pixel per texel (a solid brush as one
// pixel): an image may be drawn on any thread, the brush's pixmap only on the GUI thread.
QImage patternImage(const QBrush &pattern)
{
    const QSize size
        = pattern.style() == Qt::TexturePattern ? pattern.texture().size() : QSize(1, 1);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.fillRect(image.rect(), pattern);
    return image;
}
} // namespace

AreaPicture::AreaPicture(const QImage &drawn) : m_drawn(drawn) { }

AreaPicture AreaPicture::of(const AreaObject &area)
{
    AreaPicture picture;
    picture.m_sketched = true;
    picture.m_laserOff = area.isNoLaserArea();
    picture.m_metres = AreaThumbnail::scaleMetres(area);
    picture.m_laserOffText = QCoreApplication::translate("AreaThumbnail", "Laser OFF");
    if (picture.m_laserOff || picture.m_metres <= 0)
        return picture;
    // The zones in picture coordinates: the sensor at the centre, 0 degrees pointing down, the
    // scale's range at the picture's edge.
    const double k = (AreaThumbnail::Side / 2) / (picture.m_metres * 1000.0);
    QTransform toPicture;
    toPicture.translate(AreaThumbnail::Side / 2, AreaThumbnail::Side / 2);
    toPicture.rotate(90);
    toPicture.scale(-k, k);
    picture.m_toPicture = toPicture;
    for (const AreaObject::RegionPointer &region : area) {
        if (!region || !region->isEnabled())
            continue;
        // The zone's own path where it keeps one, shared and only ever read (a mapped copy
        // would double what a report of many areas holds): a change of the zone gives the zone
        // a path of its own. A zone that keeps none is not made to keep one for the report.
        // The bounds are worked out here, on the GUI thread, so that no later use of a shared
        // path writes them while a pool thread reads them.
        const QPainterPath outline = region->passingPath();
        outline.boundingRect();
        outline.controlPointRect();
        picture.m_zones.append(
            { outline, region->brush().color(), patternImage(region->activeBrush()) });
    }
    return picture;
}

QImage AreaPicture::draw(double scale) const
{
    const int side = qMax(1, qRound((AreaThumbnail::Side + 1) * scale));
    if (!m_sketched) {
        if (m_drawn.isNull() || (m_drawn.width() <= side && m_drawn.height() <= side))
            return m_drawn;
        const QSize size(qRound(m_drawn.width() * scale), qRound(m_drawn.height() * scale));
        return m_drawn.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    QImage image(side, side, QImage::Format_RGB32);
    // Made smaller, the frame's right and bottom edges fall inside the last pixel column and
    // row, which no drawing reaches: they are the frame's colour, not whatever the memory held.
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.scale(scale, scale);
    paint(&painter);
    return image;
}

void AreaPicture::paint(QPainter *painter) const
{
    constexpr double w = AreaThumbnail::Side;
    constexpr double h = AreaThumbnail::Side;
    // The zones are filled in device space; their pattern keeps its size on the device.
    const QTransform toDevice = painter->worldTransform();
    const double deviceScale = std::sqrt(qAbs(toDevice.determinant()));
    painter->setPen(QPen(Qt::black));
    painter->setBrush(Qt::white);
    painter->drawRect(0, 0, AreaThumbnail::Side, AreaThumbnail::Side);
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->save();

    painter->setPen(Qt::NoPen);
    painter->fillRect(QRectF(0, 0, w, h), Qt::white);
    painter->setBrush(QColor(240, 240, 240));
    painter->drawPolygon(QPolygonF({ QPointF(0, h), QPointF(w, h), QPointF(w / 2, h / 2) }));

    if (!m_laserOff) {
        QPen axes(Qt::black, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
        axes.setCosmetic(true);
        painter->setPen(axes);
        painter->drawLine(QLineF(w / 2, 0, w / 2, h));
        painter->drawLine(QLineF(0, h / 2, w, h / 2));
    }

    QPen grid(Qt::gray, 0.5);
    grid.setCosmetic(true);
    painter->setPen(grid);
    painter->drawLine(QLineF(3 * w / 4, 0, 3 * w / 4, h));
    painter->drawLine(QLineF(w / 4, 0, w / 4, h));
    painter->drawLine(QLineF(0, 3 * h / 4, w, 3 * h / 4));
    painter->drawLine(QLineF(0, h / 4, w, h / 4));
    painter->setBrush(Qt::NoBrush);
    painter->drawEllipse(QPointF(w / 2, h / 2), w / 4, w / 4);
    painter->drawEllipse(QPointF(w / 2, h / 2), w / 2, w / 2);
    painter->drawLine(QLineF(0, 0, 0, h));
    painter->drawLine(QLineF(w / 2, 0, w / 2, h));
    painter->drawLine(QLineF(0, 0, w, 0));
    painter->drawLine(QLineF(0, h / 2, w, h / 2));

    if (m_laserOff) {
        QFont bold = painter->font();
        bold.setWeight(75);
        painter->setFont(bold);
        const int width = QFontMetrics(bold, painter->device()).horizontalAdvance(m_laserOffText);
        painter->setPen(Qt::black);
        painter->drawText(QPointF(w / 2 - width / 2, h / 2), m_laserOffText);
        painter->restore();
        return;
    }

    QFont labelFont = painter->font();
    labelFont.setPointSize(AreaThumbnail::LabelPointSize);
    painter->setFont(labelFont);
    painter->setPen(Qt::black);
    const QFontMetrics metrics(labelFont, painter->device());
    for (const AreaThumbnail::Label &label : AreaThumbnail::scaleLabels(m_metres, metrics))
        painter->drawText(label.origin, label.text);

    // One fill per zone with its colour and its number pattern already combined: filling a
    // zone of 1081 jagged steps with anti-aliasing is what a picture costs.
    painter->resetTransform();
    painter->setPen(Qt::NoPen);
    for (const Zone &zone : m_zones) {
        // Mapped in two steps, as the picture has always been drawn: one combined transform
        // rounds differently along the picture's edge.
        painter->fillPath(toDevice.map(m_toPicture.map(zone.outline)),
                          AreaThumbnail::zoneBrush(QBrush(zone.fill), QBrush(zone.pattern),
                                                   AreaThumbnail::PatternScale * deviceScale));
    }
    painter->restore();
}
