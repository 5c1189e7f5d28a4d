/*
 * Runs whole protocols against a simulated sensor primed with a configuration for the same
 * generation. Each test opens a ReadSession on a fixture, and most then read it into the
 * protocol's settings and areas. Decoding is checked by building the records again from those
 * objects and comparing them with what the sensor holds, so reading and writing check each other.
 * The tolerance from the settings has to reach the area table before area records are built. Write
 * tests use a SensorWriteMachine, on a second sensor or on the one just read; the scan test checks
 * measurement and status.
 */
#include "generationprotocols.h"
#include "readsession.h"
#include "testregistry.h"
#include "waituntil.h"

#include "simfirstvnconfiguration.h"
#include "simsensor.h"
#include "simwiredconfiguration.h"

#include "areas/areaobject.h"
#include "protocol/generationrequests.h"
#include "protocol/sensorwritemachine.h"
#include "settings/auxiliarysetting.h"
#include "settings/safetysensorsettings.h"

#include <QtTest>

namespace {
using Status = SafetyData::SafetyOperatingStatus;

// VN and VNQ version numbers overlap, so a bare version comparison is ambiguous without this test.
bool isVnq(const SensorPair &pair)
{
    return pair.model == SensorTypeInformation::VNQ;
}

// VNQ fixtures are numbered from 0 and VNQ versions from 1: VNQ 1 takes vnq(0) and VNQ 5 takes
// vnq(4). VN versions already start at 0 and pass unchanged.
SimFixture fixtureOf(const SensorPair &pair)
{
    return isVnq(pair) ? SimWiredConfiguration::vnq(pair.version - 1)
                       : SimWiredConfiguration::vn(pair.version);
}

// QByteArray::split returns one empty element for empty input. That element would pass through
// mismatches as a record with an empty request and be reported as a difference, hence the empty
// list.
QByteArrayList split(const QByteArray &joined)
{
    return joined.isEmpty() ? QByteArrayList() : joined.split('|');
}

QByteArray joinRecords(const QByteArrayList &records)
{
    return records.join('|');
}

// The read request a reply-form record answers: letters and the record's name.
QByteArray requestOf(const QByteArray &record, const SensorPair &pair)
{
    // Settings, response times and RR records have a name of four characters; other zone names are
    // longer. A record "SR0300.." yields SR03.
    const QByteArray letters = record.left(2);
    if (letters == "SR" || letters == "OR" || letters == "RR")
        return record.left(4);
    // Protection and warning zones of 2.4.x and the VNQ carry a resolution digit.
    const bool digit = (isVnq(pair) || pair.version >= 7) && letters != "MR";
    // An MR record gives five characters on each generation. A PR or WR record gives five on VN 2
    // but six on VN 7 and on a VNQ.
    return record.left(digit ? 6 : 5);
}

// Every reply-form record the configuration gives, with the reply the sensor gives to the
// same read; the ones that differ.
QStringList mismatches(ReadSession &read, const SensorPair &pair,
                       SafetyData::SafetySensorSettings *settings,
                       const SafetyProtocol::AreaList &areas)
{
    SafetyProtocol_t05 &protocol = read.anyProtocol();
    // Both builders turn the decoded objects back into reply-form records, settings first and
    // areas after them, so a field lost in decoding shows up as a difference.
    const QByteArrayList records = split(protocol.buildWriteCommands(joinRecords, settings, areas))
        + split(protocol.buildAreaCommands(joinRecords, settings, areas));
    const ProtocolGeneration &generation = GenerationRequests::generationOf(protocol);
    SafetyCommandGenerator *builder = protocol.commandGenerator();
    QByteArrayList readRequests;
    for (const auto group : generation.readList)
        readRequests.append(builder->readCommand(group));
    QStringList result;
    for (const QByteArray &record : records) {
        const QByteArray request = requestOf(record, pair);
        // Only what the generation reads is compared; zones are read one by one.
        const bool zone = !request.startsWith("SR") && !request.startsWith("OR");
        // A generation can write a group it does not read, as the VNQ does with OR01. The decoded
        // settings then need not match the sensor for it, so the record is skipped.
        if (!zone && !readRequests.contains(request))
            continue;
        // The sensor stores the bare data; request and "00" are put in front to give the same form
        // as the built record.
        const QByteArray reply = request + "00" + read.sensor()->record(request);
        if (reply != record) {
            // Finds the first differing position for the message: "SR0300AB" against "SR0300AC"
            // gives 7. If one text is the beginning of the other, the loop stops at the shorter
            // length and one of the two excerpts is empty.
            int at = 0;
            while (at < reply.size() && at < record.size() && reply.at(at) == record.at(at))
                ++at;
            result.append(QString::fromLatin1(request + " at " + QByteArray::number(at) + ": "
                                              + reply.mid(at, 16) + " / " + record.mid(at, 16)));
        }
    }
    return result;
}
} // namespace

// Every VN and VNQ generation against the simulated sensor primed with its own configuration:
// a whole read, a verified write of a changed configuration read back, and a scan.
class TestGenerationsOnSensor : public QObject
{
    Q_OBJECT
private slots:
    void readsTheConfiguration_data();
    void readsTheConfiguration();
    void writesAChangedConfiguration_data();
    void writesAChangedConfiguration();
    void writingItsOwnConfigurationBackChangesNothing_data();
    void writingItsOwnConfigurationBackChangesNothing();
    void scanDecodesToTheFixtureStatus_data();
    void scanDecodesToTheFixtureStatus();
};

void TestGenerationsOnSensor::readsTheConfiguration_data()
{
    QTest::addColumn<QByteArray>("pair");
    QTest::addColumn<int>("kind");
    for (const SensorPair &pair : vnAndVnqPairs())
        QTest::addRow("%s tcp", pair.name) << QByteArray(pair.name) << int(SimLink::Tcp);
    // Repeats a single generation over the other link kind; the kind is stored as an int and cast
    // back in the test.
    QTest::newRow("VN 7 pty") << QByteArray("VN 7") << int(SimLink::Pty);
}

void TestGenerationsOnSensor::readsTheConfiguration()
{
    QFETCH(QByteArray, pair);
    QFETCH(int, kind);
    const SensorPair &sensor = sensorPair(pair.constData());
    // release() ends the smart pointer's ownership, so the test no longer deletes the protocol
    // itself and reaches it through read.anyProtocol() from here on.
    ReadSession read(sensor, SimLink::Kind(kind), GenerationProtocols::make(sensor).release(),
                     fixtureOf(sensor));
    QVERIFY2(read.open(), qPrintable(read.failure()));
    QVERIFY(read.read());
    QVERIFY(read.machine().isSucceeded());

    // The settings in the class's order, then the areas.
    const QByteArrayList reads = GenerationRequests::readRequests(read.anyProtocol());
    const QByteArrayList requests = read.session().requests();
    // Only the front part is compared in order; how many area requests follow is left open and
    // just their first letter is checked.
    QCOMPARE(requests.mid(0, reads.size()), reads);
    for (const QByteArray &request : requests.mid(reads.size()))
        QVERIFY2(QByteArray("RPWM").contains(request.at(0)), request.constData());

    SafetyData::SafetySensorSettings *settings = read.machine().sensorSettings();
    const SafetyProtocol::AreaList areas = read.anyProtocol().allAreas(2);
    // The owner hands the reference tolerance to the areas, as the reference copies need it.
    read.table().setTolerance(settings->referenceMonitorSetting()->tolerance());
    const QStringList differing = mismatches(read, sensor, settings, areas);
    QVERIFY2(differing.isEmpty(), qPrintable(differing.join(' ')));

    QCOMPARE(settings->sensingSetting()->activeAreas(), SimWiredConfiguration::ActiveAreas);
    QCOMPARE(settings->generalSetting()->productID(),
             QString::fromLatin1(SimFirstVnConfiguration::name()));
    // The area number is one above the fixture's index, so remoteArea(2) belongs to comment(1).
    QCOMPARE(read.table().remoteArea(2)->comment(),
             QString::fromLatin1(SimFirstVnConfiguration::comment(1)));
    // VN 6 and 8 have no encoder request in their read lists, so their settings must still say
    // disabled after the read, and there is no pattern to look at.
    const bool hasEncoder = isVnq(sensor) || (sensor.version != 6 && sensor.version != 8);
    QCOMPARE(settings->encoderInputSetting()->enabled(), hasEncoder);
    if (hasEncoder)
        QCOMPARE(settings->encoderInputSetting()->patterns().at(0).staticArea(), 2);
}

// These rows also serve the two tests further down, so a row added or removed here changes their
// coverage too.
void TestGenerationsOnSensor::writesAChangedConfiguration_data()
{
    QTest::addColumn<QByteArray>("pair");
    for (const SensorPair &pair : vnAndVnqPairs())
        QTest::newRow(pair.name) << QByteArray(pair.name);
}

void TestGenerationsOnSensor::writesAChangedConfiguration()
{
    QFETCH(QByteArray, pair);
    const SensorPair &sensor = sensorPair(pair.constData());
    // Read from one sensor, changed, written to a second one through its own protocol: the
    // read-backs of a verified write decode into the writing protocol's objects, never into the
    // configuration being written.
    ReadSession source(sensor, SimLink::Tcp, GenerationProtocols::make(sensor).release(),
                       fixtureOf(sensor));
    QVERIFY2(source.open(), qPrintable(source.failure()));
    QVERIFY(source.read());
    SafetyProtocol_t05 &protocol = source.anyProtocol();
    SafetyData::SafetySensorSettings *settings = protocol.sensorSettings();
    // Has to come before the expected records are built, since they include the reference areas.
    source.table().setTolerance(settings->referenceMonitorSetting()->tolerance());
    settings->generalSetting()->setProductID("Halle 2");
    settings->interlockSetting(0)->setDelay(4);
    settings->edmSetting(1)->setEnabled(true);
    source.table().remoteArea(1)->setComment("Neu");
    const SafetyProtocol::AreaList areas = protocol.allAreas(2);
    // Taken as bytes after the four changes and before any writing, so nothing that happens to the
    // objects later can alter the expectation.
    const QByteArray expectedSettings = protocol.buildWriteCommands(joinRecords, settings, areas);
    const QByteArray expectedAreas = protocol.buildAreaCommands(joinRecords, settings, areas);

    // Starts from the same unchanged fixture, so "Halle 2" and "Neu" can be found in it only if
    // the write delivered them.
    ReadSession target(sensor, SimLink::Tcp, GenerationProtocols::make(sensor).release(),
                       fixtureOf(sensor));
    QVERIFY2(target.open(), qPrintable(target.failure()));
    SensorWriteMachine writer;
    writer.setProtocol(&target.anyProtocol());
    // The settings and areas belong to the source while the protocol belongs to the target, so
    // source has to outlive the writer's run.
    writer.setSensorSettings(settings);
    writer.setAreas(areas);
    // Connected before the start so that the finished signal is not missed; the wait allows 60
    // seconds and isSucceeded() then tells a good end from a failed one.
    QSignalSpy written(&writer, &QStateMachine::finished);
    writer.start();
    QVERIFY(written.wait(60000));
    QVERIFY(writer.isSucceeded());
    QVERIFY(target.sensor()->heldRecords().isEmpty());

    // Read back into the second sensor's fresh objects.
    QVERIFY(target.read());
    QVERIFY(target.machine().isSucceeded());
    SafetyData::SafetySensorSettings *readBack = target.anyProtocol().sensorSettings();
    // The target's table is separate from the source's and needs the tolerance as well, or the
    // rebuilt reference areas could differ from the expected ones.
    target.table().setTolerance(readBack->referenceMonitorSetting()->tolerance());
    const SafetyProtocol::AreaList readAreas = target.anyProtocol().allAreas(2);
    QCOMPARE(readBack->generalSetting()->productID(), QString("Halle 2"));
    QCOMPARE(target.table().remoteArea(1)->comment(), QString("Neu"));
    // Comparing lists instead of the joined text lets a failure name the index of the first
    // differing record.
    QCOMPARE(split(target.anyProtocol().buildWriteCommands(joinRecords, readBack, readAreas)),
             split(expectedSettings));
    QCOMPARE(split(target.anyProtocol().buildAreaCommands(joinRecords, readBack, readAreas)),
             split(expectedAreas));
}

void TestGenerationsOnSensor::writingItsOwnConfigurationBackChangesNothing_data()
{
    writesAChangedConfiguration_data();
}

void TestGenerationsOnSensor::writingItsOwnConfigurationBackChangesNothing()
{
    QFETCH(QByteArray, pair);
    const SensorPair &sensor = sensorPair(pair.constData());
    // The configuration the protocol read, written back as it is through the same protocol:
    // the read-backs of the write must not reset what later groups write (muting is on).
    ReadSession read(sensor, SimLink::Tcp, GenerationProtocols::make(sensor).release(),
                     fixtureOf(sensor));
    QVERIFY2(read.open(), qPrintable(read.failure()));
    QVERIFY(read.read());
    SafetyProtocol_t05 &protocol = read.anyProtocol();
    SafetyData::SafetySensorSettings *settings = protocol.sensorSettings();
    read.table().setTolerance(settings->referenceMonitorSetting()->tolerance());
    // A precondition of the fixture: with muting off from the start, the check after the write
    // could not show a reset.
    QVERIFY(settings->auxiliarySetting()->mutingEnabled());
    // Snapshot of the sensor's data for each request of the read, taken before the write. A
    // request sent more than once takes up a single entry.
    QMap<QByteArray, QByteArray> before;
    for (const QByteArray &request : read.session().requests())
        before.insert(request, read.sensor()->record(request));

    SensorWriteMachine writer;
    writer.setProtocol(&protocol);
    // Unlike in the previous test, these are the writing protocol's own settings, so decoding a
    // read-back touches the very object still being written.
    writer.setSensorSettings(settings);
    writer.setAreas(protocol.allAreas(2));
    QSignalSpy written(&writer, &QStateMachine::finished);
    writer.start();
    QVERIFY(written.wait(60000));
    QVERIFY(writer.isSucceeded());
    // Compares pointers: the write must leave the protocol with the same settings object, not with
    // an equal replacement.
    QCOMPARE(protocol.sensorSettings(), settings);
    QVERIFY(settings->auxiliarySetting()->mutingEnabled());
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        QVERIFY2(read.sensor()->record(it.key()) == it.value(), it.key().constData());
}

void TestGenerationsOnSensor::scanDecodesToTheFixtureStatus_data()
{
    writesAChangedConfiguration_data();
}

void TestGenerationsOnSensor::scanDecodesToTheFixtureStatus()
{
    QFETCH(QByteArray, pair);
    const SensorPair &sensor = sensorPair(pair.constData());
    ReadSession read(sensor, SimLink::Tcp, GenerationProtocols::make(sensor).release(),
                     fixtureOf(sensor));
    QVERIFY2(read.open(), qPrintable(read.failure()));
    SafetyProtocol_t05 &protocol = read.anyProtocol();
    QSignalSpy scans(&protocol, &SafetyProtocol::sensorDataReady);
    protocol.getMeasurementdata();
    QVERIFY(scans.wait(HangGuardMs));

    // VNQ 4 and 5 are scanned with PD00, all other rows with AR00, and the two replies carry
    // different status fields.
    const bool pd = isVnq(sensor) && sensor.version >= 4;
    QCOMPARE(read.session().requests().last(), QByteArray(pd ? "PD00" : "AR00"));
    // The first emission holds the measurement as argument 0 and the status as argument 1.
    const auto response = scans.first().at(0).value<MeasurementResponse>();
    QCOMPARE(response.distances().size(), 1081);
    QCOMPARE(response.distances().at(10), SimFirstVnConfiguration::scanRange(10));
    const Status status = scans.first().at(1).value<Status>();
    QCOMPARE(status.operationMode(), 1);
    QCOMPARE(status.areaNumber(), 2);
    QCOMPARE(status.monitorAreaNumber(), 3);
    QCOMPARE(status.ossdStatus(), (QList<bool> { true, false }));
    QCOMPARE(status.warningStatus(), (QList<bool> { false, true }));
    QCOMPARE(status.resetRequest(), (QList<bool> { true, false }));
    // Gives the VNQ a number above the VN versions so that the comparisons below suit both models.
    // VNQ 1 counts as 9 and expects a timestamp, while VN 1 expects 0.
    const int version = isVnq(sensor) ? 9 : sensor.version;
    if (pd) {
        QCOMPARE(status.lastErrorNumber(), 0x3F);
        QVERIFY(status.laserOffStatus());
        QCOMPARE(status.encoderAngularSpeed(), 20);
        QCOMPARE(status.contaminationLevelStatus().value(7), 8);
        QCOMPARE(status.timestamp(), qint64(123456));
    } else {
        // Fields an AR reply lacks must keep their defaults: the speed is -1 in each of these
        // rows, and the pattern number is 3 on VN 7 and the VNQ but -1 on VN 8.
        QCOMPARE(status.encoderSpeed(), -1);
        QCOMPARE(status.timestamp(), version >= 2 ? qint64(123456) : qint64(0));
        QCOMPARE(status.contaminationWarningStatus(), version >= 3);
        QCOMPARE(status.patternNumber(), version == 7 || version == 9 ? 3 : -1);
        if (isVnq(sensor))
            QCOMPARE(status.protectionDetectionStartStep(1), 0x20);
    }
    // Runs after the scan on the same open session, for both VNQ reply kinds, with a spy of its
    // own set up before the request.
    if (isVnq(sensor)) {
        QSignalSpy information(&protocol, &SafetyProtocol_t05::sensorInformationDataReady);
        protocol.requestSensorInformation();
        QVERIFY(information.wait(HangGuardMs));
        const auto info = information.first().first().value<SensorInformationData>();
        QCOMPARE(info.field(2), 127);
        QVERIFY(info.outputState(0));
    }
}

VAROLAN_TEST(TestGenerationsOnSensor)
#include "tst_generationsonsensor.moc"
