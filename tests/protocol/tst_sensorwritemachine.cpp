#include "buildertesting.h"
#include "readsession.h"
#include "settings/sensortypeinformation.h"
#include "signalrecorder.h"
#include "testregistry.h"

#include "simfirstvnconfiguration.h"
#include "simsensor.h"

#include "protocol/areascommandmachine_rtv.h"
#include "protocol/sensorwritemachine.h"
#include "settings/referencemonitorsetting.h"
#include "settings/safetysensorsettings.h"

#include <QtTest>

using namespace BuilderTesting;

namespace {
using Fixture = SimFirstVnConfiguration;

// A small configuration for the failures: reference monitoring on, one area with two warning
// regions and a muting region, one with its protection region alone.
SensorWriteMachine::AreaList smallAreas()
{
    using R = RegionType;
    return { makeZonedArea(0, { { R::ReferenceRegionType, 0 } }),
             makeZonedArea(1,
                           { { R::ProtectionRegionType, 0 },
                             { R::WarningRegionType, 0 },
                             { R::WarningRegionType, 1 },
                             { R::MutingRegionType, 0 } }),
             makeZonedArea(2, { { R::ProtectionRegionType, 0 } }) };
}

// The requests of a whole write, by their heads, of the groups of the first generation and
// of areas each holding a protection region, two warning regions and a muting region.
QByteArrayList wholeWrite(int areas)
{
    QByteArrayList requests = { "FS00" };
    for (const char *sub : { "00", "01", "02", "03", "04", "05", "06", "07", "08", "09" })
        requests << QByteArray("SW") + sub << QByteArray("SR") + sub;
    requests << "OW00"
             << "OR00";
    for (const char *type : { "00", "01", "02" })
        requests << QByteArray("RW") + type << QByteArray("RR") + type;
    const auto zone = [](const char *letters, int number, int area) {
        return letters + QByteArray::number(number)
            + QByteArray::number(area).rightJustified(2, '0');
    };
    for (int area = 0; area < areas; ++area)
        requests << zone("PW", 0, area) << zone("PR", 0, area);
    for (int area = 0; area < areas; ++area) {
        for (int warning = 1; warning <= 2; ++warning)
            requests << zone("WW", warning, area) << zone("WR", warning, area);
    }
    for (int area = 0; area < areas; ++area)
        requests << zone("MW", 0, area) << zone("MR", 0, area);
    return requests << "FE00"
                    << "FE01";
}

// Every record of a configuration as the sensor's read replies carry it: the groups, then
// the reference copies and the regions.
QByteArrayList records(FirstVnProtocol &protocol)
{
    SafetyData::SafetySensorSettings *settings = protocol.sensorSettings();
    QByteArrayList result;
    protocol.buildWriteCommands(
        [&result](const QByteArrayList &built) {
            result += built;
            return QByteArray();
        },
        settings, protocol.allAreas(2));
    return result + protocol.buildAreaWriteCommands(settings, protocol.allAreas(2), true);
}

// A write machine bound to a first-generation protocol with its area table, on a simulated
// sensor of the first generation, every signal of it recorded.
struct WriteRun
{
    explicit WriteRun(SimLink::Kind kind) : sensorSide(sensorPair("VN 0"), kind, SimFixture())
    {
        settings.referenceMonitorSetting()->setEnabled(true);
        machine.setProtocol(&sensorSide.protocol());
        machine.setSensorSettings(&settings);
        machine.setAreas(smallAreas());
        recorder.reset(new SignalRecorder(&machine));
        QObject::connect(&sensorSide.protocol(), &AbstractProtocol::error,
                         [this](const QString &header, const QString &message) {
                             errors << header + ' ' + message;
                         });
    }

    bool open()
    {
        if (!sensorSide.open())
            return false;
        initial = sensor()->storedRecords();
        return true;
    }
    // Runs the write to its end and lets the exchange settle; false when that takes too long.
    bool run()
    {
        QSignalSpy finished(&machine, &QStateMachine::finished);
        machine.start();
        if (!finished.wait(30000))
            return false;
        // Nothing may follow: the exchange ends with nothing queued, awaited or in flight.
        return sensorSide.session().quiesce();
    }
    // The requests by their heads: letters and the record's name, zone and area included.
    QByteArrayList heads() const
    {
        QByteArrayList result;
        for (const QByteArray &request : sensor()->requests())
            result << request.left(QByteArray("PWM").contains(request.at(0)) ? 5 : 4);
        return result;
    }
    FirstVnProtocol &protocol() { return sensorSide.protocol(); }
    SimSensor *sensor() const { return sensorSide.sensor(); }
    int count(const char *name) const { return recorder->count(QString::fromLatin1(name)); }

    // The table of the sensor side takes the replies the write reads back.
    ReadSession sensorSide;
    SafetyData::SafetySensorSettings settings { nullptr, SensorTypeInformation::VN };
    SensorWriteMachine machine;
    QScopedPointer<SignalRecorder> recorder;
    QStringList errors;
    QMap<QByteArray, QByteArray> initial;
};
} // namespace

// A whole configuration written inside one flash write, and every way it can end short.
class TestSensorWriteMachine : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void writesAndConfirmsAWholeConfiguration_data();
    void writesAndConfirmsAWholeConfiguration();
    void changedReadBackDiscards();
    void failureInEveryPhaseEndsInError_data();
    void failureInEveryPhaseEndsInError();
    void cancelDiscardsAndWritesNothingMore_data();
    void cancelDiscardsAndWritesNothingMore();
    void areasMachineFitsTheModel();
};

void TestSensorWriteMachine::writesAndConfirmsAWholeConfiguration_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("pty") << int(SimLink::Pty);
    QTest::newRow("tcp") << int(SimLink::Tcp);
}

void TestSensorWriteMachine::writesAndConfirmsAWholeConfiguration()
{
    QFETCH(int, kind);
    // The configuration as a read of the fixture gives it, written to a sensor of defaults.
    ReadSession source(sensorPair("VN 0"), SimLink::Kind(kind), Fixture::fixture());
    QVERIFY2(source.open(), qPrintable(source.failure()));
    QVERIFY(source.read());
    SafetyData::SafetySensorSettings *settings = source.protocol().sensorSettings();
    source.table().setTolerance(settings->referenceMonitorSetting()->tolerance());
    WriteRun run { SimLink::Kind(kind) };
    QVERIFY2(run.open(), qPrintable(run.sensorSide.failure()));
    run.machine.setSensorSettings(settings);
    run.machine.setAreas(source.protocol().allAreas(2));
    QVERIFY(run.run());

    QVERIFY(run.machine.isSucceeded());
    QCOMPARE(run.heads(), wholeWrite(Fixture::ActiveAreas));
    QCOMPARE(run.errors, QStringList());
    QCOMPARE(run.count("flashWriteStarted"), 1);
    QCOMPARE(run.count("flashWriteFinished"), 2);
    QCOMPARE(run.recorder->arguments("flashWriteFinished", 0).first().toInt(),
             int(SafetyProtocolCommand::Complete));
    QCOMPARE(run.recorder->arguments("flashWriteFinished", 1).first().toInt(),
             int(SafetyProtocolCommand::Confirm));
    QCOMPARE(run.recorder->arguments("parameterCountUpdated", 10), (QVariantList { 11, 11 }));
    for (const char *done :
         { "parameterWriteSucceeded", "referenceAreaWriteSucceeded", "protectAreaWriteSucceeded",
           "warningAreaWriteSucceeded", "mutingAreaWriteSucceeded" })
        QCOMPARE(run.count(done), 1);
    for (const char *failure :
         { "parameterWriteFailed", "referenceAreaWriteFailed", "protectAreaWriteFailed",
           "warningAreaWriteFailed", "mutingAreaWriteFailed", "flashWriteStartFailed",
           "flashWriteEndFailed" })
        QCOMPARE(run.count(failure), 0);

    // The sensor stores the fixture's records, confirmed.
    QVERIFY(run.sensor()->heldRecords().isEmpty());
    QVERIFY(!run.sensor()->isFlashWriteOpen());
    for (const QByteArray &request : source.sensor()->requests())
        QVERIFY2(run.sensor()->record(request) == source.sensor()->record(request),
                 request.constData());
    QCOMPARE(run.sensor()->storedRecords().size(), source.sensor()->requests().size());

    // Read back, it is the configuration that was written.
    QVERIFY(run.sensorSide.read());
    QVERIFY(run.sensorSide.machine().isSucceeded());
    run.sensorSide.table().setTolerance(
        run.protocol().sensorSettings()->referenceMonitorSetting()->tolerance());
    QCOMPARE(records(run.protocol()), records(source.protocol()));
}

void TestSensorWriteMachine::changedReadBackDiscards()
{
    WriteRun run { SimLink::Tcp };
    QVERIFY2(run.open(), qPrintable(run.sensorSide.failure()));
    run.sensorSide.session().link().addFault("cmd=SR02,change");
    QVERIFY(run.run());

    QVERIFY(!run.machine.isSucceeded());
    const QByteArrayList requests = run.sensor()->requests();
    QCOMPARE(run.heads(), wholeWrite(2).mid(0, 7) + QByteArrayList { "FE02" });
    // The report shows both values; the sensor's differs in its last character.
    const QByteArray written = requests.at(5).mid(4);
    QByteArray read = written;
    read[read.size() - 1] = read.endsWith('0') ? '1' : '0';
    QCOMPARE(run.errors, QStringList { "Verification error: write:" + written + " read:" + read });
    QCOMPARE(run.count("parameterWriteFailed"), 1);
    QCOMPARE(run.count("flashWriteStartFailed"), 0);
    QCOMPARE(run.count("flashWriteEndFailed"), 0);
    QCOMPARE(run.count("flashWriteFinished"), 1); // the discard, relayed after the end
    QCOMPARE(run.sensor()->storedRecords(), run.initial);
    QVERIFY(run.sensor()->heldRecords().isEmpty());
}

void TestSensorWriteMachine::failureInEveryPhaseEndsInError_data()
{
    QTest::addColumn<QString>("fault");
    // The last requests, each repeat counted once: a reply that comes late on a loaded
    // machine may cost one more repeat.
    QTest::addColumn<QByteArrayList>("tail");
    QTest::addColumn<QString>("failure"); // the failure signal, if any
    QTest::addColumn<QString>("phaseFailure"); // the signal of the phase that failed, if any

    QTest::newRow("no flash start")
        << "cmd=FS00,silent,count=-1" << QByteArrayList { "FS00", "FE02" }
        << "flashWriteStartFailed" << QString();
    QTest::newRow("parameter group unanswered")
        << "cmd=SW03,silent,count=-1" << QByteArrayList { "SR02", "SW03", "FE02" } << QString()
        << "parameterWriteFailed";
    QTest::newRow("protection region unanswered")
        << "cmd=PW001,silent,count=-1" << QByteArrayList { "PR000", "PW001", "FE02" } << QString()
        << "protectAreaWriteFailed";
    // Falling silent at the flash end: no discard follows a flash end.
    QTest::newRow("silent from the flash end on")
        << "cmd=FE00,mute" << QByteArrayList { "MR000", "FE00" } << "flashWriteEndFailed"
        << QString();
    QTest::newRow("silent from the confirm on")
        << "cmd=FE01,mute" << QByteArrayList { "MR000", "FE00", "FE01" } << "flashWriteEndFailed"
        << QString();
}

void TestSensorWriteMachine::failureInEveryPhaseEndsInError()
{
    QFETCH(QString, fault);
    QFETCH(QByteArrayList, tail);
    QFETCH(QString, failure);
    QFETCH(QString, phaseFailure);

    WriteRun run { SimLink::Pty };
    QVERIFY2(run.open(), qPrintable(run.sensorSide.failure()));
    run.sensorSide.session().link().addFault(fault);
    run.protocol().setReplyTimeout(300);
    run.protocol().setMaxRetryCount(2);
    QSignalSpy retryLimit(&run.protocol(), &AbstractProtocol::retryCountError);
    QVERIFY(run.run());

    QVERIFY(!run.machine.isSucceeded());
    QVERIFY(retryLimit.count() >= 1);
    QByteArrayList heads;
    for (const QByteArray &head : run.heads()) {
        if (heads.isEmpty() || heads.last() != head)
            heads << head;
    }
    QCOMPARE(heads.mid(heads.size() - tail.size()), tail);
    QCOMPARE(heads.count("FE02"), tail.contains("FE02") ? 1 : 0);
    for (const char *name : { "flashWriteStartFailed", "flashWriteEndFailed" })
        QCOMPARE(run.count(name), failure == QLatin1String(name) ? 1 : 0);
    if (!phaseFailure.isEmpty())
        QCOMPARE(run.count(qPrintable(phaseFailure)), 1);
    QCOMPARE(run.sensor()->storedRecords(), run.initial);
}

void TestSensorWriteMachine::cancelDiscardsAndWritesNothingMore_data()
{
    // The request whose arrival brings the cancel, or "progress" for the moment a protection
    // region has been handed over and its run is about to start.
    QTest::addColumn<QString>("at");
    QTest::addColumn<QByteArray>("last");
    QTest::addColumn<bool>("endFailed");

    QTest::newRow("during the parameters") << "SW03" << QByteArray("FE02") << false;
    QTest::newRow("during the areas") << "PW000" << QByteArray("FE02") << false;
    QTest::newRow("as a region run starts") << "progress" << QByteArray("FE02") << false;
    // The flash end is under way: no discard; its acknowledgement ends the write.
    QTest::newRow("during the flash end") << "FE00" << QByteArray("FE00") << true;
}

void TestSensorWriteMachine::cancelDiscardsAndWritesNothingMore()
{
    QFETCH(QString, at);
    QFETCH(QByteArray, last);
    QFETCH(bool, endFailed);

    WriteRun run { SimLink::Tcp };
    QVERIFY2(run.open(), qPrintable(run.sensorSide.failure()));
    connect(run.sensor(), &SimSensor::requestReceived, &run.machine,
            [&run, at](const QByteArray &request) {
                if (request.startsWith(at.toLatin1()))
                    emit run.machine.errorStateCleared();
            });
    if (at == "progress") {
        connect(&run.machine, &SensorWriteMachine::protectionAreaCountUpdated, &run.machine,
                [&run] { emit run.machine.errorStateCleared(); });
    }
    QVERIFY(run.run());

    QVERIFY(!run.machine.isSucceeded());
    const QByteArrayList heads = run.heads();
    QCOMPARE(heads.last(), last);
    QCOMPARE(heads.count("FE02"), last == "FE02" ? 1 : 0);
    QCOMPARE(run.count("flashWriteEndFailed"), endFailed ? 1 : 0);
    QCOMPARE(run.count("flashWriteStartFailed"), 0);
    QCOMPARE(run.sensor()->storedRecords(), run.initial);
}

void TestSensorWriteMachine::areasMachineFitsTheModel()
{
    for (const SensorPair &pair : allSensorPairs()) {
        FirstVnProtocol protocol(pair.version, pair.model);
        protocol.createCommandGenerator();
        SensorWriteMachine machine;
        machine.setProtocol(&protocol);
        QCOMPARE(qobject_cast<AreasCommandMachine_RTV *>(machine.areasMachine()) != nullptr,
                 isEtherCat(pair));
        QCOMPARE(machine.versionType(), pair.version);
        QCOMPARE(machine.model(), int(pair.model));
    }
}

VAROLAN_TEST(TestSensorWriteMachine)

#include "tst_sensorwritemachine.moc"
