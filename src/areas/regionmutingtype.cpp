#include "regionmutingtype.h"

#include "regionsections.h"

#include <utility>

RegionType::RegionTypeEnum RegionMutingType::type() const
{
    return MutingRegionType;
}

bool RegionMutingType::followsMaster(const RegionSteps &steps) const
{
    return !steps.isEmpty() && masterSteps().size() == steps.size();
}

RegionSteps RegionMutingType::fillFromMaster(const RegionSteps &steps) const
{
    return followsMaster(steps) ? filledFrom(steps, masterSteps()) : steps;
}

RegionSteps RegionMutingType::filledFrom(const RegionSteps &steps, const RegionSteps &master)
{
    RegionSteps result = steps;
    for (int i = 0; i < result.size() && i < master.size(); ++i) {
        RegionPoint &step = result[i];
        if (step.range != 0)
            continue;
        step.setPolar(master.at(i).range, step.angle);
        if (step.range <= 0)
            step.isVertex = false;
    }
    return result;
}

RegionSteps RegionMutingType::markRunEnds(RegionSteps result)
{
    for (const auto &run : rangedRuns(result)) {
        // Written only where the flag changes: a normal zone is not copied.
        if (!result.at(run.first).isVertex)
            result[run.first].isVertex = true;
        if (!result.at(run.second - 1).isVertex)
            result[run.second - 1].isVertex = true;
    }
    return result;
}

QVector<int> RegionMutingType::emptyBeyondMaster(RegionSteps &steps) const
{
    const RegionSteps master = masterSteps();
    QVector<int> emptied;
    for (int i = 0; i < steps.size(); ++i) {
        if (steps.at(i).range > master.at(i).range) {
            steps[i].clear();
            emptied.append(i);
        }
    }
    return emptied;
}

RegionSteps RegionMutingType::markStretchEnds(RegionSteps result, const QVector<int> &emptied)
{
    for (const int i : emptied) {
        for (const int beside : { i - 1, i + 1 }) {
            if (beside >= 0 && beside < result.size() && result.at(beside).range > 0
                && !result.at(beside).isVertex)
                result[beside].isVertex = true;
        }
    }
    return result;
}

RegionSteps RegionMutingType::normalize(RegionSteps result) const
{
    if (!followsMaster(result))
        return result;
    emptyBeyondMaster(result);
    return markRunEnds(std::move(result));
}

RegionSteps RegionMutingType::normalizeRead(RegionSteps result) const
{
    // A zone read, or one whose master changed, keeps its vertex marks: the ends of a run that
    // covers only part of its master need none where the master's own range stands. What lies
    // beyond the master now follows it, and the zone's own steps beside each such stretch end
    // its runs there; a run end far from the change (the first or last step) stays as it was.
    if (!followsMaster(result))
        return result;
    return emptyBeyondAndMarkStretches(std::move(result));
}

RegionSteps RegionMutingType::emptyBeyondAndMarkStretches(RegionSteps result) const
{
    const QVector<int> emptied = emptyBeyondMaster(result);
    return emptied.isEmpty() ? result : markStretchEnds(std::move(result), emptied);
}

RegionSteps RegionMutingType::followMaster(RegionSteps result,
                                           const RegionSteps &previousMaster) const
{
    if (!followsMaster(result))
        return result;
    if (previousMaster.size() == result.size())
        bringMarkedContourIn(result, previousMaster);
    return emptyBeyondAndMarkStretches(std::move(result));
}

void RegionMutingType::bringMarkedContourIn(RegionSteps &steps,
                                            const RegionSteps &previousMaster) const
{
    // A vertex mark on the master's contour is one end of a stretch the zone shares with its
    // master (a run that covers only part of it ends there). Emptied with the steps the master
    // gave up, the run would lose its end; it stays marked on the master's new contour.
    const RegionSteps master = masterSteps();
    for (int i = 0; i < steps.size(); ++i) {
        RegionPoint &step = steps[i];
        const int range = master.at(i).range;
        if (step.isVertex && step.range > range && range >= 1
            && step.range == previousMaster.at(i).range)
            step.setPolar(range, step.angle);
    }
}

RegionSteps RegionMutingType::normalizePlaced(RegionSteps steps) const
{
    // The master's contour decides here, not where the points lie.
    return normalizeRead(std::move(steps));
}

RegionSteps RegionMutingType::insertVertex(const RegionSteps &steps, const QPointF &point) const
{
    return RegionPolygonType::insertVertex(markRunEnds(fillFromMaster(steps)), point);
}

RegionSteps RegionMutingType::deleteVertex(const RegionSteps &steps, const QPointF &point) const
{
    return RegionPolygonType::deleteVertex(fillFromMaster(steps), point);
}

RegionSteps RegionMutingType::addLine(const RegionSteps &steps, const QLineF &line) const
{
    return RegionPolygonType::removeLine(fillFromMaster(steps), line);
}

RegionSteps RegionMutingType::removeLine(const RegionSteps &steps, const QLineF &line) const
{
    return RegionPolygonType::addLine(fillFromMaster(steps), line);
}

RegionSteps RegionMutingType::addPolygon(const RegionSteps &steps, const QPolygonF &polygon) const
{
    if (polygon.size() < 4)
        return normalize(fillFromMaster(steps));
    return RegionPolygonType::addPolygon(fillFromMaster(steps), polygon);
}

RegionSteps RegionMutingType::removePolygon(const RegionSteps &steps,
                                            const QPolygonF &polygon) const
{
    return RegionPolygonType::removePolygon(fillFromMaster(steps), polygon);
}

RegionSteps RegionMutingType::addCircle(const RegionSteps &steps, const QPointF &centre,
                                        double radius) const
{
    return RegionPolygonType::removeCircle(fillFromMaster(steps), centre, radius);
}

RegionSteps RegionMutingType::removeCircle(const RegionSteps &steps, const QPointF &centre,
                                           double radius) const
{
    return RegionPolygonType::addCircle(fillFromMaster(steps), centre, radius);
}

RegionSteps RegionMutingType::addArc(const RegionSteps &steps, const QPointF &centre, double radius,
                                     double startAngle, double endAngle) const
{
    return RegionPolygonType::removeArc(fillFromMaster(steps), centre, radius, startAngle,
                                        endAngle);
}

RegionSteps RegionMutingType::removeArc(const RegionSteps &steps, const QPointF &centre,
                                        double radius, double startAngle, double endAngle) const
{
    return RegionPolygonType::addArc(fillFromMaster(steps), centre, radius, startAngle, endAngle);
}

RegionSteps RegionMutingType::moveVertex(const RegionSteps &steps, int &step,
                                         const QPointF &point) const
{
    const RegionSteps filled = fillFromMaster(steps);
    const int target = stepIndexOf(filled, point);
    if (target < 0 || step < 0 || step >= filled.size())
        return filled;
    QPointF moved = point;
    if (followsMaster(filled)) {
        const int masterRange = masterSteps().at(target).range;
        // Where the master is empty there is no place for a muting vertex; a point pulled
        // to the sensor would land on another step.
        if (masterRange < 1)
            return normalize(filled);
        QLineF line(QPointF(), point);
        if (line.length() > masterRange) {
            line.setLength(masterRange);
            moved = line.p2();
        }
    }
    RegionSteps result = RegionPolygonType::deleteVertex(filled, filled.at(step).point);
    result = RegionPolygonType::insertVertex(result, moved);
    step = target;
    return normalize(result);
}

QPolygonF RegionMutingType::bandPolygon(const RegionSteps &steps, int first, int end) const
{
    const RegionSteps master = masterSteps();
    QPolygonF polygon;
    polygon.reserve(2 * (end - first) + 1);
    for (int i = first; i < end; ++i)
        polygon.append(steps.at(i).point);
    if (end - first > 1) {
        for (int i = end - 1; i >= first && steps.at(i).range >= 1 && i < master.size(); --i)
            polygon.append(master.at(i).point);
    }
    polygon.append(steps.at(first).point);
    return polygon;
}

QPainterPath RegionMutingType::path(const RegionSteps &steps) const
{
    QPainterPath path;
    if (fillFromMaster(steps) == masterSteps())
        return path;
    for (const auto &run : rangedRuns(steps))
        path.addPolygon(bandPolygon(steps, run.first, run.second));
    path.closeSubpath();
    return path;
}

bool RegionMutingType::validate(const int id, const int minDetectionWidth, const RegionSteps &steps,
                                double minRange, QStringList *errors) const
{
    return RegionSections::checkDetectionSteps(profile(), QObject::tr("Muting%1").arg(id + 1),
                                               minDetectionWidth, fillFromMaster(steps), minRange,
                                               true, errors);
}
