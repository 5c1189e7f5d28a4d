#ifndef SIMFIRSTVNCONFIGURATION_H
#define SIMFIRSTVNCONFIGURATION_H

#include "simfixture.h"

#include <QByteArray>
#include <QVector>

// One complete, consistent configuration of a sensor of the first VN generation, written
// record by record from the sensor's layouts: four active areas with a protection zone, two
// warning zones and a muting zone each, reference monitoring with its three reference copies,
// muting 1, EDM, interlocks, master/slave, encoder patterns, address and response times, and
// project texts with Latin-1 letters. The zone shapes are public so that a test can compare
// what a read made of them.
struct SimFirstVnConfiguration
{
    struct Step
    {
        int range = 0;
        bool vertex = false;
    };
    using Zone = QVector<Step>;

    static constexpr int ActiveAreas = 4;
    static constexpr int Tolerance = 150; // reference monitoring, mm

    // Zones of area index 0 to 3 (table rows 1 to 4).
    static Zone protectionZone(int area);
    static Zone warningZone(int area, int warning); // warning 1 or 2
    // The muting zone as the sensor stores it: the protection ranges, shorter where muted.
    static Zone storedMutingZone(int area);
    // Only the muted run, the part the muting zone does not share with its protection zone.
    static Zone mutedRun(int area);
    // Center, Min and Max (type 0, 1, 2).
    static Zone referenceZone(int type);

    // Texts as the sensor stores them, in Latin-1.
    static QByteArray name()
    {
        return QByteArrayLiteral("Presse S\xFC"
                                 "d");
    }
    static QByteArray date() { return QByteArrayLiteral("2025-11-30 14:05"); }
    static QByteArray author() { return QByteArrayLiteral("Zo\xEB M\xFCller"); }
    static QByteArray comment(int area);

    // The scan the sensor sends: its status characters and the range of each step.
    static QByteArray scanStatus();
    static int scanRange(int step) { return 1500 + step; }

    // Identity of the first VN generation and every record above.
    static SimFixture fixture();
    // A zone as the step words of an area record.
    static QByteArray words(const Zone &zone);
};

#endif // SIMFIRSTVNCONFIGURATION_H
