#ifndef SIMROOMSCAN_H
#define SIMROOMSCAN_H

#include "simfixture.h"

// Scans of a sensor standing in a rectangular room, in the scan layout of the wired sensors:
// 1081 steps of a quarter degree, step 540 straight ahead, steps counted anticlockwise. The
// walls stand 3000 mm ahead, 1500 mm behind and 2000 mm to either side.
struct SimRoomScan
{
    static constexpr int FrontStep = 540;
    static constexpr double DegreesPerStep = 0.25;
    static constexpr double Ahead = 3000.0;
    static constexpr double Behind = 1500.0;
    static constexpr double Side = 2000.0;

    // The distance to the nearest wall along the step's ray, in mm.
    static int range(int step);
    // The steps nearest to the room's four corners, in step order.
    static QVector<int> cornerSteps();
    static SimFixture fixture();

    // The room with one step far beyond any area (25000 mm at step FarStep) and one at exactly
    // 20000 mm (step EdgeStep).
    static constexpr int FarStep = 200;
    static constexpr int FarRange = 25000;
    static constexpr int EdgeStep = 300;
    static constexpr int EdgeRange = 20000;
    static SimFixture farReachFixture();
};

#endif // SIMROOMSCAN_H
