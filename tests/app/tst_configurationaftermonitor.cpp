#include "monitorsession.h"
#include "simethercatconfiguration.h"
#include "testregistry.h"

#include "catalogue/pluginsmanager.h"
#include "edition/sensoreditionwidget.h"
#include "monitor/sensormonitorwidget.h"
#include "platform/userinifile.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {
const QString ReadQuestion = QStringLiteral("Do you want to read settings from sensor?");
const QString SaveQuestion = QStringLiteral("Do you want to save your changes?");
} // namespace

// An RTVQ of 32 areas, each with protection, warning and muting zones, connected over TCP:
// Configuration, Monitor (not saving), then Configuration again asks whether to read and
// brings the sensor into setting mode, whichever way the first entry was answered.
class TestConfigurationAfterMonitor : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void configurationOpensAgain_data();
    void configurationOpensAgain();
    void configurationOpensAfterNew_data();
    void configurationOpensAfterNew();

private:
    QTemporaryDir m_settings;
};

void TestConfigurationAfterMonitor::initTestCase()
{
    useSessionSettings(m_settings.path(), QStringLiteral("ConfigurationAfterMonitor"));
    PluginsManager::setDefaultPluginsFolder(QString());
    QFile::remove(UserIniFile::path());
}

void TestConfigurationAfterMonitor::configurationOpensAgain_data()
{
    QTest::addColumn<bool>("read");
    QTest::newRow("settings read") << true;
    QTest::newRow("monitor's settings taken") << false;
}

void TestConfigurationAfterMonitor::configurationOpensAgain()
{
    QFETCH(bool, read);
    const QMessageBox::StandardButton readAnswer = read ? QMessageBox::Yes : QMessageBox::No;
    MonitorSession run(SimEtherCatConfiguration::fixture(false, 32));
    QVERIFY(run.connect());
    QVERIFY(waitUntil([&] { return run.modeButton("configuration")->isEnabled(); }, SensorWaitMs));
    SensorMonitorWidget *monitor = pagesOf(run.window)->madeMonitor();
    SafetySensor *sensor = sessionOf(run.window)->sensor();
    QVERIFY(sensor->areaCount() > 32);

    for (int entry = 1; entry <= 2; ++entry) {
        const int asked = run.prompter.askedTexts().size();
        QVERIFY2(run.enterSettingMode(readAnswer), qPrintable(QString::number(entry)));
        QVERIFY(run.prompter.askedTexts().mid(asked).join('\n').contains(ReadQuestion));
        SensorEditionWidget *page = pagesOf(run.window)->edition();
        QVERIFY(waitUntil([&] { return !page->isEditionMachineRunning(); }, SensorWaitMs));
        QCOMPARE(WindowForm(run.window)->stackedMode->currentIndex(),
                 int(MainWindowUi::ConfigurationPage));
        if (entry == 2)
            break;

        // Monitor, not saving (should the window ask): the monitor reads the configuration
        // again and the modes open once it has.
        run.prompter.answerMessage(QMessageBox::No);
        QVERIFY(run.press("monitor"));
        QCOMPARE(WindowForm(run.window)->stackedMode->currentIndex(),
                 int(MainWindowUi::MonitorPage));
        QVERIFY(waitUntil([&] { return !monitor->isMonitorRunPending(); }, SensorWaitMs));
        QVERIFY(sensor->isConnected() && !sensor->isSettingMode());
        QVERIFY(sensor->areaCount() > 32);
    }
}

void TestConfigurationAfterMonitor::configurationOpensAfterNew_data()
{
    QTest::addColumn<bool>("rtvq"); // an RTVQ of 32 areas, or a VN 2.4
    QTest::addColumn<bool>("read"); // the answer at the second entry
    for (const bool read : { true, false }) {
        const char *answer = read ? "settings read" : "monitor's settings taken";
        QTest::addRow("VN 2.4, %s", answer) << false << read;
        QTest::addRow("RTVQ of 32 areas, %s", answer) << true << read;
    }
}

// File > New in setting mode makes a new project on the configuration page the sensor is in
// already; after Monitor the Configuration button enters the setting mode again, with the read
// question and the password.
void TestConfigurationAfterMonitor::configurationOpensAfterNew()
{
    QFETCH(bool, rtvq);
    QFETCH(bool, read);
    MonitorSession run(rtvq ? SimEtherCatConfiguration::fixture(false, 32)
                            : SimFixture::withDefaults());
    // Nothing is saved: whether a question about it comes is no part of this path.
    run.prompter.answerBy([](const ScriptedPrompter::Asked &asked) {
        return asked.text.contains(SaveQuestion) ? QMessageBox::No : QMessageBox::NoButton;
    });
    QVERIFY(run.connect());
    QVERIFY(run.enterSettingMode(QMessageBox::No));
    SensorEditionWidget *page = pagesOf(run.window)->edition();
    QVERIFY(waitUntil([&] { return !page->isEditionMachineRunning(); }, SensorWaitMs));
    WindowForm ui(run.window);

    QVERIFY(ui->action_New->isEnabled());
    ui->action_New->trigger();
    QCOMPARE(ui->stackedMode->currentIndex(), int(MainWindowUi::ConfigurationPage));
    QVERIFY(run.press("monitor"));
    QCOMPARE(ui->stackedMode->currentIndex(), int(MainWindowUi::MonitorPage));
    SafetySensor *sensor = sessionOf(run.window)->sensor();
    QVERIFY(waitUntil([&] { return !sensor->isSettingMode(); }, SensorWaitMs));

    const int asked = run.prompter.askedTexts().size();
    QVERIFY(run.enterSettingMode(read ? QMessageBox::Yes : QMessageBox::No));
    QVERIFY(run.prompter.askedTexts().mid(asked).join('\n').contains(ReadQuestion));
    QVERIFY(waitUntil([&] { return !page->isEditionMachineRunning(); }, SensorWaitMs));
    QCOMPARE(ui->stackedMode->currentIndex(), int(MainWindowUi::ConfigurationPage));
    QVERIFY(run.modeButton("configuration")->isChecked());
}

VAROLAN_TEST(TestConfigurationAfterMonitor)
#include "tst_configurationaftermonitor.moc"
