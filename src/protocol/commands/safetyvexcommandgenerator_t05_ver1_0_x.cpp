#include "safetyvexcommandgenerator_t05_ver1_0_x.h"

#include "areas/regionobject.h"
#include "settings/safetysensorsettings.h"

namespace {
const int BandCount = 128;
const int AngularBandCount = 15;

QByteArray digit(bool value)
{
    return value ? QByteArrayLiteral("1") : QByteArrayLiteral("0");
}

// Speed blocks of the general encoder request, in their order.
enum VexSpeedBlock { StaticSpeed, AngularSpeed, Encoder1, Encoder2, Encoder3, Encoder4 };

// One speed of a pattern for one block. With encoders 3 and 4 in use (four) the four-input
// limits apply; without them the two-input limits serve the static and encoder 1/2 blocks.
int blockSpeed(const EncoderPatternSetting &pattern, VexSpeedBlock block, bool lower, bool four)
{
    if (pattern.type() != StaticInput)
        return SafetyCommandGenerator::NoSpeed;
    const bool speed = pattern.checkSpeed();
    const bool independent = pattern.checkIndepend();
    long value = SafetyCommandGenerator::NoSpeed;
    switch (block) {
    case StaticSpeed:
        if (speed && four)
            value = lower ? pattern.static1234_FromSpeed_4Input()
                          : pattern.static1234_ToSpeed_4Input();
        else if (speed && !independent)
            value = lower ? pattern.independ1_or_Static12_FromSpeed_2Input()
                          : pattern.independ1_or_Static12_ToSpeed_2Input();
        break;
    case AngularSpeed:
        if (four && pattern.checkAngularSpeed())
            value = lower ? pattern.staticAngularFromSpeed_4Input()
                          : pattern.staticAngularToSpeed_4Input();
        break;
    case Encoder1:
        if (independent && four)
            value
                = lower ? pattern.independ1_FromSpeed_4Input() : pattern.independ1_ToSpeed_4Input();
        else if (independent && speed)
            value = lower ? pattern.independ1_or_Static12_FromSpeed_2Input()
                          : pattern.independ1_or_Static12_ToSpeed_2Input();
        break;
    case Encoder2:
        if (independent && four)
            value
                = lower ? pattern.independ2_FromSpeed_4Input() : pattern.independ2_ToSpeed_4Input();
        else if (independent && speed)
            value
                = lower ? pattern.independ2_FromSpeed_2Input() : pattern.independ2_ToSpeed_2Input();
        break;
    case Encoder3:
        if (independent && four)
            value
                = lower ? pattern.independ3_FromSpeed_4Input() : pattern.independ3_ToSpeed_4Input();
        break;
    case Encoder4:
        if (independent && four)
            value
                = lower ? pattern.independ4_FromSpeed_4Input() : pattern.independ4_ToSpeed_4Input();
        break;
    }
    return int(value);
}

// count bands of a table by position: speeds of a type-2 pattern, fallbacks otherwise.
void appendBands(QByteArray &data, const EncoderPatternSetting::SpeedTable &bands, bool used,
                 int count, bool lower)
{
    for (int k = 0; k < count; ++k) {
        const bool present = used && k < bands.size();
        const long speed = !present ? SafetyCommandGenerator::NoSpeed
            : lower                 ? bands.at(k).fromSpeed()
                                    : bands.at(k).toSpeed();
        data += SafetyCommandGenerator::hexNumber(int(speed), 4);
    }
}
} // namespace

SafetyVexCommandGenerator_t05_Ver1_0_X::SafetyVexCommandGenerator_t05_Ver1_0_X(QObject *parent)
    : SafetyCommandGenerator_t05_Ver2_4_X(parent)
{ }

QByteArray
SafetyVexCommandGenerator_t05_Ver1_0_X::writeCommand(const SensorParamType &group,
                                                     SafetyData::SafetySensorSettings *settings,
                                                     const AreaList &areas, bool asReadReplies)
{
    if (!settings)
        return QByteArray();
    if (group >= Vex2EncoderInputSetting1 && group <= Vex2EncoderInputSetting4)
        return encoder2InputSettingWriteCommand(settings, (group - Vex2EncoderInputSetting1) * 2,
                                                asReadReplies);
    if (group >= Vex4EncoderInputSetting1 && group <= Vex4EncoderInputSetting4)
        return encoder4InputSettingWriteCommand(settings, group - Vex4EncoderInputSetting1,
                                                asReadReplies);
    switch (group) {
    case ExtendedEncoderInput1:
    case ExtendedEncoderInput2:
    case ExtendedEncoderInput3:
        return QByteArray();
    case EncoderPatternComment:
        return encoderPatternCommentWriteCommand(settings, asReadReplies);
    case GeneralVexEncoderInput:
        return generalEncoderInputWriteCommand(settings, asReadReplies);
    default:
        return SafetyCommandGenerator_t05_Ver2_4_X::writeCommand(group, settings, areas,
                                                                 asReadReplies);
    }
}

QByteArray SafetyVexCommandGenerator_t05_Ver1_0_X::readCommand(const SensorParamType &group)
{
    if (group >= Vex2EncoderInputSetting1 && group <= Vex2EncoderInputSetting4)
        return settingReadCommand(encoder2InputSubHeader((group - Vex2EncoderInputSetting1) * 2));
    if (group >= Vex4EncoderInputSetting1 && group <= Vex4EncoderInputSetting4)
        return settingReadCommand(encoder4InputSubHeader(group - Vex4EncoderInputSetting1));
    switch (group) {
    case ExtendedEncoderInput1:
    case ExtendedEncoderInput2:
    case ExtendedEncoderInput3:
        return QByteArray();
    case EncoderPatternComment:
        return settingReadCommand("19");
    case GeneralVexEncoderInput:
        return settingReadCommand("1A");
    default:
        return SafetyCommandGenerator_t05_Ver2_4_X::readCommand(group);
    }
}

QByteArray SafetyVexCommandGenerator_t05_Ver1_0_X::rebootCommand() const
{
    return QByteArrayLiteral("SB00");
}

QByteArray SafetyVexCommandGenerator_t05_Ver1_0_X::scanSkipCode(int) const
{
    return QByteArrayLiteral("0");
}

QVector<int>
SafetyVexCommandGenerator_t05_Ver1_0_X::encoderAreaNumbers(EncoderInputSetting *encoder) const
{
    return encoder ? patternAreaNumbers(encoder, encoder->patternCount()) : QVector<int>();
}

QByteArray
SafetyVexCommandGenerator_t05_Ver1_0_X::inputModeField(SafetyData::SafetySensorSettings *) const
{
    return QByteArrayLiteral("0");
}

QByteArray SafetyVexCommandGenerator_t05_Ver1_0_X::sensingLead(
    SafetyData::SafetySensorSettings *settings) const
{
    return inputModeField(settings) + hexNumber(settings->sensingSetting()->contamiWarning(), 1);
}

QByteArray SafetyVexCommandGenerator_t05_Ver1_0_X::zoneHeaderFields(RegionObject *region) const
{
    return hexNumber(region->onDelay(), 2) + hexNumber(region->offDelay(), 2)
        + hexNumber(region->minDetectionWidth(), 2) + digit(region->isRainFilterEnable());
}

QByteArray
SafetyVexCommandGenerator_t05_Ver1_0_X::masterSlaveTail(SafetyData::SafetySensorSettings *) const
{
    return QByteArrayLiteral("00");
}

QByteArray SafetyVexCommandGenerator_t05_Ver1_0_X::referenceMonitorTail(
    SafetyData::SafetySensorSettings *settings) const
{
    return hexNumber(settings->referenceMonitorSetting()->responseTime(), 2);
}

QByteArray SafetyVexCommandGenerator_t05_Ver1_0_X::extendedFunctionsTail(
    SafetyData::SafetySensorSettings *) const
{
    // The reference response time travels with the reference monitoring here.
    return QByteArray();
}

QByteArray SafetyVexCommandGenerator_t05_Ver1_0_X::encoder2InputSubHeader(int index) const
{
    static const char *const headers[] = { "1B", "1C", "1D", "1E" };
    return QByteArray(index >= 0 && index <= 6 && index % 2 == 0 ? headers[index / 2] : headers[0]);
}

QByteArray SafetyVexCommandGenerator_t05_Ver1_0_X::encoder4InputSubHeader(int index) const
{
    static const char *const headers[] = { "1F", "20", "21", "22" };
    return QByteArray(index >= 0 && index <= 3 ? headers[index] : headers[0]);
}

QByteArray SafetyVexCommandGenerator_t05_Ver1_0_X::encoderPatternCommentWriteCommand(
    SafetyData::SafetySensorSettings *settings, bool asReadReplies)
{
    return patternCommentPayload(settings, 8, asReadReplies);
}

QByteArray SafetyVexCommandGenerator_t05_Ver1_0_X::generalEncoderInputWriteCommand(
    SafetyData::SafetySensorSettings *settings, bool asReadReplies)
{
    EncoderInputSetting *encoder = settings ? settings->encoderInputSetting() : nullptr;
    if (!encoder)
        return QByteArray();
    const bool four = encoder->encoder34Use();
    const QVector<EncoderPatternSetting> patterns
        = patternsInUse(encoder, 8, encoder->patternCount());

    QByteArray data = digit(encoder->enabled()) + digit(four)
        + hexNumber(encoder->patternCount(), 1) + hexNumber(four ? encoder->rightSide() : 0, 1)
        + hexNumber(encoder->encoder3Tarminal(), 1) + hexNumber(encoder->encoder4Tarminal(), 1)
        + hexNumber(four ? encoder->baseLine() : 0, 4);
    appendEncoderPulses(data, encoder, 4);
    data += hexNumber(encoder->errorTolerance(), 2) + hexNumber(encoder->errorTolerance34(), 2);

    for (const EncoderPatternSetting &pattern : patterns)
        data += hexNumber(pattern.type(), 1);
    for (const EncoderPatternSetting &pattern : patterns)
        data += hexNumber(pattern.type() == StaticInput ? pattern.staticArea()
                                                        : SafetyCommandGenerator::NoArea,
                          2);
    for (const EncoderPatternSetting &pattern : patterns)
        data += digit(pattern.type() == StaticInput && pattern.checkSpeed());
    for (const EncoderPatternSetting &pattern : patterns)
        data += digit(four && pattern.type() == StaticInput && pattern.checkAngularSpeed());
    for (const EncoderPatternSetting &pattern : patterns)
        data += digit(pattern.type() == StaticInput && pattern.checkIndepend());
    for (const VexSpeedBlock block :
         { StaticSpeed, AngularSpeed, Encoder1, Encoder2, Encoder3, Encoder4 }) {
        for (const bool lower : { true, false }) {
            for (const EncoderPatternSetting &pattern : patterns)
                data += hexNumber(blockSpeed(pattern, block, lower, four), 4);
        }
    }
    return settingPayload("1A", data, asReadReplies);
}

QByteArray SafetyVexCommandGenerator_t05_Ver1_0_X::encoder2InputSettingWriteCommand(
    SafetyData::SafetySensorSettings *settings, int index, bool asReadReplies)
{
    EncoderInputSetting *encoder = settings ? settings->encoderInputSetting() : nullptr;
    if (!encoder)
        return QByteArray();
    const QVector<EncoderPatternSetting> patterns = encoder->patterns();
    QByteArray data;
    for (int p = index; p < index + 2; ++p) {
        const bool present = p >= 0 && p < patterns.size();
        const bool used = present && patterns.at(p).type() == UseType::EncoderInput;
        const EncoderPatternSetting::SpeedTable bands
            = used ? patterns.at(p).speeds() : EncoderPatternSetting::SpeedTable();
        appendBands(data, bands, used, BandCount, true);
        appendBands(data, bands, used, BandCount, false);
        for (int k = 0; k < BandCount; ++k)
            data += hexNumber(
                used && k < bands.size() ? bands.at(k).area() : SafetyCommandGenerator::NoArea, 2);
    }
    return settingPayload(encoder2InputSubHeader(index), data, asReadReplies);
}

QByteArray SafetyVexCommandGenerator_t05_Ver1_0_X::encoder4InputSettingWriteCommand(
    SafetyData::SafetySensorSettings *settings, int index, bool asReadReplies)
{
    EncoderInputSetting *encoder = settings ? settings->encoderInputSetting() : nullptr;
    if (!encoder)
        return QByteArray();
    const QVector<EncoderPatternSetting> patterns = encoder->patterns();
    const bool used = index >= 0 && index < patterns.size()
        && patterns.at(index).type() == UseType::EncoderInput;
    const EncoderPatternSetting pattern = used ? patterns.at(index) : EncoderPatternSetting();
    const EncoderPatternSetting::SpeedTable bands
        = used ? pattern.speeds4Input() : EncoderPatternSetting::SpeedTable();
    const EncoderPatternSetting::SpeedTable angular
        = used ? pattern.angularSpeeds4Input() : EncoderPatternSetting::SpeedTable();
    const EncoderPatternSetting::AreaGrid grid
        = used ? pattern.selectAreas4Input() : EncoderPatternSetting::AreaGrid();

    // The upper speeds come first in this request.
    QByteArray data;
    appendBands(data, bands, used, BandCount, false);
    appendBands(data, bands, used, BandCount, true);
    appendBands(data, angular, used, AngularBandCount, true);
    appendBands(data, angular, used, AngularBandCount, false);
    for (int k = 0; k < BandCount; ++k) {
        for (int i = 0; i < AngularBandCount; ++i) {
            const bool present = i < grid.size() && k < grid.at(i).size();
            data
                += hexNumber(present ? grid.at(i).at(k).area() : SafetyCommandGenerator::NoArea, 2);
        }
    }
    return settingPayload(encoder4InputSubHeader(index), data, asReadReplies);
}
