/*
 * Shared base of the substrate checks: its slots take the sensor's answers and move the subclass's
 * state graph on, and the end helper publishes the decision. A subclass sets m_substrateNumber
 * from the averages kept in m_ave before it calls endWithSubstrate.
 */
#include "owr_abstractsubstratecheckmachine.h"

#include "owr_logsmanager.h"

OWR_AbstractSubstrateCheckMachine::OWR_AbstractSubstrateCheckMachine(QObject *parent)
    : OWR_AbstractMachine(parent)
{ }

QString OWR_AbstractSubstrateCheckMachine::substrateNumberText(int number)
{
    // Indexed by the SubstrateNumber values, so the order must follow the enum: 4 is the RTV
    // variant and 5 is No5.
    static const char *const texts[]
        = { "No1", "No2", "No3", "No4", "No3__VN240FPGA211A_RTV", "No5" };
    return number >= No1 && number <= No5 ? QLatin1String(texts[number])
                                          : QStringLiteral("NoSelect");
}

void OWR_AbstractSubstrateCheckMachine::changedSettingMode()
{
    settleThenNext(QStringLiteral("OWR_AbstractSubstrateCheckMachine::changedSettingMode"));
}

void OWR_AbstractSubstrateCheckMachine::changedNormalMode()
{
    settleThenNext(QStringLiteral("OWR_AbstractSubstrateCheckMachine::changedNormalMode"));
}

void OWR_AbstractSubstrateCheckMachine::configurationWriteDone()
{
    log(QStringLiteral("OWR_AbstractSubstrateCheckMachine::configurationWriteDone"));
    emit nextStateSignal();
}

void OWR_AbstractSubstrateCheckMachine::setContamiAve(const OWR_ContamiDetail &detail)
{
    log(QStringLiteral("OWR_AbstractSubstrateCheckMachine::setContamiAve"));
    // Stored before the signal, so the state entered next already finds the new averages.
    m_ave = detail.values();
    emit nextStateSignal();
}

void OWR_AbstractSubstrateCheckMachine::endWithSubstrate(const QString &className)
{
    log(className + QStringLiteral("::entryEndState"));
    // Logged before success is reported; a machine that decided nothing writes "NoSelect".
    OWR_LogsManager::instance()->writeValue(QStringLiteral("m_substrateNumber"),
                                            substrateNumberText(m_substrateNumber));
    emit successSignal();
}
