/*
 * Decodes the status reply in layers. parseSensorData hands a working copy to parseStatusVer21,
 * which runs the base class's decoder and then the contamination flag on the same buffer. The
 * version code is looked up by the object's own generation, so subclasses that pass another
 * version type need no override.
 */
#include "safetyprotocol_t05_ver2_1_x.h"

#include "generationrequests.h"
#include "vnstatusfields.h"

SafetyProtocol_t05_Ver2_1_X::SafetyProtocol_t05_Ver2_1_X(QObject *parent)
    : SafetyProtocol_t05_Ver2_1_X(3, SensorTypeInformation::VN, parent)
{ }

SafetyProtocol_t05_Ver2_1_X::SafetyProtocol_t05_Ver2_1_X(int versionType, SensorModel model,
                                                         QObject *parent)
    : SafetyProtocol_t05_v02(versionType, model, parent)
{ }

QByteArray SafetyProtocol_t05_Ver2_1_X::versionCode() const
{
    return GenerationRequests::generationOf(*this).versionCode;
}

void SafetyProtocol_t05_Ver2_1_X::parseContaminationWarning(
    QByteArray &rest, SafetyData::SafetyOperatingStatus &status)
{
    status.setContaminationWarningStatus(VnStatusFields::takeFlag(rest));
}

SafetyData::SafetyOperatingStatus SafetyProtocol_t05_Ver2_1_X::parseStatusVer21(QByteArray &rest)
{
    // Both calls work on the same buffer by reference, so their order is the field order of the
    // record.
    SafetyData::SafetyOperatingStatus status = parseStatusVer02(rest);
    parseContaminationWarning(rest, status);
    return status;
}

SafetyData::SafetyOperatingStatus
SafetyProtocol_t05_Ver2_1_X::parseSensorData(const QByteArray &data)
{
    QByteArray rest = data;
    return parseStatusVer21(rest);
}

void SafetyProtocol_t05_Ver2_1_X::parseNanoSegLaserOff(const QByteArray &data)
{
    decodeExtendedFunctions(data, 32, true);
}
