#ifndef FORWARDINGPAINTENGINE_H
#define FORWARDINGPAINTENGINE_H

#include <QHash>
#include <QImage>
#include <QPaintEngine>
#include <QTransform>

#include <functional>

class QPagedPaintDevice;
class QPainter;

// A paint engine that hands every call on to the painter of a file that stays open over
// several prints: the web view prints a part of the report at a time, and its pages go on, one
// after the other, into one PDF. It takes the features and the kind of Qt's PDF engine, so
// that a painter hands it the calls it would hand that engine; glyphs go on as the text items
// the view laid out, which the PDF keeps as text. A page left out draws nothing, while the
// painter's state still follows.
class ForwardingPaintEngine : public QPaintEngine
{
public:
    using PageDone = std::function<void(int pagesInFile)>;

    ForwardingPaintEngine();

    // The file and the painter open on it that take the pages; none drops them.
    void setTarget(QPagedPaintDevice *file, QPainter *painter);
    // Called after each page that went into the file.
    void setPageDone(const PageDone &pageDone) { m_pageDone = pageDone; }
    // The next print: its pages are counted from the start, and its first is left out when
    // asked.
    void restart(bool leaveOutFirstPage);
    // The page painted so far is complete; the next begins.
    void nextPage();
    // The pages the print painted since restart(), one left out included.
    int pagesPainted() const { return m_pagesPainted; }
    int pagesInFile() const { return m_pagesInFile; }
    // The first transform other than the identity the print drew with since restart(): its
    // scale from the layout to the paper. None when it drew nothing.
    bool hasTransform() const { return m_transformNoted; }
    QTransform firstTransform() const { return m_firstTransform; }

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

    // Small pictures alike in every pixel go into the file as one (a legend's colours, each
    // painted anew): the PDF engine keeps one copy of each picture it is given.
    static constexpr qsizetype SharedImageBytes = 192 * 1024;

private:
    void startPage();
    void finishPage();
    bool drawsNow() const { return m_painter && m_drawing; }
    void applyState(const QPaintEngineState &state, DirtyFlags flags);
    QImage sameImage(const QImage &image);

    QPagedPaintDevice *m_file = nullptr;
    QPainter *m_painter = nullptr;
    PageDone m_pageDone;
    bool m_leaveOutFirstPage = false;
    bool m_drawing = false;
    int m_pagesPainted = 0;
    int m_pagesInFile = 0;
    QTransform m_firstTransform;
    bool m_transformNoted = false;
    // The small pictures given to the file so far, by a hash of their pixels.
    QMultiHash<uint, QImage> m_images;
};

#endif // FORWARDINGPAINTENGINE_H
