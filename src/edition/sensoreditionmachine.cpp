/*
 * Walks a sensor towards setting mode with a state machine: the information polling is paused,
 * then the scan stream, then the machine waits for the mode change while the password is asked
 * for. A pause ends on a signal of the sensor, or on jumpToNextTarget when there was nothing to
 * pause. setSensor() must run before start() and may be repeated for another sensor: the states
 * stay and their transitions are replaced. Beside these steps, version answers update
 * m_generalSetting.
 */
#include "sensoreditionmachine.h"

#include "link/kconnection.h"
#include "protocol/safetysensor.h"
#include "settings/safetysensorsettings.h"
#include "settings/sensortypeinformation.h"

#include <QAbstractTransition>
#include <QFinalState>
#include <QState>

// m_settings starts on a settings object of unknown model, so settings() has something to return
// before setSettings() is called.
SensorEditionMachine::SensorEditionMachine(QObject *parent)
    : QStateMachine(parent),
      m_settings(new SafetyData::SafetySensorSettings(this, SensorTypeInformation::UnknownModel))
{ }

void SensorEditionMachine::setSensor(KSensor *sensor)
{
    auto *safetySensor = qobject_cast<SafetySensor *>(sensor);
    if (!safetySensor)
        return;
    // Only the connections kept in this list are dropped. Without this, a second call for the same
    // sensor would deliver its signals twice.
    for (const QMetaObject::Connection &connection : qAsConst(m_sensorConnections))
        disconnect(connection);
    m_sensorConnections.clear();
    m_sensor = safetySensor;
    if (!m_initialized)
        buildStates();
    addTransitions(safetySensor);

    using M = SensorEditionMachine;
    // These connections work whether or not the machine is running. The version slot is queued, so
    // it runs from the event loop after the sensor has finished emitting.
    m_sensorConnections << connect(safetySensor, &SafetySensor::modeChanged, this,
                                   &M::change2EditMode)
                        << connect(safetySensor, &SafetySensor::passwordChangeCompleted, this,
                                   &M::passwordChangeCompleted)
                        << connect(safetySensor, &SafetySensor::versionReadDone, this,
                                   &M::versionReadReady, Qt::QueuedConnection);
}

void SensorEditionMachine::buildStates()
{
    using M = SensorEditionMachine;
    m_initialized = new QState(this);
    m_infoStop = new QState(this);
    m_measurementStop = new QState(this);
    m_modeChange = new QState(this);
    auto *finished = new QFinalState(this);
    auto *error = new QFinalState(this);
    auto *cancel = new QFinalState(this);
    m_finished = finished;
    m_error = error;
    m_cancel = cancel;
    setInitialState(m_initialized);
    connect(m_initialized, &QState::entered, this, &M::parameterInitialized);
    connect(m_infoStop, &QState::entered, this, &M::SICommandStopEntered);
    connect(m_measurementStop, &QState::entered, this, &M::measurementStopEntered);
    connect(m_modeChange, &QState::entered, this, &M::editModeChangeEntered);
    connect(finished, &QState::entered, this, &M::editModeChangeFinished);
    connect(error, &QState::entered, this, &M::editModeChangeError);
    connect(cancel, &QState::entered, this, &M::cancelStateMachine);
}

void SensorEditionMachine::addTransitions(SafetySensor *sensor)
{
    using M = SensorEditionMachine;
    using S = SafetySensor;
    const QList<QState *> waiting { m_initialized, m_infoStop, m_measurementStop, m_modeChange };
    // A new sensor replaces every transition, so none still listens to the previous one.
    for (QState *state : waiting) {
        // The copied list stays steady while transitions are taken out of the state.
        // removeTransition() hands ownership to the caller, hence the delete. A second call drops
        // 14 transitions here: 2 of the first state and 4 of each of the other three.
        const QList<QAbstractTransition *> transitions = state->transitions();
        for (QAbstractTransition *transition : transitions) {
            state->removeTransition(transition);
            delete transition;
        }
    }
    m_initialized->addTransition(this, &QStateMachine::started, m_infoStop);
    m_infoStop->addTransition(sensor, &S::sensorInformationPaused, m_measurementStop);
    m_infoStop->addTransition(sensor, &S::sensorInformationStopped, m_measurementStop);
    m_infoStop->addTransition(this, &M::jumpToNextTarget, m_measurementStop);
    m_measurementStop->addTransition(sensor, &S::measurementPaused, m_modeChange);
    m_measurementStop->addTransition(sensor, &S::measurementStopped, m_modeChange);
    m_measurementStop->addTransition(this, &M::jumpToNextTarget, m_modeChange);
    m_modeChange->addTransition(sensor, &S::modeChanged, m_finished);
    // Sensor errors end the run from this state only; the states before it leave on their own
    // signals or on a cancellation.
    m_modeChange->addTransition(sensor, &S::behavingStrangeError, m_error);
    m_modeChange->addTransition(sensor, &S::retryCountError, m_error);
    for (QState *state : waiting)
        state->addTransition(this, &M::stateMachineCancelled, m_cancel);
}

void SensorEditionMachine::parameterInitialized()
{
    m_succeeded = false;
}

void SensorEditionMachine::SICommandStopEntered()
{
    // Without a link the pause does nothing and the machine waits here until cancelled; the
    // page starts it only with a connected sensor.
    if (m_sensor && m_sensor->isSensorInformationRunning())
        m_sensor->pauseSensorInformation();
    else
        emit jumpToNextTarget();
}

void SensorEditionMachine::measurementStopEntered()
{
    // Either measurementPaused or measurementStopped answers the pause. An idle stream answers
    // nothing, so the machine moves itself on.
    if (m_sensor && m_sensor->isMeasurementRunning())
        m_sensor->pauseMeasurement();
    else
        emit jumpToNextTarget();
}

void SensorEditionMachine::editModeChangeEntered()
{
    // No request goes to the sensor from here: the machine rests in this state until a mode
    // change, an error or a cancellation.
    emit passwordRequired();
}

void SensorEditionMachine::editModeChangeFinished()
{
    m_succeeded = true;
}

void SensorEditionMachine::editModeChangeError()
{ }

void SensorEditionMachine::cancelStateMachine()
{ }

void SensorEditionMachine::change2EditMode(KSensor::ActionMode mode, bool flashIncompleted)
{
    if (mode == KSensor::SettingMode)
        emit editModeChangeReady(KSensor::SettingMode, flashIncompleted);
}

void SensorEditionMachine::versionReadReady(const QByteArrayList &version)
{
    // The entries read below go up to index 5; a list of fewer than 7 is dropped whole, so at()
    // stays in range.
    if (version.size() < 7)
        return;
    // Working on a copy keeps the fields the answer does not carry, and lets an answer equal to
    // the last one end without a signal.
    GeneralSetting announced(m_generalSetting);
    announced.setSensorModel(QString::fromLatin1(version.at(0).trimmed()));
    announced.setFirmwareVersion(QString::fromLatin1(version.at(1)));
    announced.setSerialNumber(QString::fromLatin1(version.at(5)));
    if (announced == m_generalSetting)
        return;
    // Stored before the signal, so a slot that asks generalSetting() gets the new value.
    m_generalSetting = announced;
    emit generalSettingsChanged(announced);
}
