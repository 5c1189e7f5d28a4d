/*
 * Drives the sensor read machine against a simulated sensor, over a pseudo-terminal or TCP, and
 * checks what it collects. A session opens the link and runs the read; the results are then
 * compared in the machine's settings, the area table and the simulator's log of requests. Two
 * tests carry the data on into the write record builders and expect the sensor's own records back,
 * apart from zones that had to be cut. The last three tests need no link and feed the machine
 * directly through its setters. The verify helpers return at their first failure, so their callers
 * ask currentTestFailed() before going on.
 */
#include "decoderrig.h"
#include "generationprotocols.h"
#include "readsession.h"
#include "sendpausewatch.h"
#include "settings/sensortypeinformation.h"
#include "testregistry.h"
#include "waituntil.h"

#include "simethercatconfiguration.h"
#include "simfirstvnconfiguration.h"
#include "simframing.h"
#include "simsensor.h"

#include "areas/regionobject.h"
#include "catalogue/pluginsmanager.h"
#include "catalogue/settingfieldranges.h"
#include "protocol/configurationchecksum.h"
#include "settings/kcrc32calculator.h"
#include "settings/safetysensorsettings.h"

#include <QtTest>

#include <algorithm>

// Lets the enum travel through a QVariant, which the test data columns and QFETCH rely on.
Q_DECLARE_METATYPE(SimLink::Kind)

namespace {
using Fixture = SimFirstVnConfiguration;
using Zone = Fixture::Zone;

// Shared by the data functions whose tests vary the link alone; the column's name and type have to
// match the QFETCH(SimLink::Kind, kind) in those tests.
void addLinkRows()
{
    QTest::addColumn<SimLink::Kind>("kind");
    QTest::newRow("pty") << SimLink::Pty;
    QTest::newRow("tcp") << SimLink::Tcp;
}

// Where a region's steps differ from a zone: "" when they agree.
QString differences(const RegionObject *region, const Zone &zone)
{
    // A missing region becomes a text like any other mismatch, so the caller's QCOMPARE reports it
    // and nothing is dereferenced.
    if (!region)
        return QStringLiteral("no region");
    // Has to come before the loop, which indexes both sides with the zone's step count.
    if (region->pointCount() != zone.size())
        return QStringLiteral("%1 steps").arg(region->pointCount());
    for (int step = 0; step < zone.size(); ++step) {
        const RegionPoint point = region->pointAt(step);
        // Both the range and the vertex flag must agree, and the first step that differs ends the
        // search. A region with a vertex at 500 on step 12, where the zone has a plain 480, gives
        // "step 12: 500v for 480".
        if (point.range != zone.at(step).range || point.isVertex != zone.at(step).vertex)
            return QStringLiteral("step %1: %2%3 for %4%5")
                .arg(step)
                .arg(point.range)
                .arg(point.isVertex ? "v" : "")
                .arg(zone.at(step).range)
                .arg(zone.at(step).vertex ? "v" : "");
    }
    return QString();
}

// Returns null when the row has no area or the area has no such region; differences() turns that
// into "no region". The shared pointer held here is gone on return, so the result is good only
// while the table keeps the area.
RegionObject *regionOf(ReadSession &read, int row, RegionType::RegionTypeEnum type, int id)
{
    const QSharedPointer<AreaObject> area = read.table().remoteArea(row);
    return area ? qobject_cast<RegionObject *>(area->region(type, id)) : nullptr;
}

// The framed replies to the requests the sensor received, as it sent them.
QByteArray repliesOnTheWire(SimSensor *sensor)
{
    QByteArray wire;
    // Follows the order of the request log, since a checksum over the frames depends on their
    // order. The two characters put between request and record are the ones the write-back tests
    // skip with their "+ 2".
    for (const QByteArray &request : sensor->requests())
        wire += SimFraming::build(SimFraming::Safety, request + "00" + sensor->record(request));
    return wire;
}

// Starts from a fresh complete configuration, so a test spells out only the record it varies and
// leaves the other tests' data alone.
SimFixture withRecord(const QByteArray &name, const QByteArray &data)
{
    SimFixture fixture = Fixture::fixture();
    fixture.records.insert(name, data);
    return fixture;
}

// Every group and zone record a write of what was read builds; the reference copies follow the
// tolerance the owner hands to the areas.
QByteArrayList writeRecordsOfRead(ReadSession &read, SafetyProtocol_t05 &protocol)
{
    SafetyData::SafetySensorSettings *settings = protocol.sensorSettings();
    // Comes before the build calls because they turn the areas into records as they stand at that
    // moment.
    read.table().setTolerance(settings->referenceMonitorSetting()->tolerance());
    QByteArrayList records;
    protocol.buildWriteCommands(
        [&records](const QByteArrayList &built) {
            // Appends rather than assigns, so that records handed over in several batches are all
            // kept.
            records += built;
            return QByteArray();
        },
        settings, protocol.allAreas(2));
    // The area records come back as a return value and not through the callback, so they are added
    // here; without them the comparison with the request log would come up short.
    records += protocol.buildAreaWriteCommands(settings, protocol.allAreas(2), true);
    return records;
}
} // namespace

// Each test that reads builds its own session, so no link, protocol or table is carried from one
// to the next. The catalogue is the exception: it is a single shared instance, which
// catalogueValues() switches between pairs.
class TestSensorReadMachine : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void readsAWholeConfiguration_data();
    void readsAWholeConfiguration();
    void readConfigurationWritesBackUnchanged();
    void zonesPastTheNumberingAreCutAndNamed_data();
    void zonesPastTheNumberingAreCutAndNamed();
    void pausesBeforeEveryRequestOverTcp_data();
    void pausesBeforeEveryRequestOverTcp();
    void silenceDuringTheAreasFails();
    void stoppedReadLetsTheProtocolGo();
    void configurationWithoutAreasFinishes();
    void catalogueValues();
    void areaSequencePartsTaken_data();
    void areaSequencePartsTaken();
    void collectorRules();

private:
    // These two stay outside the slots section because Qt Test runs private slots as tests of
    // their own.
    void verifySettings(ReadSession &read);
    void verifyAreas(ReadSession &read);
};

// Expects the values of the unmodified fixture, so it also serves the read that fails later among
// the areas. A failed check leaves only this function, not the test that called it.
void TestSensorReadMachine::verifySettings(ReadSession &read)
{
    SafetyData::SafetySensorSettings *settings = read.machine().sensorSettings();
    // The machine collects the protocol's own objects.
    QCOMPARE(settings->sensingSetting(), read.protocol().sensorSettings()->sensingSetting());

    const SensingSetting *sensing = settings->sensingSetting();
    QCOMPARE(sensing->minimumDetectionWidth(), 1);
    QCOMPARE(sensing->activeAreas(), 4);
    QCOMPARE(sensing->areaInputDelay(), 2);
    const AuxiliarySetting *auxiliary = settings->auxiliarySetting();
    QVERIFY(!auxiliary->dualProtectionEnabled());
    QVERIFY(auxiliary->warning1Enabled() && auxiliary->warning2Enabled());
    QVERIFY(auxiliary->mutingEnabled());

    const GeneralSetting *general = settings->generalSetting();
    // The umlauts and the diaeresis show that names outside ASCII come through the decoding
    // intact.
    QCOMPARE(general->productID(), QString::fromUtf8("Presse Süd"));
    QCOMPARE(general->date(), QStringLiteral("2025-11-30 14:05"));
    QCOMPARE(general->userName(), QString::fromUtf8("Zoë Müller"));

    const AreaSequenceSetting *sequence = settings->areaSequenceSetting();
    QVERIFY(sequence->isEnabled());
    QList<QPair<int, QVector<int>>> rows;
    for (const AreaSequenceDestination &row : sequence->destination())
        rows.append({ row.areaId(), row.destination() });
    // Compares the rows as one list, so their order, their area ids and the order of the
    // destinations all count: area 1, for example, must lead to 0 and 3.
    QCOMPARE(rows,
             (QList<QPair<int, QVector<int>>> {
                 { 0, { 1, 2 } }, { 1, { 0, 3 } }, { 2, { 3 } }, { 3, { 0, 1, 2 } } }));

    const EDMSetting *edm = settings->edmSetting(0);
    // Packing the fields into a list checks them in one comparison, with the flag as 0 or 1:
    // enabled, on delay 2, off delay 2.
    QCOMPARE((QList<int> { edm->enabled(), edm->onDelay(), edm->offDelay() }),
             (QList<int> { 1, 2, 2 }));
    QVERIFY(!settings->edmSetting(1)->enabled());
    const InterlockSetting *first = settings->interlockSetting(0);
    const InterlockSetting *second = settings->interlockSetting(1);
    QCOMPARE((QList<int> { first->enabled(), first->startRestartMode(), first->delay() }),
             (QList<int> { 1, 1, 1 }));
    // The second interlock differs from the first in mode and delay (0 and 5 against 1 and 1), so
    // swapped indexes would show up here.
    QCOMPARE((QList<int> { second->enabled(), second->startRestartMode(), second->delay() }),
             (QList<int> { 1, 0, 5 }));

    QVERIFY(settings->referenceMonitorSetting()->enabled());
    QCOMPARE(settings->referenceMonitorSetting()->tolerance(), 150);
    const MutingSetting *muting = settings->mutingSetting(0);
    QCOMPARE(
        (QList<int> { muting->enabled(), muting->inputSequence(), muting->inputTimeDifference(),
                      muting->maximumMutingPeriod(), muting->maximumOverridePeriod() }),
        (QList<int> { 1, 1, 1, 3, 1 }));
    QVERIFY(!settings->mutingSetting(1)->enabled());
    const MasterSlaveSetting *masterSlave = settings->masterSlaveSetting();
    QCOMPARE((QList<int> { masterSlave->enabled(), masterSlave->currentDevice(),
                           masterSlave->slaveCount(), masterSlave->slaveOutputsUsed() }),
             (QList<int> { 1, 0, 2, 1 }));

    const EncoderInputSetting *encoder = settings->encoderInputSetting();
    QCOMPARE(encoderFields(*encoder), (QList<int> { 1, 100, 200, 10, 4 }));
    const QVector<EncoderPatternSetting> patterns = encoder->patterns();
    QCOMPARE(patternFields(patterns.at(0)), (QList<long> { StaticInput, 1, 2, -1000, 1000 }));
    QCOMPARE(int(patterns.at(1).type()), int(EncoderInput));
    // Each entry starts at the number where the one before ends, -100 and then 800, so the signs
    // and the order of the entries are both put to the test.
    QCOMPARE(patterns.at(1).speeds(),
             (QVector<EncoderSpeedArgs> { EncoderSpeedArgs(-800, -100, 3),
                                          EncoderSpeedArgs(-100, 800, 1),
                                          EncoderSpeedArgs(800, 1600, 0) }));
    // Unused patterns keep their place in the list: index 3 must exist and be marked as not used.
    QCOMPARE(int(patterns.at(3).type()), int(NotUsed));

    const IPAddressSetting *address = settings->ipAddressSetting();
    QCOMPARE(address->ipAddress(), QStringLiteral("192.168.0.10"));
    QCOMPARE(address->subnetMask(), QStringLiteral("255.255.255.0"));
    QCOMPARE(address->defaultGateway(), QStringLiteral("192.168.0.1"));
}

void TestSensorReadMachine::verifyAreas(ReadSession &read)
{
    // Row 0 holds the reference zone, which accounts for the extra row; the areas follow from row
    // 1.
    QCOMPARE(read.table().rowCount(), Fixture::ActiveAreas + 1);
    QCOMPARE(differences(regionOf(read, 0, RegionType::ReferenceRegionType, 0),
                         Fixture::referenceZone(0)),
             QString());
    for (int area = 0; area < Fixture::ActiveAreas; ++area) {
        // The fixture counts areas from 0 and the table from 1, so fixture area 0 is found in row
        // 1.
        const int row = area + 1;
        const QSharedPointer<AreaObject> object = read.table().remoteArea(row);
        QCOMPARE(object->comment(), QString::fromLatin1(Fixture::comment(area)));
        QVERIFY(object->isEnabled());
        const RegionObject *protection = regionOf(read, row, RegionType::ProtectionRegionType, 0);
        // This check also guards the next one: with no region it fails and leaves the function
        // before the pointer is used.
        QCOMPARE(differences(protection, Fixture::protectionZone(area)), QString());
        // The delays differ from area to area, which exposes mixed-up rows: area 0 has off delay 3
        // and on delay 10, area 3 has 6 and 13.
        QCOMPARE(qMakePair(protection->offDelay(), protection->onDelay()),
                 qMakePair(3 + area, 10 + area));
        // The fixture numbers the warning zones 1 and 2, while the region ids are 0 and 1, hence
        // the "warning - 1".
        for (int warning = 1; warning <= 2; ++warning)
            QCOMPARE(differences(regionOf(read, row, RegionType::WarningRegionType, warning - 1),
                                 Fixture::warningZone(area, warning)),
                     QString());
        // Only the muted run stays; along its protection zone the muting zone is empty.
        QCOMPARE(differences(regionOf(read, row, RegionType::MutingRegionType, 0),
                             Fixture::mutedRun(area)),
                 QString());
    }
}

void TestSensorReadMachine::readsAWholeConfiguration_data()
{
    addLinkRows();
}

void TestSensorReadMachine::readsAWholeConfiguration()
{
    QFETCH(SimLink::Kind, kind);
    ReadSession read(sensorPair("VN 0"), kind, Fixture::fixture());
    QVERIFY2(read.open(), qPrintable(read.failure()));
    // Set before the read starts, because the IDs compared below have to be computed from this
    // read's replies whatever the catalogue says for the pair.
    read.machine().setReCalculationConfigurationId(true);
    QVERIFY(read.read());
    QVERIFY(read.machine().isSucceeded());
    verifySettings(read);
    // A failed comparison in the helper returns from the helper alone; without this test the run
    // would go on with settings already known to be wrong.
    if (QTest::currentTestFailed())
        return;
    verifyAreas(read);
    if (QTest::currentTestFailed())
        return;

    // The IDs are those of the replies as the sensor framed them.
    const QByteArray wire = repliesOnTheWire(read.sensor());
    KCRC32Calculator crc32;
    const GeneralSetting *general = read.machine().sensorSettings()->generalSetting();
    QCOMPARE(general->configurationID(), ConfigurationChecksum::crcText(crc32, wire));
    // The second ID is taken over the same frames with the information records stripped, so it
    // differs from the full one in its input and not in its calculation.
    QCOMPARE(general->configurationIDNotFull(),
             ConfigurationChecksum::crcText(crc32,
                                            ConfigurationChecksum::stripInformationRecords(wire)));
    QVERIFY(general->configurationID().startsWith(QLatin1String("0x")));
    // Comes to 30. The read without areas makes 11 requests, and 4 * 4 stands for the protection,
    // two warning and muting zones of four areas.
    QCOMPARE(read.sensor()->requests().size(), 11 + 3 + 4 * 4);
    // The replies kept during the read must be dropped at its end, or they would mix with those of
    // a later read.
    QVERIFY(read.protocol().storedReplies().isEmpty());
}

void TestSensorReadMachine::readConfigurationWritesBackUnchanged()
{
    ReadSession read(sensorPair("VN 0"), SimLink::Pty, Fixture::fixture());
    QVERIFY2(read.open(), qPrintable(read.failure()));
    QVERIFY(read.read());
    // Built from what was read, every group and zone is the record the sensor holds.
    const QByteArrayList records = writeRecordsOfRead(read, read.protocol());
    // One record for every request. The loop below checks only the records that were built, so a
    // missing one would go unnoticed without this count.
    QCOMPARE(records.size(), read.sensor()->requests().size());
    for (const QByteArray &record : qAsConst(records)) {
        // The part that names the record is four characters long for these three groups, as in
        // "SR01", and five for the rest, as in "MR000".
        const int header
            = record.startsWith("SR") || record.startsWith("OR") || record.startsWith("RR") ? 4 : 5;
        const QByteArray request = record.left(header);
        // Skips the name and the two characters after it; what remains is the bare data, which is
        // what the simulator stores under that name.
        QVERIFY2(record.mid(header + 2) == read.sensor()->record(request), request.constData());
    }
}

void TestSensorReadMachine::zonesPastTheNumberingAreCutAndNamed_data()
{
    QTest::addColumn<QByteArray>("pair");
    QTest::addColumn<SimLink::Kind>("kind");
    QTest::newRow("RTV, pty") << QByteArray("RTV 1") << SimLink::Pty;
    QTest::newRow("RTVQ, tcp") << QByteArray("RTVQ 1") << SimLink::Tcp;
}

void TestSensorReadMachine::zonesPastTheNumberingAreCutAndNamed()
{
    QFETCH(QByteArray, pair);
    QFETCH(SimLink::Kind, kind);
    using EtherCat = SimEtherCatConfiguration;
    const SensorPair &sensor = sensorPair(pair.constData());
    // The RTV and RTVQ lines build their requests differently, so this flag picks the fixture here
    // and the length of the zone header further down.
    const bool rtv = sensor.model == SensorTypeInformation::RTV;
    // 91 areas of three protection zones (each with its muting zone) and one warning zone:
    // 273 protection zones, past what a request's two digits number; the first 255 of them
    // lie in areas 1 to 85.
    constexpr int Areas = 91;
    constexpr int KeptAreas = 85;
    const SimFixture fixture = EtherCat::fixture(rtv, EtherCat::AreaCounts(Areas, { 3, 1 }));
    // release() gives up ownership of the new protocol, so from here on the session is responsible
    // for it.
    ReadSession read(sensor, kind, GenerationProtocols::make(sensor, false).release(), fixture);
    QVERIFY2(read.open(), qPrintable(read.failure()));
    QVERIFY(read.read());
    QVERIFY(read.machine().isSucceeded());
    QVERIFY2(read.session().errors().isEmpty(), qPrintable(read.session().errors().join(' ')));

    const QList<QByteArray> requests = read.sensor()->requests();
    const auto requestsOf = [&requests](const char *letters) {
        // The cast turns the iterator difference into an int, since QCOMPARE wants the same type
        // on both sides.
        return int(std::count_if(requests.cbegin(), requests.cend(),
                                 [letters](const QByteArray &r) { return r.startsWith(letters); }));
    };
    // Three protection zones in each of the 85 kept areas make 255, and the muting zones are cut
    // along with them.
    QCOMPARE(requestsOf("PR"), 255);
    QCOMPARE(requestsOf("MR"), 255);
    // The 91 warning zones stay below the limit of 255, so they are read for all areas, even those
    // whose protection zones were cut.
    QCOMPARE(requestsOf("WR"), Areas);
    QStringList lines;
    for (const FieldCorrection &correction :
         read.machine().sensorSettings()->readCorrections(SafetyCommandGenerator::AreaCount))
        lines << SettingFieldRanges::correctionText(correction);
    QVERIFY2(lines.contains("Protection zones of all areas: 273 is modified to 255."),
             qPrintable(lines.join('\n')));
    // The reverse check: a kind of zone that was read completely must not appear among the
    // corrections.
    QVERIFY2(lines.filter("Warning zones").isEmpty(), qPrintable(lines.join('\n')));

    // Written back unchanged, every record is the one read but for what the warning named:
    // the areas past the 255th protection zone hold none, and the zone headers count 255.
    const QByteArrayList records = writeRecordsOfRead(read, read.anyProtocol());
    QByteArray counts = fixture.records.value("SR01");
    // The record holds two characters per area, starting with area 1. The first area emptied is
    // 86, at offset 2 * 85 = 170, and the last is 91, at offset 180.
    for (int area = KeptAreas + 1; area <= Areas; ++area)
        counts.replace(2 * (area - 1), 2, "00");
    // Measured on a real request because the length depends on the sensor line; a fixed number
    // would split the records of one of the two lines wrongly.
    const int zoneHeader = EtherCat::readRequest(rtv, EtherCat::Protection, 0).size();
    const auto isZone = [](const QByteArray &request) {
        return request.startsWith("PR") || request.startsWith("WR") || request.startsWith("MR");
    };
    QByteArrayList writtenZones;
    for (const QByteArray &record : qAsConst(records)) {
        const bool zone = isZone(record);
        const QByteArray request = record.left(zone ? zoneHeader : 4);
        QByteArray expected = read.sensor()->record(request);
        if (request == "SR01")
            expected = counts;
        else if (zone)
            expected.replace(0, 2, "FF");
        // A record for a zone that was never requested would mean the write invents data for the
        // cut part.
        QVERIFY2(requests.contains(request), request.constData());
        QVERIFY2(record.mid(request.size() + 2) == expected, request.constData());
        if (zone)
            writtenZones << request;
    }
    QByteArrayList readZones;
    std::copy_if(requests.cbegin(), requests.cend(), std::back_inserter(readZones), isZone);
    // Sorting leaves the order of reading and writing out of the comparison. It still finds a zone
    // that is missing or written twice, which the loop above can't see.
    std::sort(readZones.begin(), readZones.end());
    std::sort(writtenZones.begin(), writtenZones.end());
    QCOMPARE(writtenZones, readZones);
}

void TestSensorReadMachine::pausesBeforeEveryRequestOverTcp_data()
{
    addLinkRows();
}

void TestSensorReadMachine::pausesBeforeEveryRequestOverTcp()
{
    QFETCH(SimLink::Kind, kind);
    // Has to differ from 0, the interval the protocol returns to, or a read that never set the
    // pause would pass as well.
    constexpr int Pause = 5;
    ReadSession read(sensorPair("VN 0"), kind, Fixture::fixture());
    QVERIFY2(read.open(), qPrintable(read.failure()));
    read.machine().setReadIntervalWaitTime(Pause);
    // Created before the read so that the first request is watched too.
    SendPauseWatch watch(&read.protocol(), read.sensor());
    QVERIFY(read.read());
    QVERIFY(read.machine().isSucceeded());
    // The interval belongs to the protocol, which others use after the read, so the machine must
    // set it back to 0 when it finishes.
    QCOMPARE(read.protocol().commandInterval(), 0);
    // Over TCP each of the 30 requests, the first one too, waits for the pause; over a serial
    // link none does.
    const bool tcp = kind == SimLink::Tcp;
    QCOMPARE(watch.intervals(), QVector<int>(30, tcp ? Pause : 0).toList());
    QCOMPARE(watch.pausedBefore(), QVector<bool>(30, tcp).toList());
}

void TestSensorReadMachine::silenceDuringTheAreasFails()
{
    ReadSession read(sensorPair("VN 0"), SimLink::Tcp, Fixture::fixture());
    QVERIFY2(read.open(), qPrintable(read.failure()));
    // Gives the failing read an interval to undo; with none set, the check for 0 below would prove
    // nothing.
    read.machine().setReadIntervalWaitTime(5);
    // A short timeout, so the test doesn't sit through a long wait for the reply that never comes.
    read.protocol().setReplyTimeout(100);
    read.session().link().addFault("cmd=WR1,silent,count=-1");
    // True here means only that the machine came to its end; whether the read worked is told by
    // isSucceeded().
    QVERIFY(read.read());
    QVERIFY(!read.machine().isSucceeded());
    QCOMPARE(read.protocol().commandInterval(), 0);
    QVERIFY(read.protocol().storedReplies().isEmpty());
    // The settings are complete, the areas filled up to the silence.
    verifySettings(read);
    if (QTest::currentTestFailed())
        return;
    // Protection zones are read before warning zones, so even the last area's is complete when the
    // silence begins.
    QCOMPARE(differences(regionOf(read, 4, RegionType::ProtectionRegionType, 0),
                         Fixture::protectionZone(3)),
             QString());
    // The first warning zone never arrived, so the region still has its 1081 steps at their
    // default values. A half-filled zone would fail here.
    QCOMPARE(differences(regionOf(read, 1, RegionType::WarningRegionType, 0), Zone(1081)),
             QString());
    // Muting zones come after the warning zones, so the read must have ended without asking for
    // the first of them.
    QVERIFY(!read.sensor()->requests().contains("MR000"));
    // Nothing keeps storing: a later reply is not kept.
    QVERIFY(read.session().run([](SafetyProtocol &p) { return p.shiftToNormalMode(); }));
    QVERIFY(read.protocol().storedReplies().isEmpty());
}

void TestSensorReadMachine::stoppedReadLetsTheProtocolGo()
{
    ReadSession read(sensorPair("VN 0"), SimLink::Tcp, Fixture::fixture());
    QVERIFY2(read.open(), qPrintable(read.failure()));
    // Leaves time to stop the machine between two requests, and gives the protocol an interval
    // that differs from 0.
    read.machine().setReadIntervalWaitTime(30);
    QSignalSpy request(read.sensor(), &SimSensor::requestReceived);
    QSignalSpy stopped(&read.machine(), &QStateMachine::stopped);
    read.machine().start();
    // Waits until the read is really under way; stopping earlier would not show that an interval
    // already in force is taken back.
    QVERIFY(request.wait(HangGuardMs));
    QCOMPARE(read.protocol().commandInterval(), 30);
    read.machine().stop();
    // stop() only asks the machine to end, which happens in the event loop, so the state is looked
    // at after the signal.
    QVERIFY(stopped.wait(HangGuardMs));
    QVERIFY(!read.machine().isSucceeded());
    QCOMPARE(read.protocol().commandInterval(), 0);
    // The last request may still have its reply on the way; it has to be dealt with before the
    // next command goes out.
    QVERIFY(read.session().settle());
    QVERIFY(read.session().run([](SafetyProtocol &p) { return p.shiftToNormalMode(); }));
    QVERIFY(read.protocol().storedReplies().isEmpty());
}

void TestSensorReadMachine::configurationWithoutAreasFinishes()
{
    SimFixture fixture = withRecord("SR00", "01000900");
    fixture.records.insert("SR05", "000000");
    ReadSession read(sensorPair("VN 0"), SimLink::Pty, fixture);
    QVERIFY2(read.open(), qPrintable(read.failure()));
    QVERIFY(read.read());
    QVERIFY(read.machine().isSucceeded());
    // The 11 group requests remain and no zone is asked for; the machine must still reach its end
    // with nothing to loop over.
    QCOMPARE(read.sensor()->requests().size(), 11);
    // The one row left is the reference row, which doesn't depend on the number of areas.
    QCOMPARE(read.table().rowCount(), 1);
}

void TestSensorReadMachine::catalogueValues()
{
    // The shipped catalogue: VNQ 1.2 waits 50 ms over TCP and computes the IDs, VN 0.9 not;
    // each machine answers for its own pair, not for the catalogue's current one.
    PluginsManager::instance()->setModelAndVersion(SensorTypeInformation::VN, 0);
    FirstVnProtocol vnq(3, SensorTypeInformation::VNQ);
    SensorReadMachine machine;
    machine.setProtocol(&vnq);
    QCOMPARE(machine.readIntervalWaitTime(), 50);
    QVERIFY(machine.isReCalculationConfigurationId());
    PluginsManager::instance()->setModelAndVersion(SensorTypeInformation::VNQ, 3);
    FirstVnProtocol vn;
    SensorReadMachine first;
    first.setProtocol(&vn);
    QCOMPARE(first.readIntervalWaitTime(), 0);
    QVERIFY(!first.isReCalculationConfigurationId());
    // A value set by hand takes the place of the catalogue's; the tests above depend on this for
    // their pauses.
    first.setReadIntervalWaitTime(7);
    QCOMPARE(first.readIntervalWaitTime(), 7);
    // The catalogue is shared by the whole process, so the pair chosen here would otherwise stay
    // selected for whatever runs next.
    PluginsManager::instance()->setModelAndVersion(SensorTypeInformation::VN, 0);
}

// A sequence may arrive in parts, each given with the area it starts from. The machine takes it
// over with the last part the pair reads: VN 7 ignores the part from 64 and takes the one from 96,
// while for RTVQ 1 the part from 32 is already the last.
void TestSensorReadMachine::areaSequencePartsTaken_data()
{
    QTest::addColumn<QByteArray>("pair");
    QTest::addColumn<int>("part");
    QTest::addColumn<bool>("taken");
    QTest::newRow("VN 6, whole") << QByteArray("VN 6") << 0 << true;
    QTest::newRow("VN 7, part from 64") << QByteArray("VN 7") << 64 << false;
    QTest::newRow("VN 7, part from 96") << QByteArray("VN 7") << 96 << true;
    // The low-cost line reads only the first part.
    QTest::newRow("VN 8, first part") << QByteArray("VN 8") << 0 << true;
    QTest::newRow("VNQ 3, part from 32") << QByteArray("VNQ 3") << 32 << false;
    QTest::newRow("VNQ 3, part from 96") << QByteArray("VNQ 3") << 96 << true;
    QTest::newRow("RTV 1, whole") << QByteArray("RTV 1") << 0 << true;
    QTest::newRow("RTVQ 1, part from 32") << QByteArray("RTVQ 1") << 32 << true;
}

void TestSensorReadMachine::areaSequencePartsTaken()
{
    QFETCH(QByteArray, pair);
    QFETCH(int, part);
    QFETCH(bool, taken);
    const SensorPair &sensor = sensorPair(pair.constData());
    FirstVnProtocol protocol(sensor.version, sensor.model);
    SensorReadMachine machine;
    machine.setProtocol(&protocol);
    AreaSequenceSetting sequence;
    machine.setAreaSequence(&sequence, part);
    // Compares addresses, not contents: when the part is taken, the settings refer to the very
    // object that was passed in.
    QCOMPARE(machine.sensorSettings()->areaSequenceSetting() == &sequence, taken);
    // A machine that is not reading takes nothing the protocol decodes, such as the
    // read-backs of a write whose configuration is this machine's.
    AreaSequenceSetting readBack;
    // Emits the protocol's signal directly, as if a reply had been decoded, while the machine is
    // not started.
    emit protocol.areaSequenceReady(&readBack, part);
    QVERIFY(machine.sensorSettings()->areaSequenceSetting() != &readBack);
}

void TestSensorReadMachine::collectorRules()
{
    FirstVnProtocol protocol;
    SensorReadMachine machine;
    machine.setProtocol(&protocol);
    SafetyData::SafetySensorSettings *settings = machine.sensorSettings();
    EncoderInputSetting extended(SensorTypeInformation::VN);
    extended.setEnabled(true);
    extended.setErrorTolerance(12);
    machine.setExtendedEncoderInput(&extended, 32);
    // The part from 32 is passed over and the tolerance stays 0; the part from 33 brings in the
    // 12.
    QCOMPARE(settings->encoderInputSetting()->errorTolerance(), 0);
    machine.setExtendedEncoderInput(&extended, 33);
    QCOMPARE(settings->encoderInputSetting()->errorTolerance(), 12);
    // Unlike the area sequence, the values are copied into the machine's own object, so the local
    // one may go out of scope.
    QVERIFY(settings->encoderInputSetting() != &extended);

    GeneralSetting ids;
    ids.setConfigurationID(QStringLiteral("1A2B3C4D"));
    ids.setConfigurationIDNotFull(QStringLiteral("0x00000001"));
    machine.setConfigrationId(&ids);
    // The prefix is added only where it is missing: 1A2B3C4D gains its 0x, while 0x00000001 below
    // stays as it is.
    QCOMPARE(settings->generalSetting()->configurationID(), QStringLiteral("0x1A2B3C4D"));
    QCOMPARE(settings->generalSetting()->configurationIDNotFull(), QStringLiteral("0x00000001"));

    SensingSetting outputs;
    outputs.setAuxOutput1(3);
    outputs.setAuxOutput2(4);
    outputs.setActiveAreas(9);
    machine.setAuxiliaryOutput(&outputs);
    QCOMPARE(settings->sensingSetting()->auxOutput2(), 4);
    // Only the output fields are merged. The 9 in the passed object must not reach the settings,
    // where the number of active areas keeps its value of 1.
    QCOMPARE(settings->sensingSetting()->activeAreas(), 1);

    machine.setReferenceResponseTime(ReferenceMonitorSetting::ActiveResponseTime);
    QCOMPARE(int(settings->referenceMonitorSetting()->responseTime()),
             int(ReferenceMonitorSetting::ActiveResponseTime));
}

VAROLAN_TEST(TestSensorReadMachine)
#include "tst_sensorreadmachine.moc"
