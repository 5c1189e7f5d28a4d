/*
 * Drives one run that puts a sensor back to its defaults, as a chain of three waiting states and
 * three final ones. Entering a state calls a slot that acts on the sensor or on the result, and
 * the sensor's answering signal moves the chain on. setSensor() has to come before start(), since
 * it builds the states. The outcome is m_succeeded, to be read once the machine has finished.
 */
#include "sensordefaultmachine.h"

#include "link/kconnection.h"
#include "protocol/safetysensor.h"

#include <QFinalState>
#include <QState>

SensorDefaultMachine::SensorDefaultMachine(QObject *parent) : QStateMachine(parent)
{ }

void SensorDefaultMachine::setSensor(KSensor *sensor)
{
    auto *safetySensor = qobject_cast<SafetySensor *>(sensor);
    if (!safetySensor || m_sensor)
        return;
    m_sensor = safetySensor;
    using M = SensorDefaultMachine;
    using S = SafetySensor;

    auto *initialized = new QState(this);
    auto *stopping = new QState(this);
    auto *defaulting = new QState(this);
    auto *end = new QFinalState(this);
    auto *error = new QFinalState(this);
    auto *cancel = new QFinalState(this);
    setInitialState(initialized);

    connect(initialized, &QState::entered, this, &M::parameterInitialized);
    connect(stopping, &QState::entered, this, &M::measurementStopped);
    connect(defaulting, &QState::entered, this, &M::sensorDefaulted);
    connect(end, &QState::entered, this, &M::sensorDefaultEnd);
    connect(error, &QState::entered, this, &M::sensorDefaultError);
    connect(cancel, &QState::entered, this, &M::sensorDefaultError);

    // Qt enters the initial state before it emits started(), so m_succeeded is cleared ahead of
    // any request.
    initialized->addTransition(this, &QStateMachine::started, stopping);
    // A paused stream ends with the scan reply still outstanding: wait for that one.
    stopping->addTransition(safetySensor, &S::measurementStopped, defaulting);
    stopping->addTransition(this, &M::skipToNext, defaulting);
    defaulting->addTransition(safetySensor, &S::defaultSettingDone, end);
    // Added to all three waiting states, so a cancellation or a sensor error ends the run wherever
    // it stands.
    for (QState *state : { initialized, stopping, defaulting }) {
        state->addTransition(this, &M::stateMachineCancelled, cancel);
        state->addTransition(safetySensor, &S::retryCountError, error);
        state->addTransition(safetySensor, &S::behavingStrangeError, error);
    }
}

void SensorDefaultMachine::parameterInitialized()
{
    m_succeeded = false;
}

void SensorDefaultMachine::measurementStopped()
{
    // With no stream to pause, no measurementStopped would come from the sensor, so skipToNext
    // stands in for it.
    if (m_sensor && m_sensor->isMeasurementRunning())
        m_sensor->pauseMeasurement();
    else
        emit skipToNext();
}

void SensorDefaultMachine::sensorDefaulted()
{
    if (m_sensor)
        m_sensor->setDefaultParameters(m_subHeader);
}

void SensorDefaultMachine::sensorDefaultEnd()
{
    // The sensor restarts with its defaults.
    if (m_sensor)
        m_sensor->close();
    m_succeeded = true;
}

// Serves both the error and the cancel state. There is nothing to set: m_succeeded still holds the
// false given on entry.
void SensorDefaultMachine::sensorDefaultError()
{ }
