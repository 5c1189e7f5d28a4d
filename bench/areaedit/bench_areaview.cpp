#include "areaedit/areaview.h"
#include "areaedit/ktoolbox.h"
#include "areaedit/plotareaform.h"
#include "areaedit/regionview.h"
#include "areas/areaobject.h"
#include "areas/regionfactory.h"
#include "areas/regionobject.h"
#include "catalogue/pluginsmanager.h"
#include "scriptedprompter.h"
#include "testregistry.h"

#include <QtTest>

#include <cmath>
#include <ctime>
#include <functional>

// The region editors at full size: the release of a vertex drag on a region of about 1081
// vertices shown in the area view (region change, area snapshot, tables, pages, handles,
// validation), the paste of a 1081-line outline into that view, and a taught outline of 1081
// points turned into steps and corner vertices. Budgets: 5 ms a release, 50 ms a paste.
class BenchAreaView : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void dragReleaseOnAFullRegion();
    void outlinePasteIntoTheAreaView();
    void taughtOutlineIntoSteps();
    void editorsOfAnArea();

private:
    // Any message of the region pages is answered, never waited for.
    ScriptedPrompter m_prompter;
};

namespace {

// Every step a vertex on a wavy outline, so no two neighbours lie on one line.
void fillEveryStep(RegionObject &region)
{
    for (int s = 0; s < region.pointCount(); ++s) {
        RegionPoint &step = region.pointRef(s);
        step.setPolar(3000 + int(400 * std::sin(s / 7.0)), step.angle);
        step.isVertex = true;
    }
    region.updatePoints();
}

// A protection and a warning zone, the warning zone a vertex on every step, shown in an area
// view with its plot.
struct FullAreaView
{
    FullAreaView()
        : factory(PluginsManager::instance()->createRegionFactory(nullptr)),
          area(new AreaObject(nullptr, factory.data()))
    {
        area->setId(1);
        area->setEnabled(true);
        area->setProtectionCount(1);
        area->setWarningCount(1);
        region = qobject_cast<RegionObject *>(area->region(RegionType::WarningRegionType, 0));
        if (!region)
            return;
        region->beginUpdate();
        fillEveryStep(*region);
        region->endUpdate();
        view.setPlotter(&plot);
        view.setArea(area);
        view.resetSelection();
        view.show();
    }

    QScopedPointer<AbstractRegionFactory> factory;
    QSharedPointer<AreaObject> area;
    RegionObject *region = nullptr;
    PlotAreaForm plot;
    AreaView view;
};

// CPU time of this thread per run of the work over `runs` runs, in milliseconds: on a loaded
// machine steadier than the wall time the benchmark itself reports.
double threadCpuMsPerRun(const std::function<void()> &work, int runs)
{
    timespec before {};
    timespec after {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &before);
    for (int run = 0; run < runs; ++run)
        work();
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &after);
    return ((after.tv_sec - before.tv_sec) * 1e3 + (after.tv_nsec - before.tv_nsec) / 1e6) / runs;
}

} // namespace

void BenchAreaView::dragReleaseOnAFullRegion()
{
    FullAreaView shown;
    RegionObject *region = shown.region;
    QVERIFY(region);
    AreaView &view = shown.view;
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    RegionView *editor = view.regionView(1);
    view.toolBox()->setCurrentIndex(1);
    QVERIFY(region->vertexCount() > 1000);
    int shift = 0;
    const auto release = [&] {
        QMetaObject::invokeMethod(editor, "controlSelectionChanged", Q_ARG(int, 500));
        const QPointF start = region->vertex(500);
        editor->itemPositionChange(500, start + QPointF(++shift % 2 ? 30 : -30, 0), true, false,
                                   false, false);
        QMetaObject::invokeMethod(editor, "regionControlPlaced", Q_ARG(int, 500));
    };
    QBENCHMARK
    {
        release();
    }
    qInfo("drag release: %.2f ms of CPU each", threadCpuMsPerRun(release, 20));
}

void BenchAreaView::outlinePasteIntoTheAreaView()
{
    FullAreaView shown;
    RegionObject *region = shown.region;
    QVERIFY(region);
    AreaView &view = shown.view;
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.toolBox()->setCurrentIndex(1);
    // Two outlines of a vertex on every step, pasted in turn so that each paste changes the
    // whole zone.
    QString outlines[2];
    for (int kind = 0; kind < 2; ++kind) {
        QStringList lines;
        for (int step = 0; step < 1081; ++step) {
            const double theta = (step / 4.0 - 45.0) * M_PI / 180.0;
            const double radius = 2000.0 + (step % 50) * 10.0 + 300 * kind;
            lines.append(QStringLiteral("%1\t%2")
                             .arg(radius * std::cos(theta), 0, 'f', 1)
                             .arg(radius * std::sin(theta), 0, 'f', 1));
        }
        outlines[kind] = lines.join(QLatin1Char('\n'));
    }
    int round = 0;
    const auto paste = [&] { view.pasteContent(outlines[++round % 2], 1, true); };
    QBENCHMARK
    {
        paste();
    }
    qInfo("outline paste: %.2f ms of CPU each", threadCpuMsPerRun(paste, 10));
    QVERIFY(region->vertexCount() > 1000);
}

void BenchAreaView::taughtOutlineIntoSteps()
{
    RegionObject region;
    region.setZoneType(RegionType::WarningRegionType);
    region.setMaxRange(20000.0);
    QVector<QPointF> outline;
    for (int s = 0; s < region.pointCount(); ++s) {
        const double range = 3000 + 400 * std::sin(s / 50.0);
        outline.append(RegionPoint::polarPoint(range, region.pointAt(s).angle));
    }
    RegionView view;
    view.setRegion(&region);
    QBENCHMARK
    {
        view.applyTaughtOutline(outline);
    }
    QVERIFY(region.vertexCount() > 0);
}

// The editors of an area of a protection and two warning zones, made in a shown view as the
// Area step makes them for the area the user selects (the first visit, or another area).
void BenchAreaView::editorsOfAnArea()
{
    QScopedPointer<AbstractRegionFactory> factory(
        PluginsManager::instance()->createRegionFactory(nullptr));
    const auto threeZones = [&factory] {
        QSharedPointer<AreaObject> area(new AreaObject(nullptr, factory.data()));
        area->setId(1);
        area->setEnabled(true);
        area->setProtectionCount(1);
        area->setWarningCount(2);
        return area;
    };
    const QSharedPointer<AreaObject> area = threeZones();
    const QSharedPointer<AreaObject> none = QSharedPointer<AreaObject>::create(nullptr, nullptr);
    PlotAreaForm plot;
    AreaView view;
    view.setPlotter(&plot);
    view.resize(300, 700);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const auto build = [&] {
        // An area without zones takes the pages away; the next makes them anew.
        view.setArea(none);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        view.setArea(area);
        QCoreApplication::processEvents();
    };
    build();
    QCOMPARE(view.toolBox()->count(), 3);
    QBENCHMARK
    {
        build();
    }
    qInfo("%.2f ms thread CPU for the three editors", threadCpuMsPerRun(build, 20));
}

VAROLAN_TEST(BenchAreaView)
#include "bench_areaview.moc"
