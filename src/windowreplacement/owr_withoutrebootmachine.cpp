/*
 * Ends a flash write by asking for a confirmation without a reboot, then waits before reporting
 * success. The request goes out on entering the second state; the answer comes in through
 * receiveFlashEndCommand, whose delayed nextStateSignal leads to the end state. An errorSignal in
 * either working state leads to failure instead.
 */
#include "owr_withoutrebootmachine.h"

#include "owr_timing.h"

OWR_WithOutRebootMachine::OWR_WithOutRebootMachine(QObject *parent)
    : OWR_AbstractRebootMachine(parent)
{
    QState *start = addEntryState(&OWR_WithOutRebootMachine::entryStartState);
    QState *sendFE = addEntryState(&OWR_WithOutRebootMachine::entrySendFEState);
    QFinalState *end = addFinalEntryState(&OWR_WithOutRebootMachine::entryEndState);
    QFinalState *error = addFinalEntryState(&OWR_WithOutRebootMachine::entryErrorState);
    setInitialState(start);
    // The machine emits started once its initial state is entered, so entryStartState needs no
    // signal of its own to move on.
    start->addTransition(this, &QStateMachine::started, sendFE);
    sendFE->addTransition(this, &OWR_AbstractMachine::nextStateSignal, end);
    for (QState *state : { start, sendFE })
        state->addTransition(this, &OWR_AbstractMachine::errorSignal, error);
}

void OWR_WithOutRebootMachine::infoRead(const QVector<SharpGeneralData> &sharpINDatas)
{
    Q_UNUSED(sharpINDatas)
}

void OWR_WithOutRebootMachine::receiveFlashEndCommand(SafetyProtocolCommand::ConfirmStatus status)
{
    // The status does not affect the path: any answer starts the same wait. The later
    // nextStateSignal has a transition in sendFE alone.
    Q_UNUSED(status)
    log(QStringLiteral("OWR_WithOutRebootMachine::receiveFlashEndCommand"));
    waitThen(OWR_Timing::withoutRebootWaitMs(), [this] { emit nextStateSignal(); });
}

void OWR_WithOutRebootMachine::entryStartState()
{
    log(QStringLiteral("OWR_WithOutRebootMachine::entryStartState"));
    log(QStringLiteral("RebootType : WithOutReboot"));
}

void OWR_WithOutRebootMachine::entrySendFEState()
{
    log(QStringLiteral("OWR_WithOutRebootMachine::entrySendFEState"));
    emit writeConfirmWithOutRebootSignal();
}

void OWR_WithOutRebootMachine::entryEndState()
{
    log(QStringLiteral("OWR_WithOutRebootMachine::entryEndState"));
    emit successSignal();
}

void OWR_WithOutRebootMachine::entryErrorState()
{
    log(QStringLiteral("OWR_WithOutRebootMachine::entryErrorState"));
    emit failureSignal();
}
