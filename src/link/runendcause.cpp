/*
 * Latches a run's first cause, readable after end() until begin().
 */
#include "runendcause.h"

void RunEndCause::begin()
{
    m_running = true;
    m_cause = None;
}

void RunEndCause::note(Cause cause)
{
    if (m_running && m_cause == None)
        m_cause = cause;
}
