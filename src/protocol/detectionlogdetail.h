#ifndef DETECTIONLOGDETAIL_H
#define DETECTIONLOGDETAIL_H

#include <QHash>

// One protection event as this sensor saw it. Keys 0 and 1 are protection outputs 1 and 2; a
// missing key reads as off, respectively 0.
struct DetectionLogDetail
{
    int areaNumber = 0;
    QHash<int, bool> outputStates; // true: output ON
    QHash<int, int> minimumDistances; // mm
    QHash<int, int> detectionSteps;

    bool operator==(const DetectionLogDetail &other) const
    {
        return areaNumber == other.areaNumber && outputStates == other.outputStates
            && minimumDistances == other.minimumDistances && detectionSteps == other.detectionSteps;
    }
};

#endif // DETECTIONLOGDETAIL_H
