/*
 * Writes one tab's row in place, without ever growing the list of indexes.
 */
#include "diagnostics/diagnosticparams.h"

void DiagnosticParams::setIndex(int position, int value)
{
    if (position >= 0 && position < m_indexes.size())
        m_indexes[position] = value;
}
