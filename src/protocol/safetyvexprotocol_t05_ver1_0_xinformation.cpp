// The sensor information of the VNQ generations and their zone records.
#include "safetyvexprotocol_t05_ver1_0_x.h"

#include "replyfieldreader.h"
#include "replyrecordsizes.h"

#include "areas/areaobject.h"
#include "areas/regionobject.h"
#include "link/hexfields.h"
#include "settings/fieldchoicetexts.h"
#include "settings/safetysensorsettings.h"

namespace {

// The bits of one 4-digit word into count fields, the highest bit first.
void setInformationBits(QByteArray &data, SensorInformationData &info, int firstField, int count)
{
    ReplyFieldReader fields(&data);
    const int word = fields.value(4);
    // The first field gets bit count - 1 and the last gets bit 0; higher bits are ignored. With
    // count 6 a word of 0x21 sets the first and the sixth field to 1 and the four between to 0.
    for (int i = 0; i < count; ++i)
        info.setField(firstField + i, (word >> (count - 1 - i)) & 1);
}

// Takes count values of width characters each into consecutive field numbers from firstField on,
// so the field numbering has to follow the order of the values on the wire.
void setInformationValues(QByteArray &data, SensorInformationData &info, int firstField, int count,
                          int width)
{
    ReplyFieldReader fields(&data);
    for (int i = 0; i < count; ++i)
        info.setField(firstField + i, fields.value(width));
}
} // namespace

SensorInformationData
SafetyVexProtocol_t05_Ver1_0_X::defaultSensorInformation(const QByteArray &data)
{
    SensorInformationData info;
    // The readers shorten this copy, and what is left of it is the only record of the position in
    // the reply. Each reader therefore has to take its full width even when it drops the value,
    // and the calls have to stay in wire order. As the readers are virtual, a derived class can
    // replace one field and keep the rest of the sequence.
    QByteArray rest = data;
    readInfoOperationMode(rest, info);
    readInfoAreaNumber(rest, info);
    readInfoErrorStatus(rest, info);
    readInfoLastErrorNumber(rest, info);
    readInfoStatusFlag1(rest, info);
    readInfoStatusFlag2(rest, info);
    readInfoStatusFlags3And4(rest, info);
    readInfoOutputSignals(rest, info);
    readInfoInputSignals(rest, info);
    readInfoInputStability(rest, info);
    readInfoEncoderDirections(rest, info);
    readInfoPatternNumber(rest, info);
    readInfoEncoderPulseCounts(rest, info);
    readInfoEncoderVelocities(rest, info);
    readInfoEncoderSpeed(rest, info);
    readInfoEncoderAngularSpeed(rest, info);
    readInfoContaminationLevels(rest, info);
    readInfoTimestamp(rest, info);
    return info;
}

void SafetyVexProtocol_t05_Ver1_0_X::readInfoOperationMode(QByteArray &data,
                                                           SensorInformationData &info)
{
    ReplyFieldReader fields(&data);
    info.setField(SensorInformationData::OperationMode, fields.flag(1));
}

void SafetyVexProtocol_t05_Ver1_0_X::readInfoAreaNumber(QByteArray &data,
                                                        SensorInformationData &info)
{
    ReplyFieldReader fields(&data);
    bool ok = false;
    // Converted here rather than through value() because ok tells an unreadable field from a real
    // 0. The two characters are gone from data either way: 80 (128) is stored, while 81 (129) or
    // text that is not hexadecimal leaves the field as it was in the new info.
    const uint area = fields.take(2).toUInt(&ok, 16);
    if (ok && area <= WiredRecords::Areas)
        info.setField(SensorInformationData::AreaNumber, int(area));
}

void SafetyVexProtocol_t05_Ver1_0_X::readInfoErrorStatus(QByteArray &data,
                                                         SensorInformationData &info)
{
    ReplyFieldReader fields(&data);
    info.setField(SensorInformationData::ErrorStatus, fields.flag(1));
}

void SafetyVexProtocol_t05_Ver1_0_X::readInfoLastErrorNumber(QByteArray &data,
                                                             SensorInformationData &info)
{
    // A single value of two characters.
    setInformationValues(data, info, SensorInformationData::LastErrorNumber, 1, 2);
}

void SafetyVexProtocol_t05_Ver1_0_X::readInfoStatusFlag1(QByteArray &data,
                                                         SensorInformationData &info)
{
    ReplyFieldReader fields(&data);
    info.setField(SensorInformationData::StatusFlag1, fields.flag(1));
}

void SafetyVexProtocol_t05_Ver1_0_X::readInfoStatusFlag2(QByteArray &data,
                                                         SensorInformationData &info)
{
    ReplyFieldReader fields(&data);
    info.setField(SensorInformationData::StatusFlag2, fields.flag(1));
}

void SafetyVexProtocol_t05_Ver1_0_X::readInfoStatusFlags3And4(QByteArray &data,
                                                              SensorInformationData &info)
{
    ReplyFieldReader fields(&data);
    info.setField(SensorInformationData::StatusFlag3, fields.flag(1));
    // The fourth flag has no name of its own here: it is the field right after StatusFlag3, so
    // those two numbers must stay adjacent.
    info.setField(SensorInformationData::StatusFlag3 + 1, fields.flag(1));
}

void SafetyVexProtocol_t05_Ver1_0_X::readInfoOutputSignals(QByteArray &data,
                                                           SensorInformationData &info)
{
    setInformationBits(data, info, SensorInformationData::FirstOutput,
                       SensorInformationData::OutputStates);
}

void SafetyVexProtocol_t05_Ver1_0_X::readInfoInputSignals(QByteArray &data,
                                                          SensorInformationData &info)
{
    setInformationBits(data, info, SensorInformationData::FirstInput,
                       SensorInformationData::InputStates);
}

void SafetyVexProtocol_t05_Ver1_0_X::readInfoInputStability(QByteArray &data,
                                                            SensorInformationData &info)
{
    // Uses the same count and bit order as the input signals, so equal offsets from FirstInput and
    // FirstStability come from the same bit position of their words.
    setInformationBits(data, info, SensorInformationData::FirstStability,
                       SensorInformationData::InputStates);
}

void SafetyVexProtocol_t05_Ver1_0_X::readInfoEncoderDirections(QByteArray &data,
                                                               SensorInformationData &info)
{
    // One character per encoder, in encoder order.
    setInformationValues(data, info, SensorInformationData::FirstDirection,
                         WiredRecords::VnqEncoders, 1);
}

void SafetyVexProtocol_t05_Ver1_0_X::readInfoPatternNumber(QByteArray &data,
                                                           SensorInformationData &info)
{
    setInformationValues(data, info, SensorInformationData::PatternNumber, 1, 1);
}

void SafetyVexProtocol_t05_Ver1_0_X::readInfoEncoderPulseCounts(QByteArray &data,
                                                                SensorInformationData &info)
{
    // Four characters per encoder, read as plain values; the velocities that follow go through
    // speed() instead because they are signed.
    setInformationValues(data, info, SensorInformationData::FirstPulseCount,
                         WiredRecords::VnqEncoders, 4);
}

void SafetyVexProtocol_t05_Ver1_0_X::readInfoEncoderVelocities(QByteArray &data,
                                                               SensorInformationData &info)
{
    ReplyFieldReader fields(&data);
    // A speed the sensor leaves unset is 7FFF on the wire and is stored as 32767 like a measured
    // one, so code that shows these fields has to tell it apart itself.
    for (int i = 0; i < WiredRecords::VnqEncoders; ++i)
        info.setField(SensorInformationData::FirstVelocity + i, fields.speed());
}

void SafetyVexProtocol_t05_Ver1_0_X::readInfoEncoderSpeed(QByteArray &data,
                                                          SensorInformationData &info)
{
    ReplyFieldReader fields(&data);
    info.setField(SensorInformationData::EncoderSpeed, fields.speed());
}

void SafetyVexProtocol_t05_Ver1_0_X::readInfoEncoderAngularSpeed(QByteArray &data,
                                                                 SensorInformationData &info)
{
    ReplyFieldReader fields(&data);
    info.setField(SensorInformationData::EncoderAngularSpeed, fields.speed());
}

void SafetyVexProtocol_t05_Ver1_0_X::readInfoContaminationLevels(QByteArray &data,
                                                                 SensorInformationData &info)
{
    // Two characters for each contamination channel.
    setInformationValues(data, info, SensorInformationData::FirstContamination,
                         SensorInformationData::ContaminationChannels, 2);
}

void SafetyVexProtocol_t05_Ver1_0_X::readInfoTimestamp(QByteArray &data,
                                                       SensorInformationData &info)
{
    ReplyFieldReader fields(&data);
    const quint64 timestamp = quint64(hexToLongLong(fields.take(8)));
    // A field holds an int, so the 64-bit number is split into two halves. A low half above
    // 0x7FFFFFFF is stored as a negative int, for example 0xFFFFFFFF as -1: cast both halves back
    // to quint32 before joining them.
    info.setField(SensorInformationData::TimestampLow, int(quint32(timestamp)));
    info.setField(SensorInformationData::TimestampHigh, int(quint32(timestamp >> 32)));
}

void SafetyVexProtocol_t05_Ver1_0_X::fetchRegionData(int regionType, const RegionDataArgs &args)
{
    RegionDataArgs record = args;
    record.resolutionType = 0; // the resolution field of a VNQ reply is not used
    // Only protection and warning replies carry a zone header. It is taken before the steps:
    // the detection width sets the zone's reach, and a reach set after the steps would cut
    // those beyond it without a word, where the load names each zone it brings within reach.
    const bool withHeader = regionType == RegionType::ProtectionRegionType
        || regionType == RegionType::WarningRegionType;
    // The record counts areas from 0 and areaAt() from 1, so area number 0 is fetched as area 1. A
    // number at or beyond areaCount() gives no area: the header is then skipped, while the record
    // still goes on to the base class.
    const QSharedPointer<AreaObject> area
        = withHeader && args.areaNumber < areaCount() ? areaAt(args.areaNumber + 1) : nullptr;
    if (AbstractRegionObject *region = area
            ? area->region(RegionType::RegionTypeEnum(regionType), args.warningIndex)
            : nullptr) {
        region->setOnDelay(args.onDelay);
        region->setOffDelay(args.offDelay);
        region->setRainFilterEnable(args.headerFlag);
        region->setMinDetectionWidth(args.headerValue);
        // Has to follow the setters, since it compares what the zone kept with what the record
        // brought.
        nameZoneHeaderChanges(args, regionType, *region);
    }
    // Names SafetyProtocol_t05 directly, so an override in a class between is not run. It gets the
    // copy with the resolution cleared, not args.
    SafetyProtocol_t05::fetchRegionData(regionType, record);
}

void SafetyVexProtocol_t05_Ver1_0_X::nameZoneHeaderChanges(const RegionDataArgs &args,
                                                           int regionType,
                                                           const AbstractRegionObject &region)
{
    // A delay the zone's parameters do not offer is rounded down to one they do (or left as it
    // was where none lies below), and a rain filter flag other than 0 or 1 is written back as 1:
    // the write would change what the sensor holds, so the read names each such field.
    SafetyData::SafetySensorSettings *settings = sensorSettings();
    // The delays are read through RegionObject; for another kind of region the cast gives null and
    // nothing is named.
    const auto *zone = qobject_cast<const RegionObject *>(&region);
    if (!settings || !zone)
        return;
    const bool protection = regionType == RegionType::ProtectionRegionType;
    // Both numbers are shown counted from 1: area number 0 with warning index 1 reads as area 1,
    // zone 2.
    const int row = args.areaNumber + 1;
    const int number = args.warningIndex + 1;
    // Kept by area: a load that lets the area go lets these go with it.
    const int group = SafetyData::SafetySensorSettings::zoneCorrectionGroup(row);
    // The zones of one area share a group, so new entries are added to those already there;
    // starting from an empty list would lose what was named for the area's other zones.
    SafetyData::SafetySensorSettings::ReadCorrections corrections
        = settings->readCorrections(group);
    const int corrected = corrections.size();
    const int onDelay = zone->onDelay();
    // A negative delay from the zone is not compared. If the record brings 70 and the zone kept
    // 60, the entry gives 70 as the value found and 60 as the one now held.
    if (onDelay >= 0 && onDelay != args.onDelay)
        corrections.append({ (protection ? tr("Area %1 protection zone %2 on delay")
                                         : tr("Area %1 warning zone %2 on delay"))
                                 .arg(row)
                                 .arg(number),
                             QString::number(args.onDelay), QString::number(onDelay) });
    const int offDelay = zone->offDelay();
    // Checked apart from the on delay, so one zone can add an entry for each.
    if (offDelay >= 0 && offDelay != args.offDelay)
        corrections.append({ (protection ? tr("Area %1 protection zone %2 off delay")
                                         : tr("Area %1 warning zone %2 off delay"))
                                 .arg(row)
                                 .arg(number),
                             QString::number(args.offDelay), QString::number(offDelay) });
    // The flag is the seventh character of the header the raw record starts with.
    constexpr int RainFilterAt = 6;
    // The digit is taken from the raw record because the zone tells no more than on or off: a 2
    // would look the same there as a 1. Values 0 and 1 need no entry.
    const int flag = hexFieldToInt(args.rawData.mid(RainFilterAt, 1));
    if (flag > 1)
        corrections.append({ (protection ? tr("Area %1 protection zone %2 rain / dust filter")
                                         : tr("Area %1 warning zone %2 rain / dust filter"))
                                 .arg(row)
                                 .arg(number),
                             QString::number(flag),
                             FieldChoiceTexts::switchText(region.isRainFilterEnable() ? 1 : 0) });
    // The list only grows above, so an equal size means nothing was added and the stored
    // corrections are left alone.
    if (corrections.size() != corrected)
        settings->setReadCorrections(group, corrections);
}
