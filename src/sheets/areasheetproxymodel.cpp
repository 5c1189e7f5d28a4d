/*
 * Reports the source row about to be read to a callback, then answers from the transposing base
 * model, with label texts put on one line.
 */
#include "areasheetproxymodel.h"

#include "areas/abstractareatablemodel.h"

void AreaSheetProxyModel::announceRead(const QModelIndex &index) const
{
    if (m_rowRead && index.isValid())
        m_rowRead(mapToSource(index).row());
}

Qt::ItemFlags AreaSheetProxyModel::flags(const QModelIndex &index) const
{
    announceRead(index);
    return InverterProxyModel::flags(index);
}

QVariant AreaSheetProxyModel::data(const QModelIndex &index, int role) const
{
    announceRead(index);
    const QVariant value = InverterProxyModel::data(index, role);
    // The table is transposed, so the proxy's row is the source's column.
    if (role != Qt::DisplayRole || index.row() != AbstractAreaTableModel::LabelColumn)
        return value;
    return value.toString().replace(QLatin1Char('\n'), QLatin1Char(' '));
}
