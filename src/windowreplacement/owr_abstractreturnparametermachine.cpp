/*
 * Holds the steps shared by machines that write contamination settings back to the sensor. The
 * entry slot of a state emits a request signal, and the slot receiving the answer emits
 * nextStateSignal() to move on; a step with nothing to write emits it directly. The leading states
 * run from the reconnection through the optional table write to the two thresholds. The entry
 * slots for the later steps are defined here, but their states have to be added and linked after
 * the leading ones. Failures travel on errorSignal() inside the machine, and failureSignal()
 * reports them outside.
 */
#include "owr_abstractreturnparametermachine.h"

#include "owr_adjustparameters.h"
#include "owr_contamireadback.h"
#include "owr_logsmanager.h"

namespace {
// The prefix is always this base class, so the log lines read the same whichever derived machine
// is running.
QString owrReturnSlot(const char *name)
{
    return QStringLiteral("OWR_AbstractReturnParameterMachine::") + QLatin1String(name);
}
} // namespace

OWR_AbstractReturnParameterMachine::OWR_AbstractReturnParameterMachine(QObject *parent)
    : OWR_AbstractMachine(parent)
{ }

// Leaves the machine with nothing to write: -1 makes writeThreshold() skip a threshold, and the
// false flag leads past the table states. Values for a run must be set after this call, or they
// are lost.
void OWR_AbstractReturnParameterMachine::initializeParameter()
{
    m_lowThreshold = -1;
    m_highThreshold = -1;
    m_writeContamiTableValue.clear();
    m_readContamiTableValue.clear();
    m_isWriteContamiTable = false;
}

// Both conditions count: a VNQ run that wrote the table keeps the mark, while a VNQ run that only
// set thresholds has it cleared like the other models.
bool OWR_AbstractReturnParameterMachine::keepsIncompleteFlag() const
{
    // VNQ and RTVQ keep the mark after a table written back: their backup table restores it.
    const int type = OWR_AdjustParameters::instance()->productType();
    return m_isWriteContamiTable
        && (type == OWR_AdjustParameters::VNQ || type == OWR_AdjustParameters::RTVQ);
}

// Builds the chain up to the high threshold and returns the states in running order. The last one
// has no transition on nextStateSignal yet, so the caller must link it to its own next state or
// the machine stops advancing there.
QList<QState *> OWR_AbstractReturnParameterMachine::createLeadingStates(QAbstractState *error)
{
    using M = OWR_AbstractReturnParameterMachine;
    QState *start = addEntryState(&M::entryStartState);
    QState *reconnect = addEntryState(&M::entryReConnectionState);
    QState *settingMode = addEntryState(&M::entryChangeSettingModeState);
    QState *flashStart = addEntryState(&M::entrySetFlashWriteStartState);
    QState *checkWrite = addEntryState(&M::entryCheckContamiTableWriteState);
    QState *write = addEntryState(&M::entryWriteContamiTableState);
    QState *read = addEntryState(&M::entryReadContamiTableState);
    QState *verify = addEntryState(&M::entryVerifyContamiTableState);
    QState *low = addEntryState(&M::entrySetContamiLowThresholdState);
    QState *high = addEntryState(&M::entrySetContamiHighThresholdState);
    setInitialState(start);
    // The start state sends no request; it waits for started(), which Qt emits once the initial
    // state has been entered.
    start->addTransition(this, &QStateMachine::started, reconnect);
    reconnect->addTransition(this, &OWR_AbstractMachine::nextStateSignal, settingMode);
    settingMode->addTransition(this, &OWR_AbstractMachine::nextStateSignal, flashStart);
    flashStart->addTransition(this, &OWR_AbstractMachine::nextStateSignal, checkWrite);
    // Two signals make the branch: nextWriteContamiSignal leads through write, read and verify,
    // while nextStateSignal goes straight to the low threshold. Both paths meet there.
    checkWrite->addTransition(this, &M::nextWriteContamiSignal, write);
    checkWrite->addTransition(this, &OWR_AbstractMachine::nextStateSignal, low);
    write->addTransition(this, &OWR_AbstractMachine::nextStateSignal, read);
    read->addTransition(this, &OWR_AbstractMachine::nextStateSignal, verify);
    verify->addTransition(this, &OWR_AbstractMachine::nextStateSignal, low);
    low->addTransition(this, &OWR_AbstractMachine::nextStateSignal, high);
    const QList<QState *> states { start, reconnect, settingMode, flashStart, checkWrite,
                                   write, read,      verify,      low,        high };
    // Each leading state needs its own error transition; a state without one would ignore
    // errorSignal() and stay where it is.
    for (QState *state : states)
        state->addTransition(this, &OWR_AbstractMachine::errorSignal, error);
    return states;
}

// The mode change, the flash write start and the checksum pass through the settle wait; the other
// answers below move on at once.
void OWR_AbstractReturnParameterMachine::changedSettingMode()
{
    settleThenNext(owrReturnSlot("changedSettingMode"));
}

void OWR_AbstractReturnParameterMachine::flashWriteStartRedadySignal()
{
    settleThenNext(owrReturnSlot("flashWriteStartRedadySignal"));
}

void OWR_AbstractReturnParameterMachine::crcCalculationDone()
{
    settleThenNext(owrReturnSlot("crcCalculationDone"));
}

// Serves every "#" value write alike; which write was answered follows only from the state the
// machine is in.
void OWR_AbstractReturnParameterMachine::configurationWriteDone()
{
    log(owrReturnSlot("configurationWriteDone"));
    emit nextStateSignal();
}

void OWR_AbstractReturnParameterMachine::rebooted()
{
    log(owrReturnSlot("rebooted"));
    emit nextStateSignal();
}

// The text is appended before the signal, so it is already there when the error state reports the
// failure.
void OWR_AbstractReturnParameterMachine::errorRebooted()
{
    log(owrReturnSlot("errorRebooted"));
    appendErrorMessage(calibrationFailedText());
    emit errorSignal();
}

void OWR_AbstractReturnParameterMachine::correctionWriteDone(const QByteArray &)
{
    log(owrReturnSlot("correctionWriteDone"));
    emit nextStateSignal();
}

// Stores what readBackOf() makes of the reply, given the number of values written, and not the raw
// reply. This must be in place before nextStateSignal(), because the verify state compares it.
void OWR_AbstractReturnParameterMachine::receiveContamiTable(const QVector<int> &datas)
{
    log(owrReturnSlot("receiveContamiTable"));
    m_readContamiTableValue
        = OWR_ContamiReadBack::readBackOf(datas, m_writeContamiTableValue.size());
    OWR_LogsManager::instance()->writeValue(QStringLiteral("m_readContamiTableValue"),
                                            m_readContamiTableValue);
    emit nextStateSignal();
}

// The content is not used; the arrival of the information is enough to go on.
void OWR_AbstractReturnParameterMachine::infoRead(const QVector<SharpGeneralData> &)
{
    log(owrReturnSlot("infoRead"));
    emit nextStateSignal();
}

void OWR_AbstractReturnParameterMachine::reConnectSuccess()
{
    log(owrReturnSlot("reConnectSuccess"));
    emit nextStateSignal();
}

// Adds no line to the error text, unlike errorRebooted().
void OWR_AbstractReturnParameterMachine::reConnectFailed()
{
    log(owrReturnSlot("reConnectFailed"));
    emit errorSignal();
}

void OWR_AbstractReturnParameterMachine::entryStartState()
{
    log(owrReturnSlot("entryStartState"));
}

void OWR_AbstractReturnParameterMachine::entryReConnectionState()
{
    log(owrReturnSlot("entryReConnectionState"));
    emit reConnectSignal();
}

void OWR_AbstractReturnParameterMachine::entryChangeSettingModeState()
{
    log(owrReturnSlot("entryChangeSettingModeState"));
    emit changeSettingModeSignal();
}

void OWR_AbstractReturnParameterMachine::entrySetFlashWriteStartState()
{
    log(owrReturnSlot("entrySetFlashWriteStartState"));
    emit flashWriteStartSignal();
}

// Sends nothing to the sensor; it only picks the branch, and exactly one of the two signals is
// emitted.
void OWR_AbstractReturnParameterMachine::entryCheckContamiTableWriteState()
{
    log(owrReturnSlot("entryCheckContamiTableWriteState"));
    if (m_isWriteContamiTable)
        emit nextWriteContamiSignal();
    else
        emit nextStateSignal();
}

void OWR_AbstractReturnParameterMachine::entryWriteContamiTableState()
{
    log(owrReturnSlot("entryWriteContamiTableState"));
    OWR_LogsManager::instance()->writeValue(
        QStringLiteral("emit writeContamiTable / m_writeContamiTableValue"),
        m_writeContamiTableValue);
    emit writeContamiTable(m_writeContamiTableValue);
}

void OWR_AbstractReturnParameterMachine::entryReadContamiTableState()
{
    log(owrReturnSlot("entryReadContamiTableState"));
    // Cleared before the request, so values from an earlier read cannot pass the check in place of
    // the new reply.
    m_readContamiTableValue.clear();
    emit getContamiTableSignal();
}

// Compares the table written with the one read back. On a mismatch the machine goes to its error
// state, so the thresholds are not written after a bad table.
void OWR_AbstractReturnParameterMachine::entryVerifyContamiTableState()
{
    log(owrReturnSlot("entryVerifyContamiTableState"));
    if (!OWR_ContamiReadBack::verifyReadBack(m_writeContamiTableValue, m_readContamiTableValue)) {
        appendErrorMessage(tr("Failed to write parameter."));
        emit errorSignal();
        // Without this return nextStateSignal() would follow errorSignal() from the same state.
        return;
    }
    emit nextStateSignal();
}

// Writes one threshold or passes over it. With low at -1 and high at 50, the low step emits
// nextStateSignal() by itself, and the high step emits its signal with 50 and waits for the
// answer. Only -1 means "leave as is"; 0 is written like any other value.
void OWR_AbstractReturnParameterMachine::writeThreshold(
    const char *name, const char *label, int value,
    void (OWR_AbstractReturnParameterMachine::*signal)(int))
{
    OWR_LogsManager *logs = OWR_LogsManager::instance();
    logs->writeValue(QLatin1String(name), value);
    if (value == -1) {
        log(QStringLiteral("nextStateSignal"));
        emit nextStateSignal();
        return;
    }
    logs->writeValue(QLatin1String(label), value);
    emit(this->*signal)(value);
}

void OWR_AbstractReturnParameterMachine::entrySetContamiLowThresholdState()
{
    log(owrReturnSlot("entrySetContamiLowThresholdState"));
    writeThreshold("m_lowThreshold", "emit setContamiLowThresholdSignal / m_lowThreshold",
                   m_lowThreshold,
                   &OWR_AbstractReturnParameterMachine::setContamiLowThresholdSignal);
}

void OWR_AbstractReturnParameterMachine::entrySetContamiHighThresholdState()
{
    log(owrReturnSlot("entrySetContamiHighThresholdState"));
    writeThreshold("m_highThreshold", "emit setContamiHighThresholdSignal / m_highThreshold",
                   m_highThreshold,
                   &OWR_AbstractReturnParameterMachine::setContamiHighThresholdSignal);
}

// Sends 0 through the given signal; the DA selection and the developer mode are both put back this
// way. The state then waits for the write to be answered.
void OWR_AbstractReturnParameterMachine::writeFixedValue(
    const char *label, void (OWR_AbstractReturnParameterMachine::*signal)(int))
{
    OWR_LogsManager::instance()->writeValue(QLatin1String(label), 0);
    emit(this->*signal)(0);
}

void OWR_AbstractReturnParameterMachine::entrySetContamiDAState()
{
    log(owrReturnSlot("entrySetContamiDAState"));
    writeFixedValue("emit setContamiDaSignal",
                    &OWR_AbstractReturnParameterMachine::setContamiDaSignal);
}

void OWR_AbstractReturnParameterMachine::entrySetDeveloperModeState()
{
    log(owrReturnSlot("entrySetDeveloperModeState"));
    writeFixedValue("emit setDeveloperModeSignal",
                    &OWR_AbstractReturnParameterMachine::setDeveloperModeSignal);
}

void OWR_AbstractReturnParameterMachine::entrySetContamiIncompleteState()
{
    log(owrReturnSlot("entrySetContamiIncompleteState"));
    // With no write there is no answer to wait for, so the step has to move on by itself.
    if (keepsIncompleteFlag()) {
        log(QStringLiteral("not write setContamiIncompleteSignal"));
        emit nextStateSignal();
        return;
    }
    OWR_LogsManager::instance()->writeValue(QStringLiteral("emit setContamiIncompleteSignal"),
                                            false);
    // OWR_AbstractProdutCommand::setContamiIncomplete() writes false as 0, which takes the mark
    // off.
    emit setContamiIncompleteSignal(false);
}

void OWR_AbstractReturnParameterMachine::entryCrcCalculationState()
{
    log(owrReturnSlot("entryCrcCalculationState"));
    emit crcCalculation();
}

// Asks for the kind of restart whose reconnection is not waited for. Of the answering slots,
// rebooted() moves on and errorRebooted() leads to the error state.
void OWR_AbstractReturnParameterMachine::entryRebootState()
{
    log(owrReturnSlot("entryRebootState"));
    emit rebootRequestSignal(NotConnectReboot);
}

void OWR_AbstractReturnParameterMachine::entryEndState()
{
    log(owrReturnSlot("entryEndState"));
    emit successSignal();
}

// Turns the inner errorSignal() path into the outward failureSignal(), the counterpart of
// successSignal() in entryEndState().
void OWR_AbstractReturnParameterMachine::entryErrorState()
{
    log(owrReturnSlot("entryErrorState"));
    emit failureSignal();
}
