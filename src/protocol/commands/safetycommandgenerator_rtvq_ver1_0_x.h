#ifndef SAFETYCOMMANDGENERATOR_RTVQ_VER1_0_X_H
#define SAFETYCOMMANDGENERATOR_RTVQ_VER1_0_X_H

#include "ethercatcommandgenerator.h"

// The RTVQ (EtherCAT, FSoE), a t05 builder with the EtherCAT groups: five interlock and muting
// channels, reference monitoring with its response time, a short sensing group, UDP output
// without gateway, texts filled with the byte 8, zone headers with on delay, off delay and
// minimum detection width, and up to four encoders with FSoE velocity monitoring in 32 patterns.
class SafetyCommandGenerator_RTVQ_Ver1_0_X
    : public EtherCatCommandGenerator<SafetyCommandGenerator_t05>
{
    Q_OBJECT
public:
    enum {
        Channels = 5,
        VelocityRequests = 8,
        PatternsPerVelocityRequest = 8,
        PatternsPerTwoInputRequest = 16,
        AngularBands = 15
    };

    explicit SafetyCommandGenerator_RTVQ_Ver1_0_X(QObject *parent = nullptr);

    QByteArray sensingWriteCommand(SafetyData::SafetySensorSettings *settings,
                                   bool asReadReplies) override;
    QByteArray errorLogReadCommand() const override;
    QByteArray rebootCommand() const override;

    virtual QByteArray configurationIdWriteCommand(SafetyData::SafetySensorSettings *settings,
                                                   bool asReadReplies);
    virtual QByteArray encoderPatternCommentWriteCommand(SafetyData::SafetySensorSettings *settings,
                                                         bool asReadReplies);
    virtual QByteArray generalEncoderInputWriteCommand(SafetyData::SafetySensorSettings *settings,
                                                       bool asReadReplies);
    // "1B" to "22" for 0 to 7, else empty.
    virtual QByteArray encoder1234VelocitySubHeader(int index) const;
    // Index 0 to 3: lower, 4 to 7: upper velocities of patterns 8 (index % 4) to that + 7.
    virtual QByteArray encoder1234VelocityWriteCommand(SafetyData::SafetySensorSettings *settings,
                                                       int index, bool asReadReplies);
    virtual QByteArray
    encoderAngularVelocityWriteCommand(SafetyData::SafetySensorSettings *settings,
                                       bool asReadReplies);
    // Request 0 or 1: the areas of patterns 16 x part to that + 15.
    virtual QByteArray encoder2DynamicAreaWriteCommand(SafetyData::SafetySensorSettings *settings,
                                                       int part, bool asReadReplies);
    virtual QByteArray encoder4DynamicAreaWriteCommand(SafetyData::SafetySensorSettings *settings,
                                                       int pattern, bool asReadReplies);
    // "26" to "45" for patterns 0 to 31, else empty.
    virtual QByteArray encoder4DynamicAreaSubHeader(int pattern) const;

protected:
    char textFill() const override { return '\x08'; }
    int channels() const override { return Channels; }
    bool udpGateway() const override { return false; }
    ZoneFieldOrder zoneFieldOrder() const override { return OnOffWidth; }
    QByteArray zoneIndexField(int zone) const override;
    QByteArray modelSubHeader(const SensorParamType &group) const override;
    QByteArray modelWriteCommand(const SensorParamType &group,
                                 SafetyData::SafetySensorSettings *settings, const AreaList &areas,
                                 bool asReadReplies) override;
    QByteArray referenceMonitorTail(SafetyData::SafetySensorSettings *settings) const override;
};

#endif // SAFETYCOMMANDGENERATOR_RTVQ_VER1_0_X_H
