#include "simfullconfiguration.h"

#include "simethercatconfiguration.h"
#include "simfirstvnconfiguration.h"
#include "simwiredconfiguration.h"

namespace {
using EtherCat = SimEtherCatConfiguration;
using FirstVn = SimFirstVnConfiguration;
constexpr int Steps = SimFixture::ScanSteps;
constexpr int NoSpeed = 0x7FFF;
constexpr int NoArea = 0xFF;

QByteArray hexOf(int value, int width)
{
    return QByteArray::number(value & 0xFFFF, 16).toUpper().rightJustified(width, '0').right(width);
}

QByteArray stepWord(int range, bool vertex)
{
    return hexOf(range | (vertex ? 0x8000 : 0), 4);
}

// A muting zone covering part of its protection zone, stored as a tool writes it: the
// protection's own ranges outside the muted run, without vertex marks of their own, and the
// muted run a little inside with its marks at its ends and in its middle.
QByteArray partCoveringSteps(int protectionSeed)
{
    QByteArray words;
    const int middle
        = (SimFullConfiguration::PartFirstStep + SimFullConfiguration::PartLastStep) / 2;
    for (int step = 0; step < Steps; ++step) {
        const int protection = EtherCat::stepRange(protectionSeed, step);
        const bool muted = step >= SimFullConfiguration::PartFirstStep
            && step <= SimFullConfiguration::PartLastStep;
        if (!muted) {
            words += stepWord(protection, false);
            continue;
        }
        const bool vertex = step == SimFullConfiguration::PartFirstStep
            || step == SimFullConfiguration::PartLastStep || step == middle;
        words += stepWord(protection - SimFullConfiguration::PartInsideMm, vertex);
    }
    return words;
}

// Speed bands of the encoder patterns (area, from, to in cm/s): pattern 1 selects its area by
// speed; pattern 0 is a static input with a monitored band on its area.
struct Band
{
    int area;
    int from;
    int to;
};
const Band StaticBand = { 2, -1000, 1000 };
const Band SpeedBands[] = { { 3, -800, -100 }, { 1, -100, 800 }, { 2, 800, 1600 } };
// The band of a new pattern, and the angular band of one by speed on two encoders.
const Band NewBand = { 0, -2000, 2000 };
const Band NewAngularBand = { NoArea, -360, 360 };
constexpr int EtherCatPatterns = 32;
constexpr int EtherCatAreaFields = 176;

// The RTV's basic encoder record: on, fieldbus inputs, pulses 100 and 200, error tolerance 5;
// pattern 0 static on area 2 with its speed checked, pattern 1 by encoder speed.
QByteArray rtvEncoderBasics()
{
    QByteArray data = "01"
                      "01"
        + hexOf(100, 4) + hexOf(200, 4) + hexOf(5, 2) + hexOf(EtherCatPatterns, 2);
    for (int pattern = 0; pattern < EtherCatPatterns; ++pattern)
        data += pattern == 0 ? "01" : "00"; // speed checked
    for (int pattern = 0; pattern < EtherCatPatterns; ++pattern)
        data += hexOf(pattern < 2 ? pattern + 1 : 0, 2); // use type
    for (int pattern = 0; pattern < EtherCatPatterns; ++pattern)
        data += hexOf(pattern == 0 ? StaticBand.area : 0, 2); // static area
    data += QByteArray(2 * EtherCatPatterns, '0'); // independent checks
    data += QByteArray(2 * 4 * EtherCatPatterns, '0'); // second encoder's from and to speeds
    return data;
}

// The RTV's lower (type 1 to 8) or upper (9 to 16) speeds of every area for four patterns.
QByteArray rtvEncoderSpeeds(int type)
{
    const bool upper = type > 8;
    const int first = 4 * ((type - 1) % 8);
    QByteArray data;
    for (int pattern = first; pattern < first + 4; ++pattern) {
        QVector<int> speeds(EtherCatAreaFields, NoSpeed);
        if (pattern == 0)
            speeds[StaticBand.area] = upper ? StaticBand.to : StaticBand.from;
        if (pattern == 1) {
            for (const Band &band : SpeedBands)
                speeds[band.area] = upper ? band.to : band.from;
        }
        for (const int speed : speeds)
            data += hexOf(speed, 4);
    }
    return data;
}

void putRtvEncoder(QMap<QByteArray, QByteArray> &records)
{
    records["SR19"] = rtvEncoderBasics();
    for (int type = 1; type <= 16; ++type)
        records["SR" + hexOf(0x19 + type, 2)] = rtvEncoderSpeeds(type);
}

// The RTVQ's general encoder record on two encoders: on, fieldbus inputs, two patterns, pulses
// 100 and 200; pattern 0 static on area 2, pattern 1 by speed.
QByteArray rtvqEncoderGeneral()
{
    QByteArray data = "1"
                      "0"
                      "0"
                      "0"
                      "02"
                      "0"
                      "0000"
        + hexOf(100, 4) + hexOf(200, 4) + hexOf(0, 4) + hexOf(0, 4) + "05060708";
    const QByteArray noBands = QByteArray("7FFF").repeated(28);
    for (int pattern = 0; pattern < EtherCatPatterns; ++pattern) {
        if (pattern == 0)
            data += "1" + hexOf(StaticBand.area, 2) + QByteArray(8, '0') + noBands;
        else
            data += (pattern == 1 ? "2" : "0") + hexOf(NoArea, 2) + QByteArray(8, '0') + noBands;
    }
    return data;
}

// The RTVQ's band records of two encoders: "minimum" replies (types 0 to 3) hold the from
// speeds, "maximum" ones (4 to 7) the to speeds, eight patterns a reply, one band a column.
// The static pattern keeps the one band a new pattern has.
QByteArray rtvqEncoderBands(int type)
{
    QByteArray data;
    for (int row = 0; row < 8; ++row) {
        const int pattern = (type % 4) * 8 + row;
        QVector<int> speeds(EtherCatAreaFields, NoSpeed);
        if (pattern == 0)
            speeds[0] = type < 4 ? NewBand.from : NewBand.to;
        if (pattern == 1) {
            for (int band = 0; band < 3; ++band)
                speeds[band] = type < 4 ? SpeedBands[band].from : SpeedBands[band].to;
        }
        for (const int speed : speeds)
            data += hexOf(speed, 4);
    }
    return data;
}

// The areas of the two-encoder bands, sixteen patterns a reply.
QByteArray rtvqEncoderAreas(int type)
{
    QByteArray data;
    for (int pattern = 16 * type; pattern < 16 * type + 16; ++pattern) {
        QVector<int> areas(EtherCatAreaFields, NoArea);
        if (pattern == 1) {
            for (int band = 0; band < 3; ++band)
                areas[band] = SpeedBands[band].area;
        }
        for (const int area : areas)
            data += hexOf(area, 2);
    }
    return data;
}

void putRtvqEncoder(QMap<QByteArray, QByteArray> &records)
{
    records["SR1A"] = rtvqEncoderGeneral();
    for (int type = 0; type < 8; ++type)
        records["SR" + hexOf(0x1B + type, 2)] = rtvqEncoderBands(type);
    // Angular bands: the from speeds of every pattern, then the to speeds, 15 a pattern.
    QByteArray angular;
    for (const bool to : { false, true }) {
        for (int pattern = 0; pattern < EtherCatPatterns; ++pattern) {
            angular += pattern == 1 ? hexOf(to ? NewAngularBand.to : NewAngularBand.from, 4)
                                    : QByteArray("7FFF");
            angular += QByteArray("7FFF").repeated(14);
        }
    }
    records["SR23"] = angular;
    for (int type = 0; type < 2; ++type)
        records["SR" + hexOf(0x24 + type, 2)] = rtvqEncoderAreas(type);
}

SimFixture etherCat(bool rtv, bool encoder, const EtherCat::AreaCounts &counts)
{
    SimFixture fixture = EtherCat::fixture(rtv, counts);
    QMap<QByteArray, QByteArray> &records = fixture.records;
    if (rtv)
        putRtvEncoder(records);
    else
        putRtvqEncoder(records);
    if (encoder) {
        // Interlock 1 on with the encoder input; muting off, its zones not read.
        records["SR06"] = QByteArray("0000002207D007D0").repeated(rtv ? 8 : 5);
        return fixture;
    }
    const QByteArray encoderOff = "00";
    records[rtv ? "SR19" : "SR1A"].replace(0, rtv ? 2 : 1, rtv ? encoderOff : "0");
    const int channels = rtv ? 8 : 5;
    // Muting 1 and 2 on, as the areas have up to two protection zones; the interlocks off,
    // as the editors give their inputs to muting.
    records["SR04"] = QByteArray("00000022").repeated(channels);
    records["SR06"] = QByteArray("010100642EE05DC0").repeated(2)
        + QByteArray("0000002207D007D0").repeated(channels - 2);
    const int headerLength = rtv ? 8 : 10;
    for (const EtherCat::Zone &zone : EtherCat::zones(counts)) {
        if (zone.kind != EtherCat::Muting || !SimFullConfiguration::coversPart(zone.number))
            continue;
        QByteArray &record = records[EtherCat::readRequest(rtv, zone.kind, zone.number)];
        // A muting zone's seed is the one before its protection zone's.
        record = record.left(headerLength) + partCoveringSteps(zone.seed + 1);
    }
    return fixture;
}

// A muting zone following its protection zone a little inside over the whole of it, with a
// vertex mark at each end and every hundred steps.
FirstVn::Zone followingZone(const FirstVn::Zone &protection)
{
    FirstVn::Zone zone(protection.size());
    int first = -1;
    int last = -1;
    for (int step = 0; step < protection.size(); ++step) {
        if (protection.at(step).range <= 0)
            continue;
        first = first < 0 ? step : first;
        last = step;
        zone[step].range = protection.at(step).range - 100;
        zone[step].vertex = step % 100 == 0;
    }
    if (first >= 0) {
        zone[first].vertex = true;
        zone[last].vertex = true;
    }
    return zone;
}

SimFixture wired(int model, int version)
{
    SimFixture fixture
        = model == 0 ? SimWiredConfiguration::vn(version) : SimWiredConfiguration::vnq(version - 1);
    QMap<QByteArray, QByteArray> &records = fixture.records;
    // The laser-off area is kept empty by the editors: the laser-off mode is off.
    for (const char *extendedFunctions : { "SR0A", "SR14" }) {
        const auto record = records.find(extendedFunctions);
        if (record != records.end() && record->startsWith("11"))
            (*record)[1] = '0';
    }
    // Four encoder patterns in use on the VNQ, the count a configuration tool starts from.
    const auto encoder = records.find("SR1A");
    if (model == 2 && encoder != records.end())
        (*encoder)[2] = '4';
    for (int area = 0; area < FirstVn::ActiveAreas; ++area) {
        if (!SimFullConfiguration::coversPart(area))
            records.insert("MR0" + hexOf(area, 2),
                           FirstVn::words(followingZone(FirstVn::protectionZone(area))));
    }
    return fixture;
}
} // namespace

SimFixture SimFullConfiguration::interlockAndMuting(bool rtv)
{
    SimFixture fixture = EtherCat::fixture(rtv, EtherCatAreas, EtherCat::OneOfEach);
    QMap<QByteArray, QByteArray> &records = fixture.records;
    const int channels = rtv ? 8 : 5;
    // RTV: width 2, delay code 1, laser-off and display off, 32 areas, reference monitoring
    // on, no auxiliary outputs, no input on the connector. RTVQ: delay code 1, display off, 32
    // areas, no auxiliary outputs, no input on the connector, contamination 2; its reference
    // monitoring in its own record.
    records["SR00"] = rtv ? "0201002001000000000000" : "01020000000002";
    // UDP output off, mode 0, data 0, interval 0, port 10940, address 192.168.0.10, no mask
    // (and no gateway).
    records["SR02"] = "000002ABC192168000010000000000000" + QByteArray(rtv ? 12 : 0, '0');
    records["SR03"] = "0001";
    // Every interlock channel on, start and restart alternating, delays of three codes.
    records["SR04"] = QByteArray("01000043"
                                 "01010164"
                                 "01000086"
                                 "01010143"
                                 "01000064"
                                 "01010186"
                                 "01000043"
                                 "01010164")
                          .left(8 * channels);
    if (!rtv) {
        // Tolerance 150 mm: the reference copies lie that far inside and out.
        constexpr int Tolerance = 150;
        records["SR05"] = "01" + hexOf(Tolerance, 4) + "01";
        records["RR01"] = EtherCat::referenceSteps(-Tolerance);
        records["RR02"] = EtherCat::referenceSteps(Tolerance);
    }
    records["SR06"] = QByteArray("010100A72EE05DC0").repeated(channels);
    return fixture;
}

SimFixture SimFullConfiguration::vnqEncoderOff(int version, int patterns)
{
    SimFixture fixture = wired(2, version);
    // Off, encoders 3 and 4 unused, the count, input E off; the rest as stored.
    fixture.records["SR1A"].replace(0, 4, "00" + QByteArray::number(patterns, 16).toUpper() + "0");
    return fixture;
}

SimFixture SimFullConfiguration::withScanSkip(SimFixture fixture, int area, int count)
{
    // Protection counts, warning counts, then the scan skip counts of every area.
    fixture.records["SR01"].replace(2 * (2 * EtherCatAreaFields + area - 1), 2, hexOf(count, 2));
    return fixture;
}

SimFixture SimFullConfiguration::withDate(SimFixture fixture, const QByteArray &date)
{
    const bool etherCat = fixture.product.contains("RTV");
    const QByteArray stored = etherCat ? EtherCat::date() : FirstVn::date();
    for (QByteArray &record : fixture.records) {
        const int at = record.indexOf(stored);
        if (at < 1)
            continue;
        const char fill = record.at(at - 1);
        record.replace(at, stored.size(), QByteArray(stored.size() - date.size(), fill) + date);
    }
    return fixture;
}

SimFixture SimFullConfiguration::fixture(int model, int version, bool etherCatEncoder,
                                         int etherCatAreas)
{
    if (model == 1 || model == 3)
        return etherCat(model == 1, etherCatEncoder, EtherCat::areaCounts(etherCatAreas));
    return wired(model, version);
}

SimFixture SimFullConfiguration::etherCatFixture(bool rtv, bool encoder,
                                                 const QVector<QPair<int, int>> &zoneCounts)
{
    return etherCat(rtv, encoder, zoneCounts);
}
