/*
 * Times three edits of one protection region: adding a circle, adding a polygon and dragging a
 * vertex. prepare() gives each benchmark the same region, drawn with a single straight line. The
 * two drawing benchmarks put the saved steps back in every pass, so that passes do not build on
 * one another; the cost of that is part of the time.
 */
#include "areas/regionobject.h"
#include "testregistry.h"

#include <QtTest>

// Editing costs on a full-resolution (1081-step) protection region.
class BenchRegionEdit : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void addCircle();
    void addPolygon();
    void moveVertex();

private:
    static void prepare(RegionObject &region)
    {
        region.setId(0);
        region.setZoneType(RegionType::ProtectionRegionType);
        region.setMaxRange(5300);
        region.addLine(QLineF(1000, -1500, 1000, 1500));
    }
};

void BenchRegionEdit::addCircle()
{
    RegionObject region;
    prepare(region);
    const RegionSteps start = region.steps();
    QBENCHMARK
    {
        region.setPoints(start);
        region.addCircle(QPointF(1500, 200), 600);
    }
    // Step 540 is the middle of steps 0 to 1080. The line alone crosses the x axis at 1000; the
    // circle reaches 1500 + sqrt(600² - 200²), about 2066, there.
    QVERIFY(region.pointAt(540).range > 1000);
}

void BenchRegionEdit::addPolygon()
{
    RegionObject region;
    prepare(region);
    const RegionSteps start = region.steps();
    QPolygonF polygon;
    polygon << QPointF(800, -2000) << QPointF(2500, -1200) << QPointF(3000, 0)
            << QPointF(2500, 1200) << QPointF(800, 2000) << QPointF(800, -2000);
    QBENCHMARK
    {
        region.setPoints(start);
        region.addPolygon(polygon);
    }
    QVERIFY(region.pointAt(540).range >= 3000);
}

void BenchRegionEdit::moveVertex()
{
    RegionObject region;
    prepare(region);
    region.setSelectedVertex(0);
    // Lengths run 1500, 1510, up to 1990 and then start again, so successive moves differ.
    int i = 0;
    QBENCHMARK
    {
        // A drag: every move starts from the snapshot taken when the vertex was picked.
        region.moveVertex(0, QLineF::fromPolar(1500 + (i++ % 50) * 10, 40).p2());
    }
    QVERIFY(region.vertexCount() >= 2);
}

VAROLAN_TEST(BenchRegionEdit)
#include "bench_regionedit.moc"
