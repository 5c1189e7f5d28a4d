/*
 * Lets a test paint through an ordinary QPainter and then ask what was drawn. The painter gets its
 * engine and measures from the device; the engine notes pen colour and antialiasing as the
 * painter's state changes and stores them with the line calls that follow. Float lines and
 * polylines are brought to the same integer form as plain lines, and images and pixmaps end in one
 * list. Nothing clears the records, so a test that needs a fresh start uses a new device.
 */
#ifndef RECORDINGPAINTER_H
#define RECORDINGPAINTER_H

#include <QImage>
#include <QLine>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPointF>
#include <QVector>

// A paint device that records the lines and pictures drawn on it instead of making pixels.
class RecordingPainterDevice : public QPaintDevice
{
public:
    // Place and size are those of the target rectangle, rounded to whole pixels. The image is the
    // one handed over, not scaled to that size.
    struct DrawnPicture
    {
        QPoint topLeft;
        QSize size;
        QImage image;
    };

    RecordingPainterDevice(int width = 1000, int height = 1000) : m_width(width), m_height(height)
    { }

    QPaintEngine *paintEngine() const override { return &m_engine; }
    // Every drawLines or drawPolyline call as the lines it drew.
    QVector<QVector<QLine>> lineCalls() const { return m_engine.lineCalls; }
    // The pen colour of each drawLines call.
    QVector<QColor> lineCallColors() const { return m_engine.lineCallColors; }
    QVector<DrawnPicture> pictures() const { return m_engine.pictures; }
    // The render hint and pen colour of the last drawLines call.
    bool linesAntialiased() const { return m_engine.linesAntialiased; }
    // An invalid colour until the first line call.
    QColor linesColor() const { return m_engine.linesColor; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_width;
        case PdmHeight:
            return m_height;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmWidthMM:
            // At 96 dots per inch a pixel is 25.4 / 96 mm, written as 254 / 960 to stay in
            // integers: 1000 pixels give 264 mm.
            return m_width * 254 / 960;
        case PdmHeightMM:
            return m_height * 254 / 960;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            // Qt reads this metric as the ratio multiplied by the scale, so the scale itself means
            // a ratio of 1.
            return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    class Engine : public QPaintEngine
    {
    public:
        // With every feature claimed, QPainter hands primitives over instead of emulating them.
        // The engine keeps no transform, so the recorded coordinates are those before any painter
        // transform.
        Engine() : QPaintEngine(QPaintEngine::AllFeatures) { }
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        Type type() const override { return QPaintEngine::User; }
        // Only the parts marked dirty are read. The members keep the last hint and pen colour
        // until they change again, however many draw calls come between.
        void updateState(const QPaintEngineState &state) override
        {
            if (state.state() & QPaintEngine::DirtyHints)
                antialiased = state.renderHints() & QPainter::Antialiasing;
            if (state.state() & QPaintEngine::DirtyPen)
                penColor = state.pen().color();
        }
        void drawLines(const QLine *lines, int count) override
        {
            linesAntialiased = antialiased;
            linesColor = penColor;
            lineCalls.append(QVector<QLine>(lines, lines + count));
            lineCallColors.append(penColor);
        }
        void drawLines(const QLineF *lines, int count) override
        {
            linesAntialiased = antialiased;
            linesColor = penColor;
            QVector<QLine> rounded;
            // toLine() rounds the end points to the nearest pixel, so a coordinate of 1.6 is
            // recorded as 2.
            for (int i = 0; i < count; ++i)
                rounded.append(lines[i].toLine());
            lineCalls.append(rounded);
            lineCallColors.append(penColor);
        }
        void drawImage(const QRectF &target, const QImage &image, const QRectF &,
                       Qt::ImageConversionFlags) override
        {
            pictures.append({ target.topLeft().toPoint(), target.size().toSize(), image });
        }
        void drawPixmap(const QRectF &target, const QPixmap &pixmap, const QRectF &) override
        {
            pictures.append(
                { target.topLeft().toPoint(), target.size().toSize(), pixmap.toImage() });
        }
        // A polyline as the segments between its points.
        void drawPolygon(const QPointF *points, int count, PolygonDrawMode mode) override
        {
            // Closed and filled polygons are left out of the records.
            if (mode != PolylineMode)
                return;
            QVector<QLineF> segments;
            // Four points give three segments. A single point gives none, yet still adds an empty
            // call to the list.
            for (int i = 1; i < count; ++i)
                segments.append(QLineF(points[i - 1], points[i]));
            drawLines(segments.constData(), segments.size());
        }
        // Rectangles, paths and text are swallowed here, so they never show up among the lines.
        void drawRects(const QRectF *, int) override { }
        void drawPath(const QPainterPath &) override { }
        void drawTextItem(const QPointF &, const QTextItem &) override { }

        QVector<QVector<QLine>> lineCalls;
        QVector<QColor> lineCallColors;
        QVector<DrawnPicture> pictures;
        bool antialiased = false;
        QColor penColor;
        bool linesAntialiased = false;
        QColor linesColor;
    };

    int m_width;
    int m_height;
    // Mutable because paintEngine() is const but has to return an engine that can be changed.
    mutable Engine m_engine;
};

#endif // RECORDINGPAINTER_H
