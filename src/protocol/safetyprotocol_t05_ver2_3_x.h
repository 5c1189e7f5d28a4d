#ifndef SAFETYPROTOCOL_T05_VER2_3_X_H
#define SAFETYPROTOCOL_T05_VER2_3_X_H

#include "safetyprotocol_t05_ver2_1_x.h"

// VN firmware 2.3.x: the 2.1.x message set with the group lists and version record of its
// generation.
class SafetyProtocol_t05_Ver2_3_X : public SafetyProtocol_t05_Ver2_1_X
{
    Q_OBJECT
public:
    explicit SafetyProtocol_t05_Ver2_3_X(QObject *parent = nullptr)
        : SafetyProtocol_t05_Ver2_3_X(5, SensorTypeInformation::VN, parent)
    { }

protected:
    SafetyProtocol_t05_Ver2_3_X(int versionType, SensorModel model, QObject *parent)
        : SafetyProtocol_t05_Ver2_1_X(versionType, model, parent)
    { }
};

#endif // SAFETYPROTOCOL_T05_VER2_3_X_H
