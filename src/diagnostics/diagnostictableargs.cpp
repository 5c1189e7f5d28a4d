/*
 * Keeps a row's sample history bounded and compares rows field by field.
 */
#include "diagnostics/diagnostictableargs.h"

void DiagnosticTableArgs::appendHistory(qint64 sample, int maximumCount)
{
    m_history.append(sample);
    // At most one sample goes per call: with a maximum of 3, the fourth sample pushes out the
    // first.
    if (maximumCount != -1 && m_history.size() > maximumCount)
        m_history.removeFirst();
}

bool DiagnosticTableArgs::operator==(const DiagnosticTableArgs &other) const
{
    return m_name == other.m_name && m_input == other.m_input && m_value == other.m_value
        && m_history == other.m_history && m_dataTypeText == other.m_dataTypeText;
}
