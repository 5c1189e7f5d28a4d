#ifndef SIMETHERCATCONFIGURATION_H
#define SIMETHERCATCONFIGURATION_H

#include "simfixture.h"

#include <QPair>
#include <QVector>

// One complete configuration of an RTV or RTVQ sensor, written record by record from the
// models' layouts: three active areas with unequal zone counts (protection 2, 1, 1; warning
// 1, 2, 0), reference monitoring with its three copies, muting channel 1 (so one muting zone
// per protection zone), interlock 1, UDP output, slave address, project texts with a Latin-1
// letter, comments and an area sequence. Zones are stored by running number per kind.
struct SimEtherCatConfiguration
{
    enum Kind { Protection, Warning, Muting };
    struct Zone
    {
        int area; // 1 to 3
        Kind kind;
        int id; // within its area
        int number; // running number within its kind
        int seed; // names the zone's step ranges (a muting zone's lie inside its protection zone's)
        int onDelay;
        int offDelay;
        int width; // minimum detection width (RTVQ only)
    };

    // The zone counts of the areas: the three areas' unequal counts repeated, or one zone of
    // each kind (protection, warning and its muting zone) in every area.
    enum ZoneCounts { Unequal, OneOfEach };
    // The protection and warning zone counts of each active area, area 1 first.
    using AreaCounts = QVector<QPair<int, int>>;

    static constexpr int ActiveAreas = 3;
    static constexpr int Steps = 1081;
    static constexpr int ReferenceTolerance = 250; // mm
    static constexpr int ReferenceResponseTime = 1; // the operating area's
    static constexpr int ReferenceSeed
        = 90; // the centre; the copies lie a tolerance inside and out
    // The date text of the project information.
    static QByteArray date() { return QByteArrayLiteral("2024/05/06"); }

    // Zone counts of an area; beyond area 3 the three areas' counts repeat.
    static int protections(int area, ZoneCounts counts = Unequal);
    static int warnings(int area, ZoneCounts counts = Unequal);
    static AreaCounts areaCounts(int activeAreas, ZoneCounts counts = Unequal);
    // Every protection, warning and muting zone in the order of its running number.
    static QVector<Zone> zones(int activeAreas = ActiveAreas, ZoneCounts counts = Unequal);
    static QVector<Zone> zones(const AreaCounts &counts);
    // The range of a step of the zone with this seed; every hundredth step is a vertex, and so
    // is the last, where the zone's run ends.
    static int stepRange(int seed, int step) { return 500 + 7 * seed + step % 50; }
    static bool isVertex(int step) { return step % 100 == 0 || step == Steps - 1; }
    // The steps of a copy of the reference contour, each range moved by the offset (the
    // minimum and maximum copies lie a tolerance inside and out).
    static QByteArray referenceSteps(int offset);
    // The read request of a zone ("PR0050" on the RTV, "PR05" on the RTVQ).
    static QByteArray readRequest(bool rtv, Kind kind, int number);

    // The RTV's or the RTVQ's configuration with its identity; more active areas (up to 176)
    // make a larger one.
    static SimFixture fixture(bool rtv, int activeAreas = ActiveAreas, ZoneCounts counts = Unequal);
    // The same with any zone counts: one active area an entry.
    static SimFixture fixture(bool rtv, const AreaCounts &counts);
};

#endif // SIMETHERCATCONFIGURATION_H
