#include "mainwindow.h"
#include "mainwindowpagefactory.h"
#include "mainwindowui.h"
#include "modeselection.h"
#include "scriptedprompter.h"
#include "sessionwindow.h"
#include "siminformation.h"
#include "simsensor.h"
#include "simserver.h"
#include "simtcpserver.h"
#include "simwiredconfiguration.h"
#include "testregistry.h"
#include "varolanresources.h"
#include "waituntil.h"
#include "welcomewindowwidget.h"
#include "windowform.h"

#include "catalogue/pluginsmanager.h"
#include "diagnostics/contaminationdiagnosticwidget.h"
#include "diagnostics/displayratepacer.h"
#include "diagnostics/iotable.h"
#include "diagnostics/iotablemodel.h"
#include "diagnostics/sensordiagnosticwidget.h"
#include "link/kethernetconnection.h"
#include "platform/userinifile.h"
#include "protocol/safetyprotocol.h"
#include "protocol/safetysensor.h"
#include "widgets/connectionwidget.h"

#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {
int diagnosticHistory(const SensorDiagnosticWidget *page)
{
    const QVector<IOTableRow> &rows = page->ioTable()->tableModel()->rows();
    return rows.isEmpty() ? 0 : rows.first().history.size();
}
} // namespace

// The Diagnostic mode of the program's own window with its real pages, on a simulated VNQ:
// the mode bar offers it, its page shows the sensor's records, and leaving it ends the stream.
class TestDiagnosticMode : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void diagnosticModeShowsTheSensorInformation();
    void windowFitsAScreen1280PixelsWide_data();
    void windowFitsAScreen1280PixelsWide();
    void cleanup();

private:
    QTemporaryDir m_settings;
};

void TestDiagnosticMode::initTestCase()
{
    initVarolanResources();
    QStandardPaths::setTestModeEnabled(true);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settings.path());
    QCoreApplication::setOrganizationName(QStringLiteral("VarolanTests"));
    QCoreApplication::setApplicationName(QStringLiteral("DiagnosticMode"));
    PluginsManager::setDefaultPluginsFolder(QString());
    QFile::remove(UserIniFile::path());
}

void TestDiagnosticMode::diagnosticModeShowsTheSensorInformation()
{
    SimFixture fixture = SimWiredConfiguration::vnq(3);
    SimInformation reply;
    reply.outputWord = 0x20;
    reply.contamination = { { 2, 0, 0, 0, 0, 0, 0, 1 } };
    fixture.informationScript.append(reply.text());
    SimServer sim(fixture);
    QVERIFY(sim.listenTcp(0));
    ScriptedPrompter prompter;
    MainWindowPageFactory pages;
    MainWindow window(nullptr, nullptr, &pages);
    sessionOf(window)->setMonitorEnableDelay(20);
    sessionOf(window)->connectionWidget()->setRetryPause(10);
    sessionOf(window)->connectionWidget()->ethernetConnection()->setConfirmTime(5);
    window.show();
    WindowForm ui(window);
    emit ui->welcome->connectToEthernetSensor(QStringLiteral("127.0.0.1"), sim.tcpPort());
    QVERIFY(waitUntil(
        [&ui] { return ui->stackedMode->currentIndex() == MainWindowUi::MonitorPage; }, 120000));
    auto *diagnostic = ui->mode->findChild<QPushButton *>(QStringLiteral("diagnostic"));
    // Enabled once the monitor's whole read has ended: the bound only catches a hang, as a
    // loaded machine or a sanitizer build stretches that read far past a few seconds.
    QVERIFY(waitUntil([diagnostic] { return diagnostic->isEnabled(); }, 120000));
    QVERIFY(diagnostic->isVisible());

    // The page is made when the user first asks for it.
    QVERIFY(!pagesOf(window)->isPageMade(MainWindowUi::DiagnosticPage));
    diagnostic->click();
    QCOMPARE(ui->stackedMode->currentIndex(), int(MainWindowUi::DiagnosticPage));
    SensorDiagnosticWidget *page = ui->diagnostic;
    QVERIFY(page);
    QVERIFY(waitUntil([page] { return diagnosticHistory(page) >= 3; }));
    QCOMPARE(page->contaminationDiagnostics()->levels(), QVector<int>({ 2, 0, 0, 0, 0, 0, 0, 1 }));
    QVERIFY(page->ioTable()->tableModel()->index(0, IOTableModel::StateColumn).data().toBool());

    // Back to the monitor: the stream ends and the page keeps what it showed.
    QSignalSpy stopped(sessionOf(window)->sensor(), &SafetySensor::sensorInformationStopped);
    ui->mode->findChild<QPushButton *>(QStringLiteral("monitor"))->click();
    QVERIFY(waitUntil([&stopped] { return stopped.count() == 1; }));
    // Records taken before the stop may still wait for the table's next display frame: a
    // loaded machine delays the frame behind the replies. They are shown now.
    page->ioTable()->pacer()->flush();
    const int shown = diagnosticHistory(page);
    const int asked = sim.sensor()->requests().count("SI00");
    // The monitor's requests go out one after another behind anything asked before them: two
    // of them at the sensor, and a stray information request would be there too.
    const int before = sim.sensor()->requests().size();
    QVERIFY(waitUntil([&] { return sim.sensor()->requests().size() >= before + 2; }));
    QCOMPARE(sim.sensor()->requests().count("SI00"), asked);
    QCOMPARE(diagnosticHistory(page), shown);
    QVERIFY(prompter.asked().isEmpty());
}

void TestDiagnosticMode::windowFitsAScreen1280PixelsWide_data()
{
    QTest::addColumn<QString>("language");
    for (const char *language : { "en_US", "ja_JP", "zh_CN", "de_GR" })
        QTest::newRow(language) << QString::fromLatin1(language);
}

// Connected to a VNQ, in the monitor mode with its docks and then in the Diagnostic mode, the
// window fits a screen 1280 pixels wide in every language: nothing asks for more width.
void TestDiagnosticMode::windowFitsAScreen1280PixelsWide()
{
    QFETCH(QString, language);
    constexpr int ScreenWidth = 1280;
    QSettings().setValue(QStringLiteral("currentLanguage"), language);
    // The VNQ's scans fill every panel of the monitor's status row: speeds, pattern, error.
    SimServer sim(SimWiredConfiguration::vnq(3));
    QVERIFY(sim.listenTcp(0));
    ScriptedPrompter prompter;
    MainWindowPageFactory pages;
    MainWindow window(nullptr, nullptr, &pages);
    shortenSessionWaits(window);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    window.resize(ScreenWidth, 900);
    window.show();
    WindowForm ui(window);
    emit ui->welcome->connectToEthernetSensor(QStringLiteral("127.0.0.1"), sim.tcpPort());
    auto *diagnostic = ui->mode->findChild<QPushButton *>(QStringLiteral("diagnostic"));
    QVERIFY(waitUntil([diagnostic] { return diagnostic->isEnabled(); }, 120000));
    QVERIFY(ui->stackedMode->currentIndex() == MainWindowUi::MonitorPage);
    // The row at its widest once the scans have shown the speeds and the error.
    QWidget *monitor = ui->stackedMode->widget(MainWindowUi::MonitorPage);
    QVERIFY(waitUntil(
        [monitor] {
            const auto *speed = monitor->findChild<QWidget *>(QStringLiteral("speedGroupBox"));
            const auto *error = monitor->findChild<QWidget *>(QStringLiteral("errMessageGroupBox"));
            return speed && error && speed->isVisible() && error->isVisible();
        },
        10000));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QVERIFY2(
        window.minimumSizeHint().width() <= ScreenWidth,
        qPrintable(
            QStringLiteral("monitor mode needs %1 pixels").arg(window.minimumSizeHint().width())));

    diagnostic->click();
    QCOMPARE(ui->stackedMode->currentIndex(), int(MainWindowUi::DiagnosticPage));
    QVERIFY(waitUntil([&ui] { return diagnosticHistory(ui->diagnostic) >= 1; }));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QVERIFY2(window.minimumSizeHint().width() <= ScreenWidth,
             qPrintable(QStringLiteral("diagnostic mode needs %1 pixels")
                            .arg(window.minimumSizeHint().width())));
    QVERIFY(ui->diagnostic->minimumSizeHint().width() <= ScreenWidth);
    QCOMPARE(window.width(), ScreenWidth);
}

void TestDiagnosticMode::cleanup()
{
    QSettings().remove(QStringLiteral("currentLanguage"));
    QLocale::setDefault(QLocale::c());
}

VAROLAN_TEST(TestDiagnosticMode)
#include "tst_diagnosticmode.moc"
