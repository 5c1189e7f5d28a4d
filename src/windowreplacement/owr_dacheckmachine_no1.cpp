/*
 * Checks a calibration as a loop of passes, each of which writes one DA value and keeps one
 * reading. The chain built in createStates leads from the setting mode over the channel, the DA
 * value and the normal mode to two readings; the append state then either loops back or lets the
 * stored readings be judged. m_passCount ties the parts together, as it picks the DA value, the
 * low or the high set and the moment to stop, while m_channel moves along beside it. Both start
 * afresh in entryStartState.
 */
#include "owr_dacheckmachine_no1.h"

#include "owr_logsmanager.h"

namespace {
const int OwrRtvNo3Substrate = 4;
} // namespace

OWR_DACheckMachine_No1::OWR_DACheckMachine_No1(QObject *parent, int substrate)
    : OWR_AbstractDACheckMachine(parent)
{
    m_thresholds = thresholdsOf(substrate);
    // Inside a constructor the call goes to this class's createStates, so an override in a
    // subclass would not run here.
    createStates();
}

void OWR_DACheckMachine_No1::createStates()
{
    using M = OWR_DACheckMachine_No1;
    QState *settingMode = addEntryState(&M::entryChangeSettingModeState);
    QState *append = addEntryState(&M::entryContamiAverageAppendState);
    QFinalState *end = addFinalEntryState(&M::entryEndState);
    QFinalState *error = addFinalEntryState(&M::entryErrorState);
    chainStates({ addEntryState(&M::entryStartState), settingMode,
                  addEntryState(&M::entryChangeChannelState),
                  addEntryState(&M::entryChangeDAValueState),
                  addEntryState(&M::entryChangeNormalModeState),
                  addEntryState(&M::entryGetContamiValueState),
                  addEntryState(&M::entryGetContamiValueState), append,
                  addEntryState(&M::entryCheckAverageState) },
                end, error);
    // The loop goes back to the setting mode and not to the start state, which would reset
    // m_passCount so that the passes never ended.
    append->addTransition(this, &OWR_AbstractMachine::returnStateSignal, settingMode);
}

int OWR_DACheckMachine_No1::nextChannel(int channel)
{
    return channel >= 1 && channel <= 7 ? channel + 1 : 1;
}

bool OWR_DACheckMachine_No1::channelZero() const
{
    return m_thresholds.substrate == OwrRtvNo3Substrate;
}

void OWR_DACheckMachine_No1::entryStartState()
{
    log(QStringLiteral("OWR_DACheckMachine_No1::entryStartState"));
    m_channel = 1;
    m_passCount = 0;
    resetReadings();
}

void OWR_DACheckMachine_No1::entryChangeSettingModeState()
{
    log(QStringLiteral("OWR_DACheckMachine_No1::entryChangeSettingModeState"));
    emit changeSettingModeSignal();
}

void OWR_DACheckMachine_No1::entryChangeChannelState()
{
    log(QStringLiteral("OWR_DACheckMachine_No1::entryChangeChannelState"));
    emit setContamiChSignal(channelZero() ? 0 : m_channel);
}

void OWR_DACheckMachine_No1::entryChangeDAValueState()
{
    log(QStringLiteral("OWR_DACheckMachine_No1::entryChangeDAValueState"));
    // m_passCount is the index into the table; value() gives 0 when the table is shorter.
    emit setContamiDaSignal(m_daValues.value(m_passCount));
}

void OWR_DACheckMachine_No1::entryChangeNormalModeState()
{
    log(QStringLiteral("OWR_DACheckMachine_No1::entryChangeNormalModeState"));
    emit changeNormalModeSignal();
}

void OWR_DACheckMachine_No1::entryGetContamiValueState()
{
    log(QStringLiteral("OWR_DACheckMachine_No1::entryGetContamiValueState"));
    // The second of the two readings replaces the first.
    emit getContamiDataSignal(channelZero()
                                  ? OWR_ContamiDataMachine::LevelStep0CheckType
                                  : OWR_ContamiDataMachine::ContamiDataGetType(m_channel));
}

void OWR_DACheckMachine_No1::entryContamiAverageAppendState()
{
    log(QStringLiteral("OWR_DACheckMachine_No1::entryContamiAverageAppendState"));
    const bool low = m_passCount < 8;
    // Example: at m_passCount 9 the channel has wrapped from 8 to 1 and gone on to 2, so index 1
    // of the high set is filled; with channelZero() the index is 9 - 8 = 1 as well.
    const int channel = channelZero() ? (low ? m_passCount : m_passCount - 8) : m_channel - 1;
    QList<QList<int>> &set = low ? m_lowValues : m_highValues;
    if (channel >= 0 && channel < set.size() && set.at(channel).isEmpty())
        set[channel].append(m_contamiDetail.values().value(channel));
    if (!channelZero())
        m_channel = nextChannel(m_channel);
    ++m_passCount;
    // Compared after counting up: with sixteen DA values the pass that begins at 15 makes it 16
    // and ends the loop.
    if (m_passCount >= m_daValues.size())
        emit nextStateSignal();
    else
        emit returnStateSignal();
}

void OWR_DACheckMachine_No1::entryCheckAverageState()
{
    checkStoredReadings(QStringLiteral("OWR_DACheckMachine_No1"));
}

void OWR_DACheckMachine_No1::entryEndState()
{
    log(QStringLiteral("OWR_DACheckMachine_No1::entryEndState"));
    emit successSignal();
}

void OWR_DACheckMachine_No1::entryErrorState()
{
    log(QStringLiteral("OWR_DACheckMachine_No1::entryErrorState"));
    emit failureSignal();
}
