/*
 * Fixes the orientation of the header model: a logical column is a model column, and the row is 0.
 * Code that goes through logicalColumn() and cellIndex() need not know which way the cells run.
 */
#ifndef VERTICALENCODERHEADERSMODEL_H
#define VERTICALENCODERHEADERSMODEL_H

#include "abstractencoderheaderstablemodel.h"

// The band's three cells in one row, for a vertical header.
class VerticalEncoderHeadersModel : public AbstractEncoderHeadersTableModel
{
    Q_OBJECT

public:
    explicit VerticalEncoderHeadersModel(int descending, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    int logicalColumn(const QModelIndex &index) const override;
    QModelIndex cellIndex(int logicalColumn) const override;
};

#endif // VERTICALENCODERHEADERSMODEL_H
