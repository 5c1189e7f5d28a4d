/*
 * Table model in which one row stands for one log entry, with a single placeholder row and column
 * while the log is empty.
 */
#ifndef DETECTIONLOGMODEL_RTV_H
#define DETECTIONLOGMODEL_RTV_H

#include "abstractdetectionlogmodel.h"

// The detection log of the EtherCAT lines: five columns, all five protection outputs per entry.
class DetectionLogModel_RTV : public AbstractDetectionLogModel
{
    Q_OBJECT
public:
    explicit DetectionLogModel_RTV(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    DetectionLogData detectionLogAt(int row) const override;

private:
    // Builds the five column texts in header order; number is the one-based number shown in the
    // log column, so row 0 passes 1.
    QStringList cellTexts(const DetectionLogData &log, int number) const;
};

#endif // DETECTIONLOGMODEL_RTV_H
