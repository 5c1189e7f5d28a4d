#include "diagnostics/iotablemodel.h"

#include "diagnostics/diagnosticresources.h"
#include "widgets/changedrows.h"

#include <QPixmap>

#include <utility>

IOTableModel::IOTableModel(QObject *parent) : QAbstractTableModel(parent)
{
    initDiagnosticResources();
    m_colorCellSize = QPixmap(QStringLiteral(":/WireConnectionDialog/red")).size();
}

void IOTableModel::setRows(const QVector<IOTableRow> &rows)
{
    const QVector<int> changed = changedRows(m_rows, rows);
    if (changed.value(0) == -1) {
        beginResetModel();
        m_rows = rows;
        endResetModel();
        return;
    }
    const QVector<IOTableRow> previous = std::exchange(m_rows, rows);
    for (const int row : changed) {
        // With every record the histories move, the states now and then; the texts seldom.
        IOTableRow moved = previous.at(row);
        moved.history = rows.at(row).history;
        int first = GraphColumn;
        if (moved.state != rows.at(row).state) {
            moved.state = rows.at(row).state;
            first = StateColumn;
        }
        if (moved != rows.at(row))
            first = 0;
        emit dataChanged(index(row, first), index(row, ColumnCount - 1));
    }
}

int IOTableModel::rowCount(const QModelIndex &parent) const
{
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
            return row.isOutput ? tr("Output") : tr("Input");
        case StateColumn:
            return row.state;
        case GraphColumn:
            return QVariant::fromValue(row.history);
        default:
            return QVariant();
        }
    case Qt::TextAlignmentRole:
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::SizeHintRole:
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
