#include "mainwindow.h"
#include "mainwindowpagefactory.h"
#include "mainwindowui.h"
#include "modeselection.h"
#include "scriptedprompter.h"
#include "sessionscript.h"
#include "sessionwindow.h"
#include "simfault.h"
#include "simfixture.h"
#include "simlink.h"
#include "simpty.h"
#include "simsensor.h"
#include "simserver.h"
#include "testregistry.h"
#include "transmissionrun.h"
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
#include "protocol/sensorwritemachine.h"
#include "sheets/areareportwidget.h"
#include "simtcpserver.h"
#include "statusbarindicators.h"
#include "widgets/connectionwidget.h"
#include "widgets/passworddialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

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
    void linkLostInTheMiddleOfTheWriteIsToldOnce();
    void refusedGroupIsToldOnceByItsOwnMessage();

private:
    QTemporaryDir m_settings;
};

namespace {
const QString Question
    = QStringLiteral("Transmission will be started.\n\nDo you want to continue?");
const QString Succeeded = QStringLiteral("Transmission succeeded.");
const QString Unplugged = QStringLiteral(
    "The sensor is unplugged from the computer.\nThe application is closing the connection.");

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
    QTRY_COMPARE_WITH_TIMEOUT(run.modePage(), int(MainWindowUi::WelcomePage), HangGuardMs);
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
    QVERIFY(
        waitUntil([&run] { return run.prompter.askedTexts().contains(Unplugged); }, SensorWaitMs));
    QVERIFY(!sessionOf(*run.window)->sensor()->isConnected());
    emit sessionOf(*run.window)->deviceWatcher()->devicesChanged();
    QCOMPARE(run.prompter.askedTexts().count(Unplugged), 1);
    QVERIFY(!run.prompter.askedTexts().contains(Succeeded));
    QVERIFY(!run.sim.sensor()->requests().contains("FE01"));
}

// The sensor drops its TCP link in the middle of the functional settings and does not come
// back. The user reads one message, the loss, while the status bar already shows the sensor
// gone and the transmission view the loss; the write's machines report nothing under it (a
// message box turns the event loop), and the reconnection that fails after it adds nothing.
void TestTransmissionSession::linkLostInTheMiddleOfTheWriteIsToldOnce()
{
    TransmissionRun run;
    QVERIFY(run.reachTransmit(false));
    run.sim.sensor()->addFault(simFault(QStringLiteral("cmd=SW,after=20,drop")));
    // The link in use stays; no new one is taken.
    run.sim.tcp()->close();
    SafetySensor *sensor = sessionOf(*run.window)->sensor();
    SensorWriteMachine *writer = sensor->currentWriteMachine();
    SensorTransmitWidget *view = run.page->transmitPage()->sensorPage();
    QString identity;
    QString lamp;
    QString progress;
    bool writeEndedUnderIt = false;
    run.prompter.whileMessageShows([&](const ScriptedPrompter::Asked &shown) {
        if (!shown.text.startsWith(SensorTransmitWidget::linkLossText()))
            return;
        identity = statusOf(*run.window)->identityText();
        lamp = run.window->findChild<QLabel *>(QStringLiteral("connectionIconLabel"))->toolTip();
        progress = view->stateText();
        // As long as a write still waiting for its reply would take to notice the loss.
        writeEndedUnderIt = waitUntil([writer] { return !writer->isRunning(); });
    });
    QSignalSpy reconnected(sessionOf(*run.window)->connectionWidget(),
                           &ConnectionWidget::connexionError);
    run.prompter.answerMessage(QMessageBox::Yes);
    run.transmitButton()->click();
    QVERIFY(reconnected.wait(SensorWaitMs));
    QVERIFY(waitUntil([&run] { return sessionSettled(*run.window); }));

    // The read question, the write question, then the loss alone.
    const QStringList told = run.prompter.askedTexts().mid(2);
    QCOMPARE(told.size(), 1);
    QVERIFY2(told.first().startsWith(SensorTransmitWidget::linkLossText()),
             qPrintable(told.first()));
    QVERIFY(writeEndedUnderIt);
    QCOMPARE(identity.count(QStringLiteral("--")), 3);
    QCOMPARE(lamp, QStringLiteral("Sensor disconnected"));
    QCOMPARE(progress, QStringLiteral("Progress: ") + SensorTransmitWidget::linkLossText());
    QCOMPARE(view->stepCell(ParametersWrite)->pageIndex(), int(ProgressState::Failure));
    QVERIFY(!sensor->isConnected());
    QCOMPARE(run.sim.tcp()->acceptedCount(), 1);
}

// The sensor refuses a group of the functional settings: the user reads the write's own
// failure, once, though the protocol and the write's machine both report it; the link still up
// is no loss.
void TestTransmissionSession::refusedGroupIsToldOnceByItsOwnMessage()
{
    TransmissionRun run;
    QVERIFY(run.reachTransmit(false));
    run.sim.sensor()->addFault(simFault(QStringLiteral("cmd=SW,after=20,count=-1,status=60")));
    SensorTransmitWidget *view = run.page->transmitPage()->sensorPage();
    QString progress;
    run.prompter.whileMessageShows(
        [&](const ScriptedPrompter::Asked &) { progress = view->stateText(); });
    run.prompter.answerMessage(QMessageBox::Yes);
    run.transmitButton()->click();
    QVERIFY(waitUntil([&] { return run.modePage() == MainWindowUi::WelcomePage; }, SensorWaitMs));
    QVERIFY(waitUntil([&run] { return sessionSettled(*run.window); }));

    QCOMPARE(run.prompter.askedTexts().mid(2),
             QStringList { SensorTransmitWidget::failureText(ParametersWrite)
                           + QStringLiteral("\nPlease restart the sensor.") });
    QVERIFY(!view->isLinkLost());
    QCOMPARE(progress,
             QStringLiteral("Progress: ") + SensorTransmitWidget::failureText(ParametersWrite));
}

VAROLAN_TEST(TestTransmissionSession)
#include "tst_transmissionsession.moc"
