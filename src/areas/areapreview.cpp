/*
 * Renders one area's zones, or a short notice in their place, and keeps the result as an image.
 * Changes to the area, rotation, mirroring or language set a dirty flag and send previewChanged;
 * nothing is drawn until image() is called. That call draws if the flag is set or the size differs
 * from the cached one, then clears the flag. The drawing itself goes through paint(), which scales
 * the zones by a range taken from the area and leaves the cache alone.
 */
#include "areapreview.h"

#include "areaobject.h"
#include "languagechangenotifier.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace {
const int PreviewPointerType = qRegisterMetaType<AreaPreview *>("AreaPreview *");
}

AreaPreview::AreaPreview(const QSharedPointer<AreaObject> &area, QObject *parent)
    : QObject(parent), m_disabledCondition([](AreaObject *a) { return a->isNoLaserArea(); })
{
    Q_UNUSED(PreviewPointerType);
    if (LanguageChangeNotifier *notifier = LanguageChangeNotifier::instance())
        connect(notifier, &LanguageChangeNotifier::languageChanged, this,
                &AreaPreview::onLanguageChanged);
    // A null area equals the initial m_area, so setArea returns at once. The flag starts out true,
    // so the first image() still draws.
    setArea(area);
}

void AreaPreview::setArea(const QSharedPointer<AreaObject> &area)
{
    if (area == m_area)
        return;
    // Without this, changes to the former area would go on marking the preview dirty.
    if (m_area)
        disconnect(m_area.data(), nullptr, this, nullptr);
    m_area = area;
    if (m_area) {
        connect(m_area.data(), &AreaObject::areaChanged, this, &AreaPreview::markDirty);
        markDirty();
    }
}

void AreaPreview::markDirty()
{
    // isDirtyChanged reports only the transition, previewChanged every call: three area changes
    // before the next image() give one of the first and three of the second. The flag is set
    // before either signal, so a slot that calls image() at once gets a new picture.
    if (!m_dirty) {
        m_dirty = true;
        emit isDirtyChanged(true);
    }
    emit previewChanged();
}

void AreaPreview::setDirty(bool state)
{
    if (m_dirty != state) {
        m_dirty = state;
        emit isDirtyChanged(state);
    }
    // Clearing the flag by hand sends no previewChanged and keeps the cached picture.
    if (m_dirty)
        emit previewChanged();
}

void AreaPreview::setRotationOffset(double offset)
{
    if (offset == m_rotationOffset)
        return;
    m_rotationOffset = offset;
    emit rotationOffsetChanged(offset);
    markDirty();
}

void AreaPreview::setMirrored(bool state)
{
    if (state == m_mirrored)
        return;
    m_mirrored = state;
    emit isMirroredChanged(state);
    markDirty();
}

void AreaPreview::setDisabledCondition(const DisabledCondition &func)
{
    m_disabledCondition = func;
    emit previewChanged();
}

void AreaPreview::onLanguageChanged()
{
    if (m_area)
        m_area->updateTranslation();
    // Needed without an area too, as the notice text is also translated.
    markDirty();
}

bool AreaPreview::isDisabled() const
{
    // paint() tests m_area before it asks, because the default condition dereferences the pointer
    // it gets.
    return m_disabledCondition && m_disabledCondition(m_area.data());
}

QImage AreaPreview::image(const QSize &size)
{
    if (m_dirty || size.width() != m_cachedWidth || size.height() != m_cachedHeight) {
        QImage picture(size, QImage::Format_ARGB32_Premultiplied);
        picture.fill(0);
        // An empty size gives a null image, which no painter can draw on. It is cached like any
        // other result.
        if (!picture.isNull()) {
            QPainter painter(&picture);
            painter.setRenderHint(QPainter::Antialiasing, true);
            paint(&painter, size);
        }
        ++m_renderCount;
        m_image = picture;
        m_cachedWidth = size.width();
        m_cachedHeight = size.height();
        // Cleared after the cache is filled, so a slot on isDirtyChanged that calls image() with
        // this size gets the new picture and doesn't draw again.
        if (m_dirty) {
            m_dirty = false;
            emit isDirtyChanged(false);
        }
    }
    return m_image.copy();
}

QTransform AreaPreview::zoneTransform(int w, int h, double scale, double rotationOffset,
                                      bool mirrored)
{
    // Qt applies the last call to a point first: turn, scale, shift, then the quarter turn. For
    // 200 x 100 at scale 0.01, the origin shifts to (50, -100) and lands at (100, 50), the centre;
    // the point (1000, 0) lands at (100, 40), ten pixels above it.
    QTransform transform;
    transform.rotate(90);
    transform.translate(h / 2.0, -w / 2.0);
    if (mirrored) {
        transform.scale(-scale, -scale);
        // The reversed angle makes up for the flipped y scale: the result equals flipping the
        // zone's own y first and then turning by the offset as in the other branch.
        transform.rotate(360.0 - rotationOffset);
    } else {
        transform.scale(-scale, scale);
        transform.rotate(rotationOffset);
    }
    return transform;
}

void AreaPreview::paint(QPainter *painter, const QSize &size) const
{
    const int w = size.width();
    const int h = size.height();
    painter->save();
    if (!m_area) {
        drawNotice(painter, tr("No Area"), w, h);
    } else if (isDisabled()) {
        drawNotice(painter, tr("Laser OFF"), w, h);
    } else {
        const int half = qMin(w, h) / 2;
        painter->save();
        QPen cross(Qt::lightGray, 0.5, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
        cross.setCosmetic(true);
        painter->setPen(cross);
        painter->drawLine(QLineF(w / 2.0, 0, w / 2.0, h));
        painter->drawLine(QLineF(0, h / 2.0, w, h / 2.0));
        painter->restore();

        const RegionType::RegionTypeEnum rangeType = m_area->isReferenceArea()
            ? RegionType::ReferenceRegionType
            : RegionType::ProtectionRegionType;
        QVector<QPair<QPainterPath, QColor>> zones;
        double referenceRange = 0.0;
        for (const AreaObject::RegionPointer &region : qAsConst(*m_area)) {
            if (!region)
                continue;
            if (region->isEnabled())
                zones.append(qMakePair(region->path(), region->color()));
            // Disabled zones aren't drawn but still count for the range; with several zones of the
            // type, the last one decides.
            if (region->zoneType() == rangeType)
                referenceRange = region->maxRange();
        }
        // Without a sensor range there is no scale to draw the zones at.
        if (referenceRange > 0.0) {
            painter->save();
            // A 100 x 100 picture and a range of 5000 give 50 / 5000 = 0.01 pixels per millimetre,
            // so the full range just reaches the edge. The true argument combines this with the
            // painter's own transform instead of replacing it.
            painter->setTransform(
                zoneTransform(w, h, half / referenceRange, m_rotationOffset, m_mirrored), true);
            for (const auto &zone : qAsConst(zones)) {
                QColor fill = zone.second;
                fill.setAlpha(100);
                painter->setBrush(QBrush(fill, Qt::SolidPattern));
                painter->setPen(QPen(zone.second.darker(200)));
                painter->drawPath(zone.first);
            }
            painter->restore();
        }
    }
    painter->restore();
}

AreaPreview::Notice AreaPreview::layoutNotice(const QFont &painterFont, const QString &text, int w,
                                              const QPaintDevice *device)
{
    QFont bold = painterFont;
    bold.setWeight(75);
    const qreal boldWidth = QFontMetricsF(bold, device).horizontalAdvance(text);
    // Aims at 80 % of the width: a text 80 wide in a width of 200 gives 2.0 and is doubled. At 140
    // the factor is about 1.14, inside the band that keeps the size.
    const float factor = boldWidth > 0 ? float(w) / float(boldWidth) * 0.8f : 1.0f;
    Notice notice { painterFont, boldWidth };
    if (factor < 1.0f || factor > 1.25f) {
        // A font set in pixels reports a point size of -1, so its pixel size is scaled instead, to
        // no less than 1.
        if (bold.pointSizeF() > 0)
            bold.setPointSizeF(bold.pointSizeF() * factor);
        else
            bold.setPixelSize(qMax(1, qRound(bold.pixelSize() * factor)));
        notice.font = bold;
        notice.width = QFontMetricsF(bold, device).horizontalAdvance(text);
    }
    return notice;
}

void AreaPreview::drawNotice(QPainter *painter, const QString &text, int w, int h)
{
    const Notice notice = layoutNotice(painter->font(), text, w, painter->device());
    painter->setFont(notice.font);
    // The y value is the text's baseline, so the letters stand on the middle line.
    painter->drawText(QPointF(w / 2.0 - notice.width / 2.0, h / 2.0), text);
}
