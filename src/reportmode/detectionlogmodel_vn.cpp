/*
 * Shows each log entry as one row, or on a master with slave IO visible as a block of rows: the
 * sensor's own first, then one per slave. The block size comes from rowsPerLog, and data and
 * detectionLogAt divide a row by it to find the entry and the row within the block. Settings that
 * change the block size therefore change the meaning of every row number.
 */
#include "detectionlogmodel_vn.h"

#include "settings/masterslavesetting.h"

DetectionLogModel_VN::DetectionLogModel_VN(QObject *parent) : AbstractDetectionLogModel(parent)
{ }

int DetectionLogModel_VN::rowsPerLog(int n) const
{
    const MasterSlaveSetting *masterSlave = masterSlaveSettings();
    // Device 0 is the master: with 3 slaves, 10 entries take 10 * (3 + 1) = 40 rows. A slave or a
    // single sensor keeps one row per entry.
    if (masterSlave->enabled() && masterSlave->currentDevice() == 0)
        return n * (masterSlave->slaveCount() + 1);
    return n;
}

int DetectionLogModel_VN::realRows() const
{
    return slaveIOVisible() ? rowsPerLog(entryCount()) : entryCount();
}

int DetectionLogModel_VN::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : qMax(1, realRows());
}

int DetectionLogModel_VN::columnCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    return entryCount() > 0 ? 6 : 1;
}

QVariant DetectionLogModel_VN::headerData(int section, Qt::Orientation orientation, int role) const
{
    return headerFor(section, orientation, role,
                     { tr("Log"), tr("Master/slave"), QStringLiteral("IO"), tr("Min distance"),
                       tr("Step"), tr("Timestamp") });
}

QVariant DetectionLogModel_VN::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    int entry = index.row();
    int subRow = 0;
    if (slaveIOVisible() && masterSlaveSettings()->enabled()) {
        const int perLog = rowsPerLog(1);
        // With four rows per entry, row 6 is entry 1 and sub-row 2, the second slave of the second
        // entry.
        entry = index.row() / perLog;
        subRow = index.row() % perLog;
    }
    // The placeholder row of an empty log must not reach cellTexts, which reads the entry with
    // at().
    const bool real = index.row() < realRows();
    return cellData(index, role, realRows(), entry,
                    real && role == Qt::DisplayRole ? cellTexts(entry, subRow) : QStringList());
}

QStringList DetectionLogModel_VN::cellTexts(int entry, int subRow) const
{
    const DetectionLogData &log = logs().at(entry);
    // protectionLabel has names for five outputs only, so the count is held to 0 to 5.
    const int outputs = qBound(0, protectionCount(), 5);
    QString io;
    QString distances;
    QString steps;
    if (subRow == 0) {
        const DetectionLogDetail &detail = log.detail;
        io = QStringLiteral("%1: %2\n").arg(tr("Area")).arg(detail.areaNumber);
        for (int i = 0; i < outputs; ++i) {
            // The line break goes before each output but the first, which leaves no empty line at
            // the end of a cell.
            const QString separator = i == 0 ? QString() : QStringLiteral("\n");
            const bool on = detail.outputStates.value(i);
            io += QStringLiteral("%1%2: %3 ")
                      .arg(separator, protectionLabel(i), DetectionLogData::onOffText(on));
            distances += QStringLiteral("%1%2: %3 [mm] ")
                             .arg(separator, protectionLabel(i),
                                  distanceText(detail.minimumDistances.value(i), on));
            steps += QStringLiteral("%1%2: %3 ")
                         .arg(separator, protectionLabel(i),
                              distanceText(detail.detectionSteps.value(i), on));
        }
        const MasterSlaveSetting *masterSlave = masterSlaveSettings();
        QString role = tr("--");
        if (masterSlave->enabled())
            role = masterSlave->currentDevice() == 0
                ? tr("Master")
                : QStringLiteral("%1 %2").arg(tr("Slave")).arg(masterSlave->currentDevice());
        return { QStringLiteral("%1%2").arg(tr("Log")).arg(entry + 1),
                 role,
                 io,
                 distances,
                 steps,
                 eventTime(log) };
    }
    // For a slave row subRow is also the slave number, from 1. Only its output states are listed;
    // distance and step show "--", and the log number and time stay empty because the block's
    // first row carries them.
    const DetectionLogDeviceDetail device = log.deviceDetail(subRow);
    for (int i = 0; i < outputs; ++i) {
        const QString separator = i == 0 ? QString() : QStringLiteral("\n");
        io += QStringLiteral("%1%2: %3 ")
                  .arg(separator, protectionLabel(i),
                       DetectionLogData::onOffText(device.outputStates.value(i)));
    }
    return { QString(),
             QStringLiteral("%1 %2").arg(tr("Slave")).arg(subRow),
             io,
             QStringLiteral("--"),
             QStringLiteral("--"),
             QString() };
}

DetectionLogData DetectionLogModel_VN::detectionLogAt(int row) const
{
    int entry = row;
    int subRow = 0;
    if (slaveIOVisible()) {
        const int perLog = qMax(1, rowsPerLog(1));
        // Integer division would turn row -1 into entry 0 when an entry has several rows, so
        // negative rows are mapped to -1 explicitly.
        entry = row < 0 ? -1 : row / perLog;
        subRow = row < 0 ? 0 : row % perLog;
    }
    // Slave rows give an empty entry. rowCount is 1 even for an empty log, so the entryCount test
    // is still needed.
    if (entry >= 0 && entry < rowCount() && entry < entryCount() && subRow == 0)
        return logs().at(entry);
    return DetectionLogData();
}
