#ifndef SAFETYPROTOCOL_T05_VER2_4_X_H
#define SAFETYPROTOCOL_T05_VER2_4_X_H

#include "safetyprotocol_t05_ver2_3_x.h"

class EncoderPatternSetting;
class ReplyFieldReader;

// VN firmware 2.4.x: 128 areas, the large groups split into blocks of 32 areas, interlocks
// with communication-error restarts, eight encoder patterns in three blocks, auxiliary outputs
// and the configuration ID. The base of the VNQ protocols.
class SafetyProtocol_t05_Ver2_4_X : public SafetyProtocol_t05_Ver2_3_X
{
    Q_OBJECT
public:
    explicit SafetyProtocol_t05_Ver2_4_X(QObject *parent = nullptr);

    SafetyData::SafetyOperatingStatus parseSensorData(const QByteArray &data) override;
    void parseNanoSegLaserOff(const QByteArray &data) override;
    // The active area, kept only when it is 0 to 128.
    void parseStatusFields(QByteArray &data, SafetyData::SafetyOperatingStatus &status) override;

    // One decimal digit into "PatternNumber"; 0 when it is not a digit.
    static void parsePatternNumber(QByteArray &rest, SafetyData::SafetyOperatingStatus &status);

public Q_SLOTS:
    // Four blocks of 32 rows of 128 one-character flags; the block at area 0 starts afresh.
    void onAreaSeq2ReadCommandReady(const QByteArray &data, FromAreaType type) override;
    void onInterlockReadCommandReady(const QByteArray &data) override;
    // Block 0: the header and eight patterns; blocks 32 and 33: the from and to speed of
    // every area of every pattern.
    void onExtendedEncoder1ReadCommandReady(const QByteArray &data,
                                            EncoderParameterType type) override;
    void onConfigurationIdReadCommandReady(const QByteArray &data) override;
    void onRespTimeReadCommandDone(const QByteArray &data) override;
    void onAuxiliaryOutputReadCommandReady(const QByteArray &data) override;

protected:
    SafetyProtocol_t05_Ver2_4_X(int versionType, SensorModel model, QObject *parent);

    SafetyData::SafetyOperatingStatus parseStatusVer24(QByteArray &rest);
    // The lower (from) or upper (to) speeds of the areas of consecutive patterns: a static
    // pattern takes its last area with a value, an encoder pattern one row per value in
    // ascending order; a pattern the setting lacks writes nothing.
    void decodeEncoderSpeeds(const QByteArray &data, bool fromSpeeds, int firstPattern,
                             int patternCount, int areas);
    // Speed check, use type, static area, independent check and the second input's speeds,
    // each a block of one field per pattern.
    static void takePatternBlocks(ReplyFieldReader &rest, QVector<EncoderPatternSetting> &patterns);

private:
    void decodeEncoderHeader(const QByteArray &data);
};

#endif // SAFETYPROTOCOL_T05_VER2_4_X_H
