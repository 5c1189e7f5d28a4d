#include "areasheetproxymodel.h"

#include "areas/abstractareatablemodel.h"

QVariant AreaSheetProxyModel::data(const QModelIndex &index, int role) const
{
    const QVariant value = InverterProxyModel::data(index, role);
    if (role != Qt::DisplayRole || index.row() != AbstractAreaTableModel::LabelColumn)
        return value;
    return value.toString().replace(QLatin1Char('\n'), QLatin1Char(' '));
}
