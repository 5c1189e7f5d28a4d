/*
 * Brings the bands of a speed table back within a limit that has changed. Both functions write to
 * the table directly, and a table without rows is left as it is.
 */
#include "speedtablechain.h"

#include "encoderspeedtable.h"

void chainSpeedTableFromMinimum(EncoderSpeedTable *table, int minimum, bool outerBoundsEditable)
{
    // Rows go upwards because each start depends on the end just corrected. If band 0 ends at 100
    // and band 1 is 80 to 90, band 1 becomes 101 to 101.
    for (int row = 0; row < table->rowCount(); ++row) {
        if (row == 0) {
            table->setFromSpeedMin(0, minimum);
            table->setToSpeedMin(0, minimum);
            if (table->fromSpeed(0) < minimum || !outerBoundsEditable)
                table->setFromSpeed(0, minimum);
        } else if (table->fromSpeed(row) < table->toSpeed(row - 1) + 1) {
            table->setFromSpeed(row, table->toSpeed(row - 1) + 1);
        }
        if (table->toSpeed(row) < table->fromSpeed(row)) {
            table->setToSpeedMin(row, int(table->fromSpeed(row)));
            table->setToSpeed(row, table->fromSpeed(row));
        }
    }
}

void capSpeedTableToMaximum(EncoderSpeedTable *table, int maximum, bool outerBoundsEditable)
{
    const int last = table->rowCount() - 1;
    for (int row = last; row >= 0; --row) {
        // Three rows and a maximum of 500 give caps of 498, 499 and 500.
        const int cap = maximum - (last - row);
        table->setToSpeedMax(row, cap);
        table->setFromSpeedMax(row, cap);
        if (table->toSpeed(row) > cap || (row == last && !outerBoundsEditable))
            table->setToSpeed(row, cap);
    }
}
