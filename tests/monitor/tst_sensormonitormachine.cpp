#include "monitor/sensormonitormachine.h"
#include "monitor/sensormonitorwidget.h"
#include "monitorpagelink.h"
#include "protocol/safetysensor.h"
#include "testregistry.h"
#include "waituntil.h"
#include "widgets/operationprogress.h"

#include <QAbstractState>
#include <QSignalSpy>
#include <QtTest>

namespace {
// Index of the first request starting with one of the heads, -1 when none.
int firstMonitorRequest(const SimSensor *sim, const QList<QByteArray> &heads, bool last = false)
{
    const QList<QByteArray> &all = sim->requests();
    int found = -1;
    for (int i = 0; i < all.size(); ++i) {
        for (const QByteArray &head : heads) {
            if (all.at(i).startsWith(head)) {
                if (!last)
                    return i;
                found = i;
            }
        }
    }
    return found;
}

const QList<QByteArray> MonitorReadHeads = { "SR", "OR", "PR", "WR", "RR" };
} // namespace

// The monitor machine driven by the page against a simulated sensor over TCP: what the sensor
// receives for each way into Monitor mode, and how a run ends when it is cancelled or restarted.
class TestSensorMonitorMachine : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void monitoringFromTheConfigurationPage();
    void monitoringFromOtherPages();
    void cancelEndsTheRunInEveryState_data();
    void cancelEndsTheRunInEveryState();
    void startWhileRunningRestartsWithTheNewArguments();
};

void TestSensorMonitorMachine::monitoringFromTheConfigurationPage()
{
    MonitorPageLink s;
    QVERIFY2(s.open(), qPrintable(s.link.failure()));
    // The main window hands the same sensor over again: still one graph, one notification.
    s.page.setSensor(s.link.sensor());
    QSignalSpy modeReady(&s.page, &SensorMonitorWidget::monitorModeChangeReady);
    QSignalSpy transition(&s.page, &SensorMonitorWidget::monitorTransitionFinished);
    QSignalSpy readStarted(s.page.machine(), &SensorMonitorMachine::readSettingStarted);
    bool progressShownDuringRead = false;
    connect(s.page.machine(), &SensorMonitorMachine::readSettingStarted, this,
            [&] { progressShownDuringRead = s.page.progressPanel()->isVisible(); });
    QVERIFY(!s.page.progressPanel()->isVisible());
    QVERIFY(s.run(true, false));
    QCOMPARE(s.page.machine()->lastEnd(), 0);
    QCOMPARE(modeReady.size(), 1);
    QCOMPARE(modeReady.at(0).at(0).toInt(), 0);
    QCOMPARE(readStarted.size(), 1);
    QVERIFY(waitUntil([&] { return !transition.isEmpty(); }));
    QVERIFY(progressShownDuringRead);
    QVERIFY(!s.page.progressPanel()->isVisible());
    QVERIFY(!s.link.sim()->isInSettingMode());
    QVERIFY(s.link.sensor()->isMeasurementRunning());

    // Normal mode first, then the whole configuration, then the scans.
    QVERIFY(waitUntil([&] { return s.requests("AR00") > 0; }));
    const SimSensor *sim = s.link.sim();
    QCOMPARE(s.requests("NM00"), 1);
    const int normalMode = firstMonitorRequest(sim, { "NM00" });
    QVERIFY(normalMode < firstMonitorRequest(sim, MonitorReadHeads));
    QCOMPARE(s.requests("SR00"), 1);
    QVERIFY(s.requests("PR") > 0);
    QVERIFY(s.requests("WR") > 0);
    QVERIFY(firstMonitorRequest(sim, MonitorReadHeads, true)
            < firstMonitorRequest(sim, { "AR00" }));
    // The skip flags served that run only.
    QVERIFY(!s.page.machine()->skipModeChange());
    QVERIFY(!s.page.machine()->skipSettingRead());
    s.link.sensor()->pauseMeasurement();
}

void TestSensorMonitorMachine::monitoringFromOtherPages()
{
    MonitorPageLink s;
    QVERIFY2(s.open(), qPrintable(s.link.failure()));
    QSignalSpy readStarted(s.page.machine(), &SensorMonitorMachine::readSettingStarted);
    QSignalSpy modeReady(&s.page, &SensorMonitorWidget::monitorModeChangeReady);
    QVERIFY(s.run(false, false));
    QCOMPARE(s.page.machine()->lastEnd(), 0);
    QCOMPARE(s.requests("NM"), 0);
    QVERIFY(modeReady.isEmpty());
    QCOMPARE(readStarted.size(), 1);
    QCOMPARE(s.requests("SR00"), 1);
    QVERIFY(waitUntil([&] { return s.requests("AR00") > 0; }));
    s.link.sensor()->pauseMeasurement();

    // Skipping the read asks nothing of the configuration, yet starts the scans again.
    const int from = s.requestCount();
    QSignalSpy settingsRead(s.link.sensor(), &SafetySensor::sensorSettingsReady);
    QVERIFY(s.run(false, true));
    QCOMPARE(s.page.machine()->lastEnd(), 0);
    QCOMPARE(readStarted.size(), 1);
    QVERIFY(settingsRead.isEmpty());
    QVERIFY(waitUntil([&] { return s.requests("AR00", from) > 0; }));
    for (const QByteArray &head : MonitorReadHeads + QList<QByteArray> { "NM" })
        QVERIFY2(s.requests(head, from) == 0, head.constData());
    s.link.sensor()->pauseMeasurement();
}

void TestSensorMonitorMachine::cancelEndsTheRunInEveryState_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("fromConfiguration");
    QTest::newRow("initial") << "initial" << false;
    // A sensor still marked measuring whose link is gone: the pause brings no signal.
    QTest::newRow("measurement stop") << "measurementStop" << false;
    // Waiting for the answer to the normal-mode request.
    QTest::newRow("mode change") << "monitorModeChange" << true;
    // Waiting for the configuration.
    QTest::newRow("setting read") << "settingRead" << false;
    // The link dropped as the configuration arrived: the start brings no signal.
    QTest::newRow("measurement start") << "measurementStart" << false;
}

void TestSensorMonitorMachine::cancelEndsTheRunInEveryState()
{
    QFETCH(QString, state);
    QFETCH(bool, fromConfiguration);
    // A serial link, which closes at once when asked to.
    MonitorPageLink s(SimFixture::withDefaults(), SimLink::Pty);
    KConnection *connection = nullptr;
    if (state == QLatin1String("measurementStart")) {
        // Connected before the page builds its graph, so the link is gone when the machine
        // moves on with the same signal.
        connect(s.link.sensor(), &SafetySensor::allAreasReady, this, [&] {
            if (connection)
                connection->close();
        });
    }
    QVERIFY2(s.open(), qPrintable(s.link.failure()));
    connection = s.link.link().connection();
    if (state == QLatin1String("measurementStop")) {
        s.link.sensor()->startMeasurement();
        connection->close();
        QVERIFY(s.link.sensor()->isMeasurementRunning());
        QVERIFY(!s.link.sensor()->isConnected());
    }
    auto *target = s.page.machine()->findChild<QAbstractState *>(state);
    QVERIFY(target);
    QStringList entered;
    for (QAbstractState *each : s.page.machine()->findChildren<QAbstractState *>()) {
        connect(each, &QAbstractState::entered, this,
                [&entered, each] { entered << each->objectName(); });
    }
    connect(target, &QAbstractState::entered, &s.page, &SensorMonitorWidget::cancelReadOperation);
    QSignalSpy finished(s.page.machine(), &SensorMonitorMachine::finished);
    s.page.startMonitoring(fromConfiguration, false);
    QVERIFY(waitUntil([&] { return !finished.isEmpty(); }));
    QCOMPARE(entered.mid(entered.size() - 2), QStringList({ state, "cancelled" }));
    QCOMPARE(s.page.machine()->lastEnd(), 2);
    QVERIFY(!s.page.machine()->isRunning());
    QCOMPARE(finished.size(), 1);
    QVERIFY(!s.page.progressPanel()->isVisible());
}

void TestSensorMonitorMachine::startWhileRunningRestartsWithTheNewArguments()
{
    MonitorPageLink s;
    QVERIFY2(s.open(), qPrintable(s.link.failure()));
    QSignalSpy finished(s.page.machine(), &SensorMonitorMachine::finished);
    QSignalSpy readStarted(s.page.machine(), &SensorMonitorMachine::readSettingStarted);
    QSignalSpy modeReady(&s.page, &SensorMonitorWidget::monitorModeChangeReady);
    s.page.startMonitoring(false, false);
    QVERIFY(waitUntil([&] { return !readStarted.isEmpty(); }));
    QCOMPARE(s.requests("NM"), 0);

    // Stopped while it reads; the fresh run comes from the configuration page and skips the read.
    s.page.startMonitoring(true, true);
    QVERIFY(waitUntil([&] { return !finished.isEmpty(); }));
    QCOMPARE(finished.size(), 1);
    QCOMPARE(s.page.machine()->lastEnd(), 0);
    QCOMPARE(readStarted.size(), 1);
    QCOMPARE(s.requests("NM00"), 1);
    QCOMPARE(modeReady.size(), 1);
    QVERIFY(s.link.sensor()->isMeasurementRunning());
    s.link.sensor()->pauseMeasurement();
}

VAROLAN_TEST(TestSensorMonitorMachine)
#include "tst_sensormonitormachine.moc"
