#ifndef RUNENDCAUSE_H
#define RUNENDCAUSE_H

#include <QMetaType>
#include <QObject>

// What ended a machine's run on a protocol. The cause comes with the signal that ends the
// run (the engine's exchangeEnded, or the machine's own failure), and the first one of the run
// is kept: a link that goes down after the sensor refused a request leaves the run a refusal.
class RunEndCause
{
    Q_GADGET
public:
    enum Cause {
        None,
        // The link went down under the run.
        LinkLost,
        // The sensor refused the request, up to the attempt limit or until the link went down
        // while it was repeated.
        Refused,
        // No usable answer came, up to the attempt limit.
        Unanswered,
        // The value read back is not the one written.
        Differs,
        // The request could not be built or sent, or the sensor behaved strangely.
        Failure,
    };
    Q_ENUM(Cause)

    // A new run: nothing ended it yet.
    void begin();
    // The run ended: later causes are no part of it.
    void end() { m_running = false; }
    // The first cause noted while the run lasts is kept.
    void note(Cause cause);
    Cause cause() const { return m_cause; }
    bool isLinkLost() const { return m_cause == LinkLost; }

private:
    bool m_running = false;
    Cause m_cause = None;
};

Q_DECLARE_METATYPE(RunEndCause::Cause)

#endif // RUNENDCAUSE_H
