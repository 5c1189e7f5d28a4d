#ifndef SAFETYCATCOMMNADGENERATOR_H
#define SAFETYCATCOMMNADGENERATOR_H

#include "ethercatcommandgenerator.h"
#include "safetycommandgenerator_t05_ver2_4_x.h"

// The RTV (EtherCAT, FSoE), a VN 2.4.x builder with the EtherCAT groups: eight interlock and
// muting channels, UDP output with gateway, zone headers with the off delay before the on
// delay, the reference Center with its tolerance and response time (the RTV has no reference
// monitoring group), and 32 encoder patterns in the basics and 16 speed-limit requests.
class SafetyCatCommnadGenerator
    : public EtherCatCommandGenerator<SafetyCommandGenerator_t05_Ver2_4_X>
{
    Q_OBJECT
public:
    enum { Channels = 8, EncoderRequests = 17 };

    explicit SafetyCatCommnadGenerator(QObject *parent = nullptr);

    QByteArray referenceZoneWriteCommand(RegionObject *region, const int &type,
                                         bool asReadReplies) override;
    // Without the area list the number of areas is written as 1.
    QByteArray sensingWriteCommand(SafetyData::SafetySensorSettings *settings,
                                   bool asReadReplies) override;
    // Index 0: the encoder basics; 1 to 8 the lower, 9 to 16 the upper speed limits.
    QByteArray encoderInputWriteCommand(SafetyData::SafetySensorSettings *settings, int part,
                                        bool asReadReplies) override;
    QByteArray scanSkipCode(int factor) const override;

protected:
    int channels() const override { return Channels; }
    bool udpGateway() const override { return true; }
    ZoneFieldOrder zoneFieldOrder() const override { return OffThenOn; }
    QByteArray zoneIndexField(int zone) const override;
    QByteArray modelSubHeader(const SensorParamType &group) const override;
    QByteArray modelWriteCommand(const SensorParamType &group,
                                 SafetyData::SafetySensorSettings *settings, const AreaList &areas,
                                 bool asReadReplies) override;
    QByteArray encoderSubHeader(int part) const override;
    // Sensing with the number of areas the list holds.
    QByteArray sensingPayload(SafetyData::SafetySensorSettings *settings, const AreaList &areas,
                              bool asReadReplies);

private:
    QByteArray encoderBasics(EncoderInputSetting *encoder) const;
};

#endif // SAFETYCATCOMMNADGENERATOR_H
