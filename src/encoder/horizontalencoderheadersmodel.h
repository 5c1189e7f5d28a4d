/*
 * Fixes the orientation of the header model: the overrides turn the base's logical column into a
 * row and back. They have to change together, since the counts must cover each index that
 * cellIndex() gives out.
 */
#ifndef HORIZONTALENCODERHEADERSMODEL_H
#define HORIZONTALENCODERHEADERSMODEL_H

#include "abstractencoderheaderstablemodel.h"

// The band's three cells in one column, for a horizontal header.
class HorizontalEncoderHeadersModel : public AbstractEncoderHeadersTableModel
{
    Q_OBJECT

public:
    explicit HorizontalEncoderHeadersModel(int descending, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    int logicalColumn(const QModelIndex &index) const override;
    QModelIndex cellIndex(int logicalColumn) const override;
};

#endif // HORIZONTALENCODERHEADERSMODEL_H
