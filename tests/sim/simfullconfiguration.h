#ifndef SIMFULLCONFIGURATION_H
#define SIMFULLCONFIGURATION_H

#include "simfixture.h"

#include <QPair>
#include <QVector>

// The largest configuration each firmware generation holds as a configuration tool writes it,
// record by record from the layouts: every kind of zone the model has, with vertex marks,
// muting zones in both shapes a user draws (one following its protection zone a little inside
// with its own vertex marks, one covering only part of it), encoder patterns and the
// functions the editors take together. The EtherCAT sensors hold 32 active areas; they take
// muting or the encoder input, not both: their muting configuration keeps its encoder input
// off with the patterns stored, the other has the encoder input and the interlock on.
struct SimFullConfiguration
{
    static constexpr int EtherCatAreas = 32;
    // Where the muting zone that covers part of its protection zone is shorter, and by how much.
    static constexpr int PartFirstStep = 200;
    static constexpr int PartLastStep = 800;
    static constexpr int PartInsideMm = 150;

    // model: 0 VN, 1 RTV, 2 VNQ, 3 RTVQ; version as the catalogue numbers the generations
    // (VN 0 to 8, VNQ 1 to 5, RTV and RTVQ 1).
    // An EtherCAT configuration may hold another count of active areas (1 to 176).
    static SimFixture fixture(int model, int version, bool etherCatEncoder = false,
                              int etherCatAreas = EtherCatAreas);
    // An EtherCAT configuration with these zone counts (one active area an entry: protection,
    // warning).
    static SimFixture etherCatFixture(bool rtv, bool encoder,
                                      const QVector<QPair<int, int>> &zoneCounts);

    // A configuration the editors do not make but a sensor may hold, as a user found one: every
    // interlock channel on together with every muting channel, the areas (32) with one zone of
    // each kind (their muting zones with vertex marks), reference monitoring on, the encoder
    // input off, UDP output off on port 10940 with no mask.
    static SimFixture interlockAndMuting(bool rtv);

    // The VNQ's configuration (version as the catalogue numbers it) with its encoder input off
    // and another count of patterns, as a sensor keeps them while a user has switched the input
    // off for a time.
    static SimFixture vnqEncoderOff(int version, int patterns);
    // An EtherCAT configuration with this scan skip count in one of its areas (from 1).
    static SimFixture withScanSkip(SimFixture fixture, int area, int count);

    // The same configuration with its project date replaced by another, front-filled to its
    // field as the sensor keeps it (a configuration tool stamps the day of its write).
    static SimFixture withDate(SimFixture fixture, const QByteArray &date);

    // The muting zones with an odd running number (EtherCAT) or of an odd area (wired) cover
    // part of their protection zone; the others follow it.
    static bool coversPart(int number) { return number % 2 == 1; }
};

#endif // SIMFULLCONFIGURATION_H
