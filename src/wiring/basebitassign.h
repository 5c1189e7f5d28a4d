#ifndef BASEBITASSIGN_H
#define BASEBITASSIGN_H

#include "abstractpinaassigntablemodel.h"
#include "bitassignnames.h"
#include "rtvqbitlayouts.h"

// A process-data table of position (byte.bit), type and name; the RTVQ tables build on it.
class BaseBitAssign : public AbstractPinAassignTableModel
{
    Q_OBJECT
public:
    BaseBitAssign(QTableWidget *table, QObject *parent);

    QStringList headerLabels() const override;

protected:
    void setRowNames(int from, int to, const QString &name) { m_rowNames.set(from, to, name); }
    void applyNames();
    void setBitRows(int firstByte, int firstRow, int rowCount, int bitCount);
    void setInt16Row(int byte, int row);
    void setUInt16Row(int byte, int row);
    void applyLayout(const QVector<RtvqBitLayouts::Item> &layout);
    // Starts a rebuild: stores the configuration, clears the table and sets its rows.
    void startRebuild(SafetyData::SafetySensorSettings *settings, int rowCount);
    // Names row firstRow + step * entry of each entry with the translated protection label
    // (label + number) and word, joined by the translated format "%1 %2".
    void nameEntryRows(const QVector<int> &entries, int firstRow, int step,
                       const QString &protection, const QString &format, const QString &word);
    // The RTVQ tables have rows for protections 1 to 5 only.
    static constexpr int ProtectionRows = 5;
    // Ends it: writes the names and fits the table.
    void finishRebuild();

    BitRowNames m_rowNames;
};

#endif // BASEBITASSIGN_H
