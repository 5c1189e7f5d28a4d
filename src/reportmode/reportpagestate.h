#ifndef REPORTPAGESTATE_H
#define REPORTPAGESTATE_H

#include "areas/areaobject.h"
#include "protocol/detectionlogdata.h"
#include "reportlogprofile.h"
#include "settings/sensortypeinformation.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QVector>

class SafetySensor;
namespace SafetyData {
class SafetySensorSettings;
}

// What the report mode page shows: the configuration handed in, its areas and the sensor's
// detection log as last read or cleared. The page keeps it whether its detection log tab is made
// or not; the tab reads it when it is made and again at every change. Each part announces its
// own change, so a reader redoes only the work that part asks for.
class ReportPageState : public QObject
{
    Q_OBJECT

public:
    explicit ReportPageState(QObject *parent = nullptr);

    SafetySensor *sensor() const;
    // The configuration handed in while it lives, else the state's own blank one.
    SafetyData::SafetySensorSettings *settings() const;
    SafetyData::SafetySensorSettings *ownSettings() const { return m_ownSettings; }
    // -1 until a pair is given.
    int versionType() const { return m_versionType; }
    SensorTypeInformation::SensorModel sensorModel() const { return m_sensorModel; }
    QVector<QSharedPointer<AreaObject>> areas() const { return m_areas; }
    // -1: none known.
    int protectionCount() const { return m_protectionCount; }
    const ReportLogProfile &logProfile() const { return m_logProfile; }
    double sensorRotation() const { return m_sensorRotation; }
    bool isSensorFlipped() const { return m_sensorFlipped; }
    QVector<DetectionLogData> detectionLogs() const { return m_detectionLogs; }
    // Invalid until the log was read or cleared.
    QDateTime detectionLogUpdateTime() const { return m_detectionLogUpdateTime; }
    // The log shown comes from a read (a clear shows none).
    bool isDetectionLogRead() const { return m_detectionLogRead; }

    // A null sensor is ignored.
    void setSensor(SafetySensor *sensor);
    // Not owned; null gives the own configuration back, as does the destruction of the one
    // handed in. Announced also for the same configuration: its fields may have changed.
    void setSettings(SafetyData::SafetySensorSettings *settings);
    void setVersionType(int versionType, SensorTypeInformation::SensorModel model);
    void setAreas(const QVector<QSharedPointer<AreaObject>> &areas);
    void setProtectionCount(int count);
    void setLogProfile(const ReportLogProfile &profile);
    void setSensorRotation(double rotation);
    void setSensorFlipped(bool flipped);
    // The log as read now (read) or emptied by a clear (not read, no entries).
    void setDetectionLog(const QVector<DetectionLogData> &logs, bool read);

signals:
    void sensorChanged();
    void settingsChanged();
    void versionChanged();
    void areasChanged();
    void protectionCountChanged();
    void logProfileChanged();
    void plotViewChanged();
    void detectionLogChanged();

private:
    QPointer<SafetySensor> m_sensor;
    SafetyData::SafetySensorSettings *m_ownSettings;
    QPointer<SafetyData::SafetySensorSettings> m_settings;
    int m_versionType = -1;
    SensorTypeInformation::SensorModel m_sensorModel = SensorTypeInformation::UnknownModel;
    QVector<QSharedPointer<AreaObject>> m_areas;
    int m_protectionCount = -1;
    ReportLogProfile m_logProfile;
    double m_sensorRotation = 0;
    bool m_sensorFlipped = false;
    QVector<DetectionLogData> m_detectionLogs;
    QDateTime m_detectionLogUpdateTime;
    bool m_detectionLogRead = false;
};

#endif // REPORTPAGESTATE_H
