#include "areathumbnail.h"

#include "areaobject.h"
#include "regionobject.h"

#include <QFontMetrics>
#include <QPainter>
#include <QtMath>

namespace {
const RegionType::RegionTypeEnum ScaledTypes[]
    = { RegionType::ProtectionRegionType, RegionType::WarningRegionType,
        RegionType::ReferenceRegionType };
}

int AreaThumbnail::scaleRange(const AreaObject &area)
{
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
    return int(std::ceil(scaleRange(area) / 1000.0));
}

QString AreaThumbnail::labelText(double metres)
{
    const bool fraction = metres != std::floor(metres);
    return QStringLiteral("%1%2").arg(QString::number(metres, 'f', fraction ? 1 : 0),
                                      QStringLiteral("m"));
}

QVector<AreaThumbnail::Label> AreaThumbnail::scaleLabels(int metres, const QFontMetrics &metrics)
{
    const double s = metres;
    const QRect scaleRect = metrics.boundingRect(labelText(s));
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

QImage AreaThumbnail::drawImage(const AreaObject &area, double scale)
{
    const int side = qMax(1, qRound((Side + 1) * scale));
    QImage image(side, side, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.scale(scale, scale);
    paint(&painter, area);
    return image;
}

void AreaThumbnail::paint(QPainter *painter, const AreaObject &area)
{
    // The scale of the whole picture on its device, for the zones' pattern.
    const QTransform outer = painter->worldTransform();
    const double outerScale = std::sqrt(qAbs(outer.determinant()));
    painter->setPen(QPen(Qt::black));
    painter->setBrush(Qt::white);
    painter->drawRect(0, 0, Side, Side);
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->save();

    const double w = Side;
    const double h = Side;
    const bool laserOff = area.isNoLaserArea();

    painter->setPen(Qt::NoPen);
    painter->fillRect(QRectF(0, 0, w, h), Qt::white);
    painter->setBrush(QColor(240, 240, 240));
    painter->drawPolygon(QPolygonF({ QPointF(0, h), QPointF(w, h), QPointF(w / 2, h / 2) }));

    const int metres = scaleMetres(area);

    if (!laserOff) {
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

    if (laserOff) {
        QFont bold = painter->font();
        bold.setWeight(75);
        painter->setFont(bold);
        const QString text = tr("Laser OFF");
        const int width = QFontMetrics(bold, painter->device()).horizontalAdvance(text);
        painter->setPen(Qt::black);
        painter->drawText(QPointF(Side / 2 - width / 2, h / 2), text);
        painter->restore();
        return;
    }

    QFont labelFont = painter->font();
    labelFont.setPointSize(LabelPointSize);
    painter->setFont(labelFont);
    painter->setPen(Qt::black);
    for (const Label &label : scaleLabels(metres, QFontMetrics(labelFont, painter->device())))
        painter->drawText(label.origin, label.text);

    // An area without any range has no scale; its zones are empty and not drawn.
    if (metres > 0) {
        const double k = (Side / 2) / (metres * 1000.0);
        painter->translate(w / 2, h / 2);
        painter->rotate(90);
        painter->scale(-k, k);
        painter->setPen(Qt::NoPen);
        const QTransform toDevice = painter->worldTransform();
        for (const AreaObject::RegionPointer &region : area) {
            if (!region || !region->isEnabled())
                continue;
            // One fill in device space with the zone's colour and its number pattern already
            // combined: filling a zone of 1081 jagged steps with anti-aliasing is what a
            // picture costs, so it is done once per zone, not once per brush.
            const QPainterPath outline = toDevice.map(region->path());
            painter->save();
            painter->resetTransform();
            painter->fillPath(
                outline,
                zoneBrush(region->brush(), region->activeBrush(), PatternScale * outerScale));
            painter->restore();
        }
    }
    painter->restore();
}

// The pattern is fixed to the device, PatternScale device pixels to a pattern pixel at the
// picture's own size, whatever the zone's scale.
QBrush AreaThumbnail::zoneBrush(const QBrush &fill, const QBrush &pattern, double scale)
{
    const QSize textureSize
        = pattern.style() == Qt::TexturePattern ? pattern.texture().size() : QSize(1, 1);
    const QSize tileSize(qMax(1, qRound(textureSize.width() * scale)),
                         qMax(1, qRound(textureSize.height() * scale)));
    QImage tile(tileSize, QImage::Format_ARGB32_Premultiplied);
    tile.fill(Qt::transparent);
    QPainter tilePainter(&tile);
    tilePainter.fillRect(tile.rect(), fill);
    tilePainter.scale(double(tileSize.width()) / textureSize.width(),
                      double(tileSize.height()) / textureSize.height());
    tilePainter.fillRect(QRect(QPoint(0, 0), textureSize), pattern);
    tilePainter.end();
    return QBrush(tile);
}
