#ifndef AREASHEETPROXYMODEL_H
#define AREASHEETPROXYMODEL_H

#include "areas/inverterproxymodel.h"

#include <functional>

// The area sheet's strip: the area table transposed, its labels on one line whatever table
// it shows (the area page lays the reference area's label out down the cell). Before a cell of
// an area is read, the sheet is told (rowRead), so that it can copy that area first.
class AreaSheetProxyModel : public InverterProxyModel
{
    Q_OBJECT
public:
    using InverterProxyModel::InverterProxyModel;

    // Called with the source row of every area whose cell or flags are read.
    void setRowRead(const std::function<void(int)> &rowRead) { m_rowRead = rowRead; }

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    void announceRead(const QModelIndex &index) const;

    std::function<void(int)> m_rowRead;
};

#endif // AREASHEETPROXYMODEL_H
