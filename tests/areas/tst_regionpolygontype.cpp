/*
 * Checks the polygon zone strategy on a scan of 1081 steps a quarter degree apart, from 135
 * degrees at step 0 through 0 degrees at step 540 to -135 degrees at step 1080. The cases hand
 * RegionPolygonType a step array with a shape or vertex, then compare ranges, vertex marks and the
 * set of changed steps in the array it returns. The array passed in stays as it was, so one zone
 * can serve as both start and reference. Expected ranges come from crossing a step's ray with an
 * edge and dropping the fraction.
 */
#include "areas/regionpolygontype.h"
#include "regiontesting.h"
#include "testregistry.h"

#include <QtTest>

#include <cmath>

using namespace RegionTesting;

// The cases share no members and can run in any order. Qt Test calls a slot ending in _data before
// the slot of the same name and repeats that slot for each row, handing over the columns by name
// through QFETCH.
class TestRegionPolygonType : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void stepPointOfRangeAndAngle_data();
    void stepPointOfRangeAndAngle();
    void stepRecordKeepsRangeAndAngle();
    void stepPointsAreTheLinesEndsExactly();
    void lineOnEmptyZoneChangesExactlyItsSteps();
    void removingLineCutsBackToIt();
    void lineNearerThanZoneChangesNothing();
    void insertedVertexTruncatesDistance_data();
    void insertedVertexTruncatesDistance();
    void insertedVertexBendsNeighbouringEdges();
    void deletingVertexStraightensEdge();
    void movedVertexReportsItsNewStep();
    void pointsOutsideFieldOfViewChangeNothing();
    void cellBorderBelongsToLowerBound();
    void normalizeCutsRangesAndTrimsEnds();
    void closedPolygonAddsClosingEdge();
    void circleLeavesVertexEveryTenthStep();
    void arcVariantsAndCircleAgree();
    void arcAroundSensorKeepsOnlyCurve();
    void emptyZoneOutlineStaysAtOrigin();
};

void TestRegionPolygonType::stepPointOfRangeAndAngle_data()
{
    // (range cos a, -range sin a): angles counter-clockwise from +x, y growing downwards.
    QTest::addColumn<int>("range");
    QTest::addColumn<double>("angle");
    QTest::addColumn<QPointF>("point");
    QTest::newRow("no range") << 0 << 37.0 << QPointF(0, 0);
    QTest::newRow("along +x") << 1000 << 0.0 << QPointF(1000, 0);
    QTest::newRow("straight ahead, y up") << 1000 << 90.0 << QPointF(0, -1000);
    QTest::newRow("30 degrees") << 3000 << 30.0 << QPointF(2598.076211353316, -1500);
    QTest::newRow("first step of the field, 135")
        << 2000 << 135.0 << QPointF(-1414.2135623730949, -1414.2135623730949);
    QTest::newRow("last step of the field, -135")
        << 2000 << -135.0 << QPointF(-1414.2135623730949, 1414.2135623730949);
    QTest::newRow("behind the sensor") << 500 << 180.0 << QPointF(-500, 0);
    QTest::newRow("fine step, 0.25") << 20000 << 0.25 << QPointF(19999.809614415, -87.266185695);
}

void TestRegionPolygonType::stepPointOfRangeAndAngle()
{
    QFETCH(int, range);
    QFETCH(double, angle);
    QFETCH(QPointF, point);
    const QPointF derived = RegionPoint(false, range, angle).point;
    // A millionth of a millimetre: the worked points carry no more digits.
    QVERIFY2(
        QLineF(derived, point).length() < 1e-6,
        qPrintable(
            QStringLiteral("(%1, %2)").arg(derived.x(), 0, 'f', 9).arg(derived.y(), 0, 'f', 9)));
    // polarPoint is the static route to the same point; checking it beside the constructor keeps
    // the two from drifting apart.
    QVERIFY(QLineF(RegionPoint::polarPoint(range, angle), point).length() < 1e-6);
}

void TestRegionPolygonType::stepPointsAreTheLinesEndsExactly()
{
    // Every angle of the three layouts and some others, asked twice (the second time the
    // direction is known): the very numbers a line from the origin turned to the angle and
    // stretched to the range ends at.
    QVector<double> angles = { 0.0, -0.0, 37.0, 180.0, 359.75, 1e-9, -720.5 };
    for (const double resolution : { 0.25, 0.5, 1.0 }) {
        // 135 / 0.25 gives 540 steps on either side of zero, 135 / 1.0 gives 135. Counting in
        // whole steps makes sure both ends of the field are in the list.
        const int half = qRound(135 / resolution);
        for (int k = -half; k <= half; ++k)
            angles.append(k * resolution);
    }
    // The second round would expose a remembered direction that differs from the first one in the
    // last bit or in the sign of a zero. The list holds 0.0 and -0.0, which compare equal.
    for (int round = 0; round < 2; ++round) {
        for (const double angle : qAsConst(angles)) {
            for (const int range : { 1, 5300, 20000, -40 }) {
                // The starting line needs a length, since QLineF cannot turn or stretch a null
                // line. Angle comes before length, because another order could round differently
                // in the last bit.
                QLineF line(0.0, 0.0, 100.0, 100.0);
                line.setAngle(angle);
                line.setLength(range);
                const QPointF point = RegionPoint::polarPoint(range, angle);
                // Plain == is used because QCOMPARE is fuzzy for doubles. signbit is needed as
                // well, since 0.0 == -0.0 holds.
                QVERIFY2(point.x() == line.p2().x() && point.y() == line.p2().y()
                             && std::signbit(point.x()) == std::signbit(line.p2().x())
                             && std::signbit(point.y()) == std::signbit(line.p2().y()),
                         qPrintable(QStringLiteral("%1 at %2").arg(range).arg(angle)));
            }
        }
    }
}

void TestRegionPolygonType::stepRecordKeepsRangeAndAngle()
{
    const RegionPoint up(true, 1000, 90.0);
    QVERIFY(qAbs(up.point.x()) < 1e-9);
    QCOMPARE(up.point.y(), -1000.0);
    QCOMPARE(RegionPoint(false, 0, 37.0).point, QPointF());

    RegionPoint step = up;
    // A negative range is refused and 1000 stays, yet the vertex mark is dropped. The mark is
    // therefore set again before the next check.
    step.setRange(-5);
    QCOMPARE(step.range, 1000);
    QVERIFY(!step.isVertex);
    step.isVertex = true;
    // Range 0 moves the point to the origin and drops the mark, since an empty step cannot be a
    // vertex. The angle survives, so the step still knows its ray.
    step.setRange(0);
    QCOMPARE(step.point, QPointF());
    QCOMPARE(step.angle, 90.0);
    QVERIFY(!step.isVertex);

    RegionPoint moved = up;
    // Equality ignores the point, which is derived from range and angle, so overwriting that field
    // leaves the record equal to its original.
    moved.point = QPointF(5, 5);
    QCOMPARE(moved, up);
    // Just the distance is taken over: the root of 300 * 300 + 400 * 400 is 500. The step keeps
    // its own 90 degrees although the given point lies at about 53 degrees.
    moved.setPoint(QPointF(300, -400));
    QCOMPARE(moved.range, 500);
    QCOMPARE(moved.angle, 90.0);
}

void TestRegionPolygonType::lineOnEmptyZoneChangesExactlyItsSteps()
{
    RegionPolygonType type;
    const RegionSteps empty = emptySteps();
    // The line's ends lie at atan(500 / 1000) = 26.57 degrees, 106.3 steps from step 540, so 106
    // whole steps on either side are hit: 434 to 646.
    const RegionSteps steps = type.addLine(empty, QLineF(1000, -500, 1000, 500));

    const QVector<int> changed = changedSteps(empty, steps);
    QCOMPARE(changed.first(), 434);
    QCOMPARE(changed.last(), 646);
    // With first and last known, the size proves that the changed steps form one run without gaps.
    QCOMPARE(changed.size(), 646 - 434 + 1);
    QCOMPARE(steps.at(540).range, 1000);
    // 1000 / cos 26.5 = 1117.4, stored as 1117.
    QCOMPARE(steps.at(434).range, 1117);
    QCOMPARE(steps.at(646).range, 1117);
    QCOMPARE(steps.at(433).range, 0);
    QCOMPARE(steps.at(647).range, 0);
    QCOMPARE(vertexIndexes(steps), QVector<int>({ 434, 646 }));
}

void TestRegionPolygonType::removingLineCutsBackToIt()
{
    RegionPolygonType type;
    const RegionSteps zone = type.addLine(emptySteps(), QLineF(1000, -500, 1000, 500));
    // Cutting an empty zone must not create steps at the cut line's distance.
    QCOMPARE(type.removeLine(emptySteps(), QLineF(500, -100, 500, 100)), emptySteps());

    const RegionSteps cut = type.removeLine(zone, QLineF(500, -100, 500, 100));
    QCOMPARE(cut.at(540).range, 500);
    // 500 / cos 10 = 507.7; the fraction is dropped, not rounded.
    QCOMPARE(cut.at(500).range, 507); // 10 degrees
    // Beyond the cut line's reach (11.3 degrees) the first line stays.
    QCOMPARE(cut.at(460).range, zone.at(460).range);
    QCOMPARE(cut.at(434).range, 1117);
    QCOMPARE(cut.at(646).range, 1117);
    const QVector<int> vertices = vertexIndexes(cut);
    QCOMPARE(vertices.first(), 434);
    QCOMPARE(vertices.last(), 646);
    QCOMPARE(vertices.size(), 6); // both ends of the zone and of the cut run
    for (int i : vertices)
        QVERIFY(cut.at(i).range > 0);
}

void TestRegionPolygonType::lineNearerThanZoneChangesNothing()
{
    RegionPolygonType type;
    const RegionSteps zone = type.addLine(emptySteps(), QLineF(1000, -500, 1000, 500));
    // Adding keeps the farther range of a step. The new line lies at 500 mm, inside the zone's
    // 1000 mm, so the zone comes back equal.
    QCOMPARE(type.addLine(zone, QLineF(500, -200, 500, 200)), zone);
}

void TestRegionPolygonType::insertedVertexTruncatesDistance_data()
{
    QTest::addColumn<double>("distance");
    QTest::addColumn<int>("range");
    QTest::addColumn<bool>("vertex");
    QTest::newRow("12.9 mm") << 12.9 << 12 << true;
    // 0.7 truncates to range 0, and a step without range carries no mark, so the array stays
    // unchanged.
    QTest::newRow("0.7 mm") << 0.7 << 0 << false;
    QTest::newRow("1500 mm") << 1500.0 << 1500 << true;
}

void TestRegionPolygonType::insertedVertexTruncatesDistance()
{
    QFETCH(double, distance);
    QFETCH(int, range);
    QFETCH(bool, vertex);
    RegionPolygonType type;
    // Slightly off the step's own ray: the vertex still lands on step 540's ray.
    const QPointF point = QLineF::fromPolar(distance, 0.1).p2();
    // 0.1 degrees is less than half a step (0.125) from step 540, so that step takes the vertex
    // and keeps its own angle of 0.0.
    const RegionSteps steps = type.insertVertex(emptySteps(), point);
    QCOMPARE(steps.at(540).range, range);
    QCOMPARE(steps.at(540).angle, 0.0);
    QCOMPARE(vertexIndexes(steps), vertex ? QVector<int> { 540 } : QVector<int> {});
    QCOMPARE(changedSteps(emptySteps(), steps).size(), range > 0 ? 1 : 0);
}

void TestRegionPolygonType::insertedVertexBendsNeighbouringEdges()
{
    RegionPolygonType type;
    const RegionSteps arc = withRun(emptySteps(), 500, 580, 1000); // 10 to -10 degrees
    const RegionSteps steps = type.insertVertex(arc, QPointF(2000, 0));
    QCOMPARE(vertexIndexes(steps), QVector<int>({ 500, 540, 580 }));
    QCOMPARE(steps.at(540).range, 2000);
    // Step 520 (5 degrees) now lies on the edge from (2000, 0) to the vertex at 10 degrees.
    QCOMPARE(steps.at(520).range, 1328);
    // The vertex at 10 degrees is (984.8, -173.6). The edge to it from (2000, 0) crosses the 5
    // degree ray at x = 1323.2, and 1323.2 / cos 5 = 1328.3. Step 560 is the mirror image at -5
    // degrees.
    QCOMPARE(steps.at(560).range, 1328);
    QCOMPARE(steps.at(500).range, 1000);
    // The neighbouring vertices are the fixed ends of the two new edges, so the change stops one
    // step short of them.
    QCOMPARE(changedSteps(arc, steps).first(), 501);
    QCOMPARE(changedSteps(arc, steps).last(), 579);
}

void TestRegionPolygonType::deletingVertexStraightensEdge()
{
    RegionPolygonType type;
    const RegionSteps zone = type.addLine(emptySteps(), QLineF(1000, -500, 1000, 500));
    const RegionSteps bent = type.insertVertex(zone, QPointF(2000, 0));
    QCOMPARE(bent.at(540).range, 2000);

    const RegionSteps straight = type.deleteVertex(bent, bent.at(540).point);
    QCOMPARE(vertexIndexes(straight), QVector<int>({ 434, 646 }));
    // The tolerance is needed because the new edge runs between end points with truncated ranges
    // (1117 for 1117.4), slightly inside the original line.
    for (int i = 435; i < 646; ++i)
        QVERIFY2(qAbs(straight.at(i).range - zone.at(i).range) <= 1,
                 qPrintable(QString::number(i)));

    // A lone vertex has no neighbours to join with an edge, so deleting it empties the zone.
    const RegionSteps single = type.insertVertex(emptySteps(), QPointF(1000, 0));
    QCOMPARE(type.deleteVertex(single, QPointF(1000, 0)), emptySteps());
}

void TestRegionPolygonType::movedVertexReportsItsNewStep()
{
    RegionPolygonType type;
    const RegionSteps zone = type.addLine(emptySteps(), QLineF(1000, -500, 1000, 500));
    // moveVertex takes the step by reference and writes back where the vertex landed: -30 degrees
    // is 120 steps past step 540, hence 660.
    int step = 646;
    // From -26.5 degrees out to -30 degrees at 1500 mm.
    const RegionSteps moved = type.moveVertex(zone, step, QLineF::fromPolar(1500, -30.0).p2());
    QCOMPARE(step, 660);
    QCOMPARE(moved.at(660).range, 1500);
    QCOMPARE(vertexIndexes(moved), QVector<int>({ 434, 660 }));
    QCOMPARE(moved.at(661).range, 0);
}

void TestRegionPolygonType::pointsOutsideFieldOfViewChangeNothing()
{
    RegionPolygonType type;
    RegionSteps raw = emptySteps();
    raw[10].setPolar(30000, raw.at(10).angle); // not normalised: beyond the maximum, no vertex
    // This point lies at 180 degrees, outside the field. The calls must return the array
    // untouched, not even normalised; otherwise step 10, which has a range but no vertex, would be
    // emptied.
    const QPointF behind(-1000, 0);
    QCOMPARE(type.stepIndexOf(raw, behind), -1);
    QCOMPARE(type.insertVertex(raw, behind), raw);
    QCOMPARE(type.deleteVertex(raw, behind), raw);
    int step = 10;
    QCOMPARE(type.moveVertex(raw, step, behind), raw);
    QCOMPARE(step, 10);
}

void TestRegionPolygonType::cellBorderBelongsToLowerBound()
{
    RegionPolygonType type;
    const RegionSteps steps = emptySteps();
    // 0.125 degrees lies between step 540 (0) and step 539 (0.25).
    QCOMPARE(type.stepIndexOf(steps, QPointF(1000, 0)), 540);
    QCOMPARE(type.stepIndexOf(steps, QLineF::fromPolar(1000, 0.125).p2()), 539);
    // A cell reaches half a step to either side and includes its lower angle: step 540 runs from
    // -0.125 up to, but not including, 0.125, which belongs to step 539.
    QCOMPARE(type.stepIndexOf(steps, QLineF::fromPolar(1000, 0.1249).p2()), 540);
    QCOMPARE(type.stepIndexOf(steps, QLineF::fromPolar(1000, 135.1).p2()), 0);
    // The outer cells reach half a step past the field: 135.1 is below 135.125 and still step 0,
    // while -135.2 is past -135.125 and has no step.
    QCOMPARE(type.stepIndexOf(steps, QLineF::fromPolar(1000, -135.2).p2()), -1);
}

void TestRegionPolygonType::normalizeCutsRangesAndTrimsEnds()
{
    RegionPolygonType type;
    RegionSteps steps = emptySteps();
    steps[5].setPolar(700, steps.at(5).angle); // before the first vertex
    steps[100] = RegionPoint(true, 25000, steps.at(100).angle);
    // A range below zero becomes 0, but this gap does not end the zone, because vertices 100 and
    // 102 enclose it.
    steps[101].setPolar(-40, steps.at(101).angle);
    steps[102] = RegionPoint(true, 900, steps.at(102).angle);
    steps[900].setPolar(800, steps.at(900).angle); // after the last vertex

    const RegionSteps normal = type.normalize(steps);
    QCOMPARE(normal.at(100).range, 20000);
    QCOMPARE(normal.at(101).range, 0);
    QCOMPARE(normal.at(102).range, 900);
    QCOMPARE(normal.at(5).range, 0);
    QCOMPARE(normal.at(900).range, 0);
    QCOMPARE(vertexIndexes(normal), QVector<int>({ 100, 102 }));

    // Trimming goes by the first and last vertex, so an array with ranges but no marks empties
    // completely.
    steps[100].isVertex = steps[102].isVertex = false;
    QCOMPARE(type.normalize(steps), emptySteps());
}

void TestRegionPolygonType::closedPolygonAddsClosingEdge()
{
    RegionPolygonType type;
    QPolygonF open;
    // The 35 degree ray meets x = 500 at 500 / cos 35 = 610.4 and y = -500 at 500 / sin 35 =
    // 871.7. It misses the side x = 1000, which ends at y = -500 while the ray is at -700 there.
    // Where two edges are hit, the farther one counts.
    open << QPointF(1000, -500) << QPointF(1000, 500) << QPointF(500, 500) << QPointF(500, -500);
    QPolygonF closed = open;
    closed << open.first();
    // Step 400 looks at 35 degrees: the open shape ends at x = 500, the closed one at y = -500.
    QCOMPARE(type.addPolygon(emptySteps(), open).at(400).range, 610);
    QCOMPARE(type.addPolygon(emptySteps(), closed).at(400).range, 871);
    // A single point has no edge, so nothing is added.
    QCOMPARE(type.addPolygon(emptySteps(), QPolygonF() << QPointF(1000, 0)), emptySteps());
}

void TestRegionPolygonType::circleLeavesVertexEveryTenthStep()
{
    RegionPolygonType type;
    const RegionSteps steps = type.addCircle(emptySteps(), QPointF(2000, 0), 500);
    const QVector<int> changed = changedSteps(emptySteps(), steps);
    // The circle spans asin(500 / 2000) = 14.48 degrees either side: steps 482 to 598.
    QVERIFY(qAbs(changed.first() - 482) <= 1);
    QVERIFY(qAbs(changed.last() - 598) <= 1);
    QVERIFY(qAbs(steps.at(540).range - 2500) <= 1);
    // The two ends are left out of the loop because they are vertices wherever they fall, multiple
    // of ten or not.
    for (int i = changed.first() + 1; i < changed.last(); ++i)
        QCOMPARE(steps.at(i).isVertex, i % 10 == 0);
    QVERIFY(steps.at(changed.first()).isVertex);
    QVERIFY(steps.at(changed.last()).isVertex);
}

void TestRegionPolygonType::arcVariantsAndCircleAgree()
{
    RegionPolygonType type;
    const QPointF centre(2000, 300);
    const RegionSteps circle = type.addCircle(emptySteps(), centre, 500);
    // Equal start and end angles mean the full circle, not an empty arc.
    QCOMPARE(type.addArc(emptySteps(), centre, 500, 30, 30), circle);
    // A sweep of a whole turn is a pie of 360 degrees: the far side is the circle's.
    const RegionSteps turn = type.addArc(emptySteps(), centre, 500, 10, 370);
    QCOMPARE(changedSteps(emptySteps(), turn), changedSteps(emptySteps(), circle));
    for (int i : changedSteps(emptySteps(), circle))
        QVERIFY2(qAbs(turn.at(i).range - circle.at(i).range) <= 1, qPrintable(QString::number(i)));

    // Step 574 looks at the centre (-8.5 degrees): cut back to the small circle's near side.
    const RegionSteps cut = type.removeCircle(circle, centre, 200);
    QVERIFY(qAbs(cut.at(574).range - (2022 - 200)) <= 1);
    // Step 530 (2.5 degrees) is 11 degrees off the centre, outside the small circle's asin(200 /
    // 2022) = 5.7 degrees, so it keeps its range.
    QCOMPARE(cut.at(530).range, circle.at(530).range);
}

void TestRegionPolygonType::arcAroundSensorKeepsOnlyCurve()
{
    RegionPolygonType type;
    // With the centre at the sensor, the straight sides of the pie would run along rays. The
    // outline therefore leaves the centre out and the curve alone remains.
    const QPolygonF outline = RegionPolygonType::arcPolygon(QPointF(), 1000, -45, 45);
    QVERIFY(!outline.contains(QPointF()));
    const RegionSteps steps = type.addArc(emptySteps(), QPointF(), 1000, -45, 45);
    // The outline is a polygon, so its chords dip slightly below the radius; 2 mm short of 1000 is
    // accepted.
    QVERIFY(steps.at(540).range >= 998 && steps.at(540).range <= 1000);
    QVERIFY(steps.at(400).range >= 998); // 35 degrees
    QCOMPARE(steps.at(300).range, 0); // 60 degrees
    QCOMPARE(steps.at(780).range, 0);
}

void TestRegionPolygonType::emptyZoneOutlineStaysAtOrigin()
{
    RegionPolygonType type;
    const QPainterPath path = type.path(emptySteps());
    // QPainterPath counts as empty when it holds nothing but a move, so the outline must still
    // have elements although they collapse to the origin.
    QVERIFY(!path.isEmpty());
    QCOMPARE(path.boundingRect(), QRectF());

    const RegionSteps zone = type.addLine(emptySteps(), QLineF(1000, -500, 1000, 500));
    QVERIFY(type.path(zone).contains(QPointF(900, 0)));
    QVERIFY(!type.path(zone).contains(QPointF(1100, 0)));
}

// The .moc include that follows is needed because the Q_OBJECT class is declared in a source file,
// not in a header.
VAROLAN_TEST(TestRegionPolygonType)
#include "tst_regionpolygontype.moc"
