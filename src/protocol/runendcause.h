#ifndef RUNENDCAUSE_H
#define RUNENDCAUSE_H

#include <QList>
#include <QObject>
#include <QPointer>

class AbstractProtocol;

// What ended a machine's run on a protocol: the first ending event of the run counts. A
// failure is then told by its cause whatever follows it: a listener that closes the link on a
// refused value (the window replacement dialog does) leaves the run a refusal, and a link that
// went down first leaves it a loss, whatever the machines report afterwards and whatever state
// the link is in when they do.
class RunEndCause
{
public:
    enum Cause { None, LinkLost, Failure };

    // Notes the protocol's own ending events (the link's loss; a reply refusing what was sent,
    // the attempt limit and a sensor behaving strangely as failures) in place of the protocol
    // watched before. The context is
    // the object this one is a member of. The sensor object has its machines watch before it
    // forwards these signals, so that the cause is noted before anyone it tells can act.
    void watch(AbstractProtocol *protocol, QObject *context);
    bool isWatching(const AbstractProtocol *protocol) const { return m_watched == protocol; }

    // A new run: nothing ended it yet.
    void begin();
    // The run ended: later events are no part of it.
    void end() { m_running = false; }
    // The first cause noted while the run lasts is kept.
    void note(Cause cause);
    Cause cause() const { return m_cause; }
    bool isLinkLost() const { return m_cause == LinkLost; }

private:
    static QString refusal();

    QPointer<AbstractProtocol> m_watched;
    QList<QMetaObject::Connection> m_watches;
    bool m_running = false;
    Cause m_cause = None;
};

#endif // RUNENDCAUSE_H
