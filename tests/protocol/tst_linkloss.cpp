#include "buildertesting.h"
#include "sensorsession.h"
#include "sensortables.h"
#include "signalrecorder.h"
#include "testregistry.h"
#include "waituntil.h"

#include "simfirstvnconfiguration.h"
#include "simtcplink.h"
#include "simtcpserver.h"

#include "areas/areatablemodel.h"
#include "catalogue/pluginsmanager.h"
#include "protocol/safetyprotocol.h"
#include "protocol/sensorreadmachine.h"
#include "protocol/sensorwritemachine.h"
#include "protocol/versionreadmachine_v2.h"

#include <QtTest>

Q_DECLARE_METATYPE(SimLink::Kind)

namespace {
// Far longer than the waits below (each the hang guard): an operation ending by a reply
// time-out could not pass them.
constexpr int ReplyTimeout = 10 * HangGuardMs;
constexpr int Wait = HangGuardMs;
const QString Lost = QStringLiteral("Connection The connection to the sensor was lost.");

// Reference monitoring's area, then two areas of two protection regions each.
SensorWriteMachine::AreaList zonedAreas()
{
    using R = RegionType;
    return { BuilderTesting::makeZonedArea(0, { { R::ReferenceRegionType, 0 } }),
             BuilderTesting::makeZonedArea(
                 1, { { R::ProtectionRegionType, 0 }, { R::ProtectionRegionType, 1 } }),
             BuilderTesting::makeZonedArea(2, { { R::ProtectionRegionType, 0 } }) };
}

const QStringList WriteFailures
    = { "parameterWriteFailed",   "referenceAreaWriteFailed", "protectAreaWriteFailed",
        "warningAreaWriteFailed", "mutingAreaWriteFailed",    "writingStartFailed",
        "writingEndFailed" };

// A sensor object on a link to the simulated sensor, with what it reports recorded.
struct LossRun
{
    explicit LossRun(SimLink::Kind kind, const char *pair = "VN 0",
                     const SimFixture &fixture = SimFixture::withDefaults())
        : session(sensorPair(pair), kind, protocolTableForTests(), fixture)
    {
        session.setReplyTimeout(ReplyTimeout);
    }
    bool open()
    {
        if (!session.open())
            return false;
        recorder.reset(new SignalRecorder(&session.sensor()));
        QObject::connect(&session.sensor(), &SafetySensor::error,
                         [this](const QString &header, const QString &message) {
                             errors << header + ' ' + message;
                         });
        QObject::connect(&session.sensor(), &SafetySensor::warning,
                         [this](const QString &, const QString &message) { warnings << message; });
        return true;
    }
    SafetySensor &sensor() { return session.sensor(); }
    int count(const QString &name) const { return recorder->count(name); }
    // The signals of a list that were emitted, each as often as it was.
    QStringList emittedOf(const QStringList &names) const
    {
        QStringList result;
        for (const QString &name : names) {
            for (int i = 0; i < count(name); ++i)
                result << name;
        }
        return result;
    }
    // A new link to the same sensor, and the sensor object answered on it.
    bool reconnectAndAsk()
    {
        if (!session.open())
            return false;
        QSignalSpy crc(&session.sensor(), &SafetySensor::crcCalculationDone);
        return session.sensor().calculateCrc() && crc.wait(Wait);
    }

    SensorSession session;
    QScopedPointer<SignalRecorder> recorder;
    QStringList errors;
    QStringList warnings;
};

void addKinds(const char *name, const QString &fault, const QVariant &expected = QVariant())
{
    for (const SimLink::Kind kind : { SimLink::Tcp, SimLink::Pty }) {
        QTest::addRow("%s %s", name, qPrintable(SimLink::kindName(kind)))
            << kind << fault << expected.toString();
    }
}
} // namespace

// The link dropped by the sensor in the middle of an operation: the operation ends by itself,
// tells once that the connection was lost, reports no success, and a new link works.
class TestLinkLoss : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void writeEndsByItself_data();
    void writeEndsByItself();
    void readEndsByItself_data();
    void readEndsByItself();
    void singleRequestsEndByThemselves_data();
    void singleRequestsEndByThemselves();
    void versionReadEndsByItself_data();
    void versionReadEndsByItself();
    void oneCancelEndsAWriteOnADeadLink();
    void destroyedSensorTakesNoReplyAndClosesItsLink_data();
    void destroyedSensorTakesNoReplyAndClosesItsLink();
};

void TestLinkLoss::writeEndsByItself_data()
{
    QTest::addColumn<SimLink::Kind>("kind");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("failure");
    addKinds("flash start", "cmd=FS00,drop", "writingStartFailed");
    addKinds("second setting write", "cmd=SW,after=1,drop", "parameterWriteFailed");
    addKinds("setting read-back", "cmd=SR03,drop", "parameterWriteFailed");
    addKinds("zone write", "cmd=PW,after=1,drop", "protectAreaWriteFailed");
    addKinds("flash end", "cmd=FE00,drop", "writingEndFailed");
    addKinds("flash confirm", "cmd=FE01,drop", "writingEndFailed");
}

void TestLinkLoss::writeEndsByItself()
{
    QFETCH(SimLink::Kind, kind);
    QFETCH(QString, fault);
    QFETCH(QString, failure);
    LossRun run(kind);
    QVERIFY2(run.open(), qPrintable(run.session.failure()));
    run.session.link().addFault(fault);
    SensorWriteMachine *machine = run.sensor().currentWriteMachine();
    QSignalSpy finished(machine, &QStateMachine::finished);
    QVERIFY(run.sensor().writeConfiguration(zonedAreas(), run.sensor().sensorSettings()));
    QVERIFY(finished.wait(Wait));

    QVERIFY(!machine->isSucceeded());
    QCOMPARE(run.count("connectionFailed"), 1);
    QCOMPARE(run.emittedOf(WriteFailures), QStringList { failure });
    // No flash end was confirmed.
    for (int i = 0; i < run.count("writingEnded"); ++i)
        QVERIFY(run.recorder->arguments("writingEnded", i).first().toInt()
                != int(SafetyProtocolCommand::Confirm));
    QCOMPARE(run.errors, QStringList { Lost });
    QCOMPARE(run.warnings, QStringList()); // nothing repeated
    // The dropped request was the last; no discard was tried on the dead link.
    QVERIFY(run.session.settle());
    const QByteArray head = fault.section(',', 0, 0).mid(4).toLatin1();
    QVERIFY(run.session.requests().last().startsWith(head));
    QCOMPARE(run.session.requestCount("FE02"), 0);
    QVERIFY(run.sensor().currentProtocol()->isIdle());

    QVERIFY(run.reconnectAndAsk());
    QVERIFY(!machine->isRunning());
}

void TestLinkLoss::readEndsByItself_data()
{
    QTest::addColumn<SimLink::Kind>("kind");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("unused");
    addKinds("settings", "cmd=SR03,drop");
    addKinds("zones", "cmd=PR,drop");
}

void TestLinkLoss::readEndsByItself()
{
    QFETCH(SimLink::Kind, kind);
    QFETCH(QString, fault);
    LossRun run(kind, "VN 0", SimFirstVnConfiguration::fixture());
    QVERIFY2(run.open(), qPrintable(run.session.failure()));
    // The sensor's area table laid out as identification lays it out.
    AreaTableModel *areas = run.sensor().areaModel();
    areas->setMaxRange(20000.0);
    areas->setRegionCount(3);
    areas->updateAreaTypes(true);
    run.session.link().addFault(fault);
    SensorReadMachine *machine = run.sensor().currentReadMachine();
    QSignalSpy ended(&run.sensor(), &SafetySensor::readingEnded);
    run.sensor().readConfiguration();
    QVERIFY(ended.wait(Wait));

    QVERIFY(!machine->isSucceeded());
    QCOMPARE(run.count("readingFailed"), 1);
    QCOMPARE(run.count("readingEnded"), 1);
    // Nothing read is handed on as if the read had completed.
    QCOMPARE(run.count("sensorSettingsReady"), 0);
    QCOMPARE(run.count("allAreasReady"), 0);
    QCOMPARE(run.errors, QStringList { Lost });
    QCOMPARE(run.warnings, QStringList());

    QVERIFY(run.reconnectAndAsk());
    // A whole read on the new link completes.
    run.recorder->clear();
    run.sensor().readConfiguration();
    QVERIFY(ended.wait(Wait));
    QVERIFY(machine->isSucceeded());
    QCOMPARE(run.count("sensorSettingsReady"), 1);
}

void TestLinkLoss::singleRequestsEndByThemselves_data()
{
    QTest::addColumn<SimLink::Kind>("kind");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("operation");
    addKinds("defaults", "drop", "defaults");
    addKinds("reboot", "drop", "reboot");
    addKinds("error log", "drop", "error log");
    addKinds("detection log", "drop", "detection log");
}

void TestLinkLoss::singleRequestsEndByThemselves()
{
    QFETCH(SimLink::Kind, kind);
    QFETCH(QString, fault);
    QFETCH(QString, operation);
    // The reboot request is one of the VNQ line; defaults need the setting mode.
    LossRun run(kind, operation == QLatin1String("reboot") ? "VNQ 5" : "VN 0");
    QVERIFY2(run.open(), qPrintable(run.session.failure()));
    SafetySensor &sensor = run.sensor();
    if (operation == QLatin1String("defaults")) {
        QSignalSpy mode(&sensor, &SafetySensor::modeChanged);
        QVERIFY(sensor.shiftToSettingMode(QString::fromLatin1(run.session.sim()->password())));
        QVERIFY(mode.wait(Wait));
        run.recorder->clear();
    }
    run.session.link().addFault(fault);
    const int requestsBefore = run.session.requests().size();
    const QStringList answers = { "defaultSettingDone", "rebootCommandDone", "rebootCommandFailed",
                                  "errorLogReady", "detectionLogReady" };
    bool sent = false;
    if (operation == QLatin1String("defaults"))
        sent = sensor.setDefaultParameters("00");
    else if (operation == QLatin1String("reboot"))
        sent = sensor.sendRebootCommand();
    else if (operation == QLatin1String("error log"))
        sent = sensor.readErrorLog();
    else
        sent = sensor.readDetectionLog(0);
    QVERIFY(sent);
    QTRY_VERIFY_WITH_TIMEOUT(run.count("connectionFailed") == 1, HangGuardMs);
    QTRY_COMPARE_WITH_TIMEOUT(run.errors, QStringList { Lost }, HangGuardMs);

    QVERIFY(run.session.settle());
    QCOMPARE(run.emittedOf(answers), QStringList());
    QCOMPARE(run.warnings, QStringList());
    QCOMPARE(run.session.requests().size(), requestsBefore + 1);
    QVERIFY(run.reconnectAndAsk());
}

void TestLinkLoss::versionReadEndsByItself_data()
{
    QTest::addColumn<SimLink::Kind>("kind");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("unused");
    addKinds("version read", "cmd=VR42,drop");
}

void TestLinkLoss::versionReadEndsByItself()
{
    QFETCH(SimLink::Kind, kind);
    QFETCH(QString, fault);
    SimLink link(kind, withIdentity(sensorPair("VN 7")));
    QVERIFY2(link.open(), qPrintable(link.failure()));
    link.addFault(fault);
    VersionReadMachine_V2 machine(nullptr, protocolTableForTests());
    machine.setCatalogue(PluginsManager::instance());
    machine.setReplyTimeout(ReplyTimeout);
    QSignalSpy finished(&machine, &VersionReadMachine_V2::versionReadFinished);
    machine.startVersionRead(link.connection());
    QSignalSpy errors(machine.protocol(), &AbstractProtocol::error);
    machine.start();
    QVERIFY(finished.wait(Wait));

    QCOMPARE(machine.resultCode(), int(VersionReadMachine_V2::LinkFailed));
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.first().at(1).toString(), Lost.section(' ', 1));
    QVERIFY(waitUntil([&machine] { return machine.protocol()->isIdle(); }));
    QCOMPARE(finished.count(), 1);
    QCOMPARE(link.sensor()->requests(), QList<QByteArray> { "VR42" });

    // A new link identifies the sensor.
    QVERIFY2(link.open(), qPrintable(link.failure()));
    machine.startVersionRead(link.connection());
    machine.start();
    QVERIFY(finished.wait(Wait));
    QCOMPARE(machine.resultCode(), int(VersionReadMachine_V2::Identified));
}

// The link is gone and the write waits for nothing more: one cancel ends it, with no discard.
void TestLinkLoss::oneCancelEndsAWriteOnADeadLink()
{
    LossRun run(SimLink::Pty);
    QVERIFY2(run.open(), qPrintable(run.session.failure()));
    SafetySensor &sensor = run.sensor();
    SensorWriteMachine *machine = sensor.currentWriteMachine();
    QSignalSpy parameters(&sensor, &SafetySensor::parameterCountUpdated);
    QVERIFY(sensor.writeConfiguration(BuilderTesting::userAreas(1), sensor.sensorSettings()));
    QVERIFY(parameters.wait(Wait));
    // Gone without a word reaching the sensor object: the write does not learn it by itself.
    run.session.link().connection()->blockSignals(true);
    run.session.link().connection()->close();
    QSignalSpy finished(machine, &QStateMachine::finished);
    sensor.cancelWriting();
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, HangGuardMs);
    QVERIFY(!machine->isSucceeded());
    QCOMPARE(run.session.requestCount("FE02"), 0);
    QCOMPARE(run.emittedOf(WriteFailures), QStringList { "parameterWriteFailed" });
    QCOMPARE(run.errors, QStringList { Lost });
}

void TestLinkLoss::destroyedSensorTakesNoReplyAndClosesItsLink_data()
{
    QTest::addColumn<SimLink::Kind>("kind");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("unused");
    addKinds("read", QString());
}

// The program closes in the middle of a read: the sensor object goes while the link stays and
// replies are on their way. It takes none of them and says nothing while it goes (not even
// that its own close lost the link), and its link is closed.
void TestLinkLoss::destroyedSensorTakesNoReplyAndClosesItsLink()
{
    QFETCH(SimLink::Kind, kind);
    LossRun run(kind, "VN 0", SimFirstVnConfiguration::fixture());
    QVERIFY2(run.open(), qPrintable(run.session.failure()));
    AreaTableModel *areas = run.sensor().areaModel();
    areas->setMaxRange(20000.0);
    areas->setRegionCount(3);
    areas->updateAreaTypes(true);
    // In the middle of the read: the second zone is asked for, its reply on its way.
    run.session.link().addFault(QStringLiteral("cmd=PR,after=1,delay=50"));
    run.sensor().readConfiguration();
    QVERIFY(waitUntil([&run] { return run.session.requestCount("PR") == 2; }, Wait));
    QVERIFY(run.sensor().currentReadMachine()->isRunning());
    KConnection *link = run.session.link().connection();
    QSignalSpy closed(link, &KConnection::disconnected);
    const int requests = run.session.requests().size();
    run.recorder->clear();

    run.session.destroySensor();
    QCOMPARE(run.recorder->emitted(), QStringList());
    QCOMPARE(run.errors, QStringList());
    QTRY_COMPARE_WITH_TIMEOUT(closed.count(), 1, HangGuardMs);
    QVERIFY(!link->isConnected());
    SimTcpServer *server = run.session.link().server()->tcp();
    QTRY_VERIFY_WITH_TIMEOUT(server->findChildren<SimTcpLink *>().isEmpty(), HangGuardMs);
    QCOMPARE(run.session.requests().size(), requests);
}

VAROLAN_TEST(TestLinkLoss)
#include "tst_linkloss.moc"
