#ifndef SAFETYMEASUREFILE_RTVQ_H
#define SAFETYMEASUREFILE_RTVQ_H

#include "safetymeasurefile05.h"

// Scan log of the RTVQ: five OSSD and four warning outputs, detection steps, the safety-bus
// tags, and monitor values that count areas and patterns as the sensor reports them.
class SafetyMeasureFile_RTVQ : public SafetyMeasureFile05
{
    Q_OBJECT

public:
    explicit SafetyMeasureFile_RTVQ(int mode = ReadMode, QObject *parent = nullptr,
                                    const FirmwareProfile &profile = FirmwareProfile::current());

protected:
    void fillMonitorLamps(Status *status) const override;
    void fillMonitorAreaNumber(Status *status) const override;
    void fillMonitorPatternNumber(Status *status) const override;
    void fillMonitorErrorNumber(Status *status) const override;
};

#endif // SAFETYMEASUREFILE_RTVQ_H
