#include "areas/areatablemodel.h"
#include "areas/pathsampling.h"
#include "areas/regionobject.h"
#include "catalogue/pluginsmanager.h"
#include "testregistry.h"

#include <QtTest>

// Area tables at each model's full size on the shipped catalogue: building a table whose
// every zone is empty (what a page makes before anything is loaded), opening a full
// configuration into such a table, and the undo snapshot an edit of a full area takes; and
// the outline of the sensor's field of view, flattened point by point and in one pass.
class BenchFullTables : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanupTestCase();
    void emptyTable_data();
    void emptyTable();
    void openConfiguration_data();
    void openConfiguration();
    void undoSnapshot();
    void flattenFieldOfView_data();
    void flattenFieldOfView();

private:
    static void addFullSizes();
    // A table laid out as the area page lays out its own, with `areas` areas besides the
    // reference area and every zone empty.
    static void buildEmptyTable(AreaTableModel &table, int model, int version, int areas);
    // The text of a table of that size whose every zone covers every scan step.
    static QString filledContent(int model, int version, int areas);
};

void BenchFullTables::cleanupTestCase()
{
    PluginsManager::instance()->setModelAndVersion(0, 0);
}

void BenchFullTables::addFullSizes()
{
    using S = SensorTypeInformation;
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("areas");
    QTest::newRow("VN 2.4.x, 128 areas") << int(S::VN) << 7 << 128;
    QTest::newRow("VNQ 1.4, 128 areas") << int(S::VNQ) << 5 << 128;
    QTest::newRow("RTV, 176 areas") << int(S::RTV) << 0 << 176;
    QTest::newRow("RTVQ, 176 areas") << int(S::RTVQ) << 1 << 176;
}

void BenchFullTables::buildEmptyTable(AreaTableModel &table, int model, int version, int areas)
{
    using S = SensorTypeInformation;
    table.setVersionType(version, S::SensorModel(model));
    QPainterPath field;
    field.addEllipse(QPointF(), 20000, 20000);
    table.beginUpdate();
    table.setFieldOfView(field);
    table.setMinRange(0);
    table.setMaxRange(20000);
    table.setProtectionRange(5300);
    table.setWarningRange(20000);
    table.setRegionCount(model == S::VN || model == S::VNQ ? 3 : 1);
    table.setItemCount(areas + 1);
    table.endUpdate();
    table.updateAreaTypes(true);
    table.resetUndoState();
}

QString BenchFullTables::filledContent(int model, int version, int areas)
{
    AreaTableModel table;
    buildEmptyTable(table, model, version, areas);
    for (int row = 1; row <= areas; ++row) {
        const QSharedPointer<AreaObject> area = table.localArea(row);
        for (int zone = 0; zone < area->regionCount(); ++zone) {
            auto *region = qobject_cast<RegionObject *>(area->regionAt(zone));
            region->addCircle(QPointF(), 1000 + 10 * row + 400 * zone);
        }
    }
    return table.localContent();
}

void BenchFullTables::emptyTable_data()
{
    addFullSizes();
}

void BenchFullTables::emptyTable()
{
    QFETCH(int, model);
    QFETCH(int, version);
    QFETCH(int, areas);
    PluginsManager::instance()->setModelAndVersion(model, version);
    int rows = 0;
    QBENCHMARK
    {
        AreaTableModel table;
        buildEmptyTable(table, model, version, areas);
        rows = table.rowCount();
    }
    QCOMPARE(rows, areas + 1);
}

void BenchFullTables::openConfiguration_data()
{
    using S = SensorTypeInformation;
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("areas");
    QTest::newRow("VN 2.4.x, 128 areas") << int(S::VN) << 7 << 128;
    QTest::newRow("RTVQ, 176 areas") << int(S::RTVQ) << 1 << 176;
}

// Both versions of every row loaded from one text, as a page shows an opened project, and
// the row states asked once: the model's part of opening a configuration.
void BenchFullTables::openConfiguration()
{
    QFETCH(int, model);
    QFETCH(int, version);
    QFETCH(int, areas);
    PluginsManager::instance()->setModelAndVersion(model, version);
    const QString content = filledContent(model, version, areas);
    bool changed = true;
    QBENCHMARK
    {
        AreaTableModel table;
        buildEmptyTable(table, model, version, areas);
        table.setLocalContent(content);
        table.setRemoteContent(content);
        table.resetUndoState();
        changed = table.isAnyChanged();
    }
    QVERIFY(!changed);
}

// One edit of a full VN area (its comment), with the snapshot the edit takes.
void BenchFullTables::undoSnapshot()
{
    using S = SensorTypeInformation;
    PluginsManager::instance()->setModelAndVersion(S::VN, 7);
    AreaTableModel table;
    buildEmptyTable(table, S::VN, 7, 2);
    const QSharedPointer<AreaObject> area = table.localArea(1);
    for (int zone = 0; zone < area->regionCount(); ++zone) {
        auto *region = qobject_cast<RegionObject *>(area->regionAt(zone));
        region->addCircle(QPointF(), 1500 + 400 * zone);
    }
    table.resetUndoState();
    int edit = 0;
    QBENCHMARK
    {
        area->setComment(QStringLiteral("edit %1").arg(++edit % 2));
    }
    QVERIFY(area->canUndo());
}

void BenchFullTables::flattenFieldOfView_data()
{
    QTest::addColumn<bool>("onePass");
    QTest::newRow("point by point") << false;
    QTest::newRow("one pass") << true;
}

void BenchFullTables::flattenFieldOfView()
{
    QFETCH(bool, onePass);
    // The sector the sensor object flattens for a 270 degree field of view.
    QPainterPath sector;
    sector.moveTo(0, 0);
    sector.arcTo(QRectF(-20000, -20000, 40000, 40000), 135.01, -270.02);
    sector.closeSubpath();
    QPainterPath flattened;
    QBENCHMARK
    {
        if (onePass) {
            flattened = PathSampling::flattened(sector, 1000);
        } else {
            flattened = QPainterPath();
            flattened.moveTo(sector.pointAtPercent(0));
            for (int i = 0; i < 1000; ++i)
                flattened.lineTo(sector.pointAtPercent(i / 1000.0));
            flattened.closeSubpath();
        }
    }
    QVERIFY(flattened.elementCount() > 1000);
}

VAROLAN_TEST(BenchFullTables)
#include "bench_fulltables.moc"
