/*
 * Joins a protocol, its judge and a simulated sensor for tests that run whole operations. The
 * constructors all end in the one taking a SafetyProtocol_t05; open() then connects the link, and
 * settle() or quiesce() waits for the work to end. Errors add up over the whole session, as
 * clearRequests() leaves them alone.
 */
#include "protocolsession.h"

#include "simsensor.h"

#include "protocol/commands/safetyprotocolcommandfactory.h"

#include <QSignalSpy>
#include <QTest>

ProtocolSession::ProtocolSession(const SensorPair &pair, SimLink::Kind kind,
                                 const SimFixture &fixture)
    : ProtocolSession(pair, kind, new FirstVnProtocol(pair.version, pair.model), fixture)
{ }

// The cast selects the general constructor; without it this one would delegate to itself.
ProtocolSession::ProtocolSession(const SensorPair &pair, SimLink::Kind kind,
                                 FirstVnProtocol *protocol, const SimFixture &fixture)
    : ProtocolSession(pair, kind, static_cast<SafetyProtocol_t05 *>(protocol), fixture)
{ }

ProtocolSession::ProtocolSession(const SensorPair &pair, SimLink::Kind kind,
                                 SafetyProtocol_t05 *protocol, const SimFixture &fixture)
    : m_link(kind, withIdentity(pair, fixture)),
      m_protocol(protocol),
      m_judge(SafetyProtocolCommandFactory::create(pair.version, pair.model, m_protocol.data()))
{
    m_protocol->createCommandGenerator();
    m_protocol->setProtocolCommand(m_judge);
    m_protocol->setReplyTimeout(3000);
    QObject::connect(m_protocol.data(), &AbstractProtocol::errorDetected,
                     [this](const QString &name) { m_errors.append(name); });
    QObject::connect(m_protocol.data(), &AbstractProtocol::retryCountError,
                     [this] { ++m_retryCountErrors; });
}

// The reset also comes before m_errors is destroyed, which the protocol's signal handlers append
// to.
ProtocolSession::~ProtocolSession()
{
    // The protocol lets go of the link before the link goes.
    m_protocol.reset();
}

bool ProtocolSession::open()
{
    if (!m_link.open())
        return false;
    m_protocol->setConnection(m_link.connection());
    return true;
}

bool ProtocolSession::settle()
{
    return QTest::qWaitFor([this] { return m_protocol->isIdle(); }, 10000);
}

// Each wait has its own limit of 10000 ms, so this can take up to about 20 seconds; the link is
// not checked if settling fails.
bool ProtocolSession::quiesce()
{
    return settle() && QTest::qWaitFor([this] { return m_link.isQuiet(); }, 10000);
}

QList<QByteArray> ProtocolSession::requests() const
{
    return m_link.sensor()->requests();
}

void ProtocolSession::clearRequests()
{
    m_link.sensor()->clearRequests();
}
