/*
 * Checks the two wire formats on plain byte strings: building a frame from a payload, cutting one
 * out of a buffer, parsing it and reading its fields. The safety format wraps a hex length, the
 * payload and a CRC in STX and ETX; the "#" format wraps payload and CRC in '#' and a line feed.
 * Table-driven tests come in pairs: a _data slot fills rows, and the slot of the same name runs
 * once per row with fresh format objects. Signal spies show what a format reports besides its
 * return value, and a FakeConnection supplies the link type and identified sensor that decide
 * whether the CRC counts.
 */
#include "fakeconnection.h"
#include "link/hexfields.h"
#include "link/safetyprotocolformat.h"
#include "link/sharpprotocolformat.h"
#include "testregistry.h"

#include "catalogue/pluginsmanager.h"
#include "settings/kcrc16calculator.h"

#include <QtTest>

namespace {
const char STX = 0x02;
const char ETX = 0x03;

// Gives a frame without STX and ETX, the form parseFrame() takes. The length field still counts
// both: 4 length digits, 4 CRC digits and the 2 control bytes make the 10 added here, so "FS00"
// gives 4 + 10 = 14, written "000E". The CRC covers the length field as well as the payload.
QByteArray safetyInner(const QByteArray &payload)
{
    KCRC16Calculator crc;
    const QByteArray body = toPaddedHex(payload.size() + 10, 4) + payload;
    return body + crc.calculate(body, 4);
}

// A version reply as the sensor lays it out: product and firmware lead its fields.
QByteArray versionPayload(const QByteArray &product, const QByteArray &firmware)
{
    // Fixed widths of 20, 20, 8, 2, 8, 20 and 27 make 105 characters; six commas and "VR4200"
    // bring the payload to 117. Product and firmware are blank-padded, so whoever compares them
    // has to cope with trailing blanks.
    const QList<QByteArray> fields = {product.leftJustified(20, ' '),
                                      firmware.leftJustified(20, ' '), "12345678", "0 ",
                                      "00000000", QByteArray("SN1").leftJustified(20, ' '),
                                      QByteArray(27, 'X')};
    return "VR4200" + fields.join(',');
}
} // namespace

class TestFrameFormats : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The link needs no catalogue.
    void cleanupTestCase() { QVERIFY(!PluginsManager::hasInstance()); }
    void goldenFrames_data();
    void goldenFrames();
    void refusesPayloadsThatCannotBeFramed();
    void parseFrame_data();
    void parseFrame();
    void lengthErrorNamesBothLengths();
    void extractFrame_data();
    void extractFrame();
    void fieldHelpers();
    void sensorTextDropsControlBytes();
    void crcExemption_data();
    void crcExemption();
    void errorTextsHideWhatMayCarryThePassword_data();
    void errorTextsHideWhatMayCarryThePassword();
};

void TestFrameFormats::goldenFrames_data()
{
    QTest::addColumn<bool>("sharp");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QByteArray>("frame");
    // The expected frames are written out rather than computed, so a mistake in the CRC calculator
    // cannot cancel itself out by appearing on both sides.
    QTest::newRow("flash start") << false << QByteArray("FS00")
                                 << QByteArray(STX + QByteArray("000EFS00ADEF") + ETX);
    // An empty payload can be built: 0 + 10 gives "000A". Its inner part has only 8 characters,
    // though, fewer than the 12 parseFrame() accepts.
    QTest::newRow("empty") << false << QByteArray() << QByteArray(STX + QByteArray("000A2F73") + ETX);
    // This format has no length field; the CRC follows the payload directly, and the line feed
    // ends the frame.
    QTest::newRow("# IN") << true << QByteArray("IN") << QByteArray("#IND65B\n");
    QTest::newRow("# PD") << true << QByteArray("PD") << QByteArray("#PD3B88\n");
}

void TestFrameFormats::goldenFrames()
{
    QFETCH(bool, sharp);
    QFETCH(QByteArray, payload);
    QFETCH(QByteArray, frame);
    KCRC16Calculator crc;
    SafetyProtocolFormat safety(&crc);
    SharpProtocolFormat sharpFormat(&crc);
    // The cast gives both branches the common base type, since neither format converts to the
    // other. Binding a reference avoids a copy, and one test body serves both formats.
    AbstractProtocolFormat &format = sharp ? static_cast<AbstractProtocolFormat &>(sharpFormat)
                                           : safety;
    QCOMPARE(format.buildFrame(payload), frame);
}

void TestFrameFormats::refusesPayloadsThatCannotBeFramed()
{
    KCRC16Calculator crc;
    SafetyProtocolFormat safety(&crc);
    SharpProtocolFormat sharp(&crc);
    QSignalSpy safetyErrors(&safety, &AbstractProtocolFormat::error);
    // The limit is inclusive: a payload of exactly MaxPayloadSize fills a frame of MaxFrameSize,
    // and one character more is refused with an empty result.
    QCOMPARE(safety.buildFrame(QByteArray(SafetyProtocolFormat::MaxPayloadSize, 'A')).size(),
             SafetyProtocolFormat::MaxFrameSize);
    QVERIFY(safety.buildFrame(QByteArray(SafetyProtocolFormat::MaxPayloadSize + 1, 'A')).isEmpty());
    // An ETX inside the payload would end the frame early for the receiver, which cuts at that
    // byte.
    QVERIFY(safety.buildFrame(QByteArray("SW00") + ETX).isEmpty());
    // One error for each of the two refusals, and none for the payload that just fits.
    QCOMPARE(safetyErrors.count(), 2);
    // A line feed closes a "#" frame, so it is barred from that format's payload as ETX is from
    // the other.
    QVERIFY(sharp.buildFrame("CWNAME=1\n").isEmpty());
}

void TestFrameFormats::parseFrame_data()
{
    QTest::addColumn<bool>("sharp");
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<int>("error"); // 0: accepted
    QTest::addColumn<int>("errorTexts");
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QByteArray>("data");

    // Twelve characters are the shortest safety frame accepted: 4 of length, 4 of payload, 4 of
    // CRC. With 11 the parser stops before any other check and emits no error text, only
    // errorDetected.
    const QByteArray valid("000EFS00ADEF");
    QTest::newRow("valid") << false << valid << 0 << 0 << QByteArray("FS") << QByteArray("00");
    QTest::newRow("11 characters") << false << valid.left(11)
                                   << int(AbstractProtocolFormat::CommandMinError) << 0
                                   << QByteArray() << QByteArray();
    // The CRC is compared as text, so the right value in lower case is refused like a wrong one.
    QTest::newRow("lower-case CRC") << false << QByteArray("000EFS00adef")
                                    << int(AbstractProtocolFormat::CRCError) << 2 << QByteArray()
                                    << QByteArray();
    QTest::newRow("wrong CRC") << false << QByteArray("000EFS00ADEE")
                               << int(AbstractProtocolFormat::CRCError) << 2 << QByteArray()
                               << QByteArray();
    KCRC16Calculator crc;
    // The CRC is calculated over the false length, so it holds and the length check is what
    // refuses the frame. "000F" claims 15 where "FS00" needs 14.
    const QByteArray longLength = QByteArray("000FFS00") + crc.calculate("000FFS00", 4);
    QTest::newRow("length one too long") << false << longLength
                                         << int(AbstractProtocolFormat::CommandSizeError) << 2
                                         << QByteArray() << QByteArray();
    // Again the CRC is made to match, so that the unreadable length alone causes the refusal.
    QByteArray notANumber = "ZZZZFS00";
    notANumber += crc.calculate(notANumber, 4);
    QTest::newRow("length not a number") << false << notANumber
                                         << int(AbstractProtocolFormat::CommandSizeError) << 2
                                         << QByteArray() << QByteArray();
    // The frame arrives without its '#', yet the CRC includes it. Unlike the safety format, which
    // strips length, command and CRC from the data, this one hands on the whole text, command and
    // CRC included.
    QTest::newRow("# valid") << true << QByteArray("PD00") + crc.calculate("#PD00", 4) << 0 << 0
                             << QByteArray("PD")
                             << QByteArray("PD00") + crc.calculate("#PD00", 4);
    // The lower limit is 8 characters here, as there are no length digits.
    QTest::newRow("# 7 characters") << true << QByteArray("PD00ABC")
                                    << int(AbstractProtocolFormat::CommandMinError) << 0
                                    << QByteArray() << QByteArray();
    QTest::newRow("# wrong CRC") << true << QByteArray("PD000000")
                                 << int(AbstractProtocolFormat::CRCError) << 2 << QByteArray()
                                 << QByteArray();
}

void TestFrameFormats::parseFrame()
{
    QFETCH(bool, sharp);
    QFETCH(QByteArray, frame);
    QFETCH(int, error);
    QFETCH(int, errorTexts);
    QFETCH(QByteArray, command);
    QFETCH(QByteArray, data);
    KCRC16Calculator crc;
    SafetyProtocolFormat safety(&crc);
    SharpProtocolFormat sharpFormat(&crc);
    AbstractProtocolFormat &format = sharp ? static_cast<AbstractProtocolFormat &>(sharpFormat)
                                           : safety;
    QSignalSpy detected(&format, &AbstractProtocolFormat::errorDetected);
    QSignalSpy texts(&format, &AbstractProtocolFormat::error);

    const ReceivedEventArgs reply = format.parseFrame(frame);
    // A refused frame must come back with both command and data empty; its rows expect exactly
    // that.
    QCOMPARE(reply.command, command);
    QCOMPARE(reply.data, data);
    // A refusal is signalled once, whatever the number of error texts that go with it.
    QCOMPARE(detected.count(), error ? 1 : 0);
    if (error)
        QCOMPARE(detected.first().first().toInt(), error);
    QCOMPARE(texts.count(), errorTexts);
}

void TestFrameFormats::lengthErrorNamesBothLengths()
{
    KCRC16Calculator crc;
    SafetyProtocolFormat format(&crc);
    QSignalSpy texts(&format, &AbstractProtocolFormat::error);
    // The field "000F" is shown in decimal, as raw:15. The CRC matches, so parsing gets as far as
    // the length.
    const QByteArray body("000FFS00");
    format.parseFrame(body + crc.calculate(body, 4));
    QCOMPARE(texts.count(), 2);
    QCOMPARE(texts.at(1).at(0).toString(), QStringLiteral("Commandsize error"));
    QCOMPARE(texts.at(1).at(1).toString(), QStringLiteral("cmd:000FFS00 raw:15 correct:9"));
}

void TestFrameFormats::extractFrame_data()
{
    QTest::addColumn<QByteArray>("buffer");
    QTest::addColumn<bool>("removeConsumed");
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<QByteArray>("left");

    // Noise on both sides of the frame: consuming it removes "xx" along with the frame and leaves
    // "yy" for the next call, while keeping it leaves the buffer untouched.
    const QByteArray whole = "xx" + (STX + QByteArray("000EFS00ADEF") + ETX) + "yy";
    QTest::newRow("framed, consumed") << whole << true << QByteArray("000EFS00ADEF") << QByteArray("yy");
    QTest::newRow("framed, kept") << whole << false << QByteArray("000EFS00ADEF") << whole;
    // An ETX ahead of the first STX closes nothing. What precedes the STX is dropped, and the rest
    // stays as the start of a frame still arriving.
    QTest::newRow("footer before header")
        << (ETX + QByteArray("ab") + STX + "cd") << true << QByteArray() << (STX + QByteArray("cd"));
    // Without an STX no later byte could complete these, so the buffer is emptied.
    QTest::newRow("no header") << QByteArray("abc" + QByteArray(1, ETX)) << true << QByteArray()
                               << QByteArray();
    QTest::newRow("no footer") << (STX + QByteArray("000E")) << true << QByteArray()
                               << (STX + QByteArray("000E"));
    // The frame runs from the first STX, and the second one stays in it as content. QByteArray(1,
    // STX) is needed because "ab" + STX would add a number to a pointer.
    QTest::newRow("second header inside")
        << (STX + QByteArray("ab") + STX + "cd" + ETX) << true << QByteArray("ab" + QByteArray(1, STX) + "cd")
        << QByteArray();
}

void TestFrameFormats::extractFrame()
{
    QFETCH(QByteArray, buffer);
    QFETCH(bool, removeConsumed);
    QFETCH(QByteArray, frame);
    QFETCH(QByteArray, left);
    // Cutting needs no CRC calculator; the checks belong to parseFrame().
    SafetyProtocolFormat format;
    QSignalSpy complete(&format, &AbstractProtocolFormat::CompleteCommand);
    // The buffer is changed in place, which is why it is compared separately afterwards.
    QCOMPARE(format.extractFrame(buffer, removeConsumed), frame);
    QCOMPARE(buffer, left);
    QCOMPARE(complete.count(), frame.isEmpty() ? 0 : 1);
}

void TestFrameFormats::fieldHelpers()
{
    // Hex is read as two's complement at the width of the type, so the top bit makes the value
    // negative.
    QCOMPARE(hexToInt16("FFFF"), qint16(-1));
    QCOMPARE(hexToInt16("8000"), qint16(-32768));
    // With a width of 2 the flag picks the end: true reads the last two digits, false the first
    // two.
    QCOMPARE(hexFieldToInt("12AB", 2, true), 0xAB);
    QCOMPARE(hexFieldToInt("12AB", 2, false), 0x12);
    QCOMPARE(hexFieldToInt("12AB"), 0x12AB);
    // One bad digit voids the whole field: the result is 0, not the 0x12 that could still be read.
    // A caller cannot tell this from a genuine zero.
    QCOMPARE(hexFieldToInt("12XY"), 0);
    QCOMPARE(hexToLong("FFFFFFFF"), qint32(-1));
    QCOMPARE(hexToLongLong("123456789A"), qint64(0x123456789A));
    QCOMPARE(hexToLong("nope"), 0);
    QCOMPARE(toPaddedHex(0x1A, 4), QByteArray("001A"));
    // toPaddedHex() only fills up, so a large value overruns the width; toFixedHex() keeps the
    // lowest digits and holds the width, also for negative numbers.
    QCOMPARE(toPaddedHex(0x12345, 4), QByteArray("12345"));
    QCOMPARE(toFixedHex(0x12345, 4), QByteArray("2345"));
    QCOMPARE(toFixedHex(-1, 4), QByteArray("FFFF"));
    QByteArray reply("00AB1234");
    // Each call removes what it returns, so successive calls walk through the reply. Asking for
    // more than is left yields the remainder.
    QCOMPARE(takeLeft(2, reply), QByteArray("00"));
    QCOMPARE(takeLeft(2, reply), QByteArray("AB"));
    QCOMPARE(takeLeft(10, reply), QByteArray("1234"));
    QVERIFY(reply.isEmpty());
}

void TestFrameFormats::sensorTextDropsControlBytes()
{
    // The literals are split because a hex escape takes in every hex digit that follows: "\x02B"
    // would be one character, not two.
    QCOMPARE(toSensorText(QStringLiteral("A\x02" "B\x03\nC\x7F" "D")), QByteArray("ABCD"));
    // The text becomes Latin-1, where ü is the single byte FC; the euro sign has no place there
    // and turns into '?'.
    QCOMPARE(toSensorText(QString::fromUtf8("Bühne €")), QByteArray("B\xFChne ?"));
}

void TestFrameFormats::crcExemption_data()
{
    QTest::addColumn<int>("connectionType");
    QTest::addColumn<bool>("pairStored");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<bool>("breakLength");
    QTest::addColumn<bool>("accepted");

    // The exemption needs TCP and the right product and firmware. These come either from the
    // version reply itself or from what the connection has stored, in which case it extends to
    // other replies.
    const QByteArray exempt = versionPayload("ZEB-05VN", "02.04.01r");
    QTest::newRow("TCP, version reply of the pair") << 2 << false << exempt << false << true;
    QTest::newRow("TCP, version reply of another firmware")
        << 2 << false << versionPayload("ZEB-05VN", "02.04.02") << false << false;
    QTest::newRow("serial, version reply of the pair") << 1 << false << exempt << false << false;
    QTest::newRow("TCP, pair stored, any reply") << 2 << true << QByteArray("NM0000") << false << true;
    QTest::newRow("TCP, pair stored, length still checked")
        << 2 << true << QByteArray("NM0000") << true << false;
    QTest::newRow("serial, pair stored") << 1 << true << QByteArray("NM0000") << false << false;
}

void TestFrameFormats::crcExemption()
{
    QFETCH(int, connectionType);
    QFETCH(bool, pairStored);
    QFETCH(QByteArray, payload);
    QFETCH(bool, breakLength);
    QFETCH(bool, accepted);

    FakeConnection link;
    link.type = KConnectionType(connectionType);
    if (pairStored)
        link.setIdentifiedSensor(QStringLiteral("ZEB-05VN"), QStringLiteral("02.04.01r"));
    QByteArray frame = safetyInner(payload);
    frame.replace(frame.size() - 4, 4, "0000"); // the exempted sensor's CRC is not valid
    // The true length is payload + 10; one more breaks the length field while leaving the frame's
    // size alone.
    if (breakLength)
        frame.replace(0, 4, toPaddedHex(payload.size() + 11, 4));

    KCRC16Calculator crc;
    SafetyProtocolFormat format(&crc);
    format.setConnection(&link);
    QSignalSpy traced(&format, &AbstractProtocolFormat::warn);
    const ReceivedEventArgs reply = format.parseFrame(frame);
    QCOMPARE(!reply.isEmpty(), accepted);
    // Every frame taken without its CRC check leaves a trace.
    QCOMPARE(traced.count() > 0, accepted || breakLength);
}

void TestFrameFormats::errorTextsHideWhatMayCarryThePassword_data()
{
    QTest::addColumn<bool>("sharp");
    QTest::addColumn<bool>("exempt");
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QByteArray>("detected");

    const QString crcs = QStringLiteral("raw:****, correct:****");
    QByteArray badCrc = safetyInner("SM1234567800");
    // Picks a value that differs from the real CRC even if that happens to be "0000".
    badCrc.replace(badCrc.size() - 4, 4, badCrc.endsWith("0000") ? "1111" : "0000");
    // A frame that fails its CRC can be a piece of any frame: nothing of it shows.
    QTest::newRow("wrong CRC") << false << false << badCrc
                               << QStringList { "data: " + QString(20, '*'), "CRC error: " + crcs }
                               << QByteArray(20, '*');
    // Its CRC held, so its command letters can be trusted, but not its layout.
    KCRC16Calculator crc;
    // Twelve characters of payload need 12 + 10 = 22, "0016"; "0017" claims 23. The first six
    // characters, length and command, stay readable and the other ten are masked.
    const QByteArray wrongLength("0017SM1234567800");
    QTest::newRow("wrong length, CRC held")
        << false << false << wrongLength + crc.calculate(wrongLength, 4)
        << QStringList { "data: 0017SM**********",
                         "Commandsize error: cmd:0017SM********** raw:23 correct:17" }
        << QByteArray("0017SM**********");
    // With the CRC unchecked not even the command letters are reliable, so all 16 characters and
    // both lengths are starred. The warning comes first, as the CRC question is settled before the
    // length.
    QTest::newRow("wrong length, CRC not checked")
        << false << true << wrongLength + "0000"
        << QStringList { "CRC not checked: " + crcs, "data: " + QString(16, '*'),
                         "Commandsize error: cmd:" + QString(16, '*') + " raw:* correct:*" }
        << QByteArray(16, '*');
    // Cut out of a version reply at a '#' in the product and a line feed in the password.
    const QByteArray cut("B-05VN  ,02.04.05  ,123");
    // The text leaves out the last four characters, taken as CRC, so 23 - 4 = 19 stars follow the
    // '#'. The bytes sent with errorDetected mask all 23.
    QTest::newRow("# frame cut out of a version reply")
        << true << false << cut
        << QStringList { "CheckData: #" + QString(cut.size() - 4, '*'), "CRC error: " + crcs }
        << QByteArray(cut.size(), '*');
}

void TestFrameFormats::errorTextsHideWhatMayCarryThePassword()
{
    QFETCH(bool, sharp);
    QFETCH(bool, exempt);
    QFETCH(QByteArray, frame);
    QFETCH(QStringList, texts);
    QFETCH(QByteArray, detected);
    FakeConnection link;
    if (exempt) {
        link.type = KEthernetConnectionType;
        link.setIdentifiedSensor(QStringLiteral("ZEB-05VN"), QStringLiteral("02.04.01r"));
    }
    KCRC16Calculator crc;
    SafetyProtocolFormat safety(&crc);
    safety.setConnection(&link);
    SharpProtocolFormat sharpFormat(&crc);
    AbstractProtocolFormat &format
        = sharp ? static_cast<AbstractProtocolFormat &>(sharpFormat) : safety;
    QStringList emitted;
    // One list takes both signals, since two separate spies would lose the order between warnings
    // and errors that the rows prescribe.
    const auto record = [&](const QString &header, const QString &message) {
        emitted << header + ": " + message;
    };
    connect(&format, &AbstractProtocolFormat::error, this, record);
    connect(&format, &AbstractProtocolFormat::warn, this, record);
    QSignalSpy detectedSpy(&format, &AbstractProtocolFormat::errorDetected);

    QVERIFY(format.parseFrame(frame).isEmpty());
    QCOMPARE(emitted, texts);
    QCOMPARE(detectedSpy.count(), 1);
    // The signal's second argument carries the frame too, so it has to be masked just like the
    // texts.
    QCOMPARE(detectedSpy.first().at(1).toByteArray(), detected);
}

VAROLAN_TEST(TestFrameFormats)
#include "tst_frameformats.moc"
