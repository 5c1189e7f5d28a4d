/*
 * Checks the conversion from an angle to a step number and from a step and a range to a point,
 * first on Converter alone and then on a whole scan held by MeasurementResponse. The scan applies
 * its converter to each list index, so the single-step cases explain the expected points of the
 * scan. In the converters used here the numbers act as front step, steps in a full turn, first
 * step and last step.
 */
#include "testregistry.h"

#include "protocol/converter.h"
#include "protocol/measurementresponse.h"

#include <QtTest>

namespace {
// Sines and cosines leave tiny remainders where the exact coordinate is 0, so the points are
// compared with a fixed tolerance on each axis.
bool near(const QPointF &a, const QPointF &b)
{
    return qAbs(a.x() - b.x()) < 1e-6 && qAbs(a.y() - b.y()) < 1e-6;
}
} // namespace

class TestScanGeometry : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void degreeToStep_data();
    void degreeToStep();
    void stepToPoint_data();
    void stepToPoint();
    void pointsOfAScan();
    void noPointsWithoutGeometry();
};

void TestScanGeometry::degreeToStep_data()
{
    QTest::addColumn<double>("degrees");
    QTest::addColumn<int>("step");
    // Half a step is added before rounding: straight ahead is the step after the front step.
    QTest::newRow("front") << 0.0 << 541;
    // v = -540, qRound(-539.5) = -539.
    QTest::newRow("right edge") << -135.0 << 1;
    // With 1440 steps in a turn there are 4 to a degree: 135 gives 540, qRound(540.5) is 541, and
    // 540 + 541 = 1081 is cut to the last step.
    QTest::newRow("left edge clamped") << 135.0 << 1080;
    // -160 gives -640, which rounds to -639 after the half step; 540 - 639 = -99 is raised to the
    // first step.
    QTest::newRow("200 is -160, clamped") << 200.0 << 0;
    QTest::newRow("a full turn") << 360.0 << 541;
    // -370 is taken as -10: -40 steps, qRound(-39.5) = -39, and 540 - 39 = 501.
    QTest::newRow("negative stays negative") << -370.0 << 501;
}

void TestScanGeometry::degreeToStep()
{
    QFETCH(double, degrees);
    const Converter converter(540, 1440, 0, 1080);
    QTEST(converter.degreeToStep(degrees), "step");
}

void TestScanGeometry::stepToPoint_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("range");
    QTest::addColumn<int>("maxRange");
    QTest::addColumn<QPointF>("offset");
    QTest::addColumn<QPointF>("point");
    // Step 1080 lies 540 steps, or 135 degrees, to the left of the front, so a range of 1000 has
    // both coordinates at about 707.1, x negative and y positive.
    const double diagonal = 1000 * std::sqrt(0.5);
    QTest::newRow("front") << 540 << 1000 << -1 << QPointF() << QPointF(1000, 0);
    // Past the last step the last step is taken.
    QTest::newRow("step 1440 is 1080")
        << 1440 << 1000 << -1 << QPointF() << QPointF(-diagonal, diagonal);
    // A negative range adds nothing, so the point is the offset itself.
    QTest::newRow("negative range") << 540 << -5 << -1 << QPointF(7, 9) << QPointF(7, 9);
    // The cap applies to the range before the offset is added. A cap of -1 or 0, as in the other
    // rows, means no cap.
    QTest::newRow("range capped") << 540 << 5000 << 2000 << QPointF(0, 1) << QPointF(2000, 1);
    // (180 - 540) / 4 = -90 degrees. Here y grows to the left, so a point on the right has a
    // negative y.
    QTest::newRow("quarter right") << 180 << 100 << 0 << QPointF() << QPointF(0, -100);
}

void TestScanGeometry::stepToPoint()
{
    QFETCH(int, step);
    QFETCH(int, range);
    QFETCH(int, maxRange);
    QFETCH(QPointF, offset);
    QFETCH(QPointF, point);
    const Converter converter(540, 1440, 0, 1080);
    const QPointF got = converter.stepToPoint(step, range, 0, offset.x(), offset.y(), maxRange);
    QVERIFY2(near(got, point), qPrintable(QStringLiteral("(%1, %2)").arg(got.x()).arg(got.y())));
}

void TestScanGeometry::pointsOfAScan()
{
    MeasurementResponse scan;
    // Eight steps in a turn make 45 degrees each: step 0 points to the right, step 2 straight
    // ahead.
    scan.setConverter(Converter(2, 8, 0, 4));
    scan.setDistances({ 1000, 50, 300 });
    scan.setIntensities({ 20, 10 });
    // Index i is step i; a positive distance offset comes off every distance first.
    const QVector<QPointF> points = scan.toPoints(0, 0, 0, -1, 100);
    QCOMPARE(points.size(), 3);
    QVERIFY(near(points.at(0), QPointF(0, -900)));
    QVERIFY(near(points.at(1), QPointF(0, 0))); // 50 - 100 is below 0
    QVERIFY(near(points.at(2), QPointF(200, 0)));
    // A negative distance offset is ignored: 300 stays 300 and does not become 400.
    QVERIFY(near(scan.toPoints(0, 0, 0, -1, -100).at(2), QPointF(300, 0)));
    // Intensity 20 at step 0 lies at (0, -20), and the offset (1, 2) moves it to (1, -18). Two
    // intensities give two points, whatever the number of distances.
    const QVector<QPointF> second = scan.intensityPoints(0, 1, 2, -1);
    QCOMPARE(second.size(), 2);
    QVERIFY(near(second.at(0), QPointF(1, -18)));

    const MeasurementResponse copy = scan;
    QCOMPARE(copy.toPoints(0, 0, 0, -1, 100), points);
}

void TestScanGeometry::noPointsWithoutGeometry()
{
    MeasurementResponse scan;
    scan.setDistances({ 1000, 1000 });
    // Zero steps in a turn give no angle, so the converter is invalid and the scan yields no
    // points instead of dividing by zero.
    scan.setConverter(Converter(540, 0, 0, 1080));
    QVERIFY(!scan.converter().isValid());
    QVERIFY(scan.toPoints(0, 0, 0, -1, 0).isEmpty());
    scan.setConverter(Converter());
    // A default converter, unlike the one above, is usable and gives a point for each distance.
    QCOMPARE(scan.toPoints(0, 0, 0, -1, 0).size(), 2);
    // Discarding hides the points even though the distances and a usable converter are still
    // there.
    scan.setDiscarded(true);
    QVERIFY(scan.toPoints(0, 0, 0, -1, 0).isEmpty());
    QVERIFY(scan.intensityPoints(0, 0, 0, -1).isEmpty());
}

VAROLAN_TEST(TestScanGeometry)
#include "tst_scangeometry.moc"
