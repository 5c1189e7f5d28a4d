/*
 * Turns small hand-made zones into write and read commands and compares the whole text. steps
 * builds the contour from pairs of range and vertex flag, and linkMuting ties a muting zone to the
 * protection zone it is filled from. Every step is sent as four hex digits, with the range in the
 * low 15 bits and the vertex flag in the top bit, so 700 as a vertex reads 82BC. The two
 * data-driven tests take their cases from the _data function beside them.
 */
#include "buildertesting.h"
#include "testregistry.h"

#include "protocol/commands/safetycommandgenerator_t05_v01.h"
#include "protocol/commands/safetycommandgenerator_t05_ver2_4_x.h"
#include "protocol/commands/safetyvexcommandgenerator_t05_ver1_0_x.h"

#include <QtTest>

using namespace BuilderTesting;

namespace {
RegionSteps steps(const QVector<QPair<int, bool>> &ranges)
{
    RegionSteps result = emptySteps(ranges.size());
    for (int i = 0; i < ranges.size(); ++i) {
        // Passing the step's own angle back changes the range alone; the angles stay as emptySteps
        // laid them out.
        result[i].setPolar(ranges.at(i).first, result.at(i).angle);
        result[i].isVertex = ranges.at(i).second;
    }
    return result;
}
// Links a muting zone and then gives it its steps, which linking would fit to the master.
void linkMuting(const QSharedPointer<RegionObject> &muting,
                const QSharedPointer<RegionObject> &master, const RegionSteps &ranges)
{
    muting->setMasterRegion(master);
    muting->setPoints(ranges);
}
} // namespace

// Zone and reference payloads: the step encoding, the headers of each generation, muting
// zones filled from their protection zone.
class TestZonePayloads : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void stepEncoding_data();
    void stepEncoding();
    void headersByGeneration_data();
    void headersByGeneration();
    void onlyEnabledZonesOfTheirKindCarrySteps();
    void referenceContours();
    void mutingStepsFollowProtectionZone();
    void vnqZonesCarryParameters();
};

void TestZonePayloads::stepEncoding_data()
{
    QTest::addColumn<int>("range");
    QTest::addColumn<bool>("vertex");
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("field");
    // 1500 is cut to the limit 1000 (03E8), and the vertex bit 8000 added on top gives 83E8.
    QTest::newRow("vertex beyond the maximum range")
        << 1500 << true << 1000 << 0 << QByteArray("83E8");
    QTest::newRow("plain step") << 1000 << false << 20000 << 0 << QByteArray("03E8");
    // Adding the offset would give 200 (00C8), but a range of 0 stays 0.
    QTest::newRow("zero range ignores the offset")
        << 0 << false << 1000 << 200 << QByteArray("0000");
    // 100 - 150 is negative and is raised to 0 instead of wrapping into the vertex bit.
    QTest::newRow("shrunk below zero") << 100 << false << 1000 << -150 << QByteArray("0000");
    // The offset is applied before the limit: 900 + 150 = 1050, cut to 1000.
    QTest::newRow("grown to the limit") << 900 << true << 1000 << 150 << QByteArray("83E8");
    // A range may never reach the vertex bit, whatever the limit.
    QTest::newRow("beyond 15 bits") << 40000 << false << 50000 << 0 << QByteArray("7FFF");
}

void TestZonePayloads::stepEncoding()
{
    QFETCH(int, range);
    QFETCH(bool, vertex);
    QFETCH(int, limit);
    QFETCH(int, offset);
    QFETCH(QByteArray, field);
    // A single step per case, so the result is exactly one four-digit field.
    const RegionSteps one = steps({ { range, vertex } });
    QCOMPARE(SafetyCommandGenerator_t05::encodeZoneSteps(one, limit, offset), field);
}

void TestZonePayloads::headersByGeneration_data()
{
    QTest::addColumn<QString>("generation");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("factor");
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QByteArray>("read");
    QTest::addColumn<QByteArray>("data");
    const int protection = RegionType::ProtectionRegionType;
    const int warning = RegionType::WarningRegionType;
    const int muting = RegionType::MutingRegionType;
    const QByteArray empty = "000000000000";
    // Three steps, the middle one a vertex at 700 (02BC with the top bit set). At factor 4 a
    // record without a resolution code needs (3 - 1) * 4 + 1 = 9 steps.
    const QByteArray ranged = "000082BC0000";
    // Records without a resolution code hold every step: a zone held at a coarser resolution
    // is raised, the steps between filled in.
    QTest::newRow("t05 protection, factor 4")
        << "VN 0" << protection << 4 << QByteArray("PW11A") << QByteArray("PR11A00")
        << QByteArray("PR11A") << QByteArray(9 * 4, '0');
    // The digit after the zone number is the resolution code: factor 4 gives 2, factor 2 gives 1
    // and factor 1 gives 0. With it the three steps travel as they are.
    QTest::newRow("2.4 protection, factor 4")
        << "VN 7" << protection << 4 << QByteArray("PW11A2") << QByteArray("PR11A200")
        << QByteArray("PR11A2") << empty;
    QTest::newRow("2.4 warning, factor 2")
        << "VN 7" << warning << 2 << QByteArray("WW11A1") << QByteArray("WR11A100")
        << QByteArray("WR11A1") << ranged;
    QTest::newRow("2.4 warning, factor 1")
        << "VN 8" << warning << 1 << QByteArray("WW11A0") << QByteArray("WR11A000")
        << QByteArray("WR11A0") << ranged;
    // Muting has no resolution code in this generation, so the zone is raised to 9 steps. Values
    // between are interpolated linearly: 175, 350 and 525 (00AF, 015E, 020D) lead up to 700, and
    // only the original vertex keeps its flag.
    QTest::newRow("2.4 muting, factor 4")
        << "VN 7" << muting << 4 << QByteArray("MW11A") << QByteArray("MR11A00")
        << QByteArray("MR11A") << QByteArray("000000AF015E020D82BC020D015E00AF0000");
}

void TestZonePayloads::headersByGeneration()
{
    QFETCH(QString, generation);
    QFETCH(int, type);
    QFETCH(int, factor);
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, reply);
    QFETCH(QByteArray, read);
    QFETCH(QByteArray, data);
    const auto builder = makeBuilder(generation.toLatin1().constData());
    const auto protection = makeZone(RegionType::ProtectionRegionType, 1, emptySteps(3));
    // The protection zone is all zeros, so it adds nothing to the muting case, and the expected
    // data comes from the muting steps alone.
    const RegionSteps ranged = steps({ { 0, false }, { 700, true }, { 0, false } });
    const auto zone = type == RegionType::ProtectionRegionType
        ? protection
        : makeZone(RegionType::RegionTypeEnum(type), 1, ranged);
    zone->setStepsFactor(factor);
    if (type == RegionType::MutingRegionType)
        linkMuting(zone, protection, ranged);
    // Zone 26 is sent as 1A. The expected reply differs from the request in its letters and in the
    // 00 that follows the header.
    QCOMPARE(builder->zoneWriteCommand(1, 26, zone.data(), false), request + data);
    QCOMPARE(builder->zoneWriteCommand(1, 26, zone.data(), true), reply + data);
    QCOMPARE(builder->zoneReadCommand(1, 26, type, factor), read);
}

void TestZonePayloads::onlyEnabledZonesOfTheirKindCarrySteps()
{
    SafetyCommandGenerator_t05_v01 builder;
    const auto zone = makeZone(RegionType::WarningRegionType, 1, steps({ { 500, true } }));
    QCOMPARE(builder.warningZoneData(zone.data()), QByteArray("81F4"));
    // Asking for a warning zone as protection data gives nothing, not the steps under another
    // heading.
    QCOMPARE(builder.protectionZoneData(zone.data()), QByteArray());
    // Without a zone the whole command is empty, not just its data.
    QCOMPARE(builder.zoneWriteCommand(0, 0, nullptr, false), QByteArray());
    zone->setEnabled(false);
    QCOMPARE(builder.warningZoneData(zone.data()), QByteArray());
    QCOMPARE(builder.zoneReadCommand(0, 0, RegionType::PolygonRegionType, 1), QByteArray());
}

void TestZonePayloads::referenceContours()
{
    SafetyCommandGenerator_t05_v01 builder;
    // The 1000 is the maximum range. With the tolerance of 150 set below, the three contours come
    // out as the ranges, the ranges less 150 and the ranges plus 150.
    const auto reference = makeZone(RegionType::ReferenceRegionType, 0,
                                    steps({ { 100, false }, { 900, true }, { 0, false } }), 1000);
    reference->setTolerance(150);
    QCOMPARE(
        builder.referenceZoneWriteCommand(reference.data(), SafetyCommandGenerator::Center, false),
        QByteArray("RW00"
                   "0064"
                   "8384"
                   "0000"));
    // 100 - 150 stops at 0, and 900 - 150 = 750 is 02EE, or 82EE with the vertex bit.
    QCOMPARE(builder.referenceZoneWriteCommand(reference.data(), SafetyCommandGenerator::Min, true),
             QByteArray("RR0100"
                        "0000"
                        "82EE"
                        "0000"));
    // 100 + 150 = 250 is 00FA, 1050 is cut to 1000, and the third step stays 0 because a zero
    // range takes no tolerance.
    QCOMPARE(
        builder.referenceZoneWriteCommand(reference.data(), SafetyCommandGenerator::Max, false),
        QByteArray("RW02"
                   "00FA"
                   "83E8"
                   "0000"));
    QCOMPARE(builder.zoneReadCommand(1, 0, RegionType::ReferenceRegionType, 4), QByteArray("RR01"));
}

void TestZonePayloads::mutingStepsFollowProtectionZone()
{
    SafetyCommandGenerator_t05_v01 builder;
    const auto protection = makeZone(RegionType::ProtectionRegionType, 0,
                                     steps({ { 800, true }, { 0, false }, { 600, false } }));
    // Step 1 keeps a stray vertex flag; step 3 lies beyond the protection zone.
    const auto muting
        = makeZone(RegionType::MutingRegionType, 0,
                   steps({ { 0, false }, { 0, false }, { 300, true }, { 0, false } }));
    muting->pointRef(1).isVertex = true;
    // With no protection zone linked there is nothing to fill from, so no data is produced, not
    // even the 300 the zone holds itself.
    QCOMPARE(builder.mutingZoneData(muting.data()), QByteArray());
    linkMuting(muting, protection,
               steps({ { 0, false }, { 0, false }, { 300, true }, { 400, false } }));
    // linkMuting replaced the steps, so the stray flag has to be set once more.
    muting->pointRef(1).isVertex = true;
    // Step 0 is empty and takes the 800 (0320) of the protection zone without its vertex flag.
    // Step 1 is empty in both, so its stray flag is dropped. Step 2 keeps its own 300 as a vertex,
    // and step 3 its own 400.
    QCOMPARE(builder.mutingZoneData(muting.data()),
             QByteArray("0320"
                        "0000"
                        "812C"
                        "0190"));
    // The zone itself is not changed.
    QCOMPARE(muting->pointAt(0).range, 0);
}

void TestZonePayloads::vnqZonesCarryParameters()
{
    SafetyVexCommandGenerator_t05_Ver1_0_X builder;
    const auto warning = makeZone(RegionType::WarningRegionType, 1,
                                  steps({ { 500, false }, { 900, false } }), 20000, 5, 10);
    warning->setMinDetectionWidth(3);
    warning->setRainFilterEnable(true);
    // Two steps at factor 4 become five: 500, 600, 700, 800 and 900, that is 01F4, 0258, 02BC,
    // 0320 and 0384.
    warning->setStepsFactor(4);
    // After the reply's 00 come the two delays given to makeZone (5 and 10), the detection width
    // 3, the rain filter flag and then the steps.
    QCOMPARE(builder.zoneWriteCommand(1, 2, warning.data(), true),
             QByteArray("WR1020"
                        "00"
                        "05"
                        "0A"
                        "03"
                        "1"
                        "01F4025802BC03200384"));
    // Held at a quarter of the resolution, the zone travels with every step ("0").
    QCOMPARE(builder.zoneWriteCommand(1, 2, warning.data(), false),
             QByteArray("WW1020"
                        "05"
                        "0A"
                        "03"
                        "1"
                        "01F4025802BC03200384"));
    // The read command ends in 0 even for factor 4, in line with the write command; generation 2.4
    // would ask with 2.
    QCOMPARE(builder.zoneReadCommand(1, 2, RegionType::WarningRegionType, 4), QByteArray("WR1020"));
    // Without region parameters the delays are unknown: FF.
    const auto bare = makeZone(RegionType::ProtectionRegionType, 0, steps({ { 0, false } }));
    QCOMPARE(builder.zoneWriteCommand(0, 0, bare.data(), false),
             QByteArray("PW0000"
                        "FF"
                        "FF"
                        "00"
                        "0"
                        "0000"));
    // Muting zones keep the plain layout.
    const auto muting = makeZone(RegionType::MutingRegionType, 0, {});
    linkMuting(muting, bare, steps({ { 200, false } }));
    // No resolution digit and no parameters: the zone number is followed directly by the step, 200
    // as 00C8.
    QCOMPARE(builder.zoneWriteCommand(0, 0, muting.data(), false),
             QByteArray("MW000"
                        "00C8"));
}

VAROLAN_TEST(TestZonePayloads)
#include "tst_zonepayloads.moc"
