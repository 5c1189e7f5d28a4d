#ifndef DETECTIONLOGVIEW_H
#define DETECTIONLOGVIEW_H

#include "protocol/detectionlogdata.h"

#include <QTableView>

class AbstractDetectionLogModel;
class MasterSlaveSetting;

// The table of the detection log report over a detection log model of the current sensor
// line, which it owns. Selecting a row hands that entry on, with the distances the plot must
// not show (beyond the limit, or of an output that was ON) set to 0.
class DetectionLogView : public QTableView
{
    Q_OBJECT
public:
    explicit DetectionLogView(QWidget *parent = nullptr);

    AbstractDetectionLogModel *logModel() const { return m_model; }
    // Highlights the row and hands its entry on.
    void showEntry(int row);
    // Gives a wide table's last column what is left of the view, at least 150 pixels.
    void fitLastColumn();
    // Wide enough for every column at its fitted width, so that a layout does not squeeze the
    // table below its texts.
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

public Q_SLOTS:
    void setSlaveIOVisible(bool visible);
    void setProtectionCount(int count);
    void setDetectionDataLogs(const QVector<DetectionLogData> &logs);
    void setMasterSlaveSettings(MasterSlaveSetting *masterSlave);
    void setDualProtectEnabled(bool value);
    void setReferenceMonitorEnabled(bool value);
    void clear();
    // A new model for the given sensor model code: the EtherCAT layout for 1 and 3.
    void updateDetectionLogModel(int modelCode);

Q_SIGNALS:
    void currentLogChanged(DetectionLogData log);

protected Q_SLOTS:
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;

private:
    void followModel();
    int columnsWidth() const;

    AbstractDetectionLogModel *m_model;
};

#endif // DETECTIONLOGVIEW_H
