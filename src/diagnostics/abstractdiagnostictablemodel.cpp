/*
 * Holds the rows of a diagnostic table and, when given a new set, compares it with the old one so
 * that views repaint only the cells that differ.
 */
#include "diagnostics/abstractdiagnostictablemodel.h"

#include "widgets/changedrows.h"

#include <utility>

AbstractDiagnosticTableModel::AbstractDiagnosticTableModel(QObject *parent)
    : QAbstractTableModel(parent)
{ }

int AbstractDiagnosticTableModel::rowCount(const QModelIndex &parent) const
{
    Q_UNUSED(parent)
    return m_rows.size();
}

void AbstractDiagnosticTableModel::setDiagnosticTableArgs(QVector<DiagnosticTableArgs> items)
{
    const QVector<int> changed = changedRows(m_rows, items);
    // A first entry of -1 stands for a full reset. An empty list yields 0 here, so with nothing
    // changed the loop below simply does not run.
    if (changed.value(0) == -1) {
        beginResetModel();
        m_rows = std::move(items);
        endResetModel();
        return;
    }
    // The new rows go in before any signal, because views read them back while handling it.
    const QVector<DiagnosticTableArgs> previous = std::exchange(m_rows, std::move(items));
    for (const int row : changed) {
        const DiagnosticTableArgs &was = previous.at(row);
        const DiagnosticTableArgs &now = m_rows.at(row);
        if (was.name() != now.name())
            announce(row, NameColumn);
        if (was.value() != now.value())
            announce(row, ValueTextColumn);
        if (was.history() != now.history() && columnCount() > HistoryColumn)
            announce(row, HistoryColumn);
    }
}

void AbstractDiagnosticTableModel::announce(int row, int column)
{
    const QModelIndex cell = index(row, column);
    emit dataChanged(cell, cell);
}

// Null for an invalid index or a row past the end; the pointer holds only until the rows are next
// replaced.
const DiagnosticTableArgs *AbstractDiagnosticTableModel::rowAt(const QModelIndex &index) const
{
    if (index.row() < 0 || index.column() < 0 || !index.model() || index.row() >= m_rows.size())
        return nullptr;
    return &m_rows.at(index.row());
}
