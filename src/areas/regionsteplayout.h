#ifndef REGIONSTEPLAYOUT_H
#define REGIONSTEPLAYOUT_H

#include "regionpoint.h"

#include <QVector>

// The routines on a zone's step array that need nothing of the zone but the array and its
// resolution (degrees between two steps): laying it out for a new step count, resampling,
// the vertex list, clamping and clearing. Empty arrays are given back as the shared one of
// their layout (see ClearedSteps).
class RegionStepLayout
{
public:
    // Lays the steps out for `intervals` intervals; false when nothing changed (the same
    // count, or fewer than one interval).
    static bool relayout(RegionSteps &steps, int intervals, double resolution);
    // Interpolating resampling to a finer resolution.
    static RegionSteps upsample(int intervals, const RegionSteps &steps, double resolution);
    // Resampling to a coarser resolution.
    static RegionSteps downsample(int intervals, const RegionSteps &steps);
    // Repeating resampling: every step stands for the finer steps up to the next one.
    static RegionSteps upsampleRepeating(int intervals, const RegionSteps &steps);
    // The indexes of the vertex steps; an array of empty steps becomes the shared one.
    static QVector<int> vertexIndexes(RegionSteps &steps, double resolution);
    // Ranges beyond `maxRange` cut to it; no limit when it is not above 0.
    static void clampRanges(RegionSteps &steps, double maxRange);
    // A range read from outside input (zone texts, files), truncated to whole mm and held to
    // the sensor's range: no zone reaches beyond it, so no arithmetic on a zone's ranges can
    // overflow. A negative range stays negative (readers keep the step's range for it); what
    // is no number at all reads as 0.
    static int heldRange(double range);
    // Every step empty; steps already empty are not written, so nothing is copied for them.
    static void clear(RegionSteps &steps);

private:
    static void shareCleared(RegionSteps &steps, double resolution);
};

#endif // REGIONSTEPLAYOUT_H
