/*
 * Feeds settings dumps, put together with the simulator's CRC and framing helpers, to
 * FirstVnProtocol::applySdCardSettings() and checks what it takes out of them. A plain dump is a
 * header of records, each with its CRC, then frames from the flash start on; dumpOf() scrambles it
 * and adds the trailer. Together the tests show which damage spoils the whole dump and which costs
 * only a record or an unfinished tail.
 */
#include "firstvnprotocol.h"
#include "testregistry.h"

#include "simcrc.h"
#include "simframing.h"

#include <QtTest>

namespace {
QByteArray frame(const QByteArray &payload)
{
    return SimFraming::build(SimFraming::Safety, payload);
}

// The CRC text is 4 characters, so a record of 15 grows to 19 and one of 24 to 28.
QByteArray withCrc(const QByteArray &record)
{
    return record + SimCrc::text(record);
}

// A dump as the sensor reads it: plain bytes scrambled with the key, then the CRC trailer.
QByteArray dumpOf(const QByteArray &plain, quint8 key)
{
    // The trailer covers the scrambled bytes, so it can be checked before the key is undone. XOR
    // with the same key restores the plain bytes.
    QByteArray body = plain;
    for (char &byte : body)
        byte = char(quint8(byte) ^ key);
    return body + SimCrc::text(body);
}

using Records = QVector<QPair<QByteArray, QByteArray>>;
} // namespace

class TestSettingsDump : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void flashStartFrameIsTheSplitMark();
    void damagedDumpsAreInvalid_data();
    void damagedDumpsAreInvalid();
    void headerRecords_data();
    void headerRecords();
    void framesRunToTheirEtx();
};

void TestSettingsDump::flashStartFrameIsTheSplitMark()
{
    FirstVnProtocol protocol;
    // 000E counts the whole frame: STX, 4 for the length, 4 payload, 4 CRC and ETX make 14. The
    // literal is split after \x02 because the escape would otherwise take in the hex digits behind
    // it.
    QCOMPARE(frame("FS00"),
             QByteArray("\x02"
                        "000EFS00ADEF"
                        "\x03"));
    QCOMPARE(protocol.flashStartFrame(), frame("FS00"));
}

void TestSettingsDump::damagedDumpsAreInvalid_data()
{
    FirstVnProtocol protocol;
    const quint8 key = protocol.imageKey();
    const QByteArray good = dumpOf(withCrc("1234567ABCDEF01") + frame("FS00") + frame("FE00"), key);
    // The bit is flipped after dumpOf(), so the trailer still belongs to the old bytes and no
    // longer matches.
    QByteArray changed = good;
    changed[10] = char(changed.at(10) ^ 0x01);

    QTest::addColumn<QByteArray>("dump");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("three bytes") << QByteArray("ABC");
    QTest::newRow("four bytes, wrong trailer") << QByteArray("ABCD");
    QTest::newRow("one changed byte") << changed;
    QTest::newRow("no flash start") << dumpOf(withCrc("1234567ABCDEF01") + frame("FE00"), key);
    QTest::newRow("no header") << dumpOf(frame("FS00") + frame("FE00"), key);
    // The trailer is right here; undoing a key that was not applied garbles the text and hides the
    // flash start.
    QTest::newRow("not scrambled") << dumpOf(withCrc("1234567ABCDEF01") + frame("FS00"), 0);
}

void TestSettingsDump::damagedDumpsAreInvalid()
{
    QFETCH(QByteArray, dump);
    FirstVnProtocol protocol;
    // XOR with 0 changes nothing, so with that key the row would be a good dump.
    if (protocol.imageKey() == 0 && QByteArray(QTest::currentDataTag()) == "not scrambled")
        QSKIP("the image key is 0");
    const SDCardSettings settings = protocol.applySdCardSettings(dump);
    QVERIFY(!settings.valid);
    QVERIFY(settings.records.isEmpty());
    QVERIFY(settings.frames.isEmpty());
}

// Records come back as pairs without their CRC: 15 characters split into 7 and 8, 24 into 16 and
// 8.
void TestSettingsDump::headerRecords_data()
{
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<Records>("records");

    QTest::newRow("short: 19 characters")
        << withCrc("1234567ABCDEF01") << Records { { "1234567", "ABCDEF01" } };
    // 28 characters whose first 15 carry no CRC: one long record.
    const QByteArray longRecord = "PRODUCT SERIAL 9"
                                  "12345678";
    // Otherwise the first 19 characters would pass as a short record and the row would not test
    // the long form.
    QVERIFY(SimCrc::text(longRecord.left(15)) != longRecord.mid(15, 4));
    QTest::newRow("long: 28 characters")
        << withCrc(longRecord) << Records { { "PRODUCT SERIAL 9", "12345678" } };
    QTest::newRow("damaged record skipped")
        << withCrc("1111111AAAAAAAA") + QByteArray("2222222BBBBBBBB0000")
            + withCrc("3333333CCCCCCCC")
        << Records { { "1111111", "AAAAAAAA" }, { "3333333", "CCCCCCCC" } };
    QTest::newRow("short remainder ignored")
        << withCrc("1234567ABCDEF01") + "12345" << Records { { "1234567", "ABCDEF01" } };
    QTest::newRow("too short for a record") << QByteArray("0123456789") << Records {};
}

void TestSettingsDump::headerRecords()
{
    QFETCH(QByteArray, header);
    QFETCH(Records, records);
    FirstVnProtocol protocol;
    const QByteArray frames = frame("FS00")
        + frame("SW00"
                "0101")
        + frame("FE00");
    const SDCardSettings settings
        = protocol.applySdCardSettings(dumpOf(header + frames, protocol.imageKey()));
    QVERIFY(settings.valid);
    QCOMPARE(settings.records, records);
    QCOMPARE(settings.frames,
             (QVector<QByteArray> { frame("FS00"),
                                    frame("SW00"
                                          "0101"),
                                    frame("FE00") }));
}

void TestSettingsDump::framesRunToTheirEtx()
{
    FirstVnProtocol protocol;
    // Bytes before an STX belong to its frame; a tail that never ends is dropped.
    const QByteArray plain = withCrc("1234567ABCDEF01") + frame("FS00") + "xy" + frame("FE00")
        + "\x02"
          "0008FE";
    const SDCardSettings settings
        = protocol.applySdCardSettings(dumpOf(plain, protocol.imageKey()));
    QVERIFY(settings.valid);
    QCOMPARE(settings.frames, (QVector<QByteArray> { frame("FS00"), "xy" + frame("FE00") }));

    // A header of damaged records still gives the frames.
    const SDCardSettings framesOnly = protocol.applySdCardSettings(
        dumpOf("1234567ABCDEF01FFFF" + frame("FS00"), protocol.imageKey()));
    // A header must be present but need not be readable: an empty one makes the dump invalid in
    // the "no header" row, a damaged one does not.
    QVERIFY(framesOnly.valid);
    QVERIFY(framesOnly.records.isEmpty());
    QCOMPARE(framesOnly.frames.size(), 1);
}

VAROLAN_TEST(TestSettingsDump)
#include "tst_settingsdump.moc"
