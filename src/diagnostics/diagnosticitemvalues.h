#ifndef DIAGNOSTICITEMVALUES_H
#define DIAGNOSTICITEMVALUES_H

#include <QString>

// The value texts of panel items: a flag as "true" or "false", a number in decimal.
inline QString diagnosticFlagText(bool on)
{
    return on ? QStringLiteral("true") : QStringLiteral("false");
}

inline QString diagnosticNumberText(qint64 value)
{
    return QString::number(value);
}

// Item-table entries whose value is a flag (1 or 0) or a number read from the status `s`; the
// text is made only when the value changes.
#define VAROLAN_DIAGNOSTIC_FLAG(expression)                                                        \
    [](const SafetyData::SafetyOperatingStatus &s) -> qint64 { return (expression) ? 1 : 0; }
#define VAROLAN_DIAGNOSTIC_NUMBER(expression)                                                      \
    [](const SafetyData::SafetyOperatingStatus &s) -> qint64 { return (expression); }

#endif // DIAGNOSTICITEMVALUES_H
