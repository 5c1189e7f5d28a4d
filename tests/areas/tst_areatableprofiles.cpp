#include "areas/areatablemodel.h"
#include "areas/regionobject.h"
#include "catalogue/abstractcheckunsupportsettings.h"
#include "catalogue/pluginsmanager.h"
#include "regiontesting.h"
#include "settings/safetysensorsettings.h"
#include "testregistry.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QtTest>

namespace {
// The pairs of the fixture: a 30 mm section needs 10 steps on the VN, 30 on the RTVQ.
constexpr int Vn24 = 7;
constexpr int Rtvq10 = 1;

void setUp(AreaTableModel &table, int rows)
{
    table.beginUpdate();
    table.setMaxRange(20000);
    table.setProtectionRange(5300);
    table.setRegionCount(table.model() == SensorTypeInformation::VN ? 3 : 1);
    table.setItemCount(rows);
    table.endUpdate();
    table.updateAreaTypes(false);
}

// The first zone of a row covers steps 500 to 507: eight steps of 2000 mm.
RegionObject *drawNarrowSection(const AreaTableModel &table, int row)
{
    auto *zone = qobject_cast<RegionObject *>(table.localArea(row)->regionAt(0));
    zone->setPoints(RegionTesting::withRun(zone->steps(), 500, 507, 2000));
    return zone;
}

QString onDelayValues(const AbstractRegionObject *zone)
{
    return QString::fromUtf8(QJsonDocument(zone->parametersModel()).toJson(QJsonDocument::Compact));
}
} // namespace

// Area tables of two firmware pairs in one process: each answers for the profile it was made
// with, whatever the catalogue's current pair is.
class TestAreaTableProfiles : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void twoPairsSideBySide();
    void switchingTheCurrentPairKeepsOpenTables();
    void areaKeptPastAFreshStartStillMakesZones();

private:
    PluginsManager *catalogue() const { return PluginsManager::instance(); }
};

void TestAreaTableProfiles::init()
{
    PluginsManager::setDefaultPluginsFolder(QStringLiteral(VAROLAN_BUILD_FIXTURES_DIR)
                                            + QStringLiteral("/catalogue/pairs"));
    PluginsManager::deleteInstance();
}

void TestAreaTableProfiles::cleanup()
{
    RegionTesting::restoreCatalogue();
}

void TestAreaTableProfiles::twoPairsSideBySide()
{
    const FirmwareProfile current = catalogue()->currentProfile();
    AreaTableModel vn(catalogue()->profile(Vn24, SensorTypeInformation::VN));
    AreaTableModel rtvq(catalogue()->profile(Rtvq10, SensorTypeInformation::RTVQ));
    setUp(vn, 3);
    setUp(rtvq, 3);
    QCOMPARE(vn.localArea(1)->regionCount(), 3);
    QCOMPARE(rtvq.localArea(1)->regionCount(), 1);

    // The same eight-step section: enough for the VN's 10 steps, not for the RTVQ's 30.
    drawNarrowSection(vn, 1);
    drawNarrowSection(rtvq, 1);
    QVERIFY(vn.isValid(1));
    QVERIFY(!rtvq.isValid(1));
    QStringList errors;
    rtvq.localArea(1)->validate(&errors);
    QCOMPARE(errors,
             QStringList { "Protection1 : [500 - 507] Steps should cover at least 3.5deg." });
    // Each zone carries its own pair's parameter model.
    QVERIFY(onDelayValues(vn.localArea(1)->regionAt(0)).contains(QLatin1String("100")));
    QVERIFY(onDelayValues(rtvq.localArea(1)->regionAt(0)).contains(QLatin1String("200")));

    // Each pair's firmware rules: the RTVQ 1.0.x has no master/slave function, the VN 2.4.x has.
    for (AreaTableModel *table : { &vn, &rtvq }) {
        SafetyData::SafetySensorSettings settings(nullptr, table->profile());
        settings.masterSlaveSetting()->setEnabled(true);
        UnSupportAreaList areas = { table->localArea(1), table->localArea(2) };
        const int flags = table->profile().unSupportChecker()->check(&settings, areas);
        const bool rtvqRules = table == &rtvq;
        QCOMPARE(bool(flags & AbstractCheckUnSupportSettings::MasterSlaveDisabled), rtvqRules);
        QCOMPARE(settings.masterSlaveSetting()->enabled(), !rtvqRules);
    }
    // Neither table needed the current pair to change.
    QCOMPARE(catalogue()->currentProfile(), current);
}

void TestAreaTableProfiles::switchingTheCurrentPairKeepsOpenTables()
{
    catalogue()->setModelAndVersion(SensorTypeInformation::VN, Vn24);
    AreaTableModel open;
    open.setVersionType(Vn24, SensorTypeInformation::VN);
    setUp(open, 2);
    drawNarrowSection(open, 1);
    QVERIFY(open.isValid(1));

    QSignalSpy changed(catalogue(), &PluginsManager::currentProfileChanged);
    catalogue()->setModelAndVersion(SensorTypeInformation::RTVQ, Rtvq10);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().first().value<FirmwareProfile>(), catalogue()->currentProfile());

    // The open table still answers for VN 2.4.x: its zones, and the rows it makes from now on.
    QCOMPARE(open.profile(), catalogue()->profile(Vn24, SensorTypeInformation::VN));
    QVERIFY(open.isValid(1));
    open.setItemCount(3);
    QCOMPARE(open.localArea(2)->regionCount(), 3);
    drawNarrowSection(open, 2);
    QVERIFY(open.isValid(2));

    // A new table gets the new pair.
    AreaTableModel fresh(catalogue()->currentProfile());
    setUp(fresh, 2);
    QCOMPARE(fresh.localArea(1)->regionCount(), 1);
    drawNarrowSection(fresh, 1);
    QVERIFY(!fresh.isValid(1));
}

// A read starts the table afresh; a view may still hold an area of the rows it dropped (the
// monitor keeps the area it shows while a read gives the same). That area's factory must
// still be there for the zones it makes, as long as the table answers for the same pair.
void TestAreaTableProfiles::areaKeptPastAFreshStartStillMakesZones()
{
    AreaTableModel table(catalogue()->profile(Vn24, SensorTypeInformation::VN));
    setUp(table, 3);
    const QSharedPointer<AreaObject> kept = table.remoteArea(1);
    const int zones = kept->regionCount(RegionType::WarningRegionType);
    table.updateRegionFactory();
    table.setItemCount(3);
    QVERIFY(table.remoteArea(1) != kept);

    QVERIFY(!kept->addRegion(RegionType::WarningRegionType).isNull());
    QCOMPARE(kept->regionCount(RegionType::WarningRegionType), zones + 1);
    QCOMPARE(kept->profile(), table.profile());
}

VAROLAN_TEST(TestAreaTableProfiles)
#include "tst_areatableprofiles.moc"
