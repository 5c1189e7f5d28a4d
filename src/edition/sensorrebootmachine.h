#ifndef SENSORREBOOTMACHINE_H
#define SENSORREBOOTMACHINE_H

#include <QPointer>
#include <QStateMachine>

class KSensor;
class SafetySensor;

// Restarts the connected sensor: pauses the scan and sensor-information streams and sends the
// reboot request twice, the second once the first is acknowledged; the second acknowledgement
// closes the link. A refused or unanswered request, a garbled reply or a lost link ends it in
// failure, and the streams that ran before run again.
class SensorRebootMachine : public QStateMachine
{
    Q_OBJECT
public:
    explicit SensorRebootMachine(QObject *parent = nullptr);

    // Builds the states for this sensor, once; a null sensor is ignored.
    void setSensor(KSensor *sensor);
    bool isSucceeded() const { return m_succeeded; }

Q_SIGNALS:
    void nextState();
    void nextErrorState();

private Q_SLOTS:
    void parameterInitialized();
    void measurementStopped();
    void sendRebootCommand();
    void sensorRebootEnd();
    void sensorError();

private:
    QPointer<SafetySensor> m_sensor;
    bool m_succeeded = false;
    bool m_wasMeasuring = false;
    bool m_wasInforming = false;
};

#endif // SENSORREBOOTMACHINE_H
