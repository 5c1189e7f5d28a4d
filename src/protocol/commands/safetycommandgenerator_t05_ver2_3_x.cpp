#include "safetycommandgenerator_t05_ver2_3_x.h"

#include "settings/safetysensorsettings.h"

SafetyCommandGenerator_t05_Ver2_3_X::SafetyCommandGenerator_t05_Ver2_3_X(QObject *parent)
    : SafetyCommandGenerator_t05_Ver2_1_X(parent)
{ }

QByteArray SafetyCommandGenerator_t05_Ver2_3_X::errorLogReadCommand() const
{
    return QByteArrayLiteral("ER02");
}

QByteArray SafetyCommandGenerator_t05_Ver2_3_X::encoderSubHeader(int) const
{
    return QByteArrayLiteral("0B");
}

QVector<EncoderPatternSetting>
SafetyCommandGenerator_t05_Ver2_3_X::eightPatterns(EncoderInputSetting *encoder)
{
    return patternsInUse(encoder, 8, encoder->inputEEnabled() ? 8 : 4);
}

void SafetyCommandGenerator_t05_Ver2_3_X::appendEightPatternHeader(
    QByteArray &data, EncoderInputSetting *encoder,
    const QVector<EncoderPatternSetting> &patterns) const
{
    data += hexNumber(encoder->enabled() ? 1 : 0, 2);
    data += hexNumber(encoder->inputEEnabled() ? 1 : 0, 2);
    appendEncoderPulses(data, encoder, 2);
    data += hexNumber(encoder->errorTolerance(), 2);
    appendPatternBlocks(data, patterns);
}

QByteArray SafetyCommandGenerator_t05_Ver2_3_X::encoderInputWriteCommand(
    SafetyData::SafetySensorSettings *settings, int part, bool asReadReplies)
{
    EncoderInputSetting *encoder = settings ? settings->encoderInputSetting() : nullptr;
    if (!encoder || part != 0)
        return QByteArray();
    const QVector<EncoderPatternSetting> patterns = eightPatterns(encoder);
    QByteArray data;
    appendEightPatternHeader(data, encoder, patterns);
    appendSpeedTables(data, patterns, 32, true);
    appendSpeedTables(data, patterns, 32, false);
    return settingPayload(encoderSubHeader(part), data, asReadReplies);
}
