#ifndef MEASUREMENTRECORD_H
#define MEASUREMENTRECORD_H

#include "settings/safetyoperatingstatus.h"

#include <QList>
#include <QString>
#include <QVector>

// One recorded scan. Writers put exactly one vector in each list; readers use the first.
struct MeasurementRecord
{
    QList<QVector<int>> distances;
    QList<QVector<int>> secondValues;
    QString logTime;
    qint64 timestamp = 0;
    SafetyData::SafetyOperatingStatus status;
};

#endif // MEASUREMENTRECORD_H
