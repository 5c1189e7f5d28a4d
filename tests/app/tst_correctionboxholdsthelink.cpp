#include "monitorsession.h"
#include "simethercatconfiguration.h"
#include "testregistry.h"

#include "catalogue/pluginsmanager.h"
#include "edition/sensoreditionwidget.h"
#include "platform/userinifile.h"
#include "protocol/safetyprotocol.h"
#include "settings/interlocksetting.h"
#include "settings/safetysensorsettings.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

namespace {
const QString CorrectionWarning
    = QStringLiteral("The connected sensor does not support the current setting.");
// The reply time-out from the read on: short, so that many of them pass while the user reads,
// and long enough for a reply of the simulated sensor on the test's own event loop.
constexpr int HeldReplyTimeoutMs = 300;
// The box stays up for as many reply time-outs as three requests unanswered to the end take
// (a scan request, then the return to normal mode, and a margin), and one more.
constexpr int HeldTimeouts = 3 * 5 + 1;
} // namespace

// An RTV or RTVQ sensor whose interlock 1 holds a delay no editor offers (55): the read brings it
// into range and a warning names it. The user leaves that warning open for longer than the link's
// reply time-outs: the link holds, the sensor stays in setting mode, the configuration page keeps
// what was read, and no other message comes.
class TestCorrectionBoxHoldsTheLink : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase() { PluginsManager::instance()->setModelAndVersion(0, -1); }
    void warningHeldOpenKeepsTheLink_data();
    void warningHeldOpenKeepsTheLink();

private:
    QTemporaryDir m_settings;
};

void TestCorrectionBoxHoldsTheLink::initTestCase()
{
    useSessionSettings(m_settings.path(), QStringLiteral("CorrectionBoxHoldsTheLink"));
    PluginsManager::setDefaultPluginsFolder(QString());
    QFile::remove(UserIniFile::path());
}

void TestCorrectionBoxHoldsTheLink::warningHeldOpenKeepsTheLink_data()
{
    QTest::addColumn<bool>("rtv");
    // "Read from sensor" on the configuration page, or the read asked for as Configuration is
    // entered from the Monitor.
    QTest::addColumn<bool>("readButton");
    QTest::newRow("RTVQ over TCP, Read from sensor") << false << true;
    // The RTV takes settings over its serial port only.
    QTest::newRow("RTV over its serial port, Read from sensor") << true << true;
    QTest::newRow("RTVQ over TCP, read as Configuration is entered") << false << false;
}

void TestCorrectionBoxHoldsTheLink::warningHeldOpenKeepsTheLink()
{
    QFETCH(bool, rtv);
    QFETCH(bool, readButton);
    SimFixture fixture = SimEtherCatConfiguration::fixture(rtv);
    // Interlock 1: on, manual start and restart, delay 55 (a code the sensor's table lacks).
    fixture.records["SR04"].replace(6, 2, "37");
    MonitorSession run(fixture);
    QVERIFY(rtv ? run.connectOverSerial() : run.connect());
    SafetySensor *sensor = sessionOf(run.window)->sensor();

    int warnings = 0;
    QStringList told; // every other message from the warning on
    bool linkHeld = false;
    run.prompter.whileMessageShows([&](const ScriptedPrompter::Asked &asked) {
        if (!asked.text.startsWith(CorrectionWarning) || warnings++ > 0) {
            if (warnings > 0)
                told << asked.text;
            return;
        }
        // The user reads: the event loop runs, the scans go on, and the reply time-outs pass.
        QElapsedTimer reading;
        reading.start();
        waitUntil(
            [&] {
                return !told.isEmpty() || !sensor->isConnected()
                    || reading.elapsed() > HeldTimeouts * HeldReplyTimeoutMs;
            },
            SensorWaitMs);
        linkHeld = told.isEmpty() && sensor->isConnected();
    });

    // Short from the read on, so that every request sent while the warning is up has it.
    for (SafetyProtocol *protocol : sensor->protocols())
        protocol->setReplyTimeout(HeldReplyTimeoutMs);
    SensorEditionWidget *page = nullptr;
    if (readButton) {
        QVERIFY(run.enterSettingMode(QMessageBox::No));
        page = pagesOf(run.window)->edition();
        QVERIFY(waitUntil([&] { return !page->isEditionMachineRunning(); }, SensorWaitMs));
        QCOMPARE(warnings, 0);
        page->findChild<QPushButton *>(QStringLiteral("readFromSensorButton"))->click();
    } else {
        QVERIFY(run.enterSettingMode(QMessageBox::Yes));
        page = pagesOf(run.window)->edition();
    }
    QVERIFY(waitUntil([&] { return warnings > 0 && !page->isEditionMachineRunning(); },
                      SensorWaitMs));
    QVERIFY2(linkHeld, qPrintable(told.join(QStringLiteral(" | "))));
    QCOMPARE(warnings, 1);
    QVERIFY(sensor->isConnected());
    QVERIFY(sensor->isSettingMode() && run.sim.sensor()->isInSettingMode());
    QCOMPARE(WindowForm(run.window)->stackedMode->currentIndex(),
             int(MainWindowUi::ConfigurationPage));
    // The read stays on the page, its delay brought into range.
    const std::unique_ptr<SafetyData::SafetySensorSettings> shown = page->collectSettings();
    QVERIFY(shown->interlockSetting(0)->enabled());
    QVERIFY(shown->interlockSetting(0)->delay() >= 0 && shown->interlockSetting(0)->delay() <= 5);
    // The scans go on after the warning as before it.
    const int before = run.sim.sensor()->requests().size();
    QVERIFY(waitUntil([&] { return run.sim.sensor()->requests().size() > before + 3; },
                      SensorWaitMs));
    QVERIFY2(told.isEmpty(), qPrintable(told.join(QStringLiteral(" | "))));
    QVERIFY(sensor->isConnected());
}

VAROLAN_TEST(TestCorrectionBoxHoldsTheLink)
#include "tst_correctionboxholdsthelink.moc"
