/*
 * Runs the sensor through a chain of states: stop the measurement, change the mode, read the
 * settings, start the measurement. Each state's entered handler either gives the sensor a command,
 * whose answering signal leads on, or emits jumpToNextTarget when there is nothing to wait for. A
 * sensor error or a cancel leaves the chain for its own final state. The two skip flags are set
 * before start() and hold for one run, because endRun() clears them in the final states.
 */
#include "monitor/sensormonitormachine.h"

#include "link/kconnection.h"
#include "protocol/safetysensor.h"
#include "settings/safetysensorsettings.h"
#include "settings/sensortypeinformation.h"

#include <QFinalState>
#include <QState>

SensorMonitorMachine::SensorMonitorMachine(QObject *parent)
    : QStateMachine(parent),
      m_settings(new SafetyData::SafetySensorSettings(this, SensorTypeInformation::UnknownModel))
{ }

void SensorMonitorMachine::buildGraph(KSensor *sensor)
{
    // The cast gives null for a null pointer and for a KSensor that is not a SafetySensor, so both
    // leave the present graph as it is.
    auto *safetySensor = qobject_cast<SafetySensor *>(sensor);
    // One graph per sensor object: a second call with the same sensor would add a second
    // set of states and a second mode notification.
    if (!safetySensor || m_sensor == safetySensor)
        return;
    // Signals of the previous sensor are cut first, then its states go. Only direct children are
    // collected, because each transition belongs to its source state and is deleted with it.
    if (m_sensor) {
        disconnect(m_sensor, nullptr, this, nullptr);
        const QList<QAbstractState *> old
            = findChildren<QAbstractState *>(QString(), Qt::FindDirectChildrenOnly);
        qDeleteAll(old);
    }
    m_sensor = safetySensor;
    using M = SensorMonitorMachine;
    using S = SafetySensor;

    auto *initial = new QState(this);
    auto *measurementStop = new QState(this);
    auto *modeChange = new QState(this);
    auto *settingRead = new QState(this);
    // Kept so that isReadingSettings() can look for this state in the active configuration.
    m_settingRead = settingRead;
    auto *measurementStart = new QState(this);
    auto *finished = new QFinalState(this);
    auto *error = new QFinalState(this);
    auto *cancelled = new QFinalState(this);
    setInitialState(initial);
    // Named so that a run can be followed state by state.
    initial->setObjectName(QStringLiteral("initial"));
    measurementStop->setObjectName(QStringLiteral("measurementStop"));
    modeChange->setObjectName(QStringLiteral("monitorModeChange"));
    settingRead->setObjectName(QStringLiteral("settingRead"));
    measurementStart->setObjectName(QStringLiteral("measurementStart"));
    finished->setObjectName(QStringLiteral("finished"));
    error->setObjectName(QStringLiteral("error"));
    cancelled->setObjectName(QStringLiteral("cancelled"));

    connect(initial, &QState::entered, this, &M::parameterInitialized);
    connect(measurementStop, &QState::entered, this, &M::measurementStopEntered);
    connect(modeChange, &QState::entered, this, &M::monitorModeChangeEntered);
    connect(settingRead, &QState::entered, this, &M::settingReadEntered);
    connect(measurementStart, &QState::entered, this, &M::measurementStartEntered);
    connect(finished, &QState::entered, this, &M::monitorModeChangeFinished);
    connect(error, &QState::entered, this, &M::monitorModeChangeError);
    connect(cancelled, &QState::entered, this, &M::cancelStateMachine);

    // The machine emits its own started signal once the initial state is entered, so a run moves
    // on from here without further help.
    initial->addTransition(this, &M::started, measurementStop);
    initial->addTransition(this, &M::stateMachineCancelled, cancelled);
    // A paused and a stopped measurement count the same here; whichever signal comes first leads
    // on.
    measurementStop->addTransition(safetySensor, &S::measurementPaused, modeChange);
    measurementStop->addTransition(safetySensor, &S::measurementStopped, modeChange);
    measurementStop->addTransition(this, &M::jumpToNextTarget, modeChange);
    modeChange->addTransition(this, &M::jumpToNextTarget, settingRead);
    modeChange->addTransition(safetySensor, &S::modeChanged, settingRead);
    settingRead->addTransition(this, &M::jumpToNextTarget, measurementStart);
    settingRead->addTransition(safetySensor, &S::allAreasReady, measurementStart);
    // This state has no jump: the run finishes only when the sensor reports that the measurement
    // has started.
    measurementStart->addTransition(safetySensor, &S::measurementStarted, finished);
    for (QState *state : { measurementStop, modeChange, settingRead, measurementStart }) {
        state->addTransition(safetySensor, &S::behavingStrangeError, error);
        state->addTransition(safetySensor, &S::retryCountError, error);
        state->addTransition(this, &M::stateMachineCancelled, cancelled);
    }
    // Not tied to a state: a mode change is passed on even while no run is active.
    connect(safetySensor, &S::modeChanged, this, &M::change2MonitorMode);
}

bool SensorMonitorMachine::isReadingSettings() const
{
    // A run that skips the read still passes through settingRead, so the flag is tested as well as
    // the state.
    return isRunning() && !m_skipSettingRead && m_settingRead
        && configuration().contains(m_settingRead);
}

void SensorMonitorMachine::parameterInitialized()
{ }

void SensorMonitorMachine::measurementStopEntered()
{
    // With no measurement running there is nothing to pause, so the jump takes the place of the
    // sensor's signal.
    if (m_sensor && m_sensor->isMeasurementRunning())
        m_sensor->pauseMeasurement();
    else
        emit jumpToNextTarget();
}

void SensorMonitorMachine::monitorModeChangeEntered()
{
    if (!m_sensor)
        return;
    if (m_skipModeChange)
        emit jumpToNextTarget();
    else
        m_sensor->shiftToNormalMode();
}

void SensorMonitorMachine::settingReadEntered()
{
    // Tested before the skip flag, so a run without a connection ends as cancelled even when no
    // read was wanted.
    if (!m_sensor || !m_sensor->isConnected()) {
        emit stateMachineCancelled();
        return;
    }
    if (m_skipSettingRead) {
        emit jumpToNextTarget();
        return;
    }
    m_sensor->readConfiguration();
    // SensorMonitorWidget opens its progress panel on this signal; a skipped read does not emit
    // it.
    emit readSettingStarted();
}

void SensorMonitorMachine::measurementStartEntered()
{
    if (m_sensor)
        m_sensor->startMeasurement();
}

// Called on entry to a final state, which comes before finished(), so lastEnd() is already set for
// handlers of that signal. stop() enters no final state and leaves the flags and m_lastEnd as they
// were.
void SensorMonitorMachine::endRun(int end)
{
    m_skipModeChange = false;
    m_skipSettingRead = false;
    m_lastEnd = end;
}

void SensorMonitorMachine::monitorModeChangeFinished()
{
    endRun(0);
}

void SensorMonitorMachine::monitorModeChangeError()
{
    endRun(1);
}

void SensorMonitorMachine::cancelStateMachine()
{
    endRun(2);
}

void SensorMonitorMachine::change2MonitorMode(KSensor::ActionMode mode)
{
    // Only mode 0 is announced; changes to other modes are dropped here.
    if (mode == 0)
        emit monitorModeChangeReady(mode);
}
