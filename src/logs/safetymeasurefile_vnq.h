#ifndef SAFETYMEASUREFILE_VNQ_H
#define SAFETYMEASUREFILE_VNQ_H

#include "safetymeasurefile05.h"

// Scan log of the VNQ: records carry detection steps and always end with "[endScanTag]".
class SafetyMeasureFile_VNQ : public SafetyMeasureFile05
{
    Q_OBJECT

public:
    explicit SafetyMeasureFile_VNQ(int mode = ReadMode, QObject *parent = nullptr,
                                   const FirmwareProfile &profile = FirmwareProfile::current());
};

#endif // SAFETYMEASUREFILE_VNQ_H
