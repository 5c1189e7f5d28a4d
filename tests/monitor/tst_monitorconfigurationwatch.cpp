/*
 * Checks when a configuration read made by the monitor page still counts as the sensor's current
 * one. No link is opened: the tests emit the signals of a bare SafetySensor by hand and then ask
 * the watch for isCurrent(). A read is the page's own when expectRead() comes before
 * readingStarted, and it becomes current with sensorSettingsReady. One test starts from such a
 * success and applies one event a row; the other covers reads that must not count.
 */
#include "link/kconnection.h"
#include "monitor/monitorconfigurationwatch.h"
#include "protocol/safetysensor.h"
#include "settings/safetysensorsettings.h"
#include "testregistry.h"

#include <QtTest>

#include <functional>

using SensorEvent = std::function<void(SafetySensor &)>;
// Lets a QVariant carry the callable, which addColumn() and QFETCH need for the event column.
Q_DECLARE_METATYPE(SensorEvent)

// The monitor's configuration read stays the sensor's until something could have given the
// sensor another one: each of these events makes the next visit read again.
class TestMonitorConfigurationWatch : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void readOfItsOwnIsCurrentUntil_data();
    void readOfItsOwnIsCurrentUntil();
    void readThatFailedOrWasNotItsOwnIsNot();
};

namespace {
// The page's own read, as the sensor reports a success.
void readSucceeds(MonitorConfigurationWatch &watch, SafetySensor &sensor,
                  SafetyData::SafetySensorSettings &settings)
{
    // Has to come before readingStarted: it is what tells this read from another page's, which
    // emits the same two signals.
    watch.expectRead();
    emit sensor.readingStarted();
    emit sensor.sensorSettingsReady(&settings);
}
} // namespace

void TestMonitorConfigurationWatch::readOfItsOwnIsCurrentUntil_data()
{
    QTest::addColumn<SensorEvent>("event");
    QTest::addColumn<bool>("current");
    using S = SafetySensor;
    QTest::newRow("normal mode") << SensorEvent([](S &s) {
        emit s.modeChanged(KSensor::NormalMode, false);
    }) << true;
    QTest::newRow("scans") << SensorEvent([](S &s) { emit s.measurementStarted(); }) << true;
    QTest::newRow("setting mode") << SensorEvent([](S &s) {
        emit s.modeChanged(KSensor::SettingMode, false);
    }) << false;
    QTest::newRow("link lost") << SensorEvent([](S &s) { emit s.disconnected(); }) << false;
    QTest::newRow("another link") << SensorEvent([](S &s) { emit s.connected(); }) << false;
    QTest::newRow("write") << SensorEvent([](S &s) { emit s.writingStarted(); }) << false;
    QTest::newRow("defaults") << SensorEvent([](S &s) { emit s.defaultSettingDone(); }) << false;
    QTest::newRow("reboot") << SensorEvent([](S &s) { emit s.rebootCommandDone(); }) << false;
    // The signal that opens the page's own read ends its validity here, because no expectRead()
    // came before it.
    QTest::newRow("another page's read")
        << SensorEvent([](S &s) { emit s.readingStarted(); }) << false;
}

void TestMonitorConfigurationWatch::readOfItsOwnIsCurrentUntil()
{
    QFETCH(SensorEvent, event);
    QFETCH(bool, current);
    SafetySensor sensor;
    SafetyData::SafetySensorSettings settings;
    MonitorConfigurationWatch watch;
    watch.watch(&sensor);
    readSucceeds(watch, sensor, settings);
    // Proves the starting state, so a row that expects false can't pass just because the read
    // never became current.
    QVERIFY(watch.isCurrent());
    event(sensor);
    QCOMPARE(watch.isCurrent(), current);
}

void TestMonitorConfigurationWatch::readThatFailedOrWasNotItsOwnIsNot()
{
    SafetySensor sensor;
    SafetyData::SafetySensorSettings settings;
    MonitorConfigurationWatch watch;
    watch.watch(&sensor);
    // Another page's read hands its settings over too.
    emit sensor.readingStarted();
    emit sensor.sensorSettingsReady(&settings);
    QVERIFY(!watch.isCurrent());
    watch.expectRead();
    emit sensor.readingStarted();
    // The failure uses up the expectation: settings that arrive after it, without a new
    // expectRead(), are not taken as the page's own.
    emit sensor.readingFailed();
    emit sensor.sensorSettingsReady(&settings);
    QVERIFY(!watch.isCurrent());
    // Watching another sensor object forgets what was read from the first.
    readSucceeds(watch, sensor, settings);
    SafetySensor other;
    watch.watch(&other);
    QVERIFY(!watch.isCurrent());
}

VAROLAN_TEST(TestMonitorConfigurationWatch)
#include "tst_monitorconfigurationwatch.moc"
