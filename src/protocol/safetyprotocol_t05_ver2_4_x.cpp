#include "safetyprotocol_t05_ver2_4_x.h"

#include "vnstatusfields.h"

#include "link/hexfields.h"

namespace {
constexpr int AreaNumberLimit = 128;
}

SafetyProtocol_t05_Ver2_4_X::SafetyProtocol_t05_Ver2_4_X(QObject *parent)
    : SafetyProtocol_t05_Ver2_4_X(7, SensorTypeInformation::VN, parent)
{ }

SafetyProtocol_t05_Ver2_4_X::SafetyProtocol_t05_Ver2_4_X(int versionType, SensorModel model,
                                                         QObject *parent)
    : SafetyProtocol_t05_Ver2_3_X(versionType, model, parent)
{ }

void SafetyProtocol_t05_Ver2_4_X::parseStatusFields(QByteArray &data,
                                                    SafetyData::SafetyOperatingStatus &status)
{
    bool ok = false;
    const QByteArray field = takeLeft(2, data);
    const uint area = field.toUInt(&ok, 16);
    if (ok && area <= AreaNumberLimit)
        status.setAreaNumber(int(area));
}

void SafetyProtocol_t05_Ver2_4_X::parsePatternNumber(QByteArray &rest,
                                                     SafetyData::SafetyOperatingStatus &status)
{
    const QByteArray digit = takeLeft(1, rest);
    const bool isDigit = digit.size() == 1 && digit.at(0) >= '0' && digit.at(0) <= '9';
    status.setPatternNumber(isDigit ? digit.at(0) - '0' : 0);
}

SafetyData::SafetyOperatingStatus SafetyProtocol_t05_Ver2_4_X::parseStatusVer24(QByteArray &rest)
{
    SafetyData::SafetyOperatingStatus status = parseStatusVer21(rest);
    parsePatternNumber(rest, status);
    return status;
}

SafetyData::SafetyOperatingStatus
SafetyProtocol_t05_Ver2_4_X::parseSensorData(const QByteArray &data)
{
    QByteArray rest = data;
    return parseStatusVer24(rest);
}

void SafetyProtocol_t05_Ver2_4_X::parseNanoSegLaserOff(const QByteArray &data)
{
    decodeExtendedFunctions(data, 128, true);
}
