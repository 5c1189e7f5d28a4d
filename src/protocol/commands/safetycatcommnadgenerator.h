#ifndef SAFETYCATCOMMNADGENERATOR_H
#define SAFETYCATCOMMNADGENERATOR_H

#include "safetycommandgenerator_t05_ver2_4_x.h"

// The RTV (EtherCAT, FSoE): 176 areas, 32 encoder patterns, eight interlock and muting
// channels, UDP output and an FSoE slave address, each in a setting group of its own; zones
// addressed by a running index per kind, with the zone totals and the off and on delay in their
// header; the reference Center with its tolerance and response time.
class SafetyCatCommnadGenerator : public SafetyCommandGenerator_t05_Ver2_4_X
{
    Q_OBJECT
public:
    enum { Channels = 8, EncoderRequests = 17 };

    explicit SafetyCatCommnadGenerator(QObject *parent = nullptr);

    QByteArray writeCommand(const SensorParamType &group,
                            SafetyData::SafetySensorSettings *settings, const AreaList &areas,
                            bool asReadReplies) override;
    QByteArray readCommand(const SensorParamType &group) override;
    QByteArray referenceZoneWriteCommand(RegionObject *region, const int &type,
                                         bool asReadReplies) override;
    // Without the area list the number of areas is written as 1.
    QByteArray sensingWriteCommand(SafetyData::SafetySensorSettings *settings,
                                   bool asReadReplies) override;
    // Index 0: the encoder basics; 1 to 8 the lower, 9 to 16 the upper speed limits.
    QByteArray encoderInputWriteCommand(SafetyData::SafetySensorSettings *settings, int part,
                                        bool asReadReplies) override;
    QByteArray scanSkipCode(int factor) const override;
    QByteArray projInfoWriteCommand(SafetyData::SafetySensorSettings *settings,
                                    bool asReadReplies) override;
    QByteArray slaveAddressWriteCommand(SafetyData::SafetySensorSettings *settings,
                                        bool asReadReplies) override;
    QByteArray commentWriteCommand(const AreaList &areas, int offset, bool asReadReplies) override;
    QByteArray areaCountWriteCommand(const AreaList &areas, bool asReadReplies) override;
    QByteArray udpWriteCommand(SafetyData::SafetySensorSettings *settings,
                               bool asReadReplies) override;
    QByteArray areaSequenceWriteCommand(SafetyData::SafetySensorSettings *settings, int part,
                                        bool asReadReplies) override;
    QByteArray interlockWriteCommand(SafetyData::SafetySensorSettings *settings,
                                     bool asReadReplies) override;
    QByteArray mutingWriteCommand(SafetyData::SafetySensorSettings *settings,
                                  bool asReadReplies) override;
    void appendInterlockRecord(QByteArray &data, const InterlockSetting &interlock) const override;

    virtual QByteArray slaveAddressSubHeader() const { return QByteArrayLiteral("03"); }
    virtual QByteArray projInfoSubHeader() const { return QByteArrayLiteral("07"); }
    virtual QByteArray commentSubHeader(int offset) const;

protected:
    QByteArray areaSequenceSubHeader(int part) const override;
    QByteArray encoderSubHeader(int part) const override;
    QByteArray zoneHeader(const QByteArray &letters, int zone, int area) const override;
    QByteArray zoneHeaderFields(RegionObject *region) const override;
    QByteArray mutingZoneHeaderFields(RegionObject *region) const override;
    // Sensing with the number of areas the list holds.
    QByteArray sensingPayload(SafetyData::SafetySensorSettings *settings, const AreaList &areas,
                              bool asReadReplies);

private:
    QByteArray encoderBasics(EncoderInputSetting *encoder) const;
};

#endif // SAFETYCATCOMMNADGENERATOR_H
