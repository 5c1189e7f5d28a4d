#include "modeselection.h"
#include "monitorsession.h"
#include "testregistry.h"
#include "varolanresources.h"

#include "areas/areaobject.h"
#include "areas/areatablemodel.h"
#include "catalogue/pluginsmanager.h"
#include "edition/sensoreditionwidget.h"
#include "monitor/sensormonitorwidget.h"
#include "platform/userinifile.h"
#include "protocol/safetyprotocol.h"
#include "protocol/safetysensor.h"
#include "protocol/sensorreadmachine.h"
#include "reportmode/reportwidget.h"
#include "sheets/areareportwidget.h"

#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

// The Monitor mode reads the sensor's configuration into the areas the Report, Diagnostic and
// Configuration modes take from it. A user who leaves the monitor as soon as the mode bar lets
// him must get the areas read, never the emptied ones of a read still running.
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

    // Back in the monitor, which keeps what it read: the areas stay as read, and Report opens
    // again with them once the delay after the switch has run out.
    QVERIFY(waitUntil([monitor] { return monitor->isEnabled(); }, SensorWaitMs));
    monitor->click();
    QCOMPARE(ui->stackedMode->currentIndex(), int(MainWindowUi::MonitorPage));
    QVERIFY(sensor->areaAt(1)->content().contains(rangeRead));
    QVERIFY(run.press("report"));
    QVERIFY(page->areaSheet()->areaModel()->localArea(1)->content().contains(rangeRead));
    QVERIFY(run.prompter.asked().isEmpty());
}

// The configuration page takes the monitor's configuration and areas when the user asks for
// the sensor's settings: a Configuration pressed during the monitor's read would hand it
// emptied areas, which a later write would put into the sensor.
void TestModesAfterMonitorRead::configurationOpensWithTheAreasRead()
{
    MonitorSession run;
    QVERIFY(run.connect());
    SensorEditionWidget *page = pagesOf(run.window)->edition();
    QSignalSpy entered(page, &SensorEditionWidget::editionModeMachineFinished);
    // The button is pressed the moment it is enabled, and the settings are read: the page
    // takes them from the monitor's read.
    QVERIFY(run.enterSettingMode(QMessageBox::Yes));
    QVERIFY(waitUntil([&] { return !entered.isEmpty(); }, SensorWaitMs));
    const QRegularExpression rangeRead(QStringLiteral("Points=.*\\|[01],[1-9]"));
    QVERIFY(page->areaTableModel()->rowCount() > 1);
    QVERIFY(page->areaTableModel()->localArea(1)->content().contains(rangeRead));
}

VAROLAN_TEST(TestModesAfterMonitorRead)
#include "tst_modesaftermonitorread.moc"
