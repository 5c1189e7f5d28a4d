#ifndef REPORTWIDGET_H
#define REPORTWIDGET_H

#include "areas/areaobject.h"
#include "areas/areapicture.h"
#include "catalogue/firmwareprofile.h"
#include "files/safetyerrordata.h"
#include "protocol/detectionlogdata.h"
#include "protocol/errorlogdata.h"
#include "reportlogprofile.h"
#include "settings/sensortypeinformation.h"

#include <QDateTime>
#include <QJsonArray>
#include <QPixmap>
#include <QPointer>
#include <QSharedPointer>
#include <QTabWidget>
#include <QVector>

class AreaReportWidget;
class AreaSequenceSetting;
class DetectionLogReportWidget;
class EncoderInputSetting;
class ErrorLogModel;
class FileAreaManager;
class FunctionReportWidget;
class GeneralReportWidget;
class GeneralSetting;
class LatePage;
class QButtonGroup;
class QPushButton;
class ReportPageState;
class ReportSaveProgress;
class ReportWidgetForm;
class SafetySensor;
class SensingSetting;
namespace SafetyData {
class SafetySensorSettings;
}

// The report mode page: the configuration on three read-only setting sheets, the sensor's two
// error logs and its detection log, each log read again whenever its tab comes to the front,
// and the PDF report of all of it. The configuration is handed in by the main window; the
// sensor is used only for its logs, its link type and its error texts. The detection log's tab
// is made when it is first shown or asked for. The operations the main
// window drives are virtual so that its tests can record them.
class ReportWidget : public QTabWidget
{
    Q_OBJECT
public:
    enum Tab { ProjectTab = 0, ErrorTab = 1, DetectionTab = 2 };

    explicit ReportWidget(QWidget *parent = nullptr);
    ~ReportWidget() override;

    // A null sensor is ignored.
    virtual void setSensor(SafetySensor *sensor);
    // The page takes what it needs of the pair through setVersionType.
    virtual void setProfile(const FirmwareProfile &profile) { Q_UNUSED(profile) }
    virtual void setVersionType(int type, SensorTypeInformation::SensorModel model);
    virtual void applyReportModel(const QJsonArray &model);
    virtual void setVersionInfo(const GeneralSetting &info);
    virtual void showFirstTab();
    virtual void setProtectionCount(int count);
    // Not owned; a null pointer is ignored. Should it be destroyed, the page's own blank
    // configuration is shown again.
    virtual void setSensorSettings(SafetyData::SafetySensorSettings *settings);
    virtual void setAllAreas(const QVector<QSharedPointer<AreaObject>> &areas);
    // Selects the first tab and reads both logs from the sensor.
    virtual void refreshLogs();
    // A blank configuration (today's date, no product or user) in the page's own settings.
    void initSensorSettings();

    // The logs as the PDF report gets them, from what the error tables show.
    SafetyErrorData ramErrorData() const;
    SafetyErrorData flashErrorData() const;
    // What the pictures of the enabled areas show, and of the reference area while it is
    // monitored.
    QVector<AreaPicture> areaPictures() const;
    // Shows the progress of a report being written; made with the page.
    ReportSaveProgress *reportProgress() const { return m_reportProgress; }

    // How long Refresh stays disabled after the sensor confirmed a clear.
    void setRefreshDelay(int milliseconds) { m_refreshDelay = milliseconds; }
    int refreshDelay() const { return m_refreshDelay; }

    SafetyData::SafetySensorSettings *sensorSettings() const;
    GeneralReportWidget *generalSheet() const;
    FunctionReportWidget *functionSheet() const;
    AreaReportWidget *areaSheet() const;
    DetectionLogReportWidget *detectionLogReport() const;
    ErrorLogModel *ramErrorModel() const { return m_ramErrors; }
    ErrorLogModel *flashErrorModel() const { return m_flashErrors; }
    FileAreaManager *fileManager() const;
    QDateTime errorLogUpdateTime() const { return m_errorLogUpdateTime; }
    QDateTime detectionLogUpdateTime() const;

Q_SIGNALS:
    // For the main window's error notifier; the page raises no error through it.
    void error(QString header, QString message);
    void encoderInputChanged(EncoderInputSetting *arg);
    void areaSequenceChanged(AreaSequenceSetting *arg);
    void sensingChanged(SensingSetting *arg);

public Q_SLOTS:
    virtual void updateErrorLog(ErrorLogData data);
    virtual void clearErrorLog();
    virtual void updateDetectionLog(QVector<DetectionLogData> logs);
    virtual void clearDetectionLog();
    void onEncoderInputSet(EncoderInputSetting *arg);
    void onAreaSequenceSet(AreaSequenceSetting *arg);
    void onSensingSet(SensingSetting *arg);
    virtual void setSensorRotation(double rotation);
    virtual void setSensorFlipped(bool state);
    void setZoomLevel(int level);
    void setCenterPos(QPointF pos);

protected:
    void changeEvent(QEvent *event) override;

private Q_SLOTS:
    void clearErrorLogClicked();
    void readErrorLogClicked();
    void clearDetectLogClicked();
    void readDetectLogClicked();
    void tabEntered(int index);
    void outputPDFFile();
    void showGeneralInfo(bool toggled);
    void showFunctionInfo(bool toggled);
    void showAreaConfigration(bool toggled);

private:
    // Disables the button, then asks the sensor; a refused request shows the failure and
    // leaves the button disabled until the tab is entered again. Nothing without a connected
    // sensor.
    void requestFromSensor(QPushButton *button, bool (*request)(SafetySensor *),
                           const QString &failure);
    bool sensorConnected() const;
    void refreshAfterClear(QPushButton *refresh);
    void showErrorLogUpdateTime();
    void handReportData();
    // The areas handed last, copied into the area sheet once, when it is to show them; their
    // checks start again from the first area.
    void handAreasToSheet();
    // Runs `show` now and at each `change` of the state, while `reader` lives.
    template<typename Change, typename Show> void follow(QObject *reader, Change change, Show show);
    void followOnSheets();
    QWidget *makeDetectionLogReport(QWidget *place);
    void followOnDetectionReport(DetectionLogReportWidget *report);

    ReportWidgetForm *m_ui;
    ErrorLogModel *m_ramErrors;
    ErrorLogModel *m_flashErrors;
    QDateTime m_errorLogUpdateTime;
    ReportPageState *m_state;
    QPointer<FileAreaManager> m_fileManager;
    ReportSaveProgress *m_reportProgress;
    LatePage *m_detectionPlace;
    QPointer<DetectionLogReportWidget> m_detectionReport;
    QPointer<GeneralReportWidget> m_general;
    QPointer<FunctionReportWidget> m_function;
    QPointer<AreaReportWidget> m_area;
    QButtonGroup *m_sheetButtons;
    QPointer<EncoderInputSetting> m_encoderInput;
    QPointer<AreaSequenceSetting> m_areaSequence;
    QPointer<SensingSetting> m_sensing;
    // The area sheet has not taken the state's areas yet.
    bool m_areaSheetDue = false;
    int m_refreshDelay = 1000;
};

#endif // REPORTWIDGET_H
