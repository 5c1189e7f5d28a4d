/*
 * Keeps a small process-wide list of empty step arrays, found by step count and resolution. A
 * request returns a listed array, which Qt's implicit sharing makes cheap to copy, or builds one
 * and lists it while there is room. One mutex guards the list for both public functions.
 */
#include "clearedsteps.h"

#include <QMutex>
#include <QMutexLocker>

namespace {

struct ClearedLayout
{
    int count;
    double resolution;
    RegionSteps steps;
};

// The sensors know three geometries; a few more entries leave room for tests and odd texts,
// and any geometry beyond them simply gets an array of its own.
constexpr int MostClearedLayouts = 8;

QMutex &clearedLayoutsLock()
{
    static QMutex lock;
    return lock;
}

QVector<ClearedLayout> &clearedLayouts()
{
    static QVector<ClearedLayout> layouts;
    return layouts;
}

RegionSteps buildClearedLayout(int count, double resolution)
{
    RegionSteps steps;
    steps.reserve(count);
    // Directions fall from positive to negative: 5 steps of 0.5 give 1, 0.5, 0, -0.5, -1.
    const int half = (count - 1) / 2;
    for (int k = 0; k < count; ++k)
        steps.append(RegionPoint(false, 0, (half - k) * resolution));
    return steps;
}

} // namespace

RegionSteps ClearedSteps::of(int count, double resolution)
{
    if (count < 1)
        return RegionSteps();
    // Held over search and append, so two threads cannot list the same geometry twice.
    QMutexLocker locker(&clearedLayoutsLock());
    QVector<ClearedLayout> &layouts = clearedLayouts();
    for (const ClearedLayout &layout : qAsConst(layouts)) {
        if (layout.count == count && layout.resolution == resolution)
            return layout.steps;
    }
    const RegionSteps steps = buildClearedLayout(count, resolution);
    if (layouts.size() < MostClearedLayouts)
        layouts.append({ count, resolution, steps });
    return steps;
}

bool ClearedSteps::isShared(const RegionSteps &steps)
{
    if (steps.isEmpty())
        return false;
    QMutexLocker locker(&clearedLayoutsLock());
    for (const ClearedLayout &layout : qAsConst(clearedLayouts())) {
        // Compares addresses, not values: a copy that was written to has detached and no longer
        // matches.
        if (layout.steps.constData() == steps.constData())
            return true;
    }
    return false;
}
