/*
 * Shows the RTVQ output rows with encoder velocities, reusing the names of the static model for
 * rows 0 to 33.
 */
#include "outputbitassign_rtvq_encoder.h"

OutputBitAssign_RTVQ_Encoder::OutputBitAssign_RTVQ_Encoder(QTableWidget *table, QObject *parent)
    : OutputBitAssign_RTVQ_Static(table, parent)
{ }

void OutputBitAssign_RTVQ_Encoder::setSensorSettings(SafetyData::SafetySensorSettings *settings)
{
    // The static rebuild is not called, because it would apply the static layout and mark rows 34
    // to 41 as reserved.
    startRebuild(settings, 42);
    applyLayout(RtvqBitLayouts::outputEncoder());
    setDefaultNames();
    const char *const velocities[] = {
        "HW Encoder1 Velocity",
        "HW Encoder2 Velocity",
        "HW Encoder3 Velocity",
        "HW Encoder4 Velocity",
        "HW Encoder Linear Velocity",
        "HW Encoder Angular Velocity",
        "Area Switching Encoder Linear Velocity",
        "Area Switching Encoder Angular Velocity",
    };
    // Index 0 goes to row 34 and index 7 to row 41, the last of the 42 rows.
    for (int index = 0; index < 8; ++index)
        setRowNames(34 + index, 34 + index, QLatin1String(velocities[index]));
    finishRebuild();
}
