/*
 * Checks that PathSampling::flattened gives, element for element, the outline that a plain loop
 * over QPainterPath::pointAtPercent gives. Each data row supplies a path and a point count; the
 * test builds the expected outline with the local helper, then compares coordinates and element
 * types without any tolerance.
 */
#include "areas/pathsampling.h"
#include "testregistry.h"

#include <QtTest>

Q_DECLARE_METATYPE(QPainterPath)

namespace {
// The outline as it was made before: the path measured again for every point.
QPainterPath flattenedPointByPoint(const QPainterPath &path, int count)
{
    QPainterPath result;
    result.moveTo(path.pointAtPercent(0));
    // The fractions stop short of 1: with a count of 7 the last sample lies at 6/7 of the length,
    // and closeSubpath joins it back to the start.
    for (int i = 0; i < count; ++i)
        result.lineTo(path.pointAtPercent(i / double(count)));
    result.closeSubpath();
    return result;
}

QPainterPath sectorPath(double radius, double startAngle, double sweep)
{
    QPainterPath path;
    path.moveTo(0, 0);
    // Angles are in degrees, and a negative sweep runs clockwise: 135.01 with -270.02 ends at
    // -135.01, symmetric about the x axis. arcTo first draws a line from the centre to the start
    // of the arc.
    path.arcTo(QRectF(-radius, -radius, 2 * radius, 2 * radius), startAngle, sweep);
    path.closeSubpath();
    return path;
}
} // namespace

class TestPathSampling : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void flattenedInOnePass_data();
    void flattenedInOnePass();
};

void TestPathSampling::flattenedInOnePass_data()
{
    QTest::addColumn<QPainterPath>("path");
    QTest::addColumn<int>("count");
    QPainterPath lines;
    lines.moveTo(10, 10);
    lines.lineTo(400, 10);
    lines.lineTo(400, 300);
    lines.moveTo(-50, 0); // a second subpath: the gap between them has no length
    lines.lineTo(-50, -80);
    QPainterPath single;
    single.moveTo(3, 4);
    QTest::newRow("field of view") << sectorPath(20000, 135.01, -270.02) << 1000;
    QTest::newRow("minimum range disc") << sectorPath(70, 0, 360) << 1000;
    QTest::newRow("lines and a gap") << lines << 7;
    QTest::newRow("single point") << single << 3;
    QTest::newRow("empty path") << QPainterPath() << 2;
}

void TestPathSampling::flattenedInOnePass()
{
    QFETCH(QPainterPath, path);
    QFETCH(int, count);
    const QPainterPath expected = flattenedPointByPoint(path, count);
    const QPainterPath flattened = PathSampling::flattened(path, count);
    // Equal counts come first, as the loop uses one index for both paths.
    QCOMPARE(flattened.elementCount(), expected.elementCount());
    for (int i = 0; i < expected.elementCount(); ++i) {
        // Exactly the same numbers, not merely close ones.
        const QPainterPath::Element a = flattened.elementAt(i);
        const QPainterPath::Element b = expected.elementAt(i);
        QVERIFY2(a.x == b.x && a.y == b.y && a.type == b.type,
                 qPrintable(QStringLiteral("element %1").arg(i)));
    }
}

VAROLAN_TEST(TestPathSampling)
#include "tst_pathsampling.moc"
