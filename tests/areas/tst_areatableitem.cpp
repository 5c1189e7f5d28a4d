/*
 * Checks a row of the area table, an item holding a local and a remote area, both on its own and
 * inside a table model. Most tests fill a fresh table through the shared helpers, change one row
 * through the item or one of its areas, then read the result back from the model or the areas. The
 * fixture catalogue is the state the tests share, in place from before the first test until after
 * the last.
 */
#include "areatabletesting.h"
#include "regiontesting.h"
#include "testregistry.h"

#include <QSignalSpy>
#include <QtTest>

using namespace AreaTableTesting;

class TestAreaTableItem : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { RegionTesting::useFixtureCatalogue(); }
    void cleanupTestCase() { RegionTesting::restoreCatalogue(); }
    void newItem();
    void contentKeepsAreaNumber();
    void resolution_data();
    void resolution();
    void undoOfDisabledArea();
    void errorClearedBeforeChangeIsAnnounced();
};

void TestAreaTableItem::newItem()
{
    AreaTableItem item(nullptr, nullptr);
    QVERIFY(item.isEnabled(AreaTableItem::LocalAreaType));
    QVERIFY(item.isEnabled(AreaTableItem::RemoteAreaType));
    QVERIFY(!item.isChanged());
    QVERIFY(!item.error());
    QVERIFY(item.isForceValid());
    QVERIFY(item.area(AreaTableItem::LocalAreaType) != item.area(AreaTableItem::RemoteAreaType));
    QCOMPARE(item.preview(AreaTableItem::RemoteAreaType)->area(),
             item.area(AreaTableItem::RemoteAreaType));
}

// Content copied from row 1 begins with "Area=1|", yet row 3 must keep number 3 in both its areas
// and write "Area=3|" when read back. Only the rest, here the comment, is taken over, and one call
// fills the local and the remote area alike.
void TestAreaTableItem::contentKeepsAreaNumber()
{
    AreaTableModel table;
    setUpTable(table, 4);
    table.localArea(1)->setComment(QStringLiteral("from one"));
    const QString text = table.localContent(1);
    QVERIFY(text.startsWith(QStringLiteral("Area=1|")));
    table.item(3)->setContent(text);
    QCOMPARE(table.localArea(3)->id(), 3);
    QCOMPARE(table.remoteArea(3)->id(), 3);
    QCOMPARE(table.localArea(3)->comment(), QStringLiteral("from one"));
    QCOMPARE(table.remoteArea(3)->comment(), QStringLiteral("from one"));
    QVERIFY(table.localContent(3).startsWith(QStringLiteral("Area=3|")));
}

void TestAreaTableItem::resolution_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("resolution");
    QTest::addColumn<double>("totalSteps");
    QTest::addColumn<double>("stepsCount");
    QTest::addColumn<int>("stepsFactor");
    // A full area has 1440 steps per turn and 1081 counted steps. Factor 2 gives 1440 / 2 = 720
    // and, as both end steps stay, 1080 / 2 + 1 = 541; factor 4 gives 360 and 271.
    QTest::newRow("half") << 3 << 1 << 720.0 << 541.0 << 2;
    QTest::newRow("quarter") << 3 << 2 << 360.0 << 271.0 << 4;
    QTest::newRow("unknown is full") << 3 << 5 << 1440.0 << 1081.0 << 1;
    QTest::newRow("reference area stays full") << 0 << 2 << 1440.0 << 1081.0 << 1;
}

void TestAreaTableItem::resolution()
{
    QFETCH(int, row);
    QFETCH(int, resolution);
    AreaTableModel table;
    setUpTable(table, 4);
    table.item(3)->setResolution(2); // so that "unknown" shows a change back to full
    table.item(row)->setResolution(resolution);
    for (const auto &area : { table.localArea(row), table.remoteArea(row) }) {
        QTEST(area->totalSteps(), "totalSteps");
        QTEST(area->stepsCount(), "stepsCount");
        QTEST(area->stepsFactor(), "stepsFactor");
    }
}

void TestAreaTableItem::undoOfDisabledArea()
{
    AreaTableModel table;
    setUpTable(table, 3);
    drawEdge(table.localArea(1), 0, 1000);
    drawEdge(table.localArea(1), 0, 1400);
    QVERIFY(table.canUndo(1));
    table.localArea(1)->setEnabled(false);
    // Disabling hides the undo at the table only: the area itself keeps its history, as the next
    // check shows.
    QVERIFY(!table.canUndo(1));
    QVERIFY(table.localArea(1)->canUndo());
}

void TestAreaTableItem::errorClearedBeforeChangeIsAnnounced()
{
    AreaTableModel table;
    setUpTable(table, 3);
    AreaTableItem *item = table.item(2).data();
    item->setError(true);
    QStringList order;
    // Connected after the error is set, so the list holds only what the edit emits. The bool is
    // written as a number, hence "error 0" for a cleared error.
    connect(item, &AreaTableItem::errorChanged, this,
            [&](bool error) { order << QStringLiteral("error %1").arg(error); });
    connect(item, &AreaTableItem::areaChanged, this,
            [&](AreaTableItem::AreaType type) { order << QStringLiteral("area %1").arg(type); });
    drawEdge(table.localArea(2), 0, 1000);
    // The order matters: a listener to the area change must already find the row without its
    // error.
    QCOMPARE(order, QStringList({ QStringLiteral("error 0"), QStringLiteral("area 1") }));
}

VAROLAN_TEST(TestAreaTableItem)
#include "tst_areatableitem.moc"
