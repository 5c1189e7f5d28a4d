/*
 * Checks the reference, protection, warning and muting types and the factory that makes them. The
 * validation cases build step arrays from runs and compare both the verdict and the messages. The
 * muting cases first hand the type a master zone; it fills empty steps from that master and never
 * lets an edit pass beyond it, so shapes cut into the master instead of growing from the sensor.
 * The fixture catalogue must be in place before the first case, because section widths are judged
 * by its detection steps.
 */
#include "areas/regionmutingtype.h"
#include "areas/regionprotectiontype.h"
#include "areas/regionreferencetype.h"
#include "areas/regionwarningtype.h"
#include "regiontesting.h"
#include "testregistry.h"

#include <QtTest>

using namespace RegionTesting;

namespace {
using Run = QVector<int>; // first step, last step, range

// Runs are applied in the given order to an empty scan of 0.25 degrees, so where two overlap the
// later one wins. An empty list gives an empty zone.
RegionSteps withRuns(const QVector<Run> &runs)
{
    RegionSteps steps = emptySteps();
    for (const Run &run : runs)
        steps = withRun(steps, run.at(0), run.at(1), run.at(2));
    return steps;
}

// The protection zone behind the line x = 1000 between y = -500 and 500 (steps 434 to 646).
RegionSteps masterZone()
{
    return RegionPolygonType().addLine(emptySteps(), QLineF(1000, -500, 1000, 500));
}

// The master steps have to be set before the type is used, and their number decides which arrays
// it will work on.
RegionMutingType mutingOf(const RegionSteps &master)
{
    RegionMutingType type;
    type.setMasterSteps(master);
    return type;
}

// Steps are compared by index, so both arrays need the same length. An empty step passes, its
// range being 0.
bool withinMaster(const RegionSteps &steps, const RegionSteps &master)
{
    for (int i = 0; i < steps.size(); ++i) {
        if (steps.at(i).range > master.at(i).range)
            return false;
    }
    return true;
}
} // namespace

class TestZoneRegionTypes : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { useFixtureCatalogue(); }
    void cleanupTestCase() { restoreCatalogue(); }
    void factoryKnowsZoneTypes();
    void referenceRule_data();
    void referenceRule();
    void sectionRule_data();
    void sectionRule();
    void referenceBandFollowsTolerance();
    void mutingFollowsMaster();
    void mutingReadKeepsItsMarks();
    void mutingShapesWorkInverted();
    void mutingVertexStaysOnMaster();
    void mutingOutline();
};

void TestZoneRegionTypes::factoryKnowsZoneTypes()
{
    for (RegionType::RegionTypeEnum type :
         { RegionType::PolygonRegionType, RegionType::ReferenceRegionType,
           RegionType::ProtectionRegionType, RegionType::WarningRegionType,
           RegionType::MutingRegionType }) {
        // The caller owns the strategy the factory makes; the scoped pointer deletes it even when
        // a failing check returns early.
        QScopedPointer<RegionType> strategy(createRegionType(type));
        QVERIFY(strategy);
        QCOMPARE(strategy->type(), type);
        QCOMPARE(strategy->isMuting(), type == RegionType::MutingRegionType);
        QCOMPARE(strategy->maxRange(), 20000.0);
    }
    // A value without a strategy, even one outside the enum, gives null, so callers have to test
    // the result.
    QVERIFY(!createRegionType(RegionType::NoRegionType));
    QVERIFY(!createRegionType(RegionType::RegionTypeEnum(7)));
}

void TestZoneRegionTypes::referenceRule_data()
{
    QTest::addColumn<QVector<Run>>("runs");
    QTest::addColumn<double>("minRange");
    QTest::addColumn<bool>("valid");
    // Width is counted between steps: three steps span 2 * 0.25 = 0.5 degrees and fall short of
    // 0.75, while four span exactly 0.75.
    QTest::newRow("three steps") << QVector<Run> { { 100, 102, 800 } } << 0.0 << false;
    QTest::newRow("four steps") << QVector<Run> { { 100, 103, 800 } } << 0.0 << true;
    QTest::newRow("two and two") << QVector<Run> { { 100, 101, 800 }, { 200, 201, 800 } } << 0.0
                                 << true;
    // A single step spans no angle, so the run 200 to 201 is the one section that counts, and at
    // 0.25 degrees two are needed.
    QTest::newRow("single steps never count")
        << QVector<Run> { { 100, 100, 800 }, { 200, 201, 800 }, { 300, 300, 800 } } << 0.0 << false;
    QTest::newRow("three and two")
        << QVector<Run> { { 100, 102, 800 }, { 200, 201, 800 } } << 0.0 << true;
    // Six steps span 1.25 degrees, wide enough, but a range has to exceed the minimum, and 800
    // does not exceed 800.
    QTest::newRow("at minimum range") << QVector<Run> { { 100, 105, 800 } } << 800.0 << false;
}

void TestZoneRegionTypes::referenceRule()
{
    QFETCH(QVector<Run>, runs);
    QFETCH(double, minRange);
    QFETCH(bool, valid);
    QStringList errors;
    QCOMPARE(RegionReferenceType().validate(0, 0, withRuns(runs), minRange, &errors), valid);
    const QStringList expected { QStringLiteral(
        "Reference area should have at least 1 section with 0.75deg or 2 sections with 0.25deg "
        "each.") };
    QCOMPARE(errors, valid ? QStringList() : expected);
}

void TestZoneRegionTypes::sectionRule_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("width");
    QTest::addColumn<QVector<Run>>("runs");
    QTest::addColumn<QStringList>("errors");

    const int protection = RegionType::ProtectionRegionType;
    const int warning = RegionType::WarningRegionType;
    // Width code 0 of the test catalogue needs 30 steps below 1000 mm, 27 below 3000 mm and
    // 18 beyond; a code without a table always needs 18.
    QTest::newRow("far, nine steps pass 18")
        << protection << 0 << 0 << QVector<Run> { { 400, 408, 5000 } } << QStringList();
    // The rows fit a count in which a step weighs two: the nine steps above make 18 and pass, five
    // make 10 and fail.
    QTest::newRow("far, five steps fail 18")
        << protection << 0 << 0 << QVector<Run> { { 400, 404, 5000 } }
        << QStringList { "Protection1 : [400 - 404] Steps should cover at least 2deg." };
    // Thirteen steps make 26, one short of 27.
    QTest::newRow("middle, thirteen steps fail 27")
        << protection << 0 << 0 << QVector<Run> { { 400, 412, 2000 } }
        << QStringList { "Protection1 : [400 - 412] Steps should cover at least 3deg." };
    // Fourteen steps make 28 of the 30 needed. The text shows the id plus one, so id 1 reads
    // Warning2.
    QTest::newRow("near, fourteen steps fail 30")
        << warning << 1 << 0 << QVector<Run> { { 400, 413, 500 } }
        << QStringList { "Warning2 : [400 - 413] Steps should cover at least 3.5deg." };
    // Adjoining runs form one section, judged by its nearest range. The 900 mm step calls for 30,
    // and ten steps make 20, although the first nine would pass on their own at 5000 mm.
    QTest::newRow("smallest range decides")
        << protection << 0 << 0 << QVector<Run> { { 400, 408, 5000 }, { 409, 409, 900 } }
        << QStringList { "Protection1 : [400 - 409] Steps should "
                         "cover at least 3.5deg." };
    // At 500 mm width code 0 would ask for 30. Code 1 has no table here, so the 18 made by nine
    // steps is enough.
    QTest::newRow("width without table")
        << protection << 2 << 1 << QVector<Run> { { 400, 408, 500 } } << QStringList();
    // Failing sections are reported one by one in step order, and the wide run 300 to 320 is left
    // out. The last run reaches the end of the scan, where no empty step follows to close it.
    QTest::newRow("every failing section")
        << protection << 0 << 0
        << QVector<Run> { { 100, 101, 5000 }, { 300, 320, 5000 }, { 1079, 1080, 5000 } }
        << QStringList { "Protection1 : [100 - 101] Steps should cover at least 2deg.",
                         "Protection1 : [1079 - 1080] Steps should cover at least 2deg." };
    QTest::newRow("empty protection")
        << protection << 0 << 0 << QVector<Run> {}
        << QStringList { "Protection1 : Should be properly configured zone." };
    QTest::newRow("empty warning") << warning << 0 << 0 << QVector<Run> {} << QStringList();
    // No master is set here, so nothing fills the empty steps and muting fails as protection does.
    // An empty warning zone is accepted.
    QTest::newRow("empty muting") << int(RegionType::MutingRegionType) << 0 << 0 << QVector<Run> {}
                                  << QStringList {
                                         "Muting1 : Should be properly configured zone."
                                     };
}

void TestZoneRegionTypes::sectionRule()
{
    QFETCH(int, type);
    QFETCH(int, id);
    QFETCH(int, width);
    QFETCH(QVector<Run>, runs);
    QFETCH(QStringList, errors);
    QScopedPointer<RegionType> strategy(createRegionType(RegionType::RegionTypeEnum(type)));
    // A strategy made on its own validates with the detection steps of the profile it is given.
    strategy->setProfile(PluginsManager::instance()->currentProfile());
    // The text put in beforehand shows that validate appends its messages and leaves the caller's
    // earlier ones in place.
    QStringList found { QStringLiteral("earlier text") };
    QCOMPARE(strategy->validate(id, width, withRuns(runs), 0.0, &found), errors.isEmpty());
    QCOMPARE(found, QStringList { "earlier text" } + errors);
}

void TestZoneRegionTypes::referenceBandFollowsTolerance()
{
    RegionReferenceType type;
    type.setTolerance(50);
    const RegionSteps steps = withRuns({ { 500, 580, 1000 }, { 700, 700, 1500 } });
    const QPainterPath band = type.path(steps);
    // A tolerance of 50 around 1000 mm gives a band from 950 to 1050 mm: 1040 and 960 lie inside,
    // 1060 and 900 outside.
    QVERIFY(band.contains(QPointF(1040, 0)));
    QVERIFY(band.contains(QPointF(960, 0)));
    QVERIFY(!band.contains(QPointF(1060, 0)));
    QVERIFY(!band.contains(QPointF(900, 0)));

    // A single step is its outer point and its own point only.
    const QPolygonF single = type.bandPolygon(steps, 700, 701);
    // The end index is exclusive, so 700 to 701 covers one step. Its two points enclose no area.
    QCOMPARE(single.size(), 2);
    QVERIFY(QLineF(single.at(0), QPointF()).length() - 1550 < 1e-6);
    QCOMPARE(single.at(1), steps.at(700).point);

    // The maximum range caps the band's outer edge at 1020 mm instead of 1050, which leaves 1030
    // outside.
    type.setMaxRange(1020);
    QVERIFY(!type.path(steps).contains(QPointF(1030, 0)));
}

void TestZoneRegionTypes::mutingFollowsMaster()
{
    const RegionSteps master = masterZone();
    const RegionMutingType type = mutingOf(master);

    // An empty step takes its master's range, so a scan without ranges turns into the whole
    // master.
    const RegionSteps filled = type.fillFromMaster(emptySteps());
    for (int i = 0; i < filled.size(); ++i)
        QCOMPARE(filled.at(i).range, master.at(i).range);

    RegionSteps beyond = master;
    beyond[540].setPolar(1500, beyond.at(540).angle);
    const RegionSteps normal = type.normalize(beyond);
    QCOMPARE(normal.at(540).range, 0);
    // Step 540 asked for 1500 mm where the master ends at 1000, so it was emptied rather than cut
    // back. The hole splits the run, and 539 and 541 become marked ends.
    QCOMPARE(vertexIndexes(normal), QVector<int>({ 434, 539, 541, 646 }));

    // Arrays of another length are left alone.
    const RegionMutingType coarse = mutingOf(emptySteps(541, 0.5));
    // 541 master steps cannot be matched by index with 1081 steps, so both calls hand the array
    // back as given.
    QCOMPARE(coarse.normalize(beyond), beyond);
    QCOMPARE(coarse.fillFromMaster(emptySteps()), emptySteps());

    QStringList errors;
    // The scan is filled from the master before it is judged, so an empty one is valid here,
    // whereas without a master it fails in sectionRule.
    QVERIFY(type.validate(0, 0, emptySteps(), 0.0, &errors));
    QVERIFY(errors.isEmpty());
}

// A muting zone covering part of its master as a tool stores it: the master's own ranges
// outside the muted run, without marks, and the run inside with marks at its ends. Read, it
// keeps its marks: only a step beyond the master is emptied, and the steps beside it become
// run ends; the ends of the whole ranged run stay unmarked.
void TestZoneRegionTypes::mutingReadKeepsItsMarks()
{
    const RegionSteps master = masterZone();
    const RegionMutingType type = mutingOf(master);
    RegionSteps read = master;
    for (int i = 0; i < read.size(); ++i)
        read[i].isVertex = false;
    // Pulling these steps 50 mm inside the master sets the muted run apart from the steps around
    // it, which copy the master's ranges.
    for (int i = 500; i <= 580; ++i)
        read[i].setPolar(master.at(i).range - 50, read.at(i).angle);
    for (int i : { 500, 540, 580 })
        read[i].isVertex = true;

    QCOMPARE(type.normalizeRead(read), read);
    // An edit's normalisation marks the ends of the whole ranged run.
    QCOMPARE(vertexIndexes(type.normalize(read)), QVector<int>({ 434, 500, 540, 580, 646 }));

    RegionSteps beyond = read;
    // Step 560 looks along -5 degrees, where the master ends at 1003 mm, so 1500 lies beyond it.
    beyond[560].setPolar(1500, beyond.at(560).angle);
    const RegionSteps followed = type.normalizeRead(beyond);
    QCOMPARE(followed.at(560).range, 0);
    // 559 and 561 gain marks beside the emptied step, while 434 and 646 still have none. That is
    // where reading differs from normalize.
    QCOMPARE(vertexIndexes(followed), QVector<int>({ 500, 540, 559, 561, 580 }));
    for (int i = 0; i < followed.size(); ++i) {
        if (i != 560)
            QCOMPARE(followed.at(i).range, read.at(i).range);
    }
}

void TestZoneRegionTypes::mutingShapesWorkInverted()
{
    const RegionSteps master = masterZone();
    const RegionMutingType type = mutingOf(master);

    // Adding a circle pulls every step whose segment crosses it in to the near side.
    const RegionSteps pulled = type.addCircle(emptySteps(), QPointF(1000, 0), 200);
    QVERIFY(qAbs(pulled.at(540).range - 800) <= 1);
    // The circle spans asin(200 / 1000) = 11.5 degrees either side, so step 434 at 26.5 degrees
    // keeps its master range.
    QCOMPARE(pulled.at(434).range, master.at(434).range);
    QVERIFY(withinMaster(pulled, master));

    // Removing pushes them out again, never beyond the master.
    const RegionSteps pushed = type.removeCircle(pulled, QPointF(1000, 0), 300);
    QVERIFY(withinMaster(pushed, master));
    // The larger circle's far side is at 1300 mm, past the master's 1000. Both ways of staying
    // within the master are accepted: the step emptied, or brought to the master's range.
    QVERIFY(pushed.at(540).range == 0 || pushed.at(540).range == master.at(540).range);

    // A line added to a muting zone cuts it back.
    QCOMPARE(type.addLine(master, QLineF(500, -100, 500, 100)).at(540).range, 500);

    // This closed outline has two distinct corners, so it goes out and back along one line and
    // encloses nothing. The result must equal filling and normalising alone.
    QPolygonF triangle;
    triangle << QPointF(600, -100) << QPointF(600, 100) << QPointF(600, -100);
    QCOMPARE(type.addPolygon(emptySteps(), triangle),
             type.normalize(type.fillFromMaster(emptySteps())));
}

void TestZoneRegionTypes::mutingVertexStaysOnMaster()
{
    const RegionSteps master = masterZone();
    const RegionMutingType type = mutingOf(master);
    const RegionSteps notch = type.insertVertex(emptySteps(), QPointF(800, 0));
    QCOMPARE(notch.at(540).range, 800);
    QVERIFY(notch.at(540).isVertex);

    int step = 540;
    // 3000 mm is beyond the master, so the moved vertex stops at 1000 mm. normalize would empty
    // such a step, and the vertex being dragged would be lost.
    const RegionSteps moved = type.moveVertex(notch, step, QPointF(3000, 0));
    QCOMPARE(step, 540);
    QCOMPARE(moved.at(540).range, 1000);
    QVERIFY(withinMaster(moved, master));

    // Toward a step the master leaves empty there is no place for the vertex.
    step = 540;
    // 60 degrees is step 300, outside the master's steps 434 to 646. The step number stays 540,
    // and the zone comes back filled and normalised with its vertex where it was.
    const RegionSteps unchanged = type.moveVertex(notch, step, QLineF::fromPolar(900, 60).p2());
    QCOMPARE(step, 540);
    QCOMPARE(unchanged, type.normalize(type.fillFromMaster(notch)));
}

void TestZoneRegionTypes::mutingOutline()
{
    const RegionSteps master = masterZone();
    const RegionMutingType type = mutingOf(master);
    // The outline shows where a zone differs from its master. The master itself has no difference,
    // and an empty scan is filled until it equals the master.
    QVERIFY(type.path(master).isEmpty());
    QVERIFY(type.path(emptySteps()).isEmpty());

    const RegionSteps pulled = type.addCircle(emptySteps(), QPointF(1000, 0), 200);
    // Along 0 degrees the band runs from the pulled-in range of 800 mm to the master's 1000 mm, so
    // 900 lies inside and 700 and 1100 outside.
    const QPainterPath band = type.path(pulled);
    QVERIFY(band.contains(QPointF(900, 0)));
    QVERIFY(!band.contains(QPointF(700, 0)));
    QVERIFY(!band.contains(QPointF(1100, 0)));
}

VAROLAN_TEST(TestZoneRegionTypes)
#include "tst_zoneregiontypes.moc"
