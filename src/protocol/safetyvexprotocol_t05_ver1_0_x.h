#ifndef SAFETYVEXPROTOCOL_T05_VER1_0_X_H
#define SAFETYVEXPROTOCOL_T05_VER1_0_X_H

#include "safetyprotocol_t05_ver2_4_x.h"

// The VNQ protocol of firmware 1.0.x and the base of the later VNQ generations: the VN 2.4
// message set with ten encoder groups of up to four encoders, texts filled with the byte 8,
// zones always at full resolution, a status with detection steps, the sensor information and
// the reboot request.
class AbstractRegionObject;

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
    // The "SI00" body, field by field through the readers below.
    SensorInformationData defaultSensorInformation(const QByteArray &data) override;

    // Readers of the sensor information, in reply order; each takes its characters off the
    // front of data.
    virtual void readInfoOperationMode(QByteArray &data, SensorInformationData &info);
    // Kept only when at most 128.
    virtual void readInfoAreaNumber(QByteArray &data, SensorInformationData &info);
    virtual void readInfoErrorStatus(QByteArray &data, SensorInformationData &info);
    virtual void readInfoLastErrorNumber(QByteArray &data, SensorInformationData &info);
    virtual void readInfoStatusFlag1(QByteArray &data, SensorInformationData &info);
    virtual void readInfoStatusFlag2(QByteArray &data, SensorInformationData &info);
    virtual void readInfoStatusFlags3And4(QByteArray &data, SensorInformationData &info);
    // One word, highest listed bit first: OSSD1 is bit 5, RES_REQ2 bit 0.
    virtual void readInfoOutputSignals(QByteArray &data, SensorInformationData &info);
    // One word: RESET1 is bit 11, IN_E(Inv) bit 0.
    virtual void readInfoInputSignals(QByteArray &data, SensorInformationData &info);
    virtual void readInfoInputStability(QByteArray &data, SensorInformationData &info);
    virtual void readInfoEncoderDirections(QByteArray &data, SensorInformationData &info);
    virtual void readInfoPatternNumber(QByteArray &data, SensorInformationData &info);
    virtual void readInfoEncoderPulseCounts(QByteArray &data, SensorInformationData &info);
    virtual void readInfoEncoderVelocities(QByteArray &data, SensorInformationData &info);
    virtual void readInfoEncoderSpeed(QByteArray &data, SensorInformationData &info);
    virtual void readInfoEncoderAngularSpeed(QByteArray &data, SensorInformationData &info);
    virtual void readInfoContaminationLevels(QByteArray &data, SensorInformationData &info);
    virtual void readInfoTimestamp(QByteArray &data, SensorInformationData &info);

public Q_SLOTS:
    void onProjInfoReadCommandReady(const QByteArray &data, FromAreaType type) override;
    void onSensingReadCommandReady(const QByteArray &data) override;
    void onEncoderPatternCommentReadDone(const QByteArray &data) override;
    void onGeneralEncoderInputSettingReadDone(const QByteArray &data) override;
    void onEncoder2InputSettingReadDone(const QByteArray &data, EncoderParameterType type) override;
    void onEncoder4InputSettingReadDone(const QByteArray &data, EncoderParameterType type) override;
    void onRefMoniReadCommandReady(const QByteArray &data) override;
    // Zones always at full resolution; protection and warning zones take the delays,
    // detection width and rain filter of their header.
    void fetchRegionData(int regionType, const RegionDataArgs &args) override;

protected:
    SafetyVexProtocol_t05_Ver1_0_X(int versionType, SensorModel model, QObject *parent);

    void decodeSensing(const QByteArray &data, bool withInputMode);

private:
    // Names each header value of a zone record the zone could not take as read.
    void nameZoneHeaderChanges(const RegionDataArgs &args, int regionType,
                               const AbstractRegionObject &region);
};

#endif // SAFETYVEXPROTOCOL_T05_VER1_0_X_H
