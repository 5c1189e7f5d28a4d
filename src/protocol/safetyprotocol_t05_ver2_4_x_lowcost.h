#ifndef SAFETYPROTOCOL_T05_VER2_4_X_LOWCOST_H
#define SAFETYPROTOCOL_T05_VER2_4_X_LOWCOST_H

#include "safetyprotocol_t05_ver2_4_x.h"

// VN firmware 2.4.x of the low-cost line: one area-sequence block, no encoder input, the
// address verified but neither read nor written, and the 2.1.x status without a pattern.
class SafetyProtocol_t05_Ver2_4_X_Lowcost : public SafetyProtocol_t05_Ver2_4_X
{
    Q_OBJECT
public:
    explicit SafetyProtocol_t05_Ver2_4_X_Lowcost(QObject *parent = nullptr)
        : SafetyProtocol_t05_Ver2_4_X(8, SensorTypeInformation::VN, parent)
    { }

    SafetyData::SafetyOperatingStatus parseSensorData(const QByteArray &data) override
    {
        QByteArray rest = data;
        return parseStatusVer21(rest);
    }
};

#endif // SAFETYPROTOCOL_T05_VER2_4_X_LOWCOST_H
