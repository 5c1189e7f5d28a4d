#ifndef SAFETYVEXPROTOCOL_T05_VER1_4_X_H
#define SAFETYVEXPROTOCOL_T05_VER1_4_X_H

#include "safetyvexprotocol_t05_ver1_3_x.h"

// VNQ firmware 1.4.x: the 1.3.x message set under its own version code.
class SafetyVexProtocol_t05_Ver1_4_X : public SafetyVexProtocol_t05_Ver1_3_X
{
    Q_OBJECT
public:
    explicit SafetyVexProtocol_t05_Ver1_4_X(QObject *parent = nullptr)
        : SafetyVexProtocol_t05_Ver1_3_X(5, SensorTypeInformation::VNQ, parent)
    { }
};

#endif // SAFETYVEXPROTOCOL_T05_VER1_4_X_H
