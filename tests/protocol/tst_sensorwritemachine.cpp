#include "buildertesting.h"
#include "keepingprotocol.h"
#include "protocolsession.h"
#include "signalrecorder.h"
#include "testregistry.h"

#include "protocol/areascommandmachine_rtv.h"
#include "protocol/sensorwritemachine.h"
#include "settings/referencemonitorsetting.h"

#include <QtTest>

using namespace BuilderTesting;

namespace {
using Kind = RegionType::RegionTypeEnum;

QSharedPointer<AreaObject> area(int row, const QList<QPair<Kind, int>> &zones)
{
    QVector<QSharedPointer<RegionObject>> regions;
    for (const auto &zone : zones)
        regions << makeZone(zone.first, zone.second,
                            patternSteps(1081, 100 * row + 10 * zone.first + zone.second, 20000));
    auto result = makeArea(row, regions);
    if (row == 0)
        result->setAreaType(AreaObject::ReferenceArea);
    result->setMutingEnabled(true);
    result->setEnabled(true);
    return result;
}

// A first-generation configuration: reference monitoring on, one area with two warning
// regions and a muting region, one with its protection region alone.
SensorWriteMachine::AreaList configurationAreas()
{
    using R = RegionType;
    return { area(0, { { R::ReferenceRegionType, 0 } }),
             area(1,
                  { { R::ProtectionRegionType, 0 },
                    { R::WarningRegionType, 0 },
                    { R::WarningRegionType, 1 },
                    { R::MutingRegionType, 0 } }),
             area(2, { { R::ProtectionRegionType, 0 } }) };
}

// The requests of a whole write of that configuration, by their heads.
const QByteArrayList WholeWrite
    = { "FS00",  "SW00",  "SR00",  "SW01",  "SR01",  "SW02",  "SR02",  "SW03",  "SR03",
        "SW04",  "SR04",  "SW05",  "SR05",  "SW06",  "SR06",  "SW07",  "SR07",  "SW08",
        "SR08",  "SW09",  "SR09",  "OW00",  "OR00",  "RW00",  "RR00",  "RW01",  "RR01",
        "RW02",  "RR02",  "PW000", "PR000", "PW001", "PR001", "WW100", "WR100", "WW200",
        "WR200", "MW000", "MR000", "FE00",  "FE01" };

// A write machine bound to a first-generation protocol on a simulated sensor, every signal of
// it recorded.
struct WriteRun
{
    explicit WriteRun(SimLink::Kind kind)
        : protocol(new KeepingProtocol), session(sensorPair("VN 0"), kind, protocol)
    {
        settings.referenceMonitorSetting()->setEnabled(true);
        machine.setProtocol(protocol);
        machine.setSensorSettings(&settings);
        machine.setAreas(configurationAreas());
        recorder.reset(new SignalRecorder(&machine));
        QObject::connect(protocol, &AbstractProtocol::error,
                         [this](const QString &header, const QString &message) {
                             errors << header + ' ' + message;
                         });
    }

    bool open()
    {
        if (!session.open())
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
        // Nothing may follow: a stray request would go out within a few event loop passes.
        QTest::qWait(50);
        return session.settle();
    }
    // The requests by their heads: letters and the record's name, zone and area included.
    QByteArrayList heads() const
    {
        QByteArrayList result;
        for (const QByteArray &request : session.requests())
            result << request.left(QByteArray("PWM").contains(request.at(0)) ? 5 : 4);
        return result;
    }
    SimSensor *sensor() const { return session.sensor(); }
    int count(const char *name) const { return recorder->count(QString::fromLatin1(name)); }

    KeepingProtocol *protocol;
    ProtocolSession session;
    SafetyData::SafetySensorSettings settings;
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
    WriteRun run { SimLink::Kind(kind) };
    QVERIFY2(run.open(), qPrintable(run.session.failure()));
    QVERIFY(run.run());

    QVERIFY(run.machine.isSucceeded());
    QCOMPARE(run.heads(), WholeWrite);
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
    // The sensor stores every record as it was written.
    QVERIFY(run.sensor()->heldRecords().isEmpty());
    const QByteArrayList requests = run.session.requests();
    for (int i = 1; i + 1 < requests.size() - 2; i += 2) {
        const QByteArray &read = requests.at(i + 1);
        QCOMPARE(run.sensor()->record(read), requests.at(i).mid(read.size()));
    }
    QCOMPARE(run.sensor()->storedRecords().size(), (requests.size() - 3) / 2);
}

void TestSensorWriteMachine::changedReadBackDiscards()
{
    WriteRun run { SimLink::Tcp };
    QVERIFY2(run.open(), qPrintable(run.session.failure()));
    run.session.link().addFault("cmd=SR02,change");
    QVERIFY(run.run());

    QVERIFY(!run.machine.isSucceeded());
    const QByteArrayList requests = run.session.requests();
    QCOMPARE(run.heads(), WholeWrite.mid(0, 7) + QByteArrayList { "FE02" });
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
    QTest::addColumn<QByteArrayList>("tail"); // the last requests
    QTest::addColumn<QString>("failure"); // the failure signal, if any
    QTest::addColumn<QString>("phaseFailure"); // the signal of the phase that failed, if any

    QTest::newRow("no flash start")
        << "cmd=FS00,silent,count=-1" << QByteArrayList { "FS00", "FS00", "FE02" }
        << "flashWriteStartFailed" << QString();
    QTest::newRow("parameter group unanswered")
        << "cmd=SW03,silent,count=-1" << QByteArrayList { "SW03", "SW03", "FE02" } << QString()
        << "parameterWriteFailed";
    QTest::newRow("protection region unanswered")
        << "cmd=PW001,silent,count=-1" << QByteArrayList { "PW001", "PW001", "FE02" } << QString()
        << "protectAreaWriteFailed";
    // Falling silent at the flash end: no discard follows a flash end.
    QTest::newRow("silent from the flash end on")
        << "cmd=FE00,mute" << QByteArrayList { "MR000", "FE00", "FE00" } << "flashWriteEndFailed"
        << QString();
    QTest::newRow("silent from the confirm on")
        << "cmd=FE01,mute" << QByteArrayList { "FE00", "FE01", "FE01" } << "flashWriteEndFailed"
        << QString();
}

void TestSensorWriteMachine::failureInEveryPhaseEndsInError()
{
    QFETCH(QString, fault);
    QFETCH(QByteArrayList, tail);
    QFETCH(QString, failure);
    QFETCH(QString, phaseFailure);

    WriteRun run { SimLink::Pty };
    QVERIFY2(run.open(), qPrintable(run.session.failure()));
    run.session.link().addFault(fault);
    run.protocol->setReplyTimeout(300);
    run.protocol->setMaxRetryCount(2);
    QSignalSpy retryLimit(run.protocol, &AbstractProtocol::retryCountError);
    QVERIFY(run.run());

    QVERIFY(!run.machine.isSucceeded());
    QVERIFY(retryLimit.count() >= 1);
    const QByteArrayList heads = run.heads();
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
    QVERIFY2(run.open(), qPrintable(run.session.failure()));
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
