/*
 * Feeds the lamp table from the rows kept by the base class: data finds the row through rowAt and
 * picks its name, value or history by column, and an index without a row gives an empty variant.
 */
#include "diagnostics/diagnosticlamptablemodel.h"

#include <QSize>

int DiagnosticLampTableModel::columnCount(const QModelIndex &parent) const
{
    Q_UNUSED(parent)
    return ColumnCount;
}

QVariant DiagnosticLampTableModel::data(const QModelIndex &index, int role) const
{
    const DiagnosticTableArgs *row = rowAt(index);
    if (!row)
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
        if (index.column() == NameColumn)
            return row->name();
        if (index.column() == StatusColumn)
            return row->value();
        // The history travels as a typed list, because the lamp delegate draws it only when the
        // variant holds exactly QList<qint64>.
        if (index.column() == GraphColumn)
            return QVariant::fromValue(row->history());
        return QVariant();
    case Qt::TextAlignmentRole:
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::SizeHintRole:
        // Only the Status column asks for a size of its own.
        return index.column() == StatusColumn ? QVariant(QSize(80, 40)) : QVariant();
    default:
        return QVariant();
    }
}

QVariant DiagnosticLampTableModel::headerData(int section, Qt::Orientation orientation,
                                              int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    switch (section) {
    case NameColumn:
        return tr("Name");
    case StatusColumn:
        return tr("Status");
    case GraphColumn:
        return tr("Graph");
    default:
        return QVariant();
    }
}
