#include "mainwindow.h"
#include "mainwindowpagefactory.h"
#include "mainwindowui.h"
#include "modeselection.h"
#include "scriptedprompter.h"
#include "sessionscript.h"
#include "sessionwindow.h"
#include "simfault.h"
#include "simfixture.h"
#include "simpty.h"
#include "simsensor.h"
#include "simserver.h"
#include "testregistry.h"
#include "waituntil.h"
#include "welcomewindowwidget.h"
#include "windowform.h"

#include "areas/areaobject.h"
#include "areas/areatablemodel.h"
#include "areas/regionobject.h"
#include "catalogue/pluginsmanager.h"
#include "edition/arrowprocesswidget.h"
#include "edition/confirmwidget.h"
#include "edition/progressstate.h"
#include "edition/sensoreditionwidget.h"
#include "edition/sensortransmitwidget.h"
#include "edition/transmitwidget.h"
#include "link/kserialconnection.h"
#include "platform/devicewatcher.h"
#include "platform/userinifile.h"
#include "protocol/safetyprotocol.h"
#include "protocol/safetysensor.h"
#include "protocol/sensorreadmachine.h"
#include "sheets/areareportwidget.h"
#include "widgets/connectionwidget.h"
#include "widgets/passworddialog.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

// The waits bound a hang only: on a loaded machine a whole write takes many times its idle
// second.
static constexpr int SensorWaitMs = 120000;
// Long enough for the test to walk to the write on a loaded machine before the reply comes.
static constexpr int LateReplyMs = 3000;

// The whole program writes a configuration into a sensor on its serial port, with its own
// pages, against a simulated sensor that restarts once it has confirmed the write as a real
// one does: its terminal goes away with it.
class TestTransmissionSession : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void confirmedWriteEndsInItsSuccessAfterTheRestart_data();
    void confirmedWriteEndsInItsSuccessAfterTheRestart();
    void deviceGoneBeforeTheConfirmationIsAnUnplug();

private:
    QTemporaryDir m_settings;
};

namespace {
const QString Question
    = QStringLiteral("Transmission will be started.\n\nDo you want to continue?");
const QString Succeeded = QStringLiteral("Transmission succeeded.");
const QString Unplugged = QStringLiteral(
    "The sensor is unplugged from the computer.\nThe application is closing the connection.");

// The program connected over the simulated sensor's pseudo-terminal, in setting mode on its
// configuration page, one zone drawn and the confirmation walked, the Transmit step next.
struct TransmissionRun
{
    TransmissionRun() : sim(restartingSensor())
    {
        window.reset(new MainWindow(nullptr, nullptr, &pages));
        shortenSessionWaits(*window);
        window->show();
    }

    static SimFixture restartingSensor()
    {
        SimFixture fixture = SimFixture::withDefaults();
        fixture.restartOfflineMs = 50;
        return fixture;
    }

    // Without waitModeEnd the steps are walked as soon as the simulated sensor has taken the
    // setting mode, its reply held back until the write runs.
    bool reachTransmit(bool serial = true, bool waitModeEnd = true)
    {
        WindowForm ui(*window);
        if (serial) {
            if (!sim.openPty())
                return false;
            qputenv("VAROLAN_SENSOR_DEVICES", sim.ptyPath().toLocal8Bit());
            emit ui->welcome->connectToSerialSensor(sim.ptyPath(), 115200);
        } else {
            if (!sim.listenTcp(0))
                return false;
            emit ui->welcome->connectToEthernetSensor(QStringLiteral("127.0.0.1"), sim.tcpPort());
        }
        if (!waitUntil(
                [&ui] { return ui->stackedMode->currentIndex() == MainWindowUi::MonitorPage; },
                SensorWaitMs))
            return false;
        // The monitor reads the sensor's configuration first, as it does on every entry.
        sessionOf(*window)->sensor()->currentReadMachine()->setReadIntervalWaitTime(0);
        auto *report = ui->mode->findChild<QPushButton *>(QStringLiteral("report"));
        if (!waitUntil([report] { return report->isEnabled(); }, SensorWaitMs))
            return false;
        // The Configuration button: no read of the sensor, then its password.
        PasswordDialog *dialog = sessionOf(*window)->passwordDialog();
        Script script;
        script.then([dialog] { return dialog->isVisible(); },
                    [this, dialog] {
                        dialog->findChild<QLineEdit *>(QStringLiteral("password"))
                            ->setText(QString::fromLatin1(sim.sensor()->fixture().password));
                        dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))
                            ->button(QDialogButtonBox::Ok)
                            ->click();
                    });
        page = pagesOf(*window)->edition();
        if (!waitModeEnd && !holdSettingModeReply())
            return false;
        QSignalSpy entered(page, &SensorEditionWidget::editionModeMachineFinished);
        prompter.answerMessage(QMessageBox::No);
        ui->mode->setConfigurationChecked(true, false);
        if (!waitUntil(
                    [&] {
                        return script.done() && (!entered.isEmpty() || !waitModeEnd)
                            && sim.sensor()->isInSettingMode();
                    },
                    SensorWaitMs))
            return false;
        page->transmitPage()->sensorPage()->setRestartWaitInterval(5);
        ArrowProcessWidget *bar = page->stepBar();
        if (!waitUntil([bar] { return bar->isEnabled(); }, SensorWaitMs))
            return false;
        bar->setFunctionChecked(true, false);
        bar->setAreaChecked(true, false);
        AreaTableModel *areas = page->areaTableModel();
        auto *zone = qobject_cast<RegionObject *>(areas->localArea(1)->regionAt(0));
        if (!zone)
            return false;
        zone->addLine(QLineF(1000, -1500, 1000, 1500));
        bar->setConfirmChecked(true, false);
        ConfirmWidget *confirmation = page->confirmPage();
        confirmation->findChild<QToolButton *>(QStringLiteral("function"))->click();
        confirmation->findChild<QToolButton *>(QStringLiteral("areaConfig"))->click();
        for (int i = 0; i < 4 && !confirmation->allAreasVerified(); ++i)
            confirmation->areaSheet()->nextButton()->click();
        return transmitButton()->isEnabled();
    }

    // The sensor takes the setting mode at once and answers late, and the program waits for
    // that answer far longer than the walk to the write takes.
    bool holdSettingModeReply()
    {
        SimFault late;
        if (!SimFault::parse(QStringLiteral("cmd=SM,delay=%1").arg(LateReplyMs), late))
            return false;
        sim.sensor()->addFault(late);
        sessionOf(*window)->sensor()->currentProtocol()->setReplyTimeout(SensorWaitMs);
        return true;
    }

    QPushButton *transmitButton() const
    {
        return page->stepBar()->findChild<QPushButton *>(QStringLiteral("transmitButton"));
    }
    QList<int> rowStates() const
    {
        QList<int> states;
        SensorTransmitWidget *view = page->transmitPage()->sensorPage();
        for (StateType step : view->presentSteps())
            states << view->stepCell(step)->pageIndex();
        return states;
    }
    int modePage() const
    {
        return window->findChild<QStackedWidget *>(QStringLiteral("stackedMode"))->currentIndex();
    }

    ScriptedPrompter prompter;
    MainWindowPageFactory pages;
    SimServer sim;
    std::unique_ptr<MainWindow> window;
    SensorEditionWidget *page = nullptr;
};
} // namespace

void TestTransmissionSession::initTestCase()
{
    useSessionSettings(m_settings.path(), QStringLiteral("TransmissionSession"));
    PluginsManager::setDefaultPluginsFolder(QString());
    QFile::remove(UserIniFile::path());
}

void TestTransmissionSession::cleanup()
{
    qunsetenv("VAROLAN_SENSOR_DEVICES");
}

// The sensor confirms, restarts and takes its terminal with it: the program closes the link
// itself, waits for the restart on the Transmit step and reports the write's success, with
// no word of an unplugged sensor.
void TestTransmissionSession::confirmedWriteEndsInItsSuccessAfterTheRestart_data()
{
    QTest::addColumn<bool>("serial");
    // The sensor's setting-mode reply reaching the program only once the write runs, as it may
    // on a loaded machine or for a fast user: the write keeps its step and its view.
    QTest::addColumn<bool>("modeEndsDuringWrite");
    QTest::newRow("serial") << true << false;
    QTest::newRow("tcp") << false << false;
    QTest::newRow("setting mode ends during the write") << true << true;
}

void TestTransmissionSession::confirmedWriteEndsInItsSuccessAfterTheRestart()
{
    QFETCH(bool, serial);
    QFETCH(bool, modeEndsDuringWrite);
    TransmissionRun run;
    QVERIFY(run.reachTransmit(serial, !modeEndsDuringWrite));
    SafetySensor *sensor = sessionOf(*run.window)->sensor();
    // The steps were walked with the setting-mode machine still waiting for that reply.
    QVERIFY(!modeEndsDuringWrite || run.page->isEditionMachineRunning());
    // A real sensor's device may vanish the moment the program starts closing its port,
    // after it has read the confirmation: the terminal goes right then. A TCP sensor drops
    // its link by itself.
    KConnection *link = sessionOf(*run.window)->connectionWidget()->serialConnection();
    connect(link, &KConnection::info, this, [&run, link](const QString &what) {
        if (what == QLatin1String("close") && run.sim.sensor()->requests().contains("FE01")
            && run.sim.pty()->isOpen() && run.sim.pty()->devicePath() == link->deviceName())
            run.sim.pty()->hangUp();
    });
    run.prompter.answerMessage(QMessageBox::Yes);
    run.transmitButton()->click();
    // The read question, the write question, then the message that ends the write.
    QVERIFY(waitUntil([&run] { return run.prompter.asked().size() >= 3; }, SensorWaitMs));
    QCOMPARE(run.prompter.askedTexts().mid(1).join(QLatin1String(" | ")),
             Question + QLatin1String(" | ") + Succeeded);
    // Every row done, the restart's last: the wait ran to its end on the Transmit step.
    const QList<int> rows = run.rowStates();
    QVERIFY(!rows.isEmpty());
    QCOMPARE(rows.count(int(ProgressState::Success)), rows.size());
    QCOMPARE(run.page->transmitPage()->sensorPage()->presentSteps().last(),
             StateType::SensorRestart);
    QVERIFY(run.sim.sensor()->requests().contains("FE01"));
    // A successful write ends on the welcome page with the link closed.
    QTRY_COMPARE(run.modePage(), int(MainWindowUi::WelcomePage));
    QVERIFY(!sensor->isConnected());
    // The device watcher's notice of the gone terminal comes later and tells nothing either.
    emit sessionOf(*run.window)->deviceWatcher()->devicesChanged();
    QCOMPARE(run.prompter.asked().size(), 3);
}

// The terminal goes before the sensor has confirmed the write: that is a sensor pulled out,
// told as such, and the write never reports success.
void TestTransmissionSession::deviceGoneBeforeTheConfirmationIsAnUnplug()
{
    TransmissionRun run;
    QVERIFY(run.reachTransmit());
    SimFault drop;
    QString problem;
    QVERIFY2(SimFault::parse(QStringLiteral("cmd=FE,drop"), drop, &problem), qPrintable(problem));
    run.sim.sensor()->addFault(drop);
    run.prompter.answerMessage(QMessageBox::Yes);
    run.transmitButton()->click();
    QVERIFY(waitUntil([&run] { return run.prompter.askedTexts().contains(Unplugged); },
                            SensorWaitMs));
    QVERIFY(!sessionOf(*run.window)->sensor()->isConnected());
    emit sessionOf(*run.window)->deviceWatcher()->devicesChanged();
    QCOMPARE(run.prompter.askedTexts().count(Unplugged), 1);
    QVERIFY(!run.prompter.askedTexts().contains(Succeeded));
    QVERIFY(!run.sim.sensor()->requests().contains("FE01"));
}

VAROLAN_TEST(TestTransmissionSession)
#include "tst_transmissionsession.moc"
