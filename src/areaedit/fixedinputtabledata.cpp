/*
 * Builds the code tables once, in the constructor, and answers lookups from them: pattern() turns
 * the area count into a number of inputs, picks the table for it and reads the area's code.
 */
#include "fixedinputtabledata.h"

namespace {

constexpr int FixedInputMaximumAreas = 128;

QMap<int, int> halfSetCodes(int inputs)
{
    QMap<int, int> table;
    int area = 0;
    // Counting down gives the descending order: four inputs start at 15 and yield 12, 10, 9, 6, 5
    // and 3 for areas 1 to 6.
    for (int code = (1 << inputs) - 1; code >= 0 && area < FixedInputMaximumAreas; --code) {
        if (__builtin_popcount(unsigned(code)) == inputs / 2)
            table.insert(++area, code);
    }
    return table;
}

} // namespace

FixedInputTableData::FixedInputTableData(QObject *parent)
    : QObject(parent),
      m_table2(halfSetCodes(2)),
      m_table4(halfSetCodes(4)),
      m_table6(halfSetCodes(6)),
      m_table8(halfSetCodes(8)),
      m_table10(halfSetCodes(10))
{ }

int FixedInputTableData::inputCountForAreas(int areaCount)
{
    // The limits below are the table sizes, the ways to set half the bits: 2 of 2 inputs, 6 of 4,
    // 20 of 6 and 70 of 8. Seven areas therefore need 8 - 2 = 6 inputs.
    if (areaCount < 2)
        return 0;
    if (areaCount <= 2)
        return 2;
    if (areaCount <= 6)
        return 4;
    if (areaCount <= 20)
        return 6;
    if (areaCount <= 70)
        return 8;
    return 10;
}

const QMap<int, int> &FixedInputTableData::table(int inputs) const
{
    switch (inputs) {
    case 2:
        return m_table2;
    case 4:
        return m_table4;
    case 6:
        return m_table6;
    case 8:
        return m_table8;
    default:
        return m_table10;
    }
}

int FixedInputTableData::pattern(int areaCount, int areaNumber) const
{
    const int inputs = inputCountForAreas(areaCount);
    if (inputs == 0)
        return 0;
    return table(inputs).value(areaNumber, 0);
}
