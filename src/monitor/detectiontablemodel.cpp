#include "monitor/detectiontablemodel.h"

#include <QSize>

#include <utility>

DetectionTableModel::DetectionTableModel(QObject *parent) : QAbstractTableModel(parent) { }

int DetectionTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_items.size();
}

int DetectionTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(ColumnCount);
}

QString DetectionTableModel::rowName(int type, int index)
{
    switch (type) {
    case OSSDStatusType:
        //: A protection zone's output, with its number.
        return tr("Protection%1").arg(index);
    case WARNStatusType:
        //: A warning zone's output, with its number.
        return tr("Warning%1").arg(index);
    case MUTINGStatusType:
        return tr("Muting%1").arg(index);
    case RESETStatusType:
        //: The reset request of a protection zone, with its number.
        return tr("Reset%1").arg(index);
    case LockoutStatusType:
        return tr("Lockout");
    case CleanStatusType:
        //: The optical window asks to be cleaned.
        return tr("Clean!");
    default:
        return QString();
    }
}

QVariant DetectionTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_items.size())
        return QVariant();
    const DetectionStatusItem &item = m_items.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        if (index.column() == NameColumn)
            return rowName(item.type, item.index);
        if (index.column() == StatusColumn)
            return item.status;
        return QVariant();
    case Qt::TextAlignmentRole:
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::SizeHintRole:
        return index.column() == StatusColumn ? QVariant(QSize(80, 40)) : QVariant();
    default:
        return QVariant();
    }
}

QVariant DetectionTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    if (section == NameColumn)
        return tr("Name");
    if (section == StatusColumn)
        return tr("Status");
    return QVariant();
}

void DetectionTableModel::setDetectionList(const QVector<DetectionStatusItem> &list)
{
    if (list == m_items)
        return;
    // Every scan hands a list: with the same rows only the lamps that turned are announced,
    // so the view repaints those cells instead of laying the table out again.
    bool sameRows = list.size() == m_items.size();
    for (int row = 0; sameRows && row < list.size(); ++row)
        sameRows = list.at(row).type == m_items.at(row).type
                && list.at(row).index == m_items.at(row).index;
    if (!sameRows) {
        beginResetModel();
        m_items = list;
        endResetModel();
        return;
    }
    const QVector<DetectionStatusItem> previous = std::exchange(m_items, list);
    for (int row = 0; row < list.size(); ++row) {
        if (list.at(row).status != previous.at(row).status) {
            const QModelIndex cell = index(row, StatusColumn);
            emit dataChanged(cell, cell, { Qt::DisplayRole });
        }
    }
}

void DetectionTableModel::retranslate()
{
    // The views measure the names again.
    beginResetModel();
    endResetModel();
}

void DetectionTableModel::clear()
{
    beginResetModel();
    m_items.clear();
    endResetModel();
}
