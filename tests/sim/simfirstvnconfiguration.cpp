#include "simfirstvnconfiguration.h"

namespace {
constexpr int Steps = 1081;
constexpr int TextWidth = 128;
constexpr int SequenceAreas = 32;

QByteArray hex(int value, int width)
{
    return QByteArray::number(value & 0xFFFF, 16).toUpper().rightJustified(width, '0').right(width);
}

// Sensor texts are filled on the left with spaces.
QByteArray text(const QByteArray &value)
{
    return value.rightJustified(TextWidth, ' ');
}

SimFirstVnConfiguration::Zone run(int first, int last, int range)
{
    SimFirstVnConfiguration::Zone zone(Steps);
    for (int step = first; step <= last; ++step)
        zone[step].range = range;
    zone[first].vertex = true;
    zone[last].vertex = true;
    return zone;
}

int protectionRange(int area)
{
    return 2000 + 250 * area;
}

// Sub-header 02: the flag, then 32 rows of 32 flags; every area may stay where it is.
QByteArray areaSequence()
{
    const QVector<QVector<int>> next = { { 1, 2 }, { 0, 3 }, { 3 }, { 0, 1, 2 } };
    QByteArray data = "01";
    for (int from = 0; from < SequenceAreas; ++from) {
        for (int to = 0; to < SequenceAreas; ++to)
            data += to == from || next.value(from).contains(to) ? "01" : "00";
    }
    return data;
}

// Sub-header 08: encoder input on, pulses 100 and 200, error tolerance 10; pattern 1 a fixed
// area 2 from -1000 to 1000 with speed monitoring, pattern 2 three bands, patterns 3 and 4
// unused. Unset speeds are 7FFF.
QByteArray encoderInput()
{
    QByteArray data = "01" + hex(100, 4) + hex(200, 4) + hex(10, 2);
    data += "01000000"; // speed monitoring
    data += "01020000"; // use types
    data += "02FFFFFF"; // static areas
    QVector<QVector<int>> low(4, QVector<int>(SequenceAreas, 0x7FFF));
    QVector<QVector<int>> high = low;
    low[0][2] = -1000;
    high[0][2] = 1000;
    const int bands[3][3]
        = { { 3, -800, -100 }, { 1, -100, 800 }, { 0, 800, 1600 } }; // area, from, to
    for (const auto &band : bands) {
        low[1][band[0]] = band[1];
        high[1][band[0]] = band[2];
    }
    for (const auto &table : { low, high }) {
        for (const QVector<int> &pattern : table) {
            for (const int speed : pattern)
                data += hex(speed, 4);
        }
    }
    return data;
}

// Response times: off and on delays of each area's protection zone, then of the second
// protection zone, which this configuration does not use.
QByteArray responseTimes()
{
    QByteArray blocks[4];
    for (int area = 0; area < SequenceAreas; ++area) {
        const bool active = area < SimFirstVnConfiguration::ActiveAreas;
        blocks[0] += hex(active ? 3 + area : 2, 2);
        blocks[1] += hex(active ? 10 + area : 9, 2);
        blocks[2] += "02";
        blocks[3] += "09";
    }
    return blocks[0] + blocks[1] + blocks[2] + blocks[3];
}
} // namespace

SimFirstVnConfiguration::Zone SimFirstVnConfiguration::protectionZone(int area)
{
    return run(100, 980, protectionRange(area));
}

SimFirstVnConfiguration::Zone SimFirstVnConfiguration::warningZone(int area, int warning)
{
    return run(100 + 50 * warning, 980 - 50 * warning, protectionRange(area) + 1000 * warning);
}

SimFirstVnConfiguration::Zone SimFirstVnConfiguration::mutedRun(int area)
{
    return run(300 + 10 * area, 500, 1000 + 100 * area);
}

SimFirstVnConfiguration::Zone SimFirstVnConfiguration::storedMutingZone(int area)
{
    Zone zone = protectionZone(area);
    const Zone muted = mutedRun(area);
    for (int step = 0; step < Steps; ++step) {
        if (muted.at(step).range > 0)
            zone[step] = muted.at(step);
        else
            zone[step].vertex = false; // shared steps carry no vertex of their own
    }
    return zone;
}

SimFirstVnConfiguration::Zone SimFirstVnConfiguration::referenceZone(int type)
{
    const int offset = type == 1 ? -Tolerance : type == 2 ? Tolerance : 0;
    return run(0, Steps - 1, 4000 + offset);
}

QByteArray SimFirstVnConfiguration::comment(int area)
{
    static const QByteArray comments[ActiveAreas] = { QByteArrayLiteral("Einfahrt T\xFCr"),
                                                      QByteArrayLiteral("\xDC"
                                                                        "bergabe"),
                                                      QByteArrayLiteral("Au\xDF"
                                                                        "enbereich"),
                                                      QByteArrayLiteral("Caf\xE9-Ecke") };
    return area >= 0 && area < ActiveAreas ? comments[area] : QByteArray();
}

QByteArray SimFirstVnConfiguration::scanStatus()
{
    // Mode, area 2, no error, last error 00, no lockout, OSSD 1 both on, warning 1 second on,
    // OSSD 2 off, warning 2 off, muting off, reset request 1, encoder speed -1.
    return QByteArrayLiteral("1020000"
                             "11"
                             "01"
                             "00"
                             "00"
                             "00"
                             "10"
                             "FFFF");
}

QByteArray SimFirstVnConfiguration::words(const Zone &zone)
{
    QByteArray data;
    data.reserve(zone.size() * 4);
    for (const Step &step : zone)
        data += hex(step.range | (step.vertex ? 0x8000 : 0), 4);
    return data;
}

SimFixture SimFirstVnConfiguration::fixture()
{
    SimFixture fixture;
    fixture.product = "ZEB-05VN";
    fixture.firmware = "00.09.03";
    QMap<QByteArray, QByteArray> &records = fixture.records;
    // Width 1, four areas, area input delay 270 ms (code 9), no dual protection.
    records.insert("SR00", "01040900");
    QByteArray project = text(name()) + text(date()) + text(author());
    for (int area = 0; area < SequenceAreas; ++area)
        project += text(comment(area));
    records.insert("SR01", project);
    records.insert("SR02", areaSequence());
    // EDM 1 on with on delay code 0A and off delay code 0C; EDM 2 off.
    records.insert("SR03", "010A0C00030A");
    // Interlock 1 with start/restart interlock and delay code 67, interlock 2 without, 200.
    records.insert("SR04", "0101430100C8");
    records.insert("SR05", "01" + hex(Tolerance, 4));
    // Muting 1: second input first, input time difference code 100, unlimited muting, override
    // code 12000; muting 2 off.
    records.insert("SR06",
                   "01010064"
                   "00002EE0"
                   "00000022"
                   "07D007D0");
    // Master with two slaves whose outputs are used.
    records.insert("SR07", "01000201");
    records.insert("SR08", encoderInput());
    records.insert("SR09",
                   "192168000010"
                   "255255255000"
                   "192168000001");
    records.insert("OR00", responseTimes());
    for (int type = 0; type < 3; ++type)
        records.insert("RR" + hex(type, 2), words(referenceZone(type)));
    for (int area = 0; area < ActiveAreas; ++area) {
        const QByteArray number = hex(area, 2);
        records.insert("PR0" + number, words(protectionZone(area)));
        records.insert("WR1" + number, words(warningZone(area, 1)));
        records.insert("WR2" + number, words(warningZone(area, 2)));
        records.insert("MR0" + number, words(storedMutingZone(area)));
    }
    fixture.scanStatus = scanStatus();
    for (int step = 0; step < Steps; ++step)
        fixture.scanRanges.append(scanRange(step));
    return fixture;
}
