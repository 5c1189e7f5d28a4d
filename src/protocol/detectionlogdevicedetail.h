#ifndef DETECTIONLOGDEVICEDETAIL_H
#define DETECTIONLOGDEVICEDETAIL_H

#include <QHash>

// One protection event as a coupled device saw it: outputs under keys 0 and 1 as in
// DetectionLogDetail, one minimum distance and one detection step.
struct DetectionLogDeviceDetail
{
    int areaNumber = 0;
    QHash<int, bool> outputStates;
    int minimumDistance = 0; // mm
    int detectionStep = 0;

    bool operator==(const DetectionLogDeviceDetail &other) const
    {
        return areaNumber == other.areaNumber && outputStates == other.outputStates
            && minimumDistance == other.minimumDistance && detectionStep == other.detectionStep;
    }
};

#endif // DETECTIONLOGDEVICEDETAIL_H
