/*
 * Prepares the sensor for the adjustment by running a linear chain of states, where an entry
 * method either sends one request as a signal or decides on the spot. The answer comes back
 * through a slot such as setConfigurationData or rebooted, which stores what is needed and emits
 * nextStateSignal to move on, or errorSignal to give up. The threshold values read go to the
 * shared OWR_AdjustParameters, while m_requestType and m_lockoutState carry data between the
 * states of one run. The two final states report the outcome as successSignal or failureSignal.
 */
#include "owr_preparationmachine.h"

#include "owr_adjustparameters.h"
#include "owr_logsmanager.h"

int OWR_PreparationMachine::s_developerModeValue = 1;

OWR_PreparationMachine::OWR_PreparationMachine(QObject *parent) : OWR_AbstractMachine(parent)
{
    using M = OWR_PreparationMachine;
    // The order matters: both thresholds are read before they are overwritten, otherwise the kept
    // values would be the disabling ones. The incomplete flag is set before the first threshold
    // changes, so an interrupted run is already marked by then. The lockout state is asked for
    // only after the restart.
    const QList<QState *> chain = {
        addEntryState(&M::entryStartState),
        addEntryState(&M::entryChangeSettingModeState),
        addEntryState(&M::entryGetContamiLowState),
        addEntryState(&M::entryGetContamiHighState),
        addEntryState(&M::entrySetContamiIncompleteState),
        addEntryState(&M::entrySetContamiLowDisableState),
        addEntryState(&M::entrySetContamiHighDisableState),
        addEntryState(&M::entryRebootState),
        addEntryState(&M::entryGetLockoutState),
        addEntryState(&M::entryCheckLockoutState),
        addEntryState(&M::entryChangeSettingModeState), // again, after the restart
        addEntryState(&M::entryChangeDeveloperModeState),
    };
    QFinalState *end = addFinalEntryState(&M::entryEndState);
    QFinalState *error = addFinalEntryState(&M::entryErrorState);
    chainStates(chain, end, error);
}

bool OWR_PreparationMachine::hasLowThreshold()
{
    // For these two types the low threshold is neither read nor written, and the high one gets a
    // different disabling value.
    const int type = OWR_AdjustParameters::instance()->productType();
    return type != OWR_AdjustParameters::VNQ && type != OWR_AdjustParameters::RTVQ;
}

void OWR_PreparationMachine::changedSettingMode()
{
    settleThenNext(QStringLiteral("OWR_PreparationMachine::changedSettingMode"));
}

void OWR_PreparationMachine::setConfigurationData(const SharpGeneralData &sharpCRData)
{
    log(QStringLiteral("OWR_PreparationMachine::setConfigurationData"));
    OWR_LogsManager::instance()->writeValue(sharpCRData.name, sharpCRData.value);
    // 0 means that no threshold request is open, so an answer arriving now cannot be assigned to
    // low or high and ends the run.
    if (m_requestType == 0) {
        emit errorSignal();
        return;
    }
    bool ok = false;
    // The text is read as hexadecimal, so "1F4" gives 500. Text that does not parse is stored as
    // -1 and the chain still goes on.
    const int value = sharpCRData.value.toInt(&ok, 16);
    // Kept so that a return before any substrate is known can put them back.
    OWR_AdjustParameters *parameters = OWR_AdjustParameters::instance();
    if (m_requestType == 1)
        parameters->setReadLowThreshold(ok ? value : -1);
    else
        parameters->setReadHighThreshold(ok ? value : -1);
    // Cleared before moving on, so a second answer to the same request takes the error branch
    // above instead of overwriting the stored threshold.
    m_requestType = 0;
    emit nextStateSignal();
}

void OWR_PreparationMachine::configurationWriteDone()
{
    // The slot is not told which value was written; the state the chain is in decides what comes
    // next.
    log(QStringLiteral("OWR_PreparationMachine::configurationWriteDone"));
    emit nextStateSignal();
}

void OWR_PreparationMachine::rebooted()
{
    log(QStringLiteral("OWR_PreparationMachine::rebooted"));
    emit nextStateSignal();
}

void OWR_PreparationMachine::errorRebooted()
{
    log(QStringLiteral("OWR_PreparationMachine::errorRebooted"));
    appendErrorMessage(calibrationFailedText());
    emit errorSignal();
}

void OWR_PreparationMachine::setLockoutState(bool state)
{
    log(QStringLiteral("OWR_PreparationMachine::setLockoutState"));
    m_lockoutState = state;
    OWR_LogsManager::instance()->writeValue(QStringLiteral("m_lockoutState"), state);
    emit nextStateSignal();
}

void OWR_PreparationMachine::entryStartState()
{
    log(QStringLiteral("OWR_PreparationMachine::entryStartState"));
    // Clears what an earlier run left behind, so neither an open request nor an old lockout answer
    // affects this one.
    m_requestType = 0;
    m_lockoutState = false;
}

void OWR_PreparationMachine::entryChangeSettingModeState()
{
    log(QStringLiteral("OWR_PreparationMachine::entryChangeSettingModeState"));
    emit changeSettingModeSignal();
}

void OWR_PreparationMachine::entryGetContamiLowState()
{
    log(QStringLiteral("OWR_PreparationMachine::entryGetContamiLowState"));
    // Without a low threshold no request goes out and no answer will come, so the state has to
    // advance itself.
    if (!hasLowThreshold()) {
        emit nextStateSignal();
        return;
    }
    m_requestType = 1;
    emit getContamiLowSignal();
}

void OWR_PreparationMachine::entryGetContamiHighState()
{
    log(QStringLiteral("OWR_PreparationMachine::entryGetContamiHighState"));
    m_requestType = 2;
    emit getContamiHighSignal();
}

void OWR_PreparationMachine::entrySetContamiIncompleteState()
{
    log(QStringLiteral("OWR_PreparationMachine::entrySetContamiIncompleteState"));
    emit setContamiIncompleteSignal(true);
}

void OWR_PreparationMachine::entrySetContamiLowDisableState()
{
    log(QStringLiteral("OWR_PreparationMachine::entrySetContamiLowDisableState"));
    if (!hasLowThreshold()) {
        emit nextStateSignal();
        return;
    }
    emit setContamiLowThresholdSignal(0);
}

void OWR_PreparationMachine::entrySetContamiHighDisableState()
{
    log(QStringLiteral("OWR_PreparationMachine::entrySetContamiHighDisableState"));
    // With a low threshold the pair written is low 0 and high 500; without one, only high 0 is
    // written.
    const int value = hasLowThreshold() ? 500 : 0;
    OWR_LogsManager::instance()->writeValue(QStringLiteral("writeThresholdValue"), value);
    emit setContamiHighThresholdSignal(value);
}

void OWR_PreparationMachine::entryRebootState()
{
    log(QStringLiteral("OWR_PreparationMachine::entryRebootState"));
    emit rebootRequestSignal(ConfirmReboot);
}

void OWR_PreparationMachine::entryGetLockoutState()
{
    log(QStringLiteral("OWR_PreparationMachine::entryGetLockoutState"));
    emit getLockoutStateSignal();
}

void OWR_PreparationMachine::entryCheckLockoutState()
{
    log(QStringLiteral("OWR_PreparationMachine::entryCheckLockoutState"));
    OWR_LogsManager::instance()->writeValue(QStringLiteral("m_lockoutState"), m_lockoutState);
    // By this point the flag and the thresholds have been written and the sensor restarted, so
    // stopping here leaves changed settings behind.
    if (m_lockoutState) {
        appendErrorMessage(tr("Sensor is in lockout state.") + QLatin1Char('\n')
                           + tr("Can not start adjustment."));
        emit errorSignal();
        return;
    }
    emit nextStateSignal();
}

void OWR_PreparationMachine::entryChangeDeveloperModeState()
{
    log(QStringLiteral("OWR_PreparationMachine::entryChangeDeveloperModeState"));
    OWR_LogsManager::instance()->writeValue(QStringLiteral("developerModeValue"),
                                            s_developerModeValue);
    emit setDeveloperModeSignal(s_developerModeValue);
}

void OWR_PreparationMachine::entryEndState()
{
    log(QStringLiteral("OWR_PreparationMachine::entryEndState"));
    emit successSignal();
}

void OWR_PreparationMachine::entryErrorState()
{
    log(QStringLiteral("OWR_PreparationMachine::entryErrorState"));
    emit failureSignal();
}
