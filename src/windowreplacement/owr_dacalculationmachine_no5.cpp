/*
 * Searches a DA value for each of eight channels at the same time, then calculates a new
 * contamination table from the values found. Each round writes all eight values in setting mode,
 * measures in normal mode and lets ChannelSearch move every unfinished channel by one step. When
 * all channels are done the table is calculated, and the DA values are then set to 0 and written
 * by a second pass through the same handlers. m_search carries the values from round to round, and
 * m_writeChannel drives both write loops.
 */
#include "owr_dacalculationmachine_no5.h"

#include "owr_logsmanager.h"
#include "owr_variablepitchsearch.h"

namespace {
const int OwrNo5StartValue = 3000;
const int OwrNo5ChannelCount = 8;
} // namespace

OWR_DACalculationMachine_No5::ChannelSearch
OWR_DACalculationMachine_No5::ChannelSearch::started(int startValue)
{
    // The three lists run in parallel, one entry per channel, and step() indexes them without a
    // size check, so they must keep the same length.
    ChannelSearch search;
    for (int i = 0; i < OwrNo5ChannelCount; ++i) {
        search.daValues.append(startValue);
        search.pitchIndex.append(0);
        search.done.append(false);
    }
    return search;
}

// Moves each unfinished channel once and returns the index of the first one whose value falls to 0
// or below, or -1. With target 10 and pitches 100, 30, 10, an average of 20 at 3000 leads to 2900;
// 8 there leads back to 3000 and on to 2970; 5 there to 2990; 12 there to 2980; 9 there back to
// 2990, where the channel is done.
int OWR_DACalculationMachine_No5::ChannelSearch::step(const QVector<int> &averages, int target,
                                                      const QList<int> &pitches)
{
    for (int i = 0; i < OwrNo5ChannelCount; ++i) {
        if (done.at(i))
            continue;
        // A missing average reads as 0 and so counts as below a positive target.
        if (averages.value(i) < target) {
            // Below the target: back up one step and go on with the next, finer pitch.
            daValues[i] += pitches.value(pitchIndex.at(i));
            ++pitchIndex[i];
            if (pitchIndex.at(i) >= pitches.size()) {
                // No finer pitch is left, so the value stays backed up and later rounds write it
                // unchanged.
                done[i] = true;
                continue;
            }
        }
        // Also runs for a channel that has just been backed up, now with the finer pitch, so the
        // next round measures a new value instead of repeating the old one.
        daValues[i] -= pitches.value(pitchIndex.at(i));
        if (daValues.at(i) <= 0)
            return i;
    }
    return -1;
}

OWR_DACalculationMachine_No5::OWR_DACalculationMachine_No5(QObject *parent)
    : OWR_AbstractDACalculationMachine(parent)
{
    createStates();
}

void OWR_DACalculationMachine_No5::createStates()
{
    using M = OWR_DACalculationMachine_No5;
    // Setting and checking have separate states for the two write passes, though the handlers are
    // the same, because each pass must loop back to its own state and continue differently
    // afterwards.
    QState *settingMode1 = addEntryState(&M::entryChangeSettingModeState);
    QState *setDa1 = addEntryState(&M::entrySetDaState);
    QState *checkWrite1 = addEntryState(&M::entryCheckWriteDAValueState);
    QState *check = addEntryState(&M::entryContamiCheckState);
    QState *setDa2 = addEntryState(&M::entrySetDaState);
    QState *checkWrite2 = addEntryState(&M::entryCheckWriteDAValueState);
    QFinalState *end = addFinalEntryState(&M::entryEndState);
    QFinalState *error = addFinalEntryState(&M::entryErrorState);
    // The order carries the data: the table is calculated while the found values are still in
    // m_search, and only then are they zeroed for the second pass. The measuring state appears
    // twice, so each round asks for two collections before the check.
    chainStates({ addEntryState(&M::entryStartState), settingMode1, setDa1, checkWrite1,
                  addEntryState(&M::entryChangeNormalModeState),
                  addEntryState(&M::entryGetContamiState), addEntryState(&M::entryGetContamiState),
                  check, addEntryState(&M::entryHighDAValueCalculateState),
                  addEntryState(&M::returnParameterState_ReadyState),
                  addEntryState(&M::entryChangeSettingModeState), setDa2, checkWrite2,
                  addEntryState(&M::entryChangeNormalModeState) },
                end, error);
    checkWrite1->addTransition(this, &OWR_AbstractMachine::returnStateSignal, setDa1);
    checkWrite2->addTransition(this, &OWR_AbstractMachine::returnStateSignal, setDa2);
    // Goes back to the setting mode and not to the start, which would reset the search to its
    // start values.
    check->addTransition(this, &OWR_AbstractMachine::returnStateSignal, settingMode1);
}

void OWR_DACalculationMachine_No5::entryStartState()
{
    log(QStringLiteral("OWR_DACalculationMachine_No5::entryStartState"));
    m_adjustTargetValue = 10;
    m_minContamiDAValue = 0;
    m_maxContamiDAValue = 4095;
    // Ordered from coarse to fine, as the search moves through the list once; the last pitch sets
    // the final resolution of 10.
    m_adjustPichList = { 100, 30, 10 };
    m_search = ChannelSearch::started(OwrNo5StartValue);
    m_newContamiTable.clear();
}

void OWR_DACalculationMachine_No5::entryChangeSettingModeState()
{
    log(QStringLiteral("OWR_DACalculationMachine_No5::entryChangeSettingModeState"));
    // Resets the write loop here, since this state comes before both passes; without it the second
    // pass would begin at channel 8.
    m_writeChannel = 0;
    QString line = QStringLiteral("WriteDaValues:");
    for (const int value : qAsConst(m_search.daValues))
        line += QString::number(value) + QLatin1Char(',');
    log(line);
    emit changeSettingModeSignal();
}

void OWR_DACalculationMachine_No5::entrySetDaState()
{
    log(QStringLiteral("OWR_DACalculationMachine_No5::entrySetDaState"));
    const int value = m_search.daValues.value(m_writeChannel);
    log(QStringLiteral("WriteCH/Da : %1/%2").arg(m_writeChannel).arg(value));
    emit setContamiChDaSignal(m_writeChannel, value);
}

void OWR_DACalculationMachine_No5::entryCheckWriteDAValueState()
{
    log(QStringLiteral("OWR_DACalculationMachine_No5::entryCheckWriteDAValueState"));
    // Counts on before the test: after channel index 7 the counter is 8 and the loop ends, so
    // indexes 0 to 7 are each written once.
    ++m_writeChannel;
    if (m_writeChannel < OwrNo5ChannelCount)
        emit returnStateSignal();
    else
        emit nextStateSignal();
}

void OWR_DACalculationMachine_No5::entryChangeNormalModeState()
{
    log(QStringLiteral("OWR_DACalculationMachine_No5::entryChangeNormalModeState"));
    emit changeNormalModeSignal();
}

void OWR_DACalculationMachine_No5::entryGetContamiState()
{
    log(QStringLiteral("OWR_DACalculationMachine_No5::entryGetContamiState"));
    emit getContamiDataSignal(OWR_ContamiDataMachine::HighLowSignalCheckType);
}

void OWR_DACalculationMachine_No5::entryContamiCheckState()
{
    log(QStringLiteral("OWR_DACalculationMachine_No5::entryContamiCheckState"));
    OWR_LogsManager::instance()->writeValue(QStringLiteral("m_ave"), m_ave);
    // The averages were measured with the values now in m_search, so step() must run exactly once
    // per round; it replaces them with those for the next.
    const int failed = m_search.step(m_ave, m_adjustTargetValue, m_adjustPichList);
    if (failed >= 0) {
        // The search counts channels from 0, the log from 1.
        OWR_LogsManager::instance()->writeValue(QStringLiteral("Error Ch"), failed + 1);
        OWR_LogsManager::instance()->writeValue(QStringLiteral("Error Da"),
                                                m_search.daValues.value(failed));
        appendErrorMessage(tr("Adjusted parameters are illegal."));
        emit errorSignal();
        // Leaves before the allDone() test so that only the error signal is emitted.
        return;
    }
    if (m_search.allDone())
        emit nextStateSignal();
    else
        emit returnStateSignal();
}

// Uses the DA values found as the new low values and lets owrCalculateContamiTable build the table
// from them and the present one, with all offsets 0 and the limits 0 and 4095. Channels it reports
// as capped are logged by number, but only its result decides between going on and failing.
void OWR_DACalculationMachine_No5::entryHighDAValueCalculateState()
{
    log(QStringLiteral("OWR_DACalculationMachine_No5::entryHighDAValueCalculateState"));
    const QList<int> noOffsets { 0, 0, 0, 0, 0, 0, 0, 0 };
    const QVector<int> newLow = m_search.daValues.toVector();
    QVector<int> newHigh;
    QList<int> capped;
    const bool good = owrCalculateContamiTable(newLow, m_contamiTable, noOffsets, noOffsets, true,
                                               m_minContamiDAValue, m_maxContamiDAValue,
                                               &m_newContamiTable, &newHigh, &capped);
    for (const int channel : capped)
        OWR_LogsManager::instance()->writeValue(QStringLiteral("CH%1").arg(channel + 1),
                                                QStringLiteral("Force set value."));
    // Logged before the result is tested, so the figures of a rejected table are in the log too.
    logTable(newLow, newHigh, nullptr, nullptr, good);
    if (!good) {
        appendErrorMessage(tr("Adjusted parameters are illegal."));
        emit errorSignal();
        return;
    }
    emit nextStateSignal();
}

void OWR_DACalculationMachine_No5::returnParameterState_ReadyState()
{
    log(QStringLiteral("OWR_DACalculationMachine_No5::returnParameterState_ReadyState"));
    // The values found have already gone into m_newContamiTable, so they can be overwritten; the
    // following write pass then sends 0 for every channel.
    for (int &value : m_search.daValues)
        value = 0;
    emit nextStateSignal();
}

void OWR_DACalculationMachine_No5::entryEndState()
{
    log(QStringLiteral("OWR_DACalculationMachine_No5::entryEndState"));
    emit successSignal();
}

void OWR_DACalculationMachine_No5::entryErrorState()
{
    log(QStringLiteral("OWR_DACalculationMachine_No5::entryErrorState"));
    emit failureSignal();
}
