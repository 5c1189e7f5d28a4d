/*
 * Checks and draws a reference zone. Validation counts the steps of its usable sections, while
 * path turns each run of ranged steps into a band polygon around the contour.
 */
#include "regionreferencetype.h"

#include "regionsections.h"

RegionType::RegionTypeEnum RegionReferenceType::type() const
{
    return ReferenceRegionType;
}

bool RegionReferenceType::validate(const int, const int, const RegionSteps &steps, double minRange,
                                   QStringList *errors) const
{
    int total = 0;
    int counted = 0;
    for (const RegionSections::Section &section : RegionSections::sections(steps, minRange)) {
        // A single step spans no angle, so it adds nothing to the total.
        if (section.count < 2)
            continue;
        total += section.count;
        // Two counted sections hold at least 2 + 2 = 4 steps and already pass, so later ones
        // cannot change the result.
        if (++counted == 2)
            break;
    }
    // Four steps span three intervals, 0.75 degrees at a resolution of 0.25; a lone section of
    // three steps fails.
    if (total > 3)
        return true;
    if (errors)
        errors->append(QObject::tr("Reference area should have at least 1 section with 0.75deg "
                                   "or 2 sections with 0.25deg each."));
    return false;
}

// Runs along the outer edge and back along the inner one, so the outline encloses the band. The
// run must hold at least one step, since its first is read unconditionally. With tolerance 100 and
// limit 20000, a range of 19950 gives edges at 20000 and 19850.
QPolygonF RegionReferenceType::bandPolygon(const RegionSteps &steps, int first, int end) const
{
    QPolygonF polygon;
    polygon.reserve(2 * (end - first) + 1);
    const int limit = maxRangeLimit();
    for (int i = first; i < end; ++i) {
        const RegionPoint &step = steps.at(i);
        polygon.append(RegionPoint::polarPoint(qMin(step.range + tolerance(), limit), step.angle));
    }
    // A run of one step has no width: it becomes a line from its outer edge to its contour point.
    if (end - first > 1) {
        for (int i = end - 1; i >= first; --i) {
            const RegionPoint &step = steps.at(i);
            polygon.append(RegionPoint::polarPoint(qMax(step.range - tolerance(), 0), step.angle));
        }
    }
    polygon.append(steps.at(first).point);
    return polygon;
}

QPainterPath RegionReferenceType::path(const RegionSteps &steps) const
{
    QPainterPath path;
    for (const auto &run : rangedRuns(steps))
        path.addPolygon(bandPolygon(steps, run.first, run.second));
    path.closeSubpath();
    return path;
}
