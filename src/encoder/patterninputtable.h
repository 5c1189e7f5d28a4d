#ifndef PATTERNINPUTTABLE_H
#define PATTERNINPUTTABLE_H

#include <QString>

class QTableWidget;

// The one-row table that shows which input levels select a pattern: pattern k is selected when
// inputs A, B and E read the bits 0, 1 and 2 of k inverted (a clear bit reads "1"), their
// inverted twins the bits themselves. Columns: A, B, E, A(Inv), B(Inv), E(Inv), pattern type.
class PatternInputTable
{
public:
    enum { InputCount = 3, TypeColumn = 2 * InputCount, ColumnCount = TypeColumn + 1 };

    // Columns with their headers (the last one given), header modes, then an empty row.
    static void setup(QTableWidget *table, const QString &typeHeader);
    // The inputs a count of patterns needs: the bit length of count - 1 (none for one pattern).
    static int inputsForPatternCount(int count);
    // Shows the first inputs (with their twins), hides the others.
    static void showInputs(QTableWidget *table, int inputs);
    // The levels of pattern index, the type text in the last cell, then the column widths; the
    // table is kept at least as wide as the columns it shows, the type's text whole.
    static void fill(QTableWidget *table, int patternIndex, const QString &typeText);
};

#endif // PATTERNINPUTTABLE_H
