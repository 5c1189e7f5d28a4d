#ifndef DETECTIONLOGMODEL_VN_H
#define DETECTIONLOGMODEL_VN_H

#include "abstractdetectionlogmodel.h"

// The detection log of the VN and VNQ lines: six columns, and on a master with slave IO
// visible a row for each slave sensor under every entry.
class DetectionLogModel_VN : public AbstractDetectionLogModel
{
    Q_OBJECT
public:
    explicit DetectionLogModel_VN(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    DetectionLogData detectionLogAt(int row) const override;

    // Rows of n entries: one each, or one more for every slave on a master.
    int rowsPerLog(int n) const;

private:
    int realRows() const;
    QStringList cellTexts(int entry, int subRow) const;
};

#endif // DETECTIONLOGMODEL_VN_H
