#include "link/ksecretmask.h"
#include "testregistry.h"

#include "simcrc.h"

#include <QtTest>

namespace {
const QByteArray Crc("****");

QByteArray lengthField(int payloadSize)
{
    return QByteArray::number(payloadSize + 10, 16).toUpper().rightJustified(4, '0');
}

// A frame with its true CRC, or with the text given in place of it.
QByteArray framed(const QByteArray &payload, const QByteArray &crc = QByteArray())
{
    const QByteArray body = lengthField(payload.size()) + payload;
    return '\x02' + body + (crc.isNull() ? SimCrc::text(body) : crc) + '\x03';
}

// A version reply as the simulated sensor lays it out: fixed-width texts separated by ','.
QByteArray versionReply(const QByteArray &product, const QByteArray &password)
{
    return "VR0000" + product.leftJustified(20, ' ') + ','
        + QByteArray("02.04.05").leftJustified(20, ' ') + ',' + password
        + ",0 ,00000000,SIM00000001";
}

QByteArray stars(int count)
{
    return QByteArray(count, '*');
}
} // namespace

class TestSecretMask : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void masksSecretAndCrcByStructure_data();
    void masksSecretAndCrcByStructure();
    void brokenCarrierIsMaskedWhole_data();
    void brokenCarrierIsMaskedWhole();
    void piecesGiveTheWholeStreamResult();
    void holdsBackOnlyCarryingFrames();
    void payloadsAndErrorTexts();
};

void TestSecretMask::masksSecretAndCrcByStructure_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QByteArray>("maskedPayload"); // null: the frame is left as it is

    const QByteArray product("ZEB-05VN");
    const QByteArray visible = "VR0000" + product.leftJustified(20, ' ') + ','
        + QByteArray("02.04.05").leftJustified(20, ' ') + ',';
    QTest::newRow("setting mode request") << QByteArray("SM12345678") << QByteArray("SM********");
    QTest::newRow("setting mode reply") << QByteArray("SM1234567800") << QByteArray("SM********00");
    QTest::newRow("password change") << QByteArray("UW0087654321") << QByteArray("UW00********");
    QTest::newRow("password change reply")
        << QByteArray("UW008765432100") << QByteArray("UW00********00");
    // The password may hold any byte, frame markers included.
    for (const QByteArray &password : { QByteArray("12\x02"
                                                   "45678"),
                                        QByteArray("1234\x03"
                                                   "678"),
                                        QByteArray("123\n5678"), QByteArray("12#45678") }) {
        QTest::addRow("setting mode, password %s", password.toHex().constData())
            << "SM" + password << QByteArray("SM********");
        const QByteArray reply = versionReply(product, password);
        QTest::addRow("version reply, password %s", password.toHex().constData())
            << reply << visible + stars(reply.size() - visible.size());
    }
    // Everything after the second ',' is hidden, so a ',' in the password or the product
    // only hides more.
    const QByteArray comma = versionReply(product, "1234,678");
    QTest::newRow("version reply, ',' in password")
        << comma << visible + stars(comma.size() - visible.size());
    const QByteArray productComma = versionReply("ZEB,05VN", "12345678");
    const int secondComma = productComma.indexOf(',', productComma.indexOf(',') + 1) + 1;
    QTest::newRow("version reply, ',' in product")
        << productComma
        << productComma.left(secondComma) + stars(productComma.size() - secondComma);
    QTest::newRow("version request") << QByteArray("VR42") << QByteArray();
    QTest::newRow("status-only version reply") << QByteArray("VR4290") << QByteArray("VR4290");
    QTest::newRow("other command") << QByteArray("SW0012345678") << QByteArray();
}

void TestSecretMask::masksSecretAndCrcByStructure()
{
    QFETCH(QByteArray, payload);
    QFETCH(QByteArray, maskedPayload);
    const QByteArray frame = framed(payload);
    const QByteArray expected = maskedPayload.isNull() ? frame : framed(maskedPayload, Crc);
    // A frame before and after shows that the mask ends with the frame.
    const QByteArray around = framed("NM00");
    QCOMPARE(KSecretMask::maskFrames(around + frame + around), around + expected + around);
}

void TestSecretMask::brokenCarrierIsMaskedWhole_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("visible"); // leading bytes left as they are

    const QByteArray version = framed(versionReply("ZEB-05VN", "12345678"));
    QTest::newRow("wrong CRC") << framed("SM12345678", "ABCD") << 7;
    QTest::newRow("no STX") << framed("SM12345678").mid(1) << 6;
    QByteArray noEtx = framed("SM12345678");
    noEtx.chop(1);
    QTest::newRow("no ETX, another frame follows") << noEtx + framed("NM00") << 7;
    // A comma lost on the way moves the password behind the second ','.
    QByteArray lostComma = version;
    lostComma.remove(lostComma.indexOf(','), 1);
    QTest::newRow("version reply missing a comma") << lostComma << 7;
    QTest::newRow("length field too small") << QByteArray("\x02"
                                                          "0010SM12345678ABCD\x03")
                                            << 7;
    QTest::newRow("length field too large") << QByteArray("\x02"
                                                          "FFFFSM12345678ABCD\x03")
                                            << 7;
    QTest::newRow("torn frame, then a carrier") << QByteArray("\x02"
                                                              "00")
            + framed("SM11112222", "ABCD") << 10;
    QTest::newRow("cut off") << framed("SM12345678").left(12) << 7;
}

void TestSecretMask::brokenCarrierIsMaskedWhole()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, visible);
    const QByteArray masked = KSecretMask::maskFrames(bytes);
    QCOMPARE(masked.size(), bytes.size());
    QCOMPARE(masked.left(visible), bytes.left(visible));
    // Up to the end of the longest frame the command can have, or of the bytes.
    const int end = qMin(bytes.size(), visible + (bytes.contains("VR") ? 255 : 32) + 2);
    QCOMPARE(masked.mid(visible, end - visible), stars(end - visible));
}

void TestSecretMask::piecesGiveTheWholeStreamResult()
{
    // A scan-sized frame of hex digits first: the bulk of a link's bytes, passed on in runs.
    QByteArray scan = "AR00";
    for (int i = 0; scan.size() < 600; ++i)
        scan += QByteArray::number(i * 37 % 0x10000, 16).toUpper().rightJustified(4, '0');
    const QByteArray stream = framed(scan) + framed("NM00")
        + framed(versionReply("ZE#B,05VN",
                              "1\x03"
                              "3\x02"
                              "5,7\n"))
        + framed("SM87654321") + QByteArray("#IN00ABCD\n") + framed("SM8765", "ABCD")
        + framed("UW0011112222");
    const QByteArray whole = KSecretMask::maskFrames(stream);
    for (const QByteArray secret : { "87654321", "11112222",
                                     "3\x02"
                                     "5," })
        QVERIFY(!whole.contains(secret));
    for (int pieceSize : { 1, 2, 3, 4, 5, 6, 7, 8, 9, 13, 64, 611, 4096 }) {
        KSecretMask mask;
        QByteArray out;
        for (int at = 0; at < stream.size(); at += pieceSize)
            out += mask.mask(stream.mid(at, pieceSize));
        out += mask.flush();
        QCOMPARE(out, whole);
    }
}

void TestSecretMask::holdsBackOnlyCarryingFrames()
{
    KSecretMask mask;
    const QByteArray other = framed("SR0000ABCDEF12");
    QCOMPARE(mask.mask(other), other);
    const QByteArray carrier = framed("SM12345678");
    // The head up to the command letters goes out; the rest waits for the frame's end.
    QCOMPARE(mask.mask(carrier.left(12)), carrier.left(7));
    QCOMPARE(mask.mask(carrier.mid(12)), framed("SM********", Crc).mid(7));
    // A carrier cut off by the end of the stream comes out masked whole.
    QCOMPARE(mask.mask(carrier.left(12)), carrier.left(7));
    QCOMPARE(mask.flush(), stars(5));
    // A reset forgets a pending frame.
    mask.mask(carrier.left(12));
    mask.reset();
    QCOMPARE(mask.mask(other), other);
}

void TestSecretMask::payloadsAndErrorTexts()
{
    QCOMPARE(KSecretMask::maskPayload("SM12345678"), QByteArray("SM********"));
    QCOMPARE(KSecretMask::maskPayload("UW0012345678"), QByteArray("UW00********"));
    QCOMPARE(KSecretMask::maskPayload("FS00"), QByteArray("FS00"));
    QCOMPARE(KSecretMask::maskCarrierWhole("0016SM1234567800", 4), QByteArray("0016SM**********"));
    QCOMPARE(KSecretMask::maskCarrierWhole("0016SR1234567800", 4), QByteArray("0016SR1234567800"));
    QCOMPARE(KSecretMask::maskCarrierWhole("00", 4), QByteArray("**"));
    QCOMPARE(KSecretMask::maskUnverified("5678,0"), QByteArray("******"));
}

VAROLAN_TEST(TestSecretMask)
#include "tst_secretmask.moc"
