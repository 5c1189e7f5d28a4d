/*
 * Asks the guard only after the base class has matched the signal.
 */
#include "guardedsignaltransition.h"

bool GuardedSignalTransition::eventTest(QEvent *event)
{
    return QSignalTransition::eventTest(event) && m_guard();
}
