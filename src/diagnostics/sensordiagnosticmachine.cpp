/*
 * Builds the states that ask the sensor for its information stream and end the run on its answer.
 * Entering the second state calls the sensor, whose signals then lead to a final state. The states
 * exist only after setSensor, so that call has to come before the machine is started.
 */
#include "diagnostics/sensordiagnosticmachine.h"

#include "link/kconnection.h"
#include "protocol/safetysensor.h"

#include <QFinalState>
#include <QState>

SensorDiagnosticMachine::SensorDiagnosticMachine(QObject *parent) : QStateMachine(parent)
{ }

void SensorDiagnosticMachine::setSensor(SafetySensor *sensor)
{
    // A later sensor is ignored, since building again would add a second set of states to the same
    // machine.
    if (!sensor || m_sensor)
        return;
    m_sensor = sensor;
    using M = SensorDiagnosticMachine;
    auto *initial = new QState(this);
    auto *informationStart = new QState(this);
    auto *started = new QFinalState(this);
    auto *failed = new QFinalState(this);
    auto *cancelled = new QFinalState(this);
    setInitialState(initial);
    connect(initial, &QState::entered, this, &M::parameterInitialized);
    connect(informationStart, &QState::entered, this, &M::informationStartEntered);
    connect(started, &QState::entered, this, &M::monitorModeChangeFinished);
    connect(failed, &QState::entered, this, &M::monitorModeChangeError);
    connect(cancelled, &QState::entered, this, &M::cancelStateMachine);

    // Qt emits this signal once the initial state has been entered, so the machine moves on by
    // itself at each start.
    initial->addTransition(this, &QStateMachine::started, informationStart);
    initial->addTransition(this, &M::stateMachineCancelled, cancelled);
    // The sensor reports the start from within the entry action, so these transitions must be
    // in place before it runs: they are, since a state's transitions are active on entry.
    informationStart->addTransition(sensor, &SafetySensor::sensorInformationStarted, started);
    informationStart->addTransition(sensor, &SafetySensor::behavingStrangeError, failed);
    informationStart->addTransition(sensor, &SafetySensor::retryCountError, failed);
    informationStart->addTransition(this, &M::stateMachineCancelled, cancelled);
}

void SensorDiagnosticMachine::informationStartEntered()
{
    if (m_sensor)
        m_sensor->startSensorInformation();
}
