/*
 * Runs single requests through a JudgeProtocol against a simulated sensor. open() must succeed
 * before exchange(), since it gives the protocol its connection; the signal handlers then collect
 * errors while exchange() waits.
 */
#include "judgesession.h"
#include "waituntil.h"

#include "simsensor.h"

#include "protocol/commands/safetyprotocolcommandfactory.h"

#include <QSignalSpy>

JudgeSession::JudgeSession(const SensorPair &pair, SimLink::Kind kind)
    : m_pair(pair),
      m_link(kind, withIdentity(pair)),
      m_protocol(new JudgeProtocol(SafetyProtocolCommandFactory::create(pair.version, pair.model))),
      m_recorder(new SignalRecorder(m_protocol->judge()))
{
    QObject::connect(m_protocol.data(), &AbstractProtocol::errorDetected,
                     [this](const QString &name) { m_errors.append(name); });
    QObject::connect(m_protocol.data(), &AbstractProtocol::retryCountError,
                     [this] { ++m_retryCountErrors; });
}

bool JudgeSession::open()
{
    if (!m_link.open())
        return false;
    m_protocol->setConnection(m_link.connection());
    m_protocol->setReplyTimeout(3000);
    return true;
}

bool JudgeSession::exchange(const QByteArray &request)
{
    // All records are emptied before sending, so what the accessors return afterwards belongs to
    // this request alone. After a timeout they hold what had arrived until then.
    m_recorder->clear();
    m_errors.clear();
    m_retryCountErrors = 0;
    m_link.sensor()->clearRequests();
    QSignalSpy done(m_protocol.data(), &AbstractProtocol::allCommandsReceived);
    m_protocol->appendCommand(request);
    return done.wait(HangGuardMs);
}

QList<QByteArray> JudgeSession::requests() const
{
    return m_link.sensor()->requests();
}
