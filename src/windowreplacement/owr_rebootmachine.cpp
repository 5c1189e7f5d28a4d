/*
 * Restarts the sensor after a flash write as a Qt state machine. An entry handler sends a request
 * by signal, and the answer slot then moves the machine on or fails it. infoRead() leaves the
 * device state text in m_deviceState, which the check state judges: it ends the run, fails it, or
 * loops back through the information request. m_reconnectTimer bounds that loop, and it runs only
 * once a reconnection has been asked for.
 */
#include "owr_rebootmachine.h"

#include "owr_timing.h"

namespace {
// State 4, which OWR_StartCheckMachine refuses as lockout, ends the wait here too, so success of
// this machine does not rule out a lockout.
bool owrDeviceIsReady(int state)
{
    return state == 3 || state == 4;
}
} // namespace

OWR_RebootMachine::OWR_RebootMachine(QObject *parent, bool reconnect)
    : OWR_AbstractRebootMachine(parent), m_reconnect(reconnect)
{
    QState *start = addEntryState(&OWR_RebootMachine::entryStartState);
    m_sendFE = addEntryState(&OWR_RebootMachine::entrySendFEState);
    QState *reconnectState = addEntryState(&OWR_RebootMachine::entryReConnectState);
    QState *getInformation = addEntryState(&OWR_RebootMachine::entryGetInformationState);
    QState *checkDevice = addEntryState(&OWR_RebootMachine::entryCheckDeviceState);
    QFinalState *end = addFinalEntryState(&OWR_RebootMachine::entryEndState);
    QFinalState *error = addFinalEntryState(&OWR_RebootMachine::entryErrorState);
    setInitialState(start);
    // started() is emitted after the initial state has been entered, so entryStartState() has
    // reset the members before the flash end is sent.
    start->addTransition(this, &QStateMachine::started, m_sendFE);
    m_sendFE->addTransition(this, &OWR_AbstractMachine::nextStateSignal, reconnectState);
    reconnectState->addTransition(this, &OWR_AbstractMachine::nextStateSignal, getInformation);
    // Without reconnection the two polling states are skipped and the run succeeds directly.
    reconnectState->addTransition(this, &OWR_AbstractRebootMachine::notReConnectSignal, end);
    getInformation->addTransition(this, &OWR_AbstractMachine::nextStateSignal, checkDevice);
    checkDevice->addTransition(this, &OWR_AbstractMachine::nextStateSignal, end);
    checkDevice->addTransition(this, &OWR_AbstractMachine::returnStateSignal, getInformation);
    for (QState *state : { start, m_sendFE, reconnectState, getInformation, checkDevice })
        state->addTransition(this, &OWR_AbstractMachine::errorSignal, error);
}

void OWR_RebootMachine::infoRead(const QVector<SharpGeneralData> &sharpINDatas)
{
    for (const SharpGeneralData &item : sharpINDatas) {
        // The loop does not stop at a match, so the last "device_state" entry of the list counts.
        if (item.name == QLatin1String("device_state"))
            m_deviceState = item.value;
    }
    if (m_deviceState.isEmpty()) {
        appendErrorMessage(tr("Failed to obtain parameters."));
        log(QStringLiteral("Failed to obtain parameters."));
        emit errorSignal();
        return;
    }
    emit nextStateSignal();
}

void OWR_RebootMachine::receiveFlashEndCommand(SafetyProtocolCommand::ConfirmStatus status)
{
    // A completed flash end reaches this machine as closeSuccess; any other answer means the
    // sensor will not restart, so waiting on would never end.
    if (status == SafetyProtocolCommand::Confirm || !isRunning()
        || !configuration().contains(m_sendFE))
        return;
    failCalibration(
        QStringLiteral("OWR_RebootMachine::receiveFlashEndCommand [%1]").arg(int(status)));
}

void OWR_RebootMachine::entryStartState()
{
    log(QStringLiteral("OWR_RebootMachine::entryStartState"));
    log(m_reconnect ? QStringLiteral("RebootType : ConfirmReboot")
                    : QStringLiteral("RebootType : NotConnectReboot"));
    // Clears what an earlier run left, so that neither its state text nor its timer can influence
    // this one.
    m_deviceState.clear();
    m_reconnectTimer.invalidate();
}

void OWR_RebootMachine::entrySendFEState()
{
    log(QStringLiteral("OWR_RebootMachine::entrySendFEState"));
    emit writeConfirmSignal();
}

void OWR_RebootMachine::entryReConnectState()
{
    log(QStringLiteral("OWR_RebootMachine::entryReConnectState"));
    if (!m_reconnect) {
        log(QStringLiteral("notReConnectSignal"));
        emit notReConnectSignal();
        return;
    }
    // The timer starts after the restart wait, so that wait does not use up the ready limit.
    waitThen(OWR_Timing::restartWaitMs(), [this] {
        log(QStringLiteral("reConnectSignal"));
        m_reconnectTimer.restart();
        emit reConnectSignal();
    });
}

void OWR_RebootMachine::entryGetInformationState()
{
    log(QStringLiteral("OWR_RebootMachine::entryGetInformationState"));
    emit getInformationSignal();
}

void OWR_RebootMachine::entryCheckDeviceState()
{
    log(QStringLiteral("OWR_RebootMachine::entryCheckDeviceState"));
    bool ok = false;
    int state = m_deviceState.toInt(&ok, 10);
    // Text that is not a decimal number counts as state 0, which is not ready, so it leads to
    // another poll and not to an immediate failure.
    if (!ok)
        state = 0;
    log(QStringLiteral("[device_state][%1]").arg(state));
    if (owrDeviceIsReady(state)) {
        emit nextStateSignal();
        return;
    }
    // The limit is tested before the pause, so a check made just within it still gets one more
    // poll, whose result may arrive after the limit. An invalid timer fails at once.
    if (m_reconnectTimer.isValid() && m_reconnectTimer.elapsed() <= OWR_Timing::readyLimitMs()) {
        waitThen(OWR_Timing::pollWaitMs(), [this] { emit returnStateSignal(); });
        return;
    }
    failCalibration(QStringLiteral("OWR_RebootMachine::entryCheckDeviceState [timeout error]"));
}

void OWR_RebootMachine::entryEndState()
{
    log(QStringLiteral("OWR_RebootMachine::entryEndState"));
    emit successSignal();
}

void OWR_RebootMachine::entryErrorState()
{
    log(QStringLiteral("OWR_RebootMachine::entryErrorState"));
    emit failureSignal();
}
