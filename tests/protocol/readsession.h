#ifndef READSESSION_H
#define READSESSION_H

#include "protocolsession.h"

#include "areas/areatablemodel.h"
#include "protocol/sensorreadmachine.h"

// A configuration read as the sensor object runs it: the protocol's area table laid out for
// the pair, a read machine bound to the protocol, and the simulated sensor behind a link.
class ReadSession
{
public:
    ReadSession(const SensorPair &pair, SimLink::Kind kind, const SimFixture &fixture);
    // With the protocol class of a firmware generation (taken over).
    ReadSession(const SensorPair &pair, SimLink::Kind kind, SafetyProtocol_t05 *protocol,
                const SimFixture &fixture);

    bool open() { return m_session.open(); }
    QString failure() const { return m_session.failure(); }
    // Starts the machine and waits until it ends; false when it does not end in time.
    bool read(int timeoutMs = 30000);

    ProtocolSession &session() { return m_session; }
    FirstVnProtocol &protocol() { return m_session.protocol(); }
    SafetyProtocol_t05 &anyProtocol() { return m_session.anyProtocol(); }
    SimSensor *sensor() const { return m_session.sensor(); }
    AreaTableModel &table() { return m_table; }
    SensorReadMachine &machine() { return m_machine; }

private:
    ProtocolSession m_session;
    AreaTableModel m_table;
    SensorReadMachine m_machine;
};

#endif // READSESSION_H
