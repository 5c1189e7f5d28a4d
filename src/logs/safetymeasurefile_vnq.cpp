/*
 * Configures the base class for two and two outputs, a fixed record end tag and detection steps.
 */
#include "safetymeasurefile_vnq.h"

SafetyMeasureFile_VNQ::SafetyMeasureFile_VNQ(int mode, QObject *parent,
                                             const FirmwareProfile &profile)
    : SafetyMeasureFile05(mode, parent, profile)
{
    setOutputCounts(2, 2);
    setRecordEndTag(QStringLiteral("endScanTag"));
    setDetectionStepsEnabled(true);
}
