#ifndef CLEAREDSTEPS_H
#define CLEAREDSTEPS_H

#include "regionpoint.h"

// The step array of a zone that reaches nowhere: range 0 and no vertex at every step. Every
// empty zone of a geometry shares one such array, so an empty zone holds no steps of its own
// and copies nothing until it is drawn.
class ClearedSteps
{
public:
    // `count` steps `resolution` degrees apart, centred on the direction 0.
    static RegionSteps of(int count, double resolution);
    // The array is one of the shared ones (every step empty); answered without looking at it.
    static bool isShared(const RegionSteps &steps);
    // Whether each step is empty (range 0, no vertex, at the sensor).
    static bool isCleared(const RegionPoint &step)
    {
        return step.range == 0 && !step.isVertex && step.point.x() == 0.0 && step.point.y() == 0.0;
    }
};

#endif // CLEAREDSTEPS_H
