/*
 * Sends a configuration and a set of zones to a simulated sensor and checks that the same bytes
 * come back. For each record a builder made for the sensor pair gives three byte strings: the
 * write request, the read request and the expected reply. roundTrip() compares their forms, then
 * passes both requests through a JudgeSession, and carriedData() takes the payload out of the
 * signals its recorder holds. The session has to be open before the first exchange. A failed check
 * inside roundTrip() leaves only that function, so loops around it ask QTest::currentTestFailed().
 * The last test reads one stored zone at several step widths.
 */
#include "buildertesting.h"
#include "judgesession.h"
#include "settings/sensortypeinformation.h"
#include "testregistry.h"

#include "simsensor.h"

#include "protocol/commands/regiondataargs.h"
#include "protocol/commands/senddata.h"

#include <QtTest>

// Qt needs this to hold the enum in a QVariant, which is how addColumn() and QFETCH pass the
// "kind" column. It has to stand at global scope, ahead of the first use as a column type.
Q_DECLARE_METATYPE(SimLink::Kind)

using namespace BuilderTesting;
using SafetyData::SafetySensorSettings;
using Group = SafetyCommandGenerator::SensorParamType;

namespace {
// A configuration whose fields differ from their defaults, so that a field lost or shifted on
// the way shows.
void configure(SafetySensorSettings &settings)
{
    GeneralSetting *general = settings.generalSetting();
    general->setProductID(QStringLiteral("Line 4, cell 2"));
    general->setDate(QStringLiteral("2026/01/05"));
    general->setUserName(QStringLiteral("Inspector"));
    general->setConfigurationID(QStringLiteral("CFG0042AB"));
    general->setConfigurationIDNotFull(QStringLiteral("12345678"));
    SensingSetting *sensing = settings.sensingSetting();
    sensing->setMinimumDetectionWidth(1);
    // Matches the three areas that configuredAreas() builds; change both together.
    sensing->setActiveAreas(3);
    sensing->setAreaInputDelay(2);
    sensing->setAuxOutput1(2);
    sensing->setAuxOutput2(5);
    sensing->setContamiWarningValue(1);
    sensing->setInputModeType(SensingSetting::FixedInputMode);
    settings.auxiliarySetting()->setDualProtectionEnabled(true);
    settings.auxiliarySetting()->setMutingEnabled(true);
    settings.edmSetting(0)->setEnabled(true);
    InterlockSetting *interlock = settings.interlockSetting(1);
    interlock->setEnabled(true);
    interlock->setStartRestartMode(InterlockSetting::StartAutoRestartAuto);
    interlock->setCommunicationError(true);
    interlock->setCommErrRestartMode(1);
    settings.referenceMonitorSetting()->setEnabled(true);
    settings.referenceMonitorSetting()->setTolerance(150);
    settings.referenceMonitorSetting()->setResponseTime(
        ReferenceMonitorSetting::ActiveResponseTime);
    // The two channels get different periods, 1 and 2, so that records written in the wrong order
    // do not compare equal.
    for (int i = 0; i < 2; ++i) {
        settings.mutingSetting(i)->setEnabled(true);
        settings.mutingSetting(i)->setMaximumMutingPeriod(i + 1);
    }
    settings.masterSlaveSetting()->setEnabled(true);
    settings.masterSlaveSetting()->setSlaveCount(2);
    settings.masterSlaveSetting()->setVNCompatibleModeEnabled(true);
    settings.ipAddressSetting()->setIpAddress(QStringLiteral("10.1.2.3"));
    settings.nanoSegDisplaySetting()->setEnabled(true);
    settings.laserOffModeSetting()->setEnabled(true);
    settings.laserOffModeSetting()->setAreaNumber(2);
    settings.areaSequenceSetting()->setEnabled(true);
    settings.areaSequenceSetting()->setDestination(
        { AreaSequenceDestination(nullptr, 1, { 2, 3 }) });

    EncoderInputSetting *encoder = settings.encoderInputSetting();
    encoder->setEnabled(true);
    encoder->setInputEEnabled(true);
    encoder->setEncoder34Use(true);
    encoder->setInputPattern(3);
    // Four different pulse counts, one per encoder, so that a swap between encoders changes the
    // record.
    encoder->setEncoderPulse(QList<int> { 120, 240, 360, 480 });
    EncoderPatternSetting statics(nullptr, StaticInput, 2, true);
    statics.setPatternComment(QStringLiteral("Docking"));
    EncoderPatternSetting bands(nullptr, UseType::EncoderInput);
    // Each band is a start speed, an end speed and the area it switches to: -300 to 0 selects area
    // 1, 0 to 300 selects area 3.
    bands.setSpeeds({ EncoderSpeedArgs(-300, 0, 1), EncoderSpeedArgs(0, 300, 3) });
    bands.setSpeeds4Input({ EncoderSpeedArgs(300, 0, 1) });
    bands.setAngularSpeeds4Input({ EncoderSpeedArgs(-90, 90, 4) });
    bands.setSelectAreas4InputList(QVector<QVector<EncoderSpeedArgs>> {
        { EncoderSpeedArgs(0, 0, 5) }, { EncoderSpeedArgs(0, 0, 6) } });
    // These flags must be set before the setPatterns() call below, which puts copies of the
    // pattern into its list.
    statics.setFSoEVelocityMonitoringEncoderCheck(true);
    statics.setFSoEIndependMonitoringCheck(true);
    // The static pattern stands on both sides of the speed pattern, so a pattern that takes up too
    // much or too little room in the record shifts a neighbour of the other kind.
    encoder->setPatterns({ statics, bands, statics });
    encoder->setHardwareInputUsed(true);
    encoder->setAreaSwitchType(EncoderInputSetting::FSoEEncoderVelocity);

    // The EtherCAT models' own groups.
    general->setSlaveAddress(0x2A);
    // The two lists are opposites, so muting and interlock inputs cannot be exchanged without a
    // difference.
    sensing->setMutingHardwareInputUsed({ true, false });
    sensing->setInterlockHardwareInputUsed({ false, true });
    settings.interlockSetting(6)->setEnabled(true);
    settings.mutingSetting(4)->setEnabled(true);
    UdpCommunicationSetting *udp = settings.udpCommunicationSetting();
    udp->setEnabled(true);
    udp->setPortNumber(10941);
    udp->setInterval(5);
    udp->setSubnetMask(QStringLiteral("255.255.255.0"));
    udp->setGateway(QStringLiteral("192.168.0.1"));
}

SafetyCommandGenerator::AreaList configuredAreas()
{
    SafetyCommandGenerator::AreaList areas = userAreas(3);
    // Rows count from 1 here, and entry 0 stays as userAreas() made it. Comment and skip count
    // both follow the row, so area 2 carries "Area 2" and 2, and a mix-up of areas shows.
    for (int n = 1; n <= 3; ++n) {
        areas[n]->setComment(QStringLiteral("Area %1").arg(n));
        areas[n]->setScanSkipCount(n);
    }
    return areas;
}

// The data a reply's single result signal carries: a record's raw text, or its byte array.
QByteArray carriedData(const SignalRecorder &recorder, QString *failure)
{
    // The "error" signal is dropped because roundTrip() checks the session's errors first. What
    // remains must be one signal, emitted once; the size test comes first so that first() is not
    // called on an empty list. On failure the text goes to *failure and the result is empty, so
    // callers must look at failure before they use the data.
    QStringList results = recorder.emitted();
    results.removeAll(QStringLiteral("error"));
    if (results.size() != 1 || recorder.count(results.first()) != 1) {
        *failure = QStringLiteral("results: ") + results.join(QLatin1Char(' '));
        return QByteArray();
    }
    for (const QVariant &argument : recorder.arguments(results.first())) {
        if (argument.canConvert<SendData>())
            return argument.value<SendData>().data;
        if (argument.canConvert<RegionDataArgs>())
            return argument.value<RegionDataArgs>().rawData;
        // Compares the exact type, since QVariant can also convert strings and numbers to
        // QByteArray, and canConvert() would accept an argument that is not the payload.
        if (argument.userType() == QMetaType::QByteArray)
            return argument.toByteArray();
    }
    *failure = QStringLiteral("no data in ") + results.first();
    return QByteArray();
}

// Steps in a zone when only each factor-th one of the full 1081 is kept. Both ends count, hence
// the added one: factor 1 gives 1081, 2 gives 541 and 4 gives 271.
int stepsAt(int factor)
{
    return (1080 / factor) + 1;
}
} // namespace

// Every payload a pair's builder writes, sent to a simulated sensor of that pair: the pair's
// judge acknowledges it with the data sent, and reading the record back gives the builder's
// reply form.
class TestBuilderRoundTrip : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test finds these slots by name: a function runs once for each row added by the slot with
    // the same name plus _data. Renaming one means renaming the other.
    void settingGroups_data();
    void settingGroups();
    void zones_data();
    void zones();
    void zoneReadAtAnotherResolution();

private:
    // Writes request, reads it back with read; reply is the builder's reply form.
    void roundTrip(JudgeSession &session, const QByteArray &request, const QByteArray &read,
                   const QByteArray &reply);
};

void TestBuilderRoundTrip::roundTrip(JudgeSession &session, const QByteArray &request,
                                     const QByteArray &read, const QByteArray &reply)
{
    // The record's header is what the read request names after its letters.
    const QByteArray body = request.mid(read.size());
    // Compares two outputs of the builder before anything is sent. For the read request SR0A, the
    // reply must be SR0A, then 00, then the body, which is the write request from its fifth
    // character on. This relies on write and read requests having headers of equal length.
    QCOMPARE(reply, read + "00" + body);
    QString failure;

    QVERIFY2(session.exchange(request), request.left(6));
    // Errors come before the payload, because carriedData() ignores the error signal and would
    // report only a missing result.
    QVERIFY2(session.errors().isEmpty(), qPrintable(session.errors().join(' ')));
    const QByteArray acknowledged = carriedData(session.recorder(), &failure);
    QVERIFY2(failure.isEmpty(), qPrintable(request.left(6) + ": " + failure));
    QVERIFY2(acknowledged == body, request.left(6));

    QVERIFY2(session.exchange(read), read);
    QVERIFY2(session.errors().isEmpty(), qPrintable(session.errors().join(' ')));
    // The recorder must hold the signals of the latest exchange alone; a leftover acknowledgement
    // would count as a second result.
    const QByteArray readBack = carriedData(session.recorder(), &failure);
    QVERIFY2(failure.isEmpty(), qPrintable(read + ": " + failure));
    QVERIFY2(readBack == body, read);
}

void TestBuilderRoundTrip::settingGroups_data()
{
    QTest::addColumn<QString>("pair");
    QTest::addColumn<SimLink::Kind>("kind");
    // Read requests of groups the builder writes although the simulated sensor keeps no record for
    // them.
    QTest::addColumn<QByteArrayList>("unheld");
    for (const SensorPair &pair : allSensorPairs()) {
        // Firmware 1.0 of the VN shares the v02 builder but has no extended functions.
        const QByteArrayList unheld = pair.model == SensorTypeInformation::VN && pair.version == 1
            ? QByteArrayList { "SR0A" }
            : QByteArrayList {};
        QTest::newRow(pair.name) << QString::fromLatin1(pair.name) << SimLink::Pty << unheld;
        // The EtherCAT sensors are configured over TCP as well.
        if (isEtherCat(pair))
            QTest::addRow("%s tcp", pair.name)
                << QString::fromLatin1(pair.name) << SimLink::Tcp << unheld;
    }
}

void TestBuilderRoundTrip::settingGroups()
{
    QFETCH(QString, pair);
    QFETCH(SimLink::Kind, kind);
    QFETCH(QByteArrayList, unheld);
    JudgeSession session(sensorPair(pair.toLatin1().constData()), kind);
    QVERIFY2(session.open(), qPrintable(session.failure()));
    const auto builder = makeBuilder(session.pair());
    // The same VN settings object goes to the builder of each pair, so what differs between rows
    // is the builder and the sensor, not the input.
    SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
    configure(settings);
    const SafetyCommandGenerator::AreaList areas = configuredAreas();

    QByteArrayList skipped;
    QByteArrayList written;
    for (int value = 0; value < SafetyCommandGenerator::TotalCount; ++value) {
        const Group group = Group(value);
        const QByteArray request = builder->writeCommand(group, &settings, areas, false);
        // An empty request means that this pair's builder has no payload for the group.
        if (request.isEmpty())
            continue;
        const QByteArray read = builder->readCommand(group);
        // A negative length means the sensor does not know the record. Such groups are collected,
        // not ignored, so that the comparison after the loop catches an unexpected one.
        if (session.sensor()->generation().recordLength(read) < 0) {
            skipped.append(read);
            continue;
        }
        roundTrip(session, request, read, builder->writeCommand(group, &settings, areas, true));
        if (QTest::currentTestFailed())
            return;
        written.append(read);
    }
    // The order counts here: skipped follows the group numbers, so an unheld list with more than
    // one entry must do so too.
    QCOMPARE(skipped, unheld);
    // Every setting group the sensor keeps has a payload.
    QByteArrayList held;
    for (const QByteArray &request : session.sensor()->generation().sampleReadRequests()) {
        if (request.startsWith("SR") || request.startsWith("OR"))
            held.append(request);
    }
    // The groups and the sensor's sample requests come in different orders, so both lists are
    // sorted. Comparing lists rather than sets also makes a record written twice fail.
    std::sort(written.begin(), written.end());
    std::sort(held.begin(), held.end());
    QCOMPARE(written, held);
}

void TestBuilderRoundTrip::zones_data()
{
    QTest::addColumn<QString>("pair");
    QTest::addColumn<QVector<int>>("factors");
    for (const SensorPair &pair : vnAndVnqPairs()) {
        // Only VN from version 7 on is tried with coarser steps; the other pairs get full
        // resolution alone.
        const bool resolutions = pair.model == SensorTypeInformation::VN && pair.version >= 7;
        QTest::newRow(pair.name) << QString::fromLatin1(pair.name)
                                 << (resolutions ? QVector<int> { 1, 2, 4 } : QVector<int> { 1 });
    }
}

void TestBuilderRoundTrip::zones()
{
    QFETCH(QString, pair);
    QFETCH(QVector<int>, factors);
    JudgeSession session(sensorPair(pair.toLatin1().constData()), SimLink::Pty);
    QVERIFY2(session.open(), qPrintable(session.failure()));
    const auto builder = makeBuilder(session.pair());
    const bool vnq = session.pair().model == SensorTypeInformation::VNQ;
    const int area = 2;

    for (const int factor : factors) {
        // The point count has to fit the factor given to setStepsFactor() below. The factor also
        // goes into the pattern, so a record left from the previous round does not match the new
        // one.
        const int count = stepsAt(factor);
        const auto protection = makeZone(RegionType::ProtectionRegionType, 0,
                                         patternSteps(count, 400 + factor, 20000), 20000, 7, 3);
        protection->setMinDetectionWidth(1);
        protection->setRainFilterEnable(true);
        const auto warning = makeZone(RegionType::WarningRegionType, 0,
                                      patternSteps(count, 1500 + factor, 20000), 20000, 4, 12);
        for (const auto &zone : { protection, warning }) {
            zone->setStepsFactor(factor);
            const int type = zone->zoneType();
            // The zone number in the request is 1 for the warning zone and 0 for the protection
            // zone of the same area; with equal numbers the second write would address the first
            // zone.
            const int wire = type == RegionType::WarningRegionType ? 1 : 0;
            roundTrip(session, builder->zoneWriteCommand(wire, area, zone.data(), false),
                      builder->zoneReadCommand(wire, area, type, factor),
                      builder->zoneWriteCommand(wire, area, zone.data(), true));
            if (QTest::currentTestFailed())
                return;
            // The judge finds each field where the builder put it.
            const QString result = type == RegionType::WarningRegionType
                ? QStringLiteral("warnAreaReadCommandDone")
                : QStringLiteral("protAreaReadCommandDone");
            const RegionDataArgs record
                = session.recorder().arguments(result).value(0).value<RegionDataArgs>();
            QCOMPARE(record.areaNumber, area);
            // Each step takes four characters, so a full zone of 1081 steps has 4324.
            QCOMPARE(record.data.size(), count * 4);
            // Integer division turns factors 1, 2 and 4 into resolution types 0, 1 and 2.
            QCOMPARE(record.resolutionType, vnq ? 0 : factor / 2);
            if (vnq) {
                QCOMPARE(record.onDelay, zone->onDelay());
                QCOMPARE(record.offDelay, zone->offDelay());
                QCOMPARE(record.headerValue, zone->minDetectionWidth());
                QCOMPARE(record.headerFlag, zone->isRainFilterEnable());
            }
        }
    }

    // Muting zones keep full resolution; steps they leave empty follow the protection zone.
    const auto protection
        = makeZone(RegionType::ProtectionRegionType, 0, patternSteps(1081, 2000, 20000));
    const auto muting = makeZone(RegionType::MutingRegionType, 0, {});
    muting->setMasterRegion(protection);
    // Only steps 300 to 699 get a radius of their own, 900; the steps on both sides stay empty and
    // must come out with the master zone's values.
    RegionSteps band = emptySteps(1081);
    for (int i = 300; i < 700; ++i)
        band[i].setPolar(900, band.at(i).angle);
    muting->setPoints(band);
    roundTrip(session, builder->zoneWriteCommand(0, area, muting.data(), false),
              builder->zoneReadCommand(0, area, RegionType::MutingRegionType, 1),
              builder->zoneWriteCommand(0, area, muting.data(), true));

    const auto reference
        = makeZone(RegionType::ReferenceRegionType, 0, patternSteps(1081, 700, 20000));
    reference->setTolerance(120);
    // One reference zone yields three records, each with its own read request, so each type makes
    // its own round trip.
    for (const int type : { SafetyCommandGenerator::Center, SafetyCommandGenerator::Min,
                            SafetyCommandGenerator::Max }) {
        roundTrip(session, builder->referenceZoneWriteCommand(reference.data(), type, false),
                  builder->referenceZoneReadCommand(type),
                  builder->referenceZoneWriteCommand(reference.data(), type, true));
        if (QTest::currentTestFailed())
            return;
    }
}

void TestBuilderRoundTrip::zoneReadAtAnotherResolution()
{
    JudgeSession session(sensorPair("VN 7"), SimLink::Pty);
    QVERIFY2(session.open(), qPrintable(session.failure()));
    const auto builder = makeBuilder(session.pair());
    // Uses 271 points, which is 1080 / 4 + 1, to agree with the factor of 4 set next. roundTrip()
    // does not fit here, as it expects the read to return the written bytes unchanged.
    const auto coarse
        = makeZone(RegionType::ProtectionRegionType, 1, patternSteps(271, 100, 20000));
    coarse->setStepsFactor(4);
    const QByteArray request = builder->zoneWriteCommand(1, 9, coarse.data(), false);
    QVERIFY(session.exchange(request));
    QCOMPARE(session.recorder().count("protAreaWriteCommandDone"), 1);
    // Drops the six-character header, so that step n starts at character n * 4.
    const QByteArray written = request.mid(6);

    // The sensor keeps one contour per zone; each read gets it in the steps it asks for.
    for (const int factor : { 1, 2, 4 }) {
        QVERIFY(session.exchange(
            builder->zoneReadCommand(1, 9, RegionType::ProtectionRegionType, factor)));
        const QList<QVariant> arguments = session.recorder().arguments("protAreaReadCommandDone");
        QCOMPARE(arguments.size(), 1);
        const RegionDataArgs record = arguments.first().value<RegionDataArgs>();
        QCOMPARE(record.resolutionType, factor / 2);
        QCOMPARE(record.secondZone, true);
        QCOMPARE(record.data.size(), stepsAt(factor) * 4);
        for (int i = 0; i < stepsAt(factor); ++i) {
            // Integer division finds the coarse step that covers a requested one. At factor 1,
            // steps 0 to 3 repeat coarse step 0 and step 1080 takes 270, the last; at factor 2,
            // steps 0 and 1 share step 0; at factor 4 the steps match one to one.
            const int source = i * factor / 4;
            QCOMPARE(record.data.mid(i * 4, 4), written.mid(source * 4, 4));
        }
    }
}

// The .moc include has to follow the class, because a Q_OBJECT class defined in a source file
// needs its generated code compiled where the full definition is visible.
VAROLAN_TEST(TestBuilderRoundTrip)
#include "tst_builderroundtrip.moc"
