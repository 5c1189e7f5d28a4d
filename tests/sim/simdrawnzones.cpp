/*
 * Draws random zone counts and zone shapes as text fields, and writes those fields into the
 * records of a fixture. drawCounts makes count fields, countsOf lays them over the starting
 * counts, and the result goes to drawShapes, putShapes and places. They need the same counts,
 * because with index zones a record's number depends on the counts of the areas before it. placeOf
 * turns kind, area and zone into a record key, a read request and a header length. Protection
 * shapes are written before muting shapes, which are computed from them.
 */
#include "simdrawnzones.h"

#include "simethercatconfiguration.h"
#include "simsensor.h"

#include <QMap>

#include <algorithm>

namespace {
constexpr int Steps = SimFixture::ScanSteps;
constexpr int StepWidth = 4;
// A step word has its vertex mark in the top bit and the range in mm below: 0x85DC is a vertex at
// 1500 mm, 0x05DC the same range unmarked. A range of 0 means an empty step.
constexpr int VertexBit = 0x8000;
constexpr int RangeMask = 0x7FFF;
// Per area and in all: at most 5 protection and 4 warning zones, 176 zones with the muting
// zones (one a protection zone).
constexpr int MostProtections = 5;
constexpr int MostWarnings = 4;
// A protection zone weighs two here because its muting zone takes a place as well, so an area with
// 5 protection and 4 warning zones uses 14.
constexpr int ZoneBudget = 176;
// The wired models hold two zones of each kind an area (the second protection zone with dual
// protection, the two warning zones without).
constexpr int WiredZones = 2;
// The ranges a zone of each kind reaches (mm): from the minimum range to the protection reach
// of every detection width, or to the area's maximum range.
constexpr int MinimumRange = 100;
constexpr int ProtectionReach = 2100;
constexpr int WarningReach = 20000;
constexpr int DrawnPercent = 30;
constexpr int OutsidePercent = 8;

QByteArray hexOf(int value, int width)
{
    // The mask gives a negative value its 16-bit two's complement, and right() keeps the low
    // digits of a number that is too long: 26 at width 3 is 01A, 300 at width 2 is 2C.
    return QByteArray::number(value & 0xFFFF, 16).toUpper().rightJustified(width, '0').right(width);
}

int drawIn(QRandomGenerator &random, int low, int high)
{
    return low + int(random.bounded(high - low + 1));
}

// The steps of a zone from its vertices: straight between them, none outside.
QVector<int> stepsFrom(const QByteArray &shape)
{
    QVector<int> words(Steps, 0);
    if (shape == "-")
        return words;
    // Vertices are step:range pairs in hexadecimal. A pair that does not parse, or whose step lies
    // outside the scan, is dropped and its neighbours are joined directly.
    QVector<QPair<int, int>> vertices;
    for (const QByteArray &vertex : shape.split(' ')) {
        const QList<QByteArray> parts = vertex.split(':');
        bool stepOk = false;
        bool rangeOk = false;
        const int step = parts.value(0).toInt(&stepOk, 16);
        const int range = parts.value(1).toInt(&rangeOk, 16);
        if (stepOk && rangeOk && step >= 0 && step < Steps)
            vertices.append({ step, range & RangeMask });
    }
    // Integer interpolation between neighbours: 00A:0064 00C:00C8 gives 100, 150 and 200 mm at
    // steps 10 to 12. The vertices must come in rising step order, as a pair that falls back fills
    // nothing.
    for (int i = 0; i + 1 < vertices.size(); ++i) {
        const QPair<int, int> from = vertices.at(i);
        const QPair<int, int> to = vertices.at(i + 1);
        for (int step = from.first; step <= to.first; ++step) {
            // Two vertices on the same step would otherwise divide by zero.
            const int span = qMax(1, to.first - from.first);
            words[step] = from.second + (to.second - from.second) * (step - from.first) / span;
        }
    }
    // Marks go in last, because the interpolation writes plain ranges over both ends of a stretch.
    // A lone vertex gets its step here too.
    for (const QPair<int, int> &vertex : vertices)
        words[vertex.first] = vertex.second | VertexBit;
    return words;
}

QByteArray wordsOf(const QVector<int> &steps)
{
    QByteArray data;
    data.reserve(steps.size() * StepWidth);
    for (const int word : steps)
        data += hexOf(word, StepWidth);
    return data;
}

// Reverses wordsOf, marks included. An incomplete word at the end is ignored and one that is not
// hexadecimal reads as 0, so callers compare the number of steps with the record length before
// using them.
QVector<int> stepsOf(const QByteArray &words)
{
    QVector<int> steps;
    for (int at = 0; at + StepWidth <= words.size(); at += StepWidth)
        steps.append(words.mid(at, StepWidth).toInt(nullptr, 16));
    return steps;
}

// A muting zone that mutes a run of its protection zone a little inside it, as a configuration
// tool stores it: the protection's ranges outside the run without vertex marks of their own, the
// run with marks at its ends and in its middle.
QVector<int> mutingFrom(const QVector<int> &protection, const QByteArray &run)
{
    QVector<int> steps(protection.size(), 0);
    for (int step = 0; step < protection.size(); ++step)
        steps[step] = protection.at(step) & RangeMask;
    // The run is first-last:inside in hexadecimal. 00A-014:064 means steps 10 to 20, 100 mm
    // inside, with marks at 10, 15 and 20; a protection range of 1500 there becomes 1400.
    const QList<QByteArray> parts = run.split(':');
    const QList<QByteArray> ends = parts.value(0).split('-');
    const int first = ends.value(0).toInt(nullptr, 16);
    const int last = qMin(ends.value(1).toInt(nullptr, 16), int(steps.size()) - 1);
    const int inside = parts.value(1).toInt(nullptr, 16);
    const int middle = (first + last) / 2;
    for (int step = first; step <= last; ++step) {
        // A step the protection zone leaves empty stays empty and gets no mark, even at an end of
        // the run.
        if (steps.at(step) == 0)
            continue;
        const bool vertex = step == first || step == last || step == middle;
        // The floor of 1 keeps a short range from reaching 0, which would mean an empty step, or a
        // negative number, whose sign bits would spill into the vertex bit.
        steps[step] = qMax(1, steps.at(step) - inside) | (vertex ? VertexBit : 0);
    }
    return steps;
}
} // namespace

SimDrawnZones::SimDrawnZones(const SimGeneration &generation) : m_generation(&generation)
{ }

// Both index layouts number the zones of a kind straight through the areas; the other layouts name
// a zone by its digit and area.
bool SimDrawnZones::etherCat() const
{
    return m_generation->zones == SimGeneration::FramedIndexZones
        || m_generation->zones == SimGeneration::IndexZones;
}

void SimDrawnZones::drawCounts(QRandomGenerator &random, const Counts &start,
                               SimDrawnFields *drawn) const
{
    if (!etherCat())
        return;
    // Weight of the starting zones, updated below as areas change, so that a later area is
    // measured against the counts already drawn for earlier ones.
    int total = 0;
    for (const QPair<int, int> &area : start)
        total += 2 * area.first + area.second;
    for (int area = 1; area <= start.size(); ++area) {
        if (int(random.bounded(100)) >= DrawnPercent)
            continue;
        const QPair<int, int> was = start.at(area - 1);
        int protections = drawIn(random, 0, MostProtections);
        int warnings = drawIn(random, 0, MostWarnings);
        const bool outside = int(random.bounded(100)) < OutsidePercent;
        if (outside) {
            protections = drawIn(random, 0, 9);
            warnings = drawIn(random, 0, 9);
        } else {
            // Within the budget the other areas leave (or, where the starting configuration is
            // beyond it already, no more than the area held).
            const int left = qMax(ZoneBudget, total) - (total - 2 * was.first - was.second);
            // Warning zones are dropped first. With a total of 170, of which this area holds 2 and
            // 1 (weight 5), left is 176 - 165 = 11; a draw of 4 and 4 weighs 12, so 4 and 3
            // remain.
            while (2 * protections + warnings > left && protections + warnings > 0) {
                if (warnings > 0)
                    --warnings;
                else
                    --protections;
            }
        }
        total += 2 * (protections - was.first) + warnings - was.second;
        *drawn << SimDrawnField { "zonecount",
                                  area,
                                  hexOf(protections, 1) + hexOf(warnings, 1),
                                  QStringLiteral("zone counts of area %1: %2 protection, %3 "
                                                 "warning%4")
                                      .arg(area)
                                      .arg(protections)
                                      .arg(warnings)
                                      .arg(outside ? QStringLiteral(" (any)") : QString()),
                                  {} };
    }
}

void SimDrawnZones::completeWired(int areas, SimFixture *fixture) const
{
    if (etherCat())
        return;
    // The values in the list are not read for a wired layout, whose number of zones is fixed; it
    // only has to be long enough for zonesOf to accept the area.
    const Counts counts(areas);
    for (int area = 1; area <= areas; ++area) {
        for (const Kind kind : { Protection, Muting }) {
            Place first;
            Place second;
            // The second zone becomes a copy of the first where the fixture holds only the first.
            // A second record already there is kept.
            if (!placeOf(kind, area, 0, counts, &first) || !placeOf(kind, area, 1, counts, &second)
                || fixture->records.contains(second.key) || !fixture->records.contains(first.key))
                continue;
            fixture->records.insert(second.key, fixture->records.value(first.key));
        }
    }
}

SimDrawnZones::Counts SimDrawnZones::countsOf(const SimDrawnFields &fields, Counts start)
{
    for (const SimDrawnField &field : fields) {
        // A field for an area beyond the list, or whose text is not two characters, is passed
        // over. The text 53 means 5 protection and 3 warning zones; a later field for the same
        // area replaces an earlier one.
        if (field.request != "zonecount" || field.offset < 1 || field.offset > start.size()
            || field.text.size() != 2)
            continue;
        start[field.offset - 1]
            = { field.text.mid(0, 1).toInt(nullptr, 16), field.text.mid(1, 1).toInt(nullptr, 16) };
    }
    return start;
}

// An area out of range has no zones, which is how placeOf comes to refuse it. Muting shares the
// protection count.
int SimDrawnZones::zonesOf(Kind kind, int area, const Counts &counts) const
{
    if (area < 1 || area > counts.size())
        return 0;
    if (!etherCat())
        return WiredZones;
    return kind == Warning ? counts.at(area - 1).second : counts.at(area - 1).first;
}

QByteArray SimDrawnZones::drawShape(QRandomGenerator &random, Kind kind) const
{
    if (kind == Muting) {
        const int first = drawIn(random, 0, Steps - 2);
        const int last = drawIn(random, first + 1, qMin(Steps - 1, first + 600));
        return hexOf(first, 3) + '-' + hexOf(last, 3) + ':' + hexOf(drawIn(random, 20, 500), 3);
    }
    // A wired area may hold no warning zone: its steps are all empty. (An area without a
    // protection zone is not a configuration: the editors refuse it.)
    if (!etherCat() && kind == Warning && random.bounded(10) == 0)
        return "-";
    const int reach = kind == Protection ? ProtectionReach : WarningReach;
    const int vertices = drawIn(random, 2, 8);
    const int first = drawIn(random, 0, Steps / 2);
    // Starting at first + vertices leaves enough free steps for the loop below to finish. For 8
    // vertices from step 10, last is 18 or more: at least 7 steps between the ends for the 6
    // vertices still to find.
    const int last = drawIn(random, first + vertices, Steps - 1);
    QVector<int> places = { first, last };
    while (places.size() < vertices) {
        const int step = drawIn(random, first + 1, last - 1);
        if (!places.contains(step))
            places.append(step);
    }
    // stepsFrom joins the vertices in the order of the text, so they must be sorted by step.
    std::sort(places.begin(), places.end());
    const bool outside = int(random.bounded(100)) < OutsidePercent;
    const int wide = int(random.bounded(quint32(places.size())));
    QByteArrayList parts;
    for (int i = 0; i < places.size(); ++i) {
        // At most one vertex goes beyond the reach, and it stays within the 15 bits of a range,
        // clear of the vertex mark.
        const int range = outside && i == wide ? drawIn(random, reach + 1, RangeMask)
                                               : drawIn(random, MinimumRange, reach);
        parts << hexOf(places.at(i), 3) + ':' + hexOf(range, 4);
    }
    return parts.join(' ');
}

void SimDrawnZones::drawShapes(QRandomGenerator &random, const Counts &counts,
                               SimDrawnFields *drawn) const
{
    static const char *const requests[] = { "PZ", "WZ", "MZ" };
    static const char *const names[] = { "protection", "warning", "muting" };
    for (int area = 1; area <= counts.size(); ++area) {
        for (const Kind kind : { Protection, Warning, Muting }) {
            for (int id = 0; id < zonesOf(kind, area, counts); ++id) {
                if (int(random.bounded(100)) >= DrawnPercent)
                    continue;
                // The offset packs area and zone: the second zone of area 12 is 121, split again
                // with / 10 and % 10. This needs a zone index below 10.
                const QByteArray shape = drawShape(random, kind);
                *drawn << SimDrawnField { requests[kind],
                                          10 * area + id,
                                          shape,
                                          QStringLiteral("%1 zone %2 of area %3")
                                              .arg(QLatin1String(names[kind]))
                                              .arg(id + 1)
                                              .arg(area),
                                          {} };
            }
        }
    }
}

bool SimDrawnZones::placeOf(Kind kind, int area, int id, const Counts &counts, Place *place) const
{
    if (id < 0 || id >= zonesOf(kind, area, counts))
        return false;
    const char *letters = kind == Protection ? "PR" : kind == Warning ? "WR" : "MR";
    if (etherCat()) {
        // Zones of a kind are numbered from 0 across the areas: with 2, 3 and 1 protection zones,
        // the one in area 3 is number 5. A changed count therefore moves the zones of later areas.
        int number = id;
        for (int before = 1; before < area; ++before)
            number += zonesOf(kind, before, counts);
        place->readRequest = SimEtherCatConfiguration::readRequest(
            m_generation->zones == SimGeneration::FramedIndexZones,
            kind == Protection    ? SimEtherCatConfiguration::Protection
                : kind == Warning ? SimEtherCatConfiguration::Warning
                                  : SimEtherCatConfiguration::Muting,
            number);
        place->key = place->readRequest;
        place->header = m_generation->zoneValues;
        return true;
    }
    // Wired: zone digit and area; protection and muting zones 0 and 1, warning zones 1 and 2.
    const QByteArray zone = QByteArray::number(kind == Warning ? id + 1 : id);
    // The area is written from 0 in hexadecimal: the second protection zone of area 11 is PR10A,
    // the first warning zone of area 1 is WR100.
    place->key = letters + zone + hexOf(area - 1, 2);
    place->readRequest = place->key;
    place->header = 0;
    if (kind == Muting)
        return true;
    if (m_generation->zones == SimGeneration::ResolutionZones) {
        // Kept as the full-resolution contour, read at resolution digit 0.
        place->readRequest = place->key + '0';
    } else if (m_generation->zones == SimGeneration::DelayZones) {
        place->key += '0';
        place->readRequest = place->key;
        place->header = 7;
    }
    return true;
}

void SimDrawnZones::putShapes(const SimDrawnFields &fields, const Counts &counts,
                              SimFixture *fixture) const
{
    // Protection and warning zones are written in the first pass and muting zones in the second,
    // because a muting shape is cut from the protection contour held by then, whatever the order
    // of the fields.
    for (const Kind pass : { Protection, Muting }) {
        for (const SimDrawnField &field : fields) {
            const Kind kind = field.request == "PZ" ? Protection
                : field.request == "WZ"             ? Warning
                : field.request == "MZ"             ? Muting
                                                    : Kind(-1);
            if (int(kind) < 0 || (pass == Muting) != (kind == Muting))
                continue;
            Place place;
            if (!placeOf(kind, field.offset / 10, field.offset % 10, counts, &place))
                continue;
            const int length = m_generation->recordLength(place.readRequest);
            if (length < place.header)
                continue;
            auto record = fixture->records.find(place.key);
            if (record == fixture->records.end())
                record = fixture->records.insert(
                    place.key, SimSensor::defaultRecord(place.readRequest, length));
            QVector<int> steps;
            if (kind == Muting) {
                Place protection;
                if (!placeOf(Protection, field.offset / 10, field.offset % 10, counts, &protection))
                    continue;
                const QVector<int> held
                    = stepsOf(fixture->records.value(protection.key).mid(protection.header));
                // A protection contour that is missing or of another length does not fit this
                // muting record, so the shape is not written.
                if (held.size() * StepWidth != length - place.header)
                    continue;
                steps = mutingFrom(held, field.text);
            } else {
                steps = stepsFrom(field.text);
                if (steps.size() * StepWidth != length - place.header)
                    continue;
            }
            record->replace(place.header, record->size() - place.header, wordsOf(steps));
        }
        // Must run between the passes: it needs the new protection contours, and leaves muting
        // zones with a field of their own to the second pass.
        if (pass == Protection)
            followDrawnProtections(fields, counts, fixture);
    }
}

void SimDrawnZones::followDrawnProtections(const SimDrawnFields &fields, const Counts &counts,
                                           SimFixture *fixture) const
{
    // A muting zone lies within its protection zone: where a protection zone is drawn and its
    // muting zone is not, the muting zone the sensor holds follows the new one wholly, a little
    // inside, as the editors make it.
    constexpr int FollowingInside = 100;
    for (const SimDrawnField &field : fields) {
        if (field.request != "PZ")
            continue;
        const bool ownMuting
            = std::any_of(fields.cbegin(), fields.cend(), [&](const SimDrawnField &other) {
                  return other.request == "MZ" && other.offset == field.offset;
              });
        Place protection;
        Place muting;
        if (ownMuting
            || !placeOf(Protection, field.offset / 10, field.offset % 10, counts, &protection)
            || !placeOf(Muting, field.offset / 10, field.offset % 10, counts, &muting))
            continue;
        const auto record = fixture->records.find(muting.key);
        if (record == fixture->records.end())
            continue;
        const QVector<int> held
            = stepsOf(fixture->records.value(protection.key).mid(protection.header));
        if (held.size() * StepWidth != record->size() - muting.header)
            continue;
        int first = -1;
        int last = -1;
        for (int step = 0; step < held.size(); ++step) {
            // Finds the outermost steps with a range. Gaps between them fall inside the run but
            // stay empty, since mutingFrom skips steps of 0.
            if ((held.at(step) & RangeMask) == 0)
                continue;
            first = first < 0 ? step : first;
            last = step;
        }
        if (first < 0)
            continue;
        // For a contour from step 16 to step 300 the run reads 010-12C:064.
        const QByteArray run
            = hexOf(first, 3) + '-' + hexOf(last, 3) + ':' + hexOf(FollowingInside, 3);
        record->replace(muting.header, record->size() - muting.header,
                        wordsOf(mutingFrom(held, run)));
    }
}

// Lists the zones the counts allow, whether or not a field was drawn for them; a record with
// nothing past its header is left out.
SimDrawnPlaces SimDrawnZones::allPlaces(const Counts &counts) const
{
    SimDrawnPlaces places;
    for (int area = 1; area <= counts.size(); ++area) {
        for (const Kind kind : { Protection, Warning, Muting }) {
            // A muting zone belongs to the protection zone of its number.
            const int zones = zonesOf(kind == Muting ? Protection : kind, area, counts);
            for (int id = 0; id < zones; ++id) {
                Place place;
                if (!placeOf(kind, area, id, counts, &place))
                    continue;
                const int length = m_generation->recordLength(place.readRequest);
                if (length <= place.header)
                    continue;
                places.append({ kind == Protection    ? SimDrawnPlace::ProtectionZone
                                    : kind == Warning ? SimDrawnPlace::WarningZone
                                                      : SimDrawnPlace::MutingZone,
                                place.readRequest, place.header, length - place.header, area,
                                id + 1 });
            }
        }
    }
    return places;
}

SimDrawnPlaces SimDrawnZones::places(const SimDrawnFields &fields, const Counts &counts) const
{
    SimDrawnPlaces places;
    for (const SimDrawnField &field : fields) {
        const Kind drawn = field.request == "PZ" ? Protection
            : field.request == "WZ"              ? Warning
            : field.request == "MZ"              ? Muting
                                                 : Kind(-1);
        if (int(drawn) < 0)
            continue;
        const int area = field.offset / 10;
        const int id = field.offset % 10;
        // A drawn protection zone also reports its muting zone, since putShapes may rewrite that
        // one to follow it.
        QList<Kind> kinds { drawn };
        if (drawn == Protection)
            kinds << Muting;
        for (const Kind kind : kinds) {
            Place place;
            if (!placeOf(kind, area, id, counts, &place))
                continue;
            const int length = m_generation->recordLength(place.readRequest);
            // With both zones of a pair drawn, the muting zone comes up twice; comparing read
            // requests keeps it listed once.
            const bool known
                = std::any_of(places.cbegin(), places.cend(), [&](const SimDrawnPlace &p) {
                      return p.request == place.readRequest;
                  });
            if (length <= place.header || known)
                continue;
            places.append({ kind == Protection    ? SimDrawnPlace::ProtectionZone
                                : kind == Warning ? SimDrawnPlace::WarningZone
                                                  : SimDrawnPlace::MutingZone,
                            place.readRequest, place.header, length - place.header, area, id + 1 });
        }
    }
    return places;
}
