#ifndef RECORDINGPAINTER_H
#define RECORDINGPAINTER_H

#include <QColor>
#include <QImage>
#include <QLine>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPoint>
#include <QVector>

// A paint device that keeps what is drawn on it: lines with their pen colour and the
// top-left corners of pixmaps.
struct PaintRecording
{
    struct Line
    {
        QLine line;
        QColor color;
    };
    struct Picture
    {
        QPoint topLeft;
        QImage image;
    };
    QVector<Line> lines;
    QVector<Picture> pictures;
};

class RecordingPaintDevice : public QPaintDevice
{
public:
    RecordingPaintDevice() : m_engine(this) { }
    QPaintEngine *paintEngine() const override { return &m_engine; }

    PaintRecording recording;

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
        case PdmHeight:
            return 1000;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        default:
            return 1000;
        }
    }

private:
    class Engine : public QPaintEngine
    {
    public:
        explicit Engine(RecordingPaintDevice *device)
            : QPaintEngine(QPaintEngine::AllFeatures), m_device(device)
        { }
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState &state) override
        {
            if (state.state() & QPaintEngine::DirtyPen)
                m_pen = state.pen().color();
        }
        void drawLines(const QLine *lines, int count) override
        {
            for (int i = 0; i < count; ++i)
                m_device->recording.lines.append({ lines[i], m_pen });
        }
        void drawLines(const QLineF *lines, int count) override
        {
            for (int i = 0; i < count; ++i)
                m_device->recording.lines.append({ lines[i].toLine(), m_pen });
        }
        void drawPixmap(const QRectF &target, const QPixmap &pixmap, const QRectF &) override
        {
            m_device->recording.pictures.append({ target.topLeft().toPoint(), pixmap.toImage() });
        }
        void drawPolygon(const QPointF *, int, PolygonDrawMode) override { }
        Type type() const override { return User; }

    private:
        RecordingPaintDevice *m_device;
        QColor m_pen;
    };
    mutable Engine m_engine;
};

#endif // RECORDINGPAINTER_H
