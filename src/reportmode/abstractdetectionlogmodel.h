#ifndef ABSTRACTDETECTIONLOGMODEL_H
#define ABSTRACTDETECTIONLOGMODEL_H

#include "protocol/detectionlogdata.h"

#include <QAbstractTableModel>
#include <QPointer>
#include <QVector>

class MasterSlaveSetting;

// The sensor's detection log as a table: one entry (or one entry with rows for its slave
// sensors) per detection, with the active area, the protection outputs' states, minimum
// distances and steps and the time. The layouts of the sensor lines are the subclasses.
class AbstractDetectionLogModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit AbstractDetectionLogModel(QObject *parent = nullptr);

    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // The largest distance or step shown as a number.
    virtual int limit() const { return 20000; }
    // The entry shown at a row; an empty entry for a row that shows none.
    virtual DetectionLogData detectionLogAt(int row) const = 0;

    void setHighlightedRow(int row);
    int highlightedRow() const { return m_highlightedRow; }
    bool dualProtectEnabled() const { return m_dualProtectEnabled; }
    bool referenceMonitorEnabled() const { return m_referenceMonitorEnabled; }
    int protectionCount() const { return m_protectionCount; }
    bool slaveIOVisible() const { return m_slaveIOVisible; }
    MasterSlaveSetting *masterSlaveSettings() const;
    int entryCount() const { return m_logs.size(); }

    static QString protectionLabel(int index);
    QString distanceText(int value, bool outputOn) const;

public Q_SLOTS:
    void setProtectionCount(int count) { m_protectionCount = count; }
    void setDetectionDataLogs(const QVector<DetectionLogData> &logs);
    void setDualProtectEnabled(bool value) { m_dualProtectEnabled = value; }
    void setReferenceMonitorEnabled(bool referenceMonitorEnabled)
    {
        m_referenceMonitorEnabled = referenceMonitorEnabled;
    }
    void clear();
    void setSlaveIOVisible(bool visible) { m_slaveIOVisible = visible; }
    // Not owned: the caller keeps it alive while the model uses it.
    void setMasterSlaveSettings(MasterSlaveSetting *masterSlave);

protected:
    // What every layout shares: the placeholder cell of an empty log, alignment and shades.
    // `entry` is the entry index of a real row; texts are the row's cells.
    QVariant cellData(const QModelIndex &index, int role, int realRows, int entry,
                      const QStringList &texts) const;
    QVariant headerFor(int section, Qt::Orientation orientation, int role,
                       const QStringList &titles) const;
    const QVector<DetectionLogData> &logs() const { return m_logs; }
    static QString eventTime(const DetectionLogData &entry);

private:
    bool m_dualProtectEnabled = false;
    MasterSlaveSetting *m_ownMasterSlave;
    QPointer<MasterSlaveSetting> m_masterSlave;
    bool m_slaveIOVisible = false;
    int m_highlightedRow = -1;
    bool m_referenceMonitorEnabled = false;
    int m_protectionCount = 1;
    QVector<DetectionLogData> m_logs;
};

#endif // ABSTRACTDETECTIONLOGMODEL_H
