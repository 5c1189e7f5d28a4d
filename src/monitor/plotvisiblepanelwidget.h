/*
 * Declares the object behind the monitor's plot options. It is a QObject rather than a widget: it
 * holds the option rows, the detection colours and the zone counts, and gives out the panel
 * through widget(). SensorMonitorWidget calls setup() while its docks are built and asks for
 * widget() right after; the sensor model and later the settings are passed in by setters. Other
 * code reads counts, colours and rows through the accessors and changes colours through the two
 * slots.
 */
#ifndef PLOTVISIBLEPANELWIDGET_H
#define PLOTVISIBLEPANELWIDGET_H

#include "settings/sensortypeinformation.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QVector>

class AreaObject;
class AreaView;
class MeasurementPlotWidget;
class PlotVisiblePanelOnceWidget;
class QGroupBox;
class QJsonObject;
class QVBoxLayout;
class QWidget;
namespace SafetyData {
class SafetySensorSettings;
}

// What the monitor plot shows of the area in use: zone outlines, reference area, ranges and,
// per zone, the highlighted detecting steps in a colour of the user's choice (kept in
// "Settings.ini"). Rows are created as zone counts grow and only hidden when they shrink.
class PlotVisiblePanelWidget : public QObject
{
    Q_OBJECT
public:
    explicit PlotVisiblePanelWidget(QObject *parent = nullptr);
    ~PlotVisiblePanelWidget() override;

    // Comes before widget() in use: SensorMonitorWidget::createDocks() passes the plot dock as
    // parent and then returns widget() to the dock builder.
    void setup(QWidget *parent, QPointer<AreaView> areaView, MeasurementPlotWidget *plot);
    QWidget *widget() const;
    void applyPlotPanelModel(const QJsonObject &model);
    void setSensorSettings(SafetyData::SafetySensorSettings *settings);
    void updateRows(SafetyData::SafetySensorSettings *settings,
                    const QSharedPointer<AreaObject> &area);
    void applyVisibility();
    void retranslate();
    // The model whose zone layout the rows follow (the catalogue's current one by default).
    void setSensorModel(SensorTypeInformation::SensorModel model) { m_model = model; }

    int protectionCount() const { return m_protectionCount; }
    int warningCount() const { return m_warningCount; }
    // Returned by value, so changing the result does not touch the panel; a new colour goes in
    // through changeProtectionDetectionColor().
    QVector<QColor> protectionDetectionColors() const { return m_protectionDetectionColors; }
    QVector<QColor> warningDetectionColors() const { return m_warningDetectionColors; }
    // A reference to the panel's own list, so rows added later show up in it; copy the list if a
    // fixed snapshot is needed.
    const QVector<PlotVisiblePanelOnceWidget *> &protectionZoneRows() const
    {
        return m_protectionZoneRows;
    }
    const QVector<PlotVisiblePanelOnceWidget *> &warningZoneRows() const
    {
        return m_warningZoneRows;
    }
    const QVector<PlotVisiblePanelOnceWidget *> &protectionDetectionRows() const
    {
        return m_protectionDetectionRows;
    }
    const QVector<PlotVisiblePanelOnceWidget *> &warningDetectionRows() const
    {
        return m_warningDetectionRows;
    }
    PlotVisiblePanelOnceWidget *referenceRow() const { return m_referenceRow; }
    PlotVisiblePanelOnceWidget *rangeRow() const { return m_rangeRow; }
    QGroupBox *detectionGroup() const { return m_detectionGroup; }

public Q_SLOTS:
    void changeProtectionDetectionColor(int index, const QColor &color);
    void changeWarningDetectionColor(int index, const QColor &color);

private:
    // ProtectionZone is 0 and WarningZone is 1, the same order as in m_holders, where entries 0
    // and 1 are for zone rows and 2 and 3 for detection rows. Keep both orders in step.
    enum ZoneKind { ProtectionZone, WarningZone };
    void updateZoneCounts(SafetyData::SafetySensorSettings *settings,
                          const QSharedPointer<AreaObject> &area);
    void updateKindRows(ZoneKind kind);
    PlotVisiblePanelOnceWidget *newZoneRow(ZoneKind kind, int index);
    PlotVisiblePanelOnceWidget *newDetectionRow(ZoneKind kind, int index);
    QColor zoneColor(ZoneKind kind, int index) const;
    void loadColors();
    void saveColors() const;

    QVector<QColor> m_protectionDetectionColors;
    QVector<QColor> m_warningDetectionColors;
    int m_protectionCount = 0;
    int m_warningCount = 0;
    QPointer<SafetyData::SafetySensorSettings> m_settings;
    // The shared pointer keeps this area alive while the panel holds it, even if other holders let
    // go.
    QSharedPointer<AreaObject> m_area;
    // These QPointer members become null when their object is destroyed, so check them before use.
    QPointer<AreaView> m_areaView;
    QPointer<MeasurementPlotWidget> m_plot;
    SensorTypeInformation::SensorModel m_model;

    QPointer<QWidget> m_container;
    QGroupBox *m_zoneGroup = nullptr;
    QGroupBox *m_detectionGroup = nullptr;
    QVBoxLayout *m_holders[4] = {}; // protection zone, warning zone, protection, warning detection
    QVector<PlotVisiblePanelOnceWidget *> m_protectionZoneRows;
    QVector<PlotVisiblePanelOnceWidget *> m_warningZoneRows;
    QVector<PlotVisiblePanelOnceWidget *> m_protectionDetectionRows;
    QVector<PlotVisiblePanelOnceWidget *> m_warningDetectionRows;
    PlotVisiblePanelOnceWidget *m_referenceRow = nullptr;
    PlotVisiblePanelOnceWidget *m_rangeRow = nullptr;
};

#endif // PLOTVISIBLEPANELWIDGET_H
