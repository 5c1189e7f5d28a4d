#ifndef CHANGEDROWS_H
#define CHANGEDROWS_H

#include <QVector>

// The rows of a table whose rows are handed over whole (after every scan, say) that differ
// from the held ones: -1 alone when the count differs and the views must be reset. A model
// announces the rest with dataChanged, so its views repaint those rows and lay nothing out.
template <typename Row>
QVector<int> changedRows(const QVector<Row> &held, const QVector<Row> &given)
{
    if (held.size() != given.size())
        return { -1 };
    QVector<int> rows;
    for (int row = 0; row < given.size(); ++row) {
        if (!(held.at(row) == given.at(row)))
            rows.append(row);
    }
    return rows;
}

#endif // CHANGEDROWS_H
