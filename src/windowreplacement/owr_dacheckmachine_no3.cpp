/*
 * Checks the channels together, from readings of a sensor that changes its level by itself. The
 * channel and the DA value are set up once, and after that only the reading is repeated: the
 * append state assigns each reading to the low or the high set, keeps the first of either, and
 * asks for another until both are there or the reading limit is reached. m_contamiDetail holds the
 * reading that the append state works on. A subclass can change the channel step through
 * entryChangeChannelState_Func.
 */
#include "owr_dacheckmachine_no3.h"

#include "owr_logsmanager.h"
#include "owr_timing.h"

OWR_DACheckMachine_No3::OWR_DACheckMachine_No3(QObject *parent, int substrate)
    : OWR_AbstractDACheckMachine(parent)
{
    m_thresholds = thresholdsOf(substrate);
    createStates();
}

void OWR_DACheckMachine_No3::createStates()
{
    using M = OWR_DACheckMachine_No3;
    QState *secondReading = addEntryState(&M::entryGetContamiValueState);
    QState *append = addEntryState(&M::entryContamiAverageAppendState);
    QFinalState *end = addFinalEntryState(&M::entryEndState);
    QFinalState *error = addFinalEntryState(&M::entryErrorState);
    chainStates(
        { addEntryState(&M::entryStartState), addEntryState(&M::entryChangeSettingModeState),
          addEntryState(&M::entryChangeChannelState), addEntryState(&M::entryChangeDAValueState),
          addEntryState(&M::entryChangeNormalModeState),
          addEntryState(&M::entryGetContamiValueState), secondReading, append,
          addEntryState(&M::entryCheckAverageState) },
        end, error);
    // Only the second reading state is entered again: the channel and the DA value stay as
    // written, and m_readings keeps counting because the start state is not passed.
    append->addTransition(this, &OWR_AbstractMachine::returnStateSignal, secondReading);
}

void OWR_DACheckMachine_No3::entryStartState()
{
    log(QStringLiteral("OWR_DACheckMachine_No3::entryStartState"));
    resetReadings();
    m_readings = 0;
}

void OWR_DACheckMachine_No3::entryChangeSettingModeState()
{
    log(QStringLiteral("OWR_DACheckMachine_No3::entryChangeSettingModeState"));
    emit changeSettingModeSignal();
}

void OWR_DACheckMachine_No3::entryChangeChannelState()
{
    log(QStringLiteral("OWR_DACheckMachine_No3::entryChangeChannelState"));
    entryChangeChannelState_Func();
}

// The virtual part of the channel step, which a subclass can replace. An override must still move
// the machine on, by a request that gets an answer or by emitting nextStateSignal itself, or the
// run stays in this state.
void OWR_DACheckMachine_No3::entryChangeChannelState_Func()
{
    log(QStringLiteral("OWR_DACheckMachine_No3::entryChangeChannelState_Func"));
    OWR_LogsManager::instance()->writeValue(QStringLiteral("emit setContamiChSignal"), 0);
    emit setContamiChSignal(0);
}

void OWR_DACheckMachine_No3::entryChangeDAValueState()
{
    log(QStringLiteral("OWR_DACheckMachine_No3::entryChangeDAValueState"));
    OWR_LogsManager::instance()->writeValue(QStringLiteral("emit setContamiDaSignal"), 0);
    emit setContamiDaSignal(0);
}

void OWR_DACheckMachine_No3::entryChangeNormalModeState()
{
    log(QStringLiteral("OWR_DACheckMachine_No3::entryChangeNormalModeState"));
    emit changeNormalModeSignal();
}

void OWR_DACheckMachine_No3::entryGetContamiValueState()
{
    log(QStringLiteral("OWR_DACheckMachine_No3::entryGetContamiValueState"));
    emit getContamiDataSignal(OWR_ContamiDataMachine::HighLowSignalCheckType);
}

void OWR_DACheckMachine_No3::entryContamiAverageAppendState()
{
    log(QStringLiteral("OWR_DACheckMachine_No3::entryContamiAverageAppendState"));
    const bool low = m_contamiDetail.secondListValueAt(11) == 1;
    QList<QList<int>> &set = low ? m_lowValues : m_highValues;
    // Looking at the first list alone is enough, because the eight lists of a set are filled
    // together. A value missing from the reading is stored as 0.
    if (set.first().isEmpty()) {
        const QVector<int> values = m_contamiDetail.values();
        for (int i = 0; i < 8; ++i)
            set[i].append(values.value(i));
    }
    // Tested before the limit, so a last reading that completes the pair still counts: with a
    // limit of 5, four incomplete readings ask for another, and the fifth either completes the
    // pair or fails the check.
    if (!m_lowValues.first().isEmpty() && !m_highValues.first().isEmpty()) {
        emit nextStateSignal();
        return;
    }
    // Without both levels after so many readings the sensor is not alternating: give up.
    if (++m_readings >= OWR_Timing::checkReadingLimit()) {
        OWR_LogsManager::instance()->writeValue(QStringLiteral("readings"), m_readings);
        failCalibrationCheck();
        return;
    }
    emit returnStateSignal();
}

void OWR_DACheckMachine_No3::entryCheckAverageState()
{
    checkStoredReadings(QStringLiteral("OWR_DACheckMachine_No3"));
}

void OWR_DACheckMachine_No3::entryEndState()
{
    log(QStringLiteral("OWR_DACheckMachine_No3::entryEndState"));
    emit successSignal();
}

void OWR_DACheckMachine_No3::entryErrorState()
{
    log(QStringLiteral("OWR_DACheckMachine_No3::entryErrorState"));
    emit failureSignal();
}
