/*
 * Drives the search for the low DA values on the sensor and then works out the new contamination
 * table. One pass switches to setting mode, sets channel and DA value, returns to normal mode,
 * reads the contamination data twice and gives the averages to m_search, which answers with
 * another pass, the end of the search or a range error. The loop goes back to the setting mode
 * state, not to the start state, so m_search keeps its progress between passes.
 */
#include "owr_variablepitchbase.h"

#include "owr_logsmanager.h"

OWR_VariablePitchBase::OWR_VariablePitchBase(QObject *parent, int substrate)
    : OWR_AbstractDACalculationMachine(parent),
      m_substrate(substrate),
      m_constants(OWR_VariablePitchConstants::of(substrate))
{
    // A virtual call in a constructor runs this class's createStates(), not an override in a
    // subclass.
    createStates();
}

void OWR_VariablePitchBase::createStates()
{
    using M = OWR_VariablePitchBase;
    QState *settingMode = addEntryState(&M::entryChangeSettingModeState);
    QState *checkAverage = addEntryState(&M::entryCheckAverageState);
    QFinalState *end = addFinalEntryState(&M::entryEndState);
    QFinalState *error = addFinalEntryState(&M::entryErrorState);
    // The list order is the order of the steps. entryGetContamiState() is added twice to get two
    // states, so that a pass takes two readings in a row.
    chainStates({ addEntryState(&M::entryStartState), settingMode,
                  addEntryState(&M::entryChangeChannelState), addEntryState(&M::entrySetDaState),
                  addEntryState(&M::entryChangeNormalModeState),
                  addEntryState(&M::entryGetContamiState), addEntryState(&M::entryGetContamiState),
                  addEntryState(&M::entryContamiCheckState), checkAverage,
                  addEntryState(&M::entryHighDAValueCalculateState) },
                end, error);
    checkAverage->addTransition(this, &OWR_AbstractMachine::returnStateSignal, settingMode);
}

void OWR_VariablePitchBase::entryStartState()
{
    log(QStringLiteral("OWR_VariablePitchBase::entryStartState"));
    m_newContamiTable.clear();
    m_passAverages.clear();
    // Without a row of constants there is nothing to search with; entryChangeSettingModeState()
    // turns this into the error before a later state uses m_constants unchecked.
    if (!m_constants)
        return;
    m_search.start(*m_constants);
    OWR_LogsManager *logs = OWR_LogsManager::instance();
    logs->writeValue(QStringLiteral("m_lowStartValue"), m_constants->lowStartValue);
    logs->writeValue(QStringLiteral("m_adjustTargetValue"), m_constants->adjustTargetValue);
    logs->writeValue(QStringLiteral("m_lowDAValueOffset"), m_constants->lowDAValueOffset);
    logs->writeValue(QStringLiteral("m_highDAValueOffset"), m_constants->highDAValueOffset);
    logs->writeValue(QStringLiteral("m_minContamiDAValue"), m_constants->minContamiDAValue);
    logs->writeValue(QStringLiteral("m_maxContamiDAValue"), m_constants->maxContamiDAValue);
    logs->writeValue(QStringLiteral("m_adjustPichList"), m_constants->adjustPichList);
}

void OWR_VariablePitchBase::entryChangeSettingModeState()
{
    log(QStringLiteral("OWR_VariablePitchBase::entryChangeSettingModeState"));
    if (!m_constants) {
        emit errorSignal();
        return;
    }
    emit changeSettingModeSignal();
}

void OWR_VariablePitchBase::entryChangeChannelState()
{
    log(QStringLiteral("OWR_VariablePitchBase::entryChangeChannelState"));
    OWR_LogsManager::instance()->writeValue(QStringLiteral("emit setContamiChSignal"), 0);
    emit setContamiChSignal(0);
}

void OWR_VariablePitchBase::entrySetDaState()
{
    log(QStringLiteral("OWR_VariablePitchBase::entrySetDaState"));
    OWR_LogsManager::instance()->writeValue(QStringLiteral("m_currentDAValue"),
                                            m_search.currentDAValue());
    // The value comes from start() or the last addPass(), and the next addPass() takes the
    // averages as measured at it, so the search must not be advanced in between.
    emit setContamiDaSignal(m_search.currentDAValue());
}

void OWR_VariablePitchBase::entryChangeNormalModeState()
{
    log(QStringLiteral("OWR_VariablePitchBase::entryChangeNormalModeState"));
    emit changeNormalModeSignal();
}

void OWR_VariablePitchBase::entryGetContamiState()
{
    log(QStringLiteral("OWR_VariablePitchBase::entryGetContamiState_Func"));
    emit getContamiDataSignal(m_constants->dataType);
}

void OWR_VariablePitchBase::entryContamiCheckState()
{
    log(QStringLiteral("OWR_VariablePitchBase::entryContamiCheckState"));
    // The second of the two readings counts.
    m_passAverages = m_ave;
    emit nextStateSignal();
}

void OWR_VariablePitchBase::entryCheckAverageState()
{
    log(QStringLiteral("OWR_VariablePitchBase::entryCheckAverageState"));
    OWR_LogsManager::instance()->writeValue(QStringLiteral("m_ave"), m_passAverages);
    switch (m_search.addPass(m_passAverages)) {
    case OWR_VariablePitchSearch::NextPass:
        emit returnStateSignal();
        return;
    case OWR_VariablePitchSearch::Finished:
        emit nextStateSignal();
        return;
    case OWR_VariablePitchSearch::OutOfRange:
        // addPass() has already stepped, so this logs the value outside the range, for example
        // 4100 after a pass at 4000 with a pitch of 100.
        OWR_LogsManager::instance()->writeValue(QStringLiteral("Error m_currentDAValue"),
                                                m_search.currentDAValue());
        appendErrorMessage(tr("Adjusted parameters are illegal."));
        emit errorSignal();
        return;
    }
}

void OWR_VariablePitchBase::entryHighDAValueCalculateState()
{
    log(QStringLiteral("OWR_VariablePitchBase::entryHighDAValueCalculateState"));
    QVector<int> newLow;
    const QMap<int, int> found = m_search.newLowValues();
    // Turns the map into a list in channel order, which owrCalculateContamiTable() reads by index.
    for (int i = 0; i < 8; ++i)
        newLow.append(found.value(i));
    QVector<int> newHigh;
    QList<int> capped;
    const bool good = owrCalculateContamiTable(
        newLow, m_contamiTable, m_constants->lowDAValueOffset, m_constants->highDAValueOffset,
        m_constants->capsHighValues, m_constants->minContamiDAValue, m_constants->maxContamiDAValue,
        &m_newContamiTable, &newHigh, &capped);
    // Channels count from 0 in the code and from 1 in the log: index 0 is CH1.
    for (const int channel : capped)
        OWR_LogsManager::instance()->writeValue(QStringLiteral("CH%1").arg(channel + 1),
                                                QStringLiteral("Force set value."));
    logTable(newLow, newHigh, &m_constants->lowDAValueOffset, &m_constants->highDAValueOffset,
             good);
    // Tested after logTable(), so a refused table is passed to the log too. m_newContamiTable
    // already holds it, so its content counts only after successSignal.
    if (!good) {
        appendErrorMessage(tr("Adjusted parameters are illegal."));
        emit errorSignal();
        return;
    }
    emit nextStateSignal();
}

void OWR_VariablePitchBase::entryEndState()
{
    log(QStringLiteral("OWR_VariablePitchBase::entryEndState"));
    emit successSignal();
}

void OWR_VariablePitchBase::entryErrorState()
{
    log(QStringLiteral("OWR_VariablePitchBase::entryErrorState"));
    emit failureSignal();
}
