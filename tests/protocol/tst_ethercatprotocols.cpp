/*
 * Runs the RTV and RTVQ protocols against a simulated sensor and compares what they ask for and
 * what they make of the answers. SimEtherCatConfiguration supplies the stored records and also the
 * values the tests expect, so both sides come from one description. A session opens the link, a
 * request is started, and only after the exchange has settled are signals, settings and areas
 * examined. The helpers work out the expected request order and collect differences between zones.
 * A few tests at the end need no link and call the decoding or building methods directly.
 */
#include "generationprotocols.h"
#include "readsession.h"
#include "settings/sensortypeinformation.h"
#include "simethercatconfiguration.h"
#include "testregistry.h"
#include "waituntil.h"

#include "areas/areaobject.h"
#include "areas/areatablemodel.h"
#include "areas/regionobject.h"
#include "catalogue/pluginsmanager.h"
#include "protocol/sensorwritemachine.h"
#include "settings/safetysensorsettings.h"

#include <QtTest>

namespace {
using R = RegionType;

// Runs a one-shot request of the session's protocol and waits until the exchange settles.
bool runOn(ProtocolSession &session, bool (SafetyProtocol::*request)())
{
    // The request is a pointer to a member of SafetyProtocol, so one helper serves scans, logs and
    // reboot. The result only tells whether the protocol accepted the request, not whether the
    // sensor answered.
    const bool accepted = (session.anyProtocol().*request)();
    // Settling comes first on purpose. With the operands swapped, a refused request would skip the
    // wait and leave an exchange running into the checks that follow.
    return session.settle() && accepted;
}
using Config = SimEtherCatConfiguration;

// A kind other than protection or warning is taken as muting. The reference zone is not looked up
// through this function; zoneDifferences asks for it separately.
R::RegionTypeEnum regionType(Config::Kind kind)
{
    return kind == Config::Protection ? R::ProtectionRegionType
        : kind == Config::Warning     ? R::WarningRegionType
                                      : R::MutingRegionType;
}

QByteArray hex(int value, int width)
{
    // Pads with zeros and then keeps the rightmost digits, so the result has exactly the given
    // width: 10 gives 0A, and 0x123 at width 2 would give 23.
    return QByteArray::number(value, 16).toUpper().rightJustified(width, '0').right(width);
}

// The requests of a whole read: the groups in the order of the model's table, then the
// reference zones and the zones of each kind by running number.
QByteArrayList readOrder(bool rtv)
{
    // The RTV ends up with 14 groups here, 17 from 0x19 to 0x29 and the closing 0x18, together 32.
    // The RTVQ has group 5 in addition and goes on to 0x45, which makes 15 + 45 + 1 = 61. These
    // are the sizes writeRecordLists expects of parameterGroups().
    QList<int> groups = { 0, 1, 2, 3, 4 };
    if (!rtv)
        groups << 5;
    groups << 6 << 7 << 8 << 9 << 10 << 11 << 12 << 13 << 0x10;
    for (int sub = 0x19; sub <= (rtv ? 0x29 : 0x45); ++sub)
        groups << sub;
    // Group 0x18, the configuration ID, is read behind the encoder groups although its number is
    // lower, so the list must not be sorted.
    groups << 0x18;
    QByteArrayList order;
    for (const int group : groups)
        order << "SR" + hex(group, 2);
    order << "RR00"
          << "RR01"
          << "RR02";
    for (const Config::Zone &zone : Config::zones())
        order << Config::readRequest(rtv, zone.kind, zone.number);
    return order;
}

RegionObject *regionOf(SafetyProtocol_t05 &protocol, int row, R::RegionTypeEnum type, int id)
{
    // Returns null both for a missing area and for a missing region, since qobject_cast passes
    // null on. The region is a plain pointer that does not keep its area alive, so use it only
    // while the protocol still holds the area.
    const QSharedPointer<AreaObject> area = protocol.areaAt(row);
    return area ? qobject_cast<RegionObject *>(area->region(type, id)) : nullptr;
}

// Every zone of the fixture as the protocol placed it; the differences found.
QStringList zoneDifferences(SafetyProtocol_t05 &protocol, bool rtv)
{
    // Collects the differences instead of stopping at the first, so one failing run names each
    // wrong zone. An empty list means that the zones agree with the fixture.
    QStringList differences;
    for (const Config::Zone &zone : Config::zones()) {
        const R::RegionTypeEnum type = regionType(zone.kind);
        RegionObject *region = regionOf(protocol, zone.area, type, zone.id);
        const QString name
            = QStringLiteral("area %1 type %2 zone %3").arg(zone.area).arg(int(type)).arg(zone.id);
        if (!region) {
            differences << name + " missing";
            continue;
        }
        // Samples the first and the last of the 1081 steps, the middle one and two more. A shift
        // of the step data by one position would show in the ranges, as these are worked out from
        // seed and step.
        for (const int step : { 0, 1, 37, 540, 1080 }) {
            if (region->pointAt(step).range != Config::stepRange(zone.seed, step)
                || region->pointAt(step).isVertex != Config::isVertex(step))
                differences << name + QStringLiteral(" step %1").arg(step);
        }
        // Delays and detection width are compared for protection and warning zones only; a muting
        // zone is done once its steps are checked.
        if (zone.kind == Config::Muting)
            continue;
        // The detection width is compared on the RTVQ alone, because the zone header of the RTV
        // has fields for the two delays but none for a width.
        if (region->onDelay() != zone.onDelay || region->offDelay() != zone.offDelay
            || (!rtv && region->minDetectionWidth() != zone.width))
            differences << name + " parameters";
    }
    RegionObject *reference = regionOf(protocol, 0, R::ReferenceRegionType, 0);
    // The reference zone hangs on area 0. The null check comes first and ends the chain, so the
    // parameters below are read only from an existing zone. They are compared for the RTV alone,
    // whose payload carries tolerance and response time.
    if (!reference || reference->pointAt(3).range != Config::stepRange(Config::ReferenceSeed, 3))
        differences << "reference zone";
    else if (rtv
             && (reference->tolerance() != Config::ReferenceTolerance
                 || reference->responseTime() != Config::ReferenceResponseTime))
        differences << "reference parameters";
    return differences;
}

QByteArrayList settingAndZoneRequests(const QByteArrayList &requests)
{
    // Keeps the reads of settings and of the four kinds of zones in the order they were sent.
    // Other requests of the session are dropped, so they cannot disturb the comparison with
    // readOrder.
    QByteArrayList result;
    for (const QByteArray &request : requests) {
        const QByteArray letters = request.left(2);
        if (letters == "SR" || letters == "PR" || letters == "WR" || letters == "MR"
            || letters == "RR")
            result << request;
    }
    return result;
}
} // namespace

// Whole reads of the EtherCAT models from a simulated sensor over TCP, a changed configuration
// written through the verified write and read back, and their logs.
class TestEtherCatProtocols : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void wholeReadAndWriteBack_data();
    void wholeReadAndWriteBack();
    void readsOnlyWhatIsMonitored_data();
    void readsOnlyWhatIsMonitored();
    void scansFromSensor_data();
    void scansFromSensor();
    void rtvqReboot();
    void rtvLogsFromSensor();
    void rtvqDetectionLogFromSensor();
    void detectionOutputsAndSteps_data();
    void detectionOutputsAndSteps();
    void writeRecordLists_data();
    void writeRecordLists();
    void disabledAreaLeavesTheRunningNumbers();
};

void TestEtherCatProtocols::wholeReadAndWriteBack_data()
{
    QTest::addColumn<QByteArray>("pair");
    QTest::newRow("RTV") << QByteArray("RTV 1");
    QTest::newRow("RTVQ") << QByteArray("RTVQ 1");
}

void TestEtherCatProtocols::wholeReadAndWriteBack()
{
    QFETCH(QByteArray, pair);
    const SensorPair &sensor = sensorPair(pair.constData());
    const bool rtv = sensor.model == SensorTypeInformation::RTV;
    // release() ends the ownership of the smart pointer and hands the bare protocol to the
    // session, so the test must not delete it. It reaches the protocol through anyProtocol() from
    // here on.
    ReadSession read(sensor, SimLink::Tcp, GenerationProtocols::make(sensor, false).release(),
                     Config::fixture(rtv));
    QVERIFY2(read.open(), qPrintable(read.failure()));
    SafetyProtocol_t05 &protocol = read.anyProtocol();
    QVERIFY(read.read());

    // Compares the order as well as the content: a group read twice, left out or moved fails here,
    // before the values are looked at.
    QCOMPARE(settingAndZoneRequests(read.session().requests()), readOrder(rtv));
    QVERIFY2(read.session().errors().isEmpty(), qPrintable(read.session().errors().join(' ')));
    // One row more than the active areas, because row 0 is an area of its own; it holds the
    // reference zone.
    QCOMPARE(read.table().rowCount(), Config::ActiveAreas + 1);
    const QStringList zones = zoneDifferences(protocol, rtv);
    QVERIFY2(zones.isEmpty(), qPrintable(zones.join(QStringLiteral("; "))));

    SafetyData::SafetySensorSettings *settings = protocol.sensorSettings();
    QCOMPARE(settings->sensingSetting()->activeAreas(), Config::ActiveAreas);
    QCOMPARE(settings->sensingSetting()->auxOutput2(), rtv ? 4 : 5);
    QCOMPARE(settings->udpCommunicationSetting()->portNumber(), 10932);
    QCOMPARE(settings->udpCommunicationSetting()->ipAddress(), QStringLiteral("192.168.0.10"));
    QCOMPARE(settings->generalSetting()->slaveAddress(), 16);
    QCOMPARE(settings->generalSetting()->productID(), QStringLiteral("Dock 7"));
    // The name contains the byte F6, which is outside ASCII. It only comes out right if the text
    // field is decoded as Latin-1.
    QCOMPARE(settings->generalSetting()->userName(), QString::fromLatin1("J\xF6rg"));
    QCOMPARE(settings->generalSetting()->configurationID(), QStringLiteral("0x1234ABCD"));
    QCOMPARE(int(settings->interlockSetting(0)->startRestartMode()), 1);
    QVERIFY(settings->mutingSetting(0)->enabled());
    QCOMPARE(settings->mutingSetting(0)->maximumOverridePeriod(), 2);
    QVERIFY(settings->referenceMonitorSetting()->enabled());
    QCOMPARE(protocol.areaAt(2)->comment(), QStringLiteral("Bay 2"));
    QCOMPARE(protocol.areaAt(1)->regionCount(R::ProtectionRegionType), 2);
    QCOMPARE(protocol.areaAt(2)->regionCount(R::WarningRegionType), 2);

    // A changed configuration goes through the verified write and reads back as written.
    protocol.areaAt(2)->setComment(QStringLiteral("Changed"));
    settings->udpCommunicationSetting()->setPortNumber(4000);
    regionOf(protocol, 2, R::WarningRegionType, 1)->setOnDelay(9);
    SensorWriteMachine writer;
    writer.setProtocol(&protocol);
    writer.setSensorSettings(settings);
    writer.setAreas(protocol.allAreas(2));
    // The spy has to exist before start(), otherwise a machine that finishes early would not be
    // recorded and the wait would run into its limit.
    QSignalSpy finished(&writer, &QStateMachine::finished);
    writer.start();
    QVERIFY(finished.wait(HangGuardMs));
    QVERIFY(writer.isSucceeded());
    // The finished signal of the machine does not mean that the link is quiet, so outstanding
    // exchanges are awaited before the errors are looked at.
    QVERIFY(read.session().settle());
    // Every group's acknowledgement is taken as one: no error on the way.
    QVERIFY2(read.session().errors().isEmpty(), qPrintable(read.session().errors().join(' ')));

    // Spoils the local comment and port first. Without this the checks below would also pass if
    // the second read changed nothing, because the written values would still be in place.
    protocol.areaAt(2)->setComment(QString());
    settings->udpCommunicationSetting()->setPortNumber(1);
    read.session().clearRequests();
    QVERIFY(read.read());
    QCOMPARE(read.session().errors(), QStringList());
    QCOMPARE(protocol.areaAt(2)->comment(), QStringLiteral("Changed"));
    QCOMPARE(settings->udpCommunicationSetting()->portNumber(), 4000);
    QCOMPARE(regionOf(protocol, 2, R::WarningRegionType, 1)->onDelay(), 9);
    // A zone that was not changed must come back unharmed as well, since the write sends the whole
    // configuration and not only the edited parts.
    QCOMPARE(regionOf(protocol, 1, R::ProtectionRegionType, 1)->pointAt(7).range,
             Config::stepRange(Config::zones().at(1).seed, 7));
}

void TestEtherCatProtocols::readsOnlyWhatIsMonitored_data()
{
    QTest::addColumn<QByteArray>("pair");
    QTest::newRow("RTV") << QByteArray("RTV 1");
    QTest::newRow("RTVQ") << QByteArray("RTVQ 1");
}

void TestEtherCatProtocols::readsOnlyWhatIsMonitored()
{
    QFETCH(QByteArray, pair);
    const SensorPair &sensor = sensorPair(pair.constData());
    const bool rtv = sensor.model == SensorTypeInformation::RTV;
    SimFixture f = Config::fixture(rtv);
    // Reference monitoring off (in the sensing record of the RTV, its own record on the
    // RTVQ); muting channel 1 off, though the areas keep their muting zones.
    if (rtv)
        f.records["SR00"].replace(8, 2, "00");
    else
        f.records["SR05"].replace(0, 2, "00");
    // The first two digits of the muting record are the enable flag of the first channel. With it
    // off, the muting zones must not be requested even though the areas still have them.
    f.records["SR06"].replace(0, 2, "00");
    ReadSession read(sensor, SimLink::Tcp, GenerationProtocols::make(sensor, false).release(), f);
    QVERIFY2(read.open(), qPrintable(read.failure()));
    QVERIFY(read.read());
    QVERIFY(read.machine().isSucceeded());
    // Collects each kind of zone once, in the order of its first request. Comparing the whole list
    // therefore also proves that neither RR nor MR was sent.
    QByteArrayList zoneKinds;
    for (const QByteArray &request : settingAndZoneRequests(read.session().requests())) {
        if (!request.startsWith("SR") && !zoneKinds.contains(request.left(2)))
            zoneKinds << request.left(2);
    }
    QCOMPARE(zoneKinds, (QByteArrayList { "PR", "WR" }));
}

void TestEtherCatProtocols::scansFromSensor_data()
{
    QTest::addColumn<QByteArray>("pair");
    QTest::addColumn<QByteArray>("status");
    QTest::addColumn<QList<bool>>("ossd");
    QTest::addColumn<QList<int>>("lamps");
    QTest::addColumn<int>("pattern");
    // RTV "AR": mode, area 5, error, last error, lockout, all flags on, pattern 7.
    QTest::newRow("RTV") << QByteArray("RTV 1")
                         << "1050000" + QByteArray(31, '1') + QByteArray(14, '0') + "7"
                         << QVector<bool>(8, true).toList() << QVector<int>(8, 1).toList() << 7;
    // RTVQ "PD": OSSD bits 13, area 5, pattern 0.
    QByteArray pd(214, '0');
    // 13 in hex is binary 10011 and is read from the lowest bit up, which gives on, on, off, off,
    // on. The expected lamps are the opposite of these outputs. The pattern digit 0 is reported as
    // -1, while the 7 of the RTV row stays 7.
    pd.replace(57, 2, "13");
    pd.replace(65, 2, "05");
    QTest::newRow("RTVQ") << QByteArray("RTVQ 1") << pd
                          << QList<bool> { true, true, false, false, true }
                          << QList<int> { 0, 0, 1, 1, 0 } << -1;
}

void TestEtherCatProtocols::scansFromSensor()
{
    QFETCH(QByteArray, pair);
    QFETCH(QByteArray, status);
    const SensorPair &sensor = sensorPair(pair.constData());
    // Only the status text differs from a default fixture, so the scan distances are the
    // simulator's own and can be compared with defaultScanRange.
    SimFixture f;
    f.scanStatus = status;
    ProtocolSession session(sensor, SimLink::Tcp,
                            GenerationProtocols::make(sensor, false).release(), f);
    QVERIFY2(session.open(), qPrintable(session.failure()));
    QSignalSpy scans(&session.anyProtocol(), &SafetyProtocol::sensorDataReady);
    QVERIFY(runOn(session, &SafetyProtocol::getMeasurementdata));
    // One request must lead to exactly one signal. Its first argument is the scan and its second
    // the operating status.
    QCOMPARE(scans.size(), 1);
    const auto values = scans.first().at(1).value<SafetyData::SafetyOperatingStatus>();
    QTEST(values.ossdStatus(), "ossd");
    QTEST(values.monitorProtectionLamp(), "lamps");
    QTEST(values.monitorEncoderPatternNumber(), "pattern");
    QCOMPARE(values.areaNumber(), 5);
    const MeasurementResponse scan = scans.first().at(0).value<MeasurementResponse>();
    QCOMPARE(scan.distances().value(10), SimFixture::defaultScanRange(10));
}

// Runs for the RTVQ alone, because the RTV builder has no reboot request to send. The sensor's
// answer has to be reported once through rebootCommandDone.
void TestEtherCatProtocols::rtvqReboot()
{
    const SensorPair &sensor = sensorPair("RTVQ 1");
    ProtocolSession session(sensor, SimLink::Tcp,
                            GenerationProtocols::make(sensor, false).release(), SimFixture());
    QVERIFY2(session.open(), qPrintable(session.failure()));
    QSignalSpy done(&session.anyProtocol(), &SafetyProtocol::rebootCommandDone);
    QVERIFY(runOn(session, &SafetyProtocol::sendRebootCommand));
    QCOMPARE(session.requests().last(), QByteArray("SB00"));
    QCOMPARE(done.size(), 1);
}

namespace {
// Derives distances and steps from area and zone, so a value tells where it belongs: area 1 has
// the distance 104 for zone 4 and the step 13 for zone 3. Mixed-up entries or zones show at once.
SimLogs::ZoneEvent zoneEvent(int area, int outputs, quint32 time)
{
    SimLogs::ZoneEvent e;
    e.used = true;
    e.area = area;
    e.outputs = outputs;
    e.time = time;
    for (int zone = 0; zone < 5; ++zone) {
        e.distances[zone] = 100 * area + zone;
        e.steps[zone] = 10 * area + zone;
    }
    return e;
}

// Keeps the order of the entries, as the tests use the area numbers to check how the log was
// sorted.
QList<int> areasOf(const QVector<DetectionLogData> &entries)
{
    QList<int> areas;
    for (const DetectionLogData &entry : entries)
        areas << entry.detail.areaNumber;
    return areas;
}

// The detection log of the protocol read from a sensor with these slotList.
QVector<DetectionLogData> detectionLogOf(const SensorPair &pair,
                                         const QList<SimLogs::ZoneEvent> &slotList, int multiple)
{
    // Returns an empty list if the link does not open, the request is refused or the signal does
    // not come exactly once. The callers compare the areas first, so such a failure shows there,
    // before an entry is accessed by index.
    SimFixture f;
    f.logs.zoneEvents = slotList;
    ProtocolSession session(pair, SimLink::Tcp, GenerationProtocols::make(pair, false).release(),
                            f);
    if (!session.open())
        return {};
    // Has to be set before the log is read, because the age of an entry is its time multiplied by
    // this value.
    session.anyProtocol().setTimestampMultiple(multiple);
    QSignalSpy log(&session.anyProtocol(), &SafetyProtocol::detectionLogReady);
    if (!runOn(session, &SafetyProtocol::readDetectionLog) || log.size() != 1)
        return {};
    return log.first().first().value<QVector<DetectionLogData>>();
}
} // namespace

void TestEtherCatProtocols::rtvLogsFromSensor()
{
    const SensorPair &pair = sensorPair("RTV 1");
    // Entries A, B, an empty slot, C, D and 25 further empty slotList.
    const QList<SimLogs::ZoneEvent> slotList
        = { zoneEvent(1, 0x1F, 5), zoneEvent(2, 0, 6), SimLogs::ZoneEvent(), zoneEvent(3, 0, 7),
            zoneEvent(4, 0, 8) };
    const QVector<DetectionLogData> entries = detectionLogOf(pair, slotList, 1);
    // The list starts behind the first empty slot and then wraps round to the slots in front of
    // it, so areas 3 and 4 come before 1 and 2. Empty slots give no entries. Entry A is therefore
    // found at index 2.
    QCOMPARE(areasOf(entries), (QList<int> { 3, 4, 1, 2 }));
    const DetectionLogDetail &a = entries.at(2).detail;
    for (int key = 0; key < 5; ++key)
        QVERIFY(a.outputStates.value(key));
    QCOMPARE(a.minimumDistances.value(4), 104);
    QCOMPARE(a.detectionSteps.value(3), 13);
    QCOMPARE(entries.at(2).age, 5);

    SimFixture f;
    f.logs.ram = { { 0x12, 0, 1 }, { 0x2A, 0, 1 } };
    f.logs.flash = { { 0x34, 0, 1 } };
    ProtocolSession session(pair, SimLink::Tcp, GenerationProtocols::make(pair, false).release(),
                            f);
    QVERIFY2(session.open(), qPrintable(session.failure()));
    QSignalSpy log(&session.anyProtocol(), &SafetyProtocol::errorLogReady);
    QVERIFY(runOn(session, &SafetyProtocol::readErrorLog));
    QCOMPARE(log.size(), 1);
    const ErrorLogData errors = log.first().first().value<ErrorLogData>();
    // Codes are reported with 64 added, so 0x12 becomes 82. The RAM entries are expected in log 0
    // and the flash entry in log 1, in the order in which the sensor holds them.
    QCOMPARE(errors.log(0),
             (QVector<ErrorLogData::ErrorLog> { { 0x12 + 64, -1 }, { 0x2A + 64, -1 } }));
    QCOMPARE(errors.log(1), (QVector<ErrorLogData::ErrorLog> { { 0x34 + 64, -1 } }));
}

void TestEtherCatProtocols::rtvqDetectionLogFromSensor()
{
    // Fills 30 slots apart from slot 11. The list must start at area 12, run to 30 and go on with
    // 1 to 10, which makes 29 entries and puts area 1 at index 19. Only that area has its five
    // outputs set; the others have the first alone.
    QList<SimLogs::ZoneEvent> slotList;
    for (int slot = 1; slot <= 30; ++slot)
        slotList << (slot == 11 ? SimLogs::ZoneEvent()
                                : zoneEvent(slot, slot == 1 ? 0x1F : 0x01, 10));
    const QVector<DetectionLogData> entries = detectionLogOf(sensorPair("RTVQ 1"), slotList, 2);
    QList<int> expected;
    for (int area = 12; area <= 30; ++area)
        expected << area;
    for (int area = 1; area <= 10; ++area)
        expected << area;
    QCOMPARE(areasOf(entries), expected);
    const DetectionLogData &first = entries.at(19);
    QCOMPARE(first.detail.areaNumber, 1);
    for (int key = 0; key < 5; ++key)
        QVERIFY(first.detail.outputStates.value(key));
    QVERIFY(entries.at(0).detail.outputStates.value(0));
    QVERIFY(!entries.at(0).detail.outputStates.value(1));
    QCOMPARE(first.age, 20); // time 10 at a multiple of 2
    QCOMPARE(first.detail.detectionSteps.value(2), 12);
}

void TestEtherCatProtocols::detectionOutputsAndSteps_data()
{
    QTest::addColumn<QByteArray>("pair");
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<QList<bool>>("outputs");
    QTest::addColumn<int>("area");
    // The RTV keeps the outputs in the upper five bits of the second byte, the RTVQ in the lower
    // five, and the other three bits must be ignored. On the RTVQ bit 4 is the first output, so 10
    // switches on key 0. The RTV counts areas from 0 in this header, so 04 means area 5, while the
    // RTVQ writes 05.
    const QList<bool> all = { true, true, true, true, true };
    const QList<bool> none = { false, false, false, false, false };
    QTest::newRow("RTV F8") << QByteArray("RTV 1") << QByteArray("04F8") << all << 5;
    QTest::newRow("RTV 07") << QByteArray("RTV 1") << QByteArray("0407") << none << 5;
    QTest::newRow("RTVQ 1F") << QByteArray("RTVQ 1") << QByteArray("051F") << all << 5;
    QTest::newRow("RTVQ 10") << QByteArray("RTVQ 1") << QByteArray("0510")
                             << QList<bool> { true, false, false, false, false } << 5;
    QTest::newRow("RTVQ E0") << QByteArray("RTVQ 1") << QByteArray("05E0") << none << 5;
}

void TestEtherCatProtocols::detectionOutputsAndSteps()
{
    QFETCH(QByteArray, pair);
    QFETCH(QByteArray, header);
    QFETCH(QList<bool>, outputs);
    const auto protocol = GenerationProtocols::make(sensorPair(pair.constData()));
    const int width = protocol->model() == SensorTypeInformation::RTV ? 76 : 52;
    // Builds one entry of exactly the slot width: twelve characters of values, zeros cut off at
    // width - 8, and the time in the last eight. For the RTVQ this is 44 + 8 = 52.
    const QByteArray entry = (header
                              + "0010"
                                "0101"
                              + QByteArray(width - 16, '0'))
                                 .left(width - 8)
        + "00000003";
    QSignalSpy log(protocol.get(), &SafetyProtocol::detectionLogReady);
    // The data goes straight into the decoder without a link, and the signal is expected before
    // the call returns. The other 29 slots consist of F only and count as empty, so one entry must
    // remain.
    protocol->fetchDetectionLogData(entry + QByteArray(29 * width, 'F'));
    const QVector<DetectionLogData> entries
        = log.first().first().value<QVector<DetectionLogData>>();
    QCOMPARE(entries.size(), 1);
    for (int key = 0; key < 5; ++key)
        QCOMPARE(entries.first().detail.outputStates.value(key), outputs.at(key));
    QTEST(entries.first().detail.areaNumber, "area");
    QCOMPARE(entries.first().detail.minimumDistances.value(0), 16);
    QCOMPARE(entries.first().detail.detectionSteps.value(0), 128);
    QCOMPARE(entries.first().age, 3);
}

void TestEtherCatProtocols::writeRecordLists_data()
{
    QTest::addColumn<QByteArray>("pair");
    QTest::addColumn<int>("records");
    QTest::newRow("RTV") << QByteArray("RTV 1") << 31;
    QTest::newRow("RTVQ") << QByteArray("RTVQ 1") << 59;
}

void TestEtherCatProtocols::writeRecordLists()
{
    QFETCH(QByteArray, pair);
    QFETCH(int, records);
    const auto protocol = GenerationProtocols::make(sensorPair(pair.constData()));
    const bool rtvq = protocol->model() == SensorTypeInformation::RTVQ;
    SafetyData::SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
    QByteArrayList list;
    protocol->buildWriteCommands(
        [&list](const QByteArrayList &all) {
            list = all;
            return QByteArray();
        },
        &settings, {});
    QCOMPARE(list.size(), records);
    for (const QByteArray &record : qAsConst(list)) {
        // The records are in the read form, SR with 00 behind the subcommand, and not SW requests.
        // The configuration ID never belongs to them, and on the RTVQ the zone counts are left out
        // too. That explains the numbers: 32 - 1 = 31 records and 61 - 2 = 59.
        QVERIFY2(record.startsWith("SR") && record.mid(4, 2) == "00", record.left(8).constData());
        QVERIFY(!record.startsWith("SR18"));
        QVERIFY(!rtvq || !record.startsWith("SR01"));
    }
    // The project information comes seventh on the RTV, as in its read order, but second on the
    // RTVQ, so the position in the list depends on the model.
    QVERIFY(list.at(rtvq ? 1 : 6).startsWith("SR07"));
    QCOMPARE(protocol->parameterGroups().size(), rtvq ? 61 : 32);
}

void TestEtherCatProtocols::disabledAreaLeavesTheRunningNumbers()
{
    // Running numbers count the written zones across the areas and are not derived from the area
    // number, so a disabled area must leave no gap.
    const auto protocol = GenerationProtocols::make(sensorPair("RTVQ 1"));
    AreaTableModel table;
    PluginsManager::instance()->setModelAndVersion(SensorTypeInformation::RTVQ, 1);
    table.setVersionType(1, SensorTypeInformation::RTVQ);
    table.setItemCount(4);
    // The list starts with area 0, so the index of an area in the list equals its row in the
    // table. Leaving it out would shift areas 1 to 3 by one place.
    SafetyProtocol::AreaList areas = { table.localArea(0) };
    for (int row = 1; row <= 3; ++row) {
        areas << table.localArea(row);
        areas.last()->setProtectionCount(1);
        areas.last()->setEnabled(row != 2);
    }
    SafetyData::SafetySensorSettings settings(nullptr, SensorTypeInformation::RTVQ);
    const QByteArrayList records = protocol->buildAreaWriteCommands(&settings, areas, false);
    QByteArrayList protections;
    for (const QByteArray &record : records) {
        // Four characters cover the command and the two-digit zone number of the RTVQ, which is
        // all that is compared; totals and steps do not matter here.
        if (record.startsWith("PW"))
            protections << record.left(4);
    }
    // Areas 1 and 3 carry zones 0 and 1; area 2 writes nothing and takes no number.
    QCOMPARE(protections, (QByteArrayList { "PW00", "PW01" }));
}

// As in other source files that declare a Q_OBJECT class, the moc output has to be included behind
// the class.
VAROLAN_TEST(TestEtherCatProtocols)
#include "tst_ethercatprotocols.moc"
