/*
 * Writes the encoder settings for eight patterns as one record. The patterns and their in-use
 * flags are worked out once, then shared by the header, the pattern blocks and the two speed
 * tables. They are added to one HeldRecordWriter in sending order, so moving a call moves fields
 * in the record.
 */
#include "safetycommandgenerator_t05_ver2_3_x.h"

#include "heldrecordwriter.h"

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
SafetyCommandGenerator_t05_Ver2_3_X::eightPatterns(EncoderInputSetting *encoder,
                                                   QVector<bool> *present)
{
    return patternsInUse(encoder, 8, encoder->inputEEnabled() ? 8 : 4, present);
}

void SafetyCommandGenerator_t05_Ver2_3_X::addEightPatternHeader(
    HeldRecordWriter &record, EncoderInputSetting *encoder,
    const QVector<EncoderPatternSetting> &patterns, const QVector<bool> &present) const
{
    // With the encoder and input E both on, the record opens with 0101.
    QByteArray common
        = hexNumber(encoder->enabled() ? 1 : 0, 2) + hexNumber(encoder->inputEEnabled() ? 1 : 0, 2);
    appendEncoderPulses(common, encoder, 2);
    record.add(common + hexNumber(encoder->errorTolerance(), 2));
    addPatternBlocks(record, patterns, present);
}

QByteArray SafetyCommandGenerator_t05_Ver2_3_X::encoderInputWriteCommand(
    SafetyData::SafetySensorSettings *settings, int part, bool asReadReplies)
{
    EncoderInputSetting *encoder = settings ? settings->encoderInputSetting() : nullptr;
    // The whole table fits one record, so a part other than 0 gives an empty result, as missing
    // settings do.
    if (!encoder || part != 0)
        return QByteArray();
    QVector<bool> present;
    const QVector<EncoderPatternSetting> patterns = eightPatterns(encoder, &present);
    HeldRecordWriter record(encoder->heldRecord(EncoderInput));
    addEightPatternHeader(record, encoder, patterns, present);
    addSpeedTables(record, patterns, 32, true);
    addSpeedTables(record, patterns, 32, false);
    return settingPayload(encoderSubHeader(part), record.data(), asReadReplies);
}
