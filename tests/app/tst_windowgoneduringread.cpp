#include "mainwindow.h"
#include "mainwindowpagefactory.h"
#include "mainwindowui.h"
#include "scriptedprompter.h"
#include "sessionwindow.h"
#include "simfault.h"
#include "simsensor.h"
#include "simserver.h"
#include "simtcplink.h"
#include "simtcpserver.h"
#include "testregistry.h"
#include "waituntil.h"
#include "windowform.h"

#include "catalogue/pluginsmanager.h"
#include "link/kethernetconnection.h"
#include "link/kserialconnection.h"
#include "platform/userinifile.h"
#include "protocol/safetyprotocol.h"
#include "protocol/safetysensor.h"
#include "protocol/sensorreadmachine.h"
#include "widgets/connectionwidget.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The waits bound a hang only: a loaded machine, and the sanitizers, stretch a read many times.
static constexpr int SensorWaitMs = 120000;

// The program ends while the Monitor mode reads the sensor's configuration and the link is up
// (a termination request while the window waits for the sensor, for one): the window goes,
// and with it the sensor object, while replies are on their way. Nothing may take them, the
// link closes, and the program says nothing.
class TestWindowGoneDuringRead : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void linkClosesAndNoReplyIsTaken_data();
    void linkClosesAndNoReplyIsTaken();
    void cleanup() { qunsetenv("VAROLAN_SENSOR_DEVICES"); }

private:
    QTemporaryDir m_settings;
};

void TestWindowGoneDuringRead::initTestCase()
{
    useSessionSettings(m_settings.path(), QStringLiteral("WindowGoneDuringRead"));
    PluginsManager::setDefaultPluginsFolder(QString());
    QFile::remove(UserIniFile::path());
}

void TestWindowGoneDuringRead::linkClosesAndNoReplyIsTaken_data()
{
    QTest::addColumn<bool>("tcp");
    QTest::newRow("tcp") << true;
    QTest::newRow("pty") << false;
}

void TestWindowGoneDuringRead::linkClosesAndNoReplyIsTaken()
{
    QFETCH(bool, tcp);
    SimServer sim;
    // The serial forms list the terminal as a device of the sensor family.
    if (!tcp) {
        QVERIFY(sim.openPty());
        qputenv("VAROLAN_SENSOR_DEVICES", sim.ptyPath().toLocal8Bit());
    }
    ScriptedPrompter prompter;
    MainWindowPageFactory pages;
    auto window = std::make_unique<MainWindow>(nullptr, nullptr, &pages);
    shortenSessionWaits(*window);
    ConnectionWidget *links = sessionOf(*window)->connectionWidget();
    links->serialConnection()->setDrainQuietTime(5);
    window->show();
    SafetySensor *sensor = sessionOf(*window)->sensor();
    // Once the read runs, every reply comes late: one is always on its way.
    int requestsAtReadStart = -1;
    connect(sensor, &SafetySensor::readingStarted, this, [&] {
        requestsAtReadStart = sim.sensor()->requests().size();
        SimFault late;
        SimFault::parse(QStringLiteral("count=-1,delay=30"), late);
        sim.sensor()->addFault(late);
    });
    if (tcp) {
        QVERIFY(sim.listenTcp(0));
        emit WindowForm(*window)->welcome->connectToEthernetSensor(QStringLiteral("127.0.0.1"),
                                                                   sim.tcpPort());
    } else {
        emit WindowForm(*window)->welcome->connectToSerialSensor(sim.ptyPath(), 115200);
    }
    // In the middle of the read: replies have come, more are asked for.
    QVERIFY(waitUntil(
        [&] {
            return requestsAtReadStart >= 0
                && sim.sensor()->requests().size() >= requestsAtReadStart + 4
                && sensor->currentReadMachine() && sensor->currentReadMachine()->isRunning();
        },
        SensorWaitMs));
    QVERIFY(sensor->isConnected());
    KConnection *link = sensor->connection();
    QCOMPARE(link->connectionType(), tcp ? KEthernetConnectionType : KSerialConnectionType);
    QSignalSpy readEnded(sensor, &SafetySensor::readingEnded);
    QSignalSpy linkLost(sensor, &SafetySensor::error);
    const int requests = sim.sensor()->requests().size();

    window.reset();
    QCOMPARE(readEnded.count(), 0);
    QCOMPARE(linkLost.count(), 0);
    QVERIFY(prompter.asked().isEmpty());
    // The sensor sees the link closed, and no request after the one whose reply was late.
    if (tcp)
        QVERIFY(waitUntil([&sim] { return sim.tcp()->findChildren<SimTcpLink *>().isEmpty(); },
                          SensorWaitMs));
    QCOMPARE(sim.sensor()->requests().size(), requests);
    QVERIFY(prompter.asked().isEmpty());
}

VAROLAN_TEST(TestWindowGoneDuringRead)
#include "tst_windowgoneduringread.moc"
