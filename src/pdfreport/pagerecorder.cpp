#include "pagerecorder.h"

#include <QBuffer>
#include <QGlyphRun>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPixmap>
#include <QVarLengthArray>
#include <QtGui/private/qfontengine_p.h>
#include <QtGui/private/qtextengine_p.h>

#include <vector>

namespace {
// What Qt's PDF engine does itself; a painter emulates the rest before the engine sees it.
QPaintEngine::PaintEngineFeatures pdfEngineFeaturesFound()
{
    QBuffer nowhere;
    QPdfWriter pdf(&nowhere);
    const QPaintEngine *engine = static_cast<QPaintDevice &>(pdf).paintEngine();
    QPaintEngine::PaintEngineFeatures features;
    for (quint32 bit = 1; bit != 0; bit <<= 1) {
        const auto feature = QPaintEngine::PaintEngineFeature(bit);
        if (engine && engine->hasFeature(feature))
            features |= feature;
    }
    return features;
}

QPaintEngine::PaintEngineFeatures pdfEngineFeatures()
{
    static const QPaintEngine::PaintEngineFeatures features = pdfEngineFeaturesFound();
    return features;
}

// A pixmap is for the GUI thread only. The image it holds is shared, not copied.
QImage recordedPixmap(const QPixmap &pixmap)
{
    return pixmap.toImage();
}

QBrush recordedBrush(const QBrush &brush)
{
    if (brush.style() != Qt::TexturePattern)
        return brush;
    QBrush kept(brush.textureImage());
    kept.setColor(brush.color());
    kept.setTransform(brush.transform());
    return kept;
}

QPen recordedPen(QPen pen)
{
    if (pen.brush().style() == Qt::TexturePattern)
        pen.setBrush(recordedBrush(pen.brush()));
    return pen;
}

template<typename T> std::vector<T> recordedItems(const T *items, int count)
{
    return std::vector<T>(items, items + count);
}
} // namespace

PageRecorder::PageRecorder() : QPaintEngine(pdfEngineFeatures())
{ }

void PageRecorder::endPage()
{
    RecordedPage page;
    std::swap(page, m_page);
    startPage();
    if (m_pageDone)
        m_pageDone(std::move(page));
}

// A page starts from the whole state the painter has then, so that it draws the same without
// the pages before it (a page left out, a print that follows another into the same file).
void PageRecorder::startPage()
{
    if (!state)
        return;
    const QTransform transform = state->transform();
    const QPainter *painter = state->painter();
    const bool clipped = painter && painter->hasClipping();
    // The clip in device coordinates: set before the transform, it is not moved by it.
    const QPainterPath clip = clipped ? transform.map(painter->clipPath()) : QPainterPath();
    const QPen pen = recordedPen(state->pen());
    const QBrush brush = recordedBrush(state->brush());
    const QPointF brushOrigin = state->brushOrigin();
    const QBrush background = recordedBrush(state->backgroundBrush());
    const Qt::BGMode backgroundMode = state->backgroundMode();
    const QPainter::RenderHints hints = state->renderHints();
    const QPainter::CompositionMode composition = state->compositionMode();
    const qreal opacity = state->opacity();
    m_page.add([=](QPainter *painter, RecordedPage::Replay *) {
        painter->setTransform(QTransform());
        if (clipped)
            painter->setClipPath(clip, Qt::ReplaceClip);
        else
            painter->setClipping(false);
        painter->setTransform(transform);
        painter->setPen(pen);
        painter->setBrush(brush);
        painter->setBrushOrigin(brushOrigin);
        painter->setBackground(background);
        painter->setBackgroundMode(backgroundMode);
        painter->setRenderHints(painter->renderHints() & ~hints, false);
        painter->setRenderHints(hints, true);
        painter->setCompositionMode(composition);
        painter->setOpacity(opacity);
    });
}

bool PageRecorder::begin(QPaintDevice *device)
{
    Q_UNUSED(device)
    m_page = RecordedPage();
    startPage();
    return true;
}

bool PageRecorder::end()
{
    RecordedPage page;
    std::swap(page, m_page);
    if (m_pageDone)
        m_pageDone(std::move(page));
    return true;
}

// Only what changed is kept. It is applied in the order the PDF engine takes it: the clip last,
// in the coordinates of the transform that came with it.
void PageRecorder::updateState(const QPaintEngineState &state)
{
    const DirtyFlags flags = state.state();
    const QTransform transform = flags & DirtyTransform ? state.transform() : QTransform();
    const QPen pen = flags & DirtyPen ? recordedPen(state.pen()) : QPen();
    const QBrush brush = flags & DirtyBrush ? recordedBrush(state.brush()) : QBrush();
    const QPointF brushOrigin = state.brushOrigin();
    const QBrush background
        = flags & DirtyBackground ? recordedBrush(state.backgroundBrush()) : QBrush();
    const Qt::BGMode backgroundMode = state.backgroundMode();
    const QPainter::RenderHints hints = state.renderHints();
    const QPainter::CompositionMode composition = state.compositionMode();
    const qreal opacity = state.opacity();
    const Qt::ClipOperation clipOperation = state.clipOperation();
    const QPainterPath clipPath = flags & DirtyClipPath ? state.clipPath() : QPainterPath();
    const QRegion clipRegion = flags & DirtyClipRegion ? state.clipRegion() : QRegion();
    const bool clipEnabled = state.isClipEnabled();
    if (flags & DirtyTransform)
        m_page.noteTransform(transform);
    m_page.add([=](QPainter *painter, RecordedPage::Replay *) {
        if (flags & DirtyTransform)
            painter->setTransform(transform);
        if (flags & DirtyPen)
            painter->setPen(pen);
        if (flags & DirtyBrush)
            painter->setBrush(brush);
        if (flags & DirtyBrushOrigin)
            painter->setBrushOrigin(brushOrigin);
        if (flags & DirtyBackground)
            painter->setBackground(background);
        if (flags & DirtyBackgroundMode)
            painter->setBackgroundMode(backgroundMode);
        if (flags & DirtyHints) {
            painter->setRenderHints(painter->renderHints() & ~hints, false);
            painter->setRenderHints(hints, true);
        }
        if (flags & DirtyCompositionMode)
            painter->setCompositionMode(composition);
        if (flags & DirtyOpacity)
            painter->setOpacity(opacity);
        if (flags & DirtyClipPath)
            painter->setClipPath(clipPath, clipOperation);
        else if (flags & DirtyClipRegion)
            painter->setClipRegion(clipRegion, clipOperation);
        else if (flags & DirtyClipEnabled)
            painter->setClipping(clipEnabled);
    });
}

void PageRecorder::drawRects(const QRectF *rects, int count)
{
    m_page.add([kept = recordedItems(rects, count)](QPainter *painter, RecordedPage::Replay *) {
        painter->drawRects(kept.data(), int(kept.size()));
    });
}

void PageRecorder::drawLines(const QLineF *lines, int count)
{
    m_page.add([kept = recordedItems(lines, count)](QPainter *painter, RecordedPage::Replay *) {
        painter->drawLines(kept.data(), int(kept.size()));
    });
}

void PageRecorder::drawPath(const QPainterPath &path)
{
    m_page.add([path](QPainter *painter, RecordedPage::Replay *) { painter->drawPath(path); });
}

void PageRecorder::drawPoints(const QPointF *points, int count)
{
    m_page.add([kept = recordedItems(points, count)](QPainter *painter, RecordedPage::Replay *) {
        painter->drawPoints(kept.data(), int(kept.size()));
    });
}

void PageRecorder::drawPolygon(const QPointF *points, int count, PolygonDrawMode mode)
{
    m_page.add(
        [kept = recordedItems(points, count), mode](QPainter *painter, RecordedPage::Replay *) {
            const int size = int(kept.size());
            switch (mode) {
            case OddEvenMode:
                painter->drawPolygon(kept.data(), size, Qt::OddEvenFill);
                break;
            case WindingMode:
                painter->drawPolygon(kept.data(), size, Qt::WindingFill);
                break;
            case ConvexMode:
                painter->drawConvexPolygon(kept.data(), size);
                break;
            case PolylineMode:
                painter->drawPolyline(kept.data(), size);
                break;
            }
        });
}

void PageRecorder::drawPixmap(const QRectF &target, const QPixmap &pixmap, const QRectF &source)
{
    drawImage(target, recordedPixmap(pixmap), source, Qt::AutoColor);
}

void PageRecorder::drawImage(const QRectF &target, const QImage &image, const QRectF &source,
                             Qt::ImageConversionFlags flags)
{
    m_page.add([target, image, source, flags](QPainter *painter, RecordedPage::Replay *replay) {
        // A whole picture drawn again (a page's logo, a legend's colour) is one picture of the
        // file: the PDF engine keeps one copy of each image it is given.
        if (source == QRectF(image.rect()))
            painter->drawImage(target, replay->sameImage(image), source, flags);
        else
            painter->drawImage(target, image, source, flags);
    });
}

// Tiles painted as a brush of the image, which a thread other than the GUI thread can use.
void PageRecorder::drawTiledPixmap(const QRectF &target, const QPixmap &pixmap,
                                   const QPointF &offset)
{
    QBrush tiles(recordedPixmap(pixmap));
    tiles.setTransform(QTransform::fromTranslate(target.x() - offset.x(), target.y() - offset.y()));
    m_page.add([target, tiles](QPainter *painter, RecordedPage::Replay *) {
        painter->fillRect(target, tiles);
    });
}

// The glyphs at the places the PDF engine would give them, with their font as values.
void PageRecorder::drawTextItem(const QPointF &origin, const QTextItem &textItem)
{
    const auto &item = static_cast<const QTextItemInt &>(textItem);
    if (item.glyphs.numGlyphs == 0 || !item.fontEngine)
        return;
    const PrintFont font = PrintFont::of(*item.fontEngine);
    if (!font.hasFile()) {
        // A face made in memory, which the PDF engine draws as outlines all the same.
        QPaintEngine::drawTextItem(origin, textItem);
        return;
    }
    QVarLengthArray<glyph_t> glyphs;
    QVarLengthArray<QFixedPoint> positions;
    item.fontEngine->getGlyphPositions(item.glyphs,
                                       QTransform::fromTranslate(origin.x(), origin.y()),
                                       item.flags, glyphs, positions);
    QVector<quint32> indexes(glyphs.size());
    QVector<QPointF> places(positions.size());
    for (int i = 0; i < glyphs.size(); ++i) {
        indexes[i] = glyphs.at(i);
        places[i] = positions.at(i).toPointF();
    }
    m_page.add([font, indexes, places](QPainter *painter, RecordedPage::Replay *replay) {
        QGlyphRun run;
        run.setRawFont(font.madeIn(&replay->fonts));
        run.setGlyphIndexes(indexes);
        run.setPositions(places);
        painter->drawGlyphRun(QPointF(), run);
    });
}
