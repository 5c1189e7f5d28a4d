/*
 * Declares the owner of a layer of graphics items that shows live scans on a plot, together with
 * the state that decides how they look. Ranges and intensities each have a path, a line group and
 * a point group, so three drawing styles can be switched without mixing the two kinds of data. The
 * item pointers may be used only while m_itemGroup is set, which is why the getters test it at
 * each call. Detection graphics live in an embedded object with an item group of its own, so the
 * owner of the plot can add that group or leave it out.
 */
#ifndef MEASUREMENTPLOTWIDGET_H
#define MEASUREMENTPLOTWIDGET_H

#include "measurementdetectionplotwidget.h"

#include "protocol/measurementresponse.h"
#include "settings/safetyoperatingstatus.h"

#include <QColor>
#include <QObject>
#include <QPainterPath>

class QGraphicsItemGroup;
class QGraphicsLineGroup;
class QGraphicsPathItem;
class QGraphicsPointGroup;
class TrackedItemGroup;

// The live scan layer of a plot: each scan's ranges (and second values) as a filled polygon
// from the sensor, as rays or as dots, plus the detection layers of the zones. Its owner adds
// itemGroup() and, for monitoring, detectionItemGroup() to the plot.
class MeasurementPlotWidget : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool active READ isActive WRITE setActive NOTIFY activeChanged)
public:
    // The default profile is looked up anew at each construction that leaves the argument out, so
    // two layers made at different times can start with different profiles.
    explicit MeasurementPlotWidget(QObject *parent = nullptr,
                                   const FirmwareProfile &profile = FirmwareProfile::current());
    ~MeasurementPlotWidget() override;

    bool isActive() const { return m_active; }
    double maxRange() const { return m_maxRange; }
    int clipMargin() const { return m_clipMargin; }
    bool isErrorRangeAsZero() const { return m_errorRangeAsZero; }

    QGraphicsItemGroup *itemGroup() const;
    QGraphicsItemGroup *detectionItemGroup() const { return m_detection.itemGroup(); }
    // Points into this object: the caller must neither delete it nor keep it longer than the
    // layer.
    MeasurementDetectionPlotWidget *detection() { return &m_detection; }

    // The layer's items; null once the scene they were added to has deleted them.
    QGraphicsPathItem *rangesPath() const { return m_itemGroup ? m_rangesPath : nullptr; }
    // Ask again before each use instead of keeping the pointer, since the answer turns to null
    // when the group goes.
    QGraphicsLineGroup *rangesLines() const { return m_itemGroup ? m_rangesLines : nullptr; }
    QGraphicsPointGroup *rangesPoints() const { return m_itemGroup ? m_rangesPoints : nullptr; }
    QGraphicsPathItem *intensitiesPath() const { return m_itemGroup ? m_intensitiesPath : nullptr; }
    QGraphicsLineGroup *intensitiesLines() const
    {
        return m_itemGroup ? m_intensitiesLines : nullptr;
    }
    QGraphicsPointGroup *intensitiesPoints() const
    {
        return m_itemGroup ? m_intensitiesPoints : nullptr;
    }

    void clear();
    void setProfile(const FirmwareProfile &profile) { m_detection.setProfile(profile); }
    void setSensorSettings(SafetyData::SafetySensorSettings *settings);
    void setDetectionArea(const QSharedPointer<AreaObject> &area);
    void setProtectionDetectionVisible(int index, bool visible);
    void setProtectionDetectionColor(int index, const QColor &color);
    void setWarningDetectionVisible(int index, bool visible);
    void setWarningDetectionColor(int index, const QColor &color);

    // The polygon from the sensor through the points and back.
    static QPainterPath scanPolygon(const QVector<QPointF> &points);

public Q_SLOTS:
    // Only stores the limit: the call itself redraws nothing, so what is already on the plot stays
    // as it is.
    void setMaxRange(double maxRange) { m_maxRange = maxRange; }
    void setErrorRangeAsZero(bool value) { m_errorRangeAsZero = value; }
    void setRangesColor(const QColor &color);
    void setIntensitiesColor(const QColor &color);
    void setRangesVisible(bool visible);
    void setIntensitiesVisible(bool visible);
    void setPlotPlygon(bool value);
    void setPlotLine(bool value);
    void setPlotPoint(bool value);
    void setPlotPlygonOrPoint(bool value);
    void setActive(bool arg);
    void PlotMeasurementResponse(const MeasurementResponse &response);
    void setDetectionStep(const SafetyData::SafetyOperatingStatus &status);

Q_SIGNALS:
    void activeChanged(bool arg);

private:
    void applyVisibility();
    void plotRanges(const QVector<QPointF> &points);
    void plotIntensities(const QVector<QPointF> &points);
    static void applyColor(const QColor &color, QGraphicsPathItem *path, QGraphicsLineGroup *lines,
                           QGraphicsPointGroup *points);

    int m_clipMargin = 100;
    bool m_errorRangeAsZero = false;
    bool m_active = true;
    double m_maxRange = 20000;
    // Three separate flags, not one choice, so the type itself does not stop two styles from being
    // on together. A new layer starts with the polygon alone, with ranges shown and intensities
    // hidden.
    bool m_plotPolygon = true;
    bool m_plotLine = false;
    bool m_plotPoint = false;
    bool m_rangesVisible = true;
    bool m_intensitiesVisible = false;
    // Stands for all the item pointers below: they are valid only as long as this one is not null.
    TrackedItemGroup *m_itemGroup = nullptr;
    QGraphicsLineGroup *m_rangesLines = nullptr;
    QGraphicsPointGroup *m_rangesPoints = nullptr;
    QGraphicsPathItem *m_rangesPath = nullptr;
    QGraphicsLineGroup *m_intensitiesLines = nullptr;
    QGraphicsPointGroup *m_intensitiesPoints = nullptr;
    QGraphicsPathItem *m_intensitiesPath = nullptr;
    // Held by value, so it still exists while the destructor's body runs.
    MeasurementDetectionPlotWidget m_detection;
};

#endif // MEASUREMENTPLOTWIDGET_H
