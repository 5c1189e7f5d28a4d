#ifndef DIAGNOSTICITEM_H
#define DIAGNOSTICITEM_H

#include "diagnostics/diagnosticparams.h"

#include <QtGlobal>

namespace SafetyData {
class SafetyOperatingStatus;
}

// One line of a panel model's item table. The names are source texts of the model's own
// translation context.
struct DiagnosticItem
{
    static constexpr int MaxTabs = 4;

    const char *name;
    // The name while the encoder input is enabled; null: the same name.
    const char *encoderName;
    bool output;
    DiagnosticParams::DataType dataType;
    // Listed only while the encoder input is enabled.
    bool encoderOnly;
    // Place of the item in each tab's row list; -1 where the tab does not list it.
    int rows[MaxTabs];
    // Flags answer 1 or 0, numbers their value.
    qint64 (*value)(const SafetyData::SafetyOperatingStatus &status);
};

// Short words for the columns of the item tables.
constexpr bool DiagnosticInput = false;
constexpr bool DiagnosticOutput = true;
constexpr DiagnosticParams::DataType DiagnosticFlag = DiagnosticParams::BoolType;
constexpr DiagnosticParams::DataType DiagnosticNumber = DiagnosticParams::StringType;

#endif // DIAGNOSTICITEM_H
