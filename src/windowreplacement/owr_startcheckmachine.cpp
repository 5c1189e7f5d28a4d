/*
 * Decides whether a window replacement may begin, by passing through a fixed chain of states. Most
 * states send a request by signal and wait for the matching slot, which emits nextStateSignal to
 * go on or errorSignal to stop; the device state check decides by itself. Results needed later,
 * such as the contamination version and the incomplete flag, go into OWR_AdjustParameters, which
 * also supplies the device state and the master/slave support.
 */
#include "owr_startcheckmachine.h"

#include "owr_adjustparameters.h"
#include "owr_logsmanager.h"

#include "settings/masterslavesetting.h"

namespace {
const int OwrLockoutDeviceState = 4;
} // namespace

OWR_StartCheckMachine::OWR_StartCheckMachine(QObject *parent) : OWR_AbstractMachine(parent)
{
    using M = OWR_StartCheckMachine;
    // The list order is the order of the run: the lockout check stands behind the sensor
    // information request, and the incomplete flag is read last.
    const QList<QState *> chain = {
        addEntryState(&M::entryStartState),
        addEntryState(&M::entrySensorInfoState),
        addEntryState(&M::entryContamiVersionState),
        addEntryState(&M::entryMSSettingState),
        addEntryState(&M::entrySharpInDeviceStateCheckState),
        addEntryState(&M::entryGetConfigurationListState),
        addEntryState(&M::entryGetContamiIncompleteState),
    };
    QFinalState *end = addFinalEntryState(&M::entryEndState);
    QFinalState *error = addFinalEntryState(&M::entryErrorState);
    chainStates(chain, end, error);
}

bool OWR_StartCheckMachine::incompleteFlagOf(const QString &value)
{
    bool ok = false;
    // Base 16 accepts "1", "01" and "0x1"; "10" is 16 and gives false. Unreadable text converts to
    // 0 and gives false as well.
    return value.toInt(&ok, 16) == 1 && ok;
}

void OWR_StartCheckMachine::setInformation()
{
    log(QStringLiteral("OWR_StartCheckMachine::setInformation"));
    emit nextStateSignal();
}

// Moves on from the version state without storing a version, unlike receiveContamiVersionSignal().
void OWR_StartCheckMachine::setContamiVersionPass()
{
    log(QStringLiteral("OWR_StartCheckMachine::setContamiVersionPass"));
    emit nextStateSignal();
}

void OWR_StartCheckMachine::receiveContamiVersionSignal(const QByteArray &data)
{
    log(QStringLiteral("OWR_StartCheckMachine::receiveContamiVersionSignal"));
    OWR_LogsManager::instance()->writeValue(QStringLiteral("data"), data);
    OWR_AdjustParameters::instance()->setContamiVersion(data);
    emit nextStateSignal();
}

void OWR_StartCheckMachine::setConfigurationList()
{
    log(QStringLiteral("OWR_StartCheckMachine::setConfigurationList"));
    emit nextStateSignal();
}

void OWR_StartCheckMachine::receiveMSSetting(MasterSlaveSetting *data)
{
    log(QStringLiteral("OWR_StartCheckMachine::receiveMSSetting"));
    // A null setting counts as disabled, so the check goes on.
    const bool enabled = data && data->enabled();
    OWR_LogsManager::instance()->writeValue(QStringLiteral("MasterSlaveSetting/Enable"), enabled);
    if (enabled) {
        appendErrorMessage(
            tr("Disable the master-slave function before the adjustment by this application."));
        emit errorSignal();
        return;
    }
    emit nextStateSignal();
}

void OWR_StartCheckMachine::setConfigurationDataSignal(const SharpGeneralData &sharpCRData)
{
    log(QStringLiteral("OWR_StartCheckMachine::setConfigurationDataSignal"));
    OWR_LogsManager::instance()->writeValue(sharpCRData.name, sharpCRData.value);
    // A value is accepted only while the flag request is pending; one that arrives unasked fails
    // the step, without adding a message here.
    if (m_waitingIncompleteFlag != 1) {
        emit errorSignal();
        return;
    }
    OWR_AdjustParameters::instance()->setContamiIncompleteFlag(incompleteFlagOf(sharpCRData.value));
    // Cleared before moving on, so that one request accepts one answer.
    m_waitingIncompleteFlag = 0;
    emit nextStateSignal();
}

void OWR_StartCheckMachine::entryStartState()
{
    log(QStringLiteral("OWR_StartCheckMachine::entryStartState"));
    m_waitingIncompleteFlag = 0;
}

void OWR_StartCheckMachine::entrySensorInfoState()
{
    log(QStringLiteral("OWR_StartCheckMachine::entrySensorInfoState"));
    emit getInformationSignal();
}

void OWR_StartCheckMachine::entryContamiVersionState()
{
    log(QStringLiteral("OWR_StartCheckMachine::entryContamiVersionState"));
    emit getContamiVersionSignal();
}

void OWR_StartCheckMachine::entryMSSettingState()
{
    log(QStringLiteral("OWR_StartCheckMachine::entryMSSettingState"));
    // A model without the setting would have nothing to answer with, so the state advances itself;
    // otherwise receiveMSSetting() decides.
    if (OWR_AdjustParameters::instance()->isMSSettingSupported()) {
        log(QStringLiteral("get ms setting"));
        emit getMSSettingSignal();
    } else {
        log(QStringLiteral("not get ms setting"));
        emit nextStateSignal();
    }
}

void OWR_StartCheckMachine::entrySharpInDeviceStateCheckState()
{
    log(QStringLiteral("OWR_StartCheckMachine::entrySharpInDeviceStateCheckState"));
    // Sends no request: it uses the state already held in OWR_AdjustParameters, which therefore
    // has to be up to date before this state is entered.
    const int state = OWR_AdjustParameters::instance()->deviceState();
    log(QStringLiteral("#IN device_state:%1").arg(state));
    // Only state 4 stops the run; any other number passes, including those that OWR_RebootMachine
    // would not regard as ready.
    if (state == OwrLockoutDeviceState) {
        log(QStringLiteral("device_state:4(STATE_LOCKOUT) adjust stop"));
        appendErrorMessage(tr("Sensor is in lockout state.") + QLatin1Char('\n')
                           + tr("Can not start adjustment."));
        emit errorSignal();
        return;
    }
    log(QStringLiteral("device_state:ok"));
    emit nextStateSignal();
}

void OWR_StartCheckMachine::entryGetConfigurationListState()
{
    log(QStringLiteral("OWR_StartCheckMachine::entryGetConfigurationListState"));
    emit getConfigurationListSignal();
}

void OWR_StartCheckMachine::entryGetContamiIncompleteState()
{
    log(QStringLiteral("OWR_StartCheckMachine::entryGetContamiIncompleteState"));
    // Set before the request goes out, because a directly connected receiver could answer during
    // the emit and would otherwise be rejected by setConfigurationDataSignal().
    m_waitingIncompleteFlag = 1;
    emit getContamiIncompleteSignal();
}

void OWR_StartCheckMachine::entryEndState()
{
    log(QStringLiteral("OWR_StartCheckMachine::entryEndState"));
    emit successSignal();
}

// The reason has been recorded, if at all, where errorSignal was emitted; this handler just
// reports the failure to the owner.
void OWR_StartCheckMachine::entryErrorState()
{
    log(QStringLiteral("OWR_StartCheckMachine::entryErrorState"));
    emit failureSignal();
}
