#ifndef SIMDRAWNBANDS_H
#define SIMDRAWNBANDS_H

#include "simdrawnfield.h"
#include "simdrawnplace.h"
#include "simfixture.h"
#include "simgeneration.h"

#include <QRandomGenerator>

// The contents of the encoder tables of a drawn configuration, from their record layouts: for a
// pattern, its speed bands (from none to the table's most, chained and clear of standstill,
// sometimes a speed anywhere in the field's width), each with the area it selects; on the RTVQ
// also its angular bands. A table with a cell per area holds one band an area (VN, RTV); a table
// by entry holds the bands in order with an area column (VNQ two-input tables, RTVQ).
//
// Fields: request "bands", offset the pattern, text the bands "area:from:to" (hexadecimal, the
// speeds in two's complement, space-separated) or "-" for none; request "angles" (RTVQ), the
// same with "from:to". A pattern's field rewrites every cell of that pattern's tables. Request
// "grid" (VNQ patterns 0 to 3, the four-input record): the speed rows "from:to", then after "|"
// the angular bands "from:to", then after "|" the area of each cell of the grid of rows by
// angular bands, row by row (two hexadecimal digits each).
class SimDrawnBands
{
public:
    explicit SimDrawnBands(const SimGeneration &generation);

    void draw(QRandomGenerator &random, int activeAreas, SimDrawnFields *drawn) const;
    void put(const SimDrawnFields &fields, SimFixture *fixture) const;
    // Where each value of the drawn bands lies: its speeds, and its area where a table holds
    // one a band.
    SimDrawnPlaces places(const SimDrawnFields &fields) const;
    // Where every value of every pattern's tables lies, drawn or not: each entry's speeds and
    // area, each cell's speeds of a table by area, the angular bands and the four-input grids.
    SimDrawnPlaces tablePlaces() const;

private:
    enum Table { None, VnFour, VnEight, VnBlocks, Rtv, Vnq, Rtvq };
    struct Band
    {
        int area;
        int from;
        int to;
    };

    // A table with a cell per area: its areas (0 for none such), and where the pattern's lower
    // and upper speeds start.
    struct ByArea
    {
        int areas = 0;
        QByteArray lowRequest;
        QByteArray highRequest;
        int lowAt = 0;
        int highAt = 0;
    };

    int patterns() const;
    ByArea byArea(int pattern) const;
    // Bands a pattern's table may hold: one an area, or its entries.
    int most(int activeAreas) const;
    static QList<Band> bandsOf(const QByteArray &text, bool angular);
    void putBands(int pattern, const QList<Band> &bands, SimFixture *fixture) const;
    void putAngles(int pattern, const QList<Band> &bands, SimFixture *fixture) const;
    void drawGrid(QRandomGenerator &random, int activeAreas, SimDrawnFields *drawn) const;
    void putGrid(int pattern, const QByteArray &text, SimFixture *fixture) const;
    void placeBands(int pattern, int count, SimDrawnPlaces *places) const;
    void placeAngles(int pattern, int count, SimDrawnPlaces *places) const;
    void placeGrid(int pattern, int rows, int turns, SimDrawnPlaces *places) const;

    const SimGeneration *m_generation;
    Table m_table = None;
};

#endif // SIMDRAWNBANDS_H
