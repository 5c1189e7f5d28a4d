// RegionObject: the whole zone as one line of text (undo snapshots, clipboard, area content).
#include "regionobject.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {
const QString PreserveException = QStringLiteral("preserve");

// A range read from text, truncated toward zero; what no step can hold counts as nothing.
int rangeFromText(const QStringRef &text)
{
    const double value = text.toDouble();
    if (!std::isfinite(value))
        return 0;
    return int(qBound(double(std::numeric_limits<int>::min()), value,
                      double(std::numeric_limits<int>::max())));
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
    // Written into one buffer of about the final size: the text is an undo snapshot and the
    // compared value of every area, so it is written often.
    QString text;
    text.reserve(256 + m_points.size() * 8);
    for (const QString &field : qAsConst(fields))
        text += field + m_fieldSeparator;
    text += QStringLiteral("Points=");
    char digits[16];
    for (const RegionPoint &step : m_points) {
        text += m_pointSeparator;
        text += step.isVertex ? QLatin1Char('1') : QLatin1Char('0');
        text += m_valueSeparator;
        const char *end = std::to_chars(digits, digits + sizeof digits, step.range).ptr;
        text += QLatin1String(digits, int(end - digits));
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
    // Split by reference: a zone has up to 1081 steps, each of two fields.
    const QVector<QStringRef> entries = value.splitRef(m_pointSeparator, Qt::SkipEmptyParts);
    if (entries.size() != m_points.size())
        relayoutSteps();
    const int count = qMin(entries.size(), m_points.size());
    for (int i = 0; i < count; ++i) {
        const QVector<QStringRef> pieces
            = entries.at(i).split(m_valueSeparator, Qt::SkipEmptyParts);
        if (pieces.size() < 2)
            continue;
        RegionPoint &step = m_points[i];
        const int range = rangeFromText(pieces.at(1));
        if (range >= 0)
            step.setPolar(range, step.angle);
        if (range <= 0)
            step.isVertex = false;
        step.setVertex(pieces.at(0) == QLatin1String("1"));
    }
    if (m_regionType) {
        passRangesToRegionType();
        m_points = m_regionType->normalize(m_points);
    }
    updatePoints();
}
