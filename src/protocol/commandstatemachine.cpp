/*
 * Clears the halt flag before a start and sets it, through the virtual halt(), before a stop.
 */
#include "commandstatemachine.h"

#include <QAbstractState>

void CommandStateMachine::run()
{
    m_halted = false;
    start();
}

void CommandStateMachine::haltAndStop()
{
    halt();
    stop();
}

void CommandStateMachine::removeStates()
{
    // Only direct children are deleted here, because nested states go with their parents.
    const auto states = findChildren<QAbstractState *>(QString(), Qt::FindDirectChildrenOnly);
    qDeleteAll(states);
}
