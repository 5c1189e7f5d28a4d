#ifndef SAFETYVEXPROTOCOL_T05_VER1_0_X_H
#define SAFETYVEXPROTOCOL_T05_VER1_0_X_H

#include "safetyprotocol_t05_ver2_4_x.h"

class MasterSlaveSetting;

// The VNQ protocol of firmware 1.0.x and the base of the later VNQ generations: the VN 2.4
// message set with ten encoder groups of up to four encoders, texts filled with the byte 8,
// zones always at full resolution, a status with detection steps, the sensor information and
// the reboot request.
class SafetyVexProtocol_t05_Ver1_0_X : public SafetyProtocol_t05_Ver2_4_X
{
    Q_OBJECT
public:
    explicit SafetyVexProtocol_t05_Ver1_0_X(QObject *parent = nullptr);

    bool sendRebootCommand() override;
    // The image carries only the encoder tables of the layout in use.
    QByteArray buildSettingsImage(const RecordJoin &infoJoin, const RecordJoin &requestJoin,
                                  bool excludeIpAddress) override;
    SafetyData::SafetyOperatingStatus parseSensorData(const QByteArray &data) override;
    // As VN 2.4 without the reference response time, which the reference group carries.
    void parseNanoSegLaserOff(const QByteArray &data) override;

public Q_SLOTS:
    void onProjInfoReadCommandReady(const QByteArray &data, FromAreaType type) override;
    void onSensingReadCommandReady(const QByteArray &data) override;
    void onEncoderPatternCommentReadDone(const QByteArray &data) override;
    void onGeneralEncoderInputSettingReadDone(const QByteArray &data) override;
    void onEncoder2InputSettingReadDone(const QByteArray &data, EncoderParameterType type) override;
    void onEncoder4InputSettingReadDone(const QByteArray &data, EncoderParameterType type) override;
    void onMasSlaReadCommandReady(const QByteArray &data) override;
    void onRefMoniReadCommandReady(const QByteArray &data) override;

protected:
    SafetyVexProtocol_t05_Ver1_0_X(int versionType, SensorModel model, QObject *parent);

    // The fields behind the four master/slave fields of an enabled function.
    enum MasterSlaveTail {
        ReservedTail, // two reserved characters
        CompatibleTail, // VN-compatible mode, one reserved character
        SendOssdTail // VN-compatible mode, send slave OSSD
    };
    void decodeSensing(const QByteArray &data, bool withInputMode);
    void decodeMasterSlave(const QByteArray &data, MasterSlaveTail tail);

private:
    // The decoded function handed to the catalogue and the area model.
    void publishMasterSlave(MasterSlaveSetting *setting);
};

#endif // SAFETYVEXPROTOCOL_T05_VER1_0_X_H
