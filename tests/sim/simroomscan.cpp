/*
 * Computes what a sensor in a rectangular room would measure, step by step, and puts it into a
 * default fixture; farReachFixture then overwrites two steps of that scan.
 */
#include "simroomscan.h"

#include <QtMath>

#include <cmath>

// Takes the nearest of the walls the ray points towards. Step 0 looks 135 degrees to the side: the
// wall behind is 1500 / 0.7071 = 2121 mm away, the side wall 2828 mm, so the result is 2121. The
// 1e-9 limits skip walls parallel to the ray, as at step 900.
int SimRoomScan::range(int step)
{
    const double angle = qDegreesToRadians((step - FrontStep) * DegreesPerStep);
    const double ahead = std::cos(angle);
    const double side = std::sin(angle);
    double distance = 1e9;
    if (ahead > 1e-9)
        distance = qMin(distance, Ahead / ahead);
    if (ahead < -1e-9)
        distance = qMin(distance, Behind / -ahead);
    if (std::abs(side) > 1e-9)
        distance = qMin(distance, Side / std::abs(side));
    return int(std::lround(distance));
}

QVector<int> SimRoomScan::cornerSteps()
{
    // About 33.69 degrees or 134.76 steps; the back corners lie 507.48 steps off, which gives
    // steps 33, 405, 675 and 1047.
    const double front = qRadiansToDegrees(std::atan2(Side, Ahead)) / DegreesPerStep;
    const double back = qRadiansToDegrees(std::atan2(Side, -Behind)) / DegreesPerStep;
    return { int(std::lround(FrontStep - back)), int(std::lround(FrontStep - front)),
             int(std::lround(FrontStep + front)), int(std::lround(FrontStep + back)) };
}

SimFixture SimRoomScan::fixture()
{
    SimFixture fixture = SimFixture::withDefaults();
    // Without this the room's ranges would follow any default ones and no longer match their
    // steps.
    fixture.scanRanges.clear();
    for (int step = 0; step < SimFixture::ScanSteps; ++step)
        fixture.scanRanges.append(range(step));
    return fixture;
}

SimFixture SimRoomScan::farReachFixture()
{
    SimFixture fixture = SimRoomScan::fixture();
    fixture.scanRanges[FarStep] = FarRange;
    fixture.scanRanges[EdgeStep] = EdgeRange;
    return fixture;
}
