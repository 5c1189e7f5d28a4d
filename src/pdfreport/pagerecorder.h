#ifndef PAGERECORDER_H
#define PAGERECORDER_H

#include "recordedpage.h"

#include <QPaintEngine>

#include <functional>

// A paint engine that keeps what a painter draws, page by page, for the PDF to be written on
// another thread. It takes the features and the kind of Qt's PDF engine, so that a painter
// hands it the calls it would hand that engine, and the thread that writes replays them into
// one. Pictures are kept as images, glyphs with their font as values; tiles come as the
// pictures they are drawn with (the engine's own tiling).
class PageRecorder : public QPaintEngine
{
public:
    using PageDone = std::function<void(RecordedPage page)>;

    PageRecorder();

    // Called with each page once it is complete: at endPage() and at the painter's end.
    void setPageDone(const PageDone &pageDone) { m_pageDone = pageDone; }
    // The page painted so far is complete; the next begins.
    void endPage();

    bool begin(QPaintDevice *device) override;
    bool end() override;
    void updateState(const QPaintEngineState &state) override;
    void drawRects(const QRectF *rects, int count) override;
    void drawLines(const QLineF *lines, int count) override;
    void drawPath(const QPainterPath &path) override;
    void drawPoints(const QPointF *points, int count) override;
    void drawPolygon(const QPointF *points, int count, PolygonDrawMode mode) override;
    void drawPixmap(const QRectF &target, const QPixmap &pixmap, const QRectF &source) override;
    void drawImage(const QRectF &target, const QImage &image, const QRectF &source,
                   Qt::ImageConversionFlags flags) override;
    void drawTextItem(const QPointF &origin, const QTextItem &textItem) override;
    Type type() const override { return Pdf; }

private:
    void startPage();

    RecordedPage m_page;
    PageDone m_pageDone;
};

#endif // PAGERECORDER_H
