#ifndef SAFETYMEASUREFILE_RTV_H
#define SAFETYMEASUREFILE_RTV_H

#include "safetymeasurefile05.h"

// Scan log of the RTV: eight OSSD and seven warning outputs; the error number is shown as
// recorded.
class SafetyMeasureFile_RTV : public SafetyMeasureFile05
{
    Q_OBJECT

public:
    explicit SafetyMeasureFile_RTV(int mode = ReadMode, QObject *parent = nullptr,
                                   const FirmwareProfile &profile = FirmwareProfile::current());

protected:
    void fillMonitorErrorNumber(Status *status) const override;
};

#endif // SAFETYMEASUREFILE_RTV_H
