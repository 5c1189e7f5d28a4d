/*
 * Runs the main window against a simulated sensor on the same event loop and checks whole
 * sessions: connecting, identification, mode changes, reading, faults and the ways a link ends.
 * Session bundles the window, the simulator, page doubles that write calls into a shared log, and
 * a prompter whose answers are queued before the action that asks. A typical test connects, waits
 * for a page, injects a fault or works a control, then compares the messages shown, the requests
 * the simulator received and the page the window ended on. Tests of serial ports, refused
 * connections and menu states build the window directly. Settings and environment are
 * process-wide, so init and cleanup reset them around the tests.
 */
#include "edition/sensoreditionwidget.h"
#include "mainwindow.h"
#include "mainwindowpagefactory.h"
#include "mainwindowui.h"
#include "modeselection.h"
#include "monitor/sensormonitorwidget.h"
#include "reportmode/reportwidget.h"
#include "scriptedprompter.h"
#include "sessionscript.h"
#include "sessionwindow.h"
#include "simethercatconfiguration.h"
#include "simlink.h"
#include "simpty.h"
#include "simtcplink.h"
#include "simtcpserver.h"
#include "testregistry.h"
#include "varolanresources.h"
#include "waituntil.h"
#include "welcomewindowwidget.h"
#include "windowform.h"
#include "windowreplacement/opticalwindowreplacementwidget.h"
#include "windowreplacement/owr_timing.h"

#include "areas/areatablemodel.h"
#include "catalogue/pluginsmanager.h"
#include "link/ethernetconnectionwidget.h"
#include "link/serialconnectionwidget.h"
#include "platform/devicewatcher.h"
#include "platform/taskbarindicator.h"
#include "platform/userinifile.h"
#include "protocol/disconnectionmachine.h"
#include "protocol/safetyprotocol.h"
#include "protocol/safetysensor.h"
#include "protocol/sensorreadmachine.h"
#include "protocol/settingscollectionmachine.h"
#include "protocol/singlecommandmachine.h"
#include "protocol/versionreadmachine_v2.h"
#include "sheets/areareportwidget.h"
#include "sheets/functionreportwidget.h"
#include "sheets/generalreportwidget.h"
#include "sheets/reportvariabletableview.h"
#include "widgets/connectionwidget.h"
#include "widgets/operationprogress.h"
#include "widgets/passworddialog.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSerialPort>
#include <QSettings>
#include <QStackedWidget>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include <QtTest>

#include <functional>
#include <memory>

namespace {
// A configuration page that reports what the window asks of it and, like the real page,
// reports the sensor's mode changes; its edition machine asks for the password or, when told
// to, reports setting mode at once.
class SessionEditionPage : public SensorEditionWidget
{
public:
    // The log is borrowed from the page factory and not owned, so the factory has to live longer
    // than the page.
    explicit SessionEditionPage(QStringList *log) : m_log(log) { }

    void setSensor(SafetySensor *sensor) override
    {
        // Connecting needs a sender, so a null sensor is accepted and ignored.
        if (!sensor)
            return;
        // The page is the context object of the connection, so Qt drops it when the page is
        // deleted. The signal passes mode and flash flag on unchanged; this is how a mode change
        // made by the sensor reaches the window.
        connect(sensor, &SafetySensor::modeChanged, this,
                [this](KSensor::ActionMode mode, bool flash) {
                    emit editModeChangeReady(mode, flash);
                });
    }
    void startEditionMachine(const QVector<QSharedPointer<AreaObject>> &,
                             SafetyData::SafetySensorSettings *, int *, bool read,
                             bool asked) override
    {
        *m_log << QStringLiteral("edition.start(%1,%2)").arg(read).arg(asked);
        // With the flag set, the machine stops at the password request and the rest is up to the
        // dialog. Nothing is sent to the sensor from here.
        if (askPassword) {
            emit loginPasswordRequired();
            return;
        }
        // Both signals go out before the call returns, the mode ahead of the machine's end, so a
        // directly connected receiver of the second has already been told of setting mode.
        emit editModeChangeReady(KSensor::SettingMode, false);
        emit editionModeMachineFinished(false, false);
    }
    // The log entry is the sign by which wrongPasswordAsksAgainAndCancelGoesBack() sees that the
    // cancel has reached the page.
    void stopMachines() override { *m_log << QStringLiteral("edition.stopMachines"); }
    void loadSettings(SafetyData::SafetySensorSettings *settings) override
    {
        *m_log << QStringLiteral("edition.settings(%1)").arg(settings ? "read" : "none");
    }
    void setAllAreas(const QVector<QSharedPointer<AreaObject>> &areas) override
    {
        *m_log << QStringLiteral("edition.areas(%1)").arg(areas.size());
    }

    // Follows a flag the test sets by hand, so a transmission can be under way for the window
    // without any data being sent.
    bool isTransmitEditionActive() const override { return transmitting; }
    // No step is open and the machine came from the monitor, whatever the real step bar says.
    bool isGeneralEditionActive() const override { return false; }
    bool isFunctionEditionActive() const override { return false; }
    bool isAreaEditionActive() const override { return false; }
    int editionMachinePreviousMode() const override { return 1; }
    void startDefaultMachine(const QByteArray &subHeader) override
    {
        *m_log << QStringLiteral("edition.default(%1)").arg(QString::fromLatin1(subHeader));
    }

    // True takes the way through the password dialog. A test that wants setting mode at once has
    // to clear it before Configuration is chosen, because the flag is read when the machine
    // starts.
    bool askPassword = true;
    bool transmitting = false;

private:
    QStringList *m_log;
};

// Records what the window asks and measures nothing itself, so "monitor.start" in the log shows
// that the window gave the order, not that data arrived. Tests that need a running measurement
// start it on the sensor.
class SessionMonitorPage : public SensorMonitorWidget
{
public:
    explicit SessionMonitorPage(QStringList *log) : m_log(log) { }
    void setRecordersEnabled(bool enabled) override
    {
        *m_log << QStringLiteral("monitor.recorders(%1)").arg(enabled);
    }
    // Both arguments are dropped from the log entry, so tests can tell that monitoring was started
    // but not with which options.
    void startMonitoring(bool, bool) override { *m_log << QStringLiteral("monitor.start"); }

private:
    QStringList *m_log;
};

// Supplies the two logging pages and leaves other pages to the base class. Both pages write into
// the one log, so the order of calls is kept across them, and the factory has to outlive the
// window that uses the pages.
class SessionPageFactory : public MainWindowPageFactory
{
public:
    SensorEditionWidget *createEditionPage(QWidget *) override
    {
        // The pointer is kept so that a test can set the page's flags and emit its signals; the
        // factory does not delete the page.
        edition = new SessionEditionPage(&log);
        return edition;
    }
    SensorMonitorWidget *createMonitorPage(QWidget *) override
    {
        return new SessionMonitorPage(&log);
    }

    // Entries are appended in call order. A test that looks at one action clears the log just
    // before it, so that entries from connecting or from the mode change do not count.
    QStringList log;
    // Null until the window asks the factory for the page, which is why tests go through
    // Session::edition() instead of reading it directly.
    SessionEditionPage *edition = nullptr;
};

// The window replacement's waits (settling, restart, polls) short enough for a session test.
void shortenWindowReplacementWaits()
{
    // These waits hold for the whole process and not for one dialog, so a test that shortens them
    // calls OWR_Timing::restoreDefaults() once the procedure has ended.
    OWR_Timing::setSettleWaitMs(0);
    OWR_Timing::setRestartWaitMs(40);
    OWR_Timing::setPollWaitMs(10);
    OWR_Timing::setWithoutRebootWaitMs(5);
}

// Tests compare this with the whole message, line break included, so added or changed text makes
// them fail.
const QString ConnectionFailed = QStringLiteral("Connection failed.\nPlease restart the sensor.");
// As the window shows it: its English catalogue mends the misspelt source text.
const QString Unplugged = QStringLiteral(
    "The sensor is unplugged from the computer.\nThe application is closing the connection.");

// A window with shortened waits beside a simulated sensor running on the same event loop.
struct Session
{
    explicit Session(const SimFixture &fixture = SimFixture::withDefaults()) : sim(fixture)
    {
        // The window is built in the body, when the simulator and the page factory it is given
        // already exist.
        window = std::make_unique<MainWindow>(nullptr, nullptr, &pages);
        // Shortened before the window is shown and before anything connects, so the first
        // connection already runs with the short waits.
        shortenSessionWaits(*window);
        window->show();
    }

    bool connectTcp()
    {
        // Port 0 lets the system choose a free port, which tcpPort() then tells. Fixed port
        // numbers could collide when several test runs share a machine.
        if (!sim.listenTcp(0))
            return false;
        // Emitting the welcome page's signal takes the route the window has wired to it, so the
        // window's own handling of the connection is tested too.
        emit ui()->welcome->connectToEthernetSensor(QStringLiteral("127.0.0.1"), sim.tcpPort());
        // True means that the link is up. Identification may still be running, and for a rejected
        // sensor the monitor page does not follow.
        return waitUntil([this] { return sensor()->isConnected(); });
    }
    // Connected and identified, in the monitor mode.
    bool connectTcpToMonitor()
    {
        return connectTcp() && waitUntil([this] { return page() == MainWindowUi::MonitorPage; });
    }
    // Connected, in the Configuration mode without a read of the configuration, with a
    // transmission under way as the page reports it.
    bool connectTcpToTransmission()
    {
        // Asking for the page here also creates it, so the flag is in place well before the mode
        // change starts the edition machine.
        edition()->askPassword = false;
        if (!connectTcpToMonitor())
            return false;
        // Queued before the mode change, because the question whether to read the configuration
        // comes up while that change runs.
        prompter.answerMessage(QMessageBox::No);
        ui()->mode->setConfigurationChecked(true, false);
        if (!waitUntil([this] { return page() == MainWindowUi::ConfigurationPage; }))
            return false;
        // Set last, so that the change into the Configuration mode itself still ran with no
        // transmission reported.
        edition()->transmitting = true;
        return true;
    }
    void setReplyTimeout(int ms)
    {
        // The time-out belongs to each protocol object, so it is set on all of them and holds
        // whichever one the sensor is using. The version read machine has a time-out of its own,
        // which this does not touch.
        for (SafetyProtocol *protocol : sensor()->protocols())
            protocol->setReplyTimeout(ms);
    }
    // Connected, then in setting mode (the page reports it at once), then the window
    // replacement dialog from the Options menu with its save folder chosen; null when a step
    // does not come.
    OpticalWindowReplacementWidget *openWindowReplacement(const QString &folder)
    {
        edition()->askPassword = false;
        if (!connectTcpToMonitor())
            return nullptr;
        prompter.answerMessage(QMessageBox::No); // no read of the configuration
        ui()->mode->setConfigurationChecked(true, false);
        if (!waitUntil(
                [this] {
                    // The page and the menu action become ready separately, so both are awaited; a
                    // user could not choose the action before it is enabled.
                    return page() == MainWindowUi::ConfigurationPage
                        && ui()->actionOpticalWindowAdjust->isEnabled();
                },
                5000))
            return nullptr;
        ui()->actionOpticalWindowAdjust->trigger();
        auto *dialog = window->findChild<OpticalWindowReplacementWidget *>();
        // The dialog can already exist as a hidden child of the window, so finding it proves
        // nothing; it counts as open once it is visible.
        if (!dialog || !waitUntil([dialog] { return dialog->isVisible(); }))
            return nullptr;
        // The folder has to be queued before the click, since the click opens the folder question
        // and takes the answer from the prompter.
        prompter.answerFile(folder);
        dialog->findChild<QToolButton *>(QStringLiteral("btnFolderSelect"))->click();
        return dialog;
    }

    // Builds a new form over the same window on each call, so nothing is kept here that could go
    // stale.
    WindowForm ui() const { return WindowForm(*window); }
    // The configuration page, made now if the window has not made it yet.
    SessionEditionPage *edition() const
    {
        // Called for its effect: the window creates the page through the factory, and the factory
        // stores the pointer returned below.
        pagesOf(*window)->edition();
        return pages.edition;
    }
    SafetySensor *sensor() const { return sessionOf(*window)->sensor(); }
    int page() const { return ui()->stackedMode->currentIndex(); }
    // Counts the simulator's received requests by their beginning, repeats included. After the
    // requests VR42, VR00 and NM, a start of "VR" gives 2 and "NM" gives 1. Tests therefore
    // compare with a count taken earlier when the same command may have been sent before.
    int requests(const QByteArray &start) const
    {
        int count = 0;
        for (const QByteArray &request : sim.sensor()->requests())
            count += request.startsWith(start) ? 1 : 0;
        return count;
    }

    // The order of these members matters: they are destroyed from the last to the first, so the
    // window goes while the simulator, the pages' log and the prompter it uses still exist.
    ScriptedPrompter prompter;
    SessionPageFactory pages;
    SimServer sim;
    std::unique_ptr<MainWindow> window;
};

QStringList comboTexts(QWidget *form)
{
    QStringList texts;
    auto *combo = form->findChild<QComboBox *>(QStringLiteral("device_combobox_"));
    // The pointer is tested in the loop condition, so a form without the combo box gives an empty
    // list instead of a crash.
    for (int i = 0; combo && i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}
} // namespace

// Builds a window of its own in every test, so no session carries over from one test to the next.
// What the tests do share is the settings folder below and the process-wide state that init() and
// cleanup() reset.
class TestMainWindowSession : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void identifiedSensorIsMonitored();
    void configurationOverEthernetSaysWhyItIsRefused_data();
    void configurationOverEthernetSaysWhyItIsRefused();
    void rejectedSensorLeadsBackToWelcome_data();
    void rejectedSensorLeadsBackToWelcome();
    void wrongPasswordAsksAgainAndCancelGoesBack();
    void readFromSensorReachesTheConfigurationPage_data();
    void readFromSensorReachesTheConfigurationPage();
    void silentSensorEndsTheSession();
    void corruptedFrameEndsTheSession();
    void linkLostUnderTheWindowReplacementEndsItAtOnce();
    void valueRefusedUnderTheWindowReplacementIsAWriteError();
    void refusedValueUnderTheWindowReplacementIsToldOnceByName();
    void disconnectInSettingModeReturnsToNormalModeFirst();
    void unpluggedSerialSensorIsReportedOnce();
    void serialPortThatNeverOpens();
    void refusedConnectionIsToldOverTheWelcomePage();
    void stateSets_data();
    void stateSets();
    void reportAndDiagnosticNeedASensor();
    void reportModeShowsTheSheetsOfTheConfigurationRead();
    void incompleteNoticeKeepsReportAndDiagnosticOff_data();
    void incompleteNoticeKeepsReportAndDiagnosticOff();
    void switchingTheInterfaceKindDropsTheLink();
    void leavingTheWindowReplacementDropsTheLink();
    void windowReplacementRunsFromTheSensorMenu();
    void closingInSettingModeReturnsToNormalModeFirst();
    void closingDuringATransmissionDoesNothing();
    void linkLostDuringATransmissionIsToldBeforeTheReconnection();
    void closingFromMonitorModeClosesTheLink();
    void initializationSendsItsSubHeader();

private:
    // Deleted together with the test object, so it is there for all tests and gone after the last.
    QTemporaryDir m_settings;
};

void TestMainWindowSession::initTestCase()
{
    useSessionSettings(m_settings.path(), QStringLiteral("Session"));
}

void TestMainWindowSession::init()
{
    PluginsManager::setDefaultPluginsFolder(QString());
    // Removed before every test, so that what an earlier window stored there is not read by the
    // next one. A file that does not exist only makes the call return false, which does not matter
    // here.
    QFile::remove(UserIniFile::path());
}

void TestMainWindowSession::cleanup()
{
    // The serial tests set this variable and the retry count below. They are undone here and not
    // at the end of those tests, because a failed check returns from the test at once while
    // cleanup() still runs.
    qunsetenv("VAROLAN_SENSOR_DEVICES");
    QSettings().remove(QStringLiteral("ConnectionRetries"));
}

// Follows a supported sensor from the connection to the monitor page and checks that identity,
// icon, taskbar and mode buttons agree, with no question asked on the way.
void TestMainWindowSession::identifiedSensorIsMonitored()
{
    Session s;
    // The count below is of requests the window made, not of retries: a reply that a loaded
    // machine delays is still the reply to the one request.
    s.setReplyTimeout(60000);
    // Identification runs under this machine's own time-out, which setReplyTimeout() of the
    // session does not reach, so it is raised separately.
    sessionOf(*s.window)->versionReadMachine()->setReplyTimeout(60000);
    QVERIFY(s.connectTcpToMonitor());
    // The count waits for the exchange it counts: the reply has put the sensor in normal mode.
    QTRY_VERIFY_WITH_TIMEOUT(s.sensor()->isNormalMode(), HangGuardMs);
    QCOMPARE(s.requests("NM"), 1);
    const QString identity = statusOf(*s.window)->identityText();
    // Product, firmware version and serial number are looked for one by one, so the layout of the
    // status text around them may change. The text itself is printed when a check fails.
    QVERIFY2(identity.contains(QStringLiteral("ZEB-05VN")), qPrintable(identity));
    QVERIFY2(identity.contains(QStringLiteral("02.04.05")), qPrintable(identity));
    QVERIFY2(identity.contains(QStringLiteral("SIM00000001")), qPrintable(identity));
    QCOMPARE(s.window->findChild<QLabel *>(QStringLiteral("connectionIconLabel"))->toolTip(),
             QStringLiteral("Sensor connected"));
    // The taskbar overlay has to say the same as the icon label, as both show the one connection
    // state.
    QCOMPARE(sessionOf(*s.window)->taskbarIndicator()->overlayDescription(),
             QStringLiteral("Sensor connected"));
    // The button comes on some time after the monitor page appears, so it is awaited. HangGuardMs
    // limits the wait and does not add to it: the macro goes on as soon as the condition holds.
    QTRY_VERIFY_WITH_TIMEOUT(
        s.ui()->mode->findChild<QPushButton *>(QStringLiteral("report"))->isEnabled(), HangGuardMs);
    // Checked without a wait of its own, so the two buttons have to come on together.
    QVERIFY(s.ui()->mode->findChild<QPushButton *>(QStringLiteral("diagnostic"))->isEnabled());
    QVERIFY(s.pages.log.contains(QStringLiteral("monitor.start")));
    QVERIFY(s.prompter.asked().isEmpty());
}

void TestMainWindowSession::configurationOverEthernetSaysWhyItIsRefused_data()
{
    // The kind of sensor is the one input; the button state and the tool tip expected are both
    // worked out from it in the test.
    QTest::addColumn<bool>("rtv");
    QTest::newRow("VN: configured over Ethernet") << false;
    QTest::newRow("RTV: configured by USB only") << true;
}

// The RTV takes no settings over Ethernet: its Configuration button is greyed, and the button
// itself tells why; once the link is closed the button is back without the reason.
void TestMainWindowSession::configurationOverEthernetSaysWhyItIsRefused()
{
    QFETCH(bool, rtv);
    SimFixture fixture = rtv ? SimEtherCatConfiguration::fixture(true) : SimFixture();
    // The product name and firmware have to fit the EtherCAT fixture, since the window learns from
    // the identification which kind of sensor it has.
    if (rtv) {
        fixture.product = "ZEB-05RTV";
        fixture.firmware = "01.00.02";
    }
    Session s(fixture);
    QVERIFY(s.connectTcpToMonitor());
    QPushButton *report = s.ui()->mode->button(ModeSelection::REPORT);
    QPushButton *configuration = s.ui()->mode->button(ModeSelection::EDITION);
    // The enabled report button is the sign that the window has finished setting up the mode
    // buttons. Checked earlier, the Configuration button could still be in a passing state.
    QTRY_VERIFY_WITH_TIMEOUT(report->isEnabled(), HangGuardMs);
    // For the RTV the expected value is false, for the VN true; the VN row also proves that its
    // tool tip is empty.
    QCOMPARE(configuration->isEnabled(), !rtv);
    QCOMPARE(configuration->toolTip(),
             rtv ? QStringLiteral("This sensor cannot be configured over Ethernet. Connect it by "
                                  "USB to change its settings; over Ethernet it can be monitored.")
                 : QString());
    // Shown over the greyed button as over any other.
    if (rtv) {
        // The help event is sent straight to the button, so the test does not depend on a real
        // pointer resting over the window.
        QHelpEvent help(QEvent::ToolTip, QPoint(4, 4), configuration->mapToGlobal(QPoint(4, 4)));
        QApplication::sendEvent(configuration, &help);
        QTRY_COMPARE_WITH_TIMEOUT(QToolTip::text(), configuration->toolTip(), HangGuardMs);
        // The tool tip is shared by the whole application, so it is taken down before the test
        // goes on.
        QToolTip::hideText();
    }
    s.window->disconnectFromSensor();
    // The sensor reports the end of the link before the button is looked at, so the reason is
    // checked as gone for a closed link and not for one still closing.
    QTRY_VERIFY_WITH_TIMEOUT(!s.sensor()->isConnected(), HangGuardMs);
    QTRY_VERIFY_WITH_TIMEOUT(configuration->isEnabled(), HangGuardMs);
    QVERIFY(configuration->toolTip().isEmpty());
}

void TestMainWindowSession::rejectedSensorLeadsBackToWelcome_data()
{
    // Each row gives the product the simulator claims to be, a fault in the simulator's script
    // form, and the beginning of the message expected. An empty fault means that the sensor
    // answers normally and is refused for its product name alone.
    QTest::addColumn<QByteArray>("product");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("message");
    QTest::newRow("application too old")
        << QByteArray("ZEB-05VN") << "cmd=VR42,count=-1,status=90,record=-5"
        << "This application is not compatible with the connected sensor version.<br>Update "
           "the application to the latest version.";
    QTest::newRow("sensor not supported")
        << QByteArray("ZEB-05XY") << QString()
        << "The connected sensor is not supported.<br>Please check the sensor specification.";
    // Not one byte back: told as a sensor that does not answer, neither as an unknown sensor
    // nor as a failed link.
    QTest::newRow("sensor silent")
        << QByteArray("ZEB-05VN") << "cmd=VR,count=-1,silent"
        << "The sensor does not respond.\nCheck the power supply and the cable of the sensor, "
           "then connect again.";
}

void TestMainWindowSession::rejectedSensorLeadsBackToWelcome()
{
    QFETCH(QByteArray, product);
    QFETCH(QString, fault);
    QFETCH(QString, message);
    SimFixture fixture;
    fixture.product = product;
    Session s(fixture);
    // Added before the connection, because the version requests are the first thing the window
    // sends.
    if (!fault.isEmpty())
        s.sim.sensor()->addFault(simFault(fault));
    QVERIFY(s.connectTcp());
    // Exactly one message may come up: a second one would move the size past 1 and fail the
    // comparison if it came before this check.
    QTRY_COMPARE_WITH_TIMEOUT(s.prompter.asked().size(), 1, HangGuardMs);
    // The beginning is compared, so the message may go on with further details after the sentence
    // given in the row.
    QVERIFY2(s.prompter.asked().first().text.startsWith(message),
             qPrintable(s.prompter.asked().first().text));
    // Told when the identification's own attempts are used up (five of each version request,
    // each under the machine's reply time-out, shortened here), and by no later wait.
    if (QTest::currentDataTag() == QLatin1String("sensor silent")) {
        // Counted per command: ten unanswered requests have to be five VR42 and five VR00, not ten
        // of one kind.
        QCOMPARE(s.requests("VR42"), 5);
        QCOMPARE(s.requests("VR00"), 5);
    }
    // The link is closed after the message has been recorded, so this waits although the message
    // has already been found.
    QTRY_VERIFY_WITH_TIMEOUT(!s.sensor()->isConnected(), HangGuardMs);
    QCOMPARE(s.page(), int(MainWindowUi::WelcomePage));
    QCOMPARE(s.window->findChild<QLabel *>(QStringLiteral("connectionIconLabel"))->toolTip(),
             QStringLiteral("Sensor disconnected"));
}

// Enters a wrong password, then cancels when the dialog comes back. The dialog is worked by a
// script of conditions and actions that runs while the test waits, so the locals its actions refer
// to have to live until script.done().
void TestMainWindowSession::wrongPasswordAsksAgainAndCancelGoesBack()
{
    Session s;
    QVERIFY(s.connectTcpToMonitor());
    PasswordDialog *dialog = sessionOf(*s.window)->passwordDialog();
    auto *password = dialog->findChild<QLineEdit *>(QStringLiteral("password"));
    auto *buttons = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    // Takes the warning line at each showing of the dialog, which gives an empty text for the
    // first showing and the error for the second.
    QStringList warnings;
    Script script;
    script.then([dialog] { return dialog->isVisible(); },
                [&] {
                    // Read before the click, since confirming the password leads to the next
                    // showing with another text.
                    warnings << dialog->warningText();
                    password->setText(QStringLiteral("00000000"));
                    buttons->button(QDialogButtonBox::Ok)->click();
                });
    // The sensor refuses it ("60"): the dialog comes back with its error line.
    script.then([dialog, buttons] { return dialog->isVisible() && buttons->isEnabled(); },
                [&] {
                    warnings << dialog->warningText();
                    buttons->button(QDialogButtonBox::Cancel)->click();
                });
    s.prompter.answerMessage(QMessageBox::No); // no read from the sensor
    s.ui()->mode->setConfigurationChecked(true, false);
    // Both steps have to have run. If the dialog did not come back after the wrong password, the
    // second condition would stay false and the wait would end in a failure.
    QTRY_VERIFY_WITH_TIMEOUT(script.done(), HangGuardMs);
    QCOMPARE(warnings, QStringList({ QString(), QStringLiteral("Password not correct!") }));
    // The cancel reaches the page as an order to stop its machines; from then on the counts and
    // the mode below can be read.
    QTRY_VERIFY_WITH_TIMEOUT(s.pages.log.contains(QStringLiteral("edition.stopMachines")),
                             HangGuardMs);
    // Confirming the password made one SM request, and the cancel must not add another.
    QCOMPARE(s.requests("SM"), 1);
    // The login cancel went back to the mode the edition machine came from.
    QVERIFY(s.ui()->mode->isMonitorChecked());
    // Giving up the password leaves the Configuration mode but not the connection.
    QVERIFY(s.sensor()->isConnected());
}

void TestMainWindowSession::readFromSensorReachesTheConfigurationPage_data()
{
    QTest::addColumn<bool>("etherCat");
    QTest::addColumn<bool>("measuring");
    // The order in which the page must be given the two parts of the configuration; it differs
    // between the two kinds of sensor.
    QTest::addColumn<QStringList>("order");
    QTest::newRow("VN: settings first")
        << false << false << QStringList { "edition.settings(read)", "edition.areas" };
    QTest::newRow("VN, measuring")
        << false << true << QStringList { "edition.settings(read)", "edition.areas" };
    QTest::newRow("RTV: areas first")
        << true << false << QStringList { "edition.areas", "edition.settings(read)" };
}

// Starts a read from the configuration page and checks three orders: the measurement is paused
// before the read begins, the page gets settings and areas in the sequence its sensor kind needs,
// and the progress panel is gone when the machine has finished.
void TestMainWindowSession::readFromSensorReachesTheConfigurationPage()
{
    QFETCH(bool, etherCat);
    QFETCH(bool, measuring);
    QFETCH(QStringList, order);
    SimFixture fixture = etherCat ? SimEtherCatConfiguration::fixture(true) : SimFixture();
    if (etherCat) {
        fixture.product = "ZEB-05RTV";
        fixture.firmware = "01.00.02";
    }
    Session s(fixture);
    s.edition()->askPassword = false; // the page reports setting mode at once
    QVERIFY(s.connectTcpToMonitor());
    s.prompter.answerMessage(QMessageBox::No);
    s.ui()->mode->setConfigurationChecked(true, false);
    QTRY_COMPARE_WITH_TIMEOUT(s.page(), int(MainWindowUi::ConfigurationPage), HangGuardMs);
    QStringList sensorLog;
    // Both signals write into one list, so their order can be compared. The window is the context
    // object, which ends the connections with the session.
    connect(s.sensor(), &SafetySensor::measurementPaused, s.window.get(),
            [&] { sensorLog << "paused"; });
    connect(s.sensor(), &SafetySensor::readingStarted, s.window.get(),
            [&] { sensorLog << "read"; });
    s.sensor()->currentReadMachine()->setReadIntervalWaitTime(0); // the catalogue's TCP pause
    if (measuring)
        s.sensor()->startMeasurement();
    // Entering the Configuration mode has written to the log already; what is in it after this
    // line comes from the read.
    s.pages.log.clear();
    // The spy has to exist before the read is started, or a finish could pass unseen.
    QSignalSpy finished(sessionOf(*s.window)->readMachine(), &QStateMachine::finished);
    s.prompter.answerMessage(QMessageBox::No); // nothing to save first
    // Emitted in place of the page's own control, as the page double has none.
    emit s.edition()->readFromSensorTriggered();
    // QSignalSpy::wait() looks for a new emission, so the read still has to be running when it is
    // called; it cannot have finished inside the emit above.
    QVERIFY(finished.wait(HangGuardMs));
    // The machine finishes whether or not it got everything, so the result is asked for
    // separately.
    QVERIFY(sessionOf(*s.window)->readMachine()->isCollected());
    // With a measurement running, the list has to be "paused" and then "read"; without one there
    // is nothing to pause and "read" stands alone.
    QCOMPARE(sensorLog, measuring ? QStringList({ "paused", "read" }) : QStringList { "read" });
    QStringList handed;
    // Keeps the two kinds of hand-over and drops the rest. The number of areas depends on the
    // fixture, so an entry such as "edition.areas(4)" is cut to "edition.areas" and the order
    // alone is compared.
    for (const QString &entry : s.pages.log) {
        if (entry.startsWith(QLatin1String("edition.settings")))
            handed << entry;
        else if (entry.startsWith(QLatin1String("edition.areas")))
            handed << QStringLiteral("edition.areas");
    }
    QCOMPARE(handed, order);
    QVERIFY(!sessionOf(*s.window)->progressPanel()->isVisible());
}

void TestMainWindowSession::silentSensorEndsTheSession()
{
    Session s;
    QVERIFY(s.connectTcpToMonitor());
    // The monitor mode's own request goes out under the engine's time-out: answered first.
    QVERIFY(waitUntil([&s] { return s.sensor()->currentProtocol()->isIdle(); }));
    // Shortened once the protocol is idle, so that the short limit applies to the measurement's
    // requests and not to the mode command before them.
    s.setReplyTimeout(30);
    s.sensor()->startMeasurement();
    // The sensor falls silent after the measurement has been started and keeps the link open, so
    // the loss can be noticed by the missing replies alone.
    s.sim.sensor()->mute();
    QTRY_VERIFY_WITH_TIMEOUT(s.prompter.askedTexts().contains(ConnectionFailed), HangGuardMs);
    // The message and the return to the welcome page are awaited separately, because the page may
    // change after the message has been recorded.
    QTRY_COMPARE_WITH_TIMEOUT(s.page(), int(MainWindowUi::WelcomePage), HangGuardMs);
    QVERIFY(!s.sensor()->isConnected());
    // Three placeholders, one for each value that identifiedSensorIsMonitored() looks for:
    // product, version and serial number.
    QCOMPARE(statusOf(*s.window)->identityText().count(QStringLiteral("--")), 3);
    QCOMPARE(s.window->findChild<QLabel *>(QStringLiteral("connectionIconLabel"))->toolTip(),
             QStringLiteral("Sensor disconnected"));
}

// A reply error named "CRCError" (with blanks around it or not) while connected ends the
// session with its message; other names and a window without a sensor show nothing.
void TestMainWindowSession::corruptedFrameEndsTheSession()
{
    Session s;
    // Called before anything is connected: the right name alone must not raise a message.
    s.window->notifyError(QStringLiteral(" CRCError "), ReceivedEventArgs(), QByteArray());
    QVERIFY(s.prompter.asked().isEmpty());
    QVERIFY(s.connectTcpToMonitor());
    // With a sensor connected, another error name has to leave both the messages and the page as
    // they were.
    s.window->notifyError(QStringLiteral("StatusError"), ReceivedEventArgs(), "05");
    QVERIFY(s.prompter.asked().isEmpty());
    QCOMPARE(s.page(), int(MainWindowUi::MonitorPage));
    s.window->notifyError(QStringLiteral(" CRCError "), ReceivedEventArgs(), QByteArray());
    // Neither this check nor the next one waits, so the message and the return to the welcome page
    // have to happen inside the call.
    QCOMPARE(s.prompter.askedTexts(),
             QStringList { "Communication with sensor failed.\nPlease restart the sensor." });
    QCOMPARE(s.page(), int(MainWindowUi::WelcomePage));
}

// The link drops while the window replacement waits for the sensor's value list, and the
// dialog is open but not the active window (the user looks at another one): the window tells
// the procedure at once, which ends, and says that the connection failed.
void TestMainWindowSession::linkLostUnderTheWindowReplacementEndsItAtOnce()
{
    SimFixture fixture = SimFixture::withDefaults();
    // Prepares the fixture for the replacement procedure before the simulator is built from it;
    // the session copies or reads it at construction.
    SimFixture::prepareWindowReplacement(fixture);
    Session s(fixture);
    OWR_Timing::setSettleWaitMs(0);
    QTemporaryDir folder;
    OpticalWindowReplacementWidget *dialog = s.openWindowReplacement(folder.path());
    QVERIFY(dialog);
    // Added once the dialog is open, so that the fault meets the procedure's own CL request and
    // not the exchanges that led to setting mode.
    s.sim.sensor()->addFault(simFault(QStringLiteral("cmd=CL,drop")));
    QSignalSpy hidden(dialog, &OpticalWindowReplacementWidget::OWR_hideEvent);
    // Notes how many messages were shown on the way here. With one earlier message, mid(1) below
    // leaves those the procedure and the window add.
    const int asked = s.prompter.asked().size();
    dialog->findChild<QPushButton *>(QStringLiteral("btnStartAdjust"))->click();
    // The request has to have reached the sensor first, so the link is lost in the middle of an
    // exchange and not before one.
    QTRY_VERIFY_WITH_TIMEOUT(s.requests("CL") == 1, HangGuardMs);
    // Activating the main window leaves the dialog open but inactive, so the end of the procedure
    // cannot depend on which window has the focus.
    QApplication::setActiveWindow(s.window.get());
    QVERIFY(!dialog->isActiveWindow());
    // Well within the reply time-out of the "#" request, let alone the procedure's own.
    QTRY_COMPARE_WITH_TIMEOUT(hidden.count(), 1, HangGuardMs);
    // Restored before the message checks, since a failed check returns from the test at once.
    OWR_Timing::restoreDefaults();
    const QList<ScriptedPrompter::Asked> told = s.prompter.asked().mid(asked);
    // Two messages in a fixed order: the procedure's own error first, then the window's word on
    // the connection.
    QCOMPARE(told.size(), 2);
    QCOMPARE(told.first().title, QStringLiteral("Error"));
    QVERIFY2(told.first().text.contains(QStringLiteral("Failed to obtain parameters.")),
             qPrintable(told.first().text));
    QCOMPARE(told.last().text, ConnectionFailed);
    // The user connects again: no reconnection behind the messages.
    QVERIFY(waitUntil([&s] {
        // The handling of the loss has to be over and the sockets closed. Only after that does an
        // accepted count of 1 show that no new connection followed.
        return sessionSettled(*s.window)
            && socketsClosed(*sessionOf(*s.window)->connectionWidget());
    }));
    QVERIFY(!s.sensor()->isConnected());
    // The one accepted connection is the one the test opened itself.
    QCOMPARE(s.sim.tcp()->acceptedCount(), 1);
}

// The sensor refuses a value the window replacement writes: the procedure ends on it and its
// dialog closes the link at once, before the write has ended. The write is reported as the
// refused write it is, not as a lost connection.
void TestMainWindowSession::valueRefusedUnderTheWindowReplacementIsAWriteError()
{
    SimFixture fixture = SimFixture::withDefaults();
    SimFixture::prepareWindowReplacement(fixture);
    Session s(fixture);
    OWR_Timing::setSettleWaitMs(0);
    QTemporaryDir folder;
    OpticalWindowReplacementWidget *dialog = s.openWindowReplacement(folder.path());
    QVERIFY(dialog);
    s.sim.sensor()->addFault(simFault(QStringLiteral("cmd=CW,count=-1,status=61")));
    QStringList errors;
    // Joins header and message into one text, so a single comparison covers both parts of the
    // error.
    connect(s.sensor(), &SafetySensor::error, s.window.get(),
            [&errors](const QString &header, const QString &message) {
                errors << header + QLatin1Char(' ') + message;
            });
    QSignalSpy hidden(dialog, &OpticalWindowReplacementWidget::OWR_hideEvent);
    const int asked = s.prompter.asked().size();
    dialog->findChild<QPushButton *>(QStringLiteral("btnStartAdjust"))->click();
    // The minute is an upper limit; wait() returns as soon as the dialog reports that it was
    // hidden.
    QVERIFY(hidden.wait(60000));
    OWR_Timing::restoreDefaults();
    // The dialog closes the link while the write is still in progress, so the command machine is
    // waited for; its error has to be in the list before the list is judged.
    QTRY_VERIFY_WITH_TIMEOUT(!s.sensor()->singleCommandMachine()->isRunning(), HangGuardMs);
    // Guards against a procedure that ends early for another reason, without having tried a write
    // at all.
    QVERIFY(s.requests("CW") > 0);
    QVERIFY(!s.sensor()->isConnected());
    QVERIFY(!errors.isEmpty());
    // All errors have to be write errors. Two errors of that text give 2 and 2, while one of
    // another kind would give 1 against 2.
    QCOMPARE(errors.count(QStringLiteral("configuration WriteError")), errors.size());
    // One message, the procedure's own: the window adds no "Connection failed." of its own.
    const QList<ScriptedPrompter::Asked> told = s.prompter.asked().mid(asked);
    // The dialog closed the link itself, so the window must not report it as a failed connection
    // as well.
    QCOMPARE(told.size(), 1);
    QCOMPARE(told.first().title, QStringLiteral("Error"));
}

// A VNQ 1.4 sensor refuses the first value the procedure writes (the mark of a calibration
// under way): the user reads one message, which names the refused value once, says nothing of
// an unanswered request, and tells that the link to the sensor has been closed; the window is
// offline behind it.
void TestMainWindowSession::refusedValueUnderTheWindowReplacementIsToldOnceByName()
{
    SimFixture fixture = SimFixture::withDefaults();
    // Both are set before the fixture is prepared and the session built, so the sensor identifies
    // itself with them from the first request.
    fixture.product = "ZEB-05VNQ";
    fixture.firmware = "01.04.03";
    SimFixture::prepareWindowReplacement(fixture);
    Session s(fixture);
    shortenWindowReplacementWaits();
    QTemporaryDir folder;
    OpticalWindowReplacementWidget *dialog = s.openWindowReplacement(folder.path());
    QVERIFY(dialog);
    // The fault names the whole request with its value, so it is aimed at this one write and not
    // at the CW command in general.
    s.sim.sensor()->addFault(
        simFault(QStringLiteral("cmd=CWcontami_calibration_incomplete=01,refuse,count=-1")));
    QSignalSpy hidden(dialog, &OpticalWindowReplacementWidget::OWR_hideEvent);
    const int asked = s.prompter.asked().size();
    dialog->findChild<QPushButton *>(QStringLiteral("btnStartAdjust"))->click();
    QVERIFY(hidden.wait(60000));
    OWR_Timing::restoreDefaults();

    // Sent again up to the attempt limit, as every refused request is.
    QCOMPARE(s.requests("CWcontami_calibration_incomplete=01"),
             s.sensor()->sharpProtocol()->maxRetryCount());
    // The sensor still has its old value, so the repeated requests were refused and not carried
    // out.
    QCOMPARE(s.sim.sensor()->value("contami_calibration_incomplete"), QByteArray("00"));
    const QList<ScriptedPrompter::Asked> told = s.prompter.asked().mid(asked);
    QCOMPARE(told.size(), 1);
    const QString text = told.first().text;
    QCOMPARE(told.first().title, QStringLiteral("Error"));
    // Counted and not merely searched for: the request is sent several times, but the sentence
    // must not be repeated with it.
    QCOMPARE(text.count(QStringLiteral(
                 "The sensor refused the value 1 for the mark of an unfinished calibration.")),
             1);
    QVERIFY2(!text.contains(QStringLiteral("Failed to obtain parameters.")), qPrintable(text));
    // The note on the closed link has to stand at the very end, after the reason for the failure.
    QVERIFY2(text.endsWith(QStringLiteral("The connection to the sensor has been closed. Connect "
                                          "again to go on working with the sensor.")),
             qPrintable(text));
    QVERIFY(!s.sensor()->isConnected());
    // The link is already closed here, but the status line may follow later, so it is awaited.
    QTRY_COMPARE_WITH_TIMEOUT(statusOf(*s.window)->identityText().count(QStringLiteral("--")), 3,
                              HangGuardMs);
}

void TestMainWindowSession::disconnectInSettingModeReturnsToNormalModeFirst()
{
    Session s;
    s.edition()->askPassword = false;
    QVERIFY(s.connectTcpToMonitor());
    s.prompter.answerMessage(QMessageBox::No);
    s.ui()->mode->setConfigurationChecked(true, false);
    QTRY_COMPARE_WITH_TIMEOUT(s.page(), int(MainWindowUi::ConfigurationPage), HangGuardMs);
    // Connecting has sent a normal-mode request already, so the check below asks for one more than
    // this count and not for a fixed number.
    const int normalModes = s.requests("NM");
    // The spy is set before the disconnection starts, so the end of the machine cannot be missed.
    QSignalSpy finished(sessionOf(*s.window)->disconnectionMachine(), &QStateMachine::finished);
    // The link is still open when the sensor answers the normal-mode command.
    bool linkOpenAtNormalMode = false;
    // The state of the link has to be caught at the moment the mode changes; after the machine has
    // finished, the link would be closing or closed in either order.
    connect(s.sensor(), &SafetySensor::modeChanged, s.window.get(), [&] {
        linkOpenAtNormalMode
            = sessionOf(*s.window)->connectionWidget()->ethernetConnection()->isConnected();
    });
    s.window->disconnectFromSensor();
    // Checked without a wait: the notice comes up inside the call above, before the sensor has
    // answered.
    QVERIFY(s.prompter.askedTexts().contains(
        QStringLiteral("Sensor is in setting mode.\n\nNormal operation will continue with the "
                       "previous settings if the sensor is disconnected.")));
    QVERIFY(finished.wait(HangGuardMs));
    QCOMPARE(s.requests("NM"), normalModes + 1);
    QVERIFY(sessionOf(*s.window)->disconnectionMachine()->isEnded());
    QVERIFY(linkOpenAtNormalMode);
    // The Ethernet link may close a little after the machine has finished, so this is awaited,
    // unlike the machine's own state above.
    QTRY_VERIFY_WITH_TIMEOUT(
        !sessionOf(*s.window)->connectionWidget()->ethernetConnection()->isConnected(),
        HangGuardMs);
    QVERIFY(!s.sensor()->isConnected());
}

// Plays a serial sensor through a pseudo terminal, so it builds the window itself and not through
// Session, which connects over TCP. Link failure and device notice both tell of the same
// unplugging, and the user may read of it only once.
void TestMainWindowSession::unpluggedSerialSensorIsReportedOnce()
{
    SimServer sim;
    QVERIFY(sim.openPty());
    // Set before the window is built, because its serial form is expected to list the device
    // straight away.
    qputenv("VAROLAN_SENSOR_DEVICES", sim.ptyPath().toLocal8Bit());
    ScriptedPrompter prompter;
    SessionPageFactory pages;
    MainWindow window(nullptr, nullptr, &pages);
    // Both waits are shortened before connecting, the first for the identification and the second
    // for the mode buttons of the monitor page.
    sessionOf(window)->versionReadMachine()->setReplyTimeout(300);
    sessionOf(window)->setMonitorEnableDelay(20);
    window.show();
    // The text the combo box shows for the port: the device path followed by a bracketed tag.
    const QString entry = sim.ptyPath() + QStringLiteral(" [ZEB]");
    SerialConnectionWidget *welcomeForm = WindowForm(window)->welcome->serialWidget();
    QVERIFY(comboTexts(welcomeForm).contains(entry));

    emit WindowForm(window)->welcome->connectToSerialSensor(sim.ptyPath(), 115200);
    // No wait here: opening the port is finished when the signal returns. Identification is what
    // takes time, so the monitor page below is awaited.
    QVERIFY(sessionOf(window)->sensor()->isConnected());
    QTRY_COMPARE_WITH_TIMEOUT(WindowForm(window)->stackedMode->currentIndex(),
                              int(MainWindowUi::MonitorPage), HangGuardMs);
    // A device event while the device lives changes nothing.
    emit sessionOf(window)->deviceWatcher()->devicesChanged();
    QVERIFY(sessionOf(window)->sensor()->isConnected());
    QVERIFY(prompter.asked().isEmpty());

    // Emptied so that the order to switch the recorders off can come from the unplugging alone.
    pages.log.clear();
    sim.pty()->unplug();
    QTRY_VERIFY_WITH_TIMEOUT(prompter.askedTexts().contains(Unplugged), HangGuardMs);
    // The device watcher's notice comes after the link's failure has been handled.
    QVERIFY(waitUntil([&window] { return sessionSettled(window); }));
    // A second report of the same event, now with the sensor gone; the whole list is compared, so
    // another message would fail the next line.
    emit sessionOf(window)->deviceWatcher()->devicesChanged();
    QCOMPARE(prompter.askedTexts(), QStringList { Unplugged });
    QVERIFY(!sessionOf(window)->sensor()->isConnected());
    QVERIFY(pages.log.contains(QStringLiteral("monitor.recorders(0)")));
    QVERIFY(!sessionOf(window)->connectionWidget()->progressPanel()->isVisible());
    // The lists have to be refreshed by the event as well, or the user could choose a port that is
    // gone.
    QVERIFY(!comboTexts(welcomeForm).contains(entry));
    // The window has more than one place with a serial form, so all of them are checked and not
    // just the one on the welcome page.
    for (SerialConnectionWidget *form : window.findChildren<SerialConnectionWidget *>())
        QVERIFY(!comboTexts(form).contains(entry));
}

void TestMainWindowSession::serialPortThatNeverOpens()
{
    // Stored before the window is built. The attempt count checked below has to equal this number,
    // and cleanup() removes the entry again.
    QSettings().setValue(QStringLiteral("ConnectionRetries"), 3);
    ScriptedPrompter prompter;
    SessionPageFactory pages;
    MainWindow window(nullptr, nullptr, &pages);
    // The pause lies between two attempts, so three attempts pass quickly.
    sessionOf(window)->connectionWidget()->setRetryPause(10);
    // Listed as the sensor's port, but its device never opens. The name is this run's own: the
    // port's lock file is named after the device, and another run holding it would turn this
    // run's attempts into lock failures.
    const QString missing
        = QStringLiteral("/dev/varolan-missing-%1").arg(QCoreApplication::applicationPid());
    // Replaces the search for real ports, so the result does not depend on what is plugged into
    // the machine. The name is captured by value, because the widget keeps the function for later
    // calls.
    sessionOf(window)->connectionWidget()->setPortLister([missing] {
        return SerialPortList { { missing, QStringLiteral("VGD Series USB Device Driver") } };
    });
    int attempts = 0;
    auto *port
        = sessionOf(window)->connectionWidget()->serialConnection()->findChild<QSerialPort *>();
    // The signal also carries other codes, which add 0; the total is the number of openings that
    // found no device.
    connect(port, &QSerialPort::errorOccurred, this, [&attempts](QSerialPort::SerialPortError e) {
        attempts += e == QSerialPort::DeviceNotFoundError ? 1 : 0;
    });
    emit WindowForm(window)->welcome->connectToSerialSensor(missing, 115200);
    // Read right after the emit: all three attempts and the message have to be over when the
    // signal returns.
    QCOMPARE(attempts, 3);
    QCOMPARE(prompter.askedTexts(), QStringList { ConnectionFailed });
    QCOMPARE(WindowForm(window)->stackedMode->currentIndex(), int(MainWindowUi::WelcomePage));
}

// The welcome page's Connect to a port no sensor listens on: the message stands over the
// welcome page the user connected from, not over an empty window, and nothing shows the
// connection still under way.
void TestMainWindowSession::refusedConnectionIsToldOverTheWelcomePage()
{
    QTcpServer closed;
    // Listening for a moment makes the system hand out a free port; closing it again leaves a
    // number on which a connection is refused.
    QVERIFY(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();
    ScriptedPrompter prompter;
    SessionPageFactory pages;
    MainWindow window(nullptr, nullptr, &pages);
    shortenSessionWaits(window);
    window.show();
    WindowForm ui(window);
    bool welcomeShown = false;
    // The page is looked at while the message is open, since after the answer it would be too late
    // to tell what stood behind it.
    prompter.whileMessageShows([&](const ScriptedPrompter::Asked &) {
        // All three have to hold at once: the page is visible, it is the current one, and the busy
        // label no longer claims a connection in progress.
        welcomeShown = ui->welcome->isVisible()
            && ui->stackedMode->currentIndex() == MainWindowUi::WelcomePage
            && !statusOf(window)->busyLabel()->isVisible();
    });
    // Starts one step earlier than the other tests, at the request of the Ethernet form, so the
    // way from the form through the welcome page is covered too.
    emit ui->welcome->ethernetWidget()->connectRequest(true, QStringLiteral("127.0.0.1"), port);
    QTRY_COMPARE_WITH_TIMEOUT(prompter.askedTexts(), QStringList { ConnectionFailed }, HangGuardMs);
    QVERIFY(welcomeShown);
    QVERIFY(ui->welcome->isVisible());
}

void TestMainWindowSession::stateSets_data()
{
    using S = MenuStates::StateSet;
    // The set travels as an int, because a column of the enum type would need a metatype
    // declaration; the test casts it back.
    QTest::addColumn<int>("set");
    // The two lists hold object names of actions, menus, tool bars and mode buttons, and "mode"
    // for the whole switch. A name in neither list is not checked.
    QTest::addColumn<QStringList>("enabled");
    QTest::addColumn<QStringList>("disabled");
    QTest::newRow("service actions off")
        << int(S::ServiceActionsOff) << QStringList {}
        << QStringList { "actionPassword_Change", "actionInitialize",
                         "actionInitialize_with_Ethernet", "actionOpticalWindowAdjust" };
    QTest::newRow("monitor online")
        << int(S::MonitorOnline) << QStringList { "action_Save", "actionSave_As", "menuWindow" }
        << QStringList { "action_New", "action_Open", "menuEdition", "versionToolBar",
                         "modelToolBar" };
    QTest::newRow("monitor offline")
        << int(S::MonitorOffline) << QStringList { "menuWindow", "configuration" }
        << QStringList { "action_New",  "action_Open", "action_Save", "actionSave_As",
                         "menuEdition", "report",      "diagnostic" };
    QTest::newRow("configuration online")
        << int(S::ConfigurationOnline)
        << QStringList { "action_New", "action_Open", "action_Save", "actionSave_As",
                         "menuEdition" }
        << QStringList { "menuWindow", "versionToolBar", "modelToolBar" };
    // The page double reports no open edition step, which is why both selector bars are expected
    // off in this row.
    QTest::newRow("configuration offline, no edition step")
        << int(S::ConfigurationOffline)
        << QStringList { "action_New", "action_Open", "action_Save", "actionSave_As",
                         "menuEdition" }
        << QStringList { "menuWindow", "versionToolBar", "modelToolBar" };
    QTest::newRow("setting-mode restore")
        << int(S::SettingModeRestore)
        << QStringList { "action_New",  "action_Save", "menuEdition", "menu_File",
                         "menuOptions", "actionHome",  "mode" }
        << QStringList { "menuWindow" };
    QTest::newRow("setting-mode restore before a load")
        << int(S::SettingModeRestoreForLoad)
        << QStringList { "action_New",  "action_Save", "menuEdition", "menu_File",
                         "menuOptions", "actionHome",  "mode" }
        << QStringList { "menuWindow" };
    QTest::newRow("normal-mode restore")
        << int(S::NormalModeRestore) << QStringList { "menu_File", "menuOptions", "mode" }
        << QStringList { "menuEdition", "actionPassword_Change", "actionInitialize",
                         "actionOpticalWindowAdjust" };
}

void TestMainWindowSession::stateSets()
{
    QFETCH(int, set);
    QFETCH(QStringList, enabled);
    QFETCH(QStringList, disabled);
    ScriptedPrompter prompter;
    SessionPageFactory pages;
    MainWindow window(nullptr, nullptr, &pages);
    window.show();
    pagesOf(window)->edition(); // its steps decide the selectors' enabling
    WindowForm ui(window);
    // Looks a name up as action, menu, tool bar, mode switch and mode button in turn and gives 1
    // for on and 0 for off.
    const auto state = [&](const QString &name) -> int {
        if (auto *action = window.findChild<QAction *>(name))
            return action->isEnabled();
        // A menu's entry in the menu bar is its menuAction(), so the state is read from that
        // action and not from the menu widget.
        if (auto *menu = window.findChild<QMenu *>(name))
            return menu->menuAction()->isEnabled();
        if (auto *bar = window.findChild<QToolBar *>(name))
            return bar->isEnabled();
        // For the mode switch the sets decide whether it is shown, so visibility stands in for the
        // enabled state here.
        if (name == QLatin1String("mode"))
            return ui->mode->isVisible();
        if (auto *button = ui->mode->findChild<QPushButton *>(name))
            return button->isEnabled();
        // A name found nowhere gives -1, which is neither the 1 nor the 0 expected below, so a
        // misspelt name fails the test instead of passing.
        return -1;
    };
    // (The catalogue hides Sensor Reboot for these models, and a hidden action is disabled.)
    // From the opposite of what the set gives, so each value shows the set's own doing.
    for (const QString &name : enabled + disabled) {
        // A name expected on, such as action_New in "configuration online", starts off; menuWindow
        // in the same row starts on. A set that leaves one of them alone is then caught.
        const bool on = disabled.contains(name);
        if (auto *action = window.findChild<QAction *>(name))
            action->setEnabled(on);
        else if (auto *menu = window.findChild<QMenu *>(name))
            menu->menuAction()->setEnabled(on);
        else if (auto *bar = window.findChild<QToolBar *>(name))
            bar->setEnabled(on);
        else if (name == QLatin1String("mode"))
            ui->mode->setVisible(on);
        else if (auto *button = ui->mode->findChild<QPushButton *>(name))
            button->setEnabled(on);
    }
    ui->mode->setConfigurationChecked(true, true); // the file rule of the menu lock follows it
    menusOf(window)->applyStateSet(MenuStates::StateSet(set));
    // The lists are checked after the whole set has been applied, so one entry undoing another
    // would show.
    for (const QString &name : enabled)
        QVERIFY2(state(name) == 1, qPrintable(name));
    for (const QString &name : disabled)
        QVERIFY2(state(name) == 0, qPrintable(name));
}

// Switches to report and diagnostic mode with no sensor. The page has to stay where it is, but the
// file actions have to go off all the same.
void TestMainWindowSession::reportAndDiagnosticNeedASensor()
{
    ScriptedPrompter prompter;
    SessionPageFactory pages;
    MainWindow window(nullptr, nullptr, &pages);
    window.show();
    WindowForm ui(window);
    ModeSwitcher *modes = modesOf(window);
    // The two signals are held as member pointers, so the same steps run for both modes.
    for (const auto &toggle :
         { &ModeSwitcher::reportModeToggled, &ModeSwitcher::diagnosticModeToggled }) {
        // Switched on again for each mode; left off by the first one, they would make the second
        // check pass by itself.
        for (QAction *action :
             { ui->action_New, ui->action_Open, ui->action_Save, ui->actionSave_As })
            action->setEnabled(true);
        const int page = ui->stackedMode->currentIndex();
        (modes->*toggle)(true);
        QCOMPARE(ui->stackedMode->currentIndex(), page);
        for (QAction *action :
             { ui->action_New, ui->action_Open, ui->action_Save, ui->actionSave_As })
            QVERIFY(!action->isEnabled());
    }
}

void TestMainWindowSession::reportModeShowsTheSheetsOfTheConfigurationRead()
{
    Session s;
    QVERIFY(s.connectTcpToMonitor());
    auto *report = s.ui()->mode->findChild<QPushButton *>(QStringLiteral("report"));
    QTRY_VERIFY_WITH_TIMEOUT(report->isEnabled(), HangGuardMs);
    // Takes away the pause between the read requests, so the report's own read of the
    // configuration is quick.
    s.sensor()->currentReadMachine()->setReadIntervalWaitTime(0);
    report->click();
    QTRY_COMPARE_WITH_TIMEOUT(s.page(), int(MainWindowUi::ReportPage), HangGuardMs);
    // The monitor page hands over no configuration: the page reads the sensor's.
    auto *page = s.ui()->stackedMode->findChild<ReportWidget *>();
    // The table is looked for inside its named group, because the sheet can hold other tables of
    // the same class.
    const auto *product
        = page->generalSheet()->findChild<QGroupBox *>(QStringLiteral("productInformation"));
    const auto *productTable = product->findChild<ReportVariableTableView *>();
    // Rows in the table show that the read has got as far as the product data, so the serial
    // number is compared after them.
    QTRY_VERIFY_WITH_TIMEOUT(productTable->rowCount() > 0, HangGuardMs);
    QCOMPARE(page->generalSheet()->serialNumber(), QStringLiteral("SIM00000001"));
    // The area sheet takes the areas when it is shown.
    page->findChild<QToolButton *>(QStringLiteral("areaConfig"))->click();
    // One row is not enough for the sheet to count as filled, so more than one is waited for.
    QTRY_VERIFY_WITH_TIMEOUT(page->areaSheet()->areaModel()->rowCount() > 1, HangGuardMs);
    // So does the function sheet, which fills when it is opened.
    const auto *sensing = page->functionSheet()->findChild<QGroupBox *>(QStringLiteral("sensing"));
    page->findChild<QToolButton *>(QStringLiteral("function"))->click();
    // Checked right after the click, so the sheet has to be filled by the time the click returns.
    QVERIFY(sensing->findChild<ReportVariableTableView *>()->rowCount() > 0);
    // The areas are in the model itself and not just counted as rows: the area numbered 1 has to
    // be found.
    QVERIFY(page->areaSheet()->areaModel()->localArea(1));
    QVERIFY(s.prompter.asked().isEmpty());
}

void TestMainWindowSession::incompleteNoticeKeepsReportAndDiagnosticOff_data()
{
    QTest::addColumn<QByteArray>("status");
    QTest::addColumn<QString>("warning");
    const QString incomplete
        = QStringLiteral("Device configuration is incomplete!\nPlease reconfigure the device.");
    QTest::newRow("flash write incomplete") << QByteArray("66") << incomplete;
    // The second status expects the same notice with one line added about the password.
    QTest::newRow("password corrupted") << QByteArray("61")
                                        << incomplete
            + QStringLiteral("\nPassword has been corrupted and restored to its default setting.");
}

void TestMainWindowSession::incompleteNoticeKeepsReportAndDiagnosticOff()
{
    QFETCH(QByteArray, status);
    QFETCH(QString, warning);
    SimFixture fixture;
    fixture.versionStatus = status; // the last flash write did not complete
    Session s(fixture);
    // The window goes into the Configuration mode by itself here, so the page has to be ready to
    // report setting mode without a password before the connection is made.
    s.edition()->askPassword = false;
    // Waits for the link alone, since the window heads for the Configuration mode and waiting for
    // the monitor page would be waiting for the wrong one.
    QVERIFY(s.connectTcp());
    QTRY_VERIFY_WITH_TIMEOUT(
        s.window->findChild<QLabel *>(QStringLiteral("incompleteNotice"))->isVisible(),
        HangGuardMs);
    // Told once, outside the configuration mode, which the window then enters.
    QTRY_COMPARE_WITH_TIMEOUT(s.prompter.askedTexts(), QStringList { warning }, HangGuardMs);
    QVERIFY(s.ui()->mode->isConfigurationChecked());
    s.prompter.answerMessage(QMessageBox::No); // nothing to save on the way
    s.ui()->mode->setMonitorChecked(true, false);
    QTRY_COMPARE_WITH_TIMEOUT(s.page(), int(MainWindowUi::MonitorPage), HangGuardMs);
    // While this timer runs, the buttons may be off simply because their time has not come. Once
    // it has run out, being off means that the notice holds them back.
    QVERIFY(waitUntil([&s] { return !sessionOf(*s.window)->monitorEnableTimer()->isActive(); }));
    QVERIFY(!s.ui()->mode->findChild<QPushButton *>(QStringLiteral("report"))->isEnabled());
    QVERIFY(!s.ui()->mode->findChild<QPushButton *>(QStringLiteral("diagnostic"))->isEnabled());
}

void TestMainWindowSession::leavingTheWindowReplacementDropsTheLink()
{
    Session s;
    QVERIFY(s.connectTcpToMonitor());
    // Switched off by hand so that the check below can tell whether the window switches it on
    // again.
    sessionOf(*s.window)->connectionWidget()->setReconnectOnLoss(
        false); // as while the procedure runs
    // The signal is emitted without the dialog having been opened, so what follows is the window's
    // answer to the signal alone.
    emit s.window->findChild<OpticalWindowReplacementWidget *>()->OWR_hideEvent();
    // The sensor is let go inside the signal, while the socket may take until later to close and
    // is awaited below.
    QVERIFY(!s.sensor()->isConnected());
    QVERIFY(sessionOf(*s.window)->connectionWidget()->isReconnectOnLoss());
    QTRY_VERIFY_WITH_TIMEOUT(
        !sessionOf(*s.window)->connectionWidget()->ethernetConnection()->isConnected(),
        HangGuardMs);
    QCOMPARE(s.window->findChild<QLabel *>(QStringLiteral("connectionIconLabel"))->toolTip(),
             QStringLiteral("Sensor disconnected"));
    // Reconnecting is allowed again at this point, so the count shows that the closing was not
    // taken for a lost link.
    QCOMPARE(s.sim.tcp()->acceptedCount(), 1); // no reconnection
}

void TestMainWindowSession::switchingTheInterfaceKindDropsTheLink()
{
    Session s;
    QVERIFY(s.connectTcpToMonitor());
    // Choosing the serial interface while connected over Ethernet has to end the session at once,
    // without a question.
    s.ui()->actionSerial_connection->setChecked(true);
    QVERIFY(!s.sensor()->isConnected());
    QTRY_VERIFY_WITH_TIMEOUT(
        !sessionOf(*s.window)->connectionWidget()->ethernetConnection()->isConnected(),
        HangGuardMs);
    QCOMPARE(s.window->findChild<QLabel *>(QStringLiteral("connectionIconLabel"))->toolTip(),
             QStringLiteral("Sensor disconnected"));
    // Equal cache keys mean the same shared image data. Qt keeps a loaded resource in its pixmap
    // cache, so loading the icon again gives the key the label's icon should have.
    QCOMPARE(
        s.window->findChild<QLabel *>(QStringLiteral("connectionIconLabel"))->pixmap()->cacheKey(),
        QPixmap(QStringLiteral(":/icons/usbdisconnected")).cacheKey());
}

// Closes the window in setting mode. The first attempt is refused, the sensor is brought back to
// normal mode, and the window then closes by itself without a second call.
void TestMainWindowSession::closingInSettingModeReturnsToNormalModeFirst()
{
    Session s;
    s.edition()->askPassword = false; // the page reports setting mode at once
    QVERIFY(s.connectTcpToMonitor());
    s.prompter.answerMessage(QMessageBox::No);
    s.ui()->mode->setConfigurationChecked(true, false);
    QTRY_COMPARE_WITH_TIMEOUT(s.page(), int(MainWindowUi::ConfigurationPage), HangGuardMs);
    // Taken after the connection's own normal-mode request, so the close has to add exactly one to
    // it.
    const int normalModes = s.requests("NM");
    const int asked = s.prompter.asked().size();
    QVERIFY(!s.window->close()); // waits for the sensor's normal mode
    QTRY_VERIFY_WITH_TIMEOUT(!s.window->isVisible(), HangGuardMs);
    // One more request, not two: the close that follows the mode change must not start the return
    // to normal mode again.
    QCOMPARE(s.requests("NM"), normalModes + 1);
    // Nothing was edited: no question to save.
    QCOMPARE(s.prompter.askedTexts().mid(asked),
             QStringList({ "Sensor is in setting mode.\n\nNormal operation will continue with "
                           "the previous settings if the sensor is disconnected." }));
    QVERIFY(!s.sensor()->isConnected());
}

void TestMainWindowSession::closingDuringATransmissionDoesNothing()
{
    Session s;
    QVERIFY(s.connectTcpToTransmission());
    const int asked = s.prompter.asked().size();
    // The refusal is silent: the window stays, the link stays, and the count of messages does not
    // move.
    QVERIFY(!s.window->close());
    QVERIFY(s.window->isVisible());
    QVERIFY(s.sensor()->isConnected());
    QCOMPARE(s.prompter.asked().size(), asked);
    // Cleared before the signals below, so that the window does not find a transmission still
    // reported when it handles their end.
    s.edition()->transmitting = false;
    // The transmission takes the window's close button away and gives it back.
    emit s.edition()->transmissionStarted();
    QVERIFY(!s.window->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    // A failure has to give the close button back just as a success would, or the user could no
    // longer close the window this way.
    emit s.edition()->transmissionFailed();
    QVERIFY(s.window->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    // The test does nothing more to end the session, so the sensor has to be let go as a result of
    // what went before.
    QTRY_VERIFY_WITH_TIMEOUT(!s.sensor()->isConnected(), HangGuardMs);
}

// The sensor drops the link while a transmission runs: the user reads that the link was lost
// and that the sensor may hold part of the configuration before the connection widget
// connects again and the sensor is brought into setting mode; the window and the page are
// given back for editing.
void TestMainWindowSession::linkLostDuringATransmissionIsToldBeforeTheReconnection()
{
    Session s;
    QVERIFY(s.connectTcpToTransmission());
    emit s.edition()->transmissionStarted();
    QVERIFY(!s.window->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    const int asked = s.prompter.asked().size();
    // Counts how often the edition machine was started, whatever its arguments, since the filter
    // takes any entry with this beginning.
    const auto settingModes
        = [&s] { return s.pages.log.filter(QStringLiteral("edition.start")).size(); };
    const int settingModesBefore = settingModes();
    // Stays at -1 if no reconnection happens. Otherwise it holds the number of messages shown by
    // then: 0 if the link came back before the user was told, 1 if the message came first.
    int toldAtReconnection = -1;
    connect(sessionOf(*s.window)->connectionWidget(), &ConnectionWidget::connexionReady,
            s.window.get(), [&] { toldAtReconnection = s.prompter.asked().size() - asked; });
    const QList<SimTcpLink *> links = s.sim.tcp()->findChildren<SimTcpLink *>();
    // There has to be exactly one live link, so that hanging up the first one surely cuts this
    // session.
    QCOMPARE(links.size(), 1);
    // The link is ended from the sensor's side, so the window learns of it as a loss and not as a
    // disconnection it asked for.
    links.first()->hangUp();

    // The first accepted connection is the test's own; the second is the reconnection the widget
    // makes.
    QTRY_COMPARE_WITH_TIMEOUT(s.sim.tcp()->acceptedCount(), 2, HangGuardMs);
    QTRY_VERIFY_WITH_TIMEOUT(s.sensor()->isConnected(), HangGuardMs);
    QCOMPARE(toldAtReconnection, 1);
    // Messages are numbered from 0, so the earlier count is the place of the first new one.
    const ScriptedPrompter::Asked told = s.prompter.asked().at(asked);
    QCOMPARE(told.kind, IPrompter::Warning);
    QVERIFY2(told.text.startsWith(
                 QStringLiteral("The connection to the sensor was lost during the transmission.")),
             qPrintable(told.text));
    QVERIFY(told.text.contains(QStringLiteral("incomplete configuration")));
    // Another start of the edition machine shows that the window asks for setting mode again on
    // the new link.
    QTRY_VERIFY_WITH_TIMEOUT(settingModes() > settingModesBefore, HangGuardMs);
    QVERIFY(s.window->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(s.ui()->mode->isEnabled());
    // Cleared so that the page no longer reports a transmission when the session is taken down.
    s.edition()->transmitting = false;
}

void TestMainWindowSession::closingFromMonitorModeClosesTheLink()
{
    Session s;
    QVERIFY(s.connectTcpToMonitor());
    // Records a start of the disconnection machine, which must not happen here: in monitor mode
    // the sensor has no setting mode to leave.
    QSignalSpy started(sessionOf(*s.window)->disconnectionMachine(), &QStateMachine::started);
    // Accepted at the first attempt, unlike in setting mode, where close() returns false until the
    // sensor is back in normal mode.
    QVERIFY(s.window->close());
    QVERIFY(!s.window->isVisible());
    QVERIFY(started.isEmpty());
    QVERIFY(s.prompter.asked().isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(
        !sessionOf(*s.window)->connectionWidget()->ethernetConnection()->isConnected(),
        HangGuardMs);
}

void TestMainWindowSession::initializationSendsItsSubHeader()
{
    Session s;
    QVERIFY(s.connectTcpToMonitor());
    s.pages.log.clear();
    s.prompter.answerMessage(QMessageBox::Yes);
    // Enabled by hand, so the test does not depend on the mode in which the window offers the
    // action.
    s.ui()->actionInitialize->setEnabled(true);
    s.ui()->actionInitialize->trigger();
    s.prompter.answerMessage(QMessageBox::No); // refused: nothing starts
    // Uses the same sub-header as the action below. If the refusal were ignored, the log would
    // hold "edition.default(01)" twice and the comparison would fail.
    s.window->defaultSensorClicked(QByteArrayLiteral("01"));
    s.prompter.answerMessage(QMessageBox::Yes);
    s.ui()->actionInitialize_with_Ethernet->setEnabled(true);
    s.ui()->actionInitialize_with_Ethernet->trigger();
    // The first action gives "00" and the second "01"; the page double notes the sub-header and
    // starts nothing on the sensor.
    QCOMPARE(s.pages.log.filter(QStringLiteral("edition.default")),
             QStringList({ "edition.default(00)", "edition.default(01)" }));
    QVERIFY(sessionOf(*s.window)->progressPanel()->isVisible());
    // Zone records now set the panel's message.
    ZoneDataArgs record;
    record.regionType = 3;
    s.window->updateZoneReadProgress(record);
    QVERIFY(sessionOf(*s.window)->progressPanel()->findChildren<QLabel *>().size() > 0);
    // The panel can hold several labels, so the text is looked for in all of them and one match is
    // enough.
    bool shown = false;
    for (QLabel *label : sessionOf(*s.window)->progressPanel()->findChildren<QLabel *>())
        shown = shown || label->text() == QStringLiteral("Reading the protection areas.");
    QVERIFY(shown);
    sessionOf(*s.window)->progressPanel()->hide();
}

void TestMainWindowSession::windowReplacementRunsFromTheSensorMenu()
{
    SimFixture fixture = SimFixture::withDefaults();
    SimFixture::prepareWindowReplacement(fixture);
    // Set before the simulator is built, so that the sensor's restart within the procedure takes
    // little time.
    fixture.restartQuietMs = 20;
    Session s(fixture);
    // The procedure waits several times along its way; with the default waits it could run past
    // the limit given to the spy below.
    shortenWindowReplacementWaits();
    QTemporaryDir folder;
    OpticalWindowReplacementWidget *dialog = s.openWindowReplacement(folder.path());
    QVERIFY(dialog);
    QSignalSpy hidden(dialog, &OpticalWindowReplacementWidget::OWR_hideEvent);
    dialog->findChild<QPushButton *>(QStringLiteral("btnStartAdjust"))->click();
    QVERIFY(hidden.wait(60000));
    OWR_Timing::restoreDefaults();
    // Only the last message is judged, because choosing the mode and the procedure itself may have
    // asked questions before.
    QCOMPARE(s.prompter.asked().last().title, QStringLiteral("OK"));
    QVERIFY2(
        s.prompter.asked().last().text.startsWith(QStringLiteral("Adjustment has been completed.")),
        qPrintable(s.prompter.asked().last().text));
    // Both values are read from the simulator itself, so they show the state the procedure leaves
    // in the sensor and not what the window believes.
    QCOMPARE(s.sim.sensor()->value("developer_mode"), QByteArray("00"));
    QCOMPARE(s.sim.sensor()->value("s_reserved_02"), QByteArray("00"));
    // The window takes the link back: the sensor is let go, as after any hide of the dialog.
    QTRY_VERIFY_WITH_TIMEOUT(!s.sensor()->isConnected(), HangGuardMs);
}

// The test class is declared in a source file, so the code moc generates for it has to be included
// at the end, after the class is complete.
VAROLAN_TEST(TestMainWindowSession)
#include "tst_mainwindowsession.moc"
