/*
 * Lays the three logical cells out as columns 0 to 2 of a single row. The logical column is thus
 * the model column itself, and cellIndex() leads back to it in row 0.
 */
#include "verticalencoderheadersmodel.h"

VerticalEncoderHeadersModel::VerticalEncoderHeadersModel(int descending, QObject *parent)
    : AbstractEncoderHeadersTableModel(descending, parent)
{ }

int VerticalEncoderHeadersModel::rowCount(const QModelIndex &parent) const
{
    // Only the root has a row; a cell has no children.
    return parent.isValid() ? 0 : 1;
}

int VerticalEncoderHeadersModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 3;
}

int VerticalEncoderHeadersModel::logicalColumn(const QModelIndex &index) const
{
    return index.column();
}

QModelIndex VerticalEncoderHeadersModel::cellIndex(int logicalColumn) const
{
    return index(0, logicalColumn);
}
