#ifndef SENSORDIAGNOSTICMACHINE_H
#define SENSORDIAGNOSTICMACHINE_H

#include <QStateMachine>

class SafetySensor;

// Starts the sensor-information stream when the diagnostic mode is entered: it stops in its
// started state as soon as the sensor reports the stream started, in its failed state on a
// sensor error. Without a connection it waits until it is stopped.
class SensorDiagnosticMachine : public QStateMachine
{
    Q_OBJECT
public:
    explicit SensorDiagnosticMachine(QObject *parent = nullptr);

    // Builds the states on the first sensor given; null does nothing.
    void setSensor(SafetySensor *sensor);

Q_SIGNALS:
    void stateMachineCancelled();

private Q_SLOTS:
    void informationStartEntered();
    void parameterInitialized() { }
    void cancelStateMachine() { }
    void monitorModeChangeError() { }
    void monitorModeChangeFinished() { }

private:
    SafetySensor *m_sensor = nullptr;
};

#endif // SENSORDIAGNOSTICMACHINE_H
