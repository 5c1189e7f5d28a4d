#ifndef REGIONTESTING_H
#define REGIONTESTING_H

#include "areas/regionpoint.h"
#include "catalogue/pluginsmanager.h"

#include <QVector>

// Small helpers of the region model tests.
namespace RegionTesting {

// An empty zone laid out like a region: step i at 135 - i * resolution degrees.
inline RegionSteps emptySteps(int count = 1081, double resolution = 0.25)
{
    RegionSteps steps;
    const int half = count / 2;
    for (int i = 0; i < count; ++i)
        steps.append(RegionPoint(false, 0, (half - i) * resolution));
    return steps;
}

inline QVector<int> vertexIndexes(const RegionSteps &steps)
{
    QVector<int> result;
    for (int i = 0; i < steps.size(); ++i) {
        if (steps.at(i).isVertex)
            result.append(i);
    }
    return result;
}

// Indexes whose range differs between the two arrays.
inline QVector<int> changedSteps(const RegionSteps &before, const RegionSteps &after)
{
    QVector<int> result;
    for (int i = 0; i < qMin(before.size(), after.size()); ++i) {
        if (before.at(i).range != after.at(i).range)
            result.append(i);
    }
    return result;
}

// Ranges `range` on the steps first to last, vertices at both ends.
inline RegionSteps withRun(RegionSteps steps, int first, int last, int range)
{
    for (int i = first; i <= last; ++i) {
        steps[i].setPolar(range, steps.at(i).angle);
        steps[i].isVertex = i == first || i == last;
    }
    return steps;
}

// The test catalogue of the region model (detection steps, region parameters, four models).
inline void useFixtureCatalogue(int version = 0)
{
    PluginsManager::setDefaultPluginsFolder(QStringLiteral(VAROLAN_BUILD_FIXTURES_DIR)
                                            + QStringLiteral("/catalogue/areas"));
    PluginsManager::deleteInstance();
    PluginsManager::instance()->setModelAndVersion(0, version);
}

inline void restoreCatalogue()
{
    PluginsManager::setDefaultPluginsFolder(QString());
    PluginsManager::deleteInstance();
}

} // namespace RegionTesting

#endif // REGIONTESTING_H
