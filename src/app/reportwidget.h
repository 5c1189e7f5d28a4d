#ifndef REPORTWIDGET_H
#define REPORTWIDGET_H

#include "areas/areaobject.h"
#include "catalogue/firmwareprofile.h"
#include "protocol/detectionlogdata.h"
#include "protocol/errorlogdata.h"
#include "settings/sensortypeinformation.h"

#include <QJsonArray>
#include <QSharedPointer>
#include <QVector>
#include <QWidget>

class DetectionLogReportWidget;
class ErrorLogModel;
class GeneralSetting;
class QTabWidget;
class SafetySensor;
namespace SafetyData {
class SafetySensorSettings;
}

// Stand-in for the report page until it is built: the interface the main window drives.
// Every operation is virtual so that tests of the main window can record the calls. It
// already shows the sensor's error logs and its detection log report.
class ReportWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ReportWidget(QWidget *parent = nullptr);

    virtual void setSensor(SafetySensor *sensor);
    virtual void setProfile(const FirmwareProfile &profile) { Q_UNUSED(profile) }
    virtual void setVersionType(int version, SensorTypeInformation::SensorModel model);
    virtual void applyReportModel(const QJsonArray &model) { Q_UNUSED(model) }
    virtual void setVersionInfo(const GeneralSetting &info) { Q_UNUSED(info) }
    virtual void showFirstTab() { }
    virtual void setProtectionCount(int count);
    virtual void setSensorSettings(SafetyData::SafetySensorSettings *settings);
    virtual void setAllAreas(const QVector<QSharedPointer<AreaObject>> &areas);
    // Reads the error and detection logs from the sensor again.
    virtual void refreshLogs();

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
    SafetySensor *m_sensor = nullptr;
    QTabWidget *m_tabs;
    ErrorLogModel *m_ramErrors;
    ErrorLogModel *m_flashErrors;
    DetectionLogReportWidget *m_detectionReport;
};

#endif // REPORTWIDGET_H
