/*
 * Drives the simulated sensor directly through respond(), with no connection between, and compares
 * the replies with what record() and storedRecords() then hold. The product and firmware texts in
 * the fixture decide which requests are answered and how long their records are. On that basis the
 * tests follow plain writes, writes held back by a flash write, zones kept by index, "#" replies,
 * the pace of information records and fixtures loaded from JSON. Each test builds its own sensors,
 * so no written record carries over from one to another.
 */
#include "testregistry.h"

#include "simsensor.h"

#include <QtTest>

namespace {
// Everything but the two identity texts keeps its default, so differences between sensors come
// from the identity alone.
SimFixture identity(const QByteArray &product, const QByteArray &firmware)
{
    SimFixture fixture = SimFixture::withDefaults();
    fixture.product = product;
    fixture.firmware = firmware;
    return fixture;
}
} // namespace

// The simulated sensor's records follow the identity it announces.
class TestSimGenerations : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void recordsFollowTheIdentity_data();
    void recordsFollowTheIdentity();
    void writesAreStoredAndEchoed();
    void flashWriteHoldsWritesUntilConfirmed_data();
    void flashWriteHoldsWritesUntilConfirmed();
    void indexedZonesAreKeptByKindAndIndex();
    void sharpRepliesNameTheReadersRecords();
    void informationKeepsTheScanPace();
    void fixtureRecordsAreNamedByTheirReadRequest();
};

void TestSimGenerations::recordsFollowTheIdentity_data()
{
    QTest::addColumn<QByteArray>("product");
    QTest::addColumn<QByteArray>("firmware");
    QTest::addColumn<QByteArray>("request");
    // A length of 0 is not a refusal: SB00 on the RTVQ is answered with status 00 and no data.
    QTest::addColumn<int>("length"); // data characters; -1: refused

    // Each entry is a product, a firmware and the requests tried on it. Neighbouring firmwares are
    // listed to pin the differences: VN 02.03.01 answers SR0B and refuses SR08, while 12.03.01
    // does the reverse. For VN 02.04.05 the last digit of a zone request sets the resolution:
    // PR17F0, PR17F1 and PR17F2 hold 1081, 541 and 271 steps of four characters, thus 4324, 2164
    // and 1084, and PR17F3 is refused. The unknown product at the end has even its basic requests
    // refused.
    const QList<std::tuple<const char *, const char *, QList<QPair<QByteArray, int>>>> cases = {
        { "ZEB-05VNQ",
          "01.04.02",
          { { "SR02", -1 },   { "SR08", -1 },     { "SR0A", -1 },   { "SR15", -1 },
            { "SR04", 20 },   { "SR05", 8 },      { "SR07", 10 },   { "SR09", 38 },
            { "SR14", 260 },  { "SR0C", 4 },      { "SR0D", 4096 }, { "SR10", 4098 },
            { "SR18", 16 },   { "SR19", 1024 },   { "SR1A", 462 },  { "SR1B", 2560 },
            { "SR1F", 4984 }, { "SR22", 4984 },   { "SR23", -1 },   { "OR01", 1024 },
            { "OR00", -1 },   { "AR00", 4395 },   { "PD00", 4456 }, { "SI00", 91 },
            { "CV00", 4 },    { "CR14", 4096 },   { "CR15", 4096 }, { "CR10", -1 },
            { "ER02", 1024 }, { "ER01", -1 },     { "DL00", 1920 }, { "PR17F0", 4331 },
            { "PR17F1", -1 }, { "WR27F0", 4331 }, { "WR07F0", -1 }, { "MR17F", 4324 },
            { "RR02", 4324 }, { "RR03", -1 } } },
        { "ZEB-05VNQ", "01.00.01", { { "SR09", 36 }, { "PD00", -1 }, { "AR00", 4395 } } },
        { "ZEB-05VNQ", "01.02.07", { { "SR09", 38 }, { "PD00", -1 } } },
        { "ZEB-05VN", "01.00.02", { { "SR00", 8 },    { "SR01", 4480 },  { "SR02", 2050 },
                                    { "SR03", 12 },   { "SR04", 12 },    { "SR05", 6 },
                                    { "SR06", 32 },   { "SR07", 8 },     { "SR08", 1060 },
                                    { "SR09", 36 },   { "SR0A", -1 },    { "OR00", 256 },
                                    { "AR00", 4363 }, { "ER01", 512 },   { "ER02", -1 },
                                    { "CR10", 4096 }, { "PR11F", 4324 }, { "PR120", -1 },
                                    { "PR11F0", -1 }, { "SI00", -1 } } },
        { "ZEB-05VN", "02.00.01", { { "SR0A", 84 }, { "SR14", -1 }, { "SR0B", -1 } } },
        { "ZEB-05VN", "02.03.01", { { "SR0B", 2110 }, { "SR08", -1 }, { "ER02", 1024 } } },
        { "ZEB-05VN", "12.03.01", { { "SR08", 1060 }, { "SR0B", -1 }, { "ER02", 1024 } } },
        { "ZEB-05VN",
          "02.04.05",
          { { "SR02", -1 },
            { "SR08", -1 },
            { "SR04", 20 },
            { "SR14", 262 },
            { "SR15", 142 },
            { "SR16", 4096 },
            { "SR19", -1 },
            { "OR01", 1024 },
            { "PR17F0", 4324 },
            { "PR17F1", 2164 },
            { "PR17F2", 1084 },
            { "PR17F3", -1 },
            { "MR17F", 4324 },
            { "PR180", -1 } } },
        { "ZEB-05RTV",
          "01.00.02",
          { { "SR00", 22 },   { "SR01", 1056 },   { "SR02", 45 },     { "SR03", 4 },
            { "SR04", 64 },   { "SR05", -1 },     { "SR06", 128 },    { "SR07", 384 },
            { "SR08", 4096 }, { "SR0D", 4096 },   { "SR0E", -1 },     { "SR10", 3522 },
            { "SR11", -1 },   { "SR18", 16 },     { "SR19", 528 },    { "SR1A", 2816 },
            { "SR29", 2816 }, { "SR2A", -1 },     { "OR01", -1 },     { "AR00", 4383 },
            { "PD00", -1 },   { "DL00", 2280 },   { "ER02", 1024 },   { "CR10", 4096 },
            { "CV00", -1 },   { "SB00", -1 },     { "PR0050", 4332 }, { "PR0051", -1 },
            { "PR050", -1 },  { "PR0AF0", 4332 }, { "WR0FF0", 4332 }, { "MR02A0", 4332 },
            { "RR00", 4330 }, { "RR01", 4324 },   { "RR03", -1 } } },
        { "ZEB-05RTVQ",
          "01.00.02",
          { { "SR00", 14 },   { "SR02", 33 },   { "SR04", 40 },   { "SR05", 8 },
            { "SR06", 80 },   { "SR19", 4096 }, { "SR1A", 3971 }, { "SR1B", 5632 },
            { "SR22", 5632 }, { "SR23", 3840 }, { "SR25", 5632 }, { "SR26", 5280 },
            { "SR45", 5280 }, { "SR46", -1 },   { "AR00", 4443 }, { "PD00", 4538 },
            { "DL00", 1560 }, { "CV00", 4 },    { "CR14", 4096 }, { "CR10", -1 },
            { "SB00", 0 },    { "SI00", -1 },   { "PR05", 4334 }, { "PR0050", -1 },
            { "MRFF", 4334 }, { "WRG0", -1 },   { "RR00", 4324 } } },
        { "ZEB-05XX", "02.04.05", { { "SR00", -1 }, { "AR00", -1 } } },
    };
    // Makes one row per request, named by product, firmware and request, so a failure points at a
    // single record.
    for (const auto &entry : cases) {
        for (const auto &record : std::get<2>(entry))
            QTest::addRow("%s %s %s", std::get<0>(entry), std::get<1>(entry),
                          record.first.constData())
                << QByteArray(std::get<0>(entry)) << QByteArray(std::get<1>(entry)) << record.first
                << record.second;
    }
}

void TestSimGenerations::recordsFollowTheIdentity()
{
    QFETCH(QByteArray, product);
    QFETCH(QByteArray, firmware);
    QFETCH(QByteArray, request);
    QFETCH(int, length);
    SimSensor sensor(identity(product, firmware));
    const SimReply reply = sensor.respond(SimFraming::Safety, request);
    // A refused request is still answered: the reply repeats the request as its head and has
    // status 01.
    QVERIFY(!reply.none);
    QCOMPARE(reply.head, request);
    QCOMPARE(reply.status, QByteArray(length < 0 ? "01" : "00"));
    // The -1 that marks a refusal becomes 0 here, since such a reply carries no data.
    QCOMPARE(reply.tail.size(), qMax(0, length));
}

void TestSimGenerations::writesAreStoredAndEchoed()
{
    SimSensor sensor(identity("ZEB-05VN", "02.04.05"));
    // 541 steps of four characters, 2164 in all, the length that goes with the closing 1 of
    // PW07F1.
    const QByteArray half(541 * 4, 'A');
    SimReply reply = sensor.respond(SimFraming::Safety, "PW07F1" + half);
    // A write is answered with its own header and data followed by the status. The record is then
    // found under the read name, PR07F1 for PW07F1.
    QCOMPARE(reply.payload(), "PW07F1" + half + "00");
    QCOMPARE(sensor.respond(SimFraming::Safety, "PR07F1").tail, half);
    // A record of another length is refused and leaves the stored one.
    reply = sensor.respond(SimFraming::Safety, "PW07F1" + half + "0");
    // Status 02 stands for a wrong length here, while 01 answers requests the sensor does not
    // take.
    QCOMPARE(reply.status, QByteArray("02"));
    QCOMPARE(sensor.record("PR07F1"), half);
    // Muting records carry no resolution digit: they always hold every step.
    QCOMPARE(sensor.respond(SimFraming::Safety, "MW07F" + QByteArray(271 * 4, 'A')).status,
             QByteArray("02"));
    // 1081 steps make 4324 characters, the full length; the 1084 characters tried just before were
    // refused.
    QCOMPARE(sensor.respond(SimFraming::Safety, "MW07F" + QByteArray(1081 * 4, 'A')).status,
             QByteArray("00"));
    // Defaults are refused outside setting mode and leave the records alone ...
    QCOMPARE(sensor.respond(SimFraming::Safety, "DS00").status, QByteArray("01"));
    QCOMPARE(sensor.record("PR07F1"), half);
    // ... and in setting mode bring back the records never written.
    QVERIFY(!sensor.respond(SimFraming::Safety, "SM" + sensor.password()).none);
    QVERIFY(sensor.isInSettingMode());
    // Restoring the defaults asks for a restart and also ends setting mode, as the next check
    // shows.
    QVERIFY(sensor.respond(SimFraming::Safety, "DS00").restarts);
    QVERIFY(!sensor.isInSettingMode());
    // The default text is made from the request name and the length, so the expected record can be
    // computed without a copy taken beforehand.
    QCOMPARE(sensor.record("PR07F1"), SimSensor::defaultRecord("PR07F1", 541 * 4));
    QVERIFY(sensor.record("PR07F1") != sensor.record("PR17F1")); // another zone, another text
}

// Writes are stored only when a completing request, FE00 or CC00, comes before a confirming one,
// FE01 or FE03. FE02 drops them, even after completion. Stored and held both false therefore means
// the writes are gone.
void TestSimGenerations::flashWriteHoldsWritesUntilConfirmed_data()
{
    QTest::addColumn<QByteArrayList>("ends"); // flash-end requests after the writes
    QTest::addColumn<bool>("stored");
    QTest::addColumn<bool>("held"); // still held and answered by reads
    QTest::newRow("complete, confirm") << QByteArrayList { "FE00", "FE01" } << true << false;
    QTest::newRow("discard") << QByteArrayList { "FE02" } << false << false;
    QTest::newRow("complete, discard") << QByteArrayList { "FE00", "FE02" } << false << false;
    QTest::newRow("complete, confirm without restart")
        << QByteArrayList { "FE00", "FE03" } << true << false;
    QTest::newRow("checksum, confirm") << QByteArrayList { "CC00", "FE01" } << true << false;
    QTest::newRow("checksum, confirm without restart")
        << QByteArrayList { "CC00", "FE03" } << true << false;
    // A confirmation that comes too early is still answered with 00, but stores nothing and leaves
    // the flash write open.
    QTest::newRow("confirm before complete") << QByteArrayList { "FE01" } << false << true;
}

void TestSimGenerations::flashWriteHoldsWritesUntilConfirmed()
{
    QFETCH(QByteArrayList, ends);
    QFETCH(bool, stored);
    QFETCH(bool, held);
    SimSensor sensor(identity("ZEB-05VN", "02.04.05"));
    // Taken before any write, as the value that must reappear once the writes are discarded.
    const QByteArray before = sensor.record("SR03");
    const QByteArray half(541 * 4, 'A');
    const QByteArray edm("01020304050A");
    // Has to come before the writes: without an open flash write they would be stored at once.
    QCOMPARE(sensor.respond(SimFraming::Safety, "FS00").payload(), QByteArray("FS0000"));
    sensor.respond(SimFraming::Safety, "SW03" + edm);
    sensor.respond(SimFraming::Safety, "PW07F1" + half);
    // Held writes are what reads answer, yet not the stored configuration.
    QCOMPARE(sensor.respond(SimFraming::Safety, "SR03").tail, edm);
    QCOMPARE(sensor.respond(SimFraming::Safety, "PR07F1").tail, half);
    // Although reads already return the new values, no record counts as stored yet.
    QVERIFY(sensor.storedRecords().isEmpty());
    for (const QByteArray &end : ends)
        QCOMPARE(sensor.respond(SimFraming::Safety, end).payload(), end + "00");
    // record() shows the new value whether it is stored or merely held; only after a discard does
    // the earlier one return.
    QCOMPARE(sensor.record("SR03"), stored || held ? edm : before);
    QCOMPARE(sensor.record("PR07F1") == half, stored || held);
    // value() gives an empty array for a missing key, which is what the rows that store nothing
    // expect.
    QCOMPARE(sensor.storedRecords().value("SR03"), stored ? edm : QByteArray());
    // Two records were written, SR03 and PR07F1, and they are stored together or not at all.
    QCOMPARE(sensor.storedRecords().size(), stored ? 2 : 0);
    QCOMPARE(sensor.isFlashWriteOpen(), held);
    // Outside a flash write a write is stored at once.
    sensor.respond(SimFraming::Safety, "FE02");
    // The FE02 just sent closes the flash write that the early confirmation left open, so in every
    // row this write takes the direct way.
    sensor.respond(SimFraming::Safety, "SW03" + edm);
    QCOMPARE(sensor.storedRecords().value("SR03"), edm);
}

void TestSimGenerations::indexedZonesAreKeptByKindAndIndex()
{
    SimSensor rtv(identity("ZEB-05RTV", "01.00.02"));
    // A zone never written reads with no totals or delays in its header.
    QCOMPARE(rtv.record("PR0050").left(8), QByteArray("00000000"));
    // Only the header of an unwritten zone is zero; the 4324 characters after it hold a default
    // contour.
    QVERIFY(rtv.record("PR0050").mid(8) != QByteArray(4324, '0'));
    // Eight header characters and 1081 steps of four give 4332, the length the RTV keeps for an
    // indexed zone.
    const QByteArray zone = "0102FF09" + QByteArray(4324, 'A');
    QCOMPARE(rtv.respond(SimFraming::Safety, "WW0050" + zone).payload(), "WW0050" + zone + "00");
    QCOMPARE(rtv.record("WR0050"), zone);
    // The first letter is the kind and part of the key, so writing WW0050 changes WR0050 and
    // leaves PR0050 alone.
    QVERIFY(rtv.record("PR0050") != zone); // another kind, another zone
    // One character short of 4332, hence status 02.
    QCOMPARE(rtv.respond(SimFraming::Safety, "MW0050" + zone.left(4331)).status, QByteArray("02"));
    // Six header characters and the contour make 4330, which fits RW00 only. RW01 holds the bare
    // 4324, so the same data is refused there with 02.
    const QByteArray center = "006403" + QByteArray(4324, 'B');
    QCOMPARE(rtv.respond(SimFraming::Safety, "RW00" + center).status, QByteArray("00"));
    QCOMPARE(rtv.respond(SimFraming::Safety, "RW01" + center).status, QByteArray("02"));

    SimSensor rtvq(identity("ZEB-05RTVQ", "01.00.02"));
    // On the RTVQ the header has ten characters, making 4334, and the zone is named by two
    // hexadecimal digits, such as 2A.
    const QByteArray muting = "0102000000" + QByteArray(4324, 'C');
    QCOMPARE(rtvq.respond(SimFraming::Safety, "MW2A" + muting).status, QByteArray("00"));
    QCOMPARE(rtvq.respond(SimFraming::Safety, "MR2A").tail, muting);
    // G is no hexadecimal digit, so the index itself is refused with 01 although the data has the
    // right length.
    QCOMPARE(rtvq.respond(SimFraming::Safety, "PWG0" + muting).status, QByteArray("01"));
}

void TestSimGenerations::sharpRepliesNameTheReadersRecords()
{
    SimSensor sensor(identity("ZEB-05VNQ", "01.04.02"));
    const QByteArray information = sensor.respond(SimFraming::Sharp, "IN").payload();
    // The product name entry carries a suffix after the product text of the fixture, so it is not
    // equal to that text.
    QVERIFY(information.startsWith("IN00:product_name,S=ZEB-05VNQ-W482:serial_number,S="));
    // The colons on both sides make the match cover a whole entry, not part of a longer one.
    QVERIFY(information.contains(":firmware_version,S=01.04.02:"));
    QVERIFY(information.contains(":fpga_version,S="));
    QVERIFY(information.endsWith(":device_state,D=0:"));
    const QByteArray list = sensor.respond(SimFraming::Sharp, "CL").payload();
    QVERIFY(list.contains(":contami_calibration_incomplete,H02:"));
    QVERIFY(list.endsWith(":"));
    const QByteArray block = sensor.respond(SimFraming::Sharp, "GT0").payload();
    // Part 0 is the command with its status, parts 1 and 2 are texts, and part 3 holds 96
    // characters. With fewer parts value() returns an empty array, so the comparison fails cleanly
    // instead of reading past the list.
    QCOMPARE(block.split(':').value(3).size(), 12 * 8);
    SimSensor vn(identity("ZEB-05VN", "02.04.05"));
    // The names in the list depend on the product too; this entry is looked for on a VN.
    QVERIFY(vn.respond(SimFraming::Sharp, "CL").payload().contains(":reserved_2,H04:"));
}

void TestSimGenerations::informationKeepsTheScanPace()
{
    SimFixture fixture = identity("ZEB-05VNQ", "01.03.03");
    // The script is answered in order, one record per request.
    fixture.informationScript = { QByteArray("FIRST"), QByteArray("SECOND") };
    // Without a scan script the records come as fast as they are asked for.
    SimSensor unpaced(fixture);
    QCOMPARE(unpaced.respond(SimFraming::Safety, "SI00").delayMs, 0);
    QCOMPARE(unpaced.respond(SimFraming::Safety, "SI00").delayMs, 0);
    // With one, a record a scan period: the next waits for the period's end.
    fixture.scanScript.periodMs = 1000;
    fixture.scanScript.scans.append(SimScan());
    // Built after the fixture got its scan period; the earlier sensor was made without one.
    SimSensor paced(fixture);
    const SimReply first = paced.respond(SimFraming::Safety, "SI00");
    QCOMPARE(first.delayMs, 0);
    QCOMPARE(first.tail, QByteArray("FIRST"));
    const SimReply second = paced.respond(SimFraming::Safety, "SI00");
    // Some of the 1000 ms has passed between the two requests, so the remaining wait is checked as
    // a range. It comes as a number in the reply, and the failure message prints it.
    QVERIFY2(second.delayMs > 0 && second.delayMs <= 1000,
             qPrintable(QString::number(second.delayMs)));
    QCOMPARE(second.tail, QByteArray("SECOND"));
}

void TestSimGenerations::fixtureRecordsAreNamedByTheirReadRequest()
{
    QTemporaryDir folder;
    const QString path = folder.filePath("fixture.json");
    // Writes the text to the one fixture file and loads it. Truncating matters because the second
    // text is shorter than the first and would otherwise keep its tail; closing flushes the data
    // before load() opens the file.
    auto load = [&](const QByteArray &json, SimFixture &fixture) {
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(json);
        file.close();
        return SimFixture::load(path, fixture);
    };
    SimFixture fixture;
    QVERIFY(load(R"({"product": "ZEB-05VNQ", "firmware": "01.01.00",
                     "records": {"SR09": "C0A80001FFFFFF00C0A800FE0000000000C814"}})",
                 fixture));
    SimSensor sensor(fixture);
    // The generation follows from the first two parts of the firmware, 01.01 giving VNQ 1.1.
    QCOMPARE(sensor.generation().name, QStringLiteral("VNQ 1.1"));
    // The record given in the file, 38 characters long, must come back unchanged in place of a
    // default.
    QCOMPARE(sensor.respond(SimFraming::Safety, "SR09").tail,
             QByteArray("C0A80001FFFFFF00C0A800FE0000000000C814"));
    // A record named the old way, by its sub-header alone, is refused.
    QVERIFY(!load(R"({"records": {"09": "00"}})", fixture));
}

// The moc include that follows is needed because the Q_OBJECT class is defined in this source file
// and not in a header.
VAROLAN_TEST(TestSimGenerations)
#include "tst_simgenerations.moc"
