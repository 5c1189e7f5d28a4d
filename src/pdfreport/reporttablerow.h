#ifndef REPORTTABLEROW_H
#define REPORTTABLEROW_H

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

// One row of a report table: plain cell texts (the document escapes them), a header flag, and
// a group mark: 1 on a header row opens a framed sub-table titled by its first cell, 2 on a
// data row ends it.
struct ReportTableRow
{
    QMap<int, QString> cells;
    int groupMark = 0;
    bool isHeader = false;

    QStringList cellTexts() const { return cells.values(); }
    QString cellText(int column) const { return cells.value(column); }
    bool operator==(const ReportTableRow &other) const
    {
        return cells == other.cells && groupMark == other.groupMark && isHeader == other.isHeader;
    }
};

using ReportRows = QVector<ReportTableRow>;

// Rows and the number of columns they are written with.
struct ReportTable
{
    ReportRows rows;
    int columns = 2;
};

#endif // REPORTTABLEROW_H
