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
    void modelChangeWhileWaitingKeepsTheReferenceRow();
    void compatibleModeAppliesWhileTheCouplingIsOn();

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

VAROLAN_TEST(TestAreaEditionSizing)
#include "tst_areaeditionsizing.moc"
