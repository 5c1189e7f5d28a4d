#ifndef SAFETYPROTOCOL_T05_VER1_0_X_H
#define SAFETYPROTOCOL_T05_VER1_0_X_H

#include "safetyprotocol_t05_v01.h"

// VN firmware 1.0.x: the first generation's message set under its own version index.
class SafetyProtocol_t05_Ver1_0_X : public SafetyProtocol_t05_v01
{
    Q_OBJECT
public:
    explicit SafetyProtocol_t05_Ver1_0_X(QObject *parent = nullptr)
        : SafetyProtocol_t05_v01(1, SensorTypeInformation::VN, parent)
    { }
};

#endif // SAFETYPROTOCOL_T05_VER1_0_X_H
