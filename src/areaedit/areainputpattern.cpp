/*
 * Fills the row in two steps: all ten cells start as "--", then only the columns in use are
 * overwritten, so an early return still yields a complete row.
 */
#include "areainputpattern.h"

#include "fixedinputtabledata.h"

namespace {
constexpr int AreaInputColumns = 10;
}

QStringList areaInputPatternCells(bool fixedMode, int areaCount, int area, bool muting,
                                  bool dualProtection, const FixedInputTableData &codes)
{
    QStringList cells;
    for (int c = 0; c < AreaInputColumns; ++c)
        cells.append(QStringLiteral("--"));
    if (area <= 0)
        return cells;
    if (!fixedMode) {
        const int inputs = AreaInputColumns / 2;
        int bits = 0;
        // Finds the fewest bits that can number all areas: 5 areas need 3, a single area needs
        // none.
        while ((1 << bits) < areaCount)
            ++bits;
        for (int i = 0; i < inputs && i < bits; ++i) {
            // Area 6 is 5, binary 101, so A shows 0 and its inverted column shows 1.
            const int v = ((area - 1) >> i) & 1;
            cells[i] = QString::number(1 - v);
            cells[i + inputs] = QString::number(v);
        }
        return cells;
    }
    const int inputs = FixedInputTableData::inputCountForAreas(areaCount);
    int code = codes.pattern(areaCount, area);
    const int firstMutingColumn = dualProtection ? 2 : 4;
    int used = 0;
    for (int c = 0; c < AreaInputColumns && used < inputs; ++c) {
        if (muting && c >= firstMutingColumn && c <= 7)
            continue;
        // Skipped columns use up no code bit, so five inputs without dual protection fill columns
        // 0 to 3 and 8.
        ++used;
        cells[c] = QString::number(code & 1);
        code >>= 1;
    }
    return cells;
}
