#ifndef RTVQBITLAYOUTS_H
#define RTVQBITLAYOUTS_H

#include <QVector>

// The RTVQ process-data layouts: each item shown as bit rows (first byte, first row, rows,
// bits of the item) or as one row of a 16-bit value at its first byte.
namespace RtvqBitLayouts {

struct Item
{
    enum Kind { Bits, Int16, UInt16 };
    Kind kind;
    int firstByte;
    int firstRow;
    int rows;
    int bits;
};

QVector<Item> inputStatic();
QVector<Item> inputEncoder();
QVector<Item> outputStatic();
QVector<Item> outputEncoder();

} // namespace RtvqBitLayouts

#endif // RTVQBITLAYOUTS_H
