#include "sendpausewatch.h"

#include "simsensor.h"

#include "link/abstractprotocol.h"

SendPauseWatch::SendPauseWatch(AbstractProtocol *protocol, SimSensor *sensor) : m_protocol(protocol)
{
    // Due before any pause of a millisecond or more ends, so each pause is seen at least once
    // however late the event loop wakes: timers that are due fire in the order of their times.
    m_poll.setTimerType(Qt::PreciseTimer);
    m_poll.setInterval(1);
    connect(&m_poll, &QTimer::timeout, this, &SendPauseWatch::poll);
    connect(sensor, &SimSensor::requestReceived, this, &SendPauseWatch::noteRequest);
    m_poll.start();
}

void SendPauseWatch::poll()
{
    if (m_protocol && m_protocol->awaitedReplies().isEmpty() && !m_protocol->isIdle())
        m_seen = true;
}

void SendPauseWatch::noteRequest()
{
    m_pausedBefore.append(m_seen);
    m_intervals.append(m_protocol ? m_protocol->commandInterval() : -1);
    m_seen = false;
}
