#include "areacontentstate.h"

#include <QStringList>

namespace {

// The characters that would end the comment early, and the escape character itself, are
// written as %XX so that any comment reads back unchanged.
QString escapedAreaComment(const QString &comment, const QString &reserved)
{
    QString text;
    text.reserve(comment.size());
    for (const QChar c : comment) {
        const bool escape = c == QLatin1Char('%') || reserved.contains(c);
        if (escape && c.unicode() <= 0xff)
            text += QStringLiteral("%%1").arg(c.unicode(), 2, 16, QLatin1Char('0')).toUpper();
        else
            text += c;
    }
    return text;
}

} // namespace

QString AreaContentState::text() const
{
    const QString reserved = fieldSeparator + paramSeparator + valueSeparator;
    const QStringList fields = {
        QStringLiteral("Area=%1").arg(id),
        QStringLiteral("Type=%1").arg(areaType),
        QStringLiteral("Enabled=%1").arg(enabled ? 1 : 0),
        QStringLiteral("Comment=%1").arg(escapedAreaComment(comment, reserved)),
        QStringLiteral("ScanSkipCount=%1").arg(scanSkipCount),
        QStringLiteral("Muting=%1").arg(muting ? 1 : 0),
        QStringLiteral("TotalSteps=%1").arg(totalSteps),
        QStringLiteral("StepsCount=%1").arg(stepsCount),
        QStringLiteral("StepsFactor=%1").arg(stepsFactor),
        QStringLiteral("MinRange=%1").arg(minRange),
        QStringLiteral("MaxRange=%1").arg(maxRange),
        QStringLiteral("ProtectionCount=%1").arg(protectionCount),
        QStringLiteral("WarningCount=%1").arg(warningCount),
        QStringLiteral("DualProtection=%1").arg(dualProtection ? 1 : 0),
    };
    QString written;
    for (const QString &field : fields)
        written += field + paramSeparator;
    written += fieldSeparator;
    QStringList regionLines;
    regionLines.reserve(regions.size());
    for (const RegionContentState &region : regions)
        regionLines.append(region.text());
    written += regionLines.join(fieldSeparator);
    return written;
}

bool AreaContentState::operator==(const AreaContentState &other) const
{
    return id == other.id && areaType == other.areaType && enabled == other.enabled
        && comment == other.comment && scanSkipCount == other.scanSkipCount
        && muting == other.muting && RegionContentState::sameNumber(totalSteps, other.totalSteps)
        && RegionContentState::sameNumber(stepsCount, other.stepsCount)
        && stepsFactor == other.stepsFactor
        && RegionContentState::sameNumber(minRange, other.minRange)
        && RegionContentState::sameNumber(maxRange, other.maxRange)
        && protectionCount == other.protectionCount && warningCount == other.warningCount
        && dualProtection == other.dualProtection && fieldSeparator == other.fieldSeparator
        && paramSeparator == other.paramSeparator && valueSeparator == other.valueSeparator
        && regions == other.regions;
}
