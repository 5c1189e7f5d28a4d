#ifndef SENSOREDITIONMACHINE_H
#define SENSOREDITIONMACHINE_H

#include "protocol/ksensor.h"
#include "settings/generalsetting.h"

#include <QByteArrayList>
#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QSharedPointer>
#include <QStateMachine>
#include <QVector>

class AreaObject;
class QAbstractState;
class QState;
class SafetySensor;
namespace SafetyData {
class SafetySensorSettings;
}

// Brings the connected sensor into setting mode: pauses its information polling and its scan
// stream, asks for the password and waits for the sensor's mode change. It also carries, for
// the configuration page, the areas and settings to load once the sensor is in setting mode.
class SensorEditionMachine : public QStateMachine
{
    Q_OBJECT
public:
    using AreaList = QVector<QSharedPointer<AreaObject>>;

    explicit SensorEditionMachine(QObject *parent = nullptr);

    // Builds the states for this sensor; a null sensor is ignored. Called again, it first
    // drops every connection from the previous sensor.
    void setSensor(KSensor *sensor);

    void setAreas(const AreaList &areas) { m_areas = areas; }
    AreaList areas() const { return m_areas; }
    void setSettings(SafetyData::SafetySensorSettings *settings) { m_settings = settings; }
    SafetyData::SafetySensorSettings *settings() const { return m_settings; }
    void setReading(bool reading) { m_isReading = reading; }
    bool isReading() const { return m_isReading; }
    void setMonitor(bool monitor) { m_isMonitor = monitor; }
    bool isMonitor() const { return m_isMonitor; }
    void setEditionReturnMode(int mode) { m_returnMode = mode; }
    int editionReturnMode() const { return m_returnMode; }
    bool isSucceeded() const { return m_succeeded; }
    GeneralSetting generalSetting() const { return m_generalSetting; }

Q_SIGNALS:
    void jumpToNextTarget();
    void passwordChangeCompleted();
    void stateMachineCancelled();
    void passwordRequired();
    void generalSettingsChanged(GeneralSetting setting);
    void editModeChangeReady(KSensor::ActionMode mode, bool flashIncompleted);

private Q_SLOTS:
    void parameterInitialized();
    void SICommandStopEntered();
    void measurementStopEntered();
    void editModeChangeEntered();
    void editModeChangeFinished();
    void editModeChangeError();
    void cancelStateMachine();
    void change2EditMode(KSensor::ActionMode mode, bool flashIncompleted);
    void versionReadReady(const QByteArrayList &version);

private:
    void buildStates();
    void addTransitions(SafetySensor *sensor);

    bool m_succeeded = false;
    bool m_isReading = false;
    bool m_isMonitor = false;
    QPointer<SafetySensor> m_sensor;
    AreaList m_areas;
    SafetyData::SafetySensorSettings *m_settings;
    GeneralSetting m_generalSetting;
    int m_returnMode = 0;
    QList<QMetaObject::Connection> m_sensorConnections;
    QState *m_initialized = nullptr;
    QState *m_infoStop = nullptr;
    QState *m_measurementStop = nullptr;
    QState *m_modeChange = nullptr;
    QAbstractState *m_finished = nullptr;
    QAbstractState *m_error = nullptr;
    QAbstractState *m_cancel = nullptr;
};

#endif // SENSOREDITIONMACHINE_H
