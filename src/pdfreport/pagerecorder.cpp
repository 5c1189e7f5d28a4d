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

// A painter's state, or what of it changed (flags), as values.
struct RecordedState
{
    QPaintEngine::DirtyFlags flags;
    QTransform transform;
    QPen pen;
    QBrush brush;
    QPointF brushOrigin;
    QBrush background;
    Qt::BGMode backgroundMode = Qt::TransparentMode;
    QPainter::RenderHints hints;
    QPainter::CompositionMode composition = QPainter::CompositionMode_SourceOver;
    qreal opacity = 1;
    Qt::ClipOperation clipOperation = Qt::NoClip;
    QPainterPath clipPath;
    QRegion clipRegion;
    bool clipEnabled = false;

    // The parts of the state named in `taken`.
    static RecordedState of(const QPaintEngineState &state, QPaintEngine::DirtyFlags taken)
    {
        RecordedState kept;
        kept.flags = taken;
        kept.transform = state.transform();
        if (taken & QPaintEngine::DirtyPen)
            kept.pen = recordedPen(state.pen());
        if (taken & QPaintEngine::DirtyBrush)
            kept.brush = recordedBrush(state.brush());
        kept.brushOrigin = state.brushOrigin();
        if (taken & QPaintEngine::DirtyBackground)
            kept.background = recordedBrush(state.backgroundBrush());
        kept.backgroundMode = state.backgroundMode();
        kept.hints = state.renderHints();
        kept.composition = state.compositionMode();
        kept.opacity = state.opacity();
        kept.clipOperation = state.clipOperation();
        if (taken & QPaintEngine::DirtyClipPath)
            kept.clipPath = state.clipPath();
        if (taken & QPaintEngine::DirtyClipRegion)
            kept.clipRegion = state.clipRegion();
        kept.clipEnabled = state.isClipEnabled();
        return kept;
    }

    // In the order the PDF engine takes a state: the clip last, in the coordinates of the
    // transform that came with it.
    void apply(QPainter *painter) const
    {
        if (flags & QPaintEngine::DirtyTransform)
            painter->setTransform(transform);
        if (flags & QPaintEngine::DirtyPen)
            painter->setPen(pen);
        if (flags & QPaintEngine::DirtyBrush)
            painter->setBrush(brush);
        if (flags & QPaintEngine::DirtyBrushOrigin)
            painter->setBrushOrigin(brushOrigin);
        if (flags & QPaintEngine::DirtyBackground)
            painter->setBackground(background);
        if (flags & QPaintEngine::DirtyBackgroundMode)
            painter->setBackgroundMode(backgroundMode);
        if (flags & QPaintEngine::DirtyHints) {
            painter->setRenderHints(painter->renderHints() & ~hints, false);
            painter->setRenderHints(hints, true);
        }
        if (flags & QPaintEngine::DirtyCompositionMode)
            painter->setCompositionMode(composition);
        if (flags & QPaintEngine::DirtyOpacity)
            painter->setOpacity(opacity);
        if (flags & QPaintEngine::DirtyClipPath)
            painter->setClipPath(clipPath, clipOperation);
        else if (flags & QPaintEngine::DirtyClipRegion)
            painter->setClipRegion(clipRegion, clipOperation);
        else if (flags & QPaintEngine::DirtyClipEnabled)
            painter->setClipping(clipEnabled);
    }
};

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
    const QPainter *painter = state->painter();
    // The clip first, in device coordinates, set before the transform moves it.
    RecordedState clip;
    clip.flags = DirtyTransform | DirtyClipPath;
    clip.clipOperation = Qt::ReplaceClip;
    if (painter && painter->hasClipping())
        clip.clipPath = state->transform().map(painter->clipPath());
    else
        clip.flags = DirtyTransform | DirtyClipEnabled;
    const RecordedState whole = RecordedState::of(
        *state,
        DirtyFlags(AllDirty) & ~DirtyFlags(DirtyClipPath | DirtyClipRegion | DirtyClipEnabled));
    m_page.add([clip, whole](QPainter *replayed, RecordedPage::Replay *) {
        clip.apply(replayed);
        whole.apply(replayed);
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

// Only what changed is kept.
void PageRecorder::updateState(const QPaintEngineState &state)
{
    const RecordedState changed = RecordedState::of(state, state.state());
    if (changed.flags & DirtyTransform)
        m_page.noteTransform(changed.transform);
    m_page.add([changed](QPainter *painter, RecordedPage::Replay *) { changed.apply(painter); });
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
