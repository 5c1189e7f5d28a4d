/*
 * Collects the configuration of one sensor: it resets the known areas, pauses a running
 * measurement, waits a moment, asks the sensor to read and ends as finished, error or cancelled.
 * The sensor's signals drive the states, and two single-shot timers bound the wait for the pause
 * and delay the read. Settings and areas arrive through signals of the sensor, which must be set
 * before the machine is started because that call builds the states.
 */
#include "settingscollectionmachine.h"

#include "guardedsignaltransition.h"
#include "link/kconnection.h"
#include "safetyprotocol.h"
#include "safetysensor.h"
#include "sensorreadmachine.h"

#include "areas/areaobject.h"
#include "areas/areatablemodel.h"
#include "settings/safetysensorsettings.h"

#include <QFinalState>
#include <QState>

namespace {
constexpr double ResetProtectionRange = 5300.0;
constexpr int CollectionReadWait = 1000;
constexpr int CollectionStopWait = 5000;
} // namespace

SettingsCollectionMachine::SettingsCollectionMachine(QObject *parent) : QStateMachine(parent)
{
    m_stopTimer.setSingleShot(true);
    m_stopTimer.setInterval(CollectionStopWait);
    m_readTimer.setSingleShot(true);
    m_readTimer.setInterval(CollectionReadWait);
    // A sensor that never reports its measurement stopped does not block the run: after 5000 ms
    // the machine moves on to the read anyway.
    connect(&m_stopTimer, &QTimer::timeout, this, &SettingsCollectionMachine::jumpToNextTarget);
    connect(&m_readTimer, &QTimer::timeout, this, &SettingsCollectionMachine::startRead);
    // A run stopped from outside leaves no timer behind to act later.
    connect(this, &QStateMachine::stopped, &m_stopTimer, &QTimer::stop);
    connect(this, &QStateMachine::stopped, &m_readTimer, &QTimer::stop);
}

void SettingsCollectionMachine::setSensor(KSensor *sensor)
{
    auto *safetySensor = qobject_cast<SafetySensor *>(sensor);
    // Only a SafetySensor is accepted, and only the first one: a second call would add another set
    // of states and transitions to the same machine.
    if (!safetySensor || m_sensor)
        return;
    m_sensor = safetySensor;
    using M = SettingsCollectionMachine;

    auto *initialise = new QState(this);
    auto *measurementStop = new QState(this);
    auto *settingRead = new QState(this);
    auto *finished = new QFinalState(this);
    auto *error = new QFinalState(this);
    auto *cancelled = new QFinalState(this);
    setInitialState(initialise);

    connect(initialise, &QState::entered, this, &M::parameterInitialized);
    connect(measurementStop, &QState::entered, this, &M::measurementStopEntered);
    connect(settingRead, &QState::entered, this, &M::settingReadEntered);
    connect(finished, &QState::entered, this, &M::settingsCollectFinished);
    connect(error, &QState::entered, this, &M::settingsCollectError);
    connect(cancelled, &QState::entered, this, &M::cancelStateMachine);

    // Qt emits started() once the initial state has been entered, so the areas are reset before
    // the machine moves on.
    initialise->addTransition(this, &QStateMachine::started, measurementStop);
    measurementStop->addTransition(safetySensor, &SafetySensor::measurementStopped, settingRead);
    measurementStop->addTransition(this, &M::jumpToNextTarget, settingRead);
    // A read that ended without success (its link lost) has nothing to collect.
    auto *succeeded = new GuardedSignalTransition(
        safetySensor, &SafetySensor::readingEnded, [this] { return readSucceeded(); }, settingRead);
    succeeded->setTargetState(finished);
    // The exact opposite of the guard above, so each readingEnded takes one of the two ways. The
    // read machine's success must be settled by the time the sensor emits that signal.
    auto *failed = new GuardedSignalTransition(
        safetySensor, &SafetySensor::readingEnded, [this] { return !readSucceeded(); },
        settingRead);
    failed->setTargetState(error);
    // These sensor errors end the run only during the read; in the earlier states they have no
    // transition and are ignored.
    settingRead->addTransition(safetySensor, &SafetySensor::behavingStrangeError, error);
    settingRead->addTransition(safetySensor, &SafetySensor::retryCountError, error);
    for (QState *state : { initialise, measurementStop, settingRead })
        state->addTransition(this, &M::stateMachineCancelled, cancelled);

    // These two connections are not tied to a state, so a read started elsewhere on the same
    // sensor also replaces the settings and areas held here.
    connect(safetySensor, &SafetySensor::sensorSettingsReady, this, &M::setSensorSettings);
    connect(safetySensor, &SafetySensor::allAreasReady, this, &M::setAreas);
}

void SettingsCollectionMachine::setSensorSettings(SafetyData::SafetySensorSettings *settings)
{
    m_settings = settings;
}

SafetyData::SafetySensorSettings *SettingsCollectionMachine::sensorSettings() const
{
    return m_settings;
}

// Takes the areas from the sensor's table at the time of the call, not from the list that the next
// run resets. Without a sensor or a table the result is empty.
SettingsCollectionMachine::AreaList SettingsCollectionMachine::areas() const
{
    AreaList areas;
    AreaTableModel *model = m_sensor ? m_sensor->areaModel() : nullptr;
    if (!model)
        return areas;
    for (int row = 0; row < model->rowCount(); ++row)
        areas.append(model->remoteArea(row));
    return areas;
}

void SettingsCollectionMachine::parameterInitialized()
{
    m_collected = false;
    for (const QSharedPointer<AreaObject> &area : qAsConst(m_areas)) {
        if (!area)
            continue;
        // The reset starts the read, a load: nobody edited the areas.
        area->beginLoad();
        area->setMutingEnabled(false);
        area->setEnabled(false);
        area->setRegionsEnabled(true);
        area->setProtectionRange(ResetProtectionRange);
        area->endLoad();
    }
}

void SettingsCollectionMachine::measurementStopEntered()
{
    // With nothing to pause, no measurementStopped can be expected, so the machine moves on itself
    // and the stop timer is never started.
    if (!m_sensor || !m_sensor->isMeasurementRunning()) {
        emit jumpToNextTarget();
        return;
    }
    m_stopTimer.start();
    m_sensor->pauseMeasurement();
}

void SettingsCollectionMachine::settingReadEntered()
{
    // Reached by the stop report or by the timeout. With no measurement running the read is asked
    // for after about 1000 ms; if the stop is never reported, after about 5000 + 1000 = 6000 ms.
    m_stopTimer.stop();
    m_readTimer.start();
}

void SettingsCollectionMachine::startRead()
{
    // The run may have ended, or the sensor may be missing, by the time the delay is over; then no
    // read is started.
    if (m_sensor && isRunning())
        m_sensor->readConfiguration();
}

bool SettingsCollectionMachine::readSucceeded() const
{
    // No sensor or no read machine counts as no success, which sends readingEnded to the error
    // state.
    SensorReadMachine *machine = m_sensor ? m_sensor->currentReadMachine() : nullptr;
    return machine && machine->isSucceeded();
}

void SettingsCollectionMachine::settingsCollectFinished()
{
    m_collected = true;
}

void SettingsCollectionMachine::settingsCollectError()
{
    // Stopped here because entering a final state emits finished(), not stopped(), so the
    // connections made in the constructor do not act.
    m_stopTimer.stop();
    m_readTimer.stop();
    emit errorOccurred();
}

void SettingsCollectionMachine::cancelStateMachine()
{
    // A cancel clears the timers as an error does but emits no errorOccurred, so listeners can
    // tell the two apart.
    m_stopTimer.stop();
    m_readTimer.stop();
}
