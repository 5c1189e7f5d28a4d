/*
 * Drives a sensor restart as a state machine whose states do their work in slots run on entry. The
 * path goes from a reset of the result, through stopping the streams, to two reboot requests, and
 * ends in one of two final states. Slots move the machine on by emitting its own signals, while
 * the sensor's signals supply the replies. The result and the record of which streams ran are kept
 * in members, so a sensor must be set before the machine is started and the result read after it
 * has finished.
 */
#include "sensorrebootmachine.h"

#include "link/kconnection.h"
#include "protocol/safetysensor.h"

#include <QFinalState>
#include <QLoggingCategory>
#include <QState>

namespace {
// The machine's steps, traced for whoever follows a restart: off unless the logging rules ask
// for them.
Q_LOGGING_CATEGORY(sensorRebootLog, "varolan.edition.reboot", QtInfoMsg)
} // namespace

SensorRebootMachine::SensorRebootMachine(QObject *parent) : QStateMachine(parent)
{ }

void SensorRebootMachine::setSensor(KSensor *sensor)
{
    // Other kinds of sensor fail the cast and are ignored like null. A second sensor is ignored as
    // well, since the states below would be added twice.
    auto *safetySensor = qobject_cast<SafetySensor *>(sensor);
    if (!safetySensor || m_sensor)
        return;
    m_sensor = safetySensor;
    using M = SensorRebootMachine;
    using S = SafetySensor;

    auto *initialized = new QState(this);
    auto *stopping = new QState(this);
    auto *reboot1 = new QState(this);
    auto *reboot2 = new QState(this);
    // Both final states sit at the top level, so entering either finishes the machine. Their entry
    // slots run before finished() is emitted, so isSucceeded() is already settled for its
    // listeners.
    auto *end = new QFinalState(this);
    auto *error = new QFinalState(this);
    setInitialState(initialized);

    connect(initialized, &QState::entered, this, &M::parameterInitialized);
    connect(stopping, &QState::entered, this, &M::measurementStopped);
    connect(reboot1, &QState::entered, this, &M::sendRebootCommand);
    connect(reboot2, &QState::entered, this, &M::sendRebootCommand);
    connect(end, &QState::entered, this, &M::sensorRebootEnd);
    connect(error, &QState::entered, this, &M::sensorError);

    initialized->addTransition(this, &M::nextState, stopping);
    stopping->addTransition(safetySensor, &S::measurementStopped, reboot1);
    stopping->addTransition(this, &M::nextState, reboot1);
    // One signal serves both steps because a transition counts only while its state is active: the
    // first acknowledgement leads to reboot2, the second to the end.
    reboot1->addTransition(safetySensor, &S::rebootCommandDone, reboot2);
    reboot2->addTransition(safetySensor, &S::rebootCommandDone, end);
    for (QState *state : { reboot1, reboot2 }) {
        state->addTransition(safetySensor, &S::rebootCommandFailed, error);
        state->addTransition(this, &M::nextErrorState, error);
    }
    // A request the engine gave up on, a reply that makes no sense or a link that went
    // down ends the run; it would wait for ever otherwise.
    for (QState *state : { stopping, reboot1, reboot2 }) {
        state->addTransition(safetySensor, &S::retryCountError, error);
        state->addTransition(safetySensor, &S::behavingStrangeError, error);
        state->addTransition(safetySensor, &KSensor::connectionFailed, error);
        state->addTransition(safetySensor, &KSensor::disconnected, error);
    }
}

void SensorRebootMachine::parameterInitialized()
{
    qCDebug(sensorRebootLog, "SensorRebootMachine::parameterInitialized");
    // A machine can be started again after it finished, so the last run's success must not linger.
    m_succeeded = false;
    emit nextState();
}

void SensorRebootMachine::measurementStopped()
{
    qCDebug(sensorRebootLog, "SensorRebootMachine::measurementStopped");
    // The sensor-information stream stops too: a request of it still out when the restart
    // closes the link would be told as a lost connection.
    m_wasInforming = m_sensor && m_sensor->isSensorInformationRunning();
    if (m_wasInforming)
        m_sensor->pauseSensorInformation();
    // Only the scan is waited for: if it was running, the sensor's own measurementStopped signal
    // moves the machine on; if not, nothing would come, so the step is ended here.
    m_wasMeasuring = m_sensor && m_sensor->isMeasurementRunning();
    if (m_wasMeasuring)
        m_sensor->pauseMeasurement();
    else
        emit nextState();
}

void SensorRebootMachine::sendRebootCommand()
{
    qCDebug(sensorRebootLog, "SensorRebootMachine::sendRebootCommand");
    if (!m_sensor || !m_sensor->sendRebootCommand()) {
        qCCritical(sensorRebootLog, "The sensor's restart request could not be sent.");
        emit nextErrorState();
    }
}

void SensorRebootMachine::sensorRebootEnd()
{
    qCDebug(sensorRebootLog, "SensorRebootMachine::sensorRebootEnd");
    // The final state has no transitions, so the disconnection this close brings about cannot turn
    // the run into a failure.
    if (m_sensor)
        m_sensor->close();
    m_succeeded = true;
}

void SensorRebootMachine::sensorError()
{
    qCDebug(sensorRebootLog, "SensorRebootMachine::sensorError");
    m_succeeded = false;
    // Both flags were set on entering the stopping state, the earliest one that can lead here, so
    // they belong to this run.
    if (m_wasMeasuring && m_sensor)
        m_sensor->startMeasurement();
    if (m_wasInforming && m_sensor)
        m_sensor->startSensorInformation();
}
