#ifndef SIMWIREDCONFIGURATION_H
#define SIMWIREDCONFIGURATION_H

#include "simfixture.h"

// One complete configuration per firmware generation of the wired sensors (VN v01 to 2.4.x
// low-cost, VNQ 1.0 to 1.4), written record by record from each generation's layouts: the
// first generation's configuration, grown by what each later one exchanges. Every record
// holds what a configuration tool would write, so a read followed by a write gives it back.
struct SimWiredConfiguration
{
    static constexpr int ActiveAreas = 4;

    // VN generation 0 to 8: v01, 1.0, v02, 2.1, 2.2, 2.3, 2.3 low-cost, 2.4, 2.4 low-cost.
    static SimFixture vn(int generation);
    // VNQ 1.0 to 1.4 by minor version. 1.1 and 1.3 use four encoder inputs, the others two.
    static SimFixture vnq(int minor);
    // The same with the encoder input on encoders 1 and 2 or on all four.
    static SimFixture vnq(int minor, bool fourInputs);
    static bool vnqUsesFourInputs(int minor) { return minor == 1 || minor == 3; }

    // Scan status of each layout, as the fixtures send it.
    static QByteArray vnScanStatus(int generation);
    static QByteArray vnqScanStatus(int minor);
    // The "SI00" body of the VNQ fixtures.
    static QByteArray sensorInformation();
};

#endif // SIMWIREDCONFIGURATION_H
