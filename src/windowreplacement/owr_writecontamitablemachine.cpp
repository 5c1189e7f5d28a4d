/*
 * Writes a table to the sensor's flash and proves it by reading it back. Entry methods emit one
 * request after another, and the public slots take the answers and move the chain on, so a state
 * stays current until its answer comes. The slots share one nextStateSignal and do not look at the
 * current state, so answers must come in the order of the requests. The table and the reboot type
 * have to be set before the run.
 */
#include "owr_writecontamitablemachine.h"

#include "owr_adjustparameters.h"
#include "owr_contamireadback.h"
#include "owr_logsmanager.h"

OWR_WriteContamiTableMachine::OWR_WriteContamiTableMachine(QObject *parent)
    : OWR_AbstractMachine(parent)
{
    using M = OWR_WriteContamiTableMachine;
    // The order matters: the table goes out between the flash write start and the checksum, and
    // the read comes after the reboot step, so that it shows what the sensor holds by then.
    const QList<QState *> chain = {
        addEntryState(&M::entryStartState),
        addEntryState(&M::entrySettingModeState),
        addEntryState(&M::entryFlashWriteStateStateState),
        addEntryState(&M::entryContamiTableWriteStateState),
        addEntryState(&M::entryCrcCalculationStateState),
        addEntryState(&M::entryRebootWaitState),
        addEntryState(&M::entryContamiTableReadStateState),
        addEntryState(&M::entryContamiTableReadVerifyStateState),
    };
    QFinalState *end = addFinalEntryState(&M::entryEndState);
    QFinalState *error = addFinalEntryState(&M::entryErrorState);
    chainStates(chain, end, error);
}

void OWR_WriteContamiTableMachine::settingModeReadySignal()
{
    // Like the other answers that use settleThenNext, this one does not emit nextStateSignal
    // directly, unlike the table write and table read answers.
    settleThenNext(QStringLiteral("OWR_WriteContamiTableMachine::settingModeReadySignal"));
}

void OWR_WriteContamiTableMachine::flashWriteStartRedadySignal()
{
    settleThenNext(QStringLiteral("OWR_WriteContamiTableMachine::flashWriteStartRedadySignal"));
}

void OWR_WriteContamiTableMachine::crcCalculationDone()
{
    settleThenNext(QStringLiteral("OWR_WriteContamiTableMachine::crcCalculationDone"));
}

void OWR_WriteContamiTableMachine::rebooted()
{
    settleThenNext(QStringLiteral("OWR_WriteContamiTableMachine::rebooted"));
}

void OWR_WriteContamiTableMachine::correctionWriteDone(const QByteArray &)
{
    // The answer's bytes are not examined; whether the write worked is decided by the comparison
    // at the end of the chain.
    log(QStringLiteral("OWR_WriteContamiTableMachine::correctionWriteDone"));
    emit nextStateSignal();
}

void OWR_WriteContamiTableMachine::errorRebooted()
{
    log(QStringLiteral("OWR_WriteContamiTableMachine::errorRebooted"));
    // The message is added before the signal, so it is in place when the error state reports
    // failure.
    appendErrorMessage(calibrationFailedText());
    emit errorSignal();
}

void OWR_WriteContamiTableMachine::receiveContamiTable(const QVector<int> &datas)
{
    log(QStringLiteral("OWR_WriteContamiTableMachine::receiveContamiTable"));
    // The size of the written table is passed along, so that table must not be replaced between
    // the write and this answer. The result is stored before nextStateSignal because the verify
    // state compares it.
    m_readContamiTableValue
        = OWR_ContamiReadBack::readBackOf(datas, m_writeContamiTableValue.size());
    OWR_LogsManager::instance()->writeValue(QStringLiteral("m_readContamiTableValue"),
                                            m_readContamiTableValue);
    emit nextStateSignal();
}

void OWR_WriteContamiTableMachine::entryStartState()
{
    log(QStringLiteral("OWR_WriteContamiTableMachine::entryStartState"));
    OWR_LogsManager::instance()->writeValue(QStringLiteral("m_writeContamiTableValue"),
                                            m_writeContamiTableValue);
    // Drops the table of an earlier run, so that readContamiTableValue cannot return it after a
    // run that fails before the read.
    m_readContamiTableValue.clear();
}

void OWR_WriteContamiTableMachine::entrySettingModeState()
{
    log(QStringLiteral("OWR_WriteContamiTableMachine::entrySettingModeState"));
    emit changeSettingModeSignal();
}

void OWR_WriteContamiTableMachine::entryFlashWriteStateStateState()
{
    log(QStringLiteral("OWR_WriteContamiTableMachine::entryFlashWriteStateStateState"));
    emit flashWriteStartSignal();
}

void OWR_WriteContamiTableMachine::entryContamiTableWriteStateState()
{
    log(QStringLiteral("OWR_WriteContamiTableMachine::entryContamiTableWriteStateState"));
    emit writeContamiTable(m_writeContamiTableValue);
}

void OWR_WriteContamiTableMachine::entryCrcCalculationStateState()
{
    log(QStringLiteral("OWR_WriteContamiTableMachine::entryCrcCalculationStateState"));
    emit crcCalculation();
}

void OWR_WriteContamiTableMachine::entryRebootWaitState()
{
    log(QStringLiteral("OWR_WriteContamiTableMachine::entryRebootWaitState"));
    // This is ConfirmReboot unless setRebootType was called before this state.
    emit rebootRequestSignal(m_rebootType);
}

void OWR_WriteContamiTableMachine::entryContamiTableReadStateState()
{
    log(QStringLiteral("OWR_WriteContamiTableMachine::entryContamiTableReadStateState"));
    emit getContamiTableSignal();
}

void OWR_WriteContamiTableMachine::entryContamiTableReadVerifyStateState()
{
    log(QStringLiteral("OWR_WriteContamiTableMachine::entryContamiTableReadVerifyStateState"));
    if (!OWR_ContamiReadBack::verifyReadBack(m_writeContamiTableValue, m_readContamiTableValue)) {
        appendErrorMessage(tr("Failed to write parameter."));
        emit errorSignal();
        return;
    }
    // Cleared only after the comparison has succeeded; on a mismatch the method returns earlier
    // and leaves the recovery table in place.
    OWR_AdjustParameters::instance()->clearRecoveryTable();
    emit nextStateSignal();
}

void OWR_WriteContamiTableMachine::entryEndState()
{
    log(QStringLiteral("OWR_WriteContamiTableMachine::entryEndState"));
    emit successSignal();
}

void OWR_WriteContamiTableMachine::entryErrorState()
{
    log(QStringLiteral("OWR_WriteContamiTableMachine::entryErrorState"));
    emit failureSignal();
}
