/*
 * Answers a view cell by cell from the rows of the base class: data() finds the row, then the
 * column picks its name or its value.
 */
#include "diagnostics/diagnosticvaluetablemodel.h"

int DiagnosticValueTableModel::columnCount(const QModelIndex &parent) const
{
    Q_UNUSED(parent)
    return ColumnCount;
}

QVariant DiagnosticValueTableModel::data(const QModelIndex &index, int role) const
{
    const DiagnosticTableArgs *row = rowAt(index);
    // Without a row the cell gets an empty QVariant, which a view shows as blank.
    if (!row)
        return QVariant();
    if (role == Qt::DisplayRole) {
        if (index.column() == NameColumn)
            return row->name();
        if (index.column() == ValueColumn)
            return row->value();
        return QVariant();
    }
    if (role == Qt::TextAlignmentRole)
        return index.column() == NameColumn ? int(Qt::AlignLeft | Qt::AlignVCenter)
                                            : int(Qt::AlignCenter);
    return QVariant();
}

QVariant DiagnosticValueTableModel::headerData(int section, Qt::Orientation orientation,
                                               int role) const
{
    // Vertical headers and roles other than the text get an empty QVariant, which leaves the
    // view's defaults in place.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    if (section == NameColumn)
        return tr("Name");
    if (section == ValueColumn)
        return tr("Value");
    return QVariant();
}
