#include "simpdstatus.h"

#include "simscanscript.h"

#include <QJsonArray>

namespace {
QByteArray pdHex(qint64 value, int width)
{
    const quint64 mask = (1ULL << (4 * width)) - 1;
    return QByteArray::number(qulonglong(value) & mask, 16).toUpper().rightJustified(width, '0');
}

QByteArray pdChar(bool on)
{
    return on ? "1" : "0";
}

QByteArray pdSpans(const QList<QPair<int, int>> &spans, int count)
{
    QByteArray text;
    for (int i = 0; i < count; ++i) {
        const QPair<int, int> span = spans.value(i, { 0xFFFF, 0xFFFF });
        text += pdHex(span.first, 4) + pdHex(span.second, 4);
    }
    return text;
}

void pdArray(const QJsonObject &object, const char *key, int *values, int count)
{
    const QJsonArray array = object.value(QLatin1String(key)).toArray();
    for (int i = 0; i < count && i < array.size(); ++i)
        values[i] = array.at(i).toInt();
}
} // namespace

SimPdStatus SimPdStatus::fromJson(const QJsonObject &object)
{
    SimPdStatus s;
    const auto number
        = [&object](const char *key) { return object.value(QLatin1String(key)).toInt(); };
    s.inputs = number("inputs");
    s.stability = number("stability");
    pdArray(object, "directions", s.directions, 4);
    pdArray(object, "pulseCounts", s.pulseCounts, 4);
    s.outputs = number("outputs");
    s.areaPatternInput = number("areaPatternInput");
    s.resetInputs = number("resetInputs");
    s.mutingInputs = number("mutingInputs");
    s.otherInputs = number("otherInputs");
    pdArray(object, "fsoeVelocities", s.fsoeVelocities, 4);
    s.fsoeLinear = number("fsoeLinear");
    s.fsoeAngular = number("fsoeAngular");
    s.ossd = number("ossd");
    s.warnings = number("warnings");
    s.mutingStates = number("mutingStates");
    s.resetRequests = number("resetRequests");
    s.referenceError = object.value(QLatin1String("referenceError")).toBool();
    s.contaminationError = object.value(QLatin1String("contaminationError")).toBool();
    pdArray(object, "hwVelocities", s.hwVelocities, 4);
    s.hwLinear = number("hwLinear");
    s.hwAngular = number("hwAngular");
    s.fsoeChannelLinear = number("fsoeChannelLinear");
    s.fsoeChannelAngular = number("fsoeChannelAngular");
    pdArray(object, "contamination", s.contamination, 8);
    return s;
}

QByteArray SimPdStatus::rtvqStatus(const SimScan &scan, qint64 timestamp)
{
    const SimPdStatus &s = scan.pd;
    QByteArray text = pdHex(s.inputs, 2);
    for (int i = 0; i < 4; ++i)
        text += pdHex(s.directions[i], 1) + pdHex(s.pulseCounts[i], 4);
    text += pdHex(s.outputs, 1) + pdHex(s.areaPatternInput, 2) + pdHex(s.resetInputs, 2)
        + pdHex(s.mutingInputs, 4) + pdHex(s.otherInputs, 2);
    for (int velocity : s.fsoeVelocities)
        text += pdHex(velocity, 4);
    text += pdHex(s.fsoeLinear, 4) + pdHex(s.fsoeAngular, 4) + pdHex(s.ossd, 2)
        + pdHex(s.warnings, 2) + pdHex(s.mutingStates, 2) + pdHex(s.resetRequests, 2)
        + pdHex(scan.area, 2) + pdChar(scan.modeOn) + pdHex(scan.laserOff ? 1 : 0, 1)
        + pdChar(scan.lockout) + pdChar(scan.errorStatus) + pdChar(s.referenceError)
        + pdChar(s.contaminationError) + pdHex(scan.contaminationWarning ? 1 : 0, 1)
        + pdHex(scan.errorNumber, 2) + pdHex(scan.pattern, 2);
    for (int velocity : s.hwVelocities)
        text += pdHex(velocity, 4);
    text += pdHex(s.hwLinear, 4) + pdHex(s.hwAngular, 4) + pdHex(s.fsoeChannelLinear, 4)
        + pdHex(s.fsoeChannelAngular, 4) + pdHex(scan.encoderSpeed, 4)
        + pdHex(scan.angularSpeed, 4);
    for (int level : s.contamination)
        text += pdHex(level, 2);
    return text + pdSpans(scan.protectionSteps, 5) + pdSpans(scan.warningSteps, 4)
        + pdHex(timestamp, 8);
}

QByteArray SimPdStatus::vnqStatus(const SimScan &scan, qint64 timestamp)
{
    const SimPdStatus &s = scan.pd;
    const auto channels = [](bool on) { return on ? QByteArray("11") : QByteArray("00"); };
    QByteArray text = pdChar(scan.modeOn) + pdHex(scan.area, 2) + pdChar(scan.errorStatus)
        + pdHex(scan.errorNumber, 2) + pdChar(scan.lockout) + pdChar(scan.laserOff)
        + pdChar(scan.contaminationWarning) + channels(scan.protectionOff[0])
        + channels(scan.warningOff[0]) + channels(scan.protectionOff[1])
        + pdChar(scan.resetRequest[0]) + pdChar(scan.resetRequest[1]) + pdChar(scan.muting[0])
        + pdChar(scan.muting[1]) + pdHex(s.outputs, 4) + pdHex(s.inputs, 4) + pdHex(s.stability, 4)
        + QByteArray::number(qBound(0, scan.pattern, 9));
    for (int direction : s.directions)
        text += pdHex(direction, 1);
    for (int count : s.pulseCounts)
        text += pdHex(count, 4);
    for (int velocity : s.hwVelocities)
        text += pdHex(velocity, 4);
    text += pdHex(scan.encoderSpeed, 4) + pdHex(scan.angularSpeed, 4);
    for (int level : s.contamination)
        text += pdHex(level, 2);
    return text + pdSpans(scan.protectionSteps, 2) + pdSpans(scan.warningSteps, 2)
        + pdHex(timestamp, 8);
}
