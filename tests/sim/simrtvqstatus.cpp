/*
 * Parses the RTVQ's status fields from JSON and writes the status part of its "PD" reply. fromJson
 * fills the struct; pdStatus reads it back from scan.rtvq and merges it with the scan's common
 * fields. The local helpers give each value a fixed width, because the text has no separators and
 * a reader finds a field by its offset alone.
 */
#include "simrtvqstatus.h"

#include "simscanscript.h"

#include <QJsonArray>

namespace {
// Keeps the low 4 * width bits, so the text is exactly width digits for any value: 10 in four
// digits is "000A", -5 is "FFFB", and 0x12345 loses its top digit. The width must stay below 16,
// as a shift by 64 bits is undefined.
QByteArray rtvqHex(qint64 value, int width)
{
    const quint64 mask = (1ULL << (4 * width)) - 1;
    return QByteArray::number(qulonglong(value) & mask, 16).toUpper().rightJustified(width, '0');
}

QByteArray rtvqChar(bool on)
{
    return on ? "1" : "0";
}

// Writes exactly count slots of eight digits. Slots without a span are filled with "FFFFFFFF", and
// spans beyond count are dropped: two spans in five slots give 16 digits and 24 "F"s.
QByteArray rtvqSpans(const QList<QPair<int, int>> &spans, int count)
{
    QByteArray text;
    for (int i = 0; i < count; ++i) {
        const QPair<int, int> span = spans.value(i, { 0xFFFF, 0xFFFF });
        text += rtvqHex(span.first, 4) + rtvqHex(span.second, 4);
    }
    return text;
}

// Elements without an entry in the array keep their value, and entries beyond count are ignored.
void rtvqArray(const QJsonObject &object, const char *key, int *values, int count)
{
    const QJsonArray array = object.value(QLatin1String(key)).toArray();
    for (int i = 0; i < count && i < array.size(); ++i)
        values[i] = array.at(i).toInt();
}
} // namespace

SimRtvqStatus SimRtvqStatus::fromJson(const QJsonObject &object)
{
    SimRtvqStatus s;
    // An absent key reads as 0, the same as the field's default.
    const auto number
        = [&object](const char *key) { return object.value(QLatin1String(key)).toInt(); };
    s.inputs = number("inputs");
    rtvqArray(object, "directions", s.directions, 4);
    rtvqArray(object, "pulseCounts", s.pulseCounts, 4);
    s.outputs = number("outputs");
    s.areaPatternInput = number("areaPatternInput");
    s.resetInputs = number("resetInputs");
    s.mutingInputs = number("mutingInputs");
    s.otherInputs = number("otherInputs");
    rtvqArray(object, "fsoeVelocities", s.fsoeVelocities, 4);
    s.fsoeLinear = number("fsoeLinear");
    s.fsoeAngular = number("fsoeAngular");
    s.ossd = number("ossd");
    s.warnings = number("warnings");
    s.mutingStates = number("mutingStates");
    s.resetRequests = number("resetRequests");
    s.referenceError = object.value(QLatin1String("referenceError")).toBool();
    s.contaminationError = object.value(QLatin1String("contaminationError")).toBool();
    rtvqArray(object, "hwVelocities", s.hwVelocities, 4);
    s.hwLinear = number("hwLinear");
    s.hwAngular = number("hwAngular");
    s.fsoeChannelLinear = number("fsoeChannelLinear");
    s.fsoeChannelAngular = number("fsoeChannelAngular");
    rtvqArray(object, "contamination", s.contamination, 8);
    return s;
}

QByteArray SimRtvqStatus::pdStatus(const SimScan &scan, qint64 timestamp)
{
    const SimRtvqStatus &s = scan.rtvq;
    QByteArray text = rtvqHex(s.inputs, 2);
    // Direction and pulse count go out in pairs, five digits each, 20 in all.
    for (int i = 0; i < 4; ++i)
        text += rtvqHex(s.directions[i], 1) + rtvqHex(s.pulseCounts[i], 4);
    text += rtvqHex(s.outputs, 1) + rtvqHex(s.areaPatternInput, 2) + rtvqHex(s.resetInputs, 2)
        + rtvqHex(s.mutingInputs, 4) + rtvqHex(s.otherInputs, 2);
    for (int velocity : s.fsoeVelocities)
        text += rtvqHex(velocity, 4);
    // The scan's flags and those of s are mixed as the layout orders them; swapping two one-digit
    // flags would keep the length right and go unnoticed by a length check.
    text += rtvqHex(s.fsoeLinear, 4) + rtvqHex(s.fsoeAngular, 4) + rtvqHex(s.ossd, 2)
        + rtvqHex(s.warnings, 2) + rtvqHex(s.mutingStates, 2) + rtvqHex(s.resetRequests, 2)
        + rtvqHex(scan.area, 2) + rtvqChar(scan.modeOn) + rtvqHex(scan.laserOff ? 1 : 0, 1)
        + rtvqChar(scan.lockout) + rtvqChar(scan.errorStatus) + rtvqChar(s.referenceError)
        + rtvqChar(s.contaminationError) + rtvqHex(scan.contaminationWarning ? 1 : 0, 1)
        + rtvqHex(scan.errorNumber, 2) + rtvqHex(scan.pattern, 2);
    for (int velocity : s.hwVelocities)
        text += rtvqHex(velocity, 4);
    text += rtvqHex(s.hwLinear, 4) + rtvqHex(s.hwAngular, 4) + rtvqHex(s.fsoeChannelLinear, 4)
        + rtvqHex(s.fsoeChannelAngular, 4) + rtvqHex(scan.encoderSpeed, 4)
        + rtvqHex(scan.angularSpeed, 4);
    for (int level : s.contamination)
        text += rtvqHex(level, 2);
    // The text before this is 134 characters; 40 for five protection slots, 32 for four warning
    // slots and 8 for the time make 214. The time stamp keeps its low 32 bits and so wraps.
    return text + rtvqSpans(scan.protectionSteps, 5) + rtvqSpans(scan.warningSteps, 4)
        + rtvqHex(timestamp, 8);
}
