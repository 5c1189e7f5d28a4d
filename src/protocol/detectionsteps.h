#ifndef DETECTIONSTEPS_H
#define DETECTIONSTEPS_H

#include "settings/safetyoperatingstatus.h"

#include <QByteArray>

// Takes protectionCount and then warningCount (start step, end step) pairs of 4 hexadecimal
// digits each off the front of data into the status's detection-step details.
void parseDetectionSteps(QByteArray &data, SafetyData::SafetyOperatingStatus &status,
                         int protectionCount, int warningCount);

#endif // DETECTIONSTEPS_H
