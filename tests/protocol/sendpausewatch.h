#ifndef SENDPAUSEWATCH_H
#define SENDPAUSEWATCH_H

#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

class AbstractProtocol;
class SimSensor;

// Counts the engine's pauses before its requests without reading a clock. A request held back
// in the pause has left the send queue but is neither sent nor awaited; a short poll sees the
// engine in that state during every pause, and only then. For each request the simulated
// sensor receives, the watch notes whether a pause came before it and the pause in force.
class SendPauseWatch : public QObject
{
public:
    SendPauseWatch(AbstractProtocol *protocol, SimSensor *sensor);

    // Per request received, in order.
    const QList<bool> &pausedBefore() const { return m_pausedBefore; }
    const QList<int> &intervals() const { return m_intervals; }
    int requests() const { return m_intervals.size(); }
    int pauses() const { return m_pausedBefore.count(true); }

private:
    void poll();
    void noteRequest();

    QPointer<AbstractProtocol> m_protocol;
    QTimer m_poll;
    bool m_seen = false;
    QList<bool> m_pausedBefore;
    QList<int> m_intervals;
};

#endif // SENDPAUSEWATCH_H
