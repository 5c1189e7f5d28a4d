#ifndef DETECTIONLOGREPORTWIDGET_H
#define DETECTIONLOGREPORTWIDGET_H

#include "areaedit/plotareaform.h"
#include "areas/areatablemodel.h"
#include "detectionitemplotter.h"
#include "detectionlogview.h"
#include "protocol/detectionlogdata.h"

#include <QDateTime>
#include <QPointer>
#include <QSharedPointer>
#include <QVector>
#include <QWidget>

class AreaObject;
class AreaView;
class MasterSlaveSetting;
class QLabel;
class SafetySensor;
namespace SafetyData {
class SafetySensorSettings;
}

// The detection log tab of the report page: the table of logged detections and, beside it, a
// read-only plot of the area that was active for the selected entry with a marker for every
// protection output where it saw the object. The areas come from copies of the
// configuration's areas in a table model of the widget's own, each made when an entry first
// shows it; the table is laid out for the sensor only when the tab is shown or given areas.
class DetectionLogReportWidget : public QWidget
{
    Q_OBJECT
public:
    explicit DetectionLogReportWidget(QWidget *parent = nullptr);
    ~DetectionLogReportWidget() override;

    // A null sensor is ignored.
    void setSensor(SafetySensor *sensor);
    void setSensorSettings(SafetyData::SafetySensorSettings *settings);
    void setAllAreas(const QVector<QSharedPointer<AreaObject>> &areas);
    void showFirstEntry();

    DetectionLogView *view() const { return m_view; }
    AreaTableModel *areaModel() const;
    PlotAreaForm *plot() const { return m_plot; }
    const DetectionItemPlotter &plotter() const { return m_plotter; }
    QString updateTimeText() const;

public Q_SLOTS:
    void setUpdateTimeText(const QDateTime &time);
    void setDetectionDataLogs(const QVector<DetectionLogData> &logs);
    void setDualProtectEnabled(bool value);
    void setReferenceMonitorEnabled(bool value);
    void setSlaveIOVisible(bool visible);
    void setMasterSlaveSettings(MasterSlaveSetting *masterSlave);
    void clear();
    // A model of the held sensor's line (the VN layout without a sensor).
    void updateDetectionLogModel();
    void updateDetectionLogModel(int modelCode);
    void setProtectionCount(int count);
    void setAreaVisible(bool visible);
    void setSensorRotation(double rotation);
    void setSensorFlipped(bool state);
    void setAreaContent(const QString &content) { m_heldBackReference = content; }

protected:
    void showEvent(QShowEvent *event) override;

private Q_SLOTS:
    void updateDetectionLogArea(const DetectionLogData &log);
    void onPlotViewMouseMoved(const QPointF &rawPos, const QPointF &fixPos);

private:
    // Lays the table out for the sensor as setSensor asked, with `rows` rows (the sensor's
    // area count when negative), once.
    void layOutForSensor(int rows);
    void ensureSensorLayout() const;
    void applyMutingSettings();
    // Gives a row the content of the area handed for it, once.
    void copyArea(int row);
    void enableAreas(int count);
    void holdBackReferenceArea(int area, bool referenceMonitoring);
    void plotDetections();

    QPointer<QLabel> m_updateTimeLabel;
    QPointer<DetectionLogView> m_view;
    QPointer<AreaTableModel> m_areaModel;
    QPointer<PlotAreaForm> m_plot;
    QPointer<AreaView> m_areaView;
    QPointer<SafetySensor> m_sensor;
    DetectionItemPlotter m_plotter;
    QString m_heldBackReference;
    int m_protectionCount = 1;
    DetectionLogData m_currentEntry;
    SafetyData::SafetySensorSettings *m_settings = nullptr;
    bool m_sensorLayoutDue = false;
    // The areas handed last, and which rows hold their content yet.
    QVector<QSharedPointer<AreaObject>> m_sourceAreas;
    QVector<bool> m_copiedRows;
};

#endif // DETECTIONLOGREPORTWIDGET_H
