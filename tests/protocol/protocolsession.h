#ifndef PROTOCOLSESSION_H
#define PROTOCOLSESSION_H

#include "firstvnprotocol.h"
#include "sensorpairs.h"
#include "simlink.h"

#include <QScopedPointer>
#include <QStringList>

class SafetyProtocolCommand;

// A protocol with its pair's judge and builder, linked to a simulated sensor announcing the
// pair, with every engine error and retry-count error it reports recorded.
class ProtocolSession
{
public:
    ProtocolSession(const SensorPair &pair, SimLink::Kind kind,
                    const SimFixture &fixture = SimFixture::withDefaults());
    // With a protocol of the test's own class (taken over), made for the pair.
    ProtocolSession(const SensorPair &pair, SimLink::Kind kind, FirstVnProtocol *protocol,
                    const SimFixture &fixture = SimFixture::withDefaults());
    // With the protocol class of a firmware generation (taken over).
    ProtocolSession(const SensorPair &pair, SimLink::Kind kind, SafetyProtocol_t05 *protocol,
                    const SimFixture &fixture);
    ~ProtocolSession();

    bool open();
    QString failure() const { return m_link.failure(); }

    // Waits until the engine has nothing queued or awaited; false when that takes too long.
    bool settle();
    // As settle(), and then until nothing is in flight on the link either.
    bool quiesce();
    // Runs an operation on the protocol and waits for it to settle; false when the operation
    // refused or did not settle.
    template<typename Operation> bool run(Operation operation)
    {
        const bool accepted = operation(protocol());
        return settle() && accepted;
    }

    // The test protocol of a session made with one.
    FirstVnProtocol &protocol() { return *qobject_cast<FirstVnProtocol *>(m_protocol.data()); }
    SafetyProtocol_t05 &anyProtocol() { return *m_protocol; }
    SafetyProtocolCommand *judge() const { return m_judge; }
    SimSensor *sensor() const { return m_link.sensor(); }
    SimLink &link() { return m_link; }
    // Requests the sensor received since the last clearRequests (or since it opened).
    QList<QByteArray> requests() const;
    void clearRequests();
    QStringList errors() const { return m_errors; }
    int retryCountErrors() const { return m_retryCountErrors; }

private:
    SimLink m_link;
    QScopedPointer<SafetyProtocol_t05> m_protocol;
    SafetyProtocolCommand *m_judge;
    QStringList m_errors;
    int m_retryCountErrors = 0;
};

#endif // PROTOCOLSESSION_H
