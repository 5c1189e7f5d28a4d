#ifndef SAFETYVEXCOMMANDGENERATOR_T05_VER1_0_X_H
#define SAFETYVEXCOMMANDGENERATOR_T05_VER1_0_X_H

#include "safetycommandgenerator_t05_ver2_4_x.h"

// VNQ firmware 1.0.x: the VN 2.4.x request set with up to four encoders and eight patterns
// in ten requests of their own, a reboot request, zone headers with delays, detection width
// and rain filter, the reference response time in the reference payload, and texts filled
// with the byte 8.
class SafetyVexCommandGenerator_t05_Ver1_0_X : public SafetyCommandGenerator_t05_Ver2_4_X
{
    Q_OBJECT
public:
    explicit SafetyVexCommandGenerator_t05_Ver1_0_X(QObject *parent = nullptr);

    QByteArray writeCommand(const SensorParamType &group,
                            SafetyData::SafetySensorSettings *settings, const AreaList &areas,
                            bool asReadReplies) override;
    QByteArray readCommand(const SensorParamType &group) override;
    QByteArray rebootCommand() const override;
    // The code is always "0": zones travel at full resolution.
    QByteArray scanSkipCode(int factor) const override;
    bool zoneRecordsCarryResolution() const override { return false; }
    QVector<int> encoderAreaNumbers(EncoderInputSetting *encoder) const override;

    virtual QByteArray encoderPatternCommentWriteCommand(SafetyData::SafetySensorSettings *settings,
                                                         bool asReadReplies);
    QByteArray generalEncoderInputWriteCommand(SafetyData::SafetySensorSettings *settings,
                                               bool asReadReplies);
    // Patterns index and index + 1 (index 0, 2, 4 or 6).
    QByteArray encoder2InputSettingWriteCommand(SafetyData::SafetySensorSettings *settings,
                                                int index, bool asReadReplies);
    // Pattern index (0 to 3).
    QByteArray encoder4InputSettingWriteCommand(SafetyData::SafetySensorSettings *settings,
                                                int index, bool asReadReplies);
    QByteArray encoder2InputSubHeader(int index) const;
    QByteArray encoder4InputSubHeader(int index) const;

protected:
    char textFill() const override { return '\x08'; }
    QByteArray sensingLead(SafetyData::SafetySensorSettings *settings) const override;
    virtual QByteArray inputModeField(SafetyData::SafetySensorSettings *settings) const;
    QByteArray zoneHeaderFields(RegionObject *region) const override;
    QByteArray masterSlaveTail(SafetyData::SafetySensorSettings *settings) const override;
    QByteArray referenceMonitorTail(SafetyData::SafetySensorSettings *settings) const override;
    QByteArray extendedFunctionsTail(SafetyData::SafetySensorSettings *settings) const override;
};

#endif // SAFETYVEXCOMMANDGENERATOR_T05_VER1_0_X_H
