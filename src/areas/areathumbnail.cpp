/*
 * Works out the scale, label positions and zone brushes of an area's picture, and leaves the
 * painting itself to AreaPicture. The scale starts from the largest step range in millimetres,
 * which scaleMetres() rounds up to whole metres. The functions are static and share no state.
 */
#include "areathumbnail.h"

#include "areaobject.h"
#include "areapicture.h"
#include "regionobject.h"
#include "settings/settingtexts.h"

#include <QFontMetrics>
#include <QPainter>
#include <QtMath>

namespace {
// Zones of other types have no influence on the scale.
const RegionType::RegionTypeEnum ScaledTypes[]
    = { RegionType::ProtectionRegionType, RegionType::WarningRegionType,
        RegionType::ReferenceRegionType };
}

int AreaThumbnail::scaleRange(const AreaObject &area)
{
    // Stays 0 when the area has none of these zones, which gives a scale of 0 metres.
    int range = 0;
    for (RegionType::RegionTypeEnum type : ScaledTypes) {
        const int count = area.regionCount(type);
        for (int id = 0; id < count; ++id) {
            if (const auto *region = qobject_cast<const RegionObject *>(area.region(type, id)))
                range = qMax(range, region->maxStepRange());
        }
    }
    return range;
}

int AreaThumbnail::scaleMetres(const AreaObject &area)
{
    // 4200 mm becomes 4.2 and so 5 metres, while 4000 mm stays 4.
    return int(std::ceil(scaleRange(area) / 1000.0));
}

QString AreaThumbnail::labelText(double metres)
{
    // Whole metres and their halves are what the scale needs, so one decimal is enough: 2.5 keeps
    // it, 5 drops it.
    const bool fraction = metres != std::floor(metres);
    return shownNumber(metres, 'f', fraction ? 1 : 0) + QStringLiteral("m");
}

QVector<AreaThumbnail::Label> AreaThumbnail::scaleLabels(int metres, const QFontMetrics &metrics)
{
    const double s = metres;
    const QRect scaleRect = metrics.boundingRect(labelText(s));
    // The full-range label alone is measured, and its padded size places the others too. For 5
    // metres, the bottom edge reads -5, -2.5, 0, 2.5, 5 from left to right.
    const double lw = scaleRect.width() + 14;
    const double lh = scaleRect.height() + 5;
    const double w = Side;
    const double h = Side;
    return {
        { labelText(0), QPointF(w / 2, h) },
        { labelText(0), QPointF(0, h / 2) },
        { labelText(-s / 2), QPointF(w / 4 - lw, h) },
        { labelText(s), QPointF(w - lw, h) },
        { labelText(s / 2), QPointF(3 * w / 4 - lw, h) },
        { labelText(-s), QPointF(0, h) },
        { labelText(s / 2), QPointF(0, lh + h / 4) },
        { labelText(s), QPointF(0, lh) },
        { labelText(-s / 2), QPointF(0, 3 * h / 4 + lh) },
    };
}

QPixmap AreaThumbnail::draw(const AreaObject &area)
{
    QPixmap pixmap(Side + 1, Side + 1);
    QPainter painter(&pixmap);
    paint(&painter, area);
    return pixmap;
}

void AreaThumbnail::paint(QPainter *painter, const AreaObject &area)
{
    AreaPicture::of(area).paint(painter);
}

// The pattern is fixed to the device, PatternScale device pixels to a pattern pixel at the
// picture's own size, whatever the zone's scale.
QBrush AreaThumbnail::zoneBrush(const QBrush &fill, const QBrush &pattern, double scale)
{
    // The image, not the pixmap: tiles are made on the threads that draw report pictures.
    const QSize textureSize
        = pattern.style() == Qt::TexturePattern ? pattern.textureImage().size() : QSize(1, 1);
    // At least one pixel each way, since an empty image could not serve as a tile.
    const QSize tileSize(qMax(1, qRound(textureSize.width() * scale)),
                         qMax(1, qRound(textureSize.height() * scale)));
    QImage tile(tileSize, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, which a translucent fill would let through.
    tile.fill(Qt::transparent);
    QPainter tilePainter(&tile);
    tilePainter.fillRect(tile.rect(), fill);
    // Scaled by the rounded size rather than by `scale`, so the pattern ends exactly at the tile's
    // edge: 5 pixels at 1.5 give a tile of 8 and a factor of 1.6.
    tilePainter.scale(double(tileSize.width()) / textureSize.width(),
                      double(tileSize.height()) / textureSize.height());
    tilePainter.fillRect(QRect(QPoint(0, 0), textureSize), pattern);
    tilePainter.end();
    return QBrush(tile);
}
