#ifndef SAFETYMEASUREFILE_VNQ_13X_H
#define SAFETYMEASUREFILE_VNQ_13X_H

#include "safetymeasurefile_vnq.h"

// Scan log of the VNQ from firmware 1.3: adds the terminal, encoder and contamination tags.
class SafetyMeasureFile_VNQ_13X : public SafetyMeasureFile_VNQ
{
    Q_OBJECT

public:
    explicit SafetyMeasureFile_VNQ_13X(int mode = ReadMode, QObject *parent = nullptr,
                                       const FirmwareProfile &profile = FirmwareProfile::current());
};

#endif // SAFETYMEASUREFILE_VNQ_13X_H
