/*
 * Names the 42 output rows of the RTVQ layout without encoder velocities. The settings go to
 * startRebuild() and choose no name here. setDefaultNames() covers rows 0 to 33 and is shared with
 * the encoder model derived from this class.
 */
#include "outputbitassign_rtvq_static.h"

OutputBitAssign_RTVQ_Static::OutputBitAssign_RTVQ_Static(QTableWidget *table, QObject *parent)
    : BaseBitAssign(table, parent)
{
    initTable();
}

void OutputBitAssign_RTVQ_Static::setSensorSettings(SafetyData::SafetySensorSettings *settings)
{
    startRebuild(settings, 42);
    fillPositionColumns();
    setDefaultNames();
    // Kept out of setDefaultNames() because the derived encoder model puts velocities in these
    // rows.
    setRowNames(34, 41, QStringLiteral("Reserved"));
    finishRebuild();
}

void OutputBitAssign_RTVQ_Static::fillPositionColumns()
{
    applyLayout(RtvqBitLayouts::outputStatic());
}

void OutputBitAssign_RTVQ_Static::setDefaultNames()
{
    // The output names are fixed texts, as the controller's process-data description has them.
    const QString reserved = QStringLiteral("Reserved");
    // Each protection has a row in three groups: number 1 takes rows 0, 11 and 17, number 5 takes
    // rows 4, 15 and 21.
    for (int number = 1; number <= 5; ++number) {
        setRowNames(number - 1, number - 1, QStringLiteral("Protection%1 Detection").arg(number));
        setRowNames(10 + number, 10 + number,
                    QStringLiteral("Protection%1 Muting_Override").arg(number));
        setRowNames(16 + number, 16 + number,
                    QStringLiteral("Protection%1 Reset Request").arg(number));
    }
    for (int number = 1; number <= 4; ++number)
        setRowNames(5 + number, 5 + number, QStringLiteral("Warning%1 Detection").arg(number));
    // These are the gaps between the groups; with them, rows 0 to 33 are each named exactly once.
    for (int row : { 5, 10, 16, 22, 30, 31 })
        setRowNames(row, row, reserved);
    const char *const status[]
        = { "Operation Mode",         "Laser Off Mode",      "Lockout State",        "Error State",
            "Reference Error Status", "Contamination Error", "Contamination Warning" };
    // The seven status texts fill rows 23 to 29, so their order in the array is the order of the
    // rows.
    for (int index = 0; index < 7; ++index)
        setRowNames(23 + index, 23 + index, QLatin1String(status[index]));
    setRowNames(32, 32, QStringLiteral("Operating Area Number"));
    setRowNames(33, 33, QStringLiteral("Error Code"));
}
