#include "diagnostics/abstractdiagnostictablemodel.h"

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
    if (items == m_rows)
        return;
    beginResetModel();
    m_rows = std::move(items);
    endResetModel();
}

const DiagnosticTableArgs *AbstractDiagnosticTableModel::rowAt(const QModelIndex &index) const
{
    if (index.row() < 0 || index.column() < 0 || !index.model() || index.row() >= m_rows.size())
        return nullptr;
    return &m_rows.at(index.row());
}
