/*
 * Drives a RegionObject through resolution changes, range limits, snapping, vertex edits and
 * validation, and counts its regionChanged signals. A region starts with empty steps at 0.25
 * degrees, and its vertex list, in step order, follows the steps after an edit. Table and shape
 * edits announce themselves once, while moves during a drag stay silent. The fixture catalogue is
 * installed before the first case and restored after the last, because validation takes its
 * detection limits from it.
 */
#include "areas/regionobject.h"
#include "regiontesting.h"
#include "testregistry.h"

#include <QSignalSpy>
#include <QtTest>

using namespace RegionTesting;

namespace {
// The layout is copied and its angles are kept, so the ranges land on a scan of whatever
// resolution the layout has. Marks are set after the ranges, so storing a range cannot disturb
// them.
RegionSteps stepsWith(const RegionSteps &layout, const QVector<QPair<int, int>> &ranges,
                      const QVector<int> &vertices)
{
    RegionSteps steps = layout;
    for (const auto &entry : ranges)
        steps[entry.first].setPolar(entry.second, steps.at(entry.first).angle);
    for (int i : vertices)
        steps[i].isVertex = true;
    return steps;
}
} // namespace

class TestRegionSteps : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { useFixtureCatalogue(); }
    void cleanupTestCase() { restoreCatalogue(); }
    void coarserResolutionKeepsVertices();
    void finerResolutionInterpolates_data();
    void finerResolutionInterpolates();
    void resolutionRoundTripKeepsVertices();
    void editsClampToMaximumRange();
    void snapping_data();
    void snapping();
    void dragStartsFromSnapshot();
    void vertexTableEdits();
    void validationSeesFullResolution();
    void unchangedStepsAnnounceNothing();
    void shapeEditsAnnounceOnceAndRedrawOutlines();
};

void TestRegionSteps::coarserResolutionKeepsVertices()
{
    RegionObject region;
    region.setZoneType(RegionType::ProtectionRegionType);
    region.setPoints(stepsWith(
        emptySteps(), { { 100, 800 }, { 101, 800 }, { 102, 0 }, { 1080, 900 } }, { 101, 1080 }));
    // Going from 0.25 to 0.5 degrees turns old step i into i / 2: 1081 steps become 541, and step
    // 100 becomes step 50 at 135 - 50 * 0.5 = 110 degrees.
    region.setResolution(0.5);
    QCOMPARE(region.pointCount(), 541);
    QCOMPARE(region.pointAt(50).range, 800);
    QCOMPARE(region.pointAt(50).angle, 110.0);
    QCOMPARE(region.pointAt(540).range, 900);
    // The vertex on odd step 101 moves to step 100 (now 50), not to the empty step 102 (51).
    QVERIFY(region.pointAt(50).isVertex);
    QVERIFY(!region.pointAt(51).isVertex);
    QCOMPARE(region.vertexIndexes(), QVector<int>({ 50, 540 }));
}

void TestRegionSteps::finerResolutionInterpolates_data()
{
    QTest::addColumn<double>("from");
    QTest::addColumn<int>("high");
    QTest::addColumn<int>("low");
    QTest::addColumn<QVector<int>>("inserted");
    // The expected ranges fit one whole increment, the difference divided by the factor and
    // rounded up, added once per inserted step. 200 / 2 = 100 gives 1100; -1 / 2 rounds up to 0
    // and keeps 1001; 1 / 4 rounds up to 1 and gives 1001, 1002, 1003.
    QTest::newRow("0.5, rising") << 0.5 << 1000 << 1200 << QVector<int> { 1100 };
    QTest::newRow("0.5, falling by one") << 0.5 << 1001 << 1000 << QVector<int> { 1001 };
    QTest::newRow("0.5, rising by one") << 0.5 << 1000 << 1001 << QVector<int> { 1001 };
    QTest::newRow("1.0, rising by one")
        << 1.0 << 1000 << 1001 << QVector<int>({ 1001, 1002, 1003 });
    QTest::newRow("1.0, falling") << 1.0 << 1400 << 1000 << QVector<int>({ 1300, 1200, 1100 });
}

void TestRegionSteps::finerResolutionInterpolates()
{
    QFETCH(double, from);
    QFETCH(int, high);
    QFETCH(int, low);
    QFETCH(QVector<int>, inserted);
    RegionObject region;
    region.setResolution(from);
    const int count = region.pointCount();
    // The middle step looks along 0 degrees in either layout (270 of 541, 135 of 271), so it
    // becomes step 540 of 1081 and the inserted steps follow from 541.
    const int middle = count / 2;
    region.setPoints(
        stepsWith(region.steps(), { { middle, high }, { middle + 1, low } }, { middle }));
    region.setResolution(0.25);
    QCOMPARE(region.pointCount(), 1081);
    // One inserted range means that an old step became two, three inserted ranges mean four.
    const int factor = inserted.size() + 1;
    QCOMPARE(region.pointAt(540).range, high);
    QVERIFY(region.pointAt(540).isVertex);
    for (int j = 1; j < factor; ++j) {
        QCOMPARE(region.pointAt(540 + j).range, inserted.at(j - 1));
        QCOMPARE(region.pointAt(540 + j).angle, -0.25 * j);
        QVERIFY(!region.pointAt(540 + j).isVertex);
    }
    QCOMPARE(region.pointAt(540 + factor).range, low);
}

void TestRegionSteps::resolutionRoundTripKeepsVertices()
{
    RegionObject region;
    region.setZoneType(RegionType::ProtectionRegionType);
    region.addLine(QLineF(1000, -500, 1000, 500));
    region.addVertex(QPointF(1500, 0));
    const QVector<int> vertices = region.vertexIndexes();
    QCOMPARE(vertices, QVector<int>({ 434, 540, 646 }));
    // 720 steps to a full turn are 0.5 degrees, 1440 are 0.25. The three vertices sit on even
    // steps, so halving moves none of them off its ray and doubling brings the same numbers back.
    region.setTotalSteps(720);
    QCOMPARE(region.vertexIndexes(), QVector<int>({ 217, 270, 323 }));
    region.setTotalSteps(1440);
    QCOMPARE(region.vertexIndexes(), vertices);
    QCOMPARE(region.pointAt(540).range, 1500);
    QCOMPARE(region.pointAt(434).range, 1117);
}

void TestRegionSteps::editsClampToMaximumRange()
{
    RegionObject region;
    region.setZoneType(RegionType::WarningRegionType);
    // Without a maximum range nothing is clamped, but the vertex list follows the edit.
    region.setPoints(stepsWith(emptySteps(), { { 300, 25000 } }, { 300 }));
    QCOMPARE(region.pointAt(300).range, 25000);
    QCOMPARE(region.vertexIndexes(), QVector<int> { 300 });

    // Setting the limit clamps steps that are already stored, and the clamped step keeps its mark.
    region.setMaxRange(20000);
    QCOMPARE(region.pointAt(300).range, 20000);
    QVERIFY(region.pointAt(300).isVertex);
    QCOMPARE(region.maxStepRange(), 20000);
}

void TestRegionSteps::snapping_data()
{
    QTest::addColumn<double>("angle");
    QTest::addColumn<double>("length");
    QTest::addColumn<double>("snappedAngle");
    QTest::addColumn<double>("snappedLength");
    QTest::newRow("10.1 rounds down") << 10.1 << 1000.0 << 10.0 << 1000.0;
    QTest::newRow("10.13 rounds up") << 10.13 << 1000.0 << 10.25 << 1000.0;
    // 10.125 is exactly halfway between 10.0 and 10.25, and the smaller angle wins. Step lookup
    // differs: there the border at 0.125 degrees goes to the larger angle, step 539.
    QTest::newRow("tie rounds down") << 10.125 << 1000.0 << 10.0 << 1000.0;
    QTest::newRow("length rounds") << 45.0 << 999.5 << 45.0 << 1000.0;
    QTest::newRow("below minimum range") << 30.0 << 50.0 << 30.0 << 200.0;
    // QLineF::angle() reports values from 0 up to 360, so -30 degrees comes back as 330.
    QTest::newRow("beyond maximum range") << -30.0 << 9000.0 << 330.0 << 5000.0;
}

void TestRegionSteps::snapping()
{
    QFETCH(double, angle);
    QFETCH(double, length);
    QFETCH(double, snappedAngle);
    QFETCH(double, snappedLength);
    RegionObject region;
    region.setMinRange(200);
    region.setMaxRange(5000);
    const QLineF snapped(QPointF(), region.snapPoint(QLineF::fromPolar(length, angle).p2()));
    QVERIFY2(qAbs(snapped.angle() - snappedAngle) < 1e-9,
             qPrintable(QString::number(snapped.angle(), 'g', 17)));
    QVERIFY(qAbs(snapped.length() - snappedLength) < 1e-9);
    // The origin has no direction to snap along, so it stays put in spite of the 200 mm minimum.
    QCOMPARE(region.snapPoint(QPointF()), QPointF());
}

void TestRegionSteps::dragStartsFromSnapshot()
{
    RegionObject region;
    region.setZoneType(RegionType::ProtectionRegionType);
    region.addLine(QLineF(1000, -500, 1000, 500));
    region.setSelectedVertex(1);
    QSignalSpy changed(&region, &AbstractRegionObject::regionChanged);

    region.moveVertex(1, QLineF::fromPolar(3000, -10).p2());
    // This move is worked out from the zone as it was before the drag, not from the result of the
    // move above. Otherwise a drag would leave dents at the positions it passed.
    region.moveVertex(1, QLineF::fromPolar(1500, -30).p2());
    QCOMPARE(changed.count(), 0);
    QCOMPARE(region.vertexIndexes(), QVector<int>({ 434, 660 }));
    // The edge from step 434 to the vertex at step 660 passes -10 degrees at about 1190 mm, well
    // below the 3000 mm of the first move.
    QCOMPARE(region.pointAt(660).range, 1500);
    // No trace of the intermediate position at -10 degrees.
    QVERIFY(region.pointAt(580).range < 1500);

    const RegionSteps steps = region.steps();
    // There are two vertices, so indexes 2 and -1 name none, and the calls must leave the steps
    // alone.
    region.moveVertex(2, QPointF(1000, 0));
    region.moveVertex(-1, QPointF(1000, 0));
    QCOMPARE(region.steps(), steps);
}

void TestRegionSteps::vertexTableEdits()
{
    RegionObject region;
    region.setZoneType(RegionType::ProtectionRegionType);
    region.addLine(QLineF(1000, -500, 1000, 500));
    QSignalSpy changed(&region, &AbstractRegionObject::regionChanged);
    // Vertex 0 jumps from step 434 over step 646 to step 660. As the list is in step order it is
    // now number 1, and the return value lets the caller follow it.
    QCOMPARE(region.setVertex(0, QLineF::fromPolar(1200, -30).p2()), 1);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(region.vertexIndexes(), QVector<int>({ 646, 660 }));
    QCOMPARE(region.setVertex(2, QPointF(1000, 0)), -1);
    QCOMPARE(region.setVertex(-1, QPointF(1000, 0)), -1);

    // An index without a vertex is ignored. The deletions after it take one vertex each, and
    // removing the last one empties the zone.
    region.deleteVertex(5);
    QCOMPARE(region.vertexCount(), 2);
    region.deleteVertex(0);
    QCOMPARE(region.vertexIndexes(), QVector<int> { 660 });
    region.deleteVertex(0);
    QVERIFY(region.isEmpty());
}

void TestRegionSteps::validationSeesFullResolution()
{
    RegionObject region;
    region.setId(0);
    region.setZoneType(RegionType::ProtectionRegionType);
    region.setTotalSteps(720);
    // Steps 200 to 202 at 0.5 degrees are steps 400 to 405 of the full array.
    region.setPoints(
        stepsWith(region.steps(), { { 200, 5000 }, { 201, 5000 }, { 202, 5000 } }, { 200, 202 }));
    QStringList errors;
    QVERIFY(!region.validate(&errors));
    // Six steps at 5000 mm are fewer than the nine that pass at this distance. Id 0 is printed as
    // 1.
    QCOMPARE(errors, QStringList { "Protection1 : [400 - 405] Steps should cover at least 2deg." });

    // A coarse muting zone is filled from its master at the same resolution: no gaps.
    const QSharedPointer<RegionObject> master(new RegionObject);
    master->setZoneType(RegionType::ProtectionRegionType);
    master->setTotalSteps(720);
    master->addLine(QLineF(1000, -500, 1000, 500));
    RegionObject muting;
    muting.setId(0);
    muting.setTotalSteps(720);
    muting.setMasterRegion(master);
    muting.setZoneType(RegionType::MutingRegionType);
    RegionSteps holes = muting.steps();
    // Step 270 looks along 0 degrees, inside the master's steps 217 to 323, so there is a master
    // range to fill the hole from.
    holes[270].clear();
    muting.setPoints(holes);
    // validate appends to the list, so the message from the first region has to go before the next
    // check.
    errors.clear();
    QVERIFY(muting.validate(&errors));
    QVERIFY(errors.isEmpty());
    QCOMPARE(muting.regionType()->masterSteps().size(), 541);
}

void TestRegionSteps::unchangedStepsAnnounceNothing()
{
    RegionObject region;
    region.setZoneType(RegionType::ProtectionRegionType);
    region.addLine(QLineF(1000, -500, 1000, 500));
    RegionSteps same = region.steps();
    // Steps compare without their point, so the array counts as unchanged. It is neither stored
    // nor announced, and this point never reaches the region.
    same[540].point = QPointF(1, 1);
    QSignalSpy changed(&region, &AbstractRegionObject::regionChanged);
    region.setPoints(same);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(region.pointAt(540).point, QPointF(1000, 0));
}

void TestRegionSteps::shapeEditsAnnounceOnceAndRedrawOutlines()
{
    RegionObject region;
    region.setZoneType(RegionType::ProtectionRegionType);
    // The minimum range is where the two outlines part: path() leaves out the area nearer than 300
    // mm, fullPath() includes it, so (100, 0) lies in the latter alone.
    region.setMinRange(300);
    QSignalSpy changed(&region, &AbstractRegionObject::regionChanged);
    region.addLine(QLineF(1000, -500, 1000, 500));
    QCOMPARE(changed.count(), 1);
    QVERIFY(region.changeState());
    QVERIFY(region.path().contains(QPointF(900, 0)));
    QVERIFY(region.fullPath().contains(QPointF(100, 0)));
    QVERIFY(!region.path().contains(QPointF(100, 0)));

    region.clear();
    QCOMPARE(changed.count(), 2);
    QVERIFY(!region.path().contains(QPointF(900, 0)));
    QCOMPARE(region.vertexCount(), 0);
}

VAROLAN_TEST(TestRegionSteps)
#include "tst_regionsteps.moc"
