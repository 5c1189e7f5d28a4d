/*
 * Returns the settings of a substrate with one DA value per channel. The sequence resembles that
 * of OWR_ReturnParameterMachine, but a two-state loop replaces the channel and average count
 * writes: one state writes 0 to channel m_daChannel, the other advances the counter and chooses
 * between another round and the next step.
 */
#include "owr_returnparametermachine_no5.h"

#include "owr_returnparametermachine.h"

namespace {
const int OwrNo5Substrate = 5;
const int OwrNo5Channels = 8;
} // namespace

OWR_ReturnParameterMachine_No5::OWR_ReturnParameterMachine_No5(QObject *parent)
    : OWR_AbstractReturnParameterMachine(parent)
{
    createStates();
}

void OWR_ReturnParameterMachine_No5::initializeParameter()
{
    log(QStringLiteral("OWR_ReturnParameterMachine_No5::initializeParameter"));
    OWR_AbstractReturnParameterMachine::initializeParameter();
    // Shares the table of the other return machine; row 5 gives a low threshold of -1, meaning not
    // written, and a high one of 10.
    const OWR_ReturnParameterMachine::Thresholds thresholds
        = OWR_ReturnParameterMachine::thresholdsOf(OwrNo5Substrate);
    m_lowThreshold = thresholds.low;
    m_highThreshold = thresholds.high;
}

void OWR_ReturnParameterMachine_No5::createStates()
{
    using M = OWR_ReturnParameterMachine_No5;
    QFinalState *end = addFinalEntryState(&M::entryEndState);
    QFinalState *error = addFinalEntryState(&M::entryErrorState);
    const QList<QState *> leading = createLeadingStates(error);
    // Runs in addition to the first leading state's own entry handler, so the channel counter is
    // back at 0 whenever the machine starts again.
    connect(leading.first(), &QState::entered, this, &M::entryStartNo5State);
    QState *daWrite = addEntryState(&M::entryReturnDaParameterState_WriteState);
    QState *daCheck = addEntryState(&M::entryReturnDaParameterState_WriteCheckState);
    const QList<QState *> tail = {
        leading.last(),
        addEntryState(&M::entrySetContamiDAState),
        daWrite,
        daCheck,
        addEntryState(&M::entrySetDeveloperModeState),
        addEntryState(&M::entrySetContamiIncompleteState),
        addEntryState(&M::entryCrcCalculationState),
        addEntryState(&M::entryRebootState),
    };
    linkStates(tail, end, error);
    // The backward edge of the loop; without it the check state could not ask for the next channel
    // and the return would stop after channel 0.
    daCheck->addTransition(this, &OWR_AbstractMachine::returnStateSignal, daWrite);
}

void OWR_ReturnParameterMachine_No5::entryStartNo5State()
{
    m_daChannel = 0;
}

void OWR_ReturnParameterMachine_No5::entryReturnDaParameterState_WriteState()
{
    log(QStringLiteral("OWR_ReturnParameterMachine_No5::entryReturnDaParameterState_WriteState"));
    emit setContamiChDaSignal(m_daChannel, 0);
}

void OWR_ReturnParameterMachine_No5::entryReturnDaParameterState_WriteCheckState()
{
    log(QStringLiteral(
        "OWR_ReturnParameterMachine_No5::entryReturnDaParameterState_WriteCheckState"));
    // Counts the channel just written. After channel 0 the counter is 1 and the loop goes back;
    // after channel 7 it is 8 and the sequence moves on, so channels 0 to 7 are each written once.
    ++m_daChannel;
    if (m_daChannel >= OwrNo5Channels)
        emit nextStateSignal();
    else
        emit returnStateSignal();
}
