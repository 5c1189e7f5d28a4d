#ifndef SENSORMONITORMACHINE_H
#define SENSORMONITORMACHINE_H

#include "protocol/ksensor.h"

#include <QPointer>
#include <QStateMachine>

class QState;

class SafetySensor;
namespace SafetyData {
class SafetySensorSettings;
}

// Brings the connected sensor into monitoring: pauses the scan stream, returns the sensor to
// normal operation when the user comes from the configuration page, has the sensor object
// read the whole configuration and starts the scan stream again.
class SensorMonitorMachine : public QStateMachine
{
    Q_OBJECT
public:
    explicit SensorMonitorMachine(QObject *parent = nullptr);

    // Builds the graph for this sensor, once per sensor object; a null sensor is ignored.
    void buildGraph(KSensor *sensor);
    void setSkipModeChange(bool skip) { m_skipModeChange = skip; }
    void setSkipSettingRead(bool skip) { m_skipSettingRead = skip; }
    bool skipModeChange() const { return m_skipModeChange; }
    bool skipSettingRead() const { return m_skipSettingRead; }
    // The defaults of a new configuration of the monitor page's pair (the page gives its model);
    // never changed by the machine.
    SafetyData::SafetySensorSettings *settings() const { return m_settings; }
    // The final state the last run reached: 0 finished, 1 error, 2 cancelled, -1 none yet.
    int lastEnd() const { return m_lastEnd; }
    // The run is reading the sensor's configuration (not one that skips the read).
    bool isReadingSettings() const;

Q_SIGNALS:
    void jumpToNextTarget();
    void stateMachineCancelled();
    void monitorModeChangeReady(KSensor::ActionMode mode);
    void readSettingStarted();

private Q_SLOTS:
    void parameterInitialized();
    void measurementStopEntered();
    void monitorModeChangeEntered();
    void settingReadEntered();
    void measurementStartEntered();
    void monitorModeChangeFinished();
    void monitorModeChangeError();
    void cancelStateMachine();
    void change2MonitorMode(KSensor::ActionMode mode);

private:
    void endRun(int end);

    bool m_skipModeChange = false;
    bool m_skipSettingRead = false;
    int m_lastEnd = -1;
    QPointer<SafetySensor> m_sensor;
    QState *m_settingRead = nullptr;
    SafetyData::SafetySensorSettings *m_settings;
};

#endif // SENSORMONITORMACHINE_H
