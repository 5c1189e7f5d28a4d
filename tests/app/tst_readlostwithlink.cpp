#include "monitorsession.h"
#include "simfault.h"
#include "simtcplink.h"
#include "simtcpserver.h"
#include "testregistry.h"

#include "catalogue/pluginsmanager.h"
#include "edition/sensoreditionwidget.h"
#include "monitor/sensormonitorwidget.h"
#include "platform/userinifile.h"
#include "protocol/safetyprotocol.h"
#include "protocol/settingscollectionmachine.h"
#include "widgets/operationprogress.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QtTest>

namespace {
const QString ReadLost
    = QStringLiteral("The connection to the sensor was lost while the settings were read.");
const QString ConnectionFailed = QStringLiteral("Connection failed.");
} // namespace

// The sensor closes the link in the middle of "Read from sensor": the user reads one message
// that says the read failed by the link's loss, and no dialog of the reconnection stands under
// a message.
class TestReadLostWithLink : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void readCutShortIsToldOnce_data();
    void readCutShortIsToldOnce();
    void monitorReadCutShortIsToldOnce_data();
    void monitorReadCutShortIsToldOnce();
    void refusedReadLeavesNoPanelUnderItsMessage_data();
    void refusedReadLeavesNoPanelUnderItsMessage();

private:
    QTemporaryDir m_settings;
};

void TestReadLostWithLink::initTestCase()
{
    useSessionSettings(m_settings.path(), QStringLiteral("ReadLostWithLink"));
    PluginsManager::setDefaultPluginsFolder(QString());
    QFile::remove(UserIniFile::path());
}

void TestReadLostWithLink::readCutShortIsToldOnce_data()
{
    QTest::addColumn<bool>("sensorBack"); // the reconnection finds the sensor
    QTest::addColumn<QStringList>("told"); // the start of each message, in order
    // The reconnection fails: the read's message is the only one.
    QTest::newRow("sensor gone") << false << QStringList { ReadLost };
    // The reconnection asks for the password; the sensor goes while it is asked, and the
    // failure of the next reconnection is told with no password dialog left open.
    QTest::newRow("sensor back, then gone") << true << QStringList { ReadLost, ConnectionFailed };
}

void TestReadLostWithLink::readCutShortIsToldOnce()
{
    QFETCH(bool, sensorBack);
    QFETCH(QStringList, told);
    MonitorSession run;
    QVERIFY(run.connect());
    QVERIFY(run.enterSettingMode(QMessageBox::No));
    SensorEditionWidget *page = pagesOf(run.window)->edition();
    QVERIFY(waitUntil([&] { return !page->isEditionMachineRunning(); }, SensorWaitMs));

    SafetySensor *sensor = sessionOf(run.window)->sensor();
    PasswordDialog *password = sessionOf(run.window)->passwordDialog();
    // Whatever else asks is answered as a user would; each message notes whether the password
    // dialog stood open under it.
    run.prompter.answerBy([](const ScriptedPrompter::Asked &) { return QMessageBox::No; });
    QStringList passwordUnder;
    run.prompter.whileMessageShows([&](const ScriptedPrompter::Asked &asked) {
        if (password->isVisible())
            passwordUnder << asked.text;
    });
    // A few replies into the read the sensor closes the link.
    connect(sensor, &SafetySensor::readingStarted, this, [&] {
        SimFault drop;
        QVERIFY(SimFault::parse(QStringLiteral("after=3,drop"), drop));
        run.sim.sensor()->addFault(drop);
        if (!sensorBack)
            run.sim.tcp()->close();
    });
    const int asked = run.prompter.asked().size();
    const auto toldSoFar = [&] {
        QStringList starts;
        for (const ScriptedPrompter::Asked &message : run.prompter.asked().mid(asked))
            starts << message.text.left(message.text.indexOf(QLatin1Char('\n')));
        return starts;
    };
    Script script;
    if (sensorBack) {
        // The reconnection's password dialog is up: the sensor goes for good.
        script.then([password] { return password->isVisible(); },
                    [&] {
                        run.sim.tcp()->close();
                        for (SimTcpLink *link : run.sim.tcp()->findChildren<SimTcpLink *>())
                            link->hangUp();
                    });
    }
    // Whatever the outcome, a dialog left open is closed, so that the test ends.
    script.then([&] { return !sensorBack || toldSoFar().contains(ConnectionFailed); },
                [password] {
                    if (password->isVisible())
                        password->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))
                            ->button(QDialogButtonBox::Cancel)
                            ->click();
                });

    SettingsCollectionMachine *read = sessionOf(run.window)->readMachine();
    QSignalSpy readStarted(read, &QStateMachine::started);
    page->findChild<QPushButton *>(QStringLiteral("readFromSensorButton"))->click();
    QVERIFY(readStarted.count() == 1 || readStarted.wait(SensorWaitMs));
    QVERIFY(waitUntil(
        [&] {
            // The read's machine leaves its last state when the event loop next turns.
            return script.done() && !sensor->isConnected() && sessionSettled(run.window)
                && !toldSoFar().isEmpty() && !read->isRunning();
        },
        SensorWaitMs));

    QCOMPARE(toldSoFar(), told);
    QVERIFY2(passwordUnder.isEmpty(), qPrintable(passwordUnder.join(QStringLiteral(" | "))));
    QVERIFY(!password->isVisible());
    QVERIFY(!read->isRunning() && !read->isCollected());
    QVERIFY(!sessionOf(run.window)->isProgressPanelActive());
}

void TestReadLostWithLink::monitorReadCutShortIsToldOnce_data()
{
    QTest::addColumn<bool>("sensorBack"); // the reconnection finds the sensor
    // Either way the loss of the read is the one message: a failed reconnection adds none, and
    // one that succeeds reads the configuration again without a word.
    QTest::newRow("sensor gone") << false;
    QTest::newRow("sensor back") << true;
}

// The Monitor reads the sensor's configuration as it is entered on connecting; the sensor closes
// the link a few replies into that read.
void TestReadLostWithLink::monitorReadCutShortIsToldOnce()
{
    QFETCH(bool, sensorBack);
    MonitorSession run;
    SafetySensor *sensor = sessionOf(run.window)->sensor();
    ConnectionWidget *links = sessionOf(run.window)->connectionWidget();
    run.prompter.answerBy([](const ScriptedPrompter::Asked &) { return QMessageBox::No; });
    // Each message notes the windows that stood open under it besides the main window.
    QStringList windowsUnder;
    run.prompter.whileMessageShows([&](const ScriptedPrompter::Asked &) {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (top != &run.window && top->isVisible())
                windowsUnder << QString::fromLatin1(top->metaObject()->className());
        }
    });
    int readsStarted = 0;
    connect(sensor, &SafetySensor::readingStarted, this, [&] {
        if (++readsStarted > 1)
            return;
        SimFault drop;
        QVERIFY(SimFault::parse(QStringLiteral("after=3,drop"), drop));
        run.sim.sensor()->addFault(drop);
        if (!sensorBack)
            run.sim.tcp()->close();
    });
    QSignalSpy linked(links, &ConnectionWidget::connexionReady);
    QSignalSpy failed(links, &ConnectionWidget::connexionError);
    QVERIFY(run.sim.listenTcp(0));
    emit WindowForm(run.window)
        ->welcome->connectToEthernetSensor(QStringLiteral("127.0.0.1"), run.sim.tcpPort());
    SensorMonitorWidget *monitor = pagesOf(run.window)->monitor();
    const bool ended = waitUntil(
        [&] {
            if (!sensorBack)
                return failed.count() == 1 && !sensor->isConnected() && sessionSettled(run.window);
            // The scans stream again once the second read has ended.
            return linked.count() == 2 && readsStarted >= 2 && sensor->isConnected()
                && !monitor->isMonitorRunPending() && sensor->isMeasurementRunning();
        },
        SensorWaitMs);
    QVERIFY2(ended,
             qPrintable(QStringLiteral("links %1, failures %2, reads %3, connected %4, monitor "
                                       "run pending %5, scans %6")
                            .arg(linked.count())
                            .arg(failed.count())
                            .arg(readsStarted)
                            .arg(sensor->isConnected())
                            .arg(monitor->isMonitorRunPending())
                            .arg(sensor->isMeasurementRunning())));

    QStringList told;
    for (const ScriptedPrompter::Asked &message : run.prompter.asked())
        told << message.text.left(message.text.indexOf(QLatin1Char('\n')));
    QCOMPARE(told, QStringList { ReadLost });
    QVERIFY2(windowsUnder.isEmpty(), qPrintable(windowsUnder.join(QStringLiteral(" | "))));
}

void TestReadLostWithLink::refusedReadLeavesNoPanelUnderItsMessage_data()
{
    QTest::addColumn<bool>("readButton"); // "Read from sensor", or the Monitor's read on connecting
    QTest::newRow("Read from sensor") << true;
    QTest::newRow("the Monitor's read") << false;
}

// The sensor refuses a request of a read at every sending: the messages that end the read stand
// alone, with no progress panel of the read (the window's or the Monitor's own) under them, and
// none is left after.
void TestReadLostWithLink::refusedReadLeavesNoPanelUnderItsMessage()
{
    QFETCH(bool, readButton);
    MonitorSession run;
    SafetySensor *sensor = sessionOf(run.window)->sensor();
    SettingsCollectionMachine *read = sessionOf(run.window)->readMachine();
    run.prompter.answerBy([](const ScriptedPrompter::Asked &) { return QMessageBox::No; });
    const auto panelShown = [&] {
        SensorMonitorWidget *monitor = pagesOf(run.window)->madeMonitor();
        return sessionOf(run.window)->isProgressPanelActive()
            || (monitor && monitor->progressPanel()->isVisible());
    };
    QStringList panelUnder;
    run.prompter.whileMessageShows([&](const ScriptedPrompter::Asked &asked) {
        if (panelShown())
            panelUnder << asked.text;
    });
    SimFault refusal;
    QVERIFY(SimFault::parse(QStringLiteral("cmd=SR01,count=-1,refuse"), refusal));
    int asked = 0;
    if (readButton) {
        QVERIFY(run.connect());
        QVERIFY(run.enterSettingMode(QMessageBox::No));
        SensorEditionWidget *page = pagesOf(run.window)->edition();
        QVERIFY(waitUntil([&] { return !page->isEditionMachineRunning(); }, SensorWaitMs));
        for (SafetyProtocol *protocol : sensor->protocols())
            protocol->setReplyTimeout(300);
        run.sim.sensor()->addFault(refusal);
        asked = run.prompter.asked().size();
        page->findChild<QPushButton *>(QStringLiteral("readFromSensorButton"))->click();
    } else {
        run.sim.sensor()->addFault(refusal);
        connect(sensor, &SafetySensor::readingStarted, this, [sensor] {
            for (SafetyProtocol *protocol : sensor->protocols())
                protocol->setReplyTimeout(300);
        });
        QVERIFY(run.connect());
    }
    QVERIFY(waitUntil(
        [&] {
            return run.prompter.asked().size() > asked && !read->isRunning()
                && sessionSettled(run.window);
        },
        SensorWaitMs));
    QVERIFY(!read->isCollected());
    QVERIFY2(panelUnder.isEmpty(), qPrintable(panelUnder.join(QStringLiteral(" | "))));
    QVERIFY(!panelShown());
}

VAROLAN_TEST(TestReadLostWithLink)
#include "tst_readlostwithlink.moc"
