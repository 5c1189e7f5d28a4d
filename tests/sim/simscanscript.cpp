#include "simscanscript.h"

#include <QJsonArray>

namespace {
QByteArray simHex(qint64 value, int width)
{
    const quint64 mask = width >= 16 ? ~0ULL : ((1ULL << (4 * width)) - 1);
    return QByteArray::number(qulonglong(value) & mask, 16).toUpper().rightJustified(width, '0');
}

QByteArray simFlag(bool on)
{
    return on ? "1" : "0";
}

QByteArray simSpans(const QList<QPair<int, int>> &spans)
{
    QByteArray text;
    for (int i = 0; i < 2; ++i) {
        const QPair<int, int> span = spans.value(i, { 0xFFFF, 0xFFFF });
        text += simHex(span.first, 4) + simHex(span.second, 4);
    }
    return text;
}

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
        spans.append({ pair.at(0).toInt(), pair.at(1).toInt() });
    }
    return spans;
}
} // namespace

SimScan SimScan::fromJson(const QJsonObject &object)
{
    SimScan scan;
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
    return simFlag(scan.modeOn) + simHex(scan.area, 2) + simFlag(scan.errorStatus)
        + simHex(scan.errorNumber, 2) + simFlag(scan.lockout) + channels(scan.protectionOff[0])
        + channels(scan.warningOff[0]) + channels(scan.protectionOff[1])
        + channels(scan.warningOff[1]) + simFlag(scan.muting[0]) + simFlag(scan.muting[1])
        + simFlag(scan.resetRequest[0]) + simFlag(scan.resetRequest[1])
        + simHex(scan.encoderSpeed, 4) + simHex(timestamp, 8) + simFlag(scan.laserOff)
        + simFlag(scan.contaminationWarning) + QByteArray::number(qBound(0, scan.pattern, 9))
        + simHex(scan.angularSpeed, 4) + "0" + simSpans(scan.protectionSteps)
        + simSpans(scan.warningSteps);
}

SimScanScript SimScanScript::fromJson(const QJsonObject &object)
{
    SimScanScript script;
    script.periodMs = object.value(QLatin1String("periodMs")).toInt(script.periodMs);
    for (const QJsonValue &entry : object.value(QLatin1String("scans")).toArray())
        script.scans.append(SimScan::fromJson(entry.toObject()));
    return script;
}
