#ifndef AREASHEETPROXYMODEL_H
#define AREASHEETPROXYMODEL_H

#include "areas/inverterproxymodel.h"

// The area sheet's strip: the area table transposed, its labels on one line whatever table
// it shows (the area page lays the reference area's label out down the cell).
class AreaSheetProxyModel : public InverterProxyModel
{
    Q_OBJECT
public:
    using InverterProxyModel::InverterProxyModel;

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
};

#endif // AREASHEETPROXYMODEL_H
