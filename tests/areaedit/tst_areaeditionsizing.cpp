#include "areaedit/areaeditionwidget.h"
#include "areas/areaactionmenu.h"
#include "areas/areaobject.h"
#include "areas/areatablemodel.h"
#include "areas/areatableview.h"
#include "areas/regionobject.h"
#include "catalogue/pluginsmanager.h"
#include "link/kconnection.h"
#include "protocol/safetysensor.h"
#include "scriptedprompter.h"
#include "testregistry.h"

#include <QSpinBox>
#include <QtTest>

#include <functional>

using Telling = std::function<void(AreaEditionWidget &)>;
Q_DECLARE_METATYPE(Telling)

// The area page sizes its table for the sensor when it is first shown or its areas are first
// used, and then holds what it would have held had it sized the table at once.
class TestAreaEditionSizing : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void firstUseSizesTheTable_data();
    void firstUseSizesTheTable();
    void countToldWhileWaiting();
    void valuesGivenWhileWaitingOutliveTheSizing();
    void sizedLateEqualsSizedAtOnce_data();
    void sizedLateEqualsSizedAtOnce();
    void modelChangeWhileWaitingKeepsTheReferenceRow();
    void compatibleModeAppliesWhileTheCouplingIsOn();
    void rowSettingsReachTheRowsOfAnotherSensor();

private:
    ScriptedPrompter m_prompter;
};

namespace {
// A hidden page of the shipped VN 2.4 catalogue with the sensor object attached.
struct SizingPage
{
    SizingPage() : page(PluginsManager::instance()->currentProfile())
    {
        sensor.information()->fill(QString(), PluginsManager::instance()->productInformation());
        page.applySettingsModel(
            page.profile().settingEditionModel().value(QStringLiteral("area_edition")).toObject());
        page.setSensor(&sensor);
    }
    // The rows as the page's own table view sees them, without asking the page.
    int rows() const { return page.areaTable()->model()->rowCount(); }
    int sensorAreas() { return sensor.information()->maxAreas(); }

    SafetySensor sensor;
    AreaEditionWidget page;
};
} // namespace

void TestAreaEditionSizing::initTestCase()
{
    PluginsManager::instance()->setModelAndVersion(SensorTypeInformation::VN, 7);
}

void TestAreaEditionSizing::cleanupTestCase()
{
    PluginsManager::instance()->setModelAndVersion(0, 0);
}

namespace {
enum FirstUse { Shown, AreasRead, TableTaken, CountGiven };

// The areas the page holds after its first use of that kind.
int useAreaPage(AreaEditionWidget &page, int use)
{
    switch (use) {
    case Shown:
        page.show();
        return page.areaTableModel()->rowCount() - 1;
    case AreasRead:
        return page.areas().size() - 1;
    case TableTaken:
        return page.areaTableModel()->rowCount() - 1;
    default:
        page.setActiveArea(3, false);
        return page.areaTableModel()->rowCount() - 1;
    }
}
} // namespace

void TestAreaEditionSizing::firstUseSizesTheTable_data()
{
    QTest::addColumn<int>("use");
    QTest::addColumn<int>("areas"); // -1: every area the sensor holds
    QTest::newRow("shown") << int(Shown) << -1;
    QTest::newRow("areas read") << int(AreasRead) << -1;
    QTest::newRow("table taken") << int(TableTaken) << -1;
    // A count given first is the count the table is sized to, not the sensor's maximum.
    QTest::newRow("count given") << int(CountGiven) << 3;
}

void TestAreaEditionSizing::firstUseSizesTheTable()
{
    QFETCH(int, use);
    QFETCH(int, areas);
    SizingPage fixture;
    QVERIFY(fixture.sensorAreas() > 3);
    QCOMPARE(fixture.rows(), 1); // the reference area alone
    const int sized = useAreaPage(fixture.page, use);
    QCOMPARE(sized, areas < 0 ? fixture.sensorAreas() : areas);
    QCOMPARE(fixture.rows(), sized + 1);
    QCOMPARE(fixture.page.areaCount(), sized);
    QCOMPARE(fixture.page.activeAreasBox()->value(), sized);
}

// The count the waiting table will be sized to is told without sizing it, and is the count the
// sizing makes.
void TestAreaEditionSizing::countToldWhileWaiting()
{
    SizingPage fixture;
    QCOMPARE(fixture.page.areaCount(), fixture.sensorAreas());
    fixture.page.setActiveArea(3, false);
    QCOMPARE(fixture.page.areaCount(), 3);
    QCOMPARE(fixture.rows(), 1);
    QCOMPARE(fixture.page.areaTableModel()->rowCount(), 4);
    QCOMPARE(fixture.page.areaCount(), 3);
}

// Values that reach every row, given while the table waits, are in the rows it makes, and are
// not undone by the defaults the sizing applies.
void TestAreaEditionSizing::valuesGivenWhileWaitingOutliveTheSizing()
{
    SizingPage fixture;
    AreaEditionWidget &page = fixture.page;
    page.setProtectionRange(2800);
    page.setWarningRange(4000);
    page.setMutingItemEnabled(1, true);
    page.setMasterSlaveEnabled(true);
    page.setCurrentDevice(1);
    page.setReferenceMonitorEnabled(false);
    QCOMPARE(fixture.rows(), 1);
    AreaTableModel *table = page.areaTableModel();
    QCOMPARE(table->rowCount(), fixture.sensorAreas() + 1);
    QCOMPARE(table->protectionRange(), 2800.0);
    QVERIFY(!table->isEnabled(0));
    for (int row : { 1, fixture.sensorAreas() }) {
        const QSharedPointer<AreaObject> area = table->localArea(row);
        QVERIFY(area->isMutingItemEnabled(1));
        QVERIFY(area->isMasterSlaveEnabled());
        QCOMPARE(area->currentDevice(), 1);
    }
    // Without a reference monitor given, the reference row stays as the sizing makes it.
    SizingPage plain;
    QVERIFY(plain.page.areaTableModel()->isEnabled(0));
}

namespace {
// What the rows hold of the values given for every row, row by row.
QStringList everyRowState(AreaEditionWidget &page)
{
    AreaTableModel *table = page.areaTableModel();
    QStringList state { QStringLiteral("protection %1, laser off %2, rows %3")
                            .arg(table->protectionRange())
                            .arg(table->noLaserAreaNumber())
                            .arg(table->rowCount()) };
    for (int row = 0; row < table->rowCount(); ++row) {
        const QSharedPointer<AreaObject> area = table->localArea(row);
        if (!area) {
            state << QStringLiteral("%1: none").arg(row);
            continue;
        }
        state << QStringLiteral("%1: on %2 muting %3 coupled %4 device %5 outputs %6 skip %7 "
                                "compatible %8 laser off %9")
                     .arg(row)
                     .arg(table->isEnabled(row))
                     .arg(area->isMutingItemEnabled(1))
                     .arg(area->isMasterSlaveEnabled())
                     .arg(area->currentDevice())
                     .arg(area->isSlaveOutputsUsed())
                     .arg(area->scanSkipCount())
                     .arg(area->isVNCompatibleModeEnabled())
                     .arg(area->noLaserAreaNumber());
    }
    return state;
}
} // namespace

void TestAreaEditionSizing::sizedLateEqualsSizedAtOnce_data()
{
    QTest::addColumn<Telling>("tell");
    QTest::addColumn<bool>("beforeSensor"); // told before the sensor is attached
    QTest::addColumn<bool>("shows"); // the rows differ from those of a page never told
    const Telling ranges = [](AreaEditionWidget &page) {
        page.setProtectionRange(2800);
        page.setWarningRange(4000);
    };
    const Telling coupling = [](AreaEditionWidget &page) {
        page.setMasterSlaveEnabled(true);
        page.setCurrentDevice(1);
        page.setSlaveOutputsUsed(true);
        page.setMSVNCompatibleModeEnabled(true);
    };
    QTest::newRow("ranges") << ranges << false << true;
    // Attaching a sensor puts the ranges back to its defaults, sized at once or late.
    QTest::newRow("ranges before the sensor") << ranges << true << false;
    QTest::newRow("scan skip and rain filter") << Telling([](AreaEditionWidget &page) {
        page.setScanSkipCount(3);
        page.setRainFilterEnable(true);
    }) << false << true;
    QTest::newRow("muting item") << Telling([](AreaEditionWidget &page) {
        page.setMutingItemEnabled(1, true);
    }) << false << true;
    QTest::newRow("coupling") << coupling << false << true;
    QTest::newRow("coupling before the sensor") << coupling << true << true;
    QTest::newRow("reference monitor off")
        << Telling([](AreaEditionWidget &page) { page.setReferenceMonitorEnabled(false); }) << false
        << true;
    QTest::newRow("laser off area")
        << Telling([](AreaEditionWidget &page) { page.setLaserOffArea(true, 2); }) << false << true;
    QTest::newRow("laser off area before the sensor")
        << Telling([](AreaEditionWidget &page) { page.setLaserOffArea(true, 2); }) << true << true;
}

// The same values told to a page that sizes its table when it is attached (shown) and to one
// that sizes it when its areas are first used: the rows are the same.
void TestAreaEditionSizing::sizedLateEqualsSizedAtOnce()
{
    QFETCH(Telling, tell);
    QFETCH(bool, beforeSensor);
    QFETCH(bool, shows);
    QList<QStringList> states;
    for (const bool atOnce : { true, false, true }) {
        const bool told = states.size() < 2;
        SafetySensor sensor;
        sensor.information()->fill(QString(), PluginsManager::instance()->productInformation());
        AreaEditionWidget page(PluginsManager::instance()->currentProfile());
        page.applySettingsModel(
            page.profile().settingEditionModel().value(QStringLiteral("area_edition")).toObject());
        if (atOnce)
            page.show();
        if (told && beforeSensor)
            tell(page);
        page.setSensor(&sensor);
        if (told && !beforeSensor)
            tell(page);
        QCOMPARE(page.areaTable()->model()->rowCount(),
                 atOnce ? sensor.information()->maxAreas() + 1 : 1);
        states << everyRowState(page);
    }
    QCOMPARE(states.at(1), states.at(0));
    QCOMPARE(states.at(0) != states.at(2), shows);
}

// Another model while the table waits: the page holds the reference row alone, as a page sized
// at once and then given the model does, until a sensor is attached again.
void TestAreaEditionSizing::modelChangeWhileWaitingKeepsTheReferenceRow()
{
    SizingPage shown;
    shown.page.show();
    SizingPage waiting;
    PluginsManager::instance()->setModelAndVersion(SensorTypeInformation::RTV, 0);
    for (SizingPage *fixture : { &shown, &waiting })
        fixture->page.setVersionType(0, SensorTypeInformation::RTV);
    QCOMPARE(waiting.rows(), 1);
    QCOMPARE(waiting.page.areaTableModel()->rowCount(), 1);
    QCOMPARE(waiting.page.areaCount(), shown.page.areaCount());
    QCOMPARE(waiting.page.activeAreasBox()->value(), shown.page.activeAreasBox()->value());
    QCOMPARE(shown.page.areaTableModel()->rowCount(), 1);
    waiting.page.setSensor(&waiting.sensor);
    QCOMPARE(waiting.page.areaTableModel()->rowCount(), waiting.sensorAreas() + 1);
    PluginsManager::instance()->setModelAndVersion(SensorTypeInformation::VN, 7);
}

// The VN-compatible mode of a master/slave coupling that is off is kept, not applied: the
// warning zones keep their own delays until the coupling is switched on.
void TestAreaEditionSizing::compatibleModeAppliesWhileTheCouplingIsOn()
{
    // A VNQ 1.2 page: its zones carry their own delays.
    AreaEditionWidget page(FirmwareProfile::of(3, SensorTypeInformation::VNQ));
    page.setAreaCount(1);
    const auto area = page.areaTableModel()->localArea(1);
    area->setRegionsCount(RegionType::ProtectionRegionType, 1);
    area->setRegionsCount(RegionType::WarningRegionType, 1);
    auto *protection
        = qobject_cast<RegionObject *>(area->region(RegionType::ProtectionRegionType, 0));
    auto *warning = qobject_cast<RegionObject *>(area->region(RegionType::WarningRegionType, 0));
    QVERIFY(protection && warning);
    protection->setOnDelay(5);
    protection->setOffDelay(6);
    warning->setOnDelay(12);
    warning->setOffDelay(4);

    page.setMasterSlaveEnabled(false);
    page.setMSVNCompatibleModeEnabled(true);
    QCOMPARE(warning->onDelay(), 12);
    QCOMPARE(warning->offDelay(), 4);
    QVERIFY(!page.areaTableModel()->getMasterSlave_VNCompatibleModeEnabled());

    page.setMasterSlaveEnabled(true);
    QCOMPARE(warning->onDelay(), 5);
    QCOMPARE(warning->offDelay(), 6);
    QVERIFY(page.areaTableModel()->getMasterSlave_VNCompatibleModeEnabled());
}

// What the configuration gave every row stays the configuration's when another sensor is
// attached: the rows the new sizing makes take it, but for the ranges, which are the new
// sensor's until the configuration gives them again.
void TestAreaEditionSizing::rowSettingsReachTheRowsOfAnotherSensor()
{
    SizingPage fixture;
    AreaEditionWidget &page = fixture.page;
    page.show();
    page.setProtectionRange(2800);
    page.setMasterSlaveEnabled(true);
    page.setCurrentDevice(1);
    page.setMutingItemEnabled(1, true);
    page.setScanSkipCount(3);
    page.holdLaserOffArea(2);

    SafetySensor another;
    another.information()->fill(QString(), PluginsManager::instance()->productInformation());
    page.setSensor(&another);
    AreaTableModel *table = page.areaTableModel();
    QCOMPARE(table->rowCount(), fixture.sensorAreas() + 1);
    QCOMPARE(table->protectionRange(), 5300.0);
    QCOMPARE(table->noLaserAreaNumber(), 2);
    QVERIFY(!table->isEnabled(2));
    for (int row = 1; row < table->rowCount(); ++row) {
        const QSharedPointer<AreaObject> area = table->localArea(row);
        QVERIFY2(area->isMasterSlaveEnabled(), qPrintable(QString::number(row)));
        QCOMPARE(area->currentDevice(), 1);
        QVERIFY(area->isMutingItemEnabled(1));
        QCOMPARE(area->scanSkipCount(), 3);
        QCOMPARE(area->noLaserAreaNumber(), 2);
    }
}

VAROLAN_TEST(TestAreaEditionSizing)
#include "tst_areaeditionsizing.moc"
