/*
 * Measures area text in both directions, for one area and for a table of 176 rows, and the bytes
 * held by undo snapshots. Each benchmark sets up its own table with three zones per row and draws
 * outlines into it, leaving row 0 undrawn. The timed blocks hold only the conversion, and a check
 * after each confirms that the text or the loaded area is complete enough to count. The manager's
 * version must be set first, since the table setup reads it back.
 */
#include "areas/areatablemodel.h"
#include "areas/regionobject.h"
#include "catalogue/pluginsmanager.h"
#include "testregistry.h"

#include <QtTest>

// Text content of a full area and of a whole area table, and the memory an area's undo
// history holds, on the shipped catalogue.
class BenchAreaTable : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void areaContent();
    void areaSetContent();
    void tableContent();
    void tableSetContent();
    void undoSnapshotMemory();

private:
    // Protection and two warning zones of area `row`, each with a drawn edge.
    static void fillArea(AreaTableModel &table, int row, int distance);
    static void setUpTable(AreaTableModel &table, int rows);
};

void BenchAreaTable::initTestCase()
{
    int model = 0;
    int version = 0;
    PluginsManager::instance()->defaultModelAndVersion(model, version);
    // Only the default version is kept; model 0 replaces the default model.
    PluginsManager::instance()->setModelAndVersion(0, version);
}

void BenchAreaTable::setUpTable(AreaTableModel &table, int rows)
{
    table.setVersionType(PluginsManager::instance()->currentVersion(), SensorTypeInformation::VN);
    table.beginUpdate();
    table.setMaxRange(20000);
    table.setRegionCount(3);
    table.setItemCount(rows);
    table.endUpdate();
    // Area types are updated once the batch has ended, with the zone and row counts in place.
    table.updateAreaTypes(false);
}

void BenchAreaTable::fillArea(AreaTableModel &table, int row, int distance)
{
    const QSharedPointer<AreaObject> area = table.localArea(row);
    for (int zone = 0; zone < area->regionCount(); ++zone) {
        auto *region = qobject_cast<RegionObject *>(area->regionAt(zone));
        // Zones are staggered by 500: a distance of 1000 puts their edges at x = 1000, 1500 and
        // 2000, each with its tip 400 further out.
        const double x = distance + 500 * zone;
        region->addPolygon(QPolygonF({ { x, -1500 }, { x + 400, 0 }, { x, 1500 }, { 0, 0 } }));
    }
}

void BenchAreaTable::areaContent()
{
    AreaTableModel table;
    setUpTable(table, 2);
    fillArea(table, 1, 1000);
    const QSharedPointer<AreaObject> area = table.localArea(1);
    QString text;
    QBENCHMARK
    {
        text = area->content();
    }
    QVERIFY(text.contains(QStringLiteral("WarningCount=2")));
}

void BenchAreaTable::areaSetContent()
{
    AreaTableModel table;
    setUpTable(table, 3);
    fillArea(table, 1, 1000);
    const QString text = table.localContent(1);
    const QSharedPointer<AreaObject> area = table.localArea(2);
    QBENCHMARK
    {
        area->setContent(text);
    }
    // The text came from row 1 and went into row 2, so the first line is left out on both sides
    // and the rest must match.
    QCOMPARE(area->content().section(QLatin1Char('\n'), 1),
             table.localContent(1).section(QLatin1Char('\n'), 1));
}

void BenchAreaTable::tableContent()
{
    AreaTableModel table;
    setUpTable(table, 176);
    for (int row = 1; row < 176; ++row)
        fillArea(table, row, 500 + 10 * row);
    QString text;
    QBENCHMARK
    {
        text = table.localContent();
    }
    // 176 areas leave 175 blank-line gaps between them.
    QCOMPARE(text.count(QStringLiteral("\n\n")), 175);
}

void BenchAreaTable::tableSetContent()
{
    AreaTableModel source;
    setUpTable(source, 176);
    for (int row = 1; row < 176; ++row)
        fillArea(source, row, 500 + 10 * row);
    const QString text = source.localContent();
    AreaTableModel table;
    setUpTable(table, 176);
    QBENCHMARK
    {
        table.setLocalContent(text);
    }
    // The last row stands for the whole load.
    QCOMPARE(table.localContent(175), source.localContent(175));
}

void BenchAreaTable::undoSnapshotMemory()
{
    AreaTableModel table;
    setUpTable(table, 2);
    const QSharedPointer<AreaObject> area = table.localArea(1);
    // Each pass draws 20 further out (800, 820, 840), so successive edits differ; the loop runs
    // until the history holds 50 snapshots.
    for (int edit = 0; area->undoSnapshots().size() < 50; ++edit)
        fillArea(table, 1, 800 + 20 * edit);
    // One pass edits three zones, so this also catches a history that stepped past 50.
    QCOMPARE(area->undoSnapshots().size(), 50);
    // Reports a size in bytes as the result; nothing is timed here.
    QTest::setBenchmarkResult(qreal(area->undoHistoryBytes()), QTest::BytesAllocated);
}

VAROLAN_TEST(BenchAreaTable)
#include "bench_areatable.moc"
