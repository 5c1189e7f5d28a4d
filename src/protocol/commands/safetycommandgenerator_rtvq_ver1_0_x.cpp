/*
 * Builds the RTVQ's setting payloads on the EtherCAT layer over the t05 builder.
 * modelWriteCommand() turns a group into a request index and hands it to one writer, and
 * modelSubHeader() gives the matching sub-header for the encoder and reference monitor groups. The
 * encoder writers share one pattern: they fetch the record held for the group, add fields in the
 * sensor's fixed order with a condition saying whether the sensor uses them, and wrap the result
 * with settingPayload(). Two states steer these conditions, the use of encoders 3 and 4 and
 * switchesBySpeed() for the pattern, so the two-encoder and four-encoder tables are not in use
 * together.
 */
#include "safetycommandgenerator_rtvq_ver1_0_x.h"

#include "heldrecordwriter.h"

#include "areas/regionobject.h"
#include "settings/safetysensorsettings.h"

namespace {
using Pattern = EncoderPatternSetting;

// Base for the per-pattern requests: subtracting it from a group gives the pattern number, 0 to
// 31.
const int FirstFourInputGroup = SafetyCommandGenerator::RTVQ_4EncoderDynamicArea1;

QByteArray rtvqHex(long value, int width)
{
    // The cast fits the speeds, which are long, to hexNumber(). Only the last width digits
    // survive, so a speed has to fit its four characters.
    return SafetyCommandGenerator::hexNumber(int(value), width);
}

QByteArray rtvqDigit(bool value)
{
    return value ? QByteArrayLiteral("1") : QByteArrayLiteral("0");
}

// The pattern at p, or a pattern of type 0 with its defaults when there is none.
Pattern patternAt(const QVector<Pattern> &patterns, int p)
{
    return p >= 0 && p < patterns.size() ? patterns.at(p) : Pattern();
}

// count speeds of a band table by row, the marker beyond its end.
QByteArray rtvqBandSpeeds(const Pattern::SpeedTable &bands, int count, bool from)
{
    QByteArray speeds;
    speeds.reserve(count * 4);
    for (int r = 0; r < count; ++r) {
        // The size test has to come first, since at() must not be called beyond the end. With 3
        // bands and a count of 5, three speeds are followed by 7FFF7FFF.
        const long speed = r >= bands.size() ? SafetyCommandGenerator::NoSpeed
            : from                           ? bands.at(r).fromSpeed()
                                             : bands.at(r).toSpeed();
        speeds += rtvqHex(speed, 4);
    }
    return speeds;
}

// One limit pair: from and to when the condition holds; otherwise the pair is not in use.
void addLimits(HeldRecordWriter &record, bool condition, long from, long to)
{
    // A pair takes eight characters either way, so an unused one does not move the pairs behind
    // it. Its marker is 7FFF7FFF.
    record.add(condition, rtvqHex(from, 4) + rtvqHex(to, 4),
               rtvqHex(SafetyCommandGenerator::NoSpeed, 4).repeated(2));
}

// The 123 characters of one pattern of the general encoder request. Only a static pattern
// uses its area, checks and limits; the sensor's own checks count only with its hardware
// inputs, the angular and encoder 3/4 limits only with encoders 3 and 4.
void addGeneralPatternRecord(HeldRecordWriter &record, const Pattern &p, bool hardware, bool four)
{
    // The lengths add up as 1 for the type, 2 for the area, 8 for the check flags and 14 limit
    // pairs of 8 characters: 1 + 2 + 8 + 112 = 123. The flags a to h follow the order in which the
    // checks and their limits are written, so a reordering here has to be made in both places
    // below.
    const bool fixed = p.type() == StaticInput;
    // Without hardware inputs a, d and g become false whatever the pattern says, while the fsoe
    // checks b, c, e, f and h depend on the static type alone.
    const bool own = fixed && hardware;
    const bool a = own && p.checkSpeed();
    const bool b = fixed && p.fsoeVelocityMonitoringEncoderCheck();
    const bool c = fixed && p.fsoeVelocityMonitoringMainDeviceCheck();
    const bool d = own && p.checkAngularSpeed();
    const bool e = fixed && p.fsoeAngularVelocityMonitoringEncoderCheck();
    const bool f = fixed && p.fsoeAngularVelocityMonitoringMainDeviceCheck();
    const bool g = own && p.checkIndepend();
    const bool h = fixed && p.fsoeIndependMonitoringCheck();
    const QByteArray off = rtvqDigit(false);
    record.add(rtvqHex(p.type(), 1));
    record.add(fixed, rtvqHex(p.staticArea(), 2), rtvqHex(SafetyCommandGenerator::NoArea, 2));
    // Each pair holds whether the check applies and whether it is set. An applicable but unset
    // check is therefore written as 0 from the settings, whereas one that does not apply is handed
    // over as not in use. The first pair is spelled out with make_pair so that the element type of
    // the list can be deduced.
    for (const auto &check : { std::make_pair(own, a),
                               { fixed, b },
                               { fixed, c },
                               { own, d },
                               { fixed, e },
                               { fixed, f },
                               { own, g },
                               { fixed, h } })
        record.add(check.first, rtvqDigit(check.second), off);
    addLimits(record, a, p.static1234_FromSpeed_4Input(), p.static1234_ToSpeed_4Input());
    addLimits(record, b, p.fsoeVelocityMonitoring_Encoder_From(),
              p.fsoeVelocityMonitoring_Encoder_To());
    addLimits(record, c, p.fsoeVelocityMonitoring_MainDevice_From(),
              p.fsoeVelocityMonitoring_MainDevice_To());
    // The angular limits also need encoders 3 and 4, a condition their flags above do not carry:
    // with only two encoders, a set check keeps its flag while its limits count as not in use.
    addLimits(record, d && four, p.staticAngularFromSpeed_4Input(),
              p.staticAngularToSpeed_4Input());
    addLimits(record, e && four, p.fsoeAngularVelocityMonitoring_Encoder_From(),
              p.fsoeAngularVelocityMonitoring_Encoder_To());
    addLimits(record, f && four, p.fsoeAngularVelocityMonitoring_MainDevice_From(),
              p.fsoeAngularVelocityMonitoring_MainDevice_To());
    // One check governs four pairs, one per encoder. The pairs of encoders 3 and 4 stay in the
    // record when these encoders are off, marked as not in use.
    addLimits(record, g, p.independ1_FromSpeed_4Input(), p.independ1_ToSpeed_4Input());
    addLimits(record, g, p.independ2_FromSpeed_4Input(), p.independ2_ToSpeed_4Input());
    addLimits(record, g && four, p.independ3_FromSpeed_4Input(), p.independ3_ToSpeed_4Input());
    addLimits(record, g && four, p.independ4_FromSpeed_4Input(), p.independ4_ToSpeed_4Input());
    addLimits(record, h, p.fsoeIndepend_Encoder1_From(), p.fsoeIndepend_Encoder1_To());
    addLimits(record, h, p.fsoeIndepend_Encoder2_From(), p.fsoeIndepend_Encoder2_To());
    addLimits(record, h && four, p.fsoeIndepend_Encoder3_From(), p.fsoeIndepend_Encoder3_To());
    addLimits(record, h && four, p.fsoeIndepend_Encoder4_From(), p.fsoeIndepend_Encoder4_To());
}
} // namespace

SafetyCommandGenerator_RTVQ_Ver1_0_X::SafetyCommandGenerator_RTVQ_Ver1_0_X(QObject *parent)
    : EtherCatCommandGenerator<SafetyCommandGenerator_t05>(parent)
{ }

QByteArray
SafetyCommandGenerator_RTVQ_Ver1_0_X::modelWriteCommand(const SensorParamType &group,
                                                        SafetyData::SafetySensorSettings *settings,
                                                        const AreaList &, bool asReadReplies)
{
    // The three ranges rely on consecutive enum values. For the velocities, 44 to 51 become
    // indexes 0 to 7: the first four are the minimum requests, the last four the maximum ones. The
    // area list is not used by this model.
    if (group >= RTVQ_Encoder1234MinVelocity1 && group <= RTVQ_Encoder1234MaxVelocity4)
        return encoder1234VelocityWriteCommand(settings, group - RTVQ_Encoder1234MinVelocity1,
                                               asReadReplies);
    if (group >= RTVQ_2EncoderDynamicArea1 && group <= RTVQ_2EncoderDynamicArea2)
        return encoder2DynamicAreaWriteCommand(settings, group - RTVQ_2EncoderDynamicArea1,
                                               asReadReplies);
    if (group >= RTVQ_4EncoderDynamicArea1 && group <= RTVQ_4EncoderDynamicArea32)
        return encoder4DynamicAreaWriteCommand(settings, group - FirstFourInputGroup,
                                               asReadReplies);
    switch (group) {
    case Sensing:
        return sensingWriteCommand(settings, asReadReplies);
    case ReferenceMonitor:
        return referenceMonitorWriteCommand(settings, asReadReplies);
    case ConfigurationID:
        return configurationIdWriteCommand(settings, asReadReplies);
    case EncoderPatternComment:
        return encoderPatternCommentWriteCommand(settings, asReadReplies);
    case GeneralVexEncoderInput:
        return generalEncoderInputWriteCommand(settings, asReadReplies);
    case RTVQ_EncoderAngularVelocity:
        return encoderAngularVelocityWriteCommand(settings, asReadReplies);
    default:
        return QByteArray();
    }
}

QByteArray SafetyCommandGenerator_RTVQ_Ver1_0_X::modelSubHeader(const SensorParamType &group) const
{
    // The sub-headers of the ranges join without gaps: 1B to 22 for the velocities, 23 for the
    // angular velocity, 24 and 25 for the two-encoder areas and 26 to 45 for the four-encoder
    // areas.
    if (group >= RTVQ_Encoder1234MinVelocity1 && group <= RTVQ_Encoder1234MaxVelocity4)
        return encoder1234VelocitySubHeader(group - RTVQ_Encoder1234MinVelocity1);
    if (group >= RTVQ_2EncoderDynamicArea1 && group <= RTVQ_2EncoderDynamicArea2)
        return hexNumber(0x24 + group - RTVQ_2EncoderDynamicArea1, 2);
    if (group >= RTVQ_4EncoderDynamicArea1 && group <= RTVQ_4EncoderDynamicArea32)
        return hexNumber(0x26 + group - FirstFourInputGroup, 2);
    // The write methods repeat 1A and 23 as literals, so a change has to be made in both places.
    // Sensing and ConfigurationID have writers here but get an empty result from this lookup.
    switch (group) {
    case ReferenceMonitor:
        return "05";
    case EncoderPatternComment:
        return "19";
    case GeneralVexEncoderInput:
        return "1A";
    case RTVQ_EncoderAngularVelocity:
        return "23";
    default:
        return QByteArray();
    }
}

QByteArray SafetyCommandGenerator_RTVQ_Ver1_0_X::errorLogReadCommand() const
{
    return QByteArrayLiteral("ER02");
}

QByteArray SafetyCommandGenerator_RTVQ_Ver1_0_X::rebootCommand() const
{
    return QByteArrayLiteral("SB00");
}

// Settings.

QByteArray SafetyCommandGenerator_RTVQ_Ver1_0_X::sensingWriteCommand(
    SafetyData::SafetySensorSettings *settings, bool asReadReplies)
{
    // Both setting objects are needed, and a missing one gives an empty payload instead of a
    // shortened record.
    SensingSetting *sensing = settings ? settings->sensingSetting() : nullptr;
    NanoSegDisplaySetting *display = settings ? settings->nanoSegDisplaySetting() : nullptr;
    if (!sensing || !display)
        return QByteArray();
    // The record has 14 characters. The number of areas comes from the sensing setting and not
    // from an area list, and a muting or interlock list with fewer than two entries reads as false
    // for the missing ones.
    const QList<bool> muting = sensing->mutingHardwareInputUsed();
    const QList<bool> interlock = sensing->interlockHardwareInputUsed();
    const QByteArray data
        = hexNumber(areaInputDelayCode(sensing->areaInputDelay(), Application_To_Sensor), 2)
        + rtvqDigit(display->enabled()) + hexNumber(sensing->activeAreas(), 2)
        + hexNumber(sensing->auxOutput1(), 2) + hexNumber(sensing->auxOutput2(), 2)
        + rtvqDigit(muting.value(0)) + rtvqDigit(muting.value(1)) + rtvqDigit(interlock.value(0))
        + rtvqDigit(interlock.value(1)) + hexNumber(sensing->contamiWarning(), 1);
    return settingPayload(sensingSubHeader(), data, asReadReplies);
}

QByteArray SafetyCommandGenerator_RTVQ_Ver1_0_X::referenceMonitorTail(
    SafetyData::SafetySensorSettings *settings) const
{
    // Requires settings and its reference monitor setting to exist. A response time of 10 gives
    // 0A.
    return hexNumber(settings->referenceMonitorSetting()->responseTime(), 2);
}

QByteArray SafetyCommandGenerator_RTVQ_Ver1_0_X::configurationIdWriteCommand(
    SafetyData::SafetySensorSettings *settings, bool asReadReplies)
{
    return settingPayload("18", configurationIdData(settings), asReadReplies);
}

// Zones.

QByteArray SafetyCommandGenerator_RTVQ_Ver1_0_X::zoneIndexField(int zone) const
{
    // Two hexadecimal digits with nothing around them: zone 18 gives 12.
    return hexNumber(zone, 2);
}

// Encoder input.

QByteArray SafetyCommandGenerator_RTVQ_Ver1_0_X::encoderPatternCommentWriteCommand(
    SafetyData::SafetySensorSettings *settings, bool asReadReplies)
{
    return patternCommentPayload(settings, PatternCount, asReadReplies);
}

QByteArray SafetyCommandGenerator_RTVQ_Ver1_0_X::generalEncoderInputWriteCommand(
    SafetyData::SafetySensorSettings *settings, bool asReadReplies)
{
    EncoderInputSetting *encoder = settings ? settings->encoderInputSetting() : nullptr;
    if (!encoder)
        return QByteArray();
    // Both switches are read once and passed to every pattern, so that the header flags and the
    // pattern records cannot disagree.
    const bool four = encoder->encoder34Use();
    const bool hardware = encoder->hardwareInputUsed();
    HeldRecordWriter record(encoder->heldRecord(GeneralVexEncoderInput));
    // These six characters are written unconditionally, since they include the switches that
    // decide which later fields are in use.
    record.add(rtvqDigit(encoder->enabled()) + rtvqDigit(hardware)
               + hexNumber(encoder->areaSwitchType(), 1) + rtvqDigit(four)
               + hexNumber(encoder->patternCount(), 2));
    // The side and the base line matter only with encoders 3 and 4. Their fillers are as wide as
    // the values, one and four characters.
    record.add(four, hexNumber(encoder->rightSide(), 1), "0");
    record.add(four, hexNumber(encoder->baseLine(), 4), "0000");
    // appendEncoderPulses() appends to a byte array, so the pulses are collected in one first and
    // then added together with the four tolerances.
    QByteArray common;
    appendEncoderPulses(common, encoder, 4);
    record.add(common + hexNumber(encoder->errorTolerance(), 2)
               + hexNumber(encoder->errorTolerance34(), 2)
               + hexNumber(encoder->fsoeErrorTolerance12(), 2)
               + hexNumber(encoder->fsoeErrorTolerance34(), 2));
    const QVector<Pattern> patterns = encoder->patterns();
    // The loop covers PatternCount entries even when the list is shorter, because the request has
    // a fixed length.
    for (int p = 0; p < PatternCount; ++p) {
        if (p < patterns.size()) {
            addGeneralPatternRecord(record, patterns.at(p), hardware, four);
            continue;
        }
        // A pattern the list lacks is not in use.
        HeldRecordWriter blank({});
        // The blank goes through the same function with an empty held record, so it has exactly
        // the 123 characters of a real pattern and takes nothing from the sensor's record.
        addGeneralPatternRecord(blank, Pattern(), hardware, four);
        record.keep(blank.data());
    }
    return settingPayload("1A", record.data(), asReadReplies);
}

QByteArray SafetyCommandGenerator_RTVQ_Ver1_0_X::encoder1234VelocitySubHeader(int index) const
{
    // Index 7 gives 22. The empty result for an index out of range also serves as the range check
    // of the write method.
    return index >= 0 && index < VelocityRequests ? hexNumber(0x1B + index, 2) : QByteArray();
}

QByteArray SafetyCommandGenerator_RTVQ_Ver1_0_X::encoder1234VelocityWriteCommand(
    SafetyData::SafetySensorSettings *settings, int index, bool asReadReplies)
{
    EncoderInputSetting *encoder = settings ? settings->encoderInputSetting() : nullptr;
    const QByteArray subHeader = encoder1234VelocitySubHeader(index);
    if (!encoder || subHeader.isEmpty())
        return QByteArray();
    const bool four = encoder->encoder34Use();
    // The four-encoder table runs downwards: its lower limit is the band's to speed.
    const bool fromSpeeds = (index < VelocityRequests / 2) != four;
    const QVector<Pattern> patterns = encoder->patterns();
    // The lower and upper requests cover the same patterns. Indexes 1 and 5 both leave remainder 1
    // and so start at the second group of patterns.
    const int first = index % (VelocityRequests / 2) * PatternsPerVelocityRequest;
    HeldRecordWriter record(encoder->heldRecord(RTVQ_Encoder1234MinVelocity1 + index));
    for (int p = first; p < first + PatternsPerVelocityRequest; ++p) {
        // Bands the sensor does not use (a pattern beyond the count, of another type, or the
        // encoder input off) are kept as held.
        const bool counted = p < encoder->patternCount() && p < patterns.size();
        // The two-encoder and four-encoder bands are separate tables. A pattern not counted gets
        // an empty one, which yields markers only and keeps the block at full width.
        const Pattern::SpeedTable bands = !counted ? Pattern::SpeedTable()
            : four                                 ? patterns.at(p).speeds4Input()
                                                   : patterns.at(p).speeds();
        const QByteArray speeds = rtvqBandSpeeds(bands, AreaCount, fromSpeeds);
        // The same text is passed for both cases, so the condition changes only whether the
        // sensor's held speeds may remain, not what is offered in their place.
        record.add(switchesBySpeed(*encoder, p), speeds, speeds);
    }
    return settingPayload(subHeader, record.data(), asReadReplies);
}

QByteArray SafetyCommandGenerator_RTVQ_Ver1_0_X::encoderAngularVelocityWriteCommand(
    SafetyData::SafetySensorSettings *settings, bool asReadReplies)
{
    EncoderInputSetting *encoder = settings ? settings->encoderInputSetting() : nullptr;
    if (!encoder)
        return QByteArray();
    const QVector<Pattern> patterns = encoder->patterns();
    const bool four = encoder->encoder34Use();
    // The lower speeds of every pattern, then the upper ones; only a pattern by speed has
    // angular bands, and the sensor uses them only with encoders 3 and 4.
    HeldRecordWriter record(encoder->heldRecord(RTVQ_EncoderAngularVelocity));
    // The outer loop must be the limit and the inner one the pattern. The upper speeds of pattern
    // p thus begin at block PatternCount + p, each block being AngularBands speeds of four
    // characters. Unlike the velocity requests, the lower speed here is the from speed.
    for (const bool lower : { true, false }) {
        for (int p = 0; p < PatternCount; ++p) {
            const Pattern pattern = patternAt(patterns, p);
            const bool bySpeed = pattern.type() == UseType::EncoderInput;
            const Pattern::SpeedTable bands
                = bySpeed ? pattern.angularSpeeds4Input() : Pattern::SpeedTable();
            const QByteArray speeds = rtvqBandSpeeds(bands, AngularBands, lower);
            record.add(four && switchesBySpeed(*encoder, p), speeds, speeds);
        }
    }
    return settingPayload("23", record.data(), asReadReplies);
}

QByteArray SafetyCommandGenerator_RTVQ_Ver1_0_X::encoder2DynamicAreaWriteCommand(
    SafetyData::SafetySensorSettings *settings, int part, bool asReadReplies)
{
    EncoderInputSetting *encoder = settings ? settings->encoderInputSetting() : nullptr;
    // The two parts share out the patterns: part 0 starts at pattern 0, part 1 at
    // PatternsPerTwoInputRequest.
    if (!encoder || part < 0 || part > 1)
        return QByteArray();
    const QVector<Pattern> patterns = encoder->patterns();
    const bool twoInputs = !encoder->encoder34Use();
    const int first = part * PatternsPerTwoInputRequest;
    HeldRecordWriter record(encoder->heldRecord(RTVQ_2EncoderDynamicArea1 + part));
    for (int p = first; p < first + PatternsPerTwoInputRequest; ++p) {
        // The sensor uses a pattern's areas by speed only with encoders 1 and 2 alone.
        const Pattern pattern = patternAt(patterns, p);
        const bool bySpeed = pattern.type() == UseType::EncoderInput;
        const Pattern::SpeedTable bands = bySpeed ? pattern.speeds() : Pattern::SpeedTable();
        // Two characters per area, in band order: three bands with areas 5, 9 and 18 give 050912,
        // followed by FF up to AreaCount entries. The position alone ties an area to its speed
        // band, so the order must match the velocity requests.
        QByteArray areas;
        for (int r = 0; r < AreaCount; ++r)
            areas += hexNumber(
                r < bands.size() ? bands.at(r).area() : SafetyCommandGenerator::NoArea, 2);
        record.add(twoInputs && switchesBySpeed(*encoder, p), areas, areas);
    }
    return settingPayload(hexNumber(0x24 + part, 2), record.data(), asReadReplies);
}

QByteArray SafetyCommandGenerator_RTVQ_Ver1_0_X::encoder4DynamicAreaSubHeader(int pattern) const
{
    // There is one request per pattern, so the last one, 31, gives 45.
    return pattern >= 0 && pattern < PatternCount ? hexNumber(0x26 + pattern, 2) : QByteArray();
}

QByteArray SafetyCommandGenerator_RTVQ_Ver1_0_X::encoder4DynamicAreaWriteCommand(
    SafetyData::SafetySensorSettings *settings, int pattern, bool asReadReplies)
{
    EncoderInputSetting *encoder = settings ? settings->encoderInputSetting() : nullptr;
    const QByteArray subHeader = encoder4DynamicAreaSubHeader(pattern);
    // An empty sub-header means the pattern number is out of range. This has to be settled before
    // the number is used to select the held record.
    if (!encoder || subHeader.isEmpty())
        return QByteArray();
    // The sensor uses a pattern's areas by speed and angle only with encoders 3 and 4, and only
    // the cells within its bands: it keeps what it holds in the others.
    const Pattern source = patternAt(encoder->patterns(), pattern);
    const bool bySpeed = source.type() == UseType::EncoderInput;
    const bool used = encoder->encoder34Use() && switchesBySpeed(*encoder, pattern);
    // For a pattern of another type the grid stays empty, so each of its cells is offered as FF.
    const Pattern::AreaGrid grid = bySpeed ? source.selectAreas4Input() : Pattern::AreaGrid();
    const int speedBands = source.speeds4Input().size();
    const int angularBands = source.angularSpeeds4Input().size();
    HeldRecordWriter record(encoder->heldRecord(RTVQ_4EncoderDynamicArea1 + pattern));
    // The grid is stored by angular band first and speed band second, but written the other way
    // round: all angular bands of speed band 0, then those of band 1. Cell r, c lies at character
    // (r * AngularBands + c) * 2 of the data.
    for (int r = 0; r < AreaCount; ++r) {
        for (int c = 0; c < AngularBands; ++c) {
            // The columns can differ in length, so the row is tested against its own column, and
            // only after the column is known to exist.
            const bool present = c < grid.size() && r < grid.at(c).size();
            const QByteArray cell
                = hexNumber(present ? grid.at(c).at(r).area() : SafetyCommandGenerator::NoArea, 2);
            // With 3 speed bands and 2 angular bands, only the six cells with r below 3 and c
            // below 2 count as used. Deciding cell by cell lets the others keep their held areas
            // even within a pattern in use.
            record.add(used && r < speedBands && c < angularBands, cell, cell);
        }
    }
    return settingPayload(subHeader, record.data(), asReadReplies);
}
