#include "regionsteplayout.h"

#include "clearedsteps.h"
#include "regiontype.h"

#include <cmath>
#include <limits>

bool RegionStepLayout::relayout(RegionSteps &steps, int intervals, double resolution)
{
    const int current = steps.isEmpty() ? 0 : steps.size() - 1;
    if (intervals == current || intervals < 1)
        return false;
    const bool resampled = current >= 1 && (intervals % current == 0 || current % intervals == 0);
    if (steps.isEmpty() || ClearedSteps::isShared(steps)) {
        // An empty zone stays empty: it takes the shared array of its new geometry.
        steps = ClearedSteps::of(resampled ? intervals + 1 : 2 * (intervals / 2) + 1, resolution);
    } else if (resampled) {
        steps = intervals > current ? upsample(intervals, steps, resolution)
                                    : downsample(intervals, steps);
    } else {
        const int half = intervals / 2;
        const int count = 2 * half + 1;
        steps.reserve(count);
        for (int k = 0; k < count; ++k) {
            const double angle = (half - k) * resolution;
            if (k >= steps.size()) {
                steps.append(RegionPoint(false, 0, angle));
                continue;
            }
            // A new layout keeps no range.
            RegionPoint &step = steps[k];
            if (step.angle != angle)
                step.setPolar(step.range, angle);
            if (step.range != 0)
                step.clear();
        }
        // Entries beyond the new layout belong to no step.
        steps.resize(count);
    }
    return true;
}

RegionSteps RegionStepLayout::upsample(int intervals, const RegionSteps &steps, double resolution)
{
    RegionSteps result;
    const int m = steps.size();
    if (m < 2)
        return result;
    const int factor = intervals / (m - 1);
    const int shift = factor == 2 ? 1 : factor == 4 ? 2 : 0;
    result.reserve((m - 1) * qMax(factor, 1) + 1);
    for (int i = 0; i + 1 < m; ++i) {
        const RegionPoint &step = steps.at(i);
        result.append(step);
        // Ranges are held to the sensor's range where they are read; the steps between are
        // worked out in 64 bits all the same.
        const qint64 high = step.range;
        const qint64 difference = high - steps.at(i + 1).range;
        // Rounded toward minus infinity, as an arithmetic shift does. A factor other than 2
        // or 4 is no layout of a sensor (a damaged text asks for it): its steps are spread
        // evenly, so that they stay between the two ranges they join.
        const qint64 delta = shift > 0 ? difference >> shift : factor > 1 ? difference / factor : 0;
        double angle = step.angle;
        for (int j = 1; j < factor; ++j) {
            angle -= resolution;
            const qint64 range = qBound(qint64(std::numeric_limits<int>::min()), high - j * delta,
                                        qint64(std::numeric_limits<int>::max()));
            result.append(RegionPoint(false, int(range), angle));
        }
    }
    result.append(steps.last());
    return result;
}

RegionSteps RegionStepLayout::downsample(int intervals, const RegionSteps &steps)
{
    RegionSteps result;
    const int m = steps.size();
    if (m < 2 || intervals < 1)
        return result;
    const int factor = (m - 1) / intervals;
    result.reserve(intervals + 1);
    // A vertex on a dropped step moves to both kept neighbours.
    auto keep = [&](int index, int droppedFrom) {
        result.append(steps.at(index));
        bool droppedVertex = false;
        for (int d = droppedFrom; d >= 0 && d < index; ++d)
            droppedVertex = droppedVertex || steps.at(d).isVertex;
        if (droppedVertex && result.size() >= 2) {
            result[result.size() - 1].isVertex = result.at(result.size() - 1).range >= 1;
            result[result.size() - 2].isVertex = result.at(result.size() - 2).range >= 1;
        }
    };
    for (int k = 0; k < intervals; ++k)
        keep(k * factor, k == 0 ? -1 : (k - 1) * factor + 1);
    keep(m - 1, (intervals - 1) * factor + 1);
    return result;
}

RegionSteps RegionStepLayout::upsampleRepeating(int intervals, const RegionSteps &steps)
{
    RegionSteps result;
    const int m = steps.size();
    if (m < 2)
        return result;
    const int factor = intervals / (m - 1);
    result.reserve((m - 1) * qMax(factor, 1) + 1);
    for (int i = 0; i + 1 < m; ++i) {
        const RegionPoint &step = steps.at(i);
        result.append(step);
        for (int j = 1; j < factor; ++j)
            result.append(RegionPoint(false, step.range, step.angle));
    }
    result.append(steps.last());
    return result;
}

QVector<int> RegionStepLayout::vertexIndexes(RegionSteps &steps, double resolution)
{
    QVector<int> indexes;
    if (ClearedSteps::isShared(steps))
        return indexes;
    bool cleared = true;
    for (int i = 0; i < steps.size(); ++i) {
        const RegionPoint &step = steps.at(i);
        if (step.isVertex)
            indexes.append(i);
        cleared = cleared && ClearedSteps::isCleared(step);
    }
    if (cleared)
        shareCleared(steps, resolution);
    return indexes;
}

void RegionStepLayout::shareCleared(RegionSteps &steps, double resolution)
{
    // Only an array laid out as the shared one may be replaced by it: the angles stay.
    const RegionSteps layout = ClearedSteps::of(steps.size(), resolution);
    if (!ClearedSteps::isShared(layout))
        return;
    for (int i = 0; i < steps.size(); ++i) {
        if (steps.at(i).angle != layout.at(i).angle)
            return;
    }
    steps = layout;
}

void RegionStepLayout::clampRanges(RegionSteps &steps, double maxRange)
{
    if (maxRange <= 0.0 || ClearedSteps::isShared(steps))
        return;
    const int limit = int(qMin(maxRange, double(std::numeric_limits<int>::max())));
    // Whole ranges: above the whole limit is above the limit. Read first: an array that needs
    // no clamping is not copied.
    const RegionPoint *const read = steps.constData();
    for (int i = 0; i < steps.size(); ++i) {
        if (read[i].range > limit)
            steps[i].setRange(limit);
    }
}

int RegionStepLayout::heldRange(double range)
{
    if (!std::isfinite(range))
        return 0;
    const double sensorRange = RegionType::DefaultMaxRange;
    return int(qBound(-sensorRange, range, sensorRange));
}

void RegionStepLayout::clear(RegionSteps &steps)
{
    // An array of empty steps is what every strategy's normalisation keeps as it is.
    if (ClearedSteps::isShared(steps))
        return;
    for (int i = 0; i < steps.size(); ++i) {
        if (!ClearedSteps::isCleared(steps.at(i)))
            steps[i].clear();
    }
}
