/*
 * Works out which areas the encoder patterns can select and fills the area sequence rows of the
 * remaining areas with "1". The constructor picks a record layout once, and the methods branch on
 * it. opened() first asks switchesOn(), then takes the list from encoderAreas() and edits a copy
 * of the rows. The hex helpers turn missing or unreadable fields into -1, so absent records read
 * as switched off or as holding no value.
 */
#include "simencoderrule.h"

#include <algorithm>

namespace {
constexpr int RuleAreas = 128;
constexpr int RuleRowsARecord = 32;
constexpr int NoSpeedValue = 0x7FFF;
constexpr int NoAreaValue = 0xFF;
constexpr int StaticType = 1;
constexpr int BySpeedType = 2;
// The four-input tables of a VNQ pattern: to-speeds and from-speeds of 128 rows, the angular
// from- and to-speeds of 15 bands, then the area of each cell, row by row.
constexpr int FourInputRows = 128;
constexpr int FourInputTurns = 15;
constexpr int FourInputPatterns = 4;

// Returns -1 for text that is not hexadecimal, and for a field wholly past the record's end, where
// mid() gives an empty array. Callers need no length check of their own.
int hexAt(const QByteArray &record, int at, int width)
{
    bool ok = false;
    const int value = record.mid(at, width).toInt(&ok, 16);
    return ok ? value : -1;
}

// How many of `count` speeds from `at` hold one (7FFF holds none).
int speedsHeld(const QByteArray &record, int at, int count)
{
    int held = 0;
    for (int i = 0; i < count; ++i) {
        const int speed = hexAt(record, at + 4 * i, 4);
        held += speed >= 0 && speed != NoSpeedValue ? 1 : 0;
    }
    return held;
}

// The upper case matters because the records are looked up by exact key: 0x1C gives "SR1C".
QByteArray encoderRecordOf(int subHeader)
{
    return "SR" + QByteArray::number(subHeader, 16).toUpper().rightJustified(2, '0');
}
} // namespace

SimEncoderRule::SimEncoderRule(const SimGeneration &generation)
{
    // The name is tested first, so a VNQ keeps its own layout even if its settings hold both
    // numbers. With neither match the layout stays None, and opened() returns the rows unchanged.
    if (generation.name.startsWith(QLatin1String("VNQ")))
        m_layout = Vnq;
    else if (generation.settings.contains("15") && generation.settings.contains("10"))
        m_layout = VnBlocks;
}

bool SimEncoderRule::switchesOn(const Records &encoder) const
{
    if (m_layout == Vnq)
        return encoder.value("SR1A").left(1) == "1";
    if (m_layout == VnBlocks)
        return hexAt(encoder.value("SR15"), 0, 2) == 1;
    return false;
}

QVector<int> SimEncoderRule::encoderAreas(const Records &encoder) const
{
    QVector<int> areas;
    if (!switchesOn(encoder))
        return areas;
    if (m_layout == VnBlocks) {
        // Header: enabled, input E, pulses, tolerance, speed checks; the types from 30, the
        // static areas from 46. Lower speeds of 128 areas a pattern: a band in each area whose
        // lower speed is held.
        const QByteArray header = encoder.value("SR15");
        const QByteArray lower = encoder.value("SR16");
        const int patterns = hexAt(header, 2, 2) == 1 ? 8 : 4;
        for (int p = 0; p < patterns; ++p) {
            const int type = hexAt(header, 30 + 2 * p, 2);
            // The static area is added as read. opened() looks up areas 0 to 127 only, so a value
            // outside that range opens or closes nothing there.
            if (type == StaticType)
                areas << hexAt(header, 46 + 2 * p, 2);
            for (int area = 0; type == BySpeedType && area < RuleAreas; ++area) {
                // Speeds run pattern after pattern, four characters each: pattern index 1, area 3
                // is read at (128 + 3) * 4 = 524.
                const int speed = hexAt(lower, (p * RuleAreas + area) * 4, 4);
                if (speed >= 0 && speed != NoSpeedValue)
                    areas << area;
            }
        }
    } else if (m_layout == Vnq) {
        // General record: enabled, encoders 3 and 4, pattern count, ..., types from 30 (one
        // character each), static areas from 38.
        const QByteArray general = encoder.value("SR1A");
        const bool fourInputs = general.mid(1, 1) == "1";
        const int patterns = qMax(0, hexAt(general, 2, 1));
        // The count is one hexadecimal digit and could reach 15, but the type characters fill only
        // 30 to 37, with the static areas starting at 38; hence the limit of 8.
        for (int p = 0; p < patterns && p < 8; ++p) {
            const int type = hexAt(general, 30 + p, 1);
            if (type == StaticType)
                areas << hexAt(general, 38 + 2 * p, 2);
            if (type != BySpeedType)
                continue;
            if (!fourInputs) {
                // Two patterns a record: from, to and area columns of 128 entries each.
                const QByteArray table = encoder.value(encoderRecordOf(0x1B + p / 2));
                // A pattern takes 128 * (4 + 4 + 2) = 1280 characters. For p = 3 the record is
                // SR1C and the area column starts at 1280 + 1024 = 2304.
                const int areaAt = (p % 2) * 1280 + 2 * RuleAreas * 4;
                for (int entry = 0; entry < RuleAreas; ++entry) {
                    const int area = hexAt(table, areaAt + 2 * entry, 2);
                    if (area >= 0 && area != NoAreaValue)
                        areas << area;
                }
                continue;
            }
            if (p >= FourInputPatterns)
                continue;
            const QByteArray table = encoder.value(encoderRecordOf(0x1F + p));
            const int speedAt = 0;
            const int turnAt = 2 * FourInputRows * 4;
            const int gridAt = turnAt + 2 * FourInputTurns * 4;
            // The fuller column decides, so a band with just one of its two limits held still
            // counts. The result is used as a number of leading rows, which relies on held speeds
            // standing at the front of the table.
            const int rows = qMax(speedsHeld(table, speedAt, FourInputRows),
                                  speedsHeld(table, speedAt + FourInputRows * 4, FourInputRows));
            const int turns = qMax(speedsHeld(table, turnAt, FourInputTurns),
                                   speedsHeld(table, turnAt + FourInputTurns * 4, FourInputTurns));
            for (int row = 0; row < rows; ++row) {
                for (int turn = 0; turn < turns; ++turn) {
                    // The stride stays 15 cells however few turns are held: row 2, turn 3 lies at
                    // 1144 + 2 * 33 = 1210.
                    const int area = hexAt(table, gridAt + 2 * (row * FourInputTurns + turn), 2);
                    if (area >= 0 && area != NoAreaValue)
                        areas << area;
                }
            }
        }
    }
    // unique() drops only neighbouring duplicates, so the sort has to come first.
    std::sort(areas.begin(), areas.end());
    areas.erase(std::unique(areas.begin(), areas.end()), areas.end());
    return areas;
}

SimEncoderRule::Records SimEncoderRule::opened(const Records &rows, const Records &encoder) const
{
    Records result = rows;
    if (!switchesOn(encoder))
        return result;
    const QVector<int> used = encoderAreas(encoder);
    for (int block = 0; block < RuleAreas / RuleRowsARecord; ++block) {
        const QByteArray request = "SR1" + QByteArray::number(block);
        auto record = result.find(request);
        if (record == result.end())
            continue;
        for (int row = 0; row < RuleRowsARecord; ++row) {
            const int at = 2 + row * RuleAreas;
            // Area 40 is row 8 of block 1, at 2 + 8 * 128 = 1026. A record too short for the whole
            // row is left alone, as replacing past its end would lengthen it.
            if (!used.contains(block * RuleRowsARecord + row) && record->size() >= at + RuleAreas)
                record->replace(at, RuleAreas, QByteArray(RuleAreas, '1'));
        }
    }
    return result;
}
