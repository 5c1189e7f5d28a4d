/*
 * Builds the read and write requests of a generation that spreads its encoder settings over a
 * comment record, one general record and separate two-input and four-input speed tables.
 * writeCommand() and readCommand() choose the record by group and leave the other groups to the
 * base generator, which the small field overrides adapt. The encoder writers start from the record
 * the encoder setting holds for the group and add fields in a fixed order, with a flag where a
 * field may be out of use. Field order and widths are therefore part of the format.
 */
#include "safetyvexcommandgenerator_t05_ver1_0_x.h"

#include "heldrecordwriter.h"

#include "areas/regionobject.h"
#include "settings/safetysensorsettings.h"

#include <algorithm>
#include <optional>

namespace {
const int BandCount = 128;
const int AngularBandCount = 15;
const int VexPatterns = 8;
using VexSpeedTable = EncoderPatternSetting::SpeedTable;

QByteArray digit(bool value)
{
    return value ? QByteArrayLiteral("1") : QByteArrayLiteral("0");
}

// Speed blocks of the general encoder request, in their order.
enum VexSpeedBlock { StaticSpeed, AngularSpeed, Encoder1, Encoder2, Encoder3, Encoder4 };

// One speed of a pattern for one block, none where the pattern does not use the block. With
// encoders 3 and 4 in use (four) the four-input limits apply; without them the two-input
// limits serve the static and encoder 1/2 blocks.
std::optional<long> blockSpeed(const EncoderPatternSetting &pattern, VexSpeedBlock block,
                               bool lower, bool four)
{
    // Only a pattern with a fixed area has limits in the general record; a pattern by speed has
    // its bands in the table records instead.
    if (pattern.type() != StaticInput)
        return std::nullopt;
    const bool speed = pattern.checkSpeed();
    const bool independent = pattern.checkIndepend();
    switch (block) {
    case StaticSpeed:
        // With four inputs the static limits go out even if the encoders are also checked
        // independently. With two inputs the static pair and the encoder 1 pair are the same
        // stored values, so the independent setting decides which of the two blocks carries them.
        if (speed && four)
            return lower ? pattern.static1234_FromSpeed_4Input()
                         : pattern.static1234_ToSpeed_4Input();
        if (speed && !independent)
            return lower ? pattern.independ1_or_Static12_FromSpeed_2Input()
                         : pattern.independ1_or_Static12_ToSpeed_2Input();
        break;
    case AngularSpeed:
        if (four && pattern.checkAngularSpeed())
            return lower ? pattern.staticAngularFromSpeed_4Input()
                         : pattern.staticAngularToSpeed_4Input();
        break;
    case Encoder1:
        // With four inputs the independent setting alone is enough; with two inputs the speed
        // check must be on as well.
        if (independent && four)
            return lower ? pattern.independ1_FromSpeed_4Input()
                         : pattern.independ1_ToSpeed_4Input();
        if (independent && speed)
            return lower ? pattern.independ1_or_Static12_FromSpeed_2Input()
                         : pattern.independ1_or_Static12_ToSpeed_2Input();
        break;
    case Encoder2:
        if (independent && four)
            return lower ? pattern.independ2_FromSpeed_4Input()
                         : pattern.independ2_ToSpeed_4Input();
        if (independent && speed)
            return lower ? pattern.independ2_FromSpeed_2Input()
                         : pattern.independ2_ToSpeed_2Input();
        break;
    case Encoder3:
        // Encoders 3 and 4 have no two-input limits, so without them in use the block stays empty.
        if (independent && four)
            return lower ? pattern.independ3_FromSpeed_4Input()
                         : pattern.independ3_ToSpeed_4Input();
        break;
    case Encoder4:
        if (independent && four)
            return lower ? pattern.independ4_FromSpeed_4Input()
                         : pattern.independ4_ToSpeed_4Input();
        break;
    }
    return std::nullopt;
}

// count bands of a table by position, the marker beyond its end.
void appendBands(QByteArray &data, const VexSpeedTable &bands, int count, bool lower)
{
    // Writes count entries whatever the size of the table, so the fields that follow keep their
    // place; bands past count are left out.
    for (int k = 0; k < count; ++k) {
        const long speed = k >= bands.size() ? SafetyCommandGenerator::NoSpeed
            : lower                          ? bands.at(k).fromSpeed()
                                             : bands.at(k).toSpeed();
        data += SafetyCommandGenerator::hexNumber(int(speed), 4);
    }
}

// The two-input tables of one pattern: lower and upper speeds, then the areas.
QByteArray twoInputTable(const VexSpeedTable &bands)
{
    // At these widths a pattern takes 128 * 4 + 128 * 4 + 128 * 2 = 1280 characters, also when it
    // has no bands at all.
    QByteArray data;
    appendBands(data, bands, BandCount, true);
    appendBands(data, bands, BandCount, false);
    for (int k = 0; k < BandCount; ++k)
        data += SafetyCommandGenerator::hexNumber(
            k < bands.size() ? bands.at(k).area() : SafetyCommandGenerator::NoArea, 2);
    return data;
}

// The four-input tables of one pattern; the upper speeds come first. A cell of the area grid
// outside the pattern's bands switches nothing: where the tables are used, the sensor keeps
// what it holds there.
void addFourInputTable(HeldRecordWriter &record, bool used, const VexSpeedTable &bands,
                       const VexSpeedTable &angular, const EncoderPatternSetting::AreaGrid &grid)
{
    QByteArray speeds;
    appendBands(speeds, bands, BandCount, false);
    appendBands(speeds, bands, BandCount, true);
    // The angular bands go the other way round from the speeds above: lower limits first, then
    // upper.
    appendBands(speeds, angular, AngularBandCount, true);
    appendBands(speeds, angular, AngularBandCount, false);
    record.add(used, speeds, speeds);
    // The grid is held by angular band first but written by speed band first, 15 angular cells to
    // each. Speed band 1 with angular band 2 is thus cell 1 * 15 + 2 = 17, counted from 0, and is
    // read from grid.at(2).at(1).
    for (int k = 0; k < BandCount; ++k) {
        for (int i = 0; i < AngularBandCount; ++i) {
            // A grid may be smaller than the band lists or have columns of uneven length, so both
            // indexes are checked before the cell is read.
            const bool present = i < grid.size() && k < grid.at(i).size();
            const QByteArray cell = SafetyCommandGenerator::hexNumber(
                present ? grid.at(i).at(k).area() : SafetyCommandGenerator::NoArea, 2);
            record.add(used && k < bands.size() && i < angular.size(), cell, cell);
        }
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
    // Relies on the group values being consecutive. A two-input record holds two patterns, so the
    // index is that of its first one: the third group gives 2 * 2 = 4, patterns 4 and 5.
    if (group >= Vex2EncoderInputSetting1 && group <= Vex2EncoderInputSetting4)
        return encoder2InputSettingWriteCommand(settings, (group - Vex2EncoderInputSetting1) * 2,
                                                asReadReplies);
    // A four-input record holds a single pattern, so the four groups cover patterns 0 to 3.
    if (group >= Vex4EncoderInputSetting1 && group <= Vex4EncoderInputSetting4)
        return encoder4InputSettingWriteCommand(settings, group - Vex4EncoderInputSetting1,
                                                asReadReplies);
    switch (group) {
    // These groups have no request here; the empty result also keeps them from reaching the base
    // generator.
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
    // The index is worked out as in writeCommand(), so that a group is read under the same
    // sub-header it is written to. A change to one mapping has to be made in both.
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

// The skip count has no effect on the code here: every value gives "0".
QByteArray SafetyVexCommandGenerator_t05_Ver1_0_X::scanSkipCode(int) const
{
    return QByteArrayLiteral("0");
}

QVector<int>
SafetyVexCommandGenerator_t05_Ver1_0_X::encoderAreaNumbers(EncoderInputSetting *encoder) const
{
    if (!encoder)
        return QVector<int>();
    // Without encoders 3 and 4 the base rule over the two-input tables applies.
    if (!encoder->encoder34Use())
        return patternAreaNumbers(encoder, encoder->patternCount());
    // With all four encoders a pattern by speed switches by the cells of its four-input grid
    // that lie within its speed and angular bands; its two-input table is not in use.
    QVector<int> areas;
    if (!encoder->enabled())
        return areas;
    const QVector<EncoderPatternSetting> patterns = encoder->patterns();
    // The count may be larger than the list, so the loop stops at whichever ends first.
    for (int p = 0; p < encoder->patternCount() && p < patterns.size(); ++p) {
        const EncoderPatternSetting &pattern = patterns.at(p);
        if (pattern.type() == StaticInput) {
            areas.append(pattern.staticArea());
            continue;
        }
        if (pattern.type() != UseType::EncoderInput)
            continue;
        const EncoderPatternSetting::AreaGrid grid = pattern.selectAreas4Input();
        const int speedBands = pattern.speeds4Input().size();
        // The first grid index is the angular band and the second the speed band. Both are held to
        // the band lists as well as to the grid, since a cell outside the bands switches nothing
        // even if an area is stored in it.
        for (int c = 0; c < pattern.angularSpeeds4Input().size() && c < grid.size(); ++c) {
            for (int r = 0; r < speedBands && r < grid.at(c).size(); ++r) {
                if (grid.at(c).at(r).area() != NoArea)
                    areas.append(grid.at(c).at(r).area());
            }
        }
    }
    // std::unique drops only neighbouring duplicates, so the sort must come first: 5, 3, 5 becomes
    // 3, 5, 5 and then 3, 5.
    std::sort(areas.begin(), areas.end());
    areas.erase(std::unique(areas.begin(), areas.end()), areas.end());
    return areas;
}

QByteArray
SafetyVexCommandGenerator_t05_Ver1_0_X::inputModeField(SafetyData::SafetySensorSettings *) const
{
    return QByteArrayLiteral("0");
}

// Reads the settings without a check, so they must not be null; writeCommand() turns null away
// before any group is built.
QByteArray SafetyVexCommandGenerator_t05_Ver1_0_X::sensingLead(
    SafetyData::SafetySensorSettings *settings) const
{
    return inputModeField(settings) + hexNumber(settings->sensingSetting()->contamiWarning(), 1);
}

// Seven characters: three values of two digits and the rain filter flag. The region must not be
// null.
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

// Adds the response time here, as two digits; extendedFunctionsTail() leaves it out in turn, so
// the two overrides belong together.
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

// Takes the index of the first pattern of a pair, not the group number: 4 gives headers[2], "1D".
// An odd index or one outside 0 to 6 falls back to "1B".
QByteArray SafetyVexCommandGenerator_t05_Ver1_0_X::encoder2InputSubHeader(int index) const
{
    static const char *const headers[] = { "1B", "1C", "1D", "1E" };
    return QByteArray(index >= 0 && index <= 6 && index % 2 == 0 ? headers[index / 2] : headers[0]);
}

// Here the index is the pattern itself, 0 to 3; any other value falls back to "1F".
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

// Lays the record out by field, not by pattern: a field is written for all eight patterns before
// the next field starts. Without an encoder setting the result is empty.
QByteArray SafetyVexCommandGenerator_t05_Ver1_0_X::generalEncoderInputWriteCommand(
    SafetyData::SafetySensorSettings *settings, bool asReadReplies)
{
    EncoderInputSetting *encoder = settings ? settings->encoderInputSetting() : nullptr;
    if (!encoder)
        return QByteArray();
    const bool four = encoder->encoder34Use();
    const QVector<EncoderPatternSetting> patterns = encoder->patterns();
    const int count = encoder->patternCount();
    // A pattern beyond the count, or beyond the list, is not in use.
    QVector<bool> present;
    QVector<bool> fixed;
    for (int p = 0; p < VexPatterns; ++p) {
        present.append(p < count && p < patterns.size());
        // The present flag is tested first, which keeps at(p) within the list.
        fixed.append(present.last() && patterns.at(p).type() == StaticInput);
    }
    const EncoderPatternSetting none;
    // The arguments of record.add() are evaluated even when its flag is false, so a pattern beyond
    // the list still needs an object to read from. The reference points into the local list or to
    // none, and both outlive its use.
    const auto pattern = [&](int p) -> const EncoderPatternSetting & {
        return p < patterns.size() ? patterns.at(p) : none;
    };

    const QByteArray noArea = hexNumber(NoArea, 2);
    const QByteArray noSpeed = hexNumber(NoSpeed, 4);

    HeldRecordWriter record(encoder->heldRecord(GeneralVexEncoderInput));
    record.add(digit(encoder->enabled()) + digit(four) + hexNumber(count, 1));
    record.add(four, hexNumber(encoder->rightSide(), 1), "0");
    // The terminals of encoders 3 and 4 are added without a flag, so they go out even when those
    // encoders are not in use.
    record.add(hexNumber(encoder->encoder3Tarminal(), 1)
               + hexNumber(encoder->encoder4Tarminal(), 1));
    record.add(four, hexNumber(encoder->baseLine(), 4), "0000");
    QByteArray common;
    appendEncoderPulses(common, encoder, 4);
    record.add(common + hexNumber(encoder->errorTolerance(), 2)
               + hexNumber(encoder->errorTolerance34(), 2));

    for (int p = 0; p < VexPatterns; ++p)
        record.add(present.at(p), hexNumber(pattern(p).type(), 1), "0");
    for (int p = 0; p < VexPatterns; ++p)
        record.add(fixed.at(p), hexNumber(pattern(p).staticArea(), 2), noArea);
    for (int p = 0; p < VexPatterns; ++p)
        record.add(fixed.at(p), digit(pattern(p).checkSpeed()), "0");
    // Angular speed needs all four encoders, the same condition blockSpeed() sets for its angular
    // block.
    for (int p = 0; p < VexPatterns; ++p)
        record.add(fixed.at(p) && four, digit(pattern(p).checkAngularSpeed()), "0");
    for (int p = 0; p < VexPatterns; ++p)
        record.add(fixed.at(p), digit(pattern(p).checkIndepend()), "0");
    for (const VexSpeedBlock block :
         { StaticSpeed, AngularSpeed, Encoder1, Encoder2, Encoder3, Encoder4 }) {
        // Lower limits of all patterns, then the upper ones, block by block: 6 * 2 * 8 = 96
        // speeds. The upper limit of pattern 2 for Encoder1, the third block, is entry (2 * 2 + 1)
        // * 8 + 2 = 42, counted from 0.
        for (const bool lower : { true, false }) {
            for (int p = 0; p < VexPatterns; ++p) {
                const std::optional<long> speed
                    = present.at(p) ? blockSpeed(pattern(p), block, lower, four) : std::nullopt;
                // The 0 only gives hexNumber() something to format; without a speed the flag is
                // false.
                record.add(speed.has_value(), hexNumber(int(speed.value_or(0)), 4), noSpeed);
            }
        }
    }
    return settingPayload("1A", record.data(), asReadReplies);
}

// Writes the tables of patterns index and index + 1. The index has to be even, as writeCommand()
// passes it, for the held record and the sub-header to belong to the same group.
QByteArray SafetyVexCommandGenerator_t05_Ver1_0_X::encoder2InputSettingWriteCommand(
    SafetyData::SafetySensorSettings *settings, int index, bool asReadReplies)
{
    EncoderInputSetting *encoder = settings ? settings->encoderInputSetting() : nullptr;
    if (!encoder)
        return QByteArray();
    const QVector<EncoderPatternSetting> patterns = encoder->patterns();
    const bool twoInputs = !encoder->encoder34Use();
    // Undoes the doubling in writeCommand(): index 4 leads back to the third group.
    HeldRecordWriter record(encoder->heldRecord(Vex2EncoderInputSetting1 + index / 2));
    for (int p = index; p < index + 2; ++p) {
        // Only a pattern by speed has a table, and the sensor uses it only while it switches
        // areas on encoders 1 and 2 alone.
        const bool bySpeed
            = p >= 0 && p < patterns.size() && patterns.at(p).type() == UseType::EncoderInput;
        const QByteArray table = twoInputTable(bySpeed ? patterns.at(p).speeds() : VexSpeedTable());
        // A table not in use is still added, so the second pattern's table keeps its place in the
        // record.
        record.add(twoInputs && switchesBySpeed(*encoder, p), table, table);
    }
    return settingPayload(encoder2InputSubHeader(index), record.data(), asReadReplies);
}

// Writes the tables of the single pattern at index. The index must be 0 to 3: it is added to the
// first group to find the held record, and outside that range it would name another group.
QByteArray SafetyVexCommandGenerator_t05_Ver1_0_X::encoder4InputSettingWriteCommand(
    SafetyData::SafetySensorSettings *settings, int index, bool asReadReplies)
{
    EncoderInputSetting *encoder = settings ? settings->encoderInputSetting() : nullptr;
    if (!encoder)
        return QByteArray();
    const QVector<EncoderPatternSetting> patterns = encoder->patterns();
    // Only a pattern by speed has tables, and the sensor uses them only while it switches areas
    // on all four encoders.
    const bool bySpeed = index >= 0 && index < patterns.size()
        && patterns.at(index).type() == UseType::EncoderInput;
    const EncoderPatternSetting none;
    // Neither branch copies the pattern; the local list and none stay alive until the record is
    // finished.
    const EncoderPatternSetting &pattern = bySpeed ? patterns.at(index) : none;
    HeldRecordWriter record(encoder->heldRecord(Vex4EncoderInputSetting1 + index));
    if (bySpeed) {
        addFourInputTable(record, encoder->encoder34Use() && switchesBySpeed(*encoder, index),
                          pattern.speeds4Input(), pattern.angularSpeeds4Input(),
                          pattern.selectAreas4Input());
    } else {
        // Without a pattern by speed the record is still built in full, from markers alone and
        // flagged as not in use, so its length does not depend on the pattern type.
        addFourInputTable(record, false, VexSpeedTable(), VexSpeedTable(),
                          EncoderPatternSetting::AreaGrid());
    }
    return settingPayload(encoder4InputSubHeader(index), record.data(), asReadReplies);
}
