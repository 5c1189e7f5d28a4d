// The sensor information of the VNQ generations and their zone records.
#include "safetyvexprotocol_t05_ver1_0_x.h"

#include "areas/areaobject.h"
#include "link/hexfields.h"

namespace {
// Field numbers of the sensor information record.
enum Field {
    OperationMode = 1,
    AreaNumber = 2,
    ErrorStatus = 3,
    LastErrorNumber = 4,
    StatusFlag1 = 5,
    StatusFlag2 = 6,
    StatusFlag3 = 7,
    FirstOutput = 9,
    FirstInput = 15,
    FirstStability = 27,
    FirstDirection = 39,
    PatternNumber = 43,
    FirstPulseCount = 44,
    FirstVelocity = 48,
    EncoderSpeed = 52,
    EncoderAngularSpeed = 53,
    FirstContamination = 54,
    TimestampLow = 62,
    TimestampHigh = 63
};
constexpr int AreaNumberLimit = 128;
constexpr int Encoders = 4;

int takeFlag(QByteArray &data)
{
    return takeLeft(1, data) == "1" ? 1 : 0;
}

// The bits of one 4-digit word into count fields, the highest bit first.
void takeBits(QByteArray &data, SensorInformationData &info, int firstField, int count)
{
    const int word = hexFieldToInt(takeLeft(4, data));
    for (int i = 0; i < count; ++i)
        info.setField(firstField + i, (word >> (count - 1 - i)) & 1);
}

void takeValues(QByteArray &data, SensorInformationData &info, int firstField, int count, int width)
{
    for (int i = 0; i < count; ++i)
        info.setField(firstField + i, hexFieldToInt(takeLeft(width, data)));
}
} // namespace

SensorInformationData
SafetyVexProtocol_t05_Ver1_0_X::defaultSensorInformation(const QByteArray &data)
{
    SensorInformationData info;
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
    info.setField(OperationMode, takeFlag(data));
}

void SafetyVexProtocol_t05_Ver1_0_X::readInfoAreaNumber(QByteArray &data,
                                                        SensorInformationData &info)
{
    bool ok = false;
    const uint area = takeLeft(2, data).toUInt(&ok, 16);
    if (ok && area <= AreaNumberLimit)
        info.setField(AreaNumber, int(area));
}

void SafetyVexProtocol_t05_Ver1_0_X::readInfoErrorStatus(QByteArray &data,
                                                         SensorInformationData &info)
{
    info.setField(ErrorStatus, takeFlag(data));
}

void SafetyVexProtocol_t05_Ver1_0_X::readInfoLastErrorNumber(QByteArray &data,
                                                             SensorInformationData &info)
{
    takeValues(data, info, LastErrorNumber, 1, 2);
}

void SafetyVexProtocol_t05_Ver1_0_X::readInfoStatusFlag1(QByteArray &data,
                                                         SensorInformationData &info)
{
    info.setField(StatusFlag1, takeFlag(data));
}

void SafetyVexProtocol_t05_Ver1_0_X::readInfoStatusFlag2(QByteArray &data,
                                                         SensorInformationData &info)
{
    info.setField(StatusFlag2, takeFlag(data));
}

void SafetyVexProtocol_t05_Ver1_0_X::readInfoStatusFlags3And4(QByteArray &data,
                                                              SensorInformationData &info)
{
    info.setField(StatusFlag3, takeFlag(data));
    info.setField(StatusFlag3 + 1, takeFlag(data));
}

void SafetyVexProtocol_t05_Ver1_0_X::readInfoOutputSignals(QByteArray &data,
                                                           SensorInformationData &info)
{
    takeBits(data, info, FirstOutput, SensorInformationData::OutputStates);
}

void SafetyVexProtocol_t05_Ver1_0_X::readInfoInputSignals(QByteArray &data,
                                                          SensorInformationData &info)
{
    takeBits(data, info, FirstInput, SensorInformationData::InputStates);
}

void SafetyVexProtocol_t05_Ver1_0_X::readInfoInputStability(QByteArray &data,
                                                            SensorInformationData &info)
{
    takeBits(data, info, FirstStability, SensorInformationData::InputStates);
}

void SafetyVexProtocol_t05_Ver1_0_X::readInfoEncoderDirections(QByteArray &data,
                                                               SensorInformationData &info)
{
    takeValues(data, info, FirstDirection, Encoders, 1);
}

void SafetyVexProtocol_t05_Ver1_0_X::readInfoPatternNumber(QByteArray &data,
                                                           SensorInformationData &info)
{
    takeValues(data, info, PatternNumber, 1, 1);
}

void SafetyVexProtocol_t05_Ver1_0_X::readInfoEncoderPulseCounts(QByteArray &data,
                                                                SensorInformationData &info)
{
    takeValues(data, info, FirstPulseCount, Encoders, 4);
}

void SafetyVexProtocol_t05_Ver1_0_X::readInfoEncoderVelocities(QByteArray &data,
                                                               SensorInformationData &info)
{
    for (int i = 0; i < Encoders; ++i)
        info.setField(FirstVelocity + i, hexToInt16(takeLeft(4, data)));
}

void SafetyVexProtocol_t05_Ver1_0_X::readInfoEncoderSpeed(QByteArray &data,
                                                          SensorInformationData &info)
{
    info.setField(EncoderSpeed, hexToInt16(takeLeft(4, data)));
}

void SafetyVexProtocol_t05_Ver1_0_X::readInfoEncoderAngularSpeed(QByteArray &data,
                                                                 SensorInformationData &info)
{
    info.setField(EncoderAngularSpeed, hexToInt16(takeLeft(4, data)));
}

void SafetyVexProtocol_t05_Ver1_0_X::readInfoContaminationLevels(QByteArray &data,
                                                                 SensorInformationData &info)
{
    takeValues(data, info, FirstContamination, SensorInformationData::ContaminationChannels, 2);
}

void SafetyVexProtocol_t05_Ver1_0_X::readInfoTimestamp(QByteArray &data,
                                                       SensorInformationData &info)
{
    const quint64 timestamp = quint64(hexToLongLong(takeLeft(8, data)));
    info.setField(TimestampLow, int(quint32(timestamp)));
    info.setField(TimestampHigh, int(quint32(timestamp >> 32)));
}

void SafetyVexProtocol_t05_Ver1_0_X::fetchRegionData(int regionType, const RegionDataArgs &args)
{
    RegionDataArgs record = args;
    record.resolutionType = 0; // the resolution field of a VNQ reply is not used
    SafetyProtocol_t05::fetchRegionData(regionType, record);
    // Only protection and warning replies carry a zone header.
    const bool withHeader = regionType == RegionType::ProtectionRegionType
        || regionType == RegionType::WarningRegionType;
    if (!withHeader || args.areaNumber >= areaCount())
        return;
    const QSharedPointer<AreaObject> area = areaAt(args.areaNumber + 1);
    AbstractRegionObject *region
        = area ? area->region(RegionType::RegionTypeEnum(regionType), args.warningIndex) : nullptr;
    if (!region)
        return;
    region->setOnDelay(args.onDelay);
    region->setOffDelay(args.offDelay);
    region->setRainFilterEnable(args.headerFlag);
    region->setMinDetectionWidth(args.headerValue);
}
