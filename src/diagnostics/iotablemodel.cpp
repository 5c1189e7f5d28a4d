/*
 * Holds a copy of the table's rows and serves them to views cell by cell. setRows() compares the
 * new rows with the held ones and then either resets the model or announces the changed cells,
 * upon which views fetch the new values through data(). The picture columns deliver plain values,
 * a key, a bool and a history, for a delegate to draw.
 */
#include "diagnostics/iotablemodel.h"

#include "diagnostics/diagnosticresources.h"
#include "widgets/changedrows.h"

#include <QPixmap>

#include <utility>

IOTableModel::IOTableModel(QObject *parent) : QAbstractTableModel(parent)
{
    initDiagnosticResources();
    // Measured once, so that a size hint does not load the picture each time.
    m_colorCellSize = QPixmap(QStringLiteral(":/WireConnectionDialog/red")).size();
}

void IOTableModel::setRows(const QVector<IOTableRow> &rows)
{
    const QVector<int> changed = changedRows(m_rows, rows);
    // A leading -1 asks for a reset. An empty list yields 0 here and goes on to the loop, which
    // then announces nothing.
    if (changed.value(0) == -1) {
        beginResetModel();
        m_rows = rows;
        endResetModel();
        return;
    }
    // The new rows must be in place before any announcement, because a view may call data() in
    // response. The old ones are kept for the comparison.
    const QVector<IOTableRow> previous = std::exchange(m_rows, rows);
    // Cell by cell: with every record the histories move, the states now and then, the texts
    // seldom, and a view repaints what is announced.
    for (const int row : changed) {
        const IOTableRow &was = previous.at(row);
        const IOTableRow &now = rows.at(row);
        if (was.key != now.key)
            announce(row, ColorColumn);
        if (was.signalName != now.signalName)
            announce(row, SignalColumn);
        if (was.isOutput != now.isOutput)
            announce(row, TypeColumn);
        if (was.state != now.state)
            announce(row, StateColumn);
        if (was.history != now.history)
            announce(row, GraphColumn);
    }
}

void IOTableModel::announce(int row, int column)
{
    const QModelIndex cell = index(row, column);
    emit dataChanged(cell, cell);
}

int IOTableModel::rowCount(const QModelIndex &parent) const
{
    // The table is flat: a cell has no rows below it.
    return parent.isValid() ? 0 : m_rows.size();
}

int IOTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(ColumnCount);
}

QVariant IOTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return QVariant();
    const IOTableRow &row = m_rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case ColorColumn:
            return row.key;
        case SignalColumn:
            return row.signalName;
        case TypeColumn:
            // Translated at each request, so a language change needs no new rows.
            return row.isOutput ? tr("Output") : tr("Input");
        case StateColumn:
            return row.state;
        case GraphColumn:
            // The history travels whole inside the variant, and the delegate takes it out again as
            // the same queue type.
            return QVariant::fromValue(row.history);
        default:
            return QVariant();
        }
    case Qt::TextAlignmentRole:
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::SizeHintRole:
        // An empty variant leaves the size of the other columns to the view.
        return index.column() == ColorColumn ? QVariant(m_colorCellSize) : QVariant();
    default:
        return QVariant();
    }
}

QVariant IOTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    switch (section) {
    case ColorColumn:
        return tr("Color");
    case SignalColumn:
        return tr("Signal");
    case TypeColumn:
        return tr("Type");
    case StateColumn:
        return tr("State");
    case GraphColumn:
        return tr("Status graph");
    default:
        return QVariant();
    }
}
