#ifndef JUDGESESSION_H
#define JUDGESESSION_H

#include "judgeprotocol.h"
#include "sensorpairs.h"
#include "signalrecorder.h"
#include "simlink.h"

#include <QScopedPointer>
#include <QStringList>

class SimSensor;

// One pair's judge on the engine, linked to a simulated sensor that announces the pair's
// identity.
class JudgeSession
{
public:
    JudgeSession(const SensorPair &pair, SimLink::Kind kind);

    bool open();
    QString failure() const { return m_link.failure(); }

    // Sends one request and waits until the engine is done with it (accepted, or given up
    // after its attempts); false when it does not finish in time.
    bool exchange(const QByteArray &request);
    // The requests the sensor received and the judge errors the engine reported during the
    // last exchange.
    QList<QByteArray> requests() const;
    QStringList errors() const { return m_errors; }
    int retryCountErrors() const { return m_retryCountErrors; }

    SimSensor *sensor() const { return m_link.sensor(); }
    JudgeProtocol &protocol() { return *m_protocol; }
    SignalRecorder &recorder() { return *m_recorder; }
    const SensorPair &pair() const { return m_pair; }

private:
    SensorPair m_pair;
    SimLink m_link;
    QScopedPointer<JudgeProtocol> m_protocol;
    QScopedPointer<SignalRecorder> m_recorder;
    QStringList m_errors;
    int m_retryCountErrors = 0;
};

#endif // JUDGESESSION_H
