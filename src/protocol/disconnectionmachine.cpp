/*
 * Runs two working states in a row, one stopping the measurement and one requesting normal mode,
 * and finishes in an end or an error state. The sensor's signals drive the transitions, while a
 * single-shot timer replaces a stop signal that does not come. The sensor must be set before the
 * start, as the states are built then.
 */
#include "disconnectionmachine.h"

#include "safetysensor.h"

#include "link/kconnection.h"

#include <QFinalState>
#include <QState>

namespace {
constexpr int DisconnectionStopWait = 5000;
} // namespace

DisconnectionMachine::DisconnectionMachine(QObject *parent) : QStateMachine(parent)
{
    m_stopTimer.setSingleShot(true);
    m_stopTimer.setInterval(DisconnectionStopWait);
    connect(&m_stopTimer, &QTimer::timeout, this, &DisconnectionMachine::skipToNext);
    // stop() ends the machine without entering a final state, so a running wait has to be ended
    // here.
    connect(this, &QStateMachine::stopped, &m_stopTimer, &QTimer::stop);
}

void DisconnectionMachine::setSensor(KSensor *sensor)
{
    auto *safetySensor = qobject_cast<SafetySensor *>(sensor);
    // A second call would add a second set of states and transitions, hence the test of m_sensor.
    if (!safetySensor || m_sensor)
        return;
    m_sensor = safetySensor;
    using M = DisconnectionMachine;

    auto *measure = new QState(this);
    auto *normalMode = new QState(this);
    auto *end = new QFinalState(this);
    auto *error = new QFinalState(this);
    setInitialState(measure);

    connect(measure, &QState::entered, this, &M::enterMeasureState);
    connect(normalMode, &QState::entered, this, &M::enterNormalModeState);
    connect(end, &QState::entered, this, &M::enterEndState);
    connect(error, &QState::entered, this, &M::enterErrorState);

    measure->addTransition(safetySensor, &SafetySensor::measurementStopped, normalMode);
    // Shared by the timer and by enterMeasureState, which emits it when there is nothing to stop.
    measure->addTransition(this, &M::skipToNext, normalMode);
    normalMode->addTransition(safetySensor, &SafetySensor::modeChanged, end);
    for (QState *state : { measure, normalMode }) {
        state->addTransition(safetySensor, &SafetySensor::behavingStrangeError, error);
        state->addTransition(safetySensor, &SafetySensor::retryCountError, error);
    }
}

void DisconnectionMachine::enterMeasureState()
{
    m_ended = false;
    if (!m_sensor)
        return;
    if (!m_forcePause && !m_sensor->isMeasurementRunning()) {
        emit skipToNext();
        return;
    }
    m_stopTimer.start();
    m_sensor->pauseMeasurement();
    m_sensor->pauseSensorInformation();
}

void DisconnectionMachine::enterNormalModeState()
{
    // When measurementStopped came first, the timer is still running.
    m_stopTimer.stop();
    // Without a link nothing is sent; the owner stops the machine.
    if (m_sensor && m_sensor->isConnected())
        m_sensor->shiftToNormalMode();
}

void DisconnectionMachine::enterEndState()
{
    m_ended = true;
    m_forcePause = false;
}

void DisconnectionMachine::enterErrorState()
{
    // The error can arrive during the measure state, with the wait still pending.
    m_stopTimer.stop();
    m_ended = false;
    m_forcePause = false;
}
