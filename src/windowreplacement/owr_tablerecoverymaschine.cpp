/*
 * Runs a recovery as a Qt state machine whose entry methods do the work and emit the signals that
 * pick the next state. The incomplete flag decides whether there is anything to do; then the table
 * comes from the restoration file or, for two products, from a backup reply. Both sources fill
 * m_writeTableValue and meet in one check, and the end state hands the table to
 * OWR_AdjustParameters. Success is also reported when nothing had to be recovered;
 * writeTableValue() is empty then.
 */
#include "owr_tablerecoverymaschine.h"

#include "owr_abstractrebootmachine.h"
#include "owr_adjustparameters.h"
#include "owr_logsmanager.h"

namespace {
const int OwrMaxDaValue = 4095;
} // namespace

OWR_TableRecoveryMaschine::OWR_TableRecoveryMaschine(QObject *parent) : OWR_AbstractMachine(parent)
{
    using M = OWR_TableRecoveryMaschine;
    QState *start = addEntryState(&M::entryStartState);
    QState *checkIncomplete = addEntryState(&M::entryCheckContamiIncompleteState);
    QState *checkFile = addEntryState(&M::entryCheckContamiRecoveryFileExistsState);
    QState *readFile = addEntryState(&M::entryReadRecoveryFileState);
    QState *readBackup = addEntryState(&M::entryReadContamiBackupTableState);
    QState *checkWrite = addEntryState(&M::entryCheckWriteContamiTableState);
    QFinalState *end = addFinalEntryState(&M::entryEndState);
    QFinalState *error = addFinalEntryState(&M::entryErrorState);
    setInitialState(start);
    // started() comes after the initial state has been entered, so entryStartState() has cleared
    // the members before the flag is looked at and needs no signal of its own to go on.
    start->addTransition(this, &QStateMachine::started, checkIncomplete);
    checkIncomplete->addTransition(this, &OWR_AbstractMachine::nextStateSignal, checkFile);
    // The table is still empty from the start state, so entryEndState() hands nothing on and
    // reports success.
    checkIncomplete->addTransition(this, &M::noRecoverySignal, end);
    checkFile->addTransition(this, &M::nextFileRecoverySignal, readFile);
    checkFile->addTransition(this, &M::nextGetContamiBackupTableSignal, readBackup);
    readFile->addTransition(this, &OWR_AbstractMachine::nextStateSignal, checkWrite);
    readBackup->addTransition(this, &OWR_AbstractMachine::nextStateSignal, checkWrite);
    checkWrite->addTransition(this, &OWR_AbstractMachine::nextStateSignal, end);
    for (QState *state : { start, checkIncomplete, checkFile, readFile, readBackup, checkWrite })
        state->addTransition(this, &OWR_AbstractMachine::errorSignal, error);
}

// A count of 0 is refused first, otherwise an empty table would pass for it. With a count of 3,
// {0, 17, 4095} passes, while {0, 17} fails on its size and {0, 17, 4096} on its last value.
bool OWR_TableRecoveryMaschine::isWholeTable(const QVector<int> &table, int count)
{
    if (count <= 0 || table.size() != count)
        return false;
    for (const int value : table) {
        if (value < 0 || value > OwrMaxDaValue)
            return false;
    }
    return true;
}

// Takes the reply to getContamiBackupTableSignal and moves the machine on. Surplus values are cut
// off because isWholeTable() wants the exact count: with a count of 16, a reply of 20 values keeps
// the first 16.
void OWR_TableRecoveryMaschine::receiveContamiTable(const QVector<int> &datas)
{
    log(QStringLiteral("OWR_TableRecoveryMaschine::receiveContamiTable"));
    const int count = OWR_AdjustParameters::instance()->tableEntryCount();
    // A short reply leaves the table empty, which the next state refuses.
    m_writeTableValue = datas.size() >= count ? datas.mid(0, count) : QVector<int>();
    emit nextStateSignal();
}

void OWR_TableRecoveryMaschine::entryStartState()
{
    log(QStringLiteral("OWR_TableRecoveryMaschine::entryStartState"));
    initializeParameter();
}

void OWR_TableRecoveryMaschine::entryCheckContamiIncompleteState()
{
    log(QStringLiteral("OWR_TableRecoveryMaschine::entryCheckContamiIncompleteState"));
    const bool incomplete = OWR_AdjustParameters::instance()->contamiIncompleteFlag();
    OWR_LogsManager::instance()->writeValue(QStringLiteral("contamiIncompleteFlag"), incomplete);
    if (incomplete)
        emit nextStateSignal();
    else
        emit noRecoverySignal();
}

void OWR_TableRecoveryMaschine::entryCheckContamiRecoveryFileExistsState()
{
    log(QStringLiteral("OWR_TableRecoveryMaschine::entryCheckContamiRecoveryFileExistsState"));
    // Only the file's existence decides. When it exists but gives no whole table, the run ends in
    // the error state; the backup table is not tried after it.
    if (OWR_LogsManager::instance()->restorationFileExists())
        emit nextFileRecoverySignal();
    else
        emit nextGetContamiBackupTableSignal();
}

void OWR_TableRecoveryMaschine::entryReadRecoveryFileState()
{
    log(QStringLiteral("OWR_TableRecoveryMaschine::entryReadRecoveryFileState"));
    OWR_LogsManager *logs = OWR_LogsManager::instance();
    m_writeTableValue = logs->getContamiRecoveryTableValue();
    // Kept for entryCheckWriteContamiTableState(), which judges the table; this state goes on even
    // when the reading failed.
    m_readProblem = logs->problem();
    emit nextStateSignal();
}

void OWR_TableRecoveryMaschine::entryReadContamiBackupTableState()
{
    log(QStringLiteral("OWR_TableRecoveryMaschine::entryReadContamiBackupTableState"));
    const int type = OWR_AdjustParameters::instance()->productType();
    if (type == OWR_AdjustParameters::VNQ || type == OWR_AdjustParameters::RTVQ) {
        // No nextStateSignal here: receiveContamiTable() emits it once the reply is in.
        emit getContamiBackupTableSignal();
        return;
    }
    appendErrorMessage(tr("Restoration file does not exist."));
    log(QStringLiteral("[Error]Recovery file does not exist"));
    emit errorSignal();
}

void OWR_TableRecoveryMaschine::entryCheckWriteContamiTableState()
{
    log(QStringLiteral("OWR_TableRecoveryMaschine::entryCheckWriteContamiTableState"));
    if (!isWholeTable(m_writeTableValue, OWR_AdjustParameters::instance()->tableEntryCount())) {
        appendErrorMessage(tr("Failed to read restoration file."));
        if (!m_readProblem.isEmpty())
            appendErrorMessage(m_readProblem);
        log(QStringLiteral("[Error]Failed to read restoration file"));
        emit errorSignal();
        return;
    }
    emit nextStateSignal();
}

void OWR_TableRecoveryMaschine::entryEndState()
{
    log(QStringLiteral("OWR_TableRecoveryMaschine::entryEndState"));
    // Empty only on the way without recovery, as entryCheckWriteContamiTableState() lets no empty
    // table through.
    if (!m_writeTableValue.isEmpty()) {
        OWR_LogsManager::instance()->writeValue(QStringLiteral("m_writeTableValue"),
                                                m_writeTableValue);
        OWR_AdjustParameters::instance()->setRecoveryTable(m_writeTableValue, WithOutReboot);
    }
    emit successSignal();
}

void OWR_TableRecoveryMaschine::entryErrorState()
{
    log(QStringLiteral("OWR_TableRecoveryMaschine::entryErrorState"));
    emit failureSignal();
}
