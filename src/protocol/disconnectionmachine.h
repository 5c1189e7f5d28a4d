#ifndef DISCONNECTIONMACHINE_H
#define DISCONNECTIONMACHINE_H

#include <QPointer>
#include <QStateMachine>
#include <QTimer>

class KSensor;
class SafetySensor;

// Prepares the disconnection of a sensor in setting mode: pauses the scan stream and the
// sensor-information polling, then returns the sensor to normal operation.
class DisconnectionMachine : public QStateMachine
{
    Q_OBJECT
public:
    explicit DisconnectionMachine(QObject *parent = nullptr);

    // Stores the sensor and builds the states; call once. A sensor that is not the
    // application's sensor object (or null) is ignored.
    void setSensor(KSensor *sensor);
    // Pause the scan stream even when it reports itself stopped (the area editing page keeps
    // it running on its own); cleared at the end of every run.
    void setForcePause(bool force) { m_forcePause = force; }
    bool isForcePause() const { return m_forcePause; }
    bool isEnded() const { return m_ended; }

    // The longest wait for the stopped scan stream before the sensor is returned to normal
    // operation all the same (the link's reply time-out).
    void setStopWait(int ms) { m_stopTimer.setInterval(ms); }
    int stopWait() const { return m_stopTimer.interval(); }

public Q_SLOTS:
    void enterMeasureState();
    void enterNormalModeState();
    void enterEndState();
    void enterErrorState();

Q_SIGNALS:
    void skipToNext();

private:
    QPointer<SafetySensor> m_sensor;
    bool m_ended = false;
    bool m_forcePause = false;
    QTimer m_stopTimer;
};

#endif // DISCONNECTIONMACHINE_H
