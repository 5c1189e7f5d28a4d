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

class GeneralSetting;
class SafetySensor;
namespace SafetyData {
class SafetySensorSettings;
}

// Stand-in for the report page until it is built: the interface the main window drives.
// Every operation is virtual so that tests of the main window can record the calls.
class ReportWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ReportWidget(QWidget *parent = nullptr);

    virtual void setSensor(SafetySensor *sensor) { Q_UNUSED(sensor) }
    virtual void setProfile(const FirmwareProfile &profile) { Q_UNUSED(profile) }
    virtual void setVersionType(int version, SensorTypeInformation::SensorModel model)
    {
        Q_UNUSED(version)
        Q_UNUSED(model)
    }
    virtual void applyReportModel(const QJsonArray &model) { Q_UNUSED(model) }
    virtual void setVersionInfo(const GeneralSetting &info) { Q_UNUSED(info) }
    virtual void showFirstTab() { }
    virtual void setProtectionCount(int count) { Q_UNUSED(count) }
    virtual void setSensorSettings(SafetyData::SafetySensorSettings *settings)
    {
        Q_UNUSED(settings)
    }
    virtual void setAllAreas(const QVector<QSharedPointer<AreaObject>> &areas) { Q_UNUSED(areas) }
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
};

#endif // REPORTWIDGET_H
