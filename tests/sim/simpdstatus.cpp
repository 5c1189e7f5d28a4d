/*
 * Reads a scan's status fields from JSON and writes them out as the fixed-width status text of a
 * "PD" reply. fromJson fills a SimPdStatus; rtvqStatus and vnqStatus take one from scan.pd and
 * interleave it with fields of the scan itself. The text has no separators, so a value is known
 * only by its position: the order and the widths of the appended pieces are the format. Both
 * writers leave the scan unchanged and end with the detection spans and the time stamp.
 */
#include "simpdstatus.h"

#include "simscanscript.h"

#include <QJsonArray>

namespace {
// Copies at most count numbers into values, which must have room for them. A missing key gives an
// empty array and leaves the defaults; with count 4, [5, 7] sets the first two elements only and a
// fifth entry is ignored.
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
    // A missing key or a value that is not a number reads as 0, which is also the fields' default,
    // so an object needs to name only what differs from 0.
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
    QByteArray text = SimScanScript::hex(s.inputs, 2);
    // Each direction is followed by its own pulse count, one digit and then four; vnqStatus
    // instead writes the four directions first and the counts after them.
    for (int i = 0; i < 4; ++i)
        text += SimScanScript::hex(s.directions[i], 1) + SimScanScript::hex(s.pulseCounts[i], 4);
    text += SimScanScript::hex(s.outputs, 1) + SimScanScript::hex(s.areaPatternInput, 2)
        + SimScanScript::hex(s.resetInputs, 2) + SimScanScript::hex(s.mutingInputs, 4)
        + SimScanScript::hex(s.otherInputs, 2);
    for (int velocity : s.fsoeVelocities)
        text += SimScanScript::hex(velocity, 4);
    // The order follows the layout, not the owner of a field: the two error flags of s stand
    // between the scan's errorStatus and its contaminationWarning, so they cannot be moved next to
    // the other fields of s.
    text += SimScanScript::hex(s.fsoeLinear, 4) + SimScanScript::hex(s.fsoeAngular, 4)
        + SimScanScript::hex(s.ossd, 2) + SimScanScript::hex(s.warnings, 2)
        + SimScanScript::hex(s.mutingStates, 2) + SimScanScript::hex(s.resetRequests, 2)
        + SimScanScript::hex(scan.area, 2) + SimScanScript::flag(scan.modeOn)
        + SimScanScript::hex(scan.laserOff ? 1 : 0, 1) + SimScanScript::flag(scan.lockout)
        + SimScanScript::flag(scan.errorStatus) + SimScanScript::flag(s.referenceError)
        + SimScanScript::flag(s.contaminationError)
        + SimScanScript::hex(scan.contaminationWarning ? 1 : 0, 1)
        + SimScanScript::hex(scan.errorNumber, 2) + SimScanScript::hex(scan.pattern, 2);
    for (int velocity : s.hwVelocities)
        text += SimScanScript::hex(velocity, 4);
    text += SimScanScript::hex(s.hwLinear, 4) + SimScanScript::hex(s.hwAngular, 4)
        + SimScanScript::hex(s.fsoeChannelLinear, 4) + SimScanScript::hex(s.fsoeChannelAngular, 4)
        + SimScanScript::hex(scan.encoderSpeed, 4) + SimScanScript::hex(scan.angularSpeed, 4);
    for (int level : s.contamination)
        text += SimScanScript::hex(level, 2);
    // The span counts, five and four, belong to this layout; vnqStatus has two and two.
    return text + SimScanScript::spans(scan.protectionSteps, 5)
        + SimScanScript::spans(scan.warningSteps, 4) + SimScanScript::hex(timestamp, 8);
}

QByteArray SimPdStatus::vnqStatus(const SimScan &scan, qint64 timestamp)
{
    const SimPdStatus &s = scan.pd;
    // One flag gives both channels of an output, so a scan cannot describe two channels that
    // disagree.
    const auto channels = [](bool on) { return on ? QByteArray("11") : QByteArray("00"); };
    // The warning output stands between the two protection outputs. The pattern is a single
    // decimal digit here, hence the bound: 12 is written as "9" and -1 as "0", since a second
    // character would shift everything after it.
    QByteArray text = SimScanScript::flag(scan.modeOn) + SimScanScript::hex(scan.area, 2)
        + SimScanScript::flag(scan.errorStatus) + SimScanScript::hex(scan.errorNumber, 2)
        + SimScanScript::flag(scan.lockout) + SimScanScript::flag(scan.laserOff)
        + SimScanScript::flag(scan.contaminationWarning) + channels(scan.protectionOff[0])
        + channels(scan.warningOff[0]) + channels(scan.protectionOff[1])
        + SimScanScript::flag(scan.resetRequest[0]) + SimScanScript::flag(scan.resetRequest[1])
        + SimScanScript::flag(scan.muting[0]) + SimScanScript::flag(scan.muting[1])
        + SimScanScript::hex(s.outputs, 4) + SimScanScript::hex(s.inputs, 4)
        + SimScanScript::hex(s.stability, 4) + QByteArray::number(qBound(0, scan.pattern, 9));
    for (int direction : s.directions)
        text += SimScanScript::hex(direction, 1);
    for (int count : s.pulseCounts)
        text += SimScanScript::hex(count, 4);
    // Only the hw velocities go out here; the fsoe values of s have no place in this layout.
    for (int velocity : s.hwVelocities)
        text += SimScanScript::hex(velocity, 4);
    text += SimScanScript::hex(scan.encoderSpeed, 4) + SimScanScript::hex(scan.angularSpeed, 4);
    for (int level : s.contamination)
        text += SimScanScript::hex(level, 2);
    return text + SimScanScript::spans(scan.protectionSteps, 2)
        + SimScanScript::spans(scan.warningSteps, 2) + SimScanScript::hex(timestamp, 8);
}
