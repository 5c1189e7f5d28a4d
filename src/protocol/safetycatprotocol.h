#ifndef SAFETYCATPROTOCOL_H
#define SAFETYCATPROTOCOL_H

#include "ethercatzones.h"
#include "safetyprotocol_t05_ver2_4_x.h"

// The RTV, the EtherCAT variant of the VN 2.4 sensor: 176 areas whose zones travel one at a
// time by a running number per kind, 32 groups with eight interlock and muting channels, UDP
// output with a gateway, 32 encoder patterns in 17 replies, its own scan status, error log
// and detection log.
class SafetyCatProtocol : public SafetyProtocol_t05_Ver2_4_X
{
    Q_OBJECT
public:
    explicit SafetyCatProtocol(QObject *parent = nullptr);

    // Reference zones while monitored, protection and warning zones, muting zones while a
    // muting is enabled, each kind numbered from 0 over all areas.
    void applyLaserOffMode() override;
    QByteArray buildSettingsImage(const RecordJoin &infoJoin, const RecordJoin &requestJoin,
                                  bool excludeIpAddress) override;
    QByteArrayList buildAreaWriteCommands(SafetyData::SafetySensorSettings *settings,
                                          const AreaList &areas, bool asReadReplies) override;
    QByteArray stripInformationRecords(const QByteArray &dump) override;
    SafetyData::SafetyOperatingStatus parseSensorData(const QByteArray &data) override;
    // The active area, stored whatever its value.
    void parseStatusFields(QByteArray &data, SafetyData::SafetyOperatingStatus &status) override;
    static QList<bool> parseFlagList(QByteArray &data, int n);

    int placedZones(RegionType::RegionTypeEnum type) const { return m_zones.placed(type); }

public Q_SLOTS:
    void onError02ReadCommandDone(const QByteArray &data) override;
    void fetchDetectionLogData(const QByteArray &receiveData) override;
    void onSensingReadCommandReady(const QByteArray &data) override;
    void onAreaCountReadCommandReady(const QByteArray &data) override;
    void onUdpReadCommandReady(const QByteArray &data) override;
    void onSlaveAddressCommandReady(const QByteArray &data) override;
    void onInterlockReadCommandReady(const QByteArray &data) override;
    void onMutingReadCommandReady(const QByteArray &data) override;
    void onProjInfoReadCommandReady(const QByteArray &data, FromAreaType type) override;
    void onCommentReadCommandReady(const QByteArray &data, FromAreaType type) override;
    void onAreaSeqReadCommandReady(const QByteArray &data) override;
    // Type 0: basics and the per-pattern fields; 1 to 8 lower, 9 to 16 upper speeds of four
    // patterns each. Announced after type 16.
    void onEncoderReadCommandReady(const QByteArray &data, EncoderParameterType type) override;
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
    void decodeEncoderBasics(const QByteArray &data);

    EtherCatZones m_zones;
};

#endif // SAFETYCATPROTOCOL_H
