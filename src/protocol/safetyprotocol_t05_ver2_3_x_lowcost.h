#ifndef SAFETYPROTOCOL_T05_VER2_3_X_LOWCOST_H
#define SAFETYPROTOCOL_T05_VER2_3_X_LOWCOST_H

#include "safetyprotocol_t05_ver2_1_x.h"

// VN firmware 2.3.x of the low-cost line: without encoder input, and the address is verified
// but neither read nor written.
class SafetyProtocol_t05_Ver2_3_X_Lowcost : public SafetyProtocol_t05_Ver2_1_X
{
    Q_OBJECT
public:
    explicit SafetyProtocol_t05_Ver2_3_X_Lowcost(QObject *parent = nullptr)
        : SafetyProtocol_t05_Ver2_1_X(6, SensorTypeInformation::VN, parent)
    { }
};

#endif // SAFETYPROTOCOL_T05_VER2_3_X_LOWCOST_H
