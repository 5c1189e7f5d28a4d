/*
 * Holds the steps that DA calculations share: slots that take in the answers to a calculation's
 * requests and move the state machine on, and the log of the finished table. After data or a
 * completed write nextStateSignal follows at once, after a mode change only when the settle wait
 * is over. The states themselves come from createStates in a subclass.
 */
#include "owr_abstractdacalculationmachine.h"

#include "owr_logsmanager.h"

OWR_AbstractDACalculationMachine::OWR_AbstractDACalculationMachine(QObject *parent)
    : OWR_AbstractMachine(parent)
{ }

void OWR_AbstractDACalculationMachine::setContamiAve(const OWR_ContamiDetail &detail)
{
    m_ave = detail.values();
    emit nextStateSignal();
}

void OWR_AbstractDACalculationMachine::configurationWriteDone()
{
    emit nextStateSignal();
}

void OWR_AbstractDACalculationMachine::changedSettingMode()
{
    settleThenNext(QStringLiteral("OWR_AbstractDACalculationMachine::changedSettingMode"));
}

void OWR_AbstractDACalculationMachine::changedNormalMode()
{
    settleThenNext(QStringLiteral("OWR_AbstractDACalculationMachine::changedNormalMode"));
}

// The table's content is ignored here; its arrival alone moves the machine on.
void OWR_AbstractDACalculationMachine::receiveContamiTable(const QVector<int> &)
{
    log(QStringLiteral("OWR_AbstractDACalculationMachine::receiveContamiTable"));
    emit nextStateSignal();
}

// The written table is taken from m_newContamiTable, so that must be filled before this call;
// result is only logged and changes no state.
void OWR_AbstractDACalculationMachine::logTable(const QVector<int> &newLow,
                                                const QVector<int> &newHigh,
                                                const QList<int> *lowOffset,
                                                const QList<int> *highOffset, bool result)
{
    OWR_LogsManager *logs = OWR_LogsManager::instance();
    log(QStringLiteral("--- Adjust table value(No offset) ---"));
    logs->writeValue(QStringLiteral("newLow_NoOffset "), newLow);
    logs->writeValue(QStringLiteral("newHigh_NoOffset"), newHigh);
    log(QStringLiteral("------"));
    if (lowOffset && highOffset) {
        log(QStringLiteral("--- Offset value ---"));
        logs->writeValue(QStringLiteral("m_lowDAValueOffset"), *lowOffset);
        logs->writeValue(QStringLiteral("m_highDAValueOffset"), *highOffset);
        log(QStringLiteral("------"));
    }
    log(QStringLiteral("--- No offset + Offset = Write table value ---"));
    logs->writeValue(QStringLiteral("m_newContamiTable"), m_newContamiTable);
    log(QStringLiteral("------"));
    logs->writeValue(QStringLiteral("isResult"), result);
}
