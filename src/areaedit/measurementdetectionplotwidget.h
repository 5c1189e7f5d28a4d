#ifndef MEASUREMENTDETECTIONPLOTWIDGET_H
#define MEASUREMENTDETECTIONPLOTWIDGET_H

#include "catalogue/firmwareprofile.h"

#include <QColor>
#include <QHash>
#include <QObject>
#include <QPair>
#include <QPointF>
#include <QPointer>
#include <QSharedPointer>
#include <QVector>

class AreaObject;
class QGraphicsPathItem;
class QGraphicsPointGroup;
class TrackedItemGroup;
class QGraphicsItemGroup;

namespace SafetyData {
class SafetySensorSettings;
}

// The stretch of the last scan in which the sensor reports a detection, one layer per
// protection and warning zone: a thick line along the scan points with a dot on each.
class MeasurementDetectionPlotWidget : public QObject
{
    Q_OBJECT
public:
    using StepPair = QPair<int, int>;
    // A layer's steps when no detection is stored.
    static constexpr int NoStep = 0xFFFF;

    struct DetectionLayer
    {
        QGraphicsPathItem *path = nullptr;
        QGraphicsPointGroup *points = nullptr;
        QColor color; // invalid for a layer that does not exist
        bool inUse = false;
        bool visible = false;
        int firstStep = NoStep;
        int lastStep = NoStep;
    };

    explicit MeasurementDetectionPlotWidget(QObject *parent = nullptr,
                                            const FirmwareProfile &profile
                                            = FirmwareProfile::current());
    ~MeasurementDetectionPlotWidget() override;

    // The model whose layer counts follow the settings alone.
    void setProfile(const FirmwareProfile &profile) { m_profile = profile; }

    QGraphicsItemGroup *itemGroup() const;
    int protectionLayerCount() const { return m_protectionLayerCount; }
    int warningLayerCount() const { return m_warningLayerCount; }
    // A copy of the layer; a layer not made yet reads with an invalid colour and no steps.
    DetectionLayer protectionLayer(int index) const { return m_protectionLayers.value(index); }
    DetectionLayer warningLayer(int index) const { return m_warningLayers.value(index); }
    QVector<QPointF> scanPoints() const { return m_scanPoints; }

    void setSensorSettings(SafetyData::SafetySensorSettings *settings);
    void setArea(const QSharedPointer<AreaObject> &area);
    void setProtectionDetectedSteps(int index, const StepPair &steps);
    void setWarningDetectedSteps(int index, const StepPair &steps);
    void setScanPoints(const QVector<QPointF> &points) { m_scanPoints = points; }
    void updateLayers();

    void setProtectionDetectionVisible(int index, bool visible);
    void setProtectionDetectionColor(int index, const QColor &color);
    void setWarningDetectionVisible(int index, bool visible);
    void setWarningDetectionColor(int index, const QColor &color);

    // The pair narrowed by `margin` steps at each end; a pair too short for that shrinks
    // around its middle instead. A pair without a detection stays as it is.
    static StepPair narrowed(const StepPair &steps, int margin);

private:
    using Layers = QHash<int, DetectionLayer>;

    void rebuild(Layers &layers, int count, const QColor &color);
    void drawLayer(DetectionLayer &layer);
    void setLayerVisible(DetectionLayer &layer, bool visible);

    TrackedItemGroup *m_itemGroup = nullptr;
    Layers m_protectionLayers;
    Layers m_warningLayers;
    int m_warningLayerCount = 0;
    int m_protectionLayerCount = 0;
    QVector<QPointF> m_scanPoints;
    QPointer<SafetyData::SafetySensorSettings> m_settings;
    QColor m_protectionColor = QColor(255, 0, 0);
    QColor m_warningColor = QColor(128, 0, 128);
    FirmwareProfile m_profile;
};

#endif // MEASUREMENTDETECTIONPLOTWIDGET_H
