#include "detectionsteps.h"

#include "link/hexfields.h"

namespace {
using StepPairs = QList<SafetyData::SafetyOperatingStatus::StepPair>;

StepPairs takePairs(QByteArray &data, int count)
{
    StepPairs pairs;
    for (int i = 0; i < count; ++i) {
        const int start = hexFieldToInt(takeLeft(4, data));
        const int end = hexFieldToInt(takeLeft(4, data));
        pairs.append({ start, end });
    }
    return pairs;
}
} // namespace

void parseDetectionSteps(QByteArray &data, SafetyData::SafetyOperatingStatus &status,
                         int protectionCount, int warningCount)
{
    status.setProtectionDetectionStepDetail(takePairs(data, protectionCount));
    status.setWarningDetectionStepDetail(takePairs(data, warningCount));
}
