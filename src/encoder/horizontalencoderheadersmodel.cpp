/*
 * Lays the three logical cells out as rows 0 to 2 of a single column. logicalColumn() and
 * cellIndex() undo each other: logical cell 2 sits at row 2, column 0.
 */
#include "horizontalencoderheadersmodel.h"

HorizontalEncoderHeadersModel::HorizontalEncoderHeadersModel(int descending, QObject *parent)
    : AbstractEncoderHeadersTableModel(descending, parent)
{ }

int HorizontalEncoderHeadersModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a cell, and cells of a table have no children.
    return parent.isValid() ? 0 : 3;
}

int HorizontalEncoderHeadersModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 1;
}

int HorizontalEncoderHeadersModel::logicalColumn(const QModelIndex &index) const
{
    return index.row();
}

QModelIndex HorizontalEncoderHeadersModel::cellIndex(int logicalColumn) const
{
    return index(logicalColumn, 0);
}
