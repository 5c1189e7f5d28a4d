#ifndef REPORTWIDGET_H
#define REPORTWIDGET_H

#include "areas/areaobject.h"
#include "catalogue/firmwareprofile.h"
#include "protocol/detectionlogdata.h"
#include "protocol/errorlogdata.h"
#include "settings/sensortypeinformation.h"

#include <QJsonArray>
#include <QPointer>
#include <QSharedPointer>
#include <QVector>
#include <QWidget>

class GeneralSetting;
class SafetySensor;
namespace SafetyData {
class SafetySensorSettings;
}

// Stand-in for the report page until it is built: the interface the main window drives.
// Every operation is virtual so that tests of the main window can record the calls. It offers
// the configuration shown as a PDF settings report, without the sensor's logs, which the
// report page will add.
class ReportWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ReportWidget(QWidget *parent = nullptr);

    virtual void setSensor(SafetySensor *sensor) { Q_UNUSED(sensor) }
    virtual void setProfile(const FirmwareProfile &profile) { Q_UNUSED(profile) }
    virtual void setVersionType(int version, SensorTypeInformation::SensorModel model)
    {
        m_version = version;
        m_model = model;
    }
    virtual void applyReportModel(const QJsonArray &model) { Q_UNUSED(model) }
    virtual void setVersionInfo(const GeneralSetting &info) { Q_UNUSED(info) }
    virtual void showFirstTab() { }
    virtual void setProtectionCount(int count) { m_protectionCount = count; }
    virtual void setSensorSettings(SafetyData::SafetySensorSettings *settings);
    virtual void setAllAreas(const QVector<QSharedPointer<AreaObject>> &areas) { m_areas = areas; }
    // Writes the settings report of what the page was given; false when it was not written.
    bool saveSettingsReport(const QString &fileName);
    // Reads the error and detection logs from the sensor again.
    virtual void refreshLogs() { }

public Q_SLOTS:
    virtual void updateErrorLog(ErrorLogData data) { Q_UNUSED(data) }
    virtual void clearErrorLog() { }
    virtual void updateDetectionLog(QVector<DetectionLogData> data) { Q_UNUSED(data) }
    virtual void clearDetectionLog() { }
    virtual void setSensorRotation(double degrees) { Q_UNUSED(degrees) }
    virtual void setSensorFlipped(bool flipped) { Q_UNUSED(flipped) }

Q_SIGNALS:
    void error(QString title, QString text);

private:
    void chooseReportFile();

    int m_version = -1;
    SensorTypeInformation::SensorModel m_model = SensorTypeInformation::UnknownModel;
    QPointer<SafetyData::SafetySensorSettings> m_settings;
    QVector<QSharedPointer<AreaObject>> m_areas;
    int m_protectionCount = 1;
};

#endif // REPORTWIDGET_H
