/*
 * Checks the payloads that the command builders of the RTV and RTVQ models produce, without a
 * connection to a sensor. A test fills settings, area lists or zones, asks a builder from
 * makeBuilder for a payload and compares it with hex text spelled out by field, or with offsets
 * worked out from field widths. The last argument of the write calls picks the form: false gives a
 * write request such as SW00, true gives the read letters, a two-digit 00 and then the data. The
 * settings member is created anew before each test, so a test may change it freely and must set
 * whatever it relies on.
 */
#include "buildertesting.h"
#include "settings/sensortypeinformation.h"
#include "testregistry.h"

#include "protocol/commands/safetycommandgenerator_t05.h"

#include <QtTest>

using namespace BuilderTesting;
using SafetyData::SafetySensorSettings;
using Group = SafetyCommandGenerator::SensorParamType;

namespace {
// Stands in the payloads where a speed limit is not set. It is 32767, the top of the signed 16-bit
// range, while real limits are written as four hex digits in two's complement, for example FFFB
// for -5.
const QByteArray NoSpeed = "7FFF";

// The count is in repeats of the text, not in characters: times("FF", 10) is 20 characters long.
// The expected tables below count in entries for this reason.
QByteArray times(const QByteArray &text, int count)
{
    return text.repeated(count);
}

// The step block expected behind the zone headers. It comes from the generator's own encoder, so
// zoneHeaders proves the header fields and the place of the block, not the encoding of the steps.
// The arguments of patternSteps must match those of the zones built in zoneHeaders, or the
// payloads no longer compare equal.
QByteArray zoneSteps()
{
    return SafetyCommandGenerator_t05::encodeZoneSteps(patternSteps(1081, 300, 20000), 20000, 0);
}

// Field at (position, width) of a payload's data, request form.
QByteArray field(const QByteArray &payload, int position, int width)
{
    // Positions count from the first character behind the four-character command, so position 0 is
    // the fifth character of a request such as SW04. Payloads in the read form carry a further 00
    // there, which is why the tests pass only write requests to this helper.
    return dataOf(payload).mid(position, width);
}
} // namespace

// The payloads of the RTV and RTVQ builders, field by field.
class TestEtherCatPayloads : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void readRequests_data();
    void readRequests();
    void sensing();
    void zoneCountsAndSlaveAddress();
    void areaSequence();
    void interlockRecords_data();
    void interlockRecords();
    void channels();
    void texts();
    void udpAddresses_data();
    void udpAddresses();
    void zoneHeaders();
    void referenceZones();
    void rtvEncoderBasics();
    void rtvSpeedLimits();
    void rtvqGeneralEncoder();
    void rtvqVelocityTables();
    void rtvqAreaTables();
    void fixedRequests();

private:
    QScopedPointer<SafetySensorSettings> m_settings;
};

// QtTest calls this slot before each test function and again before each data row. Resetting the
// scoped pointer deletes the settings of the previous run, so pointers taken from them in one test
// must not be kept for the next.
void TestEtherCatPayloads::init()
{
    m_settings.reset(new SafetySensorSettings(nullptr, SensorTypeInformation::VN));
}

void TestEtherCatPayloads::readRequests_data()
{
    // The group travels as an int and is cast back in the test, which spares the enum a meta type
    // registration. An empty request means that the model has no such group, as with EncoderBasic
    // on the RTVQ. The same subcommand can belong to different groups: SR19 is EncoderBasic on the
    // RTV but EncoderPatternComment on the RTVQ.
    QTest::addColumn<QString>("pair");
    QTest::addColumn<int>("group");
    QTest::addColumn<QByteArray>("request");
    const QList<std::tuple<const char *, Group, const char *>> rows = {
        { "RTV 1", Group::Sensing, "SR00" },
        { "RTV 1", Group::AreaCount, "SR01" },
        { "RTV 1", Group::Udp, "SR02" },
        { "RTV 1", Group::SlaveAddress, "SR03" },
        { "RTV 1", Group::ProjectInfo, "SR07" },
        { "RTV 1", Group::AreaSequence, "SR10" },
        { "RTV 1", Group::Comment3, "SR0A" },
        { "RTV 1", Group::Comment6, "SR0D" },
        { "RTV 1", Group::EncoderBasic, "SR19" },
        { "RTV 1", Group::EncoderSpeedLow1, "SR1A" },
        { "RTV 1", Group::EncoderSpeedHigh8, "SR29" },
        { "RTV 1", Group::ConfigurationID, "SR18" },
        { "RTV 1", Group::EDM, "" },
        { "RTV 1", Group::ReferenceMonitor, "" },
        { "RTV 1", Group::ResponseTime, "" },
        { "RTV 1", Group::GeneralVexEncoderInput, "" },
        { "RTVQ 1", Group::ReferenceMonitor, "SR05" },
        { "RTVQ 1", Group::Interlock, "SR04" },
        { "RTVQ 1", Group::EncoderPatternComment, "SR19" },
        { "RTVQ 1", Group::GeneralVexEncoderInput, "SR1A" },
        { "RTVQ 1", Group::RTVQ_Encoder1234MinVelocity1, "SR1B" },
        { "RTVQ 1", Group::RTVQ_Encoder1234MaxVelocity4, "SR22" },
        { "RTVQ 1", Group::RTVQ_EncoderAngularVelocity, "SR23" },
        { "RTVQ 1", Group::RTVQ_2EncoderDynamicArea2, "SR25" },
        { "RTVQ 1", Group::RTVQ_4EncoderDynamicArea1, "SR26" },
        { "RTVQ 1", Group::RTVQ_4EncoderDynamicArea32, "SR45" },
        { "RTVQ 1", Group::EDM, "" },
        { "RTVQ 1", Group::EncoderBasic, "" },
        { "RTVQ 1", Group::ExtendedEncoderInput1, "" },
    };
    // Pair and group number together make the row name, because a group such as ReferenceMonitor
    // appears once for each model and a name made of the group alone would be ambiguous in the
    // test output.
    for (const auto &row : rows)
        QTest::addRow("%s %d", std::get<0>(row), int(std::get<1>(row)))
            << QString(std::get<0>(row)) << int(std::get<1>(row)) << QByteArray(std::get<2>(row));
}

void TestEtherCatPayloads::readRequests()
{
    QFETCH(QString, pair);
    QFETCH(int, group);
    QFETCH(QByteArray, request);
    const auto builder = makeBuilder(pair.toLatin1().constData());
    QCOMPARE(builder->readCommand(Group(group)), request);
    // A group without a read has no write either.
    const QByteArray write
        = builder->writeCommand(Group(group), m_settings.data(), userAreas(3), false);
    // Both calls must agree on whether the group exists. If a builder answered a write for a group
    // it cannot read, the written values could not be read back.
    QCOMPARE(write.isEmpty(), request.isEmpty());
    // Only the second letter of the command differs between the two directions: the read SR0A
    // belongs to the write SW0A, so the expected start is SW plus the request from its third
    // character on.
    if (!write.isEmpty())
        QCOMPARE(write.left(4), "SW" + request.mid(2));
}

// Fills the sensing fields and compares the complete record of both models. The RTV record takes
// its number of areas from the area list passed in, so the 3 active areas set here do not show up
// as its count: userAreas(32) gives 20, which is 32 in hex.
void TestEtherCatPayloads::sensing()
{
    SensingSetting *sensing = m_settings->sensingSetting();
    sensing->setMinimumDetectionWidth(2);
    sensing->setAreaInputDelay(3);
    sensing->setActiveAreas(3);
    sensing->setAuxOutput1(5);
    sensing->setAuxOutput2(6);
    sensing->setMutingHardwareInputUsed({ true, false });
    sensing->setInterlockHardwareInputUsed({ false, true });
    sensing->setContamiWarningValue(2);
    m_settings->nanoSegDisplaySetting()->setEnabled(true);
    m_settings->referenceMonitorSetting()->setEnabled(true);

    const auto rtv = makeBuilder("RTV 1");
    QCOMPARE(rtv->writeCommand(Group::Sensing, m_settings.data(), userAreas(32), false),
             QByteArray("SW00"
                        "02"
                        "22"
                        "0"
                        "1"
                        "20"
                        "01"
                        "05"
                        "06"
                        "0000"
                        "1001"));
    // The number of areas is the list's, at least 1.
    for (const int elements : { 0, 1, 2, 33 }) {
        // userAreas is asked for one less than the wanted size because its list also has an
        // element for area 0. The resize then forces the exact length, which matters for 0, where
        // the list has to be empty.
        SafetyCommandGenerator::AreaList areas = userAreas(qMax(0, elements - 1));
        areas.resize(elements);
        const QByteArray payload
            = rtv->writeCommand(Group::Sensing, m_settings.data(), areas, true);
        QCOMPARE(payload.left(6), QByteArray("SR0000"));
        // The first 6 skips SR0000, the second skips the fields 02, 22, 0 and 1 in front of the
        // count. The count is the list size less the element for area 0: 33 elements give 20 in
        // hex, while 0, 1 and 2 elements give 01.
        QCOMPARE(payload.mid(6 + 6, 2),
                 SafetyCommandGenerator::hexNumber(qMax(1, elements - 1), 2));
    }
    const auto rtvq = makeBuilder("RTVQ 1");
    // The area list is empty here and the record is still complete, so nothing in the RTVQ record
    // can come from the list. Its fields also stand in another order than those of the RTV, so the
    // two layouts cannot share one expected text.
    QCOMPARE(rtvq->writeCommand(Group::Sensing, m_settings.data(), {}, false),
             QByteArray("SW00"
                        "22"
                        "1"
                        "03"
                        "05"
                        "06"
                        "1001"
                        "2"));
}

// Both models write three tables of 176 two-digit entries: protection zones, warning zones and
// scan skips. They start at 0, 352 and 704 and together take 1056 characters. The first entry
// belongs to area 1, because area 0 is left out of these tables.
void TestEtherCatPayloads::zoneCountsAndSlaveAddress()
{
    const auto twoProtections = makeArea(1,
                                         { makeZone(RegionType::ProtectionRegionType, 0, {}),
                                           makeZone(RegionType::ProtectionRegionType, 1, {}),
                                           makeZone(RegionType::WarningRegionType, 0, {}) });
    twoProtections->setScanSkipCount(2);
    // A disabled warning zone must not be counted. Area 3 therefore has 00 in the warning table,
    // the same as an area without such a zone.
    const auto off = makeZone(RegionType::WarningRegionType, 0, {});
    off->setEnabled(false);
    const auto disabledWarning
        = makeArea(3, { makeZone(RegionType::ProtectionRegionType, 0, {}), off });
    // Area 2 is absent: one protection zone, no warning zone, no skip.
    const SafetyCommandGenerator::AreaList areas
        = { makeArea(0, {}), twoProtections, nullptr, disabledWarning };
    m_settings->generalSetting()->setSlaveAddress(0x12A);
    for (const char *pair : { "RTV 1", "RTVQ 1" }) {
        const auto builder = makeBuilder(pair);
        const QByteArray counts
            = builder->writeCommand(Group::AreaCount, m_settings.data(), areas, false);
        QCOMPARE(counts.size(), 4 + 1056);
        const QByteArray data = dataOf(counts);
        QCOMPARE(data.left(8), QByteArray("02010101"));
        QCOMPARE(data.mid(352, 8), QByteArray("01000000"));
        QCOMPARE(data.mid(704, 8), QByteArray("02000000"));
        // Entries 5 to 176 lie beyond the end of the list. They are written like an absent area,
        // with one protection zone, so the table keeps its full length however short the list is:
        // 172 entries of two digits are 344 characters.
        QCOMPARE(data.mid(8, 344), times("01", 172));
        // The address is four hex digits, 0x12A giving 012A. The 00 in front of it comes from the
        // read form, requested here with true.
        QCOMPARE(builder->writeCommand(Group::SlaveAddress, m_settings.data(), areas, true),
                 QByteArray("SR0300012A"));
    }
}

// The record is a two-digit enable flag followed by 176 rows of ten two-digit destinations, so its
// size is 2 + 176 * 20 = 3522. Rows are found by the area number of the entry, counted from 0, and
// not by the position of the entry in the list.
void TestEtherCatPayloads::areaSequence()
{
    AreaSequenceSetting *sequence = m_settings->areaSequenceSetting();
    sequence->setEnabled(true);
    // The list covers the special cases: area 0 appears twice, area 4 has the extra flag set, and
    // area 175, the last row, has twelve destinations where a row holds ten.
    sequence->setDestination({ AreaSequenceDestination(nullptr, 0, { 3, 7 }),
                               AreaSequenceDestination(nullptr, 4, { 1 }, true),
                               AreaSequenceDestination(nullptr, 175, QVector<int>(12, 9)),
                               AreaSequenceDestination(nullptr, 0, { 5 }) });
    for (const char *pair : { "RTV 1", "RTVQ 1" }) {
        const QByteArray payload
            = makeBuilder(pair)->writeCommand(Group::AreaSequence, m_settings.data(), {}, false);
        QCOMPARE(payload.size(), 4 + 3522);
        QCOMPARE(payload.left(6), QByteArray("SW1001"));
        auto row = [&](int area) { return payload.mid(6 + area * 20, 20); };
        QCOMPARE(row(0), "0307" + times("FF", 8)); // the first entry of an area counts
        // An area without an entry gets a row of FF, the same filler that pads the unused places
        // of a shorter row such as that of area 0.
        QCOMPARE(row(1), times("FF", 10));
        // The flag passed as the last constructor argument overrides the destinations: the row is
        // FE throughout and the destination 1 of the entry is not written.
        QCOMPARE(row(4), times("FE", 10));
        QCOMPARE(row(175), times("09", 10)); // ten destinations at most
    }
}

// A record is four two-digit fields: enabled, two for the restart mode, and a code for the delay.
// Mode 0 gives 01 00, mode 1 gives 01 01 and mode 2 gives 00 00. The delay setting is translated,
// not written as it is: 1 becomes 43 and 5 becomes C8. The unknown delay 9 falls back to 22, the
// code of delay 0. A disabled interlock still writes its mode and delay.
void TestEtherCatPayloads::interlockRecords_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("delay");
    QTest::addColumn<QByteArray>("record");
    QTest::newRow("Manual/Auto") << true << 0 << 1 << QByteArray("01010043");
    QTest::newRow("Manual/Manual") << true << 1 << 5 << QByteArray("010101C8");
    QTest::newRow("Auto/Auto") << true << 2 << 0 << QByteArray("01000022");
    QTest::newRow("disabled Manual/Manual") << false << 1 << 2 << QByteArray("00010164");
    QTest::newRow("unknown delay") << true << 1 << 9 << QByteArray("01010122");
}

void TestEtherCatPayloads::interlockRecords()
{
    QFETCH(bool, enabled);
    QFETCH(int, mode);
    QFETCH(int, delay);
    QFETCH(QByteArray, record);
    // Index 2 keeps the record away from the start of the payload. With eight characters for a
    // channel it begins at 2 * 8 = 16, so a builder that mixed up the channels would fail here.
    InterlockSetting *interlock = m_settings->interlockSetting(2);
    interlock->setEnabled(enabled);
    interlock->setStartRestartMode(InterlockSetting::SRMode(mode));
    interlock->setDelay(delay);
    for (const char *pair : { "RTV 1", "RTVQ 1" }) {
        const QByteArray payload
            = makeBuilder(pair)->writeCommand(Group::Interlock, m_settings.data(), {}, false);
        QCOMPARE(field(payload, 16, 8), record);
    }
}

void TestEtherCatPayloads::channels()
{
    // The RTV writes eight interlock and muting channels, the RTVQ the first five.
    for (int i = 0; i < 8; ++i) {
        // Only channels 5 to 7 are switched on, which are the ones the RTVQ leaves out. A wrong
        // choice of channels in its payload would therefore show as an enable flag of 01.
        m_settings->interlockSetting(i)->setEnabled(i >= 5);
        m_settings->mutingSetting(i)->setEnabled(i >= 5);
    }
    const auto rtv = makeBuilder("RTV 1");
    const auto rtvq = makeBuilder("RTVQ 1");
    const QByteArray rtvInterlocks
        = rtv->writeCommand(Group::Interlock, m_settings.data(), {}, false);
    const QByteArray rtvMutings = rtv->writeCommand(Group::Muting, m_settings.data(), {}, false);
    QCOMPARE(rtvInterlocks.size(), 4 + 64);
    // An interlock channel takes 8 characters and a muting channel 16, so channel 5 starts at 40
    // and at 80. These are also the lengths at which the RTVQ data must end, which the comparison
    // with left() below uses.
    QCOMPARE(field(rtvInterlocks, 40, 2), QByteArray("01"));
    QCOMPARE(rtvMutings.size(), 4 + 128);
    QCOMPARE(field(rtvMutings, 80, 2), QByteArray("01"));
    const QByteArray rtvqInterlocks
        = rtvq->writeCommand(Group::Interlock, m_settings.data(), {}, false);
    const QByteArray rtvqMutings = rtvq->writeCommand(Group::Muting, m_settings.data(), {}, false);
    QCOMPARE(rtvqInterlocks, rtvInterlocks.left(4 + 40));
    QCOMPARE(rtvqMutings, rtvMutings.left(4 + 80));
}

// Texts stand right-aligned in fields of 128 characters, padded in front with spaces by the RTV
// and with byte 8 by the RTVQ. Comments go out in requests of 32 areas with area 0 left out, so
// Comment2 starts at area 33 and Comment6 at area 161.
void TestEtherCatPayloads::texts()
{
    GeneralSetting *general = m_settings->generalSetting();
    general->setProductID(QStringLiteral("AB"));
    general->setDate(QString(130, QLatin1Char('d')));
    general->setUserName(QStringLiteral("\x03Op"));
    SafetyCommandGenerator::AreaList areas = userAreas(176);
    areas[33]->setComment(QString(130, QLatin1Char('c')));
    areas[161]->setComment(QStringLiteral("last block"));
    areas[176]->setComment(QStringLiteral("last area"));
    // Takes away an area in the middle of the second comment request. Its field has to stay in
    // place as filler, otherwise the comments of areas 41 to 64 would move to the wrong area.
    areas[40].reset();

    const auto rtv = makeBuilder("RTV 1");
    const QByteArray project
        = rtv->writeCommand(Group::ProjectInfo, m_settings.data(), areas, false);
    QCOMPARE(project.size(), 4 + 384);
    QCOMPARE(field(project, 0, 128), QByteArray(126, ' ') + "AB");
    // Texts are cut to their field and lose control characters.
    QCOMPARE(field(project, 128, 128), QByteArray(128, 'd'));
    QCOMPARE(field(project, 256, 128), QByteArray(126, ' ') + "Op");
    const QByteArray rtvqProject
        = makeBuilder("RTVQ 1")->writeCommand(Group::ProjectInfo, m_settings.data(), areas, false);
    QCOMPARE(field(rtvqProject, 0, 128), QByteArray(126, '\x08') + "AB");

    const QByteArray second = rtv->writeCommand(Group::Comment2, m_settings.data(), areas, false);
    QCOMPARE(second.size(), 4 + 4096);
    QCOMPARE(field(second, 0, 128), QByteArray(128, 'c'));
    // The second request starts at area 33, so area 40 is its eighth field, at 7 * 128.
    QCOMPARE(field(second, 7 * 128, 128), QByteArray(128, ' ')); // area 40 is absent
    const QByteArray sixth = rtv->writeCommand(Group::Comment6, m_settings.data(), areas, false);
    QCOMPARE(sixth.left(4), QByteArray("SW0D"));
    QCOMPARE(sixth.size(), 4 + 4096);
    QCOMPARE(field(sixth, 0, 128), QByteArray(118, ' ') + "last block");
    // Area 176 is the sixteenth field of this request, 161 + 15. The remaining 16 * 128 = 2048
    // characters belong to no area and hold the digit 0 on both models, not the filler that pads
    // the texts.
    QCOMPARE(field(sixth, 15 * 128, 128), QByteArray(119, ' ') + "last area");
    QCOMPARE(dataOf(sixth).mid(2048), QByteArray(2048, '0'));
    const QByteArray rtvqSixth
        = makeBuilder("RTVQ 1")->writeCommand(Group::Comment6, m_settings.data(), areas, false);
    QCOMPARE(field(rtvqSixth, 0, 128), QByteArray(118, '\x08') + "last block");
    QCOMPARE(dataOf(rtvqSixth).mid(2048), QByteArray(2048, '0'));

    // The RTVQ pattern comments: 32 patterns, filled with byte 8.
    EncoderPatternSetting named;
    named.setPatternComment(QStringLiteral("Dock"));
    // The unnamed pattern in front moves the named one to index 1, so its text must start at 128.
    // The 30 patterns behind it do not exist in the list and are pure filler.
    m_settings->encoderInputSetting()->setPatterns({ EncoderPatternSetting(), named });
    const QByteArray comments = makeBuilder("RTVQ 1")->writeCommand(Group::EncoderPatternComment,
                                                                    m_settings.data(), {}, false);
    QCOMPARE(comments.size(), 4 + 4096);
    QCOMPARE(field(comments, 128, 128), QByteArray(124, '\x08') + "Dock");
    QCOMPARE(dataOf(comments).mid(256), QByteArray(30 * 128, '\x08'));
}

// An address becomes twelve decimal digits, three for each of its four parts. Parts missing at the
// end count as 000, and so does a wholly empty address, but an empty part between two dots is
// refused. Parts are taken by value, so 0001 is 001 and 010 stays ten instead of being read as
// octal.
void TestEtherCatPayloads::udpAddresses_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QByteArray>("digits"); // empty: no payload
    QTest::newRow("four parts") << "192.168.0.10" << QByteArray("192168000010");
    QTest::newRow("missing parts") << "192.168" << QByteArray("192168000000");
    QTest::newRow("empty") << "" << QByteArray("000000000000");
    QTest::newRow("fifth part ignored") << "10.0.0.1.99" << QByteArray("010000000001");
    QTest::newRow("leading zeros") << "010.0.0.0001" << QByteArray("010000000001");
    QTest::newRow("256") << "192.168.0.256" << QByteArray();
    QTest::newRow("letters") << "192.168.a.1" << QByteArray();
    QTest::newRow("empty part") << "192..0.1" << QByteArray();
    QTest::newRow("sign") << "+1.2.3.4" << QByteArray();
}

void TestEtherCatPayloads::udpAddresses()
{
    QFETCH(QString, address);
    QFETCH(QByteArray, digits);
    UdpCommunicationSetting *udp = m_settings->udpCommunicationSetting();
    udp->setEnabled(true);
    udp->setCommunicationMode(UdpCommunicationSetting::TargetMode);
    udp->setCommunicationData(UdpCommunicationSetting::StatusDistanceFull_MultPackets_UR02);
    udp->setInterval(20);
    udp->setPortNumber(10940);
    // The address under test goes into the subnet mask, because both models write it. The gateway
    // appears only in the RTV payload, where it is the last field.
    udp->setSubnetMask(address);
    udp->setGateway(QStringLiteral("1.2.3.4"));
    // Interval and port are hex, 20 giving 14 and 10940 giving 2ABC, while the addresses are
    // decimal digits. The IP address is not set in this test, so it shows the value the settings
    // start with.
    const QByteArray head = "SW02"
                            "1"
                            "1"
                            "6"
                            "14"
                            "2ABC"
                            "192168000010";
    const QByteArray rtv
        = makeBuilder("RTV 1")->writeCommand(Group::Udp, m_settings.data(), {}, false);
    const QByteArray rtvq
        = makeBuilder("RTVQ 1")->writeCommand(Group::Udp, m_settings.data(), {}, false);
    // One bad address drops the whole payload and not just its field, so a sensor cannot receive a
    // shortened record. Both models have to refuse it.
    if (digits.isEmpty()) {
        QCOMPARE(rtv, QByteArray());
        QCOMPARE(rtvq, QByteArray());
        return;
    }
    QCOMPARE(rtv, head + digits + "001002003004");
    QCOMPARE(rtvq, head + digits);
}

// A zone header is the running number in the command, the totals of protection and warning zones,
// and the parameters; the steps follow. The RTV writes the number as three hex digits and a
// closing 0, so 0x1C becomes 01C0, while the RTVQ uses two digits. The area number passed as the
// second argument does not appear in the payload.
void TestEtherCatPayloads::zoneHeaders()
{
    const QByteArray steps = zoneSteps();
    const auto protection = makeZone(RegionType::ProtectionRegionType, 0,
                                     patternSteps(1081, 300, 20000), 20000, 2, 0);
    protection->setMinDetectionWidth(3);
    const auto plain = makeZone(RegionType::WarningRegionType, 1, patternSteps(1081, 300, 20000));
    const auto muting = makeZone(RegionType::MutingRegionType, 0, emptySteps());
    // The muting zone gets a master with an on delay of 2 to show that nothing is taken over from
    // it: the parameter fields of the muting payload stay 00 on both models.
    muting->setMasterRegion(protection);

    const auto rtv = makeBuilder("RTV 1");
    // The totals have to be set before a zone is written, since each zone payload repeats them: 6
    // and 4 give the 0604 at the start of the data.
    rtv->setTotalProtectionCount(6);
    rtv->setTotalWarningCount(4);
    // Off delay before on delay; a zone without parameters has FF for both.
    QCOMPARE(rtv->zoneWriteCommand(5, 2, protection.data(), false),
             "PW0050"
                 + QByteArray("0604"
                              "00"
                              "02")
                 + steps);
    QCOMPARE(rtv->zoneWriteCommand(5, 2, protection.data(), true),
             "PR0050"
                 + QByteArray("00"
                              "0604"
                              "00"
                              "02")
                 + steps);
    QCOMPARE(rtv->zoneWriteCommand(0x1C, 2, plain.data(), false),
             "WW01C0"
                 + QByteArray("0604"
                              "FF"
                              "FF")
                 + steps);
    QCOMPARE(rtv->zoneWriteCommand(1, 2, muting.data(), false).left(14),
             QByteArray("MW0010"
                        "0604"
                        "0000"));
    // A read names only the kind of zone and its running number. The area and the last argument
    // leave no trace in the request.
    QCOMPARE(rtv->zoneReadCommand(5, 2, RegionType::ProtectionRegionType, 4), QByteArray("PR0050"));
    QCOMPARE(rtv->zoneReadCommand(3, 2, RegionType::WarningRegionType, 1), QByteArray("WR0030"));
    QCOMPARE(rtv->zoneReadCommand(1, 2, RegionType::MutingRegionType, 1), QByteArray("MR0010"));
    // A missing zone gives an empty payload instead of a header without steps.
    QCOMPARE(rtv->zoneWriteCommand(5, 2, nullptr, false), QByteArray());

    const auto rtvq = makeBuilder("RTVQ 1");
    rtvq->setTotalProtectionCount(6);
    rtvq->setTotalWarningCount(4);
    // On delay, off delay, minimum detection width.
    QCOMPARE(rtvq->zoneWriteCommand(5, 2, protection.data(), false),
             "PW05"
                 + QByteArray("0604"
                              "02"
                              "00"
                              "03")
                 + steps);
    QCOMPARE(rtvq->zoneWriteCommand(5, 2, protection.data(), true),
             "PR05"
                 + QByteArray("00"
                              "0604"
                              "02"
                              "00"
                              "03")
                 + steps);
    // Fourteen characters reach just to the end of the header on both models: 6 + 4 + 4 on the
    // RTV, and 4 + 4 + 6 on the RTVQ, which has a third parameter but a shorter command.
    QCOMPARE(rtvq->zoneWriteCommand(1, 2, muting.data(), false).left(14),
             QByteArray("MW01"
                        "0604"
                        "000000"));
    QCOMPARE(rtvq->zoneReadCommand(5, 2, RegionType::ProtectionRegionType, 4), QByteArray("PR05"));
    QCOMPARE(rtvq->zoneReadCommand(0xAB, 2, RegionType::WarningRegionType, 1), QByteArray("WRAB"));
}

// A reference zone is written in parts chosen by the type number. On the RTV, type 0 carries the
// tolerance, 150 giving 0096, and the response time in front of the contour. Type 1 carries only
// the contour shifted by the tolerance, here -150. The RTVQ writes type 0 without parameters.
void TestEtherCatPayloads::referenceZones()
{
    const auto reference
        = makeZone(RegionType::ReferenceRegionType, 0, patternSteps(1081, 300, 20000));
    reference->setTolerance(150);
    reference->setResponseTime(1);
    const QByteArray center
        = SafetyCommandGenerator_t05::encodeZoneSteps(reference->steps(), 20000, 0);
    const QByteArray min
        = SafetyCommandGenerator_t05::encodeZoneSteps(reference->steps(), 20000, -150);

    const auto rtv = makeBuilder("RTV 1");
    QCOMPARE(rtv->referenceZoneWriteCommand(reference.data(), 0, false),
             "RW00"
                 + QByteArray("0096"
                              "01")
                 + center);
    QCOMPARE(rtv->referenceZoneWriteCommand(reference.data(), 0, true),
             "RR0000"
                 + QByteArray("0096"
                              "01")
                 + center);
    QCOMPARE(rtv->referenceZoneWriteCommand(reference.data(), 1, false), "RW01" + min);
    const auto rtvq = makeBuilder("RTVQ 1");
    QCOMPARE(rtvq->referenceZoneWriteCommand(reference.data(), 0, false), "RW00" + center);

    // A disabled reference zone still produces its three requests, but each is the bare command
    // without data. That is different from a missing payload, which would be empty.
    reference->setEnabled(false);
    for (const int type : { 0, 1, 2 })
        QCOMPARE(rtv->referenceZoneWriteCommand(reference.data(), type, false),
                 "RW" + SafetyCommandGenerator::hexNumber(type, 2));
}

// The RTV record has 16 characters of general values, then a column for each property instead of a
// record for each pattern. Four columns have 32 entries of two digits and two have 32 entries of
// four, so the size is 16 + 4 * 64 + 2 * 128 = 528.
void TestEtherCatPayloads::rtvEncoderBasics()
{
    EncoderInputSetting *encoder = m_settings->encoderInputSetting();
    encoder->setEnabled(true);
    encoder->setHardwareInputUsed(false);
    encoder->setEncoderPulse(QList<int> { 300, 0x1234 });
    encoder->setErrorTolerance(7);
    encoder->setInputPattern(2);
    EncoderPatternSetting fixed(nullptr, StaticInput, 9, false, true);
    fixed.setIndepend2_FromSpeed_2Input(-5);
    fixed.setIndepend2_ToSpeed_2Input(400);
    EncoderPatternSetting bands(nullptr, UseType::EncoderInput, 3, true);
    encoder->setPatterns({ fixed, bands });

    const QByteArray payload
        = makeBuilder("RTV 1")->writeCommand(Group::EncoderBasic, m_settings.data(), {}, false);
    QCOMPARE(payload.size(), 4 + 528);
    QCOMPARE(payload.left(20),
             QByteArray("SW19"
                        "01"
                        "01"
                        "012C"
                        "1234"
                        "07"
                        "02"));
    const QByteArray data = dataOf(payload).mid(16);
    QCOMPARE(data.mid(0, 64), "0001" + times("00", 30)); // speed check
    QCOMPARE(data.mid(64, 64), "0102" + times("00", 30)); // type
    QCOMPARE(data.mid(128, 64), "0903" + times("FF", 30)); // static area
    QCOMPARE(data.mid(192, 64), "0100" + times("00", 30)); // independent check
    // Pattern 0 has its own limits, -5 and 400. Pattern 1 exists but sets none, so the values a
    // new pattern starts with appear, -2000 and 2000. Only patterns missing from the list get
    // NoSpeed.
    QCOMPARE(data.mid(256, 128), "FFFB" + QByteArray("F830") + times(NoSpeed, 30));
    QCOMPARE(data.mid(384, 128), "0190" + QByteArray("07D0") + times(NoSpeed, 30));
}

// A request covers four patterns with one four-digit limit for each of 176 areas, so a pattern
// takes 704 characters and the payload 2816. The lower and the upper limits travel in separate
// requests.
void TestEtherCatPayloads::rtvSpeedLimits()
{
    EncoderInputSetting *encoder = m_settings->encoderInputSetting();
    EncoderPatternSetting fixed(nullptr, StaticInput, 5);
    fixed.setIndepend1_or_Static12_FromSpeed_2Input(-2000);
    fixed.setIndepend1_or_Static12_ToSpeed_2Input(150);
    EncoderPatternSetting bands(nullptr, UseType::EncoderInput);
    // Area 175 appears in two bands to show which one is used. The first sets the lower limit to
    // -10, which is FFF6, and the -20 of the second must not replace it.
    bands.setSpeeds({ EncoderSpeedArgs(-10, 10, 175), EncoderSpeedArgs(-20, 20, 175),
                      EncoderSpeedArgs(1, 2, 0) });
    QVector<EncoderPatternSetting> patterns(6, EncoderPatternSetting());
    patterns[0] = fixed;
    patterns[5] = bands;
    encoder->setPatterns(patterns);
    const auto rtv = makeBuilder("RTV 1");

    const QByteArray lower
        = rtv->writeCommand(Group::EncoderSpeedLow1, m_settings.data(), {}, false);
    QCOMPARE(lower.size(), 4 + 2816);
    QCOMPARE(lower.left(4), QByteArray("SW1A"));
    // A static pattern has a single area, so its limit stands only in the column of that area.
    // Area 5 is entry 5, counted from 0, and begins at 5 * 4 = 20, as the check of the upper limit
    // also shows.
    QCOMPARE(dataOf(lower).left(704), times(NoSpeed, 5) + "F830" + times(NoSpeed, 170));
    QCOMPARE(dataOf(lower).mid(704), times(NoSpeed, 3 * 176));
    const QByteArray upper
        = rtv->writeCommand(Group::EncoderSpeedHigh1, m_settings.data(), {}, false);
    QCOMPARE(upper.left(4), QByteArray("SW22"));
    QCOMPARE(dataOf(upper).mid(20, 4), QByteArray("0096"));
    // The second request covers patterns 4 to 7; the first band of an area counts.
    const QByteArray second
        = rtv->writeCommand(Group::EncoderSpeedLow2, m_settings.data(), {}, false);
    QCOMPARE(second.left(4), QByteArray("SW1B"));
    QCOMPARE(dataOf(second).mid(704, 4), QByteArray("0001"));
    QCOMPARE(dataOf(second).mid(704 + 175 * 4, 4), QByteArray("FFF6"));
    QCOMPARE(dataOf(second).left(704), times(NoSpeed, 176));
    QCOMPARE(rtv->writeCommand(Group::EncoderSpeedHigh8, m_settings.data(), {}, false).left(4),
             QByteArray("SW29"));
}

// The RTVQ record is a general part of 35 characters followed by 32 pattern records of 123,
// together 3971. A pattern record has one digit for the type, two for the area, eight check flags
// and 28 limits of four digits: 11 + 112 = 123.
void TestEtherCatPayloads::rtvqGeneralEncoder()
{
    EncoderInputSetting *encoder = m_settings->encoderInputSetting();
    encoder->setEnabled(true);
    encoder->setHardwareInputUsed(false);
    encoder->setAreaSwitchType(EncoderInputSetting::FSoEAgvVelocity);
    encoder->setInputPattern(4);
    encoder->setRightSide(EncoderInputSetting::ENCODER_12_ARE_RIGHT);
    encoder->setBaseLine(0x123);
    encoder->setEncoderPulse(QList<int> { 1, 2, 3, 4 });
    EncoderPatternSetting fixed(nullptr, StaticInput, 7, true, true, true);
    fixed.setStatic1234_FromSpeed_4Input(-1);
    fixed.setFSoEVelocityMonitoringEncoderCheck(true);
    fixed.setFSoEVelocityMonitoring_Encoder_From(-300);
    fixed.setFSoEVelocityMonitoring_Encoder_To(300);
    fixed.setFSoEAngularVelocityMonitoringEncoderCheck(true);
    fixed.setFSoEAngularVelocityMonitoring_Encoder_From(-45);
    fixed.setFSoEAngularVelocityMonitoring_Encoder_To(45);
    encoder->setPatterns({ fixed, EncoderPatternSetting(), EncoderPatternSetting(),
                           EncoderPatternSetting(nullptr, UseType::EncoderInput) });
    const auto rtvq = makeBuilder("RTVQ 1");
    const QByteArray fixedRecord = "1"
                                   "07"
                                   "01001000"
        + times(NoSpeed, 2) + "FED4012C" + times(NoSpeed, 24);

    for (const bool four : { false, true }) {
        encoder->setEncoder34Use(four);
        const QByteArray payload
            = rtvq->writeCommand(Group::GeneralVexEncoderInput, m_settings.data(), {}, false);
        QCOMPARE(payload.size(), 4 + 3971);
        const QByteArray data = dataOf(payload);
        // The side and the base line, 1 and 0123, describe encoders 3 and 4, so they are written
        // as zeros while these are not used. The four pulse values are written in either case.
        QCOMPARE(data.left(35),
                 QByteArray("102") + (four ? "1" : "0") + "04" + (four ? "10123" : "00000")
                     + "0001000200030004" + "00000000");
        auto record = [&](int p) { return data.mid(35 + p * 123, 123); };
        // Without hardware inputs the sensor's own checks are off; the FSoE angular limits
        // need encoders 3 and 4.
        QByteArray expected = fixedRecord;
        // The angular limits are the ninth and tenth of the 28 limits, behind 11 leading
        // characters and 8 limits of 4. With encoders 3 and 4 in use they become -45 and 45, that
        // is FFD3 and 002D. The check flags are the same in both passes.
        if (four)
            expected.replace(11 + 4 * 8, 8, "FFD3002D");
        QCOMPARE(record(0), expected);
        QCOMPARE(record(3),
                 "2"
                 "FF"
                 "00000000"
                     + times(NoSpeed, 28));
        for (int p = 4; p < 32; ++p)
            QCOMPARE(record(p),
                     "0"
                     "FF"
                     "00000000"
                         + times(NoSpeed, 28));
    }
}

// A velocity table holds 8 patterns with 176 limits of four digits, 8 * 704 = 5632 characters.
// Only as many patterns as the input pattern setting says are filled, even though the list has
// ten.
void TestEtherCatPayloads::rtvqVelocityTables()
{
    EncoderInputSetting *encoder = m_settings->encoderInputSetting();
    EncoderPatternSetting row(nullptr, UseType::EncoderInput);
    row.setSpeeds({ EncoderSpeedArgs(-100, 300, 1) });
    row.setSpeeds4Input({ EncoderSpeedArgs(-100, 300, 1) });
    encoder->setPatterns(QVector<EncoderPatternSetting>(10, row));
    encoder->setInputPattern(3);
    const auto rtvq = makeBuilder("RTVQ 1");
    auto table = [&](Group group) {
        return dataOf(rtvq->writeCommand(group, m_settings.data(), {}, false));
    };

    for (const bool four : { false, true }) {
        encoder->setEncoder34Use(four);
        const QByteArray lower = table(Group::RTVQ_Encoder1234MinVelocity1);
        const QByteArray upper = table(Group::RTVQ_Encoder1234MaxVelocity1);
        QCOMPARE(lower.size(), 5632);
        // The two groups trade places with the number of encoders: with two, the Min group carries
        // the from speed -100 (FF9C); with four, it carries the to speed 300 (012C) and the Max
        // group the from speed.
        QCOMPARE(lower.left(4), QByteArray(four ? "012C" : "FF9C"));
        QCOMPARE(upper.left(4), QByteArray(four ? "FF9C" : "012C"));
        QCOMPARE(lower.mid(4, 175 * 4), times(NoSpeed, 175));
        // Patterns 3 to 7 are beyond the pattern count.
        QCOMPARE(lower.mid(2 * 704, 4), lower.left(4));
        QCOMPARE(lower.mid(3 * 704), times(NoSpeed, 5 * 176));
    }
    // The second table starts at pattern 8, so a count of 10 fills its first two patterns and
    // leaves six empty. Encoders 3 and 4 are still in use from the last pass of the loop, hence
    // 012C and not FF9C.
    encoder->setInputPattern(10);
    QCOMPARE(table(Group::RTVQ_Encoder1234MinVelocity2).left(4), QByteArray("012C"));
    QCOMPARE(table(Group::RTVQ_Encoder1234MinVelocity2).mid(2 * 704), times(NoSpeed, 6 * 176));
}

// The area tables name the area that belongs to each speed band. With four encoders one request
// covers one pattern as a grid of 176 rows and 15 columns of two digits, 5280 characters. With two
// encoders a request covers 16 patterns of 176 entries.
void TestEtherCatPayloads::rtvqAreaTables()
{
    EncoderInputSetting *encoder = m_settings->encoderInputSetting();
    EncoderPatternSetting grid(nullptr, UseType::EncoderInput);
    QVector<QVector<EncoderSpeedArgs>> columns(3);
    for (int c = 0; c < 3; ++c) {
        // The value tells column and row apart: column 1, row 2 holds 18, which is 12 in hex and
        // has to appear at 2 * 30 + 1 * 2 = 62. Swapped rows and columns would therefore show.
        for (int r = 0; r < 10; ++r)
            columns[c].append(EncoderSpeedArgs(0, 0, c * 16 + r));
    }
    grid.setSelectAreas4InputList(columns);
    grid.setSpeeds({ EncoderSpeedArgs(0, 0, 0xAB) });
    grid.setAngularSpeeds4Input({ EncoderSpeedArgs(-90, 45, 0) });
    QVector<EncoderPatternSetting> patterns(18, EncoderPatternSetting());
    patterns[1] = grid;
    patterns[17] = grid;
    encoder->setPatterns(patterns);
    const auto rtvq = makeBuilder("RTVQ 1");
    auto table
        = [&](Group group) { return rtvq->writeCommand(group, m_settings.data(), {}, false); };

    const QByteArray four = table(Group::RTVQ_4EncoderDynamicArea2);
    QCOMPARE(four.left(4), QByteArray("SW27"));
    QCOMPARE(four.size(), 4 + 5280);
    for (int r = 0; r < 10; ++r) {
        const QByteArray areas = SafetyCommandGenerator::hexNumber(r, 2)
            + SafetyCommandGenerator::hexNumber(16 + r, 2)
            + SafetyCommandGenerator::hexNumber(32 + r, 2);
        QCOMPARE(dataOf(four).mid(r * 30, 30), areas + times("FF", 12));
    }
    QCOMPARE(dataOf(four).mid(300), times("FF", 166 * 15));
    // The first request belongs to pattern 0, which has no grid, so it is filler throughout; the
    // grid of pattern 1 is in the second.
    QCOMPARE(dataOf(table(Group::RTVQ_4EncoderDynamicArea1)), times("FF", 176 * 15));

    const QByteArray twoInputs = dataOf(table(Group::RTVQ_2EncoderDynamicArea2));
    QCOMPARE(twoInputs.size(), 5632);
    // The second request starts at pattern 16, so pattern 17 is its second row, at 352. The area
    // AB stands in the first entry because entries follow the order of the bands and not the area
    // numbers, unlike the RTV speed limits.
    QCOMPARE(twoInputs.mid(352, 352), "AB" + times("FF", 175)); // pattern 17
    QCOMPARE(dataOf(table(Group::RTVQ_2EncoderDynamicArea1)).mid(352, 2), QByteArray("AB"));

    const QByteArray angular = dataOf(table(Group::RTVQ_EncoderAngularVelocity));
    QCOMPARE(angular.size(), 3840);
    // The table holds the from speeds of 32 patterns with 15 entries each, 1920 characters, and
    // then the to speeds in the same order. Pattern 1 is therefore at 60 and again at 1920 + 60.
    // The value -90 is FFA6 and 45 is 002D.
    QCOMPARE(angular.mid(60, 60), "FFA6" + times(NoSpeed, 14)); // pattern 1, from speeds
    QCOMPARE(angular.mid(1920 + 60, 4), QByteArray("002D"));
    QCOMPARE(angular.left(60), times(NoSpeed, 15));
}

void TestEtherCatPayloads::fixedRequests()
{
    const auto rtv = makeBuilder("RTV 1");
    const auto rtvq = makeBuilder("RTVQ 1");
    QCOMPARE(rtv->errorLogReadCommand(), QByteArray("ER02"));
    QCOMPARE(rtvq->errorLogReadCommand(), QByteArray("ER02"));
    // The RTV has no reboot request and answers with an empty payload, so a caller has to check
    // for that before sending.
    QCOMPARE(rtv->rebootCommand(), QByteArray());
    QCOMPARE(rtvq->rebootCommand(), QByteArray("SB00"));
    QCOMPARE(rtv->detectionLogReadCommand(0), QByteArray("DL00"));
    // The write-guard code is configured per builder, never built in.
    QCOMPARE(rtvq->writeGuardCommand(), QByteArray());
    QVERIFY(rtvq->setWriteGuardCode("12345678"));
    // The code set on one builder must not reach another, which is why the RTV builder is asked
    // afterwards and still has to return nothing.
    QCOMPARE(rtvq->writeGuardCommand(), QByteArray("SX12345678"));
    QCOMPARE(rtv->writeGuardCommand(), QByteArray());
}

// The class is declared in this source file, so the moc output included below is needed to link
// the code that Q_OBJECT declares.
VAROLAN_TEST(TestEtherCatPayloads)
#include "tst_ethercatpayloads.moc"
