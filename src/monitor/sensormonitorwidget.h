#ifndef SENSORMONITORWIDGET_H
#define SENSORMONITORWIDGET_H

#include "areaedit/measurementplotwidget.h"
#include "areas/areaobject.h"
#include "catalogue/firmwareprofile.h"
#include "monitor/detectionstatusitem.h"
#include "monitor/monitordocks.h"
#include "monitor/monitorscanpresenter.h"
#include "protocol/ksensor.h"
#include "protocol/measurementresponse.h"
#include "protocol/safetylogdata.h"
#include "settings/safetyoperatingstatus.h"
#include "settings/sensortypeinformation.h"

#include <QHash>
#include <QJsonObject>
#include <QPointer>
#include <QQueue>
#include <QSharedPointer>
#include <QVector>
#include <QWidget>

#include <functional>
#include <memory>

class AreaTableModel;
class AreaView;
class ContaminationDiagnosticWidget;
class DetectionTableModel;
class DiagnosticPanelWidget;
class FunctionModel;
class GeneralSetting;
class InputOutputWidget;
class MonitorToolBox;
class OperationProgress;
class PlotAreaForm;
class PlotVisiblePanelWidget;
struct ZoneDataArgs;
class QDockWidget;
class QMainWindow;
class QMenu;
class SafetySensor;
class SensorMonitorMachine;
namespace SafetyData {
class SafetySensorSettings;
}

// The Monitor mode page: the live or replayed scans on a plot with the zones of the area in
// use, and the side panels (function tree, detection table, I/O, contamination, plot
// visibility, scan-log tool box) kept in step with each scan. The page makes the panels and
// hands them on: its scan presenter shows each scan on them, its dock holder places them in
// the main window. Operations are virtual so that tests of the main window can record the calls.
class SensorMonitorWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool dualProtected READ dualProtected WRITE setDualProtected NOTIFY
                       dualProtectedChanged)
    Q_PROPERTY(bool referMonitorEnable READ referMonitorEnable WRITE setReferMonitorEnable NOTIFY
                       referMonitorEnableChanged)
public:
    using DetectionKind = MonitorScanPresenter::DetectionKind;
    static constexpr DetectionKind OssdHistory = MonitorScanPresenter::OssdHistory;
    static constexpr DetectionKind WarningHistory = MonitorScanPresenter::WarningHistory;
    static constexpr DetectionKind MutingHistory = MonitorScanPresenter::MutingHistory;
    static constexpr DetectionKind ResetHistory = MonitorScanPresenter::ResetHistory;

    explicit SensorMonitorWidget(QWidget *parent = nullptr);
    ~SensorMonitorWidget() override;

    virtual void setSensor(SafetySensor *sensor);
    virtual void setProfile(const FirmwareProfile &profile);
    virtual void createDocks(QMainWindow *window, QMenu *windowMenu);
    virtual void setDockPanelsVisible(bool visible);
    virtual void applyMonitorModel(const QJsonObject &model);
    virtual void setVersionInfo(const GeneralSetting &info);
    virtual void clearIfPlayerShown();
    virtual int zoomLevel() const;
    virtual void setZoomLevel(int level);
    // Reads a scan log for replay in the player, with the log's model and firmware (profile);
    // nothing on the page changes until the log is shown. False when the user cancelled or the
    // log cannot be read (the player tells why).
    virtual bool readLogFile(const QString &path, const FirmwareProfile &profile);
    // Shows the log read last on the player's page and replays it.
    virtual bool showReadLogFile();
    // Forgets the log read last; what the player replayed before goes on.
    virtual void discardReadLogFile();
    // Reads and shows a scan log with the player's own model and firmware; false when it cannot
    // be read.
    virtual bool openLogFile(const QString &path);
    virtual void enableLogPlayerOpen();

    // Sensor session.
    virtual void startMonitoring(bool fromConfiguration, bool skipSettingRead);
    virtual void stopMonitorMachine();
    virtual void stopRecording();
    virtual bool isRecording() const;
    virtual void setRecordersEnabled(bool enabled);
    virtual void clearMonitor();
    virtual void clearAreaView();
    virtual void resetIndicators();
    virtual SafetyData::SafetySensorSettings *sensorSettings() const;
    virtual QVector<QSharedPointer<AreaObject>> allAreas() const;
    virtual int protectionCount() const;
    AreaTableModel *areaModel() const;

    bool dualProtected() const { return m_dualProtected; }
    bool referMonitorEnable() const { return m_referMonitorEnable; }
    void setDualProtected(bool value);
    void setReferMonitorEnable(bool value);

    // What the shown scans left: the area in use and the zones' detection histories.
    QQueue<qint64> detectionHistory(DetectionKind kind, int zoneIndex) const
    {
        return m_scans->detectionHistory(kind, zoneIndex);
    }
    int shownArea() const { return m_scans->shownArea(); }
    // How often the plot draws the latest scan.
    DisplayRatePacer *plotPacer() { return m_scans->plotPacer(); }

    // Panels, for the main window's screenshots and for tests.
    SensorMonitorMachine *machine() const { return m_machine; }
    // True from a start of monitoring until its run has ended; the machine itself counts as
    // running only once the event loop has processed its start.
    bool isMonitorRunPending() const { return m_runPending; }
    MonitorToolBox *toolBox() const;
    InputOutputWidget *ioPanel() const;
    FunctionModel *functionModel() const { return m_functionModel; }
    DetectionTableModel *detectionModel() const { return m_detectionModel; }
    PlotVisiblePanelWidget *plotPanel() const { return m_plotPanel; }
    ContaminationDiagnosticWidget *contaminationPanel() const { return m_contamination; }
    DiagnosticPanelWidget *diagnosticPanel() const { return m_diagnostic; }
    PlotAreaForm *plotForm() const;
    MeasurementPlotWidget *scanLayer() { return &m_scanLayer; }
    AreaView *areaView() const;
    OperationProgress *progressPanel() const { return m_progress; }
    const QVector<DockPanelEntry> &dockPanels() const { return m_docks->dockPanels(); }
    QMenu *dockMenu() const;
    void applyDockPanelModel(const QJsonObject &model);

    // The page takes its sensor's live scans itself, each one its host's condition lets
    // through (all without one): another mode's page shown leaves them to that page.
    void setLiveScanCondition(std::function<bool()> condition)
    {
        m_liveScanCondition = std::move(condition);
    }

public Q_SLOTS:
    virtual void measurementReady(const SafetyLogData &log);
    void logPlayerMeasurementReady(const MeasurementResponse &scan,
                                   const SafetyData::SafetyOperatingStatus &status);
    virtual void cancelReadOperation();
    virtual void setVersionType(int version, SensorTypeInformation::SensorModel model);
    virtual void setErrDistThreshold(int threshold);
    virtual void setErrDistLimit(long limit);
    virtual void setSensorRotation(double degrees);
    virtual void setSensorFlipped(bool flipped);
    void setErrorRangeAsZero(bool value);
    void changeSensorIndication(SafetyData::SafetySensorSettings *settings);
    void onPlotViewMouseMoved(const QPointF &rawPos, const QPointF &fixPos);

Q_SIGNALS:
    void measFileOpened();
    void monitorModeChangeReady(KSensor::ActionMode mode);
    void recordStarted();
    void recordStopped();
    void measurementPlayStarted();
    void measurementPlayEnded();
    void monitorTransitionFinished();
    void monitorRunEnded();
    void dualProtectedChanged(bool value);
    void referMonitorEnableChanged(bool value);
    void sensorModelChanged(SensorTypeInformation::SensorModel model);
    void versionTypeChanged(int version);
    void sensorModelNameChanged(QString name);
    void versionTypeNameChanged(QString name);
    void serialNumberChanged(QString number);
    void sensorRotationChanged(double degrees);
    void sensorFlipped(bool flipped);
    void zoomLevelChanged(int level);
    void plotMoved(QPointF pos);

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private Q_SLOTS:
    void monitorReadProgressStarted();
    // A read that counts its zone records shows how far it is; the bar changes with the
    // percentage, not with every record.
    void countZoneReads(int count);
    void zoneRecordRead(const ZoneDataArgs &args);
    void monitorMachineFinished();
    void startMeasurementPlay();
    void stopLogPlaying();
    void stopLogReplay();
    void restoreFromLogPlay(int index);
    void takeLiveScan(const SafetyLogData &log);

private:
    // Sizes the sensor's table to every area it can hold, as setSensor asked; the rows wait
    // until the page is shown, a read starts or the areas are used.
    void ensureAreaRows() const;
    void connectToolBox();
    void connectPlot();
    void connectMonitorMachine();
    // Area 0 under the shown area while the settings enable the reference monitor.
    void showReferenceArea();
    // What the scans feed, for the presenter.
    MonitorScanPanels scanPanels();

    QPointer<SafetySensor> m_sensor;
    // The table's rows are part of what the page shows, sized when it is first looked at.
    mutable bool m_areaRowsDue = false;
    SensorMonitorMachine *m_machine;
    QPointer<MonitorToolBox> m_toolBox;
    QPointer<PlotAreaForm> m_plotForm;
    QPointer<AreaView> m_areaView;
    QPointer<InputOutputWidget> m_ioPanel;
    PlotVisiblePanelWidget *m_plotPanel = nullptr;
    SafetyData::SafetySensorSettings *m_settings;
    OperationProgress *m_progress;
    MeasurementPlotWidget m_scanLayer;
    FirmwareProfile m_profile;
    std::function<bool()> m_liveScanCondition;
    bool m_fromConfiguration = false;
    bool m_skipSettingRead = false;
    bool m_runPending = false;
    int m_zoneRecords = 0;
    int m_zoneRecordsRead = 0;
    bool m_dualProtected = false;
    bool m_referMonitorEnable = false;

    // The contents of the docks (placed by createDocks).
    FunctionModel *m_functionModel = nullptr;
    DetectionTableModel *m_detectionModel = nullptr;
    ContaminationDiagnosticWidget *m_contamination = nullptr;
    DiagnosticPanelWidget *m_diagnostic = nullptr;
    MonitorDocks *m_docks;
    // Made once the panels it feeds are.
    std::unique_ptr<MonitorScanPresenter> m_scans;
};

#endif // SENSORMONITORWIDGET_H
