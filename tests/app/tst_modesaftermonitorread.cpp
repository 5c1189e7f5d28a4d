#include "mainwindow.h"
#include "mainwindowpagefactory.h"
#include "mainwindowui.h"
#include "modeselection.h"
#include "scriptedprompter.h"
#include "sessionscript.h"
#include "sessionwindow.h"
#include "simfixture.h"
#include "simsensor.h"
#include "simserver.h"
#include "testregistry.h"
#include "varolanresources.h"
#include "waituntil.h"
#include "welcomewindowwidget.h"
#include "windowform.h"

#include "areas/areaobject.h"
#include "areas/areatablemodel.h"
#include "catalogue/pluginsmanager.h"
#include "edition/sensoreditionwidget.h"
#include "link/kethernetconnection.h"
#include "monitor/sensormonitorwidget.h"
#include "platform/userinifile.h"
#include "protocol/safetyprotocol.h"
#include "protocol/safetysensor.h"
#include "protocol/sensorreadmachine.h"
#include "reportmode/reportwidget.h"
#include "sheets/areareportwidget.h"
#include "widgets/connectionwidget.h"
#include "widgets/passworddialog.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

// The waits bound a hang only: on a loaded machine the sensor exchanges of a whole
// configuration read take many times their idle second.
static constexpr int SensorWaitMs = 120000;

namespace {
// The whole program connected over TCP to a simulated sensor, on the Monitor page while the
// monitor reads the sensor's configuration.
struct MonitorSession
{
    MonitorSession() : sim(SimFixture::withDefaults())
    {
        // The delay after the switch (20 ms) runs out long before the read of the
        // configuration ends.
        shortenSessionWaits(window);
        window.show();
    }

    bool connect()
    {
        WindowForm ui(window);
        if (!sim.listenTcp(0))
            return false;
        emit ui->welcome->connectToEthernetSensor(QStringLiteral("127.0.0.1"), sim.tcpPort());
        if (!waitUntil(
                [&ui] { return ui->stackedMode->currentIndex() == MainWindowUi::MonitorPage; },
                SensorWaitMs)
            || !waitUntil([this] { return sessionOf(window)->sensor()->isConnected(); },
                          SensorWaitMs))
            return false;
        // No pause between the read's requests: the read still lasts far longer than the delay.
        sessionOf(window)->sensor()->currentReadMachine()->setReadIntervalWaitTime(0);
        return true;
    }
    QPushButton *modeButton(const char *name)
    {
        return WindowForm(window)->mode->findChild<QPushButton *>(QLatin1String(name));
    }

    SimServer sim;
    ScriptedPrompter prompter;
    MainWindowPageFactory pages;
    MainWindow window { nullptr, nullptr, &pages };
};
} // namespace

// Each entry of the Monitor mode reads the sensor's configuration again into the areas the
// Report and Diagnostic modes take from it. A user who leaves the monitor as soon as the mode
// bar lets him must get the areas read, never the emptied ones of a read still running.
class TestModesAfterMonitorRead : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void reportOpensWithTheAreasRead();
    void configurationOpensWithTheAreasRead();

private:
    QTemporaryDir m_settings;
};

void TestModesAfterMonitorRead::initTestCase()
{
    initVarolanResources();
    QStandardPaths::setTestModeEnabled(true);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settings.path());
    QCoreApplication::setOrganizationName(QStringLiteral("VarolanTests"));
    QCoreApplication::setApplicationName(QStringLiteral("ModesAfterMonitorRead"));
    PluginsManager::setDefaultPluginsFolder(QString());
    QFile::remove(UserIniFile::path());
}

void TestModesAfterMonitorRead::reportOpensWithTheAreasRead()
{
    MonitorSession run;
    QVERIFY(run.connect());
    MainWindow &window = run.window;
    WindowForm ui(window);
    QPushButton *report = run.modeButton("report");
    QPushButton *monitor = run.modeButton("monitor");
    QVERIFY(waitUntil([report] { return report->isEnabled(); }, SensorWaitMs));
    SafetySensor *sensor = sessionOf(window)->sensor();
    QVERIFY(sensor->areaCount() > 1);
    // A zone read holds ranges; one of a read still running holds the zeros of a reset area.
    const QRegularExpression rangeRead(QStringLiteral("Points=.*\\|[01],[1-9]"));
    QVERIFY(sensor->areaAt(1)->content().contains(rangeRead));

    // The button is pressed the moment it is enabled, as a quick user would.
    report->click();
    QCOMPARE(ui->stackedMode->currentIndex(), int(MainWindowUi::ReportPage));
    ReportWidget *page = ui->report;
    page->findChild<QToolButton *>(QStringLiteral("areaConfig"))->click();
    QVERIFY(
        waitUntil([page] { return page->areaSheet()->areaModel()->rowCount() > 1; }, SensorWaitMs));
    QVERIFY(page->areaSheet()->areaModel()->localArea(1)->content().contains(rangeRead));

    // Back in the monitor, which reads the configuration again: the modes that take it are
    // closed until that read has ended.
    QVERIFY(waitUntil([monitor] { return monitor->isEnabled(); }, SensorWaitMs));
    monitor->click();
    QCOMPARE(ui->stackedMode->currentIndex(), int(MainWindowUi::MonitorPage));
    QVERIFY(!report->isEnabled());
    QVERIFY(!ui->mode->findChild<QPushButton *>(QStringLiteral("diagnostic"))->isEnabled());
    QVERIFY(waitUntil([&window] { return !sessionOf(window)->monitorEnableTimer()->isActive(); }));
    QVERIFY(!report->isEnabled());
    QVERIFY(run.prompter.asked().isEmpty());
}

// The configuration page takes the monitor's configuration and areas when the user asks for
// the sensor's settings: a Configuration pressed during the monitor's read would hand it
// emptied areas, which a later write would put into the sensor.
void TestModesAfterMonitorRead::configurationOpensWithTheAreasRead()
{
    MonitorSession run;
    QVERIFY(run.connect());
    MainWindow &window = run.window;
    QPushButton *configuration = run.modeButton("configuration");
    // The button is pressed the moment it is enabled, and the settings are read: the page
    // takes them from the monitor's read.
    QVERIFY(waitUntil([configuration] { return configuration->isEnabled(); }, SensorWaitMs));
    PasswordDialog *dialog = sessionOf(window)->passwordDialog();
    Script script;
    script.then([dialog] { return dialog->isVisible(); },
                [&run, dialog] {
                    dialog->findChild<QLineEdit *>(QStringLiteral("password"))
                        ->setText(QString::fromLatin1(run.sim.sensor()->fixture().password));
                    dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))
                        ->button(QDialogButtonBox::Ok)
                        ->click();
                });
    SensorEditionWidget *page = pagesOf(window)->edition();
    QSignalSpy entered(page, &SensorEditionWidget::editionModeMachineFinished);
    run.prompter.answerMessage(QMessageBox::Yes);
    configuration->click();
    QVERIFY(waitUntil([&] { return script.done() && !entered.isEmpty(); }, SensorWaitMs));
    const QRegularExpression rangeRead(QStringLiteral("Points=.*\\|[01],[1-9]"));
    QVERIFY(page->areaTableModel()->rowCount() > 1);
    QVERIFY(page->areaTableModel()->localArea(1)->content().contains(rangeRead));
}

VAROLAN_TEST(TestModesAfterMonitorRead)
#include "tst_modesaftermonitorread.moc"
