#ifndef SAFETYVEXPROTOCOL_T05_VER1_1_X_H
#define SAFETYVEXPROTOCOL_T05_VER1_1_X_H

#include "safetyvexprotocol_t05_ver1_0_x.h"

// VNQ firmware 1.1.x: the sensing group carries the input mode, master/slave the VN-compatible
// mode and the address group the TCP retransmission time.
class SafetyVexProtocol_t05_Ver1_1_X : public SafetyVexProtocol_t05_Ver1_0_X
{
    Q_OBJECT
public:
    explicit SafetyVexProtocol_t05_Ver1_1_X(QObject *parent = nullptr);

public Q_SLOTS:
    void onSensingReadCommandReady(const QByteArray &data) override;
    void onMasSlaReadCommandReady(const QByteArray &data) override;
    void onAddressReadCommandReady(const QByteArray &data) override;

protected:
    SafetyVexProtocol_t05_Ver1_1_X(int versionType, SensorModel model, QObject *parent);
};

#endif // SAFETYVEXPROTOCOL_T05_VER1_1_X_H
