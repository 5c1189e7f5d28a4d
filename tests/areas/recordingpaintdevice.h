/*
 * Lets a test paint with an ordinary QPainter and then ask what was drawn. The painter fetches the
 * engine from the device, and the engine notes state changes and drawing calls in its own fields,
 * which the device's getters hand out. Records pile up over the device's life, since starting a
 * new painter clears nothing.
 */
#ifndef RECORDINGPAINTDEVICE_H
#define RECORDINGPAINTDEVICE_H

#include <cmath>
#include <QBrush>
#include <QFont>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPointF>
#include <QTextItem>
#include <QTransform>
#include <QVector>

// A paint device that records what is drawn on it instead of making pixels: texts with their
// origins and fonts, filled paths, images and every transform the painter handed over.
class RecordingPaintDevice : public QPaintDevice
{
public:
    // The origin is in the painter's own coordinates, with the transform not applied.
    struct Text
    {
        QString text;
        QPointF origin;
        QFont font;
    };

    RecordingPaintDevice(int width, int height) : m_width(width), m_height(height) { }

    QPaintEngine *paintEngine() const override { return &m_engine; }

    // The getters return copies, so a list already taken does not grow with later painting.
    QVector<Text> texts() const { return m_engine.texts; }
    QStringList textStrings() const
    {
        QStringList list;
        for (const Text &t : m_engine.texts)
            list.append(t.text);
        return list;
    }
    QVector<QBrush> pathBrushes() const { return m_engine.pathBrushes; }
    int images() const { return m_engine.images; }
    bool transformsFinite() const { return m_engine.transformsFinite; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_width;
        case PdmHeight:
            return m_height;
        case PdmWidthMM:
            // Millimetres follow from the 96 dpi reported below: 96 pixels give 25.4 mm, rounded
            // to 25.
            return qRound(m_width * 25.4 / 96);
        case PdmHeightMM:
            return qRound(m_height * 25.4 / 96);
        case PdmNumColors:
            return INT_MAX;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            // Qt divides this value by the same scale, so the device pixel ratio comes out as
            // exactly 1.
            return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    class Engine : public QPaintEngine
    {
    public:
        Engine() : QPaintEngine(QPaintEngine::AllFeatures) { }
        // QPainter::begin() fails unless this returns true.
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        Type type() const override { return QPaintEngine::User; }
        void updateState(const QPaintEngineState &state) override
        {
            if (state.state() & QPaintEngine::DirtyTransform) {
                const QTransform t = state.transform();
                // One infinite or NaN value turns the flag false for good; later finite transforms
                // do not restore it.
                for (qreal v : { t.m11(), t.m12(), t.m21(), t.m22(), t.dx(), t.dy() })
                    transformsFinite = transformsFinite && std::isfinite(v);
            }
            // drawPath() receives only the path, so the brush in force has to be remembered here.
            if (state.state() & QPaintEngine::DirtyBrush)
                brush = state.brush();
            if (state.state() & QPaintEngine::DirtyFont)
                font = state.font();
        }
        void drawTextItem(const QPointF &p, const QTextItem &item) override
        {
            texts.append({ item.text(), p, item.font() });
        }
        // A path that is only stroked is recorded too, with a brush of style Qt::NoBrush.
        void drawPath(const QPainterPath &) override { pathBrushes.append(brush); }
        void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override { ++images; }
        void drawImage(const QRectF &, const QImage &, const QRectF &,
                       Qt::ImageConversionFlags) override
        {
            ++images;
        }
        void drawPolygon(const QPointF *, int, PolygonDrawMode) override { }
        void drawLines(const QLineF *, int) override { }
        void drawRects(const QRectF *, int) override { }
        // The base class would pass ellipses and rectangles on to drawPath(); the empty bodies
        // keep them out of pathBrushes.
        void drawEllipse(const QRectF &) override { }

        QVector<Text> texts;
        QVector<QBrush> pathBrushes;
        int images = 0;
        bool transformsFinite = true;
        QBrush brush;
        QFont font;
    };

    int m_width;
    int m_height;
    // Mutable because paintEngine() is const but must hand out an engine that the painter can
    // change.
    mutable Engine m_engine;
};

#endif // RECORDINGPAINTDEVICE_H
