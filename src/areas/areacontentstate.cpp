/*
 * Writes an area's state as one text and compares two states without writing them. The text begins
 * with the area's own name=value parameters and goes on with the text of each region in list
 * order. The comparison takes in the values the text is made of, the three separators included.
 */
#include "areacontentstate.h"

#include "settings/escapedlinetext.h"

#include <QStringList>

QString AreaContentState::text() const
{
    // The comment is free text, so the separators are named as reserved when it is escaped; the
    // other parameters are plain numbers.
    const QString reserved = fieldSeparator + paramSeparator + valueSeparator;
    const QStringList fields = {
        QStringLiteral("Area=%1").arg(id),
        QStringLiteral("Type=%1").arg(areaType),
        QStringLiteral("Enabled=%1").arg(enabled ? 1 : 0),
        QStringLiteral("Comment=%1").arg(escapedLineText(comment, reserved)),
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
    // With ; between parameters and | between fields this gives Area=1;...DualProtection=0;| and
    // then the regions joined by |. The last parameter is closed by its separator, the last region
    // is not.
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

// States that differ only in a separator are unequal, since their texts would differ too. The
// region list is compared last, after the cheaper single values.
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
