#ifndef SENSORDEFAULTMACHINE_H
#define SENSORDEFAULTMACHINE_H

#include <QByteArray>
#include <QPointer>
#include <QStateMachine>

class KSensor;
class SafetySensor;

// Returns the sensor in setting mode to its factory settings: pauses the scan stream, sends
// the defaults request and, once it is acknowledged, closes the link while the sensor restarts.
class SensorDefaultMachine : public QStateMachine
{
    Q_OBJECT
public:
    explicit SensorDefaultMachine(QObject *parent = nullptr);

    // Builds the states for this sensor, once; a null sensor is ignored.
    void setSensor(KSensor *sensor);
    void setSubHeader(const QByteArray &subHeader) { m_subHeader = subHeader; }
    bool isSucceeded() const { return m_succeeded; }

Q_SIGNALS:
    void stateMachineCancelled();
    void skipToNext();

private Q_SLOTS:
    void parameterInitialized();
    void measurementStopped();
    void sensorDefaulted();
    void sensorDefaultEnd();
    void sensorDefaultError();

private:
    bool m_succeeded = false;
    QByteArray m_subHeader = "00";
    QPointer<SafetySensor> m_sensor;
};

#endif // SENSORDEFAULTMACHINE_H
