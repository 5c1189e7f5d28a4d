/*
 * Configures the base class in the constructor, so records close at "resetRequest5", and copies
 * the last error number unaltered to the monitor.
 */
#include "safetymeasurefile_rtv.h"

SafetyMeasureFile_RTV::SafetyMeasureFile_RTV(int mode, QObject *parent,
                                             const FirmwareProfile &profile)
    : SafetyMeasureFile05(mode, parent, profile)
{
    setOutputCounts(8, 7);
    setRecordEndTag(QStringLiteral("resetRequest5"));
}

void SafetyMeasureFile_RTV::fillMonitorErrorNumber(Status *status) const
{
    status->setMonitorErrorNumber(status->lastErrorNumber());
}
