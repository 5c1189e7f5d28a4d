/*
 * Requests the contamination table, trims the reply and saves it, as a Qt state machine that waits
 * for the reply in its second state. The caller sets the entry count before the start and answers
 * getContamiTableSignal by calling receiveContamiTable(). A reply that is too short is not an
 * error by itself; the result of the save picks success or failure.
 */
#include "owr_tablesavemachine.h"

#include "owr_logsmanager.h"

OWR_TableSaveMachine::OWR_TableSaveMachine(QObject *parent) : OWR_AbstractMachine(parent)
{
    using M = OWR_TableSaveMachine;
    QState *start = addEntryState(&M::entryStartState);
    QState *getTable = addEntryState(&M::entryGetContamiTableState);
    QState *save = addEntryState(&M::entryContamiTableSaveState);
    QFinalState *end = addFinalEntryState(&M::entryEndState);
    QFinalState *error = addFinalEntryState(&M::entryErrorState);
    setInitialState(start);
    start->addTransition(this, &QStateMachine::started, getTable);
    getTable->addTransition(this, &OWR_AbstractMachine::nextStateSignal, save);
    save->addTransition(this, &OWR_AbstractMachine::nextStateSignal, end);
    for (QState *state : { start, getTable, save })
        state->addTransition(this, &OWR_AbstractMachine::errorSignal, error);
}

// Resets the entry count too, so setTableEntryCount() has to come after this call; with a count of
// 0, receiveContamiTable() keeps nothing.
void OWR_TableSaveMachine::initializeParameter()
{
    m_contamiTable.clear();
    m_tableEntryCount = 0;
}

void OWR_TableSaveMachine::receiveContamiTable(const QVector<int> &datas)
{
    log(QStringLiteral("OWR_TableSaveMachine::receiveContamiTable"));
    m_contamiTable.clear();
    // With a count of 16, a reply of 20 values is cut to 16 and one of 15 leaves the table empty,
    // not filled with the values of an earlier reply.
    if (m_tableEntryCount > 0 && datas.size() >= m_tableEntryCount)
        m_contamiTable = datas.mid(0, m_tableEntryCount);
    OWR_LogsManager::instance()->writeValue(QStringLiteral("m_contamiTable"), m_contamiTable);
    emit nextStateSignal();
}

void OWR_TableSaveMachine::entryStartState()
{
    log(QStringLiteral("OWR_TableSaveMachine::entryStartState"));
}

void OWR_TableSaveMachine::entryGetContamiTableState()
{
    log(QStringLiteral("OWR_TableSaveMachine::entryGetContamiTableState"));
    emit getContamiTableSignal();
}

void OWR_TableSaveMachine::entryContamiTableSaveState()
{
    log(QStringLiteral("OWR_TableSaveMachine::entryContamiTableSaveState"));
    const bool saved = OWR_LogsManager::instance()->recoveryFileSave(m_contamiTable);
    OWR_LogsManager::instance()->writeValue(QStringLiteral("isSaveSuccess"), saved);
    if (saved) {
        emit nextStateSignal();
        return;
    }
    appendErrorMessage(tr("Failed to save sensor parameter."));
    const QString problem = OWR_LogsManager::instance()->problem();
    if (!problem.isEmpty())
        appendErrorMessage(problem);
    emit errorSignal();
}

void OWR_TableSaveMachine::entryEndState()
{
    log(QStringLiteral("OWR_TableSaveMachine::entryEndState"));
    emit successSignal();
}

void OWR_TableSaveMachine::entryErrorState()
{
    log(QStringLiteral("OWR_TableSaveMachine::entryErrorState"));
    emit failureSignal();
}
