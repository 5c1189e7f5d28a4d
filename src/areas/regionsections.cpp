/*
 * Splits a step array into runs beyond the minimum range and checks that each is wide enough for
 * detection. The check gathers the runs first, judges each by its own smallest range, and goes on
 * after a failure so that one call reports every narrow run.
 */
#include "regionsections.h"

#include "catalogue/firmwareprofile.h"
#include "settings/settingtexts.h"

QVector<RegionSections::Section> RegionSections::sections(const RegionSteps &steps, double minRange)
{
    QVector<Section> result;
    Section current;
    bool inSection = false;
    // One empty step past the end closes a section that reaches the last step.
    for (int i = 0; i <= steps.size(); ++i) {
        const int range = i < steps.size() ? steps.at(i).range : 0;
        // A step exactly at the minimum range ends the run. With a minimum of 50, ranges 0, 60,
        // 80, 50 give one section: start 1, end 2, count 2, smallestRange 60.
        if (range > minRange) {
            if (!inSection) {
                inSection = true;
                current = Section();
                current.start = i;
                current.smallestRange = range;
            }
            current.end = i;
            ++current.count;
            current.smallestRange = qMin(current.smallestRange, range);
        } else if (inSection) {
            inSection = false;
            result.append(current);
        }
    }
    return result;
}

bool RegionSections::checkDetectionSteps(const FirmwareProfile &profile, const QString &name,
                                         int minDetectionWidth, const RegionSteps &steps,
                                         double minRange, bool emptyIsError, QStringList *errors)
{
    bool valid = true;
    const QVector<Section> found = sections(steps, minRange);
    for (const Section &section : found) {
        const int required = profile.detectedSteps(minDetectionWidth, section.smallestRange);
        // Twice the count is compared: with 10 required, five steps pass and four fail.
        if (2 * section.count >= required)
            continue;
        valid = false;
        // Five steps span four intervals, so a required value of 10 is reported as 1 degree.
        const double degrees = (required / 2 - 1) * 0.25;
        const QString reason = QObject::tr("[%1 - %2] Steps should cover at least %3deg.")
                                   .arg(section.start)
                                   .arg(section.end)
                                   .arg(shownNumber(degrees));
        // The list may be null; the result is still false.
        if (errors)
            errors->append(QStringLiteral("%1 : %2").arg(name, reason));
    }
    if (found.isEmpty() && emptyIsError) {
        valid = false;
        if (errors)
            errors->append(QStringLiteral("%1 : %2").arg(
                name, QObject::tr("Should be properly configured zone.")));
    }
    return valid;
}
