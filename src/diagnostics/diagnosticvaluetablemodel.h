/*
 * Adds two columns, their texts and their headings to a base model that supplies the rows.
 */
#ifndef DIAGNOSTICVALUETABLEMODEL_H
#define DIAGNOSTICVALUETABLEMODEL_H

#include "diagnostics/abstractdiagnostictablemodel.h"

// Name and value text of each row.
class DiagnosticValueTableModel : public AbstractDiagnosticTableModel
{
    Q_OBJECT
public:
    // ColumnCount is the number of columns, not one of them; a new column has to raise it and
    // needs its own branch in data() and headerData().
    enum Column { NameColumn = 0, ValueColumn = 1, ColumnCount = 2 };

    using AbstractDiagnosticTableModel::AbstractDiagnosticTableModel;

    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
};

#endif // DIAGNOSTICVALUETABLEMODEL_H
