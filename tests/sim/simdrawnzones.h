#ifndef SIMDRAWNZONES_H
#define SIMDRAWNZONES_H

#include "simdrawnfield.h"
#include "simdrawnplace.h"
#include "simfixture.h"
#include "simgeneration.h"

#include <QPair>
#include <QRandomGenerator>
#include <QVector>

// The zones of a drawn configuration, from the zone records' layouts: the protection and warning
// zone counts of each EtherCAT area (from none to the model's most, sometimes beyond), and the
// shapes of single zones, each a run of steps between vertices with ranges mostly within the
// kind's reach and sometimes anywhere in the step field's width; a muting zone mutes a run of its
// protection zone a little inside it (or, not drawn, follows its drawn protection zone wholly); a
// wired warning zone may hold no step at all.
//
// Fields: request "zonecount", offset the area (from 1), text the protection and the warning
// count (one hexadecimal digit each). Requests "PZ", "WZ", "MZ" (protection, warning, muting),
// offset area * 10 + zone id, text the vertices "step:range" (hexadecimal, space-separated), "-"
// for no step, or for a muting zone "first-last:inside". A shape of a zone the configuration does
// not hold is left out.
class SimDrawnZones
{
public:
    using Counts = QVector<QPair<int, int>>;

    explicit SimDrawnZones(const SimGeneration &generation);

    // Counts for the EtherCAT areas drawn from those the starting configuration holds.
    void drawCounts(QRandomGenerator &random, const Counts &start, SimDrawnFields *drawn) const;
    void drawShapes(QRandomGenerator &random, const Counts &counts, SimDrawnFields *drawn) const;
    // The starting counts with the drawn ones put in (areas beyond the counts' size left out).
    static Counts countsOf(const SimDrawnFields &fields, Counts start);
    // A wired sensor keeps a second protection zone (and its muting zone) for dual protection:
    // where the starting configuration has none, the first one's, so a drawn dual protection
    // reads zones a configuration tool wrote.
    void completeWired(int areas, SimFixture *fixture) const;
    // The drawn shapes put into the fixture's zone records.
    void putShapes(const SimDrawnFields &fields, const Counts &counts, SimFixture *fixture) const;
    // Where the drawn zones lie: each drawn shape's zone, and the muting zone that follows a
    // drawn protection zone.
    SimDrawnPlaces places(const SimDrawnFields &fields, const Counts &counts) const;
    // Where every zone of the areas counted lies, drawn or not.
    SimDrawnPlaces allPlaces(const Counts &counts) const;

private:
    enum Kind { Protection, Warning, Muting };
    struct Place
    {
        QByteArray key; // the record as the fixture keeps it
        QByteArray readRequest; // how it is read, for its length
        int header = 0;
    };

    bool etherCat() const;
    // Zones of a kind an area may hold (EtherCAT: as counted).
    int zonesOf(Kind kind, int area, const Counts &counts) const;
    bool placeOf(Kind kind, int area, int id, const Counts &counts, Place *place) const;
    QByteArray drawShape(QRandomGenerator &random, Kind kind) const;
    void followDrawnProtections(const SimDrawnFields &fields, const Counts &counts,
                                SimFixture *fixture) const;

    const SimGeneration *m_generation;
};

#endif // SIMDRAWNZONES_H
