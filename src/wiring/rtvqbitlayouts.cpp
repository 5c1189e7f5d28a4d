/*
 * Builds the four layouts as lists of items whose rows follow each other without gaps from row 0.
 * Each layout covers bytes 0 to 25; the static and encoder variants differ in how the 16-bit words
 * after the leading bytes are shown, and on the input side also in the row counts.
 */
#include "rtvqbitlayouts.h"

namespace RtvqBitLayouts {

namespace {
Item bitsItem(int firstByte, int firstRow, int rows, int bits)
{
    return { Item::Bits, firstByte, firstRow, rows, bits };
}

// A run of 16-bit items, one row each, from `firstByte` on.
void appendWords(QVector<Item> &layout, Item::Kind kind, int firstByte, int firstRow, int count)
{
    for (int index = 0; index < count; ++index) {
        // Bytes advance by two and rows by one: ten words from byte 6 and row 34 end at byte 24
        // and row 43.
        const int byte = firstByte + 2 * index;
        const int row = firstRow + index;
        layout.append(kind == Item::Bits ? bitsItem(byte, row, 1, 16)
                                         : Item { kind, byte, row, 1, 16 });
    }
}

QVector<Item> outputLayout(Item::Kind velocities)
{
    QVector<Item> layout
        = { bitsItem(0, 0, 6, 8),           bitsItem(1, 6, 5, 8),          bitsItem(2, 11, 6, 8),
            bitsItem(3, 17, 6, 8),          bitsItem(4, 23, 8, 8),         bitsItem(5, 31, 1, 8),
            { Item::UInt16, 6, 32, 1, 16 }, { Item::UInt16, 8, 33, 1, 16 } };
    appendWords(layout, velocities, 10, 34, 8);
    return layout;
}
} // namespace

QVector<Item> inputStatic()
{
    QVector<Item> layout = { bitsItem(0, 0, 8, 8), bitsItem(1, 8, 6, 8), bitsItem(2, 14, 16, 16),
                             bitsItem(4, 30, 3, 8), bitsItem(5, 33, 1, 8) };
    appendWords(layout, Item::Bits, 6, 34, 10);
    return layout;
}

QVector<Item> inputEncoder()
{
    QVector<Item> layout = { bitsItem(0, 0, 7, 8), bitsItem(1, 7, 6, 8), bitsItem(2, 13, 16, 16),
                             bitsItem(4, 29, 3, 8), bitsItem(5, 32, 1, 8) };
    appendWords(layout, Item::Int16, 6, 33, 6);
    // Continues where the six values above stop: byte 6 + 2 * 6 = 18, row 33 + 6 = 39.
    appendWords(layout, Item::Bits, 18, 39, 4);
    return layout;
}

QVector<Item> outputStatic()
{
    return outputLayout(Item::Bits);
}

QVector<Item> outputEncoder()
{
    return outputLayout(Item::Int16);
}

} // namespace RtvqBitLayouts
