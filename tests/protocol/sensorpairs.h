#ifndef SENSORPAIRS_H
#define SENSORPAIRS_H

#include "settings/sensortypeinformation.h"

#include <QByteArray>
#include <QList>

// The VN and VNQ pairs (version index, model) with the identity a sensor of the pair
// announces: its product and a firmware text of its line.
struct SensorPair
{
    const char *name;
    SensorTypeInformation::SensorModel model;
    int version;
    QByteArray product;
    QByteArray firmware;
};

inline const QList<SensorPair> &vnAndVnqPairs()
{
    using S = SensorTypeInformation;
    static const QList<SensorPair> pairs = {
        { "VN 0", S::VN, 0, "ZEB-05VN", "00.09.03" },
        { "VN 1", S::VN, 1, "ZEB-05VN", "01.00.03" },
        { "VN 2", S::VN, 2, "ZEB-05VN", "02.00.03" },
        { "VN 3", S::VN, 3, "ZEB-05VN", "02.01.03" },
        { "VN 4", S::VN, 4, "ZEB-05VN", "02.02.03" },
        { "VN 5", S::VN, 5, "ZEB-05VN", "02.03.03" },
        { "VN 6", S::VN, 6, "ZEB-05VN", "12.03.03" },
        { "VN 7", S::VN, 7, "ZEB-05VN", "02.04.03" },
        { "VN 8", S::VN, 8, "ZEB-05VN", "12.04.03" },
        { "VNQ 1", S::VNQ, 1, "ZEB-05VNQ", "01.00.03" },
        { "VNQ 2", S::VNQ, 2, "ZEB-05VNQ", "01.01.03" },
        { "VNQ 3", S::VNQ, 3, "ZEB-05VNQ", "01.02.03" },
        { "VNQ 4", S::VNQ, 4, "ZEB-05VNQ", "01.03.03" },
        { "VNQ 5", S::VNQ, 5, "ZEB-05VNQ", "01.04.03" },
    };
    return pairs;
}

inline const SensorPair &sensorPair(const char *name)
{
    for (const SensorPair &pair : vnAndVnqPairs()) {
        if (qstrcmp(pair.name, name) == 0)
            return pair;
    }
    Q_ASSERT_X(false, "sensorPair", name);
    return vnAndVnqPairs().first();
}

#endif // SENSORPAIRS_H
