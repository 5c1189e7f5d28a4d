// RegionObject: the whole zone as one line of text (undo snapshots, clipboard, area content).
#include "regionobject.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {
const QString PreserveException = QStringLiteral("preserve");

// A range read from text, truncated toward zero; what no step can hold counts as nothing.
int rangeFromText(const QString &text)
{
    const double value = text.toDouble();
    if (!std::isfinite(value))
        return 0;
    return int(qBound(double(std::numeric_limits<int>::min()), value,
                      double(std::numeric_limits<int>::max())));
}

int decimalLength(int value)
{
    unsigned magnitude = value < 0 ? 0u - unsigned(value) : unsigned(value);
    int length = value < 0 ? 2 : 1;
    while (magnitude >= 10) {
        magnitude /= 10;
        ++length;
    }
    return length;
}

// Writes a whole number in decimal at out and returns the position after it.
QChar *writeNumber(QChar *out, int value)
{
    const int length = decimalLength(value);
    unsigned magnitude = value < 0 ? 0u - unsigned(value) : unsigned(value);
    QChar *digit = out + length;
    do {
        *--digit = QLatin1Char(char('0' + magnitude % 10));
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0)
        *out = QLatin1Char('-');
    return out + length;
}

// One "|flag,range" item of a Points list, read in place: the first two non-empty parts of the
// item split at ",". An item with fewer parts is not applied.
struct PointItem
{
    bool applies = false;
    bool vertex = false;
    int range = 0;
};

// The range of an item: plain decimal digits are read directly; any other form goes the way
// of rangeFromText.
int itemRange(const QChar *begin, const QChar *end)
{
    const QChar *c = begin;
    const bool negative = c != end && *c == QLatin1Char('-');
    if (negative)
        ++c;
    if (c != end && end - c <= 9) {
        int value = 0;
        const QChar *d = c;
        for (; d != end && d->unicode() >= '0' && d->unicode() <= '9'; ++d)
            value = value * 10 + (d->unicode() - '0');
        if (d == end)
            return negative ? -value : value;
    }
    return rangeFromText(QString::fromRawData(begin, int(end - begin)));
}

PointItem readPointItem(const QChar *begin, const QChar *end, QChar separator)
{
    PointItem item;
    const QChar *part[2] = {};
    const QChar *partEnd[2] = {};
    int parts = 0;
    for (const QChar *c = begin; c != end && parts < 2;) {
        const QChar *start = c;
        while (c != end && *c != separator)
            ++c;
        if (c != start) {
            part[parts] = start;
            partEnd[parts] = c;
            ++parts;
        }
        if (c != end)
            ++c;
    }
    if (parts < 2)
        return item;
    item.applies = true;
    item.vertex = partEnd[0] - part[0] == 1 && *part[0] == QLatin1Char('1');
    item.range = itemRange(part[1], partEnd[1]);
    return item;
}

RegionType::RegionTypeEnum knownRegionType(int number)
{
    switch (number) {
    case RegionType::PolygonRegionType:
    case RegionType::ReferenceRegionType:
    case RegionType::ProtectionRegionType:
    case RegionType::WarningRegionType:
    case RegionType::MutingRegionType:
        return RegionType::RegionTypeEnum(number);
    default:
        return RegionType::NoRegionType;
    }
}
} // namespace

QString RegionObject::content() const
{
    if (!m_regionType)
        return QString();
    const RegionType::RegionTypeEnum type = m_regionType->type();
    QStringList fields;
    fields << QStringLiteral("Type=%1").arg(int(type)) << QStringLiteral("Id=%1").arg(id())
           << QStringLiteral("Enabled=%1").arg(m_enabled ? 1 : 0)
           << QStringLiteral("OnDelay=%1").arg(onDelay())
           << QStringLiteral("OffDelay=%1").arg(offDelay())
           << QStringLiteral("Tolerance=%1").arg(m_tolerance)
           << QStringLiteral("TotalSteps=%1").arg(m_totalSteps)
           << QStringLiteral("StepCount=%1").arg(m_stepCount)
           << QStringLiteral("StepsFactor=%1").arg(m_stepsFactor)
           << QStringLiteral("MinRange=%1").arg(minRange())
           << QStringLiteral("MaxRange=%1").arg(maxRange())
           << QStringLiteral("ResponseTime=%1").arg(m_responseTime);
    if (type == RegionType::ProtectionRegionType || type == RegionType::WarningRegionType) {
        fields << QStringLiteral("RainFilter=%1").arg(isRainFilterEnable() ? 1 : 0)
               << QStringLiteral("MinDetectionWidth=%1").arg(minDetectionWidth());
    }
    QString head;
    for (const QString &field : qAsConst(fields)) {
        head += field;
        head += m_fieldSeparator;
    }
    head += QLatin1String("Points=");
    // The steps are written into a text sized exactly for them: one allocation in all.
    const QChar itemSeparator = m_pointSeparator.at(0);
    const QChar partSeparator = m_valueSeparator.at(0);
    int length = head.size();
    for (const RegionPoint &step : m_points)
        length += 3 + decimalLength(step.range);
    QString text(length, Qt::Uninitialized);
    QChar *out = std::copy(head.constBegin(), head.constEnd(), text.data());
    for (const RegionPoint &step : m_points) {
        *out++ = itemSeparator;
        *out++ = step.isVertex ? QLatin1Char('1') : QLatin1Char('0');
        *out++ = partSeparator;
        out = writeNumber(out, step.range);
    }
    return text;
}

void RegionObject::setContent(const QString &content, const QStringList &exceptions)
{
    const bool preserve = exceptions.contains(PreserveException);
    bool rangesApply = false;
    beginUpdate();
    for (const QString &field : content.split(m_fieldSeparator, Qt::SkipEmptyParts)) {
        const QStringList pieces = field.split(QLatin1Char('='), Qt::SkipEmptyParts);
        if (pieces.size() == 2)
            applyField(pieces.at(0), pieces.at(1), preserve, rangesApply);
    }
    endUpdate();
}

void RegionObject::applyField(const QString &key, const QString &value, bool preserve,
                              bool &rangesApply)
{
    const int number = value.toInt();
    if (key == QLatin1String("Id")) {
        if (!preserve)
            setId(number);
    } else if (key == QLatin1String("Type")) {
        if (!preserve) {
            // Only protection and muting texts carry ranges the region takes over.
            rangesApply = number == RegionType::ProtectionRegionType
                || number == RegionType::MutingRegionType;
            installRegionType(knownRegionType(number));
        }
    } else if (key == QLatin1String("Tolerance")) {
        setTolerance(number);
    } else if (key == QLatin1String("ResponseTime")) {
        setResponseTime(number);
    } else if (key == QLatin1String("OnDelay")) {
        setOnDelay(number);
    } else if (key == QLatin1String("OffDelay")) {
        setOffDelay(number);
    } else if (key == QLatin1String("Enabled")) {
        m_enabled = number == 1;
        m_dirty = true;
    } else if (key == QLatin1String("TotalSteps")) {
        setTotalSteps(number);
    } else if (key == QLatin1String("StepCount")) {
        setStepCount(number);
    } else if (key == QLatin1String("StepsFactor")) {
        setStepsFactor(number);
    } else if (key == QLatin1String("MinRange")) {
        if (rangesApply)
            setMinRange(number);
    } else if (key == QLatin1String("MaxRange")) {
        if (rangesApply)
            setMaxRange(number);
    } else if (key == QLatin1String("RainFilter")) {
        setRainFilterEnable(number == 1);
    } else if (key == QLatin1String("MinDetectionWidth")) {
        setMinDetectionWidth(number);
    } else if (key == QLatin1String("Points")) {
        applyPoints(value);
    }
}

void RegionObject::applyPoints(const QString &value)
{
    // One pass over the list into items, then the steps. An item takes at least four
    // characters ("|0,0"), which bounds the room the items of a written list need.
    const QChar itemSeparator = m_pointSeparator.at(0);
    const QChar partSeparator = m_valueSeparator.at(0);
    std::vector<PointItem> items;
    items.reserve(size_t(value.size() / 4 + 1));
    const QChar *const end = value.constData() + value.size();
    for (const QChar *c = value.constData(); c != end;) {
        const QChar *start = c;
        while (c != end && *c != itemSeparator)
            ++c;
        if (c != start)
            items.push_back(readPointItem(start, c, partSeparator));
        if (c != end)
            ++c;
    }
    if (int(items.size()) != m_points.size())
        relayoutSteps();
    const int count = qMin(int(items.size()), m_points.size());
    for (int i = 0; i < count; ++i) {
        const PointItem &item = items[size_t(i)];
        if (!item.applies)
            continue;
        RegionPoint &step = m_points[i];
        if (item.range >= 0)
            step.setPolar(item.range, step.angle);
        if (item.range <= 0)
            step.isVertex = false;
        step.setVertex(item.vertex);
    }
    if (m_regionType) {
        passRangesToRegionType();
        m_points = m_regionType->normalize(m_points);
    }
    updatePoints();
}
