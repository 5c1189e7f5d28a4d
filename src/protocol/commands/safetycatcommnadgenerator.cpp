/*
 * Builds the RTV's setting and zone payloads on top of the inherited 2.4.x and EtherCAT builders.
 * A setting group enters through modelWriteCommand(), which routes it to the sensing,
 * configuration ID or encoder writer and gives an empty array for a group it does not handle.
 * modelSubHeader() maps the encoder groups to the sub-headers the encoder writer uses, so both
 * depend on the same request index. Sensing and the encoder basics come from the current settings,
 * whereas the speed-limit requests start from the record held for their group and must keep its
 * field positions.
 */
#include "safetycatcommnadgenerator.h"

#include "heldrecordwriter.h"

#include "areas/regionobject.h"
#include "settings/safetysensorsettings.h"

namespace {
// Has to equal the step of four in the base segmentSize(); otherwise neighbouring requests would
// overlap or skip patterns.
const int PatternsPerSpeedRequest = 4;

QByteArray bit(const QList<bool> &flags, int index)
{
    // A flag list shorter than the index counts as false, so the field still takes its one
    // character.
    return flags.value(index, false) ? QByteArrayLiteral("1") : QByteArrayLiteral("0");
}
} // namespace

SafetyCatCommnadGenerator::SafetyCatCommnadGenerator(QObject *parent)
    : EtherCatCommandGenerator<SafetyCommandGenerator_t05_Ver2_4_X>(parent)
{ }

QByteArray SafetyCatCommnadGenerator::modelSubHeader(const SensorParamType &group) const
{
    // The encoder groups are consecutive in the enum, so the difference is the request index:
    // EncoderSpeedHigh1 gives 96 - 87 = 9. A value inserted among them would shift the
    // sub-headers.
    if (group >= EncoderBasic && group <= EncoderSpeedHigh8)
        return encoderSubHeader(group - EncoderBasic);
    return QByteArray();
}

QByteArray SafetyCatCommnadGenerator::modelWriteCommand(const SensorParamType &group,
                                                        SafetyData::SafetySensorSettings *settings,
                                                        const AreaList &areas, bool asReadReplies)
{
    if (group == Sensing)
        return sensingPayload(settings, areas, asReadReplies);
    if (group == ConfigurationID)
        return configurationIdWriteCommand(settings, asReadReplies);
    if (group >= EncoderBasic && group <= EncoderSpeedHigh8)
        return encoderInputWriteCommand(settings, group - EncoderBasic, asReadReplies);
    return QByteArray();
}

QByteArray
SafetyCatCommnadGenerator::sensingWriteCommand(SafetyData::SafetySensorSettings *settings,
                                               bool asReadReplies)
{
    return sensingPayload(settings, AreaList(), asReadReplies);
}

QByteArray SafetyCatCommnadGenerator::sensingPayload(SafetyData::SafetySensorSettings *settings,
                                                     const AreaList &areas, bool asReadReplies)
{
    SensingSetting *sensing = settings ? settings->sensingSetting() : nullptr;
    NanoSegDisplaySetting *display = settings ? settings->nanoSegDisplaySetting() : nullptr;
    ReferenceMonitorSetting *reference = settings ? settings->referenceMonitorSetting() : nullptr;
    LaserOffModeSetting *laserOff = settings ? settings->laserOffModeSetting() : nullptr;
    // One missing part drops the whole payload, because the fields have no separators and are
    // found by position alone.
    if (!sensing || !display || !reference || !laserOff)
        return QByteArray();
    // The data is 22 characters long. The area count leaves out the reference area at element 0: a
    // list of 5 elements gives 04, while an empty list would give -1 and is raised to 01.
    const QList<bool> muting = sensing->mutingHardwareInputUsed();
    const QList<bool> interlock = sensing->interlockHardwareInputUsed();
    // The character after the area input delay is the laser-off flag the read takes from this
    // record: written as held, an unchanged write leaves the function as the sensor keeps it.
    const QByteArray data = hexNumber(sensing->minimumDetectionWidth(), 2)
        + hexNumber(areaInputDelayCode(sensing->areaInputDelay(), Application_To_Sensor), 2)
        + hexNumber(laserOff->enabled() ? 1 : 0, 1) + hexNumber(display->enabled() ? 1 : 0, 1)
        + hexNumber(qMax(1, areas.size() - 1), 2) + hexNumber(reference->enabled() ? 1 : 0, 2)
        + hexNumber(sensing->auxOutput1(), 2) + hexNumber(sensing->auxOutput2(), 2) + "0000"
        + bit(muting, 0) + bit(muting, 1) + bit(interlock, 0) + bit(interlock, 1);
    return settingPayload(sensingSubHeader(), data, asReadReplies);
}

// Zones.

QByteArray SafetyCatCommnadGenerator::scanSkipCode(int) const
{
    return QByteArray();
}

QByteArray SafetyCatCommnadGenerator::zoneIndexField(int zone) const
{
    // The index is hexadecimal between two fixed zeros: zone 18 gives 0120.
    return "0" + hexNumber(zone, 2) + "0";
}

QByteArray SafetyCatCommnadGenerator::referenceZoneWriteCommand(RegionObject *region,
                                                                const int &type, bool asReadReplies)
{
    // Having no reference-monitor group, the RTV keeps tolerance and response time with the
    // Center copy of the reference zone.
    QByteArray fields;
    // The null test must come before the calls on region. Tolerance 50 and response time 8 give
    // 003208, placed between the status field and the zone data.
    if (type == Center && region && region->isEnabled()
        && region->zoneType() == RegionType::ReferenceRegionType)
        fields = hexNumber(region->tolerance(), 4) + hexNumber(region->responseTime(), 2);
    return referenceCommandLetters(asReadReplies) + referenceTypeField(type)
        + replyStatusField(asReadReplies) + fields + referenceZoneData(region, type);
}

// Encoder input.

QByteArray SafetyCatCommnadGenerator::encoderSubHeader(int part) const
{
    // Part 16 gives 29. A part out of range falls back to the sub-header of the basics, so the
    // write method checks the range itself.
    return hexNumber(0x19 + (part >= 0 && part < EncoderRequests ? part : 0), 2);
}

QByteArray SafetyCatCommnadGenerator::encoderBasics(EncoderInputSetting *encoder) const
{
    // The caller has ruled out a null encoder. The hardware input flag is inverted: 00 means the
    // inputs are used.
    const QVector<EncoderPatternSetting> patterns = encoder->patterns();
    QByteArray data = hexNumber(encoder->enabled() ? 1 : 0, 2)
        + hexNumber(encoder->hardwareInputUsed() ? 0 : 1, 2);
    appendEncoderPulses(data, encoder, 2);
    data += hexNumber(encoder->errorTolerance(), 2) + hexNumber(encoder->patternCount(), 2);
    // One block per field, 32 patterns each; an absent pattern gives the fillers.
    QByteArray blocks[6];
    // The data is grouped by field, not by pattern, so each pattern adds to six blocks that are
    // joined afterwards. The loop runs to PatternCount whatever the list holds, which keeps the
    // length fixed.
    for (int p = 0; p < PatternCount; ++p) {
        const bool present = p < patterns.size();
        const EncoderPatternSetting pattern = present ? patterns.at(p) : EncoderPatternSetting();
        blocks[0] += hexNumber(present && pattern.checkSpeed() ? 1 : 0, 2);
        blocks[1] += hexNumber(present ? pattern.type() : NotUsed, 2);
        blocks[2] += hexNumber(present ? pattern.staticArea() : NoArea, 2);
        blocks[3] += hexNumber(present && pattern.checkIndepend() ? 1 : 0, 2);
        blocks[4] += hexNumber(present ? int(pattern.independ2_FromSpeed_2Input()) : NoSpeed, 4);
        blocks[5] += hexNumber(present ? int(pattern.independ2_ToSpeed_2Input()) : NoSpeed, 4);
    }
    for (const QByteArray &block : blocks)
        data += block;
    return data;
}

QByteArray
SafetyCatCommnadGenerator::encoderInputWriteCommand(SafetyData::SafetySensorSettings *settings,
                                                    int part, bool asReadReplies)
{
    EncoderInputSetting *encoder = settings ? settings->encoderInputSetting() : nullptr;
    if (!encoder || part < 0 || part >= EncoderRequests)
        return QByteArray();
    // The basics have a layout of their own; the other parts are speed tables. Part 10, for
    // example, starts at pattern 4, takes patterns 4 to 7 and, being above 8, carries the upper
    // limits.
    if (part == 0)
        return settingPayload(encoderSubHeader(0), encoderBasics(encoder), asReadReplies);
    // Per area number: a static pattern's speed at its area, the first band of each area of
    // an encoder pattern, 7FFF elsewhere.
    const QVector<EncoderPatternSetting> patterns
        = patternsInUse(encoder, PatternCount, PatternCount)
              .mid(segmentSize(part), PatternsPerSpeedRequest);
    HeldRecordWriter record(encoder->heldRecord(EncoderBasic + part));
    addSpeedTables(record, patterns, AreaCount, part <= 8);
    return settingPayload(encoderSubHeader(part), record.data(), asReadReplies);
}
