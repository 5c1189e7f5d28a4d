/*
 * Ties the protocol's exchangeEnded signal to a state change: eventTest filters by the cause the
 * signal carries, and onTransition notes that cause in the run.
 */
#include "runendtransition.h"

#include "link/abstractprotocol.h"

#include <QStateMachine>

RunEndTransition::RunEndTransition(AbstractProtocol *protocol, RunEndCause *run, QState *source,
                                   QAbstractState *target, Accepts accepts)
    : QSignalTransition(protocol, &AbstractProtocol::exchangeEnded, source),
      m_run(run),
      m_accepts(std::move(accepts))
{
    setTargetState(target);
}

RunEndCause::Cause RunEndTransition::causeOf(QEvent *event)
{
    const auto *signal = static_cast<QStateMachine::SignalEvent *>(event);
    return signal->arguments().value(0).value<RunEndCause::Cause>();
}

bool RunEndTransition::eventTest(QEvent *event)
{
    // The base test comes first: it establishes that this is the awaited signal event, which the
    // unchecked cast in causeOf relies on.
    if (!QSignalTransition::eventTest(event))
        return false;
    return !m_accepts || m_accepts(causeOf(event));
}

void RunEndTransition::onTransition(QEvent *event)
{
    if (m_run)
        m_run->note(causeOf(event));
}
