/*
 * Checks how the region factories, chosen by model profile, create zones and reset the first zone
 * of an area, and how the catalogue swaps one factory for another. All tests share the
 * PluginsManager instance, which holds the fixture catalogue from initTestCase until
 * cleanupTestCase. The last test also changes the model selected there and sets it back to 0 at
 * its end.
 */
#include "areas/regionfactories.h"
#include "areas/regionfactory.h"
#include "areas/regionobject.h"
#include "areatesting.h"
#include "regiontesting.h"
#include "testregistry.h"

#include <QPointer>
#include <QtTest>

using namespace RegionTesting;

class TestRegionFactory : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { useFixtureCatalogue(); }
    void cleanupTestCase() { restoreCatalogue(); }
    void createdZones_data();
    void createdZones();
    void initRegionRestartsFirstZone_data();
    void initRegionRestartsFirstZone();
    void catalogueReplacesFactory();
};

void TestRegionFactory::createdZones_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("hasParameters");
    const bool no = false;
    const bool yes = true;
    // The types are RegionTypeEnum values as plain numbers. Whether a warning zone (4) has
    // parameters depends on the model: not for model 0, but for models 1 to 3.
    QTest::newRow("VN protection") << 0 << 3 << yes;
    QTest::newRow("VN warning") << 0 << 4 << no;
    QTest::newRow("VN reference") << 0 << 2 << no;
    QTest::newRow("VN muting") << 0 << 19 << no;
    QTest::newRow("RTV protection") << 1 << 3 << yes;
    QTest::newRow("RTV warning") << 1 << 4 << yes;
    QTest::newRow("RTV reference") << 1 << 2 << no;
    QTest::newRow("VNQ warning") << 2 << 4 << yes;
    QTest::newRow("VNQ muting") << 2 << 19 << no;
    QTest::newRow("RTVQ warning") << 3 << 4 << yes;
}

void TestRegionFactory::createdZones()
{
    QFETCH(int, model);
    QFETCH(int, type);
    QFETCH(bool, hasParameters);
    QScopedPointer<RegionFactory> factory(
        RegionFactories::create(PluginsManager::instance()->profile(-1, model)));
    QVERIFY(factory);
    // The new zone has no parent, so the caller owns it and the scoped pointer deletes it.
    QScopedPointer<RegionObject> region(factory->createRegion(5, RegionType::RegionTypeEnum(type)));
    QVERIFY(region);
    QVERIFY(!region->parent());
    QCOMPARE(region->id(), 5);
    QCOMPARE(int(region->zoneType()), type);
    QVERIFY(region->regionType());
    QVERIFY(region->isEnabled());
    QVERIFY(region->isEmpty());
    QCOMPARE(region->parametersManager() != nullptr, hasParameters);
}

void TestRegionFactory::initRegionRestartsFirstZone_data()
{
    QTest::addColumn<int>("areaId");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("enabled");
    // Area 0 restarts with a disabled reference zone (2), area 3 with an enabled protection zone
    // (3).
    QTest::newRow("reference area") << 0 << 2 << false;
    QTest::newRow("area 3") << 3 << 3 << true;
}

void TestRegionFactory::initRegionRestartsFirstZone()
{
    QFETCH(int, areaId);
    QFETCH(int, type);
    QFETCH(bool, enabled);
    QScopedPointer<RegionFactory> factory(
        RegionFactories::create(PluginsManager::instance()->profile(-1, 0)));
    QVector<QSharedPointer<AbstractRegionObject>> regions;
    // Empty lists are left alone.
    factory->initRegion(areaId, regions);
    QVERIFY(regions.isEmpty());

    // The ids 2 and 1 differ from the list positions, so the reset to id 0 shows on the first zone
    // and an untouched second zone still reads 1. Model 0 creates warning zones without
    // parameters, so a set found on the first zone later must come from initRegion.
    regions.append(QSharedPointer<AbstractRegionObject>(
        factory->createRegion(2, RegionType::WarningRegionType)));
    regions.append(QSharedPointer<AbstractRegionObject>(
        factory->createRegion(1, RegionType::WarningRegionType)));
    // A plain pointer to the zone the list owns: the checks after the reset read this same object,
    // so they expect it to be changed in place.
    auto *first = qobject_cast<RegionObject *>(regions.first().data());
    first->addPolygon(QPolygonF({ { 100, -100 }, { 1000, -100 }, { 1000, 100 }, { 100, 100 } }));
    QVERIFY(!first->isEmpty());
    QVERIFY(!first->parametersManager());

    factory->initRegion(areaId, regions);
    QCOMPARE(first->id(), 0);
    QCOMPARE(int(first->zoneType()), type);
    QCOMPARE(first->isEnabled(), enabled);
    QVERIFY(first->isEmpty());
    // Every model's first zone gets a parameter set, the second zone is not touched.
    QVERIFY(first->parametersManager());
    QCOMPARE(regions.at(1)->id(), 1);
    QCOMPARE(regions.at(1)->zoneType(), RegionType::WarningRegionType);
}

void TestRegionFactory::catalogueReplacesFactory()
{
    PluginsManager *catalogue = PluginsManager::instance();
    // Models 7 and -1 stand for a selection that yields no factory.
    const struct
    {
        int model;
        bool created;
        bool warningParameters;
    } cases[] = { { 0, true, false }, { 1, true, true },   { 2, true, true },
                  { 3, true, true },  { 7, false, false }, { -1, false, false } };
    AbstractRegionFactory *factory = nullptr;
    for (const auto &c : cases) {
        catalogue->setModelAndVersion(c.model, 0);
        // A QPointer turns null once its object is destroyed, so it shows that createRegionFactory
        // deleted the factory handed to it. This also covers the step from model 3 to 7, where the
        // old factory must go although no new one takes its place. In the first round there is no
        // old factory and the check holds by itself.
        QPointer<AbstractRegionFactory> previous(factory);
        factory = catalogue->createRegionFactory(factory);
        QVERIFY2(!previous, qPrintable(QStringLiteral("model %1").arg(c.model)));
        QCOMPARE(factory != nullptr, c.created);
        if (!factory)
            continue;
        // Without a parent the factory lives until the next round passes it back to the catalogue.
        // The closing -1 case leaves the pointer null, so nothing remains to delete after the
        // loop.
        QVERIFY(!factory->parent());
        QScopedPointer<RegionObject> warning(
            factory->createRegion(0, RegionType::WarningRegionType));
        QCOMPARE(warning->parametersManager() != nullptr, c.warningParameters);
    }
    // Model -1 is still selected here, so a call without an old factory also has to return null.
    QPointer<AbstractRegionFactory> last(catalogue->createRegionFactory(nullptr));
    QVERIFY(!last);
    catalogue->setModelAndVersion(0, 0);
}

VAROLAN_TEST(TestRegionFactory)
#include "tst_regionfactory.moc"
