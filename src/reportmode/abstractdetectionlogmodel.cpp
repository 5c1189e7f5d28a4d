/*
 * Shared half of the log table models: it keeps the entries and display settings and turns them
 * into cell values, shading and header titles. A subclass maps a row to an entry, builds the row's
 * texts and passes both to cellData, while headerFor picks the titles. An empty log is still a
 * table of one placeholder cell, so both functions test for that case first.
 */
#include "abstractdetectionlogmodel.h"

#include "settings/masterslavesetting.h"

#include <QBrush>
#include <QColor>

AbstractDetectionLogModel::AbstractDetectionLogModel(QObject *parent)
    : QAbstractTableModel(parent),
      m_ownMasterSlave(new MasterSlaveSetting(this, false, 1, 0, true, true, false, false)),
      m_masterSlave(m_ownMasterSlave)
{ }

Qt::ItemFlags AbstractDetectionLogModel::flags(const QModelIndex &index) const
{
    return QAbstractItemModel::flags(index) & ~Qt::ItemIsEditable;
}

MasterSlaveSetting *AbstractDetectionLogModel::masterSlaveSettings() const
{
    // The QPointer turns null once the caller's settings are destroyed; the model's own child
    // object then takes over, so callers can use the result without a null check.
    return m_masterSlave ? m_masterSlave.data() : m_ownMasterSlave;
}

void AbstractDetectionLogModel::setHighlightedRow(int row)
{
    m_highlightedRow = row;
    // The whole table is announced because the row losing the highlight must be repainted as well
    // as the new one.
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), { Qt::BackgroundRole });
}

QString AbstractDetectionLogModel::protectionLabel(int index)
{
    switch (index) {
    case 0:
        return tr("Protection1");
    case 1:
        return tr("Protection2");
    case 2:
        return tr("Protection3");
    case 3:
        return tr("Protection4");
    case 4:
        return tr("Protection5");
    default:
        return QString();
    }
}

QString AbstractDetectionLogModel::distanceText(int value, bool outputOn) const
{
    // With a limit of 20000, 20000 is printed as a number and 20001 as "--"; an output that is on
    // hides the value whatever its size.
    return value > limit() || outputOn ? QStringLiteral("--") : QString::number(value);
}

void AbstractDetectionLogModel::setDetectionDataLogs(const QVector<DetectionLogData> &logs)
{
    beginResetModel();
    m_logs = logs;
    endResetModel();
}

void AbstractDetectionLogModel::clear()
{
    beginResetModel();
    m_dualProtectEnabled = false;
    m_referenceMonitorEnabled = false;
    m_logs.clear();
    endResetModel();
}

void AbstractDetectionLogModel::setMasterSlaveSettings(MasterSlaveSetting *masterSlave)
{
    // Null is ignored, so the settings in use stay in place.
    if (masterSlave && masterSlave != m_masterSlave)
        m_masterSlave = masterSlave;
}

QVariant AbstractDetectionLogModel::cellData(const QModelIndex &index, int role, int realRows,
                                             int entry, const QStringList &texts) const
{
    if (!index.isValid())
        return QVariant();
    // Rows from realRows on hold no entry; only the empty log's placeholder is such a row.
    if (index.row() >= realRows) {
        if (role == Qt::DisplayRole && index.column() == 0)
            return tr("No detection logs");
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignCenter);
        return QVariant();
    }
    switch (role) {
    case Qt::DisplayRole:
        return texts.value(index.column());
    case Qt::TextAlignmentRole:
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::BackgroundRole:
        // The highlight goes by table row and wins over the stripe, which goes by entry so that
        // all rows of one entry share a shade.
        if (index.row() == m_highlightedRow)
            return QBrush(QColor(Qt::blue).lighter(180));
        if (entry % 2 == 1)
            return QColor(245, 245, 245);
        return QVariant();
    default:
        return QVariant();
    }
}

QVariant AbstractDetectionLogModel::headerFor(int section, Qt::Orientation orientation, int role,
                                              const QStringList &titles) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    if (m_logs.isEmpty())
        return orientation == Qt::Horizontal && section == 0 ? QVariant(tr("Details")) : QVariant();
    if (orientation == Qt::Vertical)
        return section + 1;
    return section >= 0 && section < titles.size() ? QVariant(titles.at(section)) : QVariant();
}

QString AbstractDetectionLogModel::eventTime(const DetectionLogData &entry)
{
    return entry.detectionTime().toString(QStringLiteral("yyyy/MM/dd hh:mm:ss"));
}
