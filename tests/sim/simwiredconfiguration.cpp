#include "simwiredconfiguration.h"

#include "simfirstvnconfiguration.h"

#include <QVector>

namespace {
using Config = SimFirstVnConfiguration;
constexpr int Active = SimWiredConfiguration::ActiveAreas;
constexpr int TextWidth = 128;
constexpr int Patterns = 8;
constexpr char Fill = 0x08;
const QByteArray NoSpeed = "7FFF";

QByteArray hex(int value, int width)
{
    return QByteArray::number(value & 0xFFFF, 16).toUpper().rightJustified(width, '0').right(width);
}

QByteArray repeat(const QByteArray &text, int count)
{
    return text.repeated(count);
}

// VN texts are filled on the left with spaces, VNQ texts with the byte 8.
QByteArray vnText(const QByteArray &value)
{
    return value.rightJustified(TextWidth, ' ');
}

QByteArray vnqText(const QByteArray &value)
{
    return value.rightJustified(TextWidth, Fill);
}

// Scan skip counts of the active areas; the others are 0.
int skipCount(int area)
{
    static const int counts[Active] = { 1, 2, 0, 3 };
    return area >= 1 && area <= Active ? counts[area - 1] : 0;
}

// Display on, laser off on area 2, the skip counts of areas 1 to count.
QByteArray extendedFunctions(int areas)
{
    QByteArray data = "1102";
    for (int area = 1; area <= areas; ++area)
        data += hex(skipCount(area), 2);
    return data;
}

// Pattern 1 a fixed area 2 from -1000 to 1000 with speed monitoring; pattern 2 three bands:
// area 3 from -800 to -100, area 1 from -100 to 800, area 0 from 800 to 1600 (no band ends
// in the dead band around 0 that the program refuses). Per area, as the
// VN generations store them: one lower and one upper speed per area.
void bandSpeeds(int pattern, QVector<int> &low, QVector<int> &high)
{
    if (pattern == 0) {
        low[2] = -1000;
        high[2] = 1000;
    } else if (pattern == 1) {
        const int bands[3][3] = { { 3, -800, -100 }, { 1, -100, 800 }, { 0, 800, 1600 } };
        for (const auto &band : bands) {
            low[band[0]] = band[1];
            high[band[0]] = band[2];
        }
    }
}

QByteArray areaSpeeds(int pattern, int areas, bool upper)
{
    QVector<int> low(areas, 0x7FFF);
    QVector<int> high = low;
    bandSpeeds(pattern, low, high);
    QByteArray data;
    for (const int speed : upper ? high : low)
        data += hex(speed, 4);
    return data;
}

// The header of the eight-pattern encoder records: on, no input E, pulses 100 and 200, error
// tolerance 10, then the speed checks, use types and static areas of patterns 1 to 8 (5 to 8
// unused without input E).
QByteArray eightPatternHeader()
{
    return "01"
           "00"
        + hex(100, 4) + hex(200, 4) + hex(10, 2) + "01" + repeat("00", 7) + "0102" + repeat("00", 6)
        + "02" + repeat("FF", 7);
}

// Sub-header 0B of 2.3.x: the header and 32 areas per pattern.
QByteArray encoder23()
{
    QByteArray data = eightPatternHeader();
    for (const bool upper : { false, true }) {
        for (int pattern = 0; pattern < Patterns; ++pattern)
            data += areaSpeeds(pattern, 32, upper);
    }
    return data;
}

// Sub-headers 15, 16, 17 of 2.4.x: the header with no independent checks and no second
// encoder speeds, then the lower and the upper speeds of 128 areas per pattern.
QByteArray encoder24(int block)
{
    if (block == 0)
        return eightPatternHeader() + repeat("00", Patterns) + repeat(NoSpeed, 2 * Patterns);
    QByteArray data;
    for (int pattern = 0; pattern < Patterns; ++pattern)
        data += areaSpeeds(pattern, 128, block == 33);
    return data;
}

// Where each area may go next; every area may stay where it is.
QVector<int> nextAreas(int area)
{
    static const QVector<QVector<int>> next = { { 1, 2 }, { 0, 3 }, { 3 }, { 0, 1, 2 } };
    return next.value(area);
}

// One block of 32 rows of 128 one-character flags. While encoder switching is on, an area no
// pattern uses may be followed by any area.
QByteArray areaSequence24(int first, bool enabled, const QVector<int> &encoderAreas, bool encoderOn)
{
    QByteArray data = first == 0 && enabled ? "01" : "00";
    for (int from = first; from < first + 32; ++from) {
        const bool free = encoderOn && !encoderAreas.contains(from);
        for (int to = 0; to < 128; ++to)
            data += free || to == from || nextAreas(from).contains(to) ? '1' : '0';
    }
    return data;
}

// Response times of 128 areas: off and on delays of the protection zone of each active area,
// the defaults elsewhere and for the unused second protection zone.
QByteArray responseTimes24()
{
    QByteArray blocks[4];
    for (int area = 0; area < 128; ++area) {
        const bool active = area < Active;
        blocks[0] += hex(active ? 3 + area : 2, 2);
        blocks[1] += hex(active ? 10 + area : 9, 2);
        blocks[2] += "02";
        blocks[3] += "09";
    }
    return blocks[0] + blocks[1] + blocks[2] + blocks[3];
}

// Project texts and the comments of areas first + 1 to first + 32.
QByteArray projectTexts(int first, QByteArray (*text)(const QByteArray &))
{
    QByteArray data;
    if (first == 0)
        data = text(Config::name()) + text(Config::date()) + text(Config::author());
    for (int area = first; area < first + 32; ++area)
        data += text(Config::comment(area));
    return data;
}

// Interlocks of the 2.4 layout: 1 with start/restart interlock and delay code 67, 2 with
// automatic start and restart, delay 200 and a communication-error restart.
const QByteArray Interlocks24 = "010143"
                                "0202C8"
                                "0000"
                                "0101";

// The zones of the first configuration, keyed as a generation reads them: with the
// resolution digit 0 of 2.4.x (kept as the contour of the zone), or with the header of a VNQ
// zone (on delay, off delay, detection width, rain filter).
void putZones(QMap<QByteArray, QByteArray> &records, bool vnq)
{
    for (int area = 0; area < Active; ++area) {
        const QByteArray number = hex(area, 2);
        const QByteArray suffix = vnq ? "0" : "";
        // Width index 1 without rain filter keeps protection ranges up to 3300 mm.
        const QByteArray header = vnq ? hex(10 + area, 2) + hex(3 + area, 2) + "01" + "0" : "";
        const QByteArray warningHeader = vnq ? hex(12, 2) + hex(4, 2) + "02" + "1" : "";
        records.remove("PR0" + number);
        records.remove("WR1" + number);
        records.remove("WR2" + number);
        records.insert("PR0" + number + suffix,
                       header + Config::words(Config::protectionZone(area)));
        for (int warning = 1; warning <= 2; ++warning)
            records.insert("WR" + QByteArray::number(warning) + number + suffix,
                           warningHeader + Config::words(Config::warningZone(area, warning)));
    }
}

void putVn24(QMap<QByteArray, QByteArray> &records, bool lowCost)
{
    records.remove("SR02");
    records.remove("SR08");
    records.remove("OR00");
    records.insert("SR01", projectTexts(0, vnText));
    records.insert("SR04", Interlocks24);
    records.insert("OR01", responseTimes24());
    records.insert("SR0C", "0304"); // auxiliary outputs 3 and 4
    records.insert("SR14", extendedFunctions(128) + "01");
    records.insert("SR18",
                   "1234ABCD"
                   "00ABCD12");
    const QVector<int> encoderAreas = { 0, 1, 2, 3 };
    if (lowCost) {
        records.insert("SR10", areaSequence24(0, true, encoderAreas, false));
        return;
    }
    for (int first = 32; first < 128; first += 32)
        records.insert("SR0" + QByteArray(1, "DEF"[first / 32 - 1]), projectTexts(first, vnText));
    for (int block = 0; block < 4; ++block)
        records.insert("SR1" + QByteArray::number(block),
                       areaSequence24(32 * block, true, encoderAreas, true));
    records.insert("SR15", encoder24(0));
    records.insert("SR16", encoder24(32));
    records.insert("SR17", encoder24(33));
}

// VNQ encoder records: pattern 1 a fixed area 2, pattern 2 by speed, the others unused; two
// patterns in use.
QByteArray vnqGeneral(bool fourInputs)
{
    QByteArray data = fourInputs ? "1121120064" : "1020120000";
    data += hex(100, 4) + hex(200, 4) + hex(300, 4) + hex(400, 4) + hex(10, 2)
        + hex(fourInputs ? 11 : 0, 2);
    data += "12000000"; // use types
    data += "02" + repeat("FF", 7); // static areas
    data += "10000000"; // speed checks
    data += fourInputs ? "10000000" : "00000000"; // angular speed checks
    data += fourInputs ? "10000000" : "00000000"; // independent checks
    // Twelve blocks of one speed per pattern: static, angular and encoder 1 to 4 limits.
    const int fourInputLimits[12]
        = { -1000, 1000, -90, 90, -500, 500, -510, 510, -520, 520, -530, 530 };
    const int twoInputLimits[12] = { -1000,  1000,   0x7FFF, 0x7FFF, 0x7FFF, 0x7FFF,
                                     0x7FFF, 0x7FFF, 0x7FFF, 0x7FFF, 0x7FFF, 0x7FFF };
    for (int block = 0; block < 12; ++block)
        data += hex(fourInputs ? fourInputLimits[block] : twoInputLimits[block], 4)
            + repeat(NoSpeed, 7);
    return data;
}

// 128 entries of a table column: the values first, then the marker.
QByteArray column(const QVector<int> &values, int count, int width, const QByteArray &marker)
{
    QByteArray data;
    for (const int value : values)
        data += hex(value, width);
    return data + repeat(marker, count - values.size());
}

// Sub-headers 1B to 1E: the two-input tables of two patterns by entry. A pattern by speed whose
// table is not used holds the default band.
QByteArray vnqTwoInput(int first, bool fourInputs)
{
    QByteArray data;
    for (int pattern = first; pattern < first + 2; ++pattern) {
        if (pattern == 1 && !fourInputs)
            data += column({ -800, -100, 800 }, 128, 4, NoSpeed)
                + column({ -100, 800, 1600 }, 128, 4, NoSpeed) + column({ 3, 1, 0 }, 128, 2, "FF");
        else if (pattern == 1)
            data += column({ -2000 }, 128, 4, NoSpeed) + column({ 2000 }, 128, 4, NoSpeed)
                + column({ 0 }, 128, 2, "FF");
        else
            data += repeat(NoSpeed, 256) + repeat("FF", 128);
    }
    return data;
}

// Sub-headers 1F to 22: the four-input tables of one pattern; to-speeds come first.
QByteArray vnqFourInput(int pattern, bool fourInputs)
{
    if (pattern != 1)
        return repeat(NoSpeed, 256 + 30) + repeat("FF", 128 * 15);
    if (!fourInputs) // the default tables of a pattern by speed
        return column({ -2000 }, 128, 4, NoSpeed) + column({ 2000 }, 128, 4, NoSpeed)
            + column({ -360 }, 15, 4, NoSpeed) + column({ 360 }, 15, 4, NoSpeed)
            + repeat("FF", 128 * 15);
    QByteArray data = column({ 0, -1000 }, 128, 4, NoSpeed) + column({ 1000, 0 }, 128, 4, NoSpeed)
        + column({ -90, 0 }, 15, 4, NoSpeed) + column({ 0, 90 }, 15, 4, NoSpeed);
    // Areas of the first two speed rows at the first two angular columns.
    for (int row = 0; row < 128; ++row) {
        for (int angular = 0; angular < 15; ++angular) {
            const int areas[2][2] = { { 1, 2 }, { 3, 0 } };
            data += row < 2 && angular < 2 ? hex(areas[row][angular], 2) : "FF";
        }
    }
    return data;
}

void putVnq(QMap<QByteArray, QByteArray> &records, int minor, bool fourInputs)
{
    // Input mode (1.1 on), contamination warning 2, four areas, delay code 9, no dual
    // protection.
    records.insert("SR00", QByteArray(minor >= 1 ? "1" : "0") + "2040900");
    records.insert("SR01", projectTexts(0, vnqText));
    for (int first = 32; first < 128; first += 32)
        records.insert("SR0" + QByteArray(1, "DEF"[first / 32 - 1]), projectTexts(first, vnqText));
    records.insert("SR04", Interlocks24);
    records.insert("SR05", "01" + hex(Config::Tolerance, 4) + "01");
    // Master with two slaves whose outputs are used, then the generation's tail.
    const QByteArray tails[] = { "00", "10", "11" };
    records.insert("SR07", "01000201" + tails[qMin(minor, 2)]);
    if (minor >= 1)
        records.insert("SR09", records.value("SR09") + hex(20, 2));
    records.insert("SR0C", "0304");
    records.insert("SR14", extendedFunctions(128));
    records.insert("SR18",
                   "1234ABCD"
                   "00ABCD12");
    // Encoder areas: the fixed area and every band area of the patterns in use.
    const QVector<int> encoderAreas
        = fourInputs ? QVector<int> { 0, 2 } : QVector<int> { 0, 1, 2, 3 };
    for (int block = 0; block < 4; ++block)
        records.insert("SR1" + QByteArray::number(block),
                       areaSequence24(32 * block, true, encoderAreas, true));
    records.insert("SR19", vnqText("Vorw\xE4rts") + vnqText("Dock") + repeat(vnqText(""), 6));
    records.insert("SR1A", vnqGeneral(fourInputs));
    const char *twoInput[] = { "SR1B", "SR1C", "SR1D", "SR1E" };
    const char *fourInput[] = { "SR1F", "SR20", "SR21", "SR22" };
    for (int table = 0; table < 4; ++table) {
        records.insert(twoInput[table], vnqTwoInput(2 * table, fourInputs));
        records.insert(fourInput[table], vnqFourInput(table, fourInputs));
    }
    records.insert("SI00", SimWiredConfiguration::sensorInformation());
    putZones(records, true);
}
} // namespace

QByteArray SimWiredConfiguration::vnScanStatus(int generation)
{
    QByteArray status = Config::scanStatus(); // the first 23 characters
    if (generation >= 2)
        status += "0001E240" // time stamp 123456
                  "1"; // laser off
    if (generation >= 3)
        status += "1"; // contamination warning
    if (generation == 7)
        status += "3"; // encoder pattern
    return status;
}

QByteArray SimWiredConfiguration::vnqScanStatus(int minor)
{
    if (minor < 3)
        return vnScanStatus(7) + "FFF6" // angular speed -10
            + "0" + "0010001F00200030" + "0040004F00500060";
    // Mode, area 2, error, last error 3F, lockout, laser off, no contamination warning, OSSD 1
    // on, warning 1 second on, OSSD 2 off, reset request 1, muting 2.
    return QByteArrayLiteral("1021"
                             "3F"
                             "1"
                             "10"
                             "11"
                             "01"
                             "00"
                             "10"
                             "01")
        + "0021" // outputs: OSSD 1 and the last one
        + "0801" // inputs: the first and the twelfth
        + "0C00" // stable: the eleventh and twelfth
        + "3" // pattern
        + "1021" // encoder directions
        + "000A000B000C000D" // pulse counts
        + "FFFF00018000007F" // velocities
        + "FFF6" + "0014" // encoder speed, angular speed
        + "0102030405060708" // contamination levels
        + "0010001F00200030" + "0040004F00500060" // detection steps
        + "0001E240"; // time stamp
}

QByteArray SimWiredConfiguration::sensorInformation()
{
    return QByteArray("1") + "7F" + "1" + "BF" + "1" + "0" + "10" + "0021" + "0801" + "0C00"
        + "1203" + "5" + "000A000B000C000D" + "FFFF00018000007F" + "FFF6" + "0014"
        + "0102030405060708" + "12345678";
}

SimFixture SimWiredConfiguration::vn(int generation)
{
    SimFixture fixture = Config::fixture();
    QMap<QByteArray, QByteArray> &records = fixture.records;
    fixture.scanStatus = vnScanStatus(generation);
    if (generation < 2)
        return fixture;
    // v02 has no reference response time; from 2.1 it follows the skip counts.
    records.insert("SR0A",
                   (extendedFunctions(32) + (generation >= 3 ? "01" : "")).leftJustified(84, '0'));
    if (generation == 5) {
        records.remove("SR08");
        records.insert("SR0B", encoder23());
    } else if (generation == 6) {
        records.remove("SR08"); // the low-cost line has no encoder input
    } else if (generation >= 7) {
        putVn24(records, generation == 8);
        putZones(records, false);
    }
    return fixture;
}

SimFixture SimWiredConfiguration::vnq(int minor)
{
    return vnq(minor, vnqUsesFourInputs(minor));
}

SimFixture SimWiredConfiguration::vnq(int minor, bool fourInputs)
{
    SimFixture fixture = Config::fixture();
    fixture.product = "ZEB-05VNQ";
    fixture.firmware = "01.0" + QByteArray::number(minor) + ".03";
    QMap<QByteArray, QByteArray> &records = fixture.records;
    records.remove("SR02");
    records.remove("SR08");
    records.remove("OR00");
    putVnq(records, minor, fourInputs);
    fixture.scanStatus = vnqScanStatus(minor);
    return fixture;
}
