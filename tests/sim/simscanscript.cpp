/*
 * Turns the JSON of a scan script into a list of runs and renders the status text of one scan.
 * SimScanScript::fromJson() builds the list through SimScan::fromJson(), where a missing key falls
 * back to a default. at() maps a running index onto a run, and arStatus() joins that run's fields
 * from the pieces hex(), flag() and spans(). The pieces have fixed widths whatever the value, so
 * the character positions in the text hold.
 */
#include "simscanscript.h"

#include <QJsonArray>

namespace {
// With a missing or shorter array the remaining flags keep the values they came with; entries past
// the second are ignored.
void simPair(const QJsonObject &object, const char *key, bool *pair)
{
    const QJsonArray values = object.value(QLatin1String(key)).toArray();
    for (int i = 0; i < 2 && i < values.size(); ++i)
        pair[i] = values.at(i).toBool();
}

QList<QPair<int, int>> simSpanList(const QJsonObject &object, const char *key)
{
    QList<QPair<int, int>> spans;
    for (const QJsonValue &entry : object.value(QLatin1String(key)).toArray()) {
        const QJsonArray pair = entry.toArray();
        // A number missing from the entry reads as 0: [5] becomes (5, 0).
        spans.append({ pair.at(0).toInt(), pair.at(1).toInt() });
    }
    return spans;
}
} // namespace

SimScan SimScan::fromJson(const QJsonObject &object)
{
    SimScan scan;
    // At least 1, so that at() can land on the scan.
    scan.repeat = qMax(1, object.value(QLatin1String("repeat")).toInt(1));
    scan.range = object.value(QLatin1String("range")).toInt(0);
    for (const QJsonValue &value : object.value(QLatin1String("ranges")).toArray())
        scan.ranges.append(value.toInt());
    scan.modeOn = object.value(QLatin1String("modeOn")).toBool(true);
    scan.area = object.value(QLatin1String("area")).toInt(0);
    scan.errorStatus = object.value(QLatin1String("errorStatus")).toBool();
    scan.errorNumber = object.value(QLatin1String("errorNumber")).toInt();
    scan.lockout = object.value(QLatin1String("lockout")).toBool();
    simPair(object, "protectionOff", scan.protectionOff);
    simPair(object, "warningOff", scan.warningOff);
    simPair(object, "muting", scan.muting);
    simPair(object, "resetRequest", scan.resetRequest);
    scan.encoderSpeed = object.value(QLatin1String("encoderSpeed")).toInt();
    // Read as a double because toInt() covers just 32 bits and gives its default for a larger
    // stamp.
    scan.timestamp = qint64(object.value(QLatin1String("timestamp")).toDouble(-1));
    scan.laserOff = object.value(QLatin1String("laserOff")).toBool();
    scan.contaminationWarning = object.value(QLatin1String("contaminationWarning")).toBool();
    scan.pattern = object.value(QLatin1String("pattern")).toInt();
    scan.angularSpeed = object.value(QLatin1String("angularSpeed")).toInt();
    scan.protectionSteps = simSpanList(object, "protectionSteps");
    scan.warningSteps = simSpanList(object, "warningSteps");
    scan.pd = SimPdStatus::fromJson(object.value(QLatin1String("pd")).toObject());
    return scan;
}

int SimScanScript::length() const
{
    int total = 0;
    for (const SimScan &scan : scans)
        total += scan.repeat;
    return total;
}

// Wraps the index into one loop, then takes run lengths off it until it falls inside a run. With
// repeats 2 and 3, index 9 becomes 4, passes the first run, becomes 2 and lands in the second. The
// script must hold at least one scan.
const SimScan &SimScanScript::at(int index) const
{
    int left = index % qMax(1, length());
    for (const SimScan &scan : scans) {
        if (left < scan.repeat)
            return scan;
        left -= scan.repeat;
    }
    return scans.first();
}

QByteArray SimScanScript::arStatus(const SimScan &scan, qint64 timestamp)
{
    const auto channels = [](bool on) { return on ? QByteArray("11") : QByteArray("00"); };
    // The lockout flag lands at offset 6, after 1 + 2 + 1 + 2 characters; SimSensor::scanRecord()
    // relies on that for "AR00". The pattern is bounded to stay one digit.
    return flag(scan.modeOn) + hex(scan.area, 2) + flag(scan.errorStatus) + hex(scan.errorNumber, 2)
        + flag(scan.lockout) + channels(scan.protectionOff[0]) + channels(scan.warningOff[0])
        + channels(scan.protectionOff[1]) + channels(scan.warningOff[1]) + flag(scan.muting[0])
        + flag(scan.muting[1]) + flag(scan.resetRequest[0]) + flag(scan.resetRequest[1])
        + hex(scan.encoderSpeed, 4) + hex(timestamp, 8) + flag(scan.laserOff)
        + flag(scan.contaminationWarning) + QByteArray::number(qBound(0, scan.pattern, 9))
        + hex(scan.angularSpeed, 4) + "0" + spans(scan.protectionSteps, 2)
        + spans(scan.warningSteps, 2);
}

SimScanScript SimScanScript::fromJson(const QJsonObject &object)
{
    SimScanScript script;
    script.periodMs = object.value(QLatin1String("periodMs")).toInt(script.periodMs);
    for (const QJsonValue &entry : object.value(QLatin1String("scans")).toArray())
        script.scans.append(SimScan::fromJson(entry.toObject()));
    return script;
}

QByteArray SimScanScript::hex(qint64 value, int width)
{
    // A shift by 64 bits would be undefined, hence the separate case. Width 2 gives the mask FF,
    // so 300 (12C) is written 2C.
    const quint64 mask = width >= 16 ? ~0ULL : ((1ULL << (4 * width)) - 1);
    return QByteArray::number(qulonglong(value) & mask, 16).toUpper().rightJustified(width, '0');
}

QByteArray SimScanScript::flag(bool on)
{
    return on ? "1" : "0";
}

QByteArray SimScanScript::spans(const QList<QPair<int, int>> &spans, int count)
{
    QByteArray text;
    for (int i = 0; i < count; ++i) {
        const QPair<int, int> span = spans.value(i, { 0xFFFF, 0xFFFF });
        text += hex(span.first, 4) + hex(span.second, 4);
    }
    return text;
}
