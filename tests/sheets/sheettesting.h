/*
 * Turns Qt item models into plain text, cell by cell in display order, so that a test can compare
 * a whole table with one expected list; a missing model reads as an empty list.
 */
#ifndef SHEETTESTING_H
#define SHEETTESTING_H

#include "sheets/reportvariabletablemodel.h"
#include "sheets/reportvariabletableview.h"

#include <QStringList>

// Reading what a sheet's tables show.
namespace SheetTesting {

inline QStringList rowTexts(const QAbstractItemModel *model, int row)
{
    QStringList texts;
    for (int column = 0; model && column < model->columnCount(); ++column)
        texts << model->index(row, column).data().toString();
    return texts;
}

inline QList<QStringList> tableTexts(const QAbstractItemModel *model)
{
    QList<QStringList> rows;
    for (int row = 0; model && row < model->rowCount(); ++row)
        rows << rowTexts(model, row);
    return rows;
}

inline QList<QStringList> tableTexts(const ReportVariableTableView *view)
{
    // A view without a model also ends here with an empty list.
    return tableTexts(view ? view->model() : nullptr);
}

} // namespace SheetTesting

#endif // SHEETTESTING_H
