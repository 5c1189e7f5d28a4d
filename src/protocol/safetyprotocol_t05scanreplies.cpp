// Scan and sensor-information replies, the flag readers of the scan status and the monitor
// values derived from a decoded status.
#include "safetyprotocol_t05.h"

#include "replyfieldreader.h"
#include "stepword.h"

#include "link/hexfields.h"

namespace {
using OperatingStatus = SafetyData::SafetyOperatingStatus;
constexpr int ScanSteps = 1081;
// Length in characters of the range block. It is counted back from the end of a reply, so the
// status in front may vary in length.
constexpr int ScanDigits = ScanSteps * StepWordDigits;

// Removes two characters from the front of data, so calls in a row read neighbouring pairs and
// must follow the order of the fields. Only "1" counts as set: "10" gives {true, false}. A missing
// character reads as false, so the list has two entries whatever the input.
QList<bool> takeFlags(QByteArray &data)
{
    ReplyFieldReader fields(&data);
    const QByteArray flags = fields.take(2);
    return { flags.mid(0, 1) == "1", flags.mid(1, 1) == "1" };
}

// The status fields precede the scan's range words. Their readers cut each field off the front
// of the text they are given, so they get the status alone, not the ranges behind it.
QByteArray statusFieldsOf(const QByteArray &data)
{
    // A text no longer than the range block is passed on whole, as a status without a scan.
    return data.size() > ScanDigits ? data.left(data.size() - ScanDigits) : data;
}

QList<int> asNumbers(const QList<bool> &flags)
{
    QList<int> numbers;
    for (const bool flag : flags)
        numbers.append(flag ? 1 : 0);
    return numbers;
}
} // namespace

void SafetyProtocol_t05::fetchSensorReadData(const QByteArray &data)
{
    // The whole reply goes along as well, because the ranges are found from its end.
    emitScan(parseSensorData(statusFieldsOf(data)), data);
}

void SafetyProtocol_t05::fetchPDData(const QByteArray &data)
{
    emitScan(parseStatusMap(statusFieldsOf(data)), data);
}

// The status is a copy, completed here with the monitor values. They must be set before the signal
// is emitted, since the listeners get the status as it stands then.
void SafetyProtocol_t05::emitScan(OperatingStatus status, const QByteArray &data)
{
    updateMonitorLamps(status);
    updateMonitorAreaNumber(status);
    updateMonitorPatternNumber(status);
    updateMonitorErrorNumber(status);
    emit sensorDataReady(parseMeasurementResponse(data), status);
}

void SafetyProtocol_t05::fetchSensorInformationReadData(const QByteArray &data)
{
    emit sensorInformationDataReady(defaultSensorInformation(data));
}

SensorInformationData SafetyProtocol_t05::defaultSensorInformation(const QByteArray &)
{
    return SensorInformationData();
}

MeasurementResponse SafetyProtocol_t05::parseMeasurementResponse(const QByteArray &data) const
{
    MeasurementResponse response;
    // A text of exactly ScanDigits characters also gives the empty response: a scan has to follow
    // at least one status character.
    if (data.size() <= ScanDigits)
        return response;
    const char *words = data.constData() + data.size() - ScanDigits;
    QVector<int> distances(ScanSteps);
    int errors = 0;
    for (int step = 0; step < ScanSteps; ++step) {
        const int distance = int(hexWordAt(words + step * StepWordDigits));
        distances[step] = distance;
        // A distance at or over the limit is counted as an error but stays in the list, so the
        // index still equals the step.
        if (distance >= errDistLimit())
            ++errors;
    }
    response.setDistances(distances);
    // The threshold itself is already too many: with a threshold of 10, 9 errors leave the scan
    // valid and 10 do not.
    response.setDistancesValid(errors < errDistThreshold());
    return response;
}

void SafetyProtocol_t05::fetchWarningStatus(QByteArray &data, OperatingStatus &status)
{
    status.setWarningStatus(takeFlags(data));
}

void SafetyProtocol_t05::fetchMutingStateOssd(QByteArray &data, OperatingStatus &status)
{
    status.setMutingStatus(takeFlags(data));
}

void SafetyProtocol_t05::fetchResetRequest(QByteArray &data, OperatingStatus &status)
{
    status.setResetRequest(takeFlags(data));
}

// Either channel being set makes the one entry true. This replaces the list, so it has to run
// before appendOssdStatus, which adds its entry behind the existing ones: "10" here and "00" there
// give {true, false}.
void SafetyProtocol_t05::fetchOssdStatus(QByteArray &data, OperatingStatus &status)
{
    const QList<bool> channels = takeFlags(data);
    status.setOssdStatus({ channels.at(0) || channels.at(1) });
}

void SafetyProtocol_t05::appendOssdStatus(QByteArray &data, OperatingStatus &status)
{
    const QList<bool> channels = takeFlags(data);
    status.setOssdStatus(status.ossdStatus() << (channels.at(0) || channels.at(1)));
}

// The lamps are copied from the decoded OSSD and warning lists, so those must be filled first.
void SafetyProtocol_t05::updateMonitorLamps(OperatingStatus &status)
{
    status.setMonitorProtectionLamp(asNumbers(status.ossdStatus()));
    status.setMonitorWarningLamp(asNumbers(status.warningStatus()));
}

void SafetyProtocol_t05::updateMonitorAreaNumber(OperatingStatus &status)
{
    // The monitor counts areas from 1: area number 0 is shown as 1.
    status.setMonitorAreaNumber(status.areaNumber() + 1);
}
