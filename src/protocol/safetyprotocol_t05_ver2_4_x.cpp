/*
 * Adds one layer to the inherited status decoding: the base layers run first, then the pattern
 * digit is taken from what they leave in the shared buffer. The active area field is replaced by a
 * range-checked one.
 */
#include "safetyprotocol_t05_ver2_4_x.h"

#include "replyfieldreader.h"
#include "replyrecordsizes.h"
#include "vnstatusfields.h"

#include "link/hexfields.h"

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
    ReplyFieldReader fields(&data);
    bool ok = false;
    const uint area = fields.take(2).toUInt(&ok, 16);
    // An unreadable field or a number above the limit leaves the area already in the status
    // untouched: "80" is stored as 128, "81" is dropped.
    if (ok && area <= WiredRecords::Areas)
        status.setAreaNumber(int(area));
}

void SafetyProtocol_t05_Ver2_4_X::parsePatternNumber(QByteArray &rest,
                                                     SafetyData::SafetyOperatingStatus &status)
{
    ReplyFieldReader fields(&rest);
    const QByteArray digit = fields.take(1);
    const bool isDigit = digit.size() == 1 && digit.at(0) >= '0' && digit.at(0) <= '9';
    // The size test guards at(0) when the reply ends early. '7' gives 7; unlike the area, a
    // missing or other character overwrites the old value with 0.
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
