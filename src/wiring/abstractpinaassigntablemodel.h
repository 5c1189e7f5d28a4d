#ifndef ABSTRACTPINAASSIGNTABLEMODEL_H
#define ABSTRACTPINAASSIGNTABLEMODEL_H

#include "abstractpinaassignmodel.h"

#include <QStringList>

class BitRowNames;
class QTableWidget;

// A model bound to a read-only table: the common look, the header and the cell writer.
class AbstractPinAassignTableModel : public AbstractPinAassignModel
{
    Q_OBJECT
public:
    enum CellAlignment { Centred = 132, LeftCentred = 128 };

    AbstractPinAassignTableModel(QTableWidget *table, QObject *parent);

    virtual QStringList headerLabels() const = 0;

protected:
    void initTable();
    void setCell(int column, int row, const QString &text, int alignment);
    // Fits the columns and rows to their contents and stretches the last column.
    void fitTable();
    // Type cells "Bit 0" … of one process-data item, in column 0.
    void fillBitRows(int firstRow, int count);
    // Name cells of rows 0 to rowCount - 1: one blank, then the row's name.
    void writeNames(BitRowNames &names, int column, int rowCount);

    QTableWidget *m_table;
};

#endif // ABSTRACTPINAASSIGNTABLEMODEL_H
