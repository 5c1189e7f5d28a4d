/*
 * Replays the paint calls of several prints on one painter that stays open, so that their pages
 * end up in a single file. setTarget() starts a file and restart() starts each print within it;
 * begin(), nextPage() and end() then mark the page boundaries. State changes reach the painter
 * even on a page that is left out, while drawing calls pass only when drawsNow() allows them. Page
 * counts for the file and the kept small pictures last until the next setTarget(), those for a
 * print until the next restart().
 */
#include "forwardingpaintengine.h"

#include <QBuffer>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPixmap>

namespace {
// What Qt's PDF engine does itself; a painter emulates the rest before the engine sees it.
QPaintEngine::PaintEngineFeatures pdfEngineFeaturesFound()
{
    QBuffer nowhere;
    QPdfWriter pdf(&nowhere);
    // QPdfWriter declares paintEngine() protected, so it is called through the base class, where
    // it is public.
    const QPaintEngine *engine = static_cast<QPaintDevice &>(pdf).paintEngine();
    QPaintEngine::PaintEngineFeatures features;
    // The loop ends when the shift pushes the single bit out of the 32, leaving zero.
    for (quint32 bit = 1; bit != 0; bit <<= 1) {
        const auto feature = QPaintEngine::PaintEngineFeature(bit);
        if (engine && engine->hasFeature(feature))
            features |= feature;
    }
    return features;
}

QPaintEngine::PaintEngineFeatures pdfEngineFeatures()
{
    // The probe runs on the first call; later engines reuse its result.
    static const QPaintEngine::PaintEngineFeatures features = pdfEngineFeaturesFound();
    return features;
}
} // namespace

ForwardingPaintEngine::ForwardingPaintEngine() : QPaintEngine(pdfEngineFeatures())
{ }

void ForwardingPaintEngine::setTarget(QPagedPaintDevice *file, QPainter *painter)
{
    // Painter and file belong together: startPage() uses the file without a check once a painter
    // is set.
    m_file = file;
    m_painter = painter;
    m_pagesInFile = 0;
    m_images.clear();
}

void ForwardingPaintEngine::restart(bool leaveOutFirstPage)
{
    // The count of pages in the file and the kept pictures are left alone here, because the next
    // print continues the same file.
    m_leaveOutFirstPage = leaveOutFirstPage;
    m_pagesPainted = 0;
    m_transformNoted = false;
    m_firstTransform = QTransform();
}

// A print begins with its painter's first state: the file's painter takes it whole, as it still
// has what the print before left, the clip as well.
bool ForwardingPaintEngine::begin(QPaintDevice *device)
{
    Q_UNUSED(device)
    if (m_painter && state) {
        // The flags passed below leave out the clip, so applyState() would not remove an old one;
        // it would go on cutting what this print draws.
        m_painter->setClipping(false);
        applyState(*state,
                   DirtyFlags(AllDirty)
                       & ~DirtyFlags(DirtyClipPath | DirtyClipRegion | DirtyClipEnabled));
    }
    startPage();
    return true;
}

bool ForwardingPaintEngine::end()
{
    finishPage();
    return true;
}

void ForwardingPaintEngine::nextPage()
{
    finishPage();
    startPage();
}

void ForwardingPaintEngine::startPage()
{
    // With the first page left out, a print of three pages onto a file holding five ends with
    // three pages painted and seven in the file.
    m_drawing = m_painter && !(m_leaveOutFirstPage && m_pagesPainted == 0);
    if (!m_drawing)
        return;
    // The painter opened on the file already stands on its first page; a new page here would leave
    // a blank one in front.
    if (m_pagesInFile > 0)
        m_file->newPage();
    ++m_pagesInFile;
}

void ForwardingPaintEngine::finishPage()
{
    // A page left out counts as painted too, otherwise startPage() would take the second page for
    // the first and drop it as well.
    ++m_pagesPainted;
    if (m_drawing && m_pageDone)
        m_pageDone(m_pagesInFile);
    m_drawing = false;
}

void ForwardingPaintEngine::updateState(const QPaintEngineState &state)
{
    const DirtyFlags flags = state.state();
    // Noted before the painter is checked, so a print without a target, or one whose page is left
    // out, still reveals its scale.
    if (!m_transformNoted && (flags & DirtyTransform) && !state.transform().isIdentity()) {
        m_firstTransform = state.transform();
        m_transformNoted = true;
    }
    if (m_painter)
        applyState(state, flags);
}

// In the order the PDF engine takes a state: the clip last, in the coordinates of the
// transform that came with it.
void ForwardingPaintEngine::applyState(const QPaintEngineState &state, DirtyFlags flags)
{
    QPainter *target = m_painter;
    if (flags & DirtyTransform)
        target->setTransform(state.transform());
    if (flags & DirtyPen)
        target->setPen(state.pen());
    if (flags & DirtyBrush)
        target->setBrush(state.brush());
    if (flags & DirtyBrushOrigin)
        target->setBrushOrigin(state.brushOrigin());
    if (flags & DirtyBackground)
        target->setBackground(state.backgroundBrush());
    if (flags & DirtyBackgroundMode)
        target->setBackgroundMode(state.backgroundMode());
    if (flags & DirtyHints) {
        // Setting hints only adds to those present, so the ones the new state lacks are switched
        // off first. If the target has Antialiasing and TextAntialiasing and the state only the
        // latter, this line clears Antialiasing.
        target->setRenderHints(target->renderHints() & ~state.renderHints(), false);
        target->setRenderHints(state.renderHints(), true);
    }
    if (flags & DirtyCompositionMode)
        target->setCompositionMode(state.compositionMode());
    if (flags & DirtyOpacity)
        target->setOpacity(state.opacity());
    if (flags & DirtyClipPath)
        target->setClipPath(state.clipPath(), state.clipOperation());
    else if (flags & DirtyClipRegion)
        target->setClipRegion(state.clipRegion(), state.clipOperation());
    else if (flags & DirtyClipEnabled)
        target->setClipping(state.isClipEnabled());
}

void ForwardingPaintEngine::drawRects(const QRectF *rects, int count)
{
    if (drawsNow())
        m_painter->drawRects(rects, count);
}

void ForwardingPaintEngine::drawLines(const QLineF *lines, int count)
{
    if (drawsNow())
        m_painter->drawLines(lines, count);
}

void ForwardingPaintEngine::drawPath(const QPainterPath &path)
{
    if (drawsNow())
        m_painter->drawPath(path);
}

void ForwardingPaintEngine::drawPoints(const QPointF *points, int count)
{
    if (drawsNow())
        m_painter->drawPoints(points, count);
}

void ForwardingPaintEngine::drawPolygon(const QPointF *points, int count, PolygonDrawMode mode)
{
    if (!drawsNow())
        return;
    switch (mode) {
    case OddEvenMode:
        m_painter->drawPolygon(points, count, Qt::OddEvenFill);
        break;
    case WindingMode:
        m_painter->drawPolygon(points, count, Qt::WindingFill);
        break;
    case ConvexMode:
        m_painter->drawConvexPolygon(points, count);
        break;
    // A polyline stays open and unfilled, unlike the other modes.
    case PolylineMode:
        m_painter->drawPolyline(points, count);
        break;
    }
}

// The image a pixmap holds is shared, not copied.
void ForwardingPaintEngine::drawPixmap(const QRectF &target, const QPixmap &pixmap,
                                       const QRectF &source)
{
    // Going through drawImage() lets small pixmaps share a kept copy as well.
    drawImage(target, pixmap.toImage(), source, Qt::AutoColor);
}

void ForwardingPaintEngine::drawImage(const QRectF &target, const QImage &image,
                                      const QRectF &source, Qt::ImageConversionFlags flags)
{
    if (!drawsNow())
        return;
    // Sharing compares whole pictures, so one drawn in part goes on as it is.
    if (source == QRectF(image.rect()))
        m_painter->drawImage(target, sameImage(image), source, flags);
    else
        m_painter->drawImage(target, image, source, flags);
}

void ForwardingPaintEngine::drawTextItem(const QPointF &origin, const QTextItem &textItem)
{
    if (drawsNow())
        m_painter->drawTextItem(origin, textItem);
}

// The picture given before that is alike in every pixel, else this one. Only small pictures
// are kept for this: those a page repeats; the areas' pictures are larger and drawn once each.
QImage ForwardingPaintEngine::sameImage(const QImage &image)
{
    if (image.sizeInBytes() > SharedImageBytes)
        return image;
    // Counts the bytes that hold pixels, rounded up, and leaves out the padding at the end of a
    // scan line, whose content may differ between equal pictures. Ten pixels of 24 bits give 30
    // bytes, though the line takes 32.
    const int lineBytes = (image.width() * image.depth() + 7) / 8;
    // Width and height fill separate halves of the seed, so 2 by 8 and 8 by 2 start differently.
    uint hash = qHash((quint64(quint32(image.width())) << 32) | quint32(image.height()))
        ^ uint(image.format());
    for (int y = 0; y < image.height(); ++y)
        hash = qHashBits(image.constScanLine(y), size_t(lineBytes), hash);
    // Different pictures can have the same hash, so each one kept under it is compared in full
    // before it is reused.
    for (auto kept = m_images.constFind(hash); kept != m_images.constEnd() && kept.key() == hash;
         ++kept) {
        if (kept.value() == image)
            return kept.value();
    }
    // The kept QImage shares its pixels with the one returned, and holds them in memory until the
    // next setTarget().
    m_images.insert(hash, image);
    return image;
}
