#ifndef SAFETYVEXCOMMANDGENERATOR_T05_VER1_1_X_H
#define SAFETYVEXCOMMANDGENERATOR_T05_VER1_1_X_H

#include "safetyvexcommandgenerator_t05_ver1_0_x.h"

// VNQ firmware 1.1.x: the sensing input mode, the VN-compatible master/slave mode and the TCP
// retransmission time.
class SafetyVexCommandGenerator_t05_Ver1_1_X : public SafetyVexCommandGenerator_t05_Ver1_0_X
{
    Q_OBJECT
public:
    explicit SafetyVexCommandGenerator_t05_Ver1_1_X(QObject *parent = nullptr);

protected:
    QByteArray inputModeField(SafetyData::SafetySensorSettings *settings) const override;
    QByteArray masterSlaveTail(SafetyData::SafetySensorSettings *settings) const override;
    QByteArray ipAddressTail(SafetyData::SafetySensorSettings *settings) const override;
};

#endif // SAFETYVEXCOMMANDGENERATOR_T05_VER1_1_X_H
