#ifndef MONITORSCANPRESENTER_H
#define MONITORSCANPRESENTER_H

#include "diagnostics/displayratepacer.h"
#include "monitor/detectionstatusitem.h"
#include "protocol/measurementresponse.h"
#include "settings/safetyoperatingstatus.h"

#include <QCoreApplication>
#include <QHash>
#include <QMutex>
#include <QPixmap>
#include <QPointer>
#include <QQueue>
#include <QVector>

class AreaView;
class ContaminationDiagnosticWidget;
class DetectionTableModel;
class DiagnosticPanelWidget;
class FunctionModel;
class InputOutputWidget;
class MeasurementPlotWidget;
class MonitorToolBox;
class PlotAreaForm;
class PlotVisiblePanelWidget;
class SafetySensor;
namespace SafetyData {
class SafetySensorSettings;
}

// The panels a shown scan feeds. Those that may move into a dock of the main window (and go
// with it) are guarded.
struct MonitorScanPanels
{
    MeasurementPlotWidget *scanLayer = nullptr;
    QPointer<PlotAreaForm> plotForm;
    QPointer<AreaView> areaView;
    QPointer<InputOutputWidget> ioPanel;
    QPointer<MonitorToolBox> toolBox;
    FunctionModel *functionModel = nullptr;
    DetectionTableModel *detectionModel = nullptr;
    PlotVisiblePanelWidget *plotPanel = nullptr;
    ContaminationDiagnosticWidget *contamination = nullptr;
    DiagnosticPanelWidget *diagnostic = nullptr;
};

// Shows each scan, live or replayed, on the monitor page's panels: the area it was taken in,
// the detection histories of its zones, the lamps, the error indication and the
// contamination levels. Live scans also go to the recorder. The plot is drawn at most once a
// display frame, from the latest scan: a sensor can answer far faster than a screen shows.
class MonitorScanPresenter
{
    // The texts belong to the monitor page.
    Q_DECLARE_TR_FUNCTIONS(SensorMonitorWidget)
public:
    enum DetectionKind { OssdHistory = 0, WarningHistory = 1, MutingHistory = 2, ResetHistory = 3 };

    explicit MonitorScanPresenter(const MonitorScanPanels &panels);

    void useSensor(SafetySensor *sensor);
    // The settings an area switch hands to the plot and its panel.
    void useSettings(SafetyData::SafetySensorSettings *settings) { m_settings = settings; }
    // Which functions the lamps and the detection table follow.
    void setFunctionSettings(const SafetyData::SafetySensorSettings &settings);
    void setDualProtected(bool value) { m_dualProtected = value; }
    void reloadErrorTexts();

    void presentScan(const MeasurementResponse &scan,
                     const SafetyData::SafetyOperatingStatus &status, bool live);
    // No area shown: the next scan switches to its own. The area view keeps the area it
    // shows, and its editors, for that scan to take again.
    void forgetArea();
    // The areas are about to change: the area view lets go of its area as well.
    void releaseArea();
    // The lamps and the plot's error picture back to their idle look.
    void clearIndication();
    void setPlotContamination(const QPixmap &picture);
    // The plot's pace; a gathered scan is drawn now.
    DisplayRatePacer *plotPacer() { return &m_plotPacer; }

    void clearDetectionHistories();
    QQueue<qint64> detectionHistory(DetectionKind kind, int zoneIndex) const;
    QVector<DetectionStatusItem>
    buildDetectionList(const SafetyData::SafetyOperatingStatus &status) const;
    int shownArea() const { return m_shownArea; }

private:
    void switchArea(int area, bool live);
    // The area view takes the area, unless it shows one that holds the same: a read gives
    // new area objects, and the view keeps the one it shows with its editors and their rows
    // while the zones read are those it draws.
    void showInAreaView(const QSharedPointer<AreaObject> &area);
    void updateDetectionHistories(const SafetyData::SafetyOperatingStatus &status);
    void updateIndicators(const SafetyData::SafetyOperatingStatus &status);
    void updateContamination(const SafetyData::SafetyOperatingStatus &status);
    void showErrorIndication(int errorNumber);
    void plotLatestScan();

    MonitorScanPanels m_panels;
    QPointer<SafetySensor> m_sensor;
    SafetyData::SafetySensorSettings *m_settings = nullptr;
    QHash<int, QString> m_errorTexts;
    // Scaled once per error code; a lockout repeats its picture with every scan.
    QHash<int, QPixmap> m_contaminationPictures;
    qint64 m_plotContaminationKey = -1;
    QMutex m_scanMutex;
    int m_shownArea = -1;
    int m_lastAreaProtectionCount = 0;
    int m_lastAreaWarningCount = 0;
    bool m_anyMutingEnabled = false;
    bool m_anyInterlockEnabled = false;
    bool m_encoderInputEnabled = false;
    bool m_dualProtected = false;
    int m_historyLength = 100;
    QHash<int, QQueue<qint64>> m_histories[4];
    DisplayRatePacer m_plotPacer;
    MeasurementResponse m_plotScan;
    SafetyData::SafetyOperatingStatus m_plotStatus;
};

#endif // MONITORSCANPRESENTER_H
