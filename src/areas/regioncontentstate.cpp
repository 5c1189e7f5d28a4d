/*
 * Writes a zone's recorded fields out as text and compares two states without writing either. Both
 * text() and operator== branch in the same order, on isWritten, then hasType, then the fields, so
 * a field added to one belongs in the other as well. The two range helpers must agree on every
 * length, because text() sizes its buffer with one and fills it with the other.
 */
#include "regioncontentstate.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

// Counts the sign too: -120 starts at 2 and gains one for each division (120, 12, 1), which gives
// 4.
int rangeTextLength(int value)
{
    // Negated as unsigned because the lowest int has no positive counterpart.
    unsigned magnitude = value < 0 ? 0u - unsigned(value) : unsigned(value);
    int length = value < 0 ? 2 : 1;
    while (magnitude >= 10) {
        magnitude /= 10;
        ++length;
    }
    return length;
}

// Writes a whole number in decimal at out and returns the position after it.
QChar *writeRangeText(QChar *out, int value)
{
    const int length = rangeTextLength(value);
    unsigned magnitude = value < 0 ? 0u - unsigned(value) : unsigned(value);
    QChar *digit = out + length;
    // Filled from the last digit backwards; the test comes after the body so that 0 still writes
    // one digit.
    do {
        *--digit = QLatin1Char(char('0' + magnitude % 10));
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0)
        *out = QLatin1Char('-');
    return out + length;
}

} // namespace

QString RegionContentState::text() const
{
    if (isWritten)
        return writtenText;
    if (!hasType)
        return QString();
    QStringList fields;
    fields << QStringLiteral("Type=%1").arg(int(type)) << QStringLiteral("Id=%1").arg(id)
           << QStringLiteral("Enabled=%1").arg(enabled ? 1 : 0)
           << QStringLiteral("OnDelay=%1").arg(onDelay)
           << QStringLiteral("OffDelay=%1").arg(offDelay)
           << QStringLiteral("Tolerance=%1").arg(tolerance)
           << QStringLiteral("TotalSteps=%1").arg(totalSteps)
           << QStringLiteral("StepCount=%1").arg(stepCount)
           << QStringLiteral("StepsFactor=%1").arg(stepsFactor)
           << QStringLiteral("MinRange=%1").arg(minRange)
           << QStringLiteral("MaxRange=%1").arg(maxRange)
           << QStringLiteral("ResponseTime=%1").arg(responseTime);
    if (type == RegionType::ProtectionRegionType || type == RegionType::WarningRegionType) {
        fields << QStringLiteral("RainFilter=%1").arg(rainFilter ? 1 : 0)
               << QStringLiteral("MinDetectionWidth=%1").arg(minDetectionWidth);
    }
    QString head;
    for (const QString &field : qAsConst(fields)) {
        head += field;
        head += fieldSeparator;
    }
    head += QLatin1String("Points=");
    // The steps are written into a text sized exactly for them: one allocation in all.
    int length = head.size();
    // The 3 stands for the point separator, the vertex flag and the value separator written below.
    for (const RegionPoint &step : steps)
        length += 3 + rangeTextLength(step.range);
    QString written(length, Qt::Uninitialized);
    QChar *out = std::copy(head.constBegin(), head.constEnd(), written.data());
    for (const RegionPoint &step : steps) {
        *out++ = pointSeparator;
        *out++ = step.isVertex ? QLatin1Char('1') : QLatin1Char('0');
        *out++ = valueSeparator;
        out = writeRangeText(out, step.range);
    }
    return written;
}

int RegionContentState::writtenWholeNumber(double value, bool *ok)
{
    // Whole numbers below a million are written digit for digit; others (fractions, exponents,
    // nan) are left to the text itself.
    if (value == std::trunc(value) && std::fabs(value) < 1e6) {
        *ok = true;
        return int(value);
    }
    // "%1" keeps six significant digits: 2.0000001 is written as 2 and reads back as 2, while
    // 1234567 becomes 1.23457e+06 and fails.
    return QStringLiteral("%1").arg(value).toInt(ok, 10);
}

bool RegionContentState::sameNumber(double a, double b)
{
    // The sign is compared apart because 0 == -0 holds. A nan equals nothing, itself included.
    return a == b && std::signbit(a) == std::signbit(b);
}

// Stricter than the texts: rainFilter and minDetectionWidth count even for types whose text leaves
// them out, and a written state never equals one held as fields.
bool RegionContentState::operator==(const RegionContentState &other) const
{
    if (isWritten || other.isWritten)
        return isWritten == other.isWritten && writtenText == other.writtenText;
    if (hasType != other.hasType)
        return false;
    if (!hasType)
        return true; // both write nothing
    // Steps last: shared arrays compare at once, others step by step.
    return type == other.type && id == other.id && enabled == other.enabled
        && onDelay == other.onDelay && offDelay == other.offDelay && tolerance == other.tolerance
        && sameNumber(totalSteps, other.totalSteps) && sameNumber(stepCount, other.stepCount)
        && stepsFactor == other.stepsFactor && sameNumber(minRange, other.minRange)
        && sameNumber(maxRange, other.maxRange) && responseTime == other.responseTime
        && rainFilter == other.rainFilter && minDetectionWidth == other.minDetectionWidth
        && fieldSeparator == other.fieldSeparator && pointSeparator == other.pointSeparator
        && valueSeparator == other.valueSeparator && steps == other.steps;
}
