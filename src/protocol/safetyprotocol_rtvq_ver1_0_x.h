#ifndef SAFETYPROTOCOL_RTVQ_VER1_0_X_H
#define SAFETYPROTOCOL_RTVQ_VER1_0_X_H

#include "ethercatzones.h"
#include "safetyprotocol_t05.h"

// The RTVQ, the EtherCAT variant of the VNQ sensor: 61 groups over 176 areas, zones by a
// running number per kind with on and off delay and detection width in their header, five
// interlock and muting channels, UDP output without gateway, 32 encoder patterns in 45
// replies, the "AR" and "PD" status layouts, reboot and its own detection log.
class SafetyProtocol_RTVQ_Ver1_0_X : public SafetyProtocol_t05
{
    Q_OBJECT
public:
    explicit SafetyProtocol_RTVQ_Ver1_0_X(QObject *parent = nullptr);

    QByteArray versionCode() const override;
    QByteArray versionCodeForFiles() const;
    bool sendRebootCommand() override;
    QList<ParamType> parameterGroups() const override;
    bool buildReadCommands() override;
    // Reference zones while monitored, protection and warning zones, muting zones while a
    // muting is enabled, each kind numbered from 0 over all areas.
    void applyLaserOffMode() override;
    QByteArray buildWriteCommands(const RecordJoin &join,
                                  SafetyData::SafetySensorSettings *settings,
                                  const AreaList &areas) override;
    // The velocity groups only with the encoder input on, and of its layout only.
    QByteArray buildSettingsImage(const RecordJoin &infoJoin, const RecordJoin &requestJoin,
                                  bool excludeIpAddress) override;
    QByteArrayList buildAreaWriteCommands(SafetyData::SafetySensorSettings *settings,
                                          const AreaList &areas, bool asReadReplies) override;
    QByteArray stripInformationRecords(const QByteArray &dump) override;
    // The "AR" layout.
    SafetyData::SafetyOperatingStatus parseSensorData(const QByteArray &data) override;
    // The "PD" layout.
    SafetyData::SafetyOperatingStatus parseStatusMap(const QByteArray &data) override;
    void parseNanoSegLaserOff(const QByteArray &) override { }
    // The active area, kept only when it is 0 to 176.
    void parseStatusFields(QByteArray &data, SafetyData::SafetyOperatingStatus &status) override;
    void fetchLastErrorNumber(QByteArray &data, SafetyData::SafetyOperatingStatus &status) override;
    void fetchMutingStatus(QByteArray &data, SafetyData::SafetyOperatingStatus &status) override;
    void fetchResetRequest(QByteArray &data, SafetyData::SafetyOperatingStatus &status) override;
    // A lamp is 1 (lit) while its output is off.
    void updateMonitorLamps(SafetyData::SafetyOperatingStatus &status) override;
    void updateMonitorAreaNumber(SafetyData::SafetyOperatingStatus &status) override;
    void updateMonitorPatternNumber(SafetyData::SafetyOperatingStatus &status) override;
    void updateMonitorErrorNumber(SafetyData::SafetyOperatingStatus &status) override;
    static QList<bool> parseFlagList(QByteArray &data, int n);

    int placedZones(RegionType::RegionTypeEnum type) const { return m_zones.placed(type); }

public Q_SLOTS:
    void fetchDetectionLogData(const QByteArray &receiveData) override;
    void onSensingReadCommandReady(const QByteArray &data) override;
    void onAreaCountReadCommandReady(const QByteArray &data) override;
    void onUdpReadCommandReady(const QByteArray &data) override;
    void onSlaveAddressCommandReady(const QByteArray &data) override;
    void onInterlockReadCommandReady(const QByteArray &data) override;
    void onRefMoniReadCommandReady(const QByteArray &data) override;
    void onMutingReadCommandReady(const QByteArray &data) override;
    void onProjInfoReadCommandReady(const QByteArray &data, FromAreaType type) override;
    void onCommentReadCommandReady(const QByteArray &data, FromAreaType type) override;
    void onAreaSeqReadCommandReady(const QByteArray &data) override;
    void onConfigurationIdReadCommandReady(const QByteArray &data) override;
    // Encoder input: comments start every read afresh with 32 patterns; the general reply
    // chooses the two- or four-encoder layout the later replies fill.
    void onEncoderPatternCommentReadDone(const QByteArray &data) override;
    void onGeneralEncoderInputSettingReadDone(const QByteArray &data) override;
    void onEncoder1234VelocityReadDone(const QByteArray &data, EncoderParameterType type) override;
    void onEncoderAngularVelocityReadDone(const QByteArray &data) override;
    void on2EncoderVelocityReadDone(const QByteArray &data, EncoderParameterType type) override;
    void on4EncoderVelocityReadDone(const QByteArray &data, EncoderParameterType type) override;
    void onProtectionZoneReadDone(const ZoneDataArgs &args) override;
    void onWarningZoneReadDone(const ZoneDataArgs &args) override;
    void onMutingZoneReadDone(const ZoneDataArgs &args) override;
    void onReferenceZoneReadDone(const ZoneDataArgs &args) override;
    void onWarnAreaWriteCommandDone(const SafetyProtocolCommand::SendData &data) override;
    void onProtAreaWriteCommandDone(const SafetyProtocolCommand::SendData &data) override;
    void onMutAreaWriteCommandDone(const SafetyProtocolCommand::SendData &data) override;

protected Q_SLOTS:
    // Every group of the model is acknowledged alike; the read-back verifies it.
    void onSettingWriteCommandDone(const SafetyProtocolCommand::SendData &data) override;

private:
    EncoderInputSetting *encoderSetting() const;

    EtherCatZones m_zones;
};

#endif // SAFETYPROTOCOL_RTVQ_VER1_0_X_H
