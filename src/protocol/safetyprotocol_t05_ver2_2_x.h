#ifndef SAFETYPROTOCOL_T05_VER2_2_X_H
#define SAFETYPROTOCOL_T05_VER2_2_X_H

#include "safetyprotocol_t05_ver2_1_x.h"

// VN firmware 2.2.x: the 2.1.x message set with the group lists and version record of its
// generation.
class SafetyProtocol_t05_Ver2_2_X : public SafetyProtocol_t05_Ver2_1_X
{
    Q_OBJECT
public:
    explicit SafetyProtocol_t05_Ver2_2_X(QObject *parent = nullptr)
        : SafetyProtocol_t05_Ver2_1_X(4, SensorTypeInformation::VN, parent)
    { }
};

#endif // SAFETYPROTOCOL_T05_VER2_2_X_H
