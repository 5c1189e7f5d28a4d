/*
 * Feeds hand-built ASCII hex replies to the RTV and RTVQ decoders and compares what they leave
 * behind. Apart from the by-name field test, each test builds a GenerationRig for one model,
 * shapes its areas or settings, calls the protocol through the rig, then checks the rig's areas,
 * its settings, the signals it recorded or the value returned. The helpers in the unnamed
 * namespace build fields and look up zones. Order matters in the RTVQ encoder tests: the pattern
 * comment reply resets the encoder setting, so it has to come before any preparation of that
 * setting.
 */
#include "generationrig.h"
#include "testregistry.h"

#include "areas/areaobject.h"
#include "areas/regionobject.h"
#include "protocol/safetycatprotocol.h"
#include "protocol/safetyprotocol_rtvq_ver1_0_x.h"
#include "settings/encoderpatternsetting.h"
#include "settings/safetysensorsettings.h"

#include <QtTest>

namespace {
using Status = SafetyData::SafetyOperatingStatus;

// The result is as long as the field's width times the count, which is how the tests bring a reply
// to its full length.
QByteArray repeated(const QByteArray &field, int times)
{
    return field.repeated(times);
}

// A zone reply of the given header fields with the step words given first, the rest 0.
ZoneDataArgs zoneReply(quint32 number, const QByteArray &header, const QByteArrayList &words = {})
{
    ZoneDataArgs args;
    args.number = number;
    args.header = header;
    // A zone has 1081 steps of four characters, 4324 in all. The padding counts words, not
    // characters, so each given word must be exactly four characters wide and there may be at most
    // 1081 of them.
    args.steps = words.join() + QByteArray((1081 - words.size()) * 4, '0');
    args.content = args.header + args.steps;
    return args;
}

// Null when the row has no such zone or the object is of another class. Callers check the pointer
// or go through firstRange(), which copes with null.
RegionObject *region(GenerationRig &rig, int row, RegionType::RegionTypeEnum type, int id)
{
    return qobject_cast<RegionObject *>(rig.area(row)->region(type, id));
}

// Rows 1 to 3 of the rig's sensor-side areas with these protection and warning counts.
void layOut(GenerationRig &rig, const QVector<QPair<int, int>> &counts)
{
    // Row 0 is skipped: counts[0] goes to row 1, so the rig must be built with at least one row
    // more than there are pairs.
    for (int row = 1; row <= counts.size(); ++row) {
        rig.area(row)->setProtectionCount(counts.at(row - 1).first);
        rig.area(row)->setWarningCount(counts.at(row - 1).second);
    }
}

// The first range of each zone's step words stands for the zone: 1000 + 10 * index.
int firstRange(RegionObject *zone)
{
    // A missing zone gives -1, which no expected range equals, so the comparison fails with a
    // readable value instead of dereferencing null.
    return zone ? zone->pointAt(0).range : -1;
}

QByteArray word(int value)
{
    // Pads to four digits but does not cut longer results, so values above 0xFFFF would shift the
    // fields that follow. Example: 1010 gives "03F2".
    return QByteArray::number(value, 16).toUpper().rightJustified(4, '0');
}

// Joins the four parts without dots. Each part must already have three digits, as in "010",
// because the decoder can only split them by position.
QByteArray octets(const char *a, const char *b, const char *c, const char *d)
{
    return QByteArray(a) + b + c + d;
}
} // namespace

// The EtherCAT models' reply decoders on their own: zone placement by running number, zone
// parameters, the setting replies whose layouts differ, encoder speeds, status layouts and
// the information records left out of the configuration checksum.
class TestEtherCatDecoders : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test pairs a slot with the one of the same name plus _data and runs it once per row, so
    // both names have to change together.
    void stepWordsAndZoneParameters_data();
    void stepWordsAndZoneParameters();
    void zonesPlacedByRunningNumber_data();
    void zonesPlacedByRunningNumber();
    void referenceReplies();
    void interlockModes_data();
    void interlockModes();
    void udpOutput();
    void areaSequence();
    void rtvLowerSpeedsSortedIntoRows();
    void rtvSpeedsForAMissingPatternWriteNothing();
    void rtvStatusFlags();
    void rtvqStatus_data();
    void rtvqStatus();
    void rtvqPdLayout();
    void rtvqFieldsByName_data();
    void rtvqFieldsByName();
    void rtvqAngularBands();
    void rtvqVelocityBands_data();
    void rtvqVelocityBands();
    void rtvqTwoEncoderAreas();
    void rtvqFourEncoderAreas();
    void rtvqCommentsStartTheEncoderAfresh();
    void stripInformationRecords_data();
    void stripInformationRecords();
};

void TestEtherCatDecoders::stepWordsAndZoneParameters_data()
{
    QTest::addColumn<QByteArray>("pair");
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<int>("onDelay");
    QTest::addColumn<int>("offDelay");
    QTest::addColumn<int>("width"); // -1: not in the reply
    // RTV: off delay, then on delay; RTVQ: on delay, off delay, detection width.
    QTest::newRow("RTV") << QByteArray("RTV 1") << QByteArray("03020705") << 5 << 7 << -1;
    // 0A, 05 and 02 read as 10, 5 and 2. The two models swap the delays, so unequal values are
    // used to show a mix-up.
    QTest::newRow("RTVQ") << QByteArray("RTVQ 1") << QByteArray("03020A0502") << 10 << 5 << 2;
}

void TestEtherCatDecoders::stepWordsAndZoneParameters()
{
    QFETCH(QByteArray, pair);
    QFETCH(QByteArray, header);
    QFETCH(int, width);
    GenerationRig rig(pair.constData(), 2);
    layOut(rig, { { 1, 1 } });
    RegionObject *zone = region(rig, 1, RegionType::ProtectionRegionType, 0);
    QVERIFY(zone);
    // The RTV reply carries no width, so the value from before the reply is kept to show that
    // decoding left it alone.
    const int widthBefore = zone->minDetectionWidth();
    // The top bit of a step word marks a vertex and the low 15 bits are the range: 8064 is a
    // vertex at 0x64 = 100, 0064 the same range without the mark, and 7FFF the largest range.
    rig->onProtectionZoneReadDone(zoneReply(0, header, { "8064", "8000", "0064", "7FFF" }));

    QCOMPARE(zone->pointAt(0).range, 100);
    QVERIFY(zone->pointAt(0).isVertex);
    // 8000 has the vertex bit but range 0, and a step without a range does not count as a vertex.
    QCOMPARE(zone->pointAt(1).range, 0);
    QVERIFY(!zone->pointAt(1).isVertex);
    QCOMPARE(zone->pointAt(2).range, 100);
    QVERIFY(!zone->pointAt(2).isVertex);
    QCOMPARE(zone->pointAt(3).range, 0x7FFF);
    QTEST(zone->onDelay(), "onDelay");
    QTEST(zone->offDelay(), "offDelay");
    QCOMPARE(zone->minDetectionWidth(), width < 0 ? widthBefore : width);
    QVERIFY(zone->isEnabled());
    QCOMPARE(rig.recorder->count("zoneReadReady"), 1);
}

void TestEtherCatDecoders::zonesPlacedByRunningNumber_data()
{
    QTest::addColumn<QByteArray>("pair");
    QTest::addColumn<QByteArray>("header");
    QTest::newRow("RTV") << QByteArray("RTV 1") << QByteArray("04030000");
    QTest::newRow("RTVQ") << QByteArray("RTVQ 1") << QByteArray("0403000000");
}

void TestEtherCatDecoders::zonesPlacedByRunningNumber()
{
    QFETCH(QByteArray, pair);
    QFETCH(QByteArray, header);
    // Four rows: row 0 and the three areas that layOut() fills.
    GenerationRig rig(pair.constData(), 4);
    // Unequal counts: protection 2, 1, 1; warning 1, 2, 0.
    layOut(rig, { { 2, 1 }, { 1, 2 }, { 1, 0 } });
    // Every reply has the same header, so the only thing that can decide its place is the running
    // number. The first step word carries that number into the zone: index 2 gives range 1020.
    const auto send = [&](RegionType::RegionTypeEnum type, int index) {
        const ZoneDataArgs args = zoneReply(index, header, { word(1000 + 10 * index) });
        if (type == RegionType::ProtectionRegionType)
            rig->onProtectionZoneReadDone(args);
        else
            rig->onWarningZoneReadDone(args);
    };
    // Running numbers count through the areas in order, separately for each kind. Protection
    // counts 2, 1, 1 put indexes 0 and 1 in area 1, index 2 in area 2 and index 3 in area 3.
    for (int index = 0; index < 4; ++index)
        send(RegionType::ProtectionRegionType, index);
    for (int index = 0; index < 3; ++index)
        send(RegionType::WarningRegionType, index);

    using R = RegionType;
    // Each entry holds area row, kind, zone number within the area, and expected first range.
    // Warning index 1 lands in area 2 because area 1 has one warning zone; area 3 has none and
    // gets no entry.
    const QVector<std::tuple<int, R::RegionTypeEnum, int, int>> expected = {
        { 1, R::ProtectionRegionType, 0, 1000 }, { 1, R::ProtectionRegionType, 1, 1010 },
        { 2, R::ProtectionRegionType, 0, 1020 }, { 3, R::ProtectionRegionType, 0, 1030 },
        { 1, R::WarningRegionType, 0, 1000 },    { 2, R::WarningRegionType, 0, 1010 },
        { 2, R::WarningRegionType, 1, 1020 },
    };
    for (const auto &zone : expected)
        QCOMPARE(firstRange(region(rig, std::get<0>(zone), std::get<1>(zone), std::get<2>(zone))),
                 std::get<3>(zone));
    // A reply beyond the last zone is dropped but still announced.
    send(RegionType::WarningRegionType, 3);
    // The last warning zone still has its own 1020, not the 1030 of the extra reply. The signal
    // count is four protection replies plus four warning replies.
    QCOMPARE(firstRange(region(rig, 2, R::WarningRegionType, 1)), 1020);
    QCOMPARE(rig.recorder->count("zoneReadReady"), 8);
    // Index 0 starts the kind afresh at area 1.
    rig->onProtectionZoneReadDone(zoneReply(0, header, { word(2000) }));
    // Only the zone that was sent again changes; its neighbour keeps 1010 from the first round, so
    // starting afresh does not clear the other zones.
    QCOMPARE(firstRange(region(rig, 1, R::ProtectionRegionType, 0)), 2000);
    QCOMPARE(firstRange(region(rig, 1, R::ProtectionRegionType, 1)), 1010);
}

void TestEtherCatDecoders::referenceReplies()
{
    GenerationRig rig("RTV 1", 2);
    // Laid out as the sensor object lays out a sensor's table: row 0 with its reference zone.
    rig.table.setRegionCount(3);
    // Must run before the lookup below, which expects row 0 to own a reference zone.
    rig.table.updateAreaTypes(true);
    RegionObject *reference = region(rig, 0, RegionType::ReferenceRegionType, 0);
    QVERIFY(reference);
    // Reply number 1 has the same content as number 0 but must not reach the zone. It is sent
    // first, so that a wrong write would show as a non-zero range.
    const ZoneDataArgs minimum = zoneReply(1, "00FA03", { "8123" });
    rig->onReferenceZoneReadDone(minimum);
    QCOMPARE(reference->pointAt(0).range, 0);
    QCOMPARE(rig.recorder->count("referenceAreaReadCompleted"), 0);
    // Only number 0 fills the zone. The top bit of 8123 is dropped, leaving 0x123; the header
    // splits into 00FA = 250 for the tolerance and 03 for the response time.
    rig->onReferenceZoneReadDone(zoneReply(0, "00FA03", { "8123" }));
    QCOMPARE(reference->pointAt(0).range, 0x123);
    QCOMPARE(reference->tolerance(), 250);
    QCOMPARE(reference->responseTime(), 3);
    // Number 2 completes the reference read. zoneReadReady, by contrast, is announced for each of
    // the three replies, including those that write nothing.
    rig->onReferenceZoneReadDone(zoneReply(2, "00FA03"));
    QCOMPARE(rig.recorder->count("referenceAreaReadCompleted"), 1);
    QCOMPARE(rig.recorder->count("zoneReadReady"), 3);
}

void TestEtherCatDecoders::interlockModes_data()
{
    // An entry has four two-character fields: enabled, a, b and a delay code. The expected delay
    // is an index, not the code itself: 64 gives index 2 and 22 gives index 0.
    QTest::addColumn<QByteArray>("pair");
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("delay");
    // A manual restart without a manual start reads as manual start, automatic restart.
    QTest::newRow("RTV a=0 b=1") << QByteArray("RTV 1") << QByteArray("01000164") << 0 << 2;
    QTest::newRow("RTV a=2 b=0") << QByteArray("RTV 1") << QByteArray("01020022") << 2 << 0;
    QTest::newRow("RTV a=1 b=1") << QByteArray("RTV 1") << QByteArray("01010122") << 1 << 0;
    // A delay code no index has reads as none (-1), which a load brings into range and names.
    QTest::newRow("RTV a=0 b=0, unknown delay")
        << QByteArray("RTV 1") << QByteArray("01000032") << 2 << -1;
    // The meaning of a and b depends on the model: mode 0 comes from a=0 b=1 on the RTV but from
    // a=1 b=0 here.
    QTest::newRow("RTVQ a=1 b=0") << QByteArray("RTVQ 1") << QByteArray("01010064") << 0 << 2;
}

void TestEtherCatDecoders::interlockModes()
{
    QFETCH(QByteArray, pair);
    QFETCH(QByteArray, entry);
    GenerationRig rig(pair.constData(), 2);
    const bool rtv = rig.pair.model == SensorTypeInformation::RTV;
    // A marker on the last channel, set before decoding, to tell whether the reply reaches that
    // far.
    rig.settings.interlockSetting(7)->setDelay(4);
    // The entry under test plus the zero entries makes eight channels for the RTV and five for the
    // RTVQ.
    rig->onInterlockReadCommandReady(entry + repeated("00000000", rtv ? 7 : 4));
    const InterlockSetting *first = rig.settings.interlockSetting(0);
    QVERIFY(first->enabled());
    QTEST(int(first->startRestartMode()), "mode");
    QTEST(first->delay(), "delay");
    // The RTVQ has five channels: the last ones keep their values. The RTV's, read as zeros,
    // hold a delay code no index has.
    QCOMPARE(rig.settings.interlockSetting(7)->delay(), rtv ? -1 : 4);
    QCOMPARE(rig.recorder->count("interlockReady"), 1);
}

void TestEtherCatDecoders::udpOutput()
{
    GenerationRig rtvq("RTVQ 1", 2);
    // Set beforehand so that a gateway left over from an earlier state would be noticed after the
    // reply.
    rtvq.settings.udpCommunicationSetting()->setGateway("10.0.0.1");
    // The first five characters split into enabled 1, mode 0, data 1 and interval 05. Then follow
    // the port in hex, 2AB4 = 10932, and the address and mask in decimal with three digits per
    // octet.
    rtvq->onUdpReadCommandReady("10105"
                                "2AB4"
                                + octets("192", "168", "000", "010")
                                + octets("255", "255", "255", "000"));
    const UdpCommunicationSetting *output = rtvq.settings.udpCommunicationSetting();
    QVERIFY(output->enabled());
    QCOMPARE(int(output->communicationMode()), 0);
    QCOMPARE(int(output->communicationData()), 1);
    QCOMPARE(output->interval(), 5);
    QCOMPARE(output->portNumber(), 10932);
    // The leading zeros of each octet are dropped: "000" becomes 0 and "010" becomes 10, read as
    // decimal and not as octal.
    QCOMPARE(output->ipAddress(), QStringLiteral("192.168.0.10"));
    QCOMPARE(output->subnetMask(), QStringLiteral("255.255.255.0"));
    // The RTVQ starts the setting afresh; it has no gateway.
    QVERIFY(output->gateway() != QStringLiteral("10.0.0.1"));

    GenerationRig rtv("RTV 1", 2);
    // The RTV layout is the same up to the mask and then adds four octets for the gateway.
    rtv->onUdpReadCommandReady("01203"
                               "0050"
                               + octets("010", "001", "002", "003")
                               + octets("255", "000", "000", "000")
                               + octets("010", "001", "002", "254"));
    QCOMPARE(rtv.settings.udpCommunicationSetting()->gateway(), QStringLiteral("10.1.2.254"));
    QCOMPARE(rtv.settings.udpCommunicationSetting()->portNumber(), 0x50);
}

void TestEtherCatDecoders::areaSequence()
{
    // Six areas in use.
    GenerationRig rig("RTVQ 1", 7);
    // After this leading field come ten two-character destinations for each of 176 areas, 3522
    // characters in all.
    QByteArray body = "01";
    for (int area = 0; area < 176; ++area) {
        if (area == 0)
            body += "FE" + repeated("FF", 9); // every other area in use
        else if (area == 3)
            body += "0005" + repeated("FF", 8);
        else if (area == 9)
            body += "B0" + repeated("FF", 9); // 176 is no area: dropped
        else
            body += repeated("FF", 10);
    }
    rig->onAreaSeqReadCommandReady(body);
    const QVector<AreaSequenceDestination> rows = rig.settings.areaSequenceSetting()->destination();
    // Areas whose destinations are all FF get no row. Area 9 gets none either, since its only
    // entry was dropped.
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.at(0).areaId(), 0);
    QVERIFY(rows.at(0).allAssigned());
    // FE is expanded to the areas in use other than the area itself. With six in use, area 0 leads
    // to 1 through 5.
    QCOMPARE(rows.at(0).destination(), QVector<int>({ 1, 2, 3, 4, 5 }));
    QCOMPARE(rows.at(1).areaId(), 3);
    // The fields 00 and 05 are area ids, and the FF fields behind them add nothing.
    QCOMPARE(rows.at(1).destination(), QVector<int>({ 0, 5 }));
    QCOMPARE(rig.recorder->count("areaSequenceReady"), 1);
}

void TestEtherCatDecoders::rtvLowerSpeedsSortedIntoRows()
{
    GenerationRig rig("RTV 1", 2);
    // Type 0: enabled, pattern 4 of encoder input; the others unused.
    QByteArray basics = "01"
                        "00"
                        "0064"
                        "00C8"
                        "05"
                        "00"
        + repeated("00", 32);
    // One type field per pattern. Pattern 4 gets 02, so it is the one able to take the speeds sent
    // below.
    for (int p = 0; p < 32; ++p)
        basics += p == 4 ? "02" : "00";
    basics += repeated("00", 64) + repeated("0000", 64);
    // Type 0 has to be decoded first: it creates the 32 patterns that the speed replies then write
    // into.
    rig->onEncoderReadCommandReady(basics, 0);
    EncoderInputSetting *encoder = rig.settings.encoderInputSetting();
    QVERIFY(encoder->enabled());
    QVERIFY(encoder->hardwareInputUsed());
    QCOMPARE(encoder->patterns().size(), 32);

    // Type 2 holds the lower speeds of patterns 4 to 7.
    QByteArray speeds;
    // A speed's position in the block is its area, and 7FFF stands for no speed. 012C is 300 for
    // area 2, FE0C is signed, -500, for area 7, and 0064 is 100 for area 4.
    for (int area = 0; area < 176; ++area)
        speeds += area == 2 ? "012C" : area == 7 ? "FE0C" : area == 4 ? "0064" : "7FFF";
    speeds += repeated("7FFF", 3 * 176);
    // Each such reply covers four patterns of 176 words, so type 1 begins at pattern 0 and type 2
    // at pattern 4, the first block here.
    rig->onEncoderReadCommandReady(speeds, 2);
    const QVector<EncoderSpeedArgs> rows = encoder->patterns().at(4).speeds();
    QVERIFY(rows.size() >= 3);
    // Rows are ordered by speed and not by area, so the areas come out as 7, 4, 2. The unused
    // words produce no rows among these.
    const QVector<QPair<long, int>> expected = { { -500, 7 }, { 100, 4 }, { 300, 2 } };
    for (int row = 0; row < 3; ++row) {
        QCOMPARE(rows.at(row).fromSpeed(), expected.at(row).first);
        QCOMPARE(rows.at(row).area(), expected.at(row).second);
    }
    // Types 0 and 2 stay silent; the signal comes with type 16, even though the replies in between
    // were never sent.
    QCOMPARE(rig.recorder->count("encoderInputReady"), 0);
    rig->onEncoderReadCommandReady(repeated("7FFF", 4 * 176), 16);
    QCOMPARE(rig.recorder->count("encoderInputReady"), 1);
}

void TestEtherCatDecoders::rtvSpeedsForAMissingPatternWriteNothing()
{
    // A dump may lack the type 0 reply: speeds of patterns the setting lacks add none.
    GenerationRig rig("RTV 1", 2);
    EncoderInputSetting *encoder = rig.settings.encoderInputSetting();
    EncoderPatternSetting byEncoder;
    byEncoder.setType(EncoderInput);
    // Two patterns only. The first is set to encoder input and can take speeds; patterns 2 and 3
    // of the reply have no counterpart here.
    encoder->setPatterns({ byEncoder, EncoderPatternSetting() });
    // Type 1: patterns 0 to 3, each with one lower speed.
    rig->onEncoderReadCommandReady(("012C" + repeated("7FFF", 175)).repeated(4), 1);
    // The size must not grow, while pattern 0, which does exist, still receives its 012C = 300.
    QCOMPARE(encoder->patterns().size(), 2);
    QCOMPARE(encoder->patterns().at(0).speeds().first().fromSpeed(), 300);
}

void TestEtherCatDecoders::rtvStatusFlags()
{
    GenerationRig rig("RTV 1", 2);
    // Mode, area, error, last error, lockout, then every flag position "1".
    const QByteArray data = "1"
                            "B5"
                            "1"
                            "C0"
                            "1"
        + QByteArray(31, '1')
        + "FFFE"
          "0000000A"
          "1"
          "1"
          "7"
        + QByteArray(4324, '0');
    // The rig hands out a base class reference. The cast is not checked at run time, so the rig
    // must have been built for an RTV model. The 4324 zeros at the end of the data are 1081 step
    // words.
    const Status status = static_cast<SafetyCatProtocol &>(*rig).parseSensorData(data);
    QCOMPARE(status.ossdStatus(), QVector<bool>(8, true).toList());
    // The 31 flag characters split into 8 OSSD, 7 warning, 8 muting and 8 reset flags. A wrong
    // split would also shift the encoder speed behind them.
    QCOMPARE(status.warningStatus().count(true), 7);
    QCOMPARE(status.mutingStatus().count(true), 8);
    QCOMPARE(status.resetRequest().count(true), 8);
    QCOMPARE(status.areaNumber(), 0xB5); // any value
    QCOMPARE(status.valueText("LastErrorNumber"), QString()); // 192 is above the limit
    // FFFE is read as a signed 16-bit value; unsigned it would be 65534.
    QCOMPARE(status.encoderSpeed(), -2);
    QCOMPARE(status.timestamp(), 10);
    QVERIFY(status.laserOffStatus());
    QCOMPARE(status.patternNumber(), 7);
}

void TestEtherCatDecoders::rtvqStatus_data()
{
    QTest::addColumn<QByteArray>("area");
    QTest::addColumn<QString>("stored");
    // Either side of the limit: B0 = 176 is kept, while B1 = 177 leaves the entry out, which reads
    // back as empty text. The RTV decoder has no such limit and accepts 0xB5 = 181.
    QTest::newRow("176 stored") << QByteArray("B0") << QStringLiteral("176");
    QTest::newRow("177 unset") << QByteArray("B1") << QString();
}

void TestEtherCatDecoders::rtvqStatus()
{
    QFETCH(QByteArray, area);
    QFETCH(QString, stored);
    GenerationRig rig("RTVQ 1", 2);
    auto &protocol = static_cast<SafetyProtocol_RTVQ_Ver1_0_X &>(*rig);
    // "AR": mode, area, error, last error, lockout, flags 5/4/5/5, pattern 0, speeds, laser
    // off, contamination warning, detection steps, time stamp, one spare character.
    QByteArray data = "1" + area
        + "0"
          "05"
          "0"
          "11001"
          "0101"
          "00000"
          "00000"
          "00"
          "0064"
          "FF9C"
          "1"
          "0"
        + repeated("00010002", 9)
        + "00000100"
          "X";
    // The parts add up to 7 characters before the flags, 19 flags, 2 for the pattern, 8 for
    // speeds, 2 single digits, 72 for detection steps, 8 for the time stamp and the spare one. The
    // check catches a slip in the literal before it looks like a decoder error.
    QCOMPARE(data.size(), 119);
    Status status = protocol.parseSensorData(data);
    QCOMPARE(status.valueText("AreaNumber"), stored);
    QCOMPARE(status.ossdStatus(), (QList<bool> { true, true, false, false, true }));
    // FF9C is the second speed field, the angular one. 0064 before it differs in sign and value,
    // so swapped fields would show.
    QCOMPARE(status.encoderAngularSpeed(), -100);
    QCOMPARE(status.valueText("EncoderAngluarSpeed"), QStringLiteral("-100"));
    // The nine detection entries of eight characters each are split five to protection and four to
    // warning, matching the counts of OSSD and warning flags.
    QCOMPARE(status.protectionDetectionStepDetail().size(), 5);
    QCOMPARE(status.warningDetectionStepDetail().size(), 4);
    QCOMPARE(status.timestamp(), 256);
    // Both updates work on the parsed status, so they have to follow parseSensorData().
    protocol.updateMonitorLamps(status);
    protocol.updateMonitorPatternNumber(status);
    // A lamp is the inverse of its OSSD flag: 1,1,0,0,1 becomes 0,0,1,1,0. Pattern 0 in the reply
    // is shown as -1.
    QCOMPARE(status.monitorProtectionLamp(), (QList<int> { 0, 0, 1, 1, 0 }));
    QCOMPARE(status.monitorEncoderPatternNumber(), -1);
}

void TestEtherCatDecoders::rtvqPdLayout()
{
    GenerationRig rig("RTVQ 1", 2);
    auto &protocol = static_cast<SafetyProtocol_RTVQ_Ver1_0_X &>(*rig);
    QByteArray data = "81"
                      "10010"
                      "2FFFF"
                      "00000"
                      "00000"
                      "3"
                      "07"
                      "1F"
                      "4001"
                      "02"
        + repeated("0000", 4)
        + "0010"
          "FFF0" // FSoE velocities, linear, angular
        + "13"
          "0F"
          "01"
          "10"
          "B0"
          "1"
          "1"
          "0"
          "1"
          "1"
          "0"
          "1"
          "05"
          "02"
        + repeated("0000", 9) + "0001" + repeated("00", 7) + "64" + repeated("00000000", 9)
        + "0000000A";
    // Keeps the literal in step with the layout: one character too many or too few would shift
    // every field after it.
    QCOMPARE(data.size(), 214);
    const Status status = protocol.parseStatusMap(data + QByteArray(4324, '0'));
    // Bits are listed from the lowest up: 81 is 1000 0001, so the first and the last state are
    // true.
    QCOMPARE(status.inputSignalStateAsSeenFromUser(),
             (QList<bool> { true, false, false, false, false, false, false, true }));
    // Each encoder takes five characters, one for the direction and four for the pulse count.
    // 10010 is direction 1 and count 0x10; 2FFFF is direction 2 and count 0xFFFF, read unsigned.
    QCOMPARE(status.encoder1DirectionHardwareInput(), 1);
    QCOMPARE(status.encoder1PulseCountHardwareInput(), 0x10);
    QCOMPARE(status.encoder2PulseCountHardwareInput(), 0xFFFF);
    QCOMPARE(status.outputSignalStateAsSeenFromUser(), (QList<bool> { true, true }));
    QCOMPARE(status.areaEncoderPatternInput(), 7);
    QCOMPARE(status.mutingInput().size(), 15);
    // 4001 has bits 0 and 14 set, the two ends of the 15 inputs. The top bit of the word is not
    // used.
    QVERIFY(status.mutingInput().at(0) && status.mutingInput().at(14));
    QCOMPARE(status.valueText("EncoderFSoElinearvelocity"), QStringLiteral("16"));
    // The velocities are signed, unlike the pulse counts: FFF0 is -16.
    QCOMPARE(status.encoderFSoEAngularVelocity(), -16);
    // In this layout the states are packed two characters to a group, lowest bit first, where the
    // "AR" layout spends one character per flag. 13 is 1 0011, so outputs 1, 2 and 5 are on.
    QCOMPARE(status.ossdStatus(), (QList<bool> { true, true, false, false, true }));
    QCOMPARE(status.warningStatus(), (QList<bool> { true, true, true, true }));
    QCOMPARE(status.mutingStatus(), (QList<bool> { true, false, false, false, false }));
    QCOMPARE(status.resetRequest(), (QList<bool> { false, false, false, false, true }));
    QCOMPARE(status.areaNumber(), 176);
    QCOMPARE(status.operationMode(), 1);
    QVERIFY(status.laserOffStatus());
    QVERIFY(!status.lockoutStatus());
    QVERIFY(status.referenceErrorStatus());
    QVERIFY(!status.contaminationErrorStatus());
    QVERIFY(status.contaminationWarningStatus());
    QCOMPARE(status.lastErrorNumber(), 5);
    QCOMPARE(status.patternNumber(), 2);
    // The last of ten consecutive speed words; the nine before it are 0, so an offset of one word
    // would give 0 here.
    QCOMPARE(status.encoderAngularSpeed(), 1);
    // The last of eight two-character levels, 0x64 = 100. Index 7 is therefore the highest one.
    QCOMPARE(status.contaminationLevel(7), 100);
    QCOMPARE(status.timestamp(), 10);
}

void TestEtherCatDecoders::rtvqFieldsByName_data()
{
    // A bare string literal is stored as a QString by Qt Test, so only the two QByteArray columns
    // need an explicit type. List values read back with a comma after each item, including the
    // last.
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");

    QTest::newRow("input states") << QByteArray("fetchInputSignalStateAsSeenFromUser")
                                  << QByteArray("81") << "InputSignalStateAsSeenFromUser"
                                  << "1,0,0,0,0,0,0,1,";
    QTest::newRow("direction") << QByteArray("fetchEncoder3DirectionHardwareInput")
                               << QByteArray("1") << "Encoder3DirectionHardwareInput"
                               << "1";
    QTest::newRow("pulse count unsigned") << QByteArray("fetchEncoder4PulsecountHardwareInput")
                                          << QByteArray("FFFF") << "Encoder4PulsecountHardwareInput"
                                          << "65535";
    // One hex digit holds both outputs: 2 is binary 10, so the first is off and the second on.
    QTest::newRow("output states") << QByteArray("fetchOutputSignalStateAsSeenFromUser")
                                   << QByteArray("2") << "OutputSignalStateAsSeenFromUser"
                                   << "0,1,";
    QTest::newRow("muting inputs")
        << QByteArray("fetchMutingInput") << QByteArray("4001") << "MutingInput"
        << "1,0,0,0,0,0,0,0,0,0,0,0,0,0,1,";
    QTest::newRow("FSoE channel velocity signed")
        << QByteArray("fetchEncoder2FSoEchannelVelocity") << QByteArray("FFF0")
        << "Encoder2FSoEchannelVelocity"
        << "-16";
    QTest::newRow("FSoE linear velocity") << QByteArray("fetchEncoderFSoElinearvelocity")
                                          << QByteArray("0010") << "EncoderFSoElinearvelocity"
                                          << "16";
    QTest::newRow("muting states")
        << QByteArray("fetchMutingStateOssd") << QByteArray("01") << "MutingStatus"
        << "1,0,0,0,0,";
    QTest::newRow("contamination levels")
        << QByteArray("fetchContaminationLevel") << QByteArray("0102030405060764")
        << "ContaminationLevelStatus"
        << "1,2,3,4,5,6,7,100,";
    // The lower bound of the signed range, which unsigned reading would turn into 32768.
    QTest::newRow("hardware angular velocity") << QByteArray("fetchEncoderHWAngularVelocity")
                                               << QByteArray("8000") << "EncoderHWAngularVelocity"
                                               << "-32768";
    QTest::newRow("reference error")
        << QByteArray("fetchReferenceErrorStatus") << QByteArray("1") << "ReferenceErrorStatus"
        << "1";
    // A digit other than 0 or 1: 2 must not be taken as an error.
    QTest::newRow("contamination error")
        << QByteArray("fetchContaminationError") << QByteArray("2") << "ContaminationErrorStatus"
        << "0";
}

// A field decoded by name takes exactly its own characters and leaves the rest.
void TestEtherCatDecoders::rtvqFieldsByName()
{
    QFETCH(QByteArray, slot);
    QFETCH(QByteArray, field);
    QFETCH(QString, key);
    QFETCH(QString, value);
    SafetyProtocol_RTVQ_Ver1_0_X protocol;
    // The tail makes it visible if a decoder takes too many or too few characters.
    QByteArray data = field + "XYZ";
    Status status;
    // The method is found by name at run time, so a renamed slot fails here and not in the
    // compiler. The argument types are matched as text, hence the full type name instead of the
    // alias. The direct connection is needed because both arguments are references the slot writes
    // to, which a queued call could not carry.
    QVERIFY(QMetaObject::invokeMethod(&protocol, slot.constData(), Qt::DirectConnection,
                                      Q_ARG(QByteArray &, data),
                                      Q_ARG(SafetyData::SafetyOperatingStatus &, status)));
    QCOMPARE(data, QByteArray("XYZ"));
    QCOMPARE(status.valueText(key), value);
}

void TestEtherCatDecoders::rtvqAngularBands()
{
    GenerationRig rig("RTVQ 1", 2);
    // Blank comments for 32 patterns of 128 characters. This creates the patterns and resets the
    // setting, so the two switches below must come after it.
    rig->onEncoderPatternCommentReadDone(QByteArray(32 * 128, ' '));
    EncoderInputSetting *encoder = rig.settings.encoderInputSetting();
    encoder->setEnabled(true);
    encoder->setEncoder34Use(true);
    // Pattern 0: first value 7FFF; pattern 1: two entries, the second's to-speed not given.
    QByteArray first = repeated("7FFF", 15)
        + "FFCE"
          "0014"
        + repeated("7FFF", 13) + repeated("7FFF", 30 * 15);
    QByteArray second = repeated("0000", 15)
        + "0032"
          "7FFF"
        + repeated("0000", 13) + repeated("0000", 30 * 15);
    // The reply is two blocks of 32 x 15 words, the from-speeds of all patterns and then the
    // to-speeds. Pattern 1 thus takes words 15 to 29 of each block.
    rig->onEncoderAngularVelocityReadDone(first + second);
    const QVector<EncoderPatternSetting> patterns = encoder->patterns();
    // A first value 7FFF: the pattern holds no band, as the sensor holds none.
    QCOMPARE(patterns.at(0).angularSpeeds4Input(), QVector<EncoderSpeedArgs>());
    // FFCE and 0032 give -50 to 50. The second band starts at 0014 = 20, and its missing to-speed
    // 7FFF becomes 2000. The third from-speed is 7FFF and ends the list.
    QCOMPARE(patterns.at(1).angularSpeeds4Input(),
             (QVector<EncoderSpeedArgs> { EncoderSpeedArgs(-50, 50, 0),
                                          EncoderSpeedArgs(20, 2000, 0) }));
    // One signal for the comment reply and one for the angular reply.
    QCOMPARE(rig.recorder->count("encoderInputReady"), 2);
}

void TestEtherCatDecoders::rtvqVelocityBands_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("four");
    QTest::addColumn<bool>("intoFrom");
    // Minimum replies fill the four-encoder to-speeds and the two-encoder from-speeds;
    // maximum replies the other column.
    QTest::newRow("minimum, four encoders") << 2 << true << false;
    // Types 2 and 6 cover the same patterns: each type holds eight, with the minimum replies below
    // 4 and the maximum replies from 4 on. Type 6 is therefore (6 - 4) x 8 = 16.
    QTest::newRow("maximum, four encoders") << 6 << true << true;
    QTest::newRow("minimum, two encoders") << 2 << false << true;
    QTest::newRow("maximum, two encoders") << 6 << false << false;
}

void TestEtherCatDecoders::rtvqVelocityBands()
{
    QFETCH(int, type);
    QFETCH(bool, four);
    QFETCH(bool, intoFrom);
    GenerationRig rig("RTVQ 1", 2);
    // Creates the 32 patterns and resets the setting, so the two switches are set afterwards. Its
    // signal is the reason the recorder is cleared further down.
    rig->onEncoderPatternCommentReadDone(QByteArray(32 * 128, ' '));
    EncoderInputSetting *encoder = rig.settings.encoderInputSetting();
    encoder->setEncoder34Use(four);
    // Read whether the encoder input is on or off: an input switched off keeps its bands.
    encoder->setEnabled(false);
    const QByteArray firstRowSet = "0064"
                                   "FF9C"
                                   "012C"
        + repeated("7FFF", 173);
    // Eight patterns of 176 words. Only the first has values, 100, -100 and 300; the rest are 7FFF
    // throughout.
    const QByteArray reply = firstRowSet + repeated("7FFF", 7 * 176);
    rig.recorder->clear();
    rig->onEncoder1234VelocityReadDone(reply, type);
    QCOMPARE(rig.recorder->count("encoderInputReady"), 1);
    // Row 0 of type 2 and 6 is pattern 16.
    const EncoderPatternSetting pattern = encoder->patterns().at(16);
    const QVector<EncoderSpeedArgs> bands = four ? pattern.speeds4Input() : pattern.speeds();
    QVERIFY(bands.size() >= 3);
    const QList<long> expected = { 100, -100, 300 };
    // The values stay in the order of the reply, unlike the RTV speeds, which are sorted.
    for (int j = 0; j < 3; ++j)
        QCOMPARE(intoFrom ? bands.at(j).fromSpeed() : bands.at(j).toSpeed(), expected.at(j));
    // The other patterns of the reply had no values. The minimum replies come first and start
    // the table of the layout in use afresh: such a pattern holds no band, as the sensor holds
    // none; a maximum reply leaves its table as it was. The other layout's table is untouched.
    const EncoderPatternSetting fresh;
    const EncoderPatternSetting other = encoder->patterns().at(17);
    const bool minimum = type < 4;
    QCOMPARE(four ? other.speeds4Input() : other.speeds(),
             minimum ? EncoderPatternSetting::SpeedTable()
                     : (four ? fresh.speeds4Input() : fresh.speeds()));
    QCOMPARE(four ? other.speeds() : other.speeds4Input(),
             four ? fresh.speeds() : fresh.speeds4Input());
}

void TestEtherCatDecoders::rtvqTwoEncoderAreas()
{
    GenerationRig rig("RTVQ 1", 2);
    rig->onEncoderPatternCommentReadDone(QByteArray(32 * 128, ' '));
    EncoderInputSetting *encoder = rig.settings.encoderInputSetting();
    encoder->setEnabled(true);
    // A copy: the changes reach the encoder only through setPatterns() below.
    QVector<EncoderPatternSetting> patterns = encoder->patterns();
    // Patterns 0 and 16 are the first of each half. Giving both the same bands shows which half
    // the reply changes.
    for (const int p : { 0, 16 })
        patterns[p].setSpeeds({ EncoderSpeedArgs(-100, 0, 1), EncoderSpeedArgs(0, 100, 2) });
    encoder->setPatterns(patterns);
    // Type 1: patterns 16 to 31; the first row's area becomes 7, the second has none (FF), as
    // the sensor holds it.
    const QByteArray reply = "07"
                             "FF"
        + repeated("09", 174) + repeated("FF", 15 * 176);
    // Sixteen patterns of 176 two-character areas. The bands already in the pattern decide how
    // many are used.
    rig->on2EncoderVelocityReadDone(reply, 1);
    // Two bands, so two areas; the 174 fields of 09 behind them have no band to go to. Pattern 0
    // is outside the reply and keeps 1 and 2.
    QCOMPARE(encoder->patterns().at(16).selectAreas(),
             (QList<int> { 7, EncoderPatternSetting::NoArea }));
    QCOMPARE(encoder->patterns().at(0).selectAreas(), (QList<int> { 1, 2 }));
}

// 176 rows of 15 columns, row by row; only the pattern named by the reply changes, and only
// while encoders 3 and 4 are in use.
void TestEtherCatDecoders::rtvqFourEncoderAreas()
{
    GenerationRig rig("RTVQ 1", 2);
    rig->onEncoderPatternCommentReadDone(QByteArray(32 * 128, ' '));
    EncoderInputSetting *encoder = rig.settings.encoderInputSetting();
    encoder->setEnabled(true);
    QByteArray reply = repeated("00", 176 * 15);
    // Marks the first two columns of row 0 and the last column of the last row, so that swapped
    // rows and columns would be noticed.
    reply.replace(0, 2, "05");
    reply.replace(2, 2, "06");
    reply.replace(reply.size() - 2, 2, "0A");
    QCOMPARE(reply.size(), 5280);
    // Created after the comment reply, so that its signal is not counted.
    QSignalSpy ready(rig.operator->(), &SafetyProtocol::encoderInputReady);

    // Encoders 3 and 4 are still off, so the reply is ignored without a signal.
    rig->on4EncoderVelocityReadDone(reply, 3);
    QCOMPARE(ready.count(), 0);

    encoder->setEncoder34Use(true);
    // Taken just before the reply that counts, to compare the neighbours of pattern 3 with it.
    const QVector<EncoderPatternSetting> before = encoder->patterns();
    rig->on4EncoderVelocityReadDone(reply, 3);
    QCOMPARE(ready.count(), 1);
    // The grid is stored the other way round from the reply, by column and then by row: the second
    // field of the reply is at(1).at(0), the last one at(14).at(175).
    const EncoderPatternSetting::AreaGrid grid = encoder->patterns().at(3).selectAreas4Input();
    QCOMPARE(grid.size(), 15);
    QCOMPARE(grid.first().size(), 176);
    QCOMPARE(grid.at(0).at(0).area(), 5);
    QCOMPARE(grid.at(1).at(0).area(), 6);
    QCOMPARE(grid.at(14).at(175).area(), 10);
    QCOMPARE(grid.at(14).at(174).area(), 0);
    QCOMPARE(encoder->patterns().at(2), before.at(2));
    QCOMPARE(encoder->patterns().at(4), before.at(4));

    // Patterns run from 0 to 31, so 32 is the first number out of range: nothing is announced and
    // the count stays at 1.
    rig->on4EncoderVelocityReadDone(reply, 32);
    QCOMPARE(ready.count(), 1);
}

void TestEtherCatDecoders::rtvqCommentsStartTheEncoderAfresh()
{
    GenerationRig rig("RTVQ 1", 2);
    // Fetched before the reply and used after it, so the test relies on the setting being reset in
    // place and not replaced by a new object.
    EncoderInputSetting *encoder = rig.settings.encoderInputSetting();
    encoder->setEncoderPulse(0, 77);
    encoder->setErrorTolerance(9);
    // A comment is 128 characters wide. The 125 characters 0x08 in front are padding and are
    // dropped, leaving "abc".
    QByteArray comments = QByteArray(125, 0x08) + "abc";
    comments += QByteArray(31 * 128, 'x');
    rig->onEncoderPatternCommentReadDone(comments);
    QCOMPARE(encoder->patterns().size(), 32);
    QCOMPARE(encoder->patterns().at(0).patternComment(), QStringLiteral("abc"));
    // A comment that fills its field keeps all 128 characters, and the next pattern starts right
    // behind it.
    QCOMPARE(encoder->patterns().at(1).patternComment(), QString(128, QLatin1Char('x')));
    QVERIFY(encoder->errorTolerance() != 9);
    QCOMPARE(rig.recorder->count("encoderInputReady"), 1);
}

void TestEtherCatDecoders::stripInformationRecords_data()
{
    QTest::addColumn<QByteArray>("pair");
    QTest::addColumn<int>("udpData");
    // The RTV record is 12 characters longer, the same difference as the four gateway octets in
    // udpOutput().
    QTest::newRow("RTV") << QByteArray("RTV 1") << 45;
    QTest::newRow("RTVQ") << QByteArray("RTVQ 1") << 33;
}

void TestEtherCatDecoders::stripInformationRecords()
{
    QFETCH(QByteArray, pair);
    QFETCH(int, udpData);
    GenerationRig rig(pair.constData(), 1);
    // Frames as the dump holds them: STX, length (payload + 10), payload, CRC, ETX.
    const auto frame = [](const QByteArray &payload, const QByteArray &crc) {
        // The 10 added characters are STX, four length digits, four CRC characters and ETX. A
        // 20-character payload therefore gives a length of 30, written "001E".
        return '\x02' + word(payload.size() + 10) + payload + crc + '\x03';
    };
    const QByteArray sensing = frame("SR0000" + QByteArray(14, '1'), "AAAA");
    const QByteArray udp = frame("SR0200" + QByteArray(udpData, '2'), "BBBB");
    // Each 128-character block of the project record has its own letter, so it is plain which one
    // was removed.
    const QByteArray date = QByteArray(128, 'd');
    const QByteArray project
        = frame("SR0700" + QByteArray(128, 'p') + date + QByteArray(128, 'u'), "CCCC");
    const QByteArray comments = frame("SR0800" + QByteArray(20, '8'), "DDDD");

    const QByteArray plain = sensing + comments;
    // Neither SR0000 nor SR0800 is an information record, so both pass unchanged, CRC included.
    QCOMPARE(rig->stripInformationRecords(plain), plain);

    const QByteArray dump = sensing + udp + project + comments;
    QByteArray expected = sensing;
    // 45 is 40 payload characters, the CRC and the ETX, which is put back. The RTV frame has 61
    // characters and keeps 16, including five data characters. The RTVQ frame has 49 and keeps 4:
    // STX and three length digits.
    if (udpData == 45) // the last 40 characters of the payload and the CRC
        expected += udp.left(udp.size() - 45) + '\x03';
    else // the same count on the shorter RTVQ frame: from the last length digit on
        expected += udp.left(4) + '\x03';
    // The frame keeps its length field; the date and the CRC are gone.
    expected += project.left(5) + "SR0700" + QByteArray(128, 'p') + QByteArray(128, 'u') + '\x03'
        + comments;
    QCOMPARE(rig->stripInformationRecords(dump), expected);
}

// The moc include below is needed because the Q_OBJECT class is declared in a .cpp file; without
// it the class's meta-object code would be missing at link time.
VAROLAN_TEST(TestEtherCatDecoders)
#include "tst_ethercatdecoders.moc"
