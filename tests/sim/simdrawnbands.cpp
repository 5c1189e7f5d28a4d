/*
 * Draws random speed bands for encoder patterns, writes them into a fixture's records and reports
 * where they lie. The constructor picks one table layout from the generation, which decides the
 * number of patterns, the bands each can hold and the records that take them. Drawing yields text
 * fields whose offset is a pattern number, not a character position; writing and placing both
 * parse that text through bandsOf(). Except for the tables by area, which share byArea(), these
 * two work out their offsets separately, so a layout change has to be made in both.
 */
#include "simdrawnbands.h"

#include "simsensor.h"

#include <algorithm>

namespace {
constexpr int NoSpeed = 0x7FFF;
constexpr int NoArea = 0xFF;
constexpr int SpeedWidth = 4;
// Speeds of a band (cm/s): up to the fastest a new pattern takes, clear of the standstill band
// around 0 that the editors refuse.
constexpr int Fastest = 2000;
constexpr int Standstill = 100;
// Angular speeds (degrees a second) and the RTVQ's angular bands a pattern.
constexpr int FastestTurn = 360;
constexpr int AngularBands = 15;
constexpr int DrawnPercent = 30;
constexpr int OutsidePercent = 8;

// Masking to 16 bits writes a negative speed in two's complement: -100 becomes FF9C. Only the last
// `width` digits are kept, so a two-digit area must not exceed 255.
QByteArray hexOf(int value, int width)
{
    return QByteArray::number(value & 0xFFFF, 16).toUpper().rightJustified(width, '0').right(width);
}

QByteArray subHeader(int value)
{
    return "SR" + hexOf(value, 2);
}

// Undoes hexOf() at four digits: FF9C is 65436, less 65536 gives -100. Text that is no hexadecimal
// number reads as 0.
int signedOf(const QByteArray &text)
{
    const int value = text.toInt(nullptr, 16);
    return value >= 0x8000 ? value - 0x10000 : value;
}

// How many bands: none, a few, more, or up to the most.
int drawCount(QRandomGenerator &random, int most)
{
    // Out of a hundred: 15 for no band, 50 for up to four, 25 for up to sixteen, 10 for up to
    // `most`. The qMin() calls keep a table with fewer places within its limit.
    const int pick = int(random.bounded(100));
    if (pick < 15 || most < 1)
        return 0;
    if (pick < 65)
        return 1 + int(random.bounded(quint32(qMin(4, most))));
    if (pick < 90)
        return 1 + int(random.bounded(quint32(qMin(16, most))));
    return 1 + int(random.bounded(quint32(most)));
}

// Chained bands: count + 1 distinct cut points, each band from one to the next.
QList<int> drawCuts(QRandomGenerator &random, int count, int fastest, int standstill)
{
    QList<int> cuts;
    // A repeated speed is drawn again, so the range must offer at least count + 1 distinct signed
    // speeds or the loop cannot end. The largest table needs 177 of the 3802 values from 100 to
    // 2000 of either sign.
    while (cuts.size() < count + 1) {
        int speed = standstill + int(random.bounded(quint32(fastest - standstill + 1)));
        speed = random.bounded(2) == 0 ? -speed : speed;
        if (!cuts.contains(speed))
            cuts.append(speed);
    }
    // Sorting distinct cuts puts each band's from speed below its to speed: -300, 150 and 700 give
    // -300 to 150 and 150 to 700.
    std::sort(cuts.begin(), cuts.end());
    return cuts;
}

// Up to `count` distinct areas among the first `areas`.
QList<int> drawAreas(QRandomGenerator &random, int count, int areas)
{
    QList<int> all;
    for (int area = 0; area < areas; ++area)
        all.append(area);
    // Shuffles the whole list and then takes its head, which gives distinct areas without
    // redrawing. Asked for more areas than there are, it returns them all and leaves the caller to
    // fill the rest.
    for (int i = all.size() - 1; i > 0; --i)
        all.swapItemsAt(i, int(random.bounded(quint32(i + 1))));
    return all.mid(0, count);
}

// Text that would run past the record length the generation gives is dropped whole, not cut. A
// record the fixture lacks is first created from the sensor's default, so that the characters
// around the text are filled.
void writeAt(SimFixture *fixture, const SimGeneration &generation, const QByteArray &request,
             int offset, const QByteArray &text)
{
    const int length = generation.recordLength(request);
    if (length < offset + text.size())
        return;
    auto record = fixture->records.find(request);
    if (record == fixture->records.end())
        record = fixture->records.insert(request, SimSensor::defaultRecord(request, length));
    record->replace(offset, text.size(), text);
}
} // namespace

SimDrawnBands::SimDrawnBands(const SimGeneration &generation) : m_generation(&generation)
{
    const QMap<QByteArray, int> &settings = generation.settings;
    // RTVQ is tested before RTV, because its names also start with RTV. The order of the settings
    // matters too: a generation with both 16 and 0B takes the block layout.
    if (generation.name.startsWith(QLatin1String("RTVQ")))
        m_table = Rtvq;
    else if (generation.name.startsWith(QLatin1String("RTV")))
        m_table = Rtv;
    else if (generation.name.startsWith(QLatin1String("VNQ")))
        m_table = Vnq;
    else if (settings.contains("16"))
        m_table = VnBlocks;
    else if (settings.contains("0B"))
        m_table = VnEight;
    else if (settings.contains("08"))
        m_table = VnFour;
}

// Zero without a table, so that draw() and tablePlaces() run no pass and put() and places() skip
// each field.
int SimDrawnBands::patterns() const
{
    switch (m_table) {
    case VnFour:
        return 4;
    case VnEight:
    case VnBlocks:
    case Vnq:
        return 8;
    case Rtv:
    case Rtvq:
        return 32;
    case None:
        break;
    }
    return 0;
}

// Tables by entry have a fixed number of entries, which is why callers that need just that number
// pass 0. In tables by area one area holds one band, so the active areas are the limit.
int SimDrawnBands::most(int activeAreas) const
{
    switch (m_table) {
    case Vnq:
        return 128;
    case Rtvq:
        return 176;
    default:
        return activeAreas;
    }
}

// A seed gives the same fields again only while the calls on `random` keep their number and order;
// adding, dropping or moving one shifts whatever is drawn from the stream after it.
void SimDrawnBands::draw(QRandomGenerator &random, int activeAreas, SimDrawnFields *drawn) const
{
    const bool byArea = m_table != Vnq && m_table != Rtvq;
    for (int pattern = 0; pattern < patterns(); ++pattern) {
        if (int(random.bounded(100)) >= DrawnPercent)
            continue;
        const int count = drawCount(random, most(activeAreas));
        const QList<int> cuts = drawCuts(random, count, Fastest, Standstill);
        // A table by area holds a band an area; a table by entry any area for each.
        const QList<int> areas = drawAreas(random, count, activeAreas);
        const bool outside = count > 0 && int(random.bounded(100)) < OutsidePercent;
        // Numbers the 2 * count speeds so that one draw picks both band and end: 5 means band 2,
        // its to speed. If `outside` holds, that speed becomes any 16-bit value, while the
        // neighbour sharing the cut keeps the drawn one.
        const int wide = count > 0 ? int(random.bounded(quint32(2 * count))) : -1;
        QByteArrayList bands;
        for (int band = 0; band < count; ++band) {
            int speeds[2] = { cuts.at(band), cuts.at(band + 1) };
            if (outside && wide / 2 == band)
                speeds[wide % 2] = int(random.bounded(0x10000));
            // With 20 bands and 8 active areas in a table by entry, the first 8 bands get distinct
            // areas and the other 12 any area, repeats included. By area, the count never exceeds
            // the active areas, so no two bands share a cell.
            const int area = byArea || band < areas.size()
                ? areas.value(band, band % activeAreas)
                : int(random.bounded(quint32(activeAreas)));
            // Area 5 from -100 to 300 is written 05:FF9C:012C, the form bandsOf() reads.
            bands << hexOf(area, 2) + ':' + hexOf(speeds[0], SpeedWidth) + ':'
                    + hexOf(speeds[1], SpeedWidth);
        }
        *drawn << SimDrawnField { "bands",
                                  pattern,
                                  bands.isEmpty() ? QByteArray("-") : bands.join(' '),
                                  QStringLiteral("speed bands of encoder pattern %1: %2%3")
                                      .arg(pattern)
                                      .arg(bands.size())
                                      .arg(outside ? QStringLiteral(" (a speed any)") : QString()),
                                  {} };
    }
    if (m_table == Vnq)
        drawGrid(random, activeAreas, drawn);
    if (m_table != Rtvq)
        return;
    for (int pattern = 0; pattern < patterns(); ++pattern) {
        if (int(random.bounded(100)) >= DrawnPercent)
            continue;
        const int count = drawCount(random, AngularBands);
        // A standstill of 1 excludes just 0, leaving 720 possible cut points for the 16 needed at
        // most.
        const QList<int> cuts = drawCuts(random, count, FastestTurn, 1);
        QByteArrayList bands;
        for (int band = 0; band < count; ++band)
            bands << hexOf(cuts.at(band), SpeedWidth) + ':' + hexOf(cuts.at(band + 1), SpeedWidth);
        *drawn << SimDrawnField { "angles",
                                  pattern,
                                  bands.isEmpty() ? QByteArray("-") : bands.join(' '),
                                  QStringLiteral("angular bands of encoder pattern %1: %2")
                                      .arg(pattern)
                                      .arg(bands.size()),
                                  {} };
    }
}

// A piece with the wrong number of parts is skipped without notice. The `angular` form is from:to,
// with NoArea filled in; the grid's speed rows are read that way too, since their areas stand
// apart.
QList<SimDrawnBands::Band> SimDrawnBands::bandsOf(const QByteArray &text, bool angular)
{
    QList<Band> bands;
    if (text == "-")
        return bands;
    for (const QByteArray &band : text.split(' ')) {
        const QList<QByteArray> parts = band.split(':');
        if (angular && parts.size() == 2)
            bands.append({ NoArea, signedOf(parts.at(0)), signedOf(parts.at(1)) });
        else if (!angular && parts.size() == 3)
            bands.append(
                { parts.at(0).toInt(nullptr, 16), signedOf(parts.at(1)), signedOf(parts.at(2)) });
    }
    return bands;
}

// Each field rewrites all cells of its pattern, markers included, so of two fields with the same
// request and pattern the later one wins. Angles and grids are passed over on a table that has
// none.
void SimDrawnBands::put(const SimDrawnFields &fields, SimFixture *fixture) const
{
    for (const SimDrawnField &field : fields) {
        if (field.offset < 0 || field.offset >= patterns())
            continue;
        if (field.request == "bands")
            putBands(field.offset, bandsOf(field.text, false), fixture);
        else if (field.request == "angles" && m_table == Rtvq)
            putAngles(field.offset, bandsOf(field.text, true), fixture);
        else if (field.request == "grid" && m_table == Vnq)
            putGrid(field.offset, field.text, fixture);
    }
}

void SimDrawnBands::putBands(int pattern, const QList<Band> &bands, SimFixture *fixture) const
{
    const SimGeneration &g = *m_generation;
    if (m_table == Vnq || m_table == Rtvq) {
        // By entry: the from and the to speeds and the area of each band, then the markers.
        const int entries = most(0);
        QByteArray from;
        QByteArray to;
        QByteArray areas;
        // Walks all entries, not just the held bands, so that bands the record already had in the
        // rest give way to markers. Bands beyond the last entry are dropped.
        for (int entry = 0; entry < entries; ++entry) {
            const bool held = entry < bands.size();
            from += hexOf(held ? bands.at(entry).from : NoSpeed, SpeedWidth);
            to += hexOf(held ? bands.at(entry).to : NoSpeed, SpeedWidth);
            areas += hexOf(held ? bands.at(entry).area : NoArea, 2);
        }
        if (m_table == Vnq) {
            // Two patterns a record: from, to and area columns of 128 entries each.
            const QByteArray request = subHeader(0x1B + pattern / 2);
            // 1280 is 128 * (4 + 4 + 2) characters, the three columns of one pattern. Pattern 5
            // goes to SR1D, starting at 1280.
            writeAt(fixture, g, request, (pattern % 2) * 1280, from + to + areas);
            return;
        }
        // Eight patterns a "minimum" and a "maximum" record, sixteen an area record.
        const int row = entries * SpeedWidth;
        // A row is 176 * 4 = 704 characters. Pattern 10 has its speeds at 1408 in SR1C and SR20,
        // and its areas at 3520 in SR24.
        writeAt(fixture, g, subHeader(0x1B + pattern / 8), (pattern % 8) * row, from);
        writeAt(fixture, g, subHeader(0x1F + pattern / 8), (pattern % 8) * row, to);
        writeAt(fixture, g, subHeader(0x24 + pattern / 16), (pattern % 16) * entries * 2, areas);
        return;
    }
    // By area: the lower and the upper speed of each area of the table.
    const ByArea table = byArea(pattern);
    if (table.areas == 0)
        return;
    const int areas = table.areas;
    QVector<int> low(areas, NoSpeed);
    QVector<int> high(areas, NoSpeed);
    for (const Band &band : bands) {
        // A band whose area has no cell in the table is left out, and of two bands for the same
        // area the last one stays.
        if (band.area >= 0 && band.area < areas) {
            low[band.area] = band.from;
            high[band.area] = band.to;
        }
    }
    QByteArray lowText;
    QByteArray highText;
    for (int area = 0; area < areas; ++area) {
        lowText += hexOf(low.at(area), SpeedWidth);
        highText += hexOf(high.at(area), SpeedWidth);
    }
    writeAt(fixture, g, table.lowRequest, table.lowAt, lowText);
    writeAt(fixture, g, table.highRequest, table.highAt, highText);
}

// Tells where a pattern's lower and upper speeds start and how many areas they cover. putBands()
// and placeBands() both ask here, which keeps writing and placing in step; they deal with the
// tables by entry before the call.
SimDrawnBands::ByArea SimDrawnBands::byArea(int pattern) const
{
    ByArea table;
    switch (m_table) {
    case VnFour: // after the 36 characters of the header, four patterns a table
        table = { 32, "SR08", "SR08", 36 + pattern * 32 * SpeedWidth, 0 };
        // The upper speeds follow the lower ones of all four patterns: pattern 1 has its lower
        // speeds at 164 and its upper ones 512 further, at 676.
        table.highAt = table.lowAt + 4 * 32 * SpeedWidth;
        break;
    case VnEight: // after the 62 characters of the header, eight patterns a table
        table = { 32, "SR0B", "SR0B", 62 + pattern * 32 * SpeedWidth, 0 };
        table.highAt = table.lowAt + 8 * 32 * SpeedWidth;
        break;
    case VnBlocks:
        table = { 128, "SR16", "SR17", pattern * 128 * SpeedWidth, pattern * 128 * SpeedWidth };
        break;
    case Rtv: // four patterns a record, the lower records first
        // Pattern 6 is the third in the second pair of records: SR1B and SR23, both at 1408.
        table = { 176, subHeader(0x1A + pattern / 4), subHeader(0x22 + pattern / 4),
                  (pattern % 4) * 176 * SpeedWidth, (pattern % 4) * 176 * SpeedWidth };
        break;
    default:
        break;
    }
    return table;
}

void SimDrawnBands::putAngles(int pattern, const QList<Band> &bands, SimFixture *fixture) const
{
    // The from speeds of every pattern, then the to speeds, fifteen a pattern.
    QByteArray from;
    QByteArray to;
    for (int band = 0; band < AngularBands; ++band) {
        const bool held = band < bands.size();
        from += hexOf(held ? bands.at(band).from : NoSpeed, SpeedWidth);
        to += hexOf(held ? bands.at(band).to : NoSpeed, SpeedWidth);
    }
    const int row = AngularBands * SpeedWidth;
    writeAt(fixture, *m_generation, "SR23", pattern * row, from);
    // The to speeds lie behind the from rows of all 32 patterns, 60 characters each: pattern 2 has
    // them at 34 * 60 = 2040.
    writeAt(fixture, *m_generation, "SR23", (patterns() + pattern) * row, to);
}

void SimDrawnBands::drawGrid(QRandomGenerator &random, int activeAreas, SimDrawnFields *drawn) const
{
    constexpr int FourInputPatterns = 4;
    constexpr int FourInputRows = 128;
    for (int pattern = 0; pattern < FourInputPatterns; ++pattern) {
        if (int(random.bounded(100)) >= DrawnPercent)
            continue;
        const int rows = drawCount(random, FourInputRows);
        const int columns = rows > 0 ? drawCount(random, AngularBands) : 0;
        const QList<int> cuts = drawCuts(random, rows, Fastest, Standstill);
        const QList<int> turns = drawCuts(random, columns, FastestTurn, 1);
        QByteArrayList speeds;
        for (int row = 0; row < rows; ++row)
            speeds << hexOf(cuts.at(row), SpeedWidth) + ':' + hexOf(cuts.at(row + 1), SpeedWidth);
        QByteArrayList angles;
        for (int column = 0; column < columns; ++column)
            angles << hexOf(turns.at(column), SpeedWidth) + ':'
                    + hexOf(turns.at(column + 1), SpeedWidth);
        QByteArray areas;
        // Areas run row by row without separators: 2 rows by 3 columns make 12 characters.
        for (int cell = 0; cell < rows * columns; ++cell)
            areas += hexOf(int(random.bounded(quint32(activeAreas))), 2);
        *drawn << SimDrawnField { "grid",
                                  pattern,
                                  speeds.join(' ') + '|' + angles.join(' ') + '|' + areas,
                                  QStringLiteral("four-input grid of encoder pattern %1: %2 "
                                                 "speed rows by %3 angular bands")
                                      .arg(pattern)
                                      .arg(rows)
                                      .arg(columns),
                                  {} };
    }
}

void SimDrawnBands::putGrid(int pattern, const QByteArray &text, SimFixture *fixture) const
{
    // Upper speeds first, then the lower ones, 128 rows; the angular lower and upper speeds, 15
    // each; the area of each of 128 rows by 15 columns.
    constexpr int FourInputRows = 128;
    // put() lets eight patterns through for this table, but the grid covers the first four.
    if (pattern < 0 || pattern >= 4)
        return;
    const QList<QByteArray> parts = text.split('|');
    const QList<Band> rows = bandsOf(parts.value(0).isEmpty() ? "-" : parts.value(0), true);
    const QList<Band> turns = bandsOf(parts.value(1).isEmpty() ? "-" : parts.value(1), true);
    const QByteArray areas = parts.value(2);
    QByteArray upper;
    QByteArray lower;
    for (int row = 0; row < FourInputRows; ++row) {
        upper += hexOf(row < rows.size() ? rows.at(row).to : NoSpeed, SpeedWidth);
        lower += hexOf(row < rows.size() ? rows.at(row).from : NoSpeed, SpeedWidth);
    }
    QByteArray turnFrom;
    QByteArray turnTo;
    for (int column = 0; column < AngularBands; ++column) {
        turnFrom += hexOf(column < turns.size() ? turns.at(column).from : NoSpeed, SpeedWidth);
        turnTo += hexOf(column < turns.size() ? turns.at(column).to : NoSpeed, SpeedWidth);
    }
    QByteArray grid;
    for (int row = 0; row < FourInputRows; ++row) {
        for (int column = 0; column < AngularBands; ++column) {
            // The text packs its rows by the number of drawn columns, the record by 15. With 3
            // columns, row 2 and column 1 is cell 7 in the text but cell 31 in the record. A cell
            // the text is too short for becomes FF.
            const int cell = row * int(turns.size()) + column;
            const bool held = row < rows.size() && column < turns.size();
            grid += held ? areas.mid(2 * cell, 2).leftJustified(2, 'F') : QByteArray("FF");
        }
    }
    writeAt(fixture, *m_generation, subHeader(0x1F + pattern), 0,
            upper + lower + turnFrom + turnTo + grid);
}

// The filters have to stay those of put(), or the places would point at cells it did not write.
SimDrawnPlaces SimDrawnBands::places(const SimDrawnFields &fields) const
{
    // As put() puts them.
    SimDrawnPlaces places;
    for (const SimDrawnField &field : fields) {
        if (field.offset < 0 || field.offset >= patterns())
            continue;
        const int pattern = field.offset;
        if (field.request == "bands") {
            placeBands(pattern, int(bandsOf(field.text, false).size()), &places);
        } else if (field.request == "angles" && m_table == Rtvq) {
            placeAngles(pattern, int(bandsOf(field.text, true).size()), &places);
        } else if (field.request == "grid" && m_table == Vnq && pattern < 4) {
            const QList<QByteArray> parts = field.text.split('|');
            placeGrid(pattern,
                      int(bandsOf(parts.value(0).isEmpty() ? "-" : parts.value(0), true).size()),
                      int(bandsOf(parts.value(1).isEmpty() ? "-" : parts.value(1), true).size()),
                      &places);
        }
    }
    return places;
}

SimDrawnPlaces SimDrawnBands::tablePlaces() const
{
    constexpr int FourInputPatterns = 4;
    constexpr int FourInputRows = 128;
    SimDrawnPlaces places;
    for (int pattern = 0; pattern < patterns(); ++pattern) {
        // For a table by area the count just has to be above 0, as placeBands() then covers all
        // its cells.
        placeBands(pattern, most(m_generation->areas), &places);
        if (m_table == Rtvq)
            placeAngles(pattern, AngularBands, &places);
        if (m_table == Vnq && pattern < FourInputPatterns)
            placeGrid(pattern, FourInputRows, AngularBands, &places);
    }
    return places;
}

void SimDrawnBands::placeAngles(int pattern, int count, SimDrawnPlaces *places) const
{
    const int row = AngularBands * SpeedWidth;
    for (int band = 0; band < count; ++band) {
        // The last two values number the area and the pattern from 1; the area stays 0 where the
        // position does not tell it.
        places->append({ SimDrawnPlace::AngularSpeed, "SR23", pattern * row + band * SpeedWidth,
                         SpeedWidth, 0, pattern + 1 });
        places->append({ SimDrawnPlace::AngularSpeed, "SR23",
                         (patterns() + pattern) * row + band * SpeedWidth, SpeedWidth, 0,
                         pattern + 1 });
    }
}

void SimDrawnBands::placeGrid(int pattern, int rows, int turns, SimDrawnPlaces *places) const
{
    constexpr int FourInputRows = 128;
    constexpr int AreaWidth = 2;
    const auto value = [places, pattern](SimDrawnPlace::Kind kind, const QByteArray &request,
                                         int offset) {
        places->append({ kind, request, offset,
                         kind == SimDrawnPlace::Area ? AreaWidth : SpeedWidth, 0, pattern + 1 });
    };
    const QByteArray request = subHeader(0x1F + pattern);
    const int speeds = FourInputRows * SpeedWidth;
    const int angles = AngularBands * SpeedWidth;
    for (int row = 0; row < rows; ++row) {
        value(SimDrawnPlace::Speed, request, row * SpeedWidth);
        value(SimDrawnPlace::Speed, request, speeds + row * SpeedWidth);
    }
    for (int turn = 0; turn < turns; ++turn) {
        value(SimDrawnPlace::AngularSpeed, request, 2 * speeds + turn * SpeedWidth);
        value(SimDrawnPlace::AngularSpeed, request, 2 * speeds + angles + turn * SpeedWidth);
    }
    for (int row = 0; row < rows; ++row) {
        // The stride is the full 15 columns whatever `turns` is: row 2, turn 1 lies at 1144 + 31 *
        // 2 = 1206.
        for (int turn = 0; turn < turns; ++turn)
            value(SimDrawnPlace::Area, request,
                  2 * speeds + 2 * angles + (row * AngularBands + turn) * AreaWidth);
    }
}

void SimDrawnBands::placeBands(int pattern, int count, SimDrawnPlaces *places) const
{
    constexpr int AreaWidth = 2;
    const auto value = [places, pattern](SimDrawnPlace::Kind kind, const QByteArray &request,
                                         int offset) {
        places->append({ kind, request, offset,
                         kind == SimDrawnPlace::Area ? AreaWidth : SpeedWidth, 0, pattern + 1 });
    };
    if (m_table == Vnq) {
        const QByteArray request = subHeader(0x1B + pattern / 2);
        const int start = (pattern % 2) * 1280;
        const int entries = most(0);
        for (int entry = 0; entry < count; ++entry) {
            // Pattern 1, entry 3 has its from speed at 1292, its to speed at 1804 and its area at
            // 2310 of SR1B.
            value(SimDrawnPlace::Speed, request, start + entry * SpeedWidth);
            value(SimDrawnPlace::Speed, request, start + (entries + entry) * SpeedWidth);
            value(SimDrawnPlace::Area, request,
                  start + 2 * entries * SpeedWidth + entry * AreaWidth);
        }
        return;
    }
    if (m_table == Rtvq) {
        const int entries = most(0);
        const int row = entries * SpeedWidth;
        for (int entry = 0; entry < count; ++entry) {
            value(SimDrawnPlace::Speed, subHeader(0x1B + pattern / 8),
                  (pattern % 8) * row + entry * SpeedWidth);
            value(SimDrawnPlace::Speed, subHeader(0x1F + pattern / 8),
                  (pattern % 8) * row + entry * SpeedWidth);
            // Area records hold sixteen patterns, the speed records eight: pattern 17, entry 2 has
            // its speeds in SR1D and SR21, but its area at 356 of SR25.
            value(SimDrawnPlace::Area, subHeader(0x24 + pattern / 16),
                  (pattern % 16) * entries * AreaWidth + entry * AreaWidth);
        }
        return;
    }
    // By area: every cell of the pattern's tables, since a band lands in its area's cell; each
    // cell says its area.
    const ByArea table = byArea(pattern);
    // A pattern without bands gets no places, though putBands() still fills its cells with
    // markers.
    if (count == 0)
        return;
    for (int area = 0; area < table.areas; ++area) {
        for (const auto &column : { qMakePair(table.lowRequest, table.lowAt),
                                    qMakePair(table.highRequest, table.highAt) })
            places->append({ SimDrawnPlace::Speed, column.first, column.second + area * SpeedWidth,
                             SpeedWidth, area + 1, pattern + 1 });
    }
}
