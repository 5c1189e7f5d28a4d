/*
 * Reports a fixed substrate through the same state machine interface as the checks that have to
 * ask the sensor.
 */
#include "owr_rtvsubstratecheckmachine.h"

OWR_RTVSubstrateCheckMachine::OWR_RTVSubstrateCheckMachine(QObject *parent)
    : OWR_AbstractSubstrateCheckMachine(parent)
{
    createStates();
}

void OWR_RTVSubstrateCheckMachine::createStates()
{
    QState *start = addEntryState(&OWR_RTVSubstrateCheckMachine::entryStartState);
    QFinalState *end = addFinalEntryState(&OWR_RTVSubstrateCheckMachine::entryEndState);
    setInitialState(start);
    start->addTransition(this, &QStateMachine::started, end);
}

void OWR_RTVSubstrateCheckMachine::entryStartState()
{
    log(QStringLiteral("OWR_RTVSubstrateCheckMachine::entryStartState"));
    // Set on entering the initial state, hence before started() leads to the end state, where
    // endWithSubstrate() is called.
    m_substrateNumber = No3__VN240FPGA211A_RTV;
}

void OWR_RTVSubstrateCheckMachine::entryEndState()
{
    endWithSubstrate(QStringLiteral("OWR_RTVSubstrateCheckMachine"));
}
