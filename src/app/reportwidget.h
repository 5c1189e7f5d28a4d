#ifndef REPORTWIDGET_H
#define REPORTWIDGET_H

#include "areas/areaobject.h"
#include "catalogue/firmwareprofile.h"
#include "protocol/detectionlogdata.h"
#include "protocol/errorlogdata.h"
#include "reportmode/reportlogprofile.h"
#include "settings/sensortypeinformation.h"

#include <QJsonArray>
#include <QPointer>
#include <QSharedPointer>
#include <QVector>
#include <QWidget>

class AreaReportWidget;
class DetectionLogReportWidget;
class ErrorLogModel;
class FunctionReportWidget;
class GeneralReportWidget;
class QLabel;
class QPushButton;
class GeneralSetting;
class QTabWidget;
class SafetySensor;
namespace SafetyData {
class SafetySensorSettings;
}

// Stand-in for the report page until it is built: the interface the main window drives, and
// the setting sheets (general, function and area) of the configuration it is handed, or, when
// it is handed none, of the configuration it reads from the connected sensor, then the sensor's
// error logs and its detection log report. Every operation is virtual so that tests of the
// main window can record the calls. It saves the configuration shown as a PDF settings report,
// without the sensor's logs, which the report page will add.
class ReportWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ReportWidget(QWidget *parent = nullptr);

    virtual void setSensor(SafetySensor *sensor);
    virtual void setProfile(const FirmwareProfile &profile) { Q_UNUSED(profile) }
    virtual void setVersionType(int version, SensorTypeInformation::SensorModel model);
    virtual void applyReportModel(const QJsonArray &model);
    virtual void setVersionInfo(const GeneralSetting &info);
    virtual void showFirstTab();
    virtual void setProtectionCount(int count);
    virtual void setSensorSettings(SafetyData::SafetySensorSettings *settings);
    virtual void setAllAreas(const QVector<QSharedPointer<AreaObject>> &areas);
    // Reads the error and detection logs from the sensor again; the stand-in reads the
    // configuration instead when it was handed none.
    virtual void refreshLogs();

    // Writes the settings report of the configuration shown; false when it was not written.
    bool saveSettingsReport(const QString &fileName);

    // How long Refresh stays disabled after the sensor confirmed a clear.
    void setRefreshDelay(int milliseconds) { m_refreshDelay = milliseconds; }

    GeneralReportWidget *generalSheet() const { return m_general; }
    FunctionReportWidget *functionSheet() const { return m_function; }
    AreaReportWidget *areaSheet() const { return m_area; }

public Q_SLOTS:
    virtual void updateErrorLog(ErrorLogData data);
    virtual void clearErrorLog();
    virtual void updateDetectionLog(QVector<DetectionLogData> data);
    virtual void clearDetectionLog();
    virtual void setSensorRotation(double degrees);
    virtual void setSensorFlipped(bool flipped);

Q_SIGNALS:
    void error(QString title, QString text);

private:
    void showConfiguration(SafetyData::SafetySensorSettings *settings);
    void showReadAreas(QVector<QSharedPointer<AreaObject>> areas);
    void retranslate();
    void readSensorLogs();
    void changeEvent(QEvent *event) override;
    void chooseReportFile();
    void logTabChanged(int index);
    // Disables the button, then asks the sensor; a refused request shows the failure and
    // leaves the button disabled until the tab is entered again.
    void requestFromSensor(QPushButton *button, bool (*request)(SafetySensor *),
                           const QString &failure);
    void refreshAfterClear(QPushButton *refresh);

    QTabWidget *m_tabs = nullptr;
    GeneralReportWidget *m_general = nullptr;
    FunctionReportWidget *m_function = nullptr;
    AreaReportWidget *m_area = nullptr;
    ErrorLogModel *m_ramErrors = nullptr;
    ErrorLogModel *m_flashErrors = nullptr;
    QLabel *m_ramCaption = nullptr;
    QLabel *m_flashCaption = nullptr;
    DetectionLogReportWidget *m_detectionReport = nullptr;
    QPointer<SafetySensor> m_sensor;
    QPointer<SafetyData::SafetySensorSettings> m_settings;
    bool m_handedSettings = false;
    QPushButton *m_saveReport = nullptr;
    int m_version = -1;
    SensorTypeInformation::SensorModel m_model = SensorTypeInformation::UnknownModel;
    QVector<QSharedPointer<AreaObject>> m_areas;
    int m_protectionCount = 1;
    ReportLogProfile m_logProfile;
    QLabel *m_errorClearMessage = nullptr;
    QLabel *m_detectionClearMessage = nullptr;
    QPushButton *m_clearErrors = nullptr;
    QPushButton *m_refreshErrors = nullptr;
    QPushButton *m_clearDetections = nullptr;
    QPushButton *m_refreshDetections = nullptr;
    int m_refreshDelay = 1000;
};

#endif // REPORTWIDGET_H
