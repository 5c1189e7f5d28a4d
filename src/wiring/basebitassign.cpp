/*
 * Fills a table of position, type and name in three steps. startRebuild empties it and gives each
 * row a default name, the layout methods write positions and types, and finishRebuild writes the
 * names and fits the table. Names gather in m_rowNames until then, so a later name for a row
 * replaces an earlier one.
 */
#include "basebitassign.h"

#include <QTableWidget>

BaseBitAssign::BaseBitAssign(QTableWidget *table, QObject *parent)
    : AbstractPinAassignTableModel(table, parent)
{ }

QStringList BaseBitAssign::headerLabels() const
{
    return { tr("Position"), tr("Type"), tr("Name") };
}

void BaseBitAssign::applyNames()
{
    // The count equals the number of rows because startRebuild names them all; rows named later
    // must lie within that range.
    writeNames(m_rowNames, 2, m_rowNames.count());
}

void BaseBitAssign::setBitRows(int firstByte, int firstRow, int rowCount, int bitCount)
{
    for (int k = 0; k < rowCount; ++k) {
        // With firstByte 2, k = 9 gives "3.1": one byte further, bit 1.
        setCell(0, firstRow + k, QStringLiteral("%1.%2").arg(firstByte + k / 8).arg(k % 8),
                Centred);
        setCell(1, firstRow + k, QStringLiteral("BIT"), Centred);
    }
    // The last row stands for the rest of the item, which no function uses.
    if (bitCount > rowCount)
        setCell(1, firstRow + rowCount - 1, QStringLiteral("-"), Centred);
}

void BaseBitAssign::setInt16Row(int byte, int row)
{
    setCell(0, row, QStringLiteral("%1.0").arg(byte), Centred);
    setCell(1, row, QStringLiteral("INT16"), Centred);
}

void BaseBitAssign::setUInt16Row(int byte, int row)
{
    setCell(0, row, QStringLiteral("%1.0").arg(byte), Centred);
    setCell(1, row, QStringLiteral("UINT16"), Centred);
}

void BaseBitAssign::applyLayout(const QVector<RtvqBitLayouts::Item> &layout)
{
    for (const RtvqBitLayouts::Item &item : layout) {
        switch (item.kind) {
        case RtvqBitLayouts::Item::Bits:
            setBitRows(item.firstByte, item.firstRow, item.rows, item.bits);
            break;
        case RtvqBitLayouts::Item::Int16:
            setInt16Row(item.firstByte, item.firstRow);
            break;
        case RtvqBitLayouts::Item::UInt16:
            setUInt16Row(item.firstByte, item.firstRow);
            break;
        }
    }
}

void BaseBitAssign::startRebuild(SafetyData::SafetySensorSettings *settings, int rowCount)
{
    AbstractPinAassignModel::setSensorSettings(settings);
    // clear also removes the header items, so initTable has to follow it.
    m_table->clear();
    initTable();
    m_table->setRowCount(rowCount);
    m_rowNames.clear();
    setRowNames(0, rowCount - 1, QStringLiteral("Not Used"));
}

void BaseBitAssign::finishRebuild()
{
    applyNames();
    fitTable();
}

void BaseBitAssign::nameEntryRows(const QVector<int> &entries, int firstRow, int step,
                                  const QString &protection, const QString &format,
                                  const QString &word)
{
    for (int entry : entries) {
        const QString label = QStringLiteral("%1%2").arg(protection).arg(entry + 1);
        // With firstRow 4 and step 2, entry 2 lands in row 8 and is labelled with number 3, as
        // entries count from 0.
        const int row = firstRow + step * entry;
        setRowNames(row, row, format.arg(label, word));
    }
}
