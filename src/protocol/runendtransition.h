#ifndef RUNENDTRANSITION_H
#define RUNENDTRANSITION_H

#include "link/runendcause.h"

#include <QSignalTransition>

#include <functional>

class AbstractProtocol;
class QAbstractState;
class QState;

// The end of a machine's run by the engine: a transition on the protocol's exchangeEnded, taken
// for the causes it accepts (all when none are given), which notes the cause the signal
// carries as the run's.
class RunEndTransition : public QSignalTransition
{
    Q_OBJECT
public:
    using Accepts = std::function<bool(RunEndCause::Cause)>;

    RunEndTransition(AbstractProtocol *protocol, RunEndCause *run, QState *source,
                     QAbstractState *target, Accepts accepts = Accepts());

protected:
    bool eventTest(QEvent *event) override;
    void onTransition(QEvent *event) override;

private:
    static RunEndCause::Cause causeOf(QEvent *event);

    RunEndCause *m_run;
    Accepts m_accepts;
};

#endif // RUNENDTRANSITION_H
