#include "simethercatconfiguration.h"

#include <QMap>
#include <QPair>

namespace {
const int Protections[] = { 2, 1, 1 };
const int Warnings[] = { 1, 2, 0 };
constexpr int Areas = 176;
constexpr int TextWidth = 128;

QByteArray hex(int value, int width)
{
    return QByteArray::number(value, 16).toUpper().rightJustified(width, '0').right(width);
}

// Texts are filled in front to their width: the RTV with blanks, the RTVQ with 0x08.
QByteArray text(const QByteArray &value, bool rtv)
{
    return QByteArray(TextWidth - value.size(), rtv ? ' ' : '\x08') + value;
}

// The steps of the zone with this seed, each range moved by the offset (the reference
// copies shrunk and grown by the tolerance).
QByteArray zoneSteps(int seed, int offset = 0)
{
    QByteArray words;
    words.reserve(SimEtherCatConfiguration::Steps * 4);
    for (int step = 0; step < SimEtherCatConfiguration::Steps; ++step) {
        const int range = SimEtherCatConfiguration::stepRange(seed, step) + offset;
        words += hex(range | (SimEtherCatConfiguration::isVertex(step) ? 0x8000 : 0), 4);
    }
    return words;
}
} // namespace

int SimEtherCatConfiguration::protections(int area, ZoneCounts counts)
{
    if (area < 1)
        return 0;
    return counts == OneOfEach ? 1 : Protections[(area - 1) % ActiveAreas];
}

int SimEtherCatConfiguration::warnings(int area, ZoneCounts counts)
{
    if (area < 1)
        return 0;
    return counts == OneOfEach ? 1 : Warnings[(area - 1) % ActiveAreas];
}

SimEtherCatConfiguration::AreaCounts SimEtherCatConfiguration::areaCounts(int activeAreas,
                                                                          ZoneCounts counts)
{
    AreaCounts list;
    for (int area = 1; area <= activeAreas; ++area)
        list.append({ protections(area, counts), warnings(area, counts) });
    return list;
}

QVector<SimEtherCatConfiguration::Zone> SimEtherCatConfiguration::zones(int activeAreas,
                                                                        ZoneCounts counts)
{
    return zones(areaCounts(activeAreas, counts));
}

QVector<SimEtherCatConfiguration::Zone> SimEtherCatConfiguration::zones(const AreaCounts &counts)
{
    QVector<Zone> list;
    QMap<QPair<int, int>, int> protectionSeeds; // by area and id
    int seed = 1;
    for (const Kind kind : { Protection, Warning, Muting }) {
        int number = 0;
        for (int area = 1; area <= counts.size(); ++area) {
            // One muting zone per protection zone.
            const QPair<int, int> &inArea = counts.at(area - 1);
            const int count = kind == Warning ? inArea.second : inArea.first;
            for (int id = 0; id < count; ++id, ++seed, ++number) {
                // A muting zone lies inside its protection zone: its ranges are those of the
                // seed before.
                const int own = kind == Muting ? protectionSeeds.value({ area, id }) - 1 : seed;
                if (kind == Protection)
                    protectionSeeds.insert({ area, id }, seed);
                list.append({ area, kind, id, number, own, own % 5 + 1, own % 3 + 2, own % 2 + 1 });
            }
        }
    }
    return list;
}

QByteArray SimEtherCatConfiguration::referenceSteps(int offset)
{
    return zoneSteps(ReferenceSeed, offset);
}

QByteArray SimEtherCatConfiguration::readRequest(bool rtv, Kind kind, int number)
{
    const char *letters = kind == Protection ? "PR" : kind == Warning ? "WR" : "MR";
    return letters + (rtv ? "0" + hex(number, 2) + "0" : hex(number, 2));
}

SimFixture SimEtherCatConfiguration::fixture(bool rtv, int activeAreas, ZoneCounts counts)
{
    return fixture(rtv, areaCounts(activeAreas, counts));
}

SimFixture SimEtherCatConfiguration::fixture(bool rtv, const AreaCounts &counts)
{
    const int activeAreas = int(counts.size());
    SimFixture f;
    f.product = rtv ? "ZEB-05RTV" : "ZEB-05RTVQ";
    f.firmware = "01.00.02";
    QMap<QByteArray, QByteArray> &r = f.records;
    // RTV: width 2, delay 4, laser off, display on, the areas, reference on, aux 3 and 4,
    // four skipped, muting inputs 1 0, interlock inputs 0 1. RTVQ: delay 4, display on, the
    // areas, aux 4 and 5, muting inputs 1 0, interlock inputs 0 1, contamination 2. Each a
    // value the pair's editors offer.
    const QByteArray areas = hex(activeAreas, 2);
    if (rtv)
        r["SR00"] = "020401" + areas + "01030400001001";
    else
        r["SR00"] = "041" + areas + "040510012";
    // Protection counts (absent areas 1), warning counts, scan skip counts.
    QByteArray zoneCounts;
    for (int area = 1; area <= Areas; ++area)
        zoneCounts += hex(area <= activeAreas ? counts.at(area - 1).first : 1, 2);
    for (int area = 1; area <= Areas; ++area)
        zoneCounts += hex(area <= activeAreas ? counts.at(area - 1).second : 0, 2);
    r["SR01"] = zoneCounts + QByteArray(2 * Areas, '0');
    // UDP on, mode 0, data 1, interval 5, port 10932, address, mask (and the RTV's gateway).
    r["SR02"] = QByteArray("101052AB4192168000010255255255000") + (rtv ? "192168000001" : "");
    r["SR03"] = "0010";
    const int channels = rtv ? 8 : 5;
    // Interlock 1 on, start and restart manual, delay 67; muting 1 on with its three times.
    // The other channels are off, as a tool writes them: interlock Auto/Auto with the first
    // delay code, muting with the first code of each time.
    r["SR04"] = "01010143" + QByteArray("00000022").repeated(channels - 1);
    r["SR06"] = "010100642EE05DC0" + QByteArray("0000002207D007D0").repeated(channels - 1);
    if (!rtv) // reference monitoring on, tolerance, response time code
        r["SR05"] = "01" + hex(ReferenceTolerance, 4) + hex(ReferenceResponseTime, 2);
    r["SR07"]
        = text("Dock 7", rtv) + text(SimEtherCatConfiguration::date(), rtv) + text("J\xF6rg", rtv);
    r["SR08"] = text("Bay 1", rtv) + text("Bay 2", rtv) + text("Bay 3", rtv)
        + text(QByteArray(), rtv).repeated(29);
    for (const char *later : { "SR09", "SR0A", "SR0B", "SR0C" })
        r[later] = text(QByteArray(), rtv).repeated(32);
    // The last request carries the comments of areas 161 to 176, then a filler of "0".
    r["SR0D"] = text(QByteArray(), rtv).repeated(16) + QByteArray(16 * TextWidth, '0');
    // Sequence on; area 0 may go to areas 1 and 2.
    r["SR10"] = "010102" + QByteArray(16, 'F') + QByteArray((Areas - 1) * 20, 'F');
    r["SR18"] = "1234ABCD00ABCD12";
    if (rtv) {
        // Encoder input off, its 32 patterns counted; every speed of them "no value".
        r["SR19"] = "0000006400C80520" + QByteArray(528 - 16, '0');
        for (int sub = 0x1A; sub <= 0x29; ++sub)
            r["SR" + hex(sub, 2)] = QByteArray("7FFF").repeated(4 * Areas);
    } else {
        QByteArray comments;
        for (int pattern = 0; pattern < 32; ++pattern)
            comments += text(pattern == 0 ? "Forward" : "", false);
        r["SR19"] = comments;
        // Encoder input off, then 32 unused pattern records: no static area, no flags, no
        // bands.
        r["SR1A"] = "01000200000" + QByteArray(16, '0') + "05060708"
            + ("0FF" + QByteArray(8, '0') + QByteArray("7FFF").repeated(28)).repeated(32);
        // The velocity tables "no value", the area tables no area, as a sensor holds them
        // before its patterns are set.
        for (int sub = 0x1B; sub <= 0x23; ++sub)
            r["SR" + hex(sub, 2)] = QByteArray("7FFF").repeated(sub == 0x23 ? 960 : 1408);
        for (int sub = 0x24; sub <= 0x45; ++sub)
            r["SR" + hex(sub, 2)] = QByteArray("FF").repeated(sub <= 0x25 ? 2816 : 2640);
    }
    // Zones: the totals of protection and warning zones, the delays in the model's order.
    int protectionTotal = 0;
    int warningTotal = 0;
    for (const QPair<int, int> &inArea : counts) {
        protectionTotal += inArea.first;
        warningTotal += inArea.second;
    }
    const QByteArray totals = hex(protectionTotal, 2) + hex(warningTotal, 2);
    for (const Zone &zone : zones(counts)) {
        QByteArray fields;
        if (zone.kind == Muting)
            fields = QByteArray(rtv ? 4 : 6, '0');
        else if (rtv)
            fields = hex(zone.offDelay, 2) + hex(zone.onDelay, 2);
        else
            fields = hex(zone.onDelay, 2) + hex(zone.offDelay, 2) + hex(zone.width, 2);
        r[readRequest(rtv, zone.kind, zone.number)] = totals + fields + zoneSteps(zone.seed);
    }
    // The RTV's centre copy carries tolerance and response time; the RTVQ keeps them in
    // its reference-monitoring record.
    r["RR00"] = (rtv ? hex(ReferenceTolerance, 4) + hex(ReferenceResponseTime, 2) : QByteArray())
        + zoneSteps(ReferenceSeed);
    // The minimum and maximum copies: the contour shrunk and grown by the tolerance.
    r["RR01"] = zoneSteps(ReferenceSeed, -ReferenceTolerance);
    r["RR02"] = zoneSteps(ReferenceSeed, ReferenceTolerance);
    return f;
}
