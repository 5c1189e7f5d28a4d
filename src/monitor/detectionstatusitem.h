#ifndef DETECTIONSTATUSITEM_H
#define DETECTIONSTATUSITEM_H

#include <QMetaType>
#include <QQueue>

// One row of the detection table: the kind (DetectionTableModel::OperationStatusType), the
// number within the kind from 1 (0 for lockout and clean), the state and the latest samples.
struct DetectionStatusItem
{
    int type = -1;
    int index = 0;
    bool status = false;
    QQueue<qint64> history;

    bool operator==(const DetectionStatusItem &other) const
    {
        return type == other.type && index == other.index && status == other.status
                && history == other.history;
    }
    bool operator!=(const DetectionStatusItem &other) const { return !(*this == other); }
};
Q_DECLARE_METATYPE(DetectionStatusItem)

#endif // DETECTIONSTATUSITEM_H
