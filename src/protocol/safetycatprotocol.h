#ifndef SAFETYCATPROTOCOL_H
#define SAFETYCATPROTOCOL_H

#include "ethercatprotocol.h"
#include "safetyprotocol_t05_ver2_4_x.h"

#include "settings/safetysensorsettings.h"

// The RTV, the EtherCAT variant of the VN 2.4 sensor: 176 areas whose zones travel one at a
// time by a running number per kind, 32 groups with eight interlock and muting channels, UDP
// output with a gateway, 32 encoder patterns in 17 replies, its own scan status, error log
// and detection log.
class SafetyCatProtocol : public EtherCatProtocol<SafetyProtocol_t05_Ver2_4_X>
{
    Q_OBJECT
public:
    explicit SafetyCatProtocol(QObject *parent = nullptr);

    QByteArray buildSettingsImage(const RecordJoin &infoJoin, const RecordJoin &requestJoin,
                                  bool excludeIpAddress) override;
    SafetyData::SafetyOperatingStatus parseSensorData(const QByteArray &data) override;
    // The active area, stored whatever its value.
    void parseStatusFields(QByteArray &data, SafetyData::SafetyOperatingStatus &status) override;

public Q_SLOTS:
    void onError02ReadCommandDone(const QByteArray &data) override;
    void onSensingReadCommandReady(const QByteArray &data) override;
    // Type 0: basics and the per-pattern fields; 1 to 8 lower, 9 to 16 upper speeds of four
    // patterns each. Announced after type 16.
    void onEncoderReadCommandReady(const QByteArray &data, EncoderParameterType type) override;

private:
    void decodeEncoderBasics(const QByteArray &data);
    // The switches of the basics' reply that hold another value than the configuration can:
    // named as found and as the next write gives them.
    static SafetyData::SafetySensorSettings::ReadCorrections
    basicFlagCorrections(const QByteArray &data);
};

#endif // SAFETYCATPROTOCOL_H
