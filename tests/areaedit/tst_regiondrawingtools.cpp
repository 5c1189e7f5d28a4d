/*
 * Feeds shape signals by hand from a PlotAreaForm into RegionDrawingTools and looks at what
 * reaches the region. One test swaps and removes the plotter to show that only the current one is
 * listened to. The other runs a table of conditions under which drawing must or must not go
 * through. The tools get a bare pointer to the region, while the test keeps ownership.
 */
#include "areaedit/plotareaform.h"
#include "areaedit/qgraphicsselectablepathitem.h"
#include "areaedit/regiondrawingtools.h"
#include "regionediting.h"
#include "testregistry.h"

#include <QtTest>

using namespace RegionEditing;

class TestRegionDrawingTools : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void followsOnlyTheCurrentPlot();
    void leavesTheRegionAlone_data();
    void leavesTheRegionAlone();
};

void TestRegionDrawingTools::followsOnlyTheCurrentPlot()
{
    PlotAreaForm first;
    PlotAreaForm second;
    auto region = makeRegion(RegionType::WarningRegionType);
    QGraphicsSelectablePathItem outline;
    RegionDrawingTools tools;
    tools.setRegion(region.data());
    tools.setOutline(&outline);
    tools.setPlotter(&first);
    tools.setPlotter(&second);
    emit first.onCircleReady(DrawToolFrame::Add, QPointF(), QPointF(0, 1000));
    QVERIFY(region->isEmpty());
    emit second.onCircleReady(DrawToolFrame::Add, QPointF(), QPointF(0, 1000));
    QVERIFY(!region->isEmpty());

    // Kept so that a Remove sent by the detached plotter can be shown to change nothing.
    const auto drawn = region->steps();
    tools.setPlotter(nullptr);
    emit second.onCircleReady(DrawToolFrame::Remove, QPointF(), QPointF(0, 500));
    QCOMPARE(region->steps(), drawn);
    // The same signal does change the steps once the plotter is back, so the equality above is due
    // to the detaching and not to the shape.
    tools.setPlotter(&second);
    emit second.onCircleReady(DrawToolFrame::Remove, QPointF(), QPointF(0, 500));
    QVERIFY(region->steps() != drawn);
}

void TestRegionDrawingTools::leavesTheRegionAlone_data()
{
    QTest::addColumn<bool>("allowed");
    QTest::addColumn<bool>("outlineShown");
    QTest::addColumn<bool>("regionDeleted");
    QTest::addColumn<bool>("drawn");
    QTest::newRow("allowed and shown") << true << true << false << true;
    QTest::newRow("owner says no") << false << true << false << false;
    QTest::newRow("outline hidden") << true << false << false << false;
    QTest::newRow("region deleted") << true << true << true << false;
}

void TestRegionDrawingTools::leavesTheRegionAlone()
{
    QFETCH(bool, allowed);
    QFETCH(bool, outlineShown);
    QFETCH(bool, regionDeleted);
    QFETCH(bool, drawn);
    PlotAreaForm plot;
    auto region = makeRegion(RegionType::WarningRegionType);
    QGraphicsSelectablePathItem outline;
    outline.setVisible(outlineShown);
    RegionDrawingTools tools;
    tools.setPlotter(&plot);
    tools.setRegion(region.data());
    tools.setOutline(&outline);
    tools.setCondition([allowed] { return allowed; });
    // Deleted while still set in the tools, so the signals below arrive with no region. The final
    // comparison is then skipped, and getting through the emits is the test.
    if (regionDeleted)
        region.reset();
    emit plot.onLineReady(DrawToolFrame::Add, QPointF(1000, -1000), QPointF(1000, 1000));
    emit plot.onSquareReady(DrawToolFrame::Add,
                            { QPointF(500, -500), QPointF(500, 500), QPointF(900, 500) });
    emit plot.onArcReady(DrawToolFrame::Add, QPointF(), 2000, 10, 80);
    emit plot.onSelectReady(DrawToolFrame::Add, QPointF(), QPointF());
    if (region)
        QCOMPARE(!region->isEmpty(), drawn);
}

VAROLAN_TEST(TestRegionDrawingTools)
#include "tst_regiondrawingtools.moc"
