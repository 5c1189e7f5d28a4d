#ifndef DIAGNOSTICLAMPTABLEMODEL_H
#define DIAGNOSTICLAMPTABLEMODEL_H

#include "diagnostics/abstractdiagnostictablemodel.h"

// Name, lamp and history graph of each row; the lamp delegate paints the last two columns.
class DiagnosticLampTableModel : public AbstractDiagnosticTableModel
{
    Q_OBJECT
public:
    enum Column { NameColumn = 0, StatusColumn = 1, GraphColumn = 2, ColumnCount = 3 };

    using AbstractDiagnosticTableModel::AbstractDiagnosticTableModel;

    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
};

#endif // DIAGNOSTICLAMPTABLEMODEL_H
