/*
 * Joins a sensor object to a simulated link and brings it to the state a test starts from. The
 * constructor builds both and sets the time-outs, and open() then connects them and selects the
 * pair. After sending something, a test calls settle() or quiesce() before it counts requests,
 * because traffic advances only while the event loop runs.
 */
#include "sensorsession.h"

#include "link/sharpprotocol.h"
#include "protocol/safetyprotocol.h"
#include "protocol/sensorreadmachine.h"

#include <QTest>

SensorSession::SensorSession(const SensorPair &pair, SimLink::Kind kind,
                             const SensorProtocolTable &table, const SimFixture &fixture)
    : m_pair(pair),
      m_link(kind, withIdentity(pair, fixture)),
      m_sensor(new SafetySensor(nullptr, nullptr, table))
{
    setReplyTimeout(3000);
}

SensorSession::~SensorSession()
{
    // The sensor lets go of the link before the link goes.
    m_sensor.reset();
}

void SensorSession::setReplyTimeout(int ms)
{
    for (SafetyProtocol *protocol : m_sensor->protocols())
        protocol->setReplyTimeout(ms);
    m_sensor->sharpProtocol()->setReplyTimeout(ms);
}

bool SensorSession::open()
{
    if (!m_link.open())
        return false;
    m_sensor->setConnection(m_link.connection());
    m_sensor->clearProtocolQueues();
    m_sensor->setVersionType(m_pair.version, m_pair.model);
    m_sensor->unsetUnsupportConnection();
    // Fetched after setVersionType so that the pause is cleared for the chosen pair; a null
    // machine is skipped.
    if (SensorReadMachine *read = m_sensor->currentReadMachine())
        read->setReadIntervalWaitTime(0);
    return true;
}

bool SensorSession::settle(int timeoutMs)
{
    return QTest::qWaitFor(
        [this] {
            // With no current protocol, only the "#" protocol has to be idle.
            SafetyProtocol *protocol = m_sensor->currentProtocol();
            return (!protocol || protocol->isIdle()) && m_sensor->sharpProtocol()->isIdle();
        },
        timeoutMs);
}

bool SensorSession::quiesce(int timeoutMs)
{
    // Each wait gets the full time-out, so the default can take up to 20 seconds.
    return settle(timeoutMs) && QTest::qWaitFor([this] { return m_link.isQuiet(); }, timeoutMs);
}

int SensorSession::requestCount(const QByteArray &start) const
{
    int count = 0;
    for (const QByteArray &request : requests())
        count += request.startsWith(start) ? 1 : 0;
    return count;
}
