#include "monitorsession.h"
#include "simwiredconfiguration.h"
#include "testregistry.h"

#include "areaedit/areaview.h"
#include "areaedit/qgraphicsselectablepathitem.h"
#include "areaedit/regionview.h"
#include "areas/areaobject.h"
#include "areas/regionobject.h"
#include "catalogue/pluginsmanager.h"
#include "monitor/sensormonitorwidget.h"
#include "platform/userinifile.h"
#include "protocol/safetysensor.h"
#include "settings/generalsetting.h"
#include "settings/safetysensorsettings.h"

#include <QPainterPath>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// A VN 2.4.3 sensor with zones of their own in its first areas.
SimFixture zonedSensor()
{
    SimFixture fixture = SimWiredConfiguration::vn(7);
    fixture.firmware = "02.04.03";
    return fixture;
}

// The same sensor with every protection zone stored as the first one is: each area with a
// zone of another shape now holds that one.
SimFixture zonedSensorChanged()
{
    SimFixture fixture = zonedSensor();
    const QByteArray first = fixture.records.value("PR000");
    for (auto it = fixture.records.begin(); it != fixture.records.end(); ++it) {
        if (it.key().startsWith("PR0") && it.key().size() == 5)
            it.value() = first;
    }
    return fixture;
}

void storeChangedZones(SimSensor *sensor)
{
    const SimFixture changed = zonedSensorChanged();
    for (auto it = changed.records.begin(); it != changed.records.end(); ++it) {
        if (it.key().startsWith("PR0"))
            sensor->setRecord(it.key(), it.value());
    }
}

SensorMonitorWidget *monitorOf(MainWindow &window)
{
    return pagesOf(window)->madeMonitor();
}

// The monitor shows a scan's area with its first zone's editor drawn on the plot.
bool areaShown(MainWindow &window)
{
    SensorMonitorWidget *monitor = monitorOf(window);
    return waitUntil(
        [monitor] {
            return monitor && !monitor->isMonitorRunPending() && monitor->shownArea() > 0
                && monitor->areaView()->regionView(0)
                && monitor->areaView()->regionView(0)->region();
        },
        SensorWaitMs);
}

// The outline the monitor draws for the shown area's first protection zone, and that zone as
// the sensor object holds it.
QPainterPath shownOutline(MainWindow &window)
{
    return monitorOf(window)->areaView()->regionView(0)->outlineItem()->path();
}

QPainterPath heldZone(MainWindow &window)
{
    SensorMonitorWidget *monitor = monitorOf(window);
    const QSharedPointer<AreaObject> area
        = sessionOf(window)->sensor()->areaAt(monitor->shownArea());
    return qobject_cast<RegionObject *>(area->region(RegionType::ProtectionRegionType, 0))
        ->fullPath();
}
} // namespace

// Each entry into Monitor mode reads the sensor's configuration. A read that gives what the
// monitor shows leaves its area view as it is, editors and all; what the sensor holds otherwise
// now (written by another route, in setting mode, or another sensor) is read and shown.
class TestMonitorKeepsItsConfiguration : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void reportLeavesTheMonitorAsItWas();
    void zonesChangedMeanwhileAreShown();
    void settingModeLeadsToTheZonesWritten();
    void anotherSensorIsReadAndShown();

private:
    QTemporaryDir m_settings;
};

void TestMonitorKeepsItsConfiguration::initTestCase()
{
    useSessionSettings(m_settings.path(), QStringLiteral("MonitorKeepsItsConfiguration"));
    PluginsManager::setDefaultPluginsFolder(QString());
    QFile::remove(UserIniFile::path());
}

void TestMonitorKeepsItsConfiguration::reportLeavesTheMonitorAsItWas()
{
    MonitorSession run(zonedSensor());
    QVERIFY(run.connect());
    QVERIFY(areaShown(run.window));
    SensorMonitorWidget *monitor = monitorOf(run.window);
    SafetySensor *sensor = sessionOf(run.window)->sensor();
    RegionView *editor = monitor->areaView()->regionView(0);
    const RegionObject *zone = editor->region();
    const AreaObject *shown = monitor->areaView()->area().data();
    const int area = monitor->shownArea();
    const QPainterPath outline = shownOutline(run.window);
    const QString product = monitor->sensorSettings()->generalSetting()->productID();
    QVERIFY(product != GeneralSetting().productID());
    QSignalSpy reads(sensor, &SafetySensor::readingStarted);

    constexpr int Visits = 2;
    for (int visit = 1; visit <= Visits; ++visit) {
        QVERIFY(run.press("report"));
        QVERIFY(run.press("monitor"));
        QVERIFY(areaShown(run.window));
        QCOMPARE(reads.count(), visit);
    }
    QCOMPARE(monitor->shownArea(), area);
    // Each read gave the sensor object new areas; the view keeps what it showed, zones and
    // editors alike.
    QVERIFY(sensor->areaAt(area).data() != shown);
    QCOMPARE(monitor->areaView()->area().data(), shown);
    QCOMPARE(monitor->areaView()->regionView(0), editor);
    QCOMPARE(editor->region(), zone);
    QCOMPARE(shownOutline(run.window), outline);
    // The settings read stay the page's: the modes that take them get the sensor's.
    QCOMPARE(monitor->sensorSettings()->generalSetting()->productID(), product);
    QVERIFY(run.prompter.asked().isEmpty());
}

// What another route (another client, the sensor itself) changed while the user was in
// another mode is read and drawn when the monitor shows again.
void TestMonitorKeepsItsConfiguration::zonesChangedMeanwhileAreShown()
{
    MonitorSession run(zonedSensor());
    QVERIFY(run.connect());
    QVERIFY(areaShown(run.window));
    const QPainterPath before = shownOutline(run.window);
    QVERIFY(run.press("report"));
    storeChangedZones(run.sim.sensor());
    QVERIFY(run.press("monitor"));
    QVERIFY(areaShown(run.window));
    const QPainterPath after = heldZone(run.window);
    QVERIFY(after != before);
    QCOMPARE(shownOutline(run.window), after);
}

// What the sensor took in setting mode is read and drawn when the monitor shows again.
void TestMonitorKeepsItsConfiguration::settingModeLeadsToTheZonesWritten()
{
    MonitorSession run(zonedSensor());
    QVERIFY(run.connect());
    QVERIFY(areaShown(run.window));
    const QPainterPath before = shownOutline(run.window);
    QVERIFY(run.press("report"));
    QVERIFY(run.enterSettingMode(QMessageBox::No));
    // As a write from the configuration page leaves them.
    storeChangedZones(run.sim.sensor());
    run.prompter.answerMessage(QMessageBox::No); // not saved
    QVERIFY(run.press("monitor"));
    QVERIFY(waitUntil([&run] { return !run.sim.sensor()->isInSettingMode(); }, SensorWaitMs));
    QVERIFY(areaShown(run.window));
    const QPainterPath after = heldZone(run.window);
    QVERIFY(after != before);
    QCOMPARE(shownOutline(run.window), after);
}

void TestMonitorKeepsItsConfiguration::anotherSensorIsReadAndShown()
{
    MonitorSession run(zonedSensor());
    QVERIFY(run.connect());
    QVERIFY(areaShown(run.window));
    const QPainterPath before = shownOutline(run.window);
    QVERIFY(run.press("report"));
    run.window.disconnectFromSensor();
    SafetySensor *sensor = sessionOf(run.window)->sensor();
    QVERIFY(waitUntil([sensor] { return !sensor->isConnected(); }, SensorWaitMs));

    SimServer other(zonedSensorChanged());
    QVERIFY(run.connectTo(other));
    QVERIFY(areaShown(run.window));
    const QPainterPath after = heldZone(run.window);
    QVERIFY(after != before);
    QCOMPARE(shownOutline(run.window), after);
}

VAROLAN_TEST(TestMonitorKeepsItsConfiguration)
#include "tst_monitorkeepsitsconfiguration.moc"
