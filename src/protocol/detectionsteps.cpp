/*
 * Decodes detection-step pairs from a reply body straight into the operating status, both counts
 * being set by the caller.
 */
#include "detectionsteps.h"

#include "replyfieldreader.h"

#include "link/hexfields.h"

namespace {
using StepPairs = QList<SafetyData::SafetyOperatingStatus::StepPair>;

StepPairs takePairs(QByteArray &data, int count)
{
    // The reader works on the caller's buffer, so the warning pairs start where the protection
    // pairs ended, 8 characters per pair.
    ReplyFieldReader fields(&data);
    StepPairs pairs;
    for (int i = 0; i < count; ++i) {
        const int start = fields.value(4);
        const int end = fields.value(4);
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
