#include "diagnostics/abstractdiagnostictablemodel.h"

#include "widgets/changedrows.h"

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
    if (changed.value(0) == -1) {
        beginResetModel();
        m_rows = std::move(items);
        endResetModel();
        return;
    }
    m_rows = std::move(items);
    for (const int row : changed)
        emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

const DiagnosticTableArgs *AbstractDiagnosticTableModel::rowAt(const QModelIndex &index) const
{
    if (index.row() < 0 || index.column() < 0 || !index.model() || index.row() >= m_rows.size())
        return nullptr;
    return &m_rows.at(index.row());
}
