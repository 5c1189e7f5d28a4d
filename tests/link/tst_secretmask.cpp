#include "link/ksecretmask.h"
#include "testregistry.h"

#include <QtTest>

namespace {
QByteArray framed(const QByteArray &payload)
{
    return '\x02' + QByteArray::number(payload.size() + 10, 16).toUpper().rightJustified(4, '0')
        + payload + "ABCD" + '\x03';
}
} // namespace

class TestSecretMask : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void masksPasswords_data();
    void masksPasswords();
    void followsFramesAcrossPieces();
    void masksBarePayloadsAndBodies();
};

void TestSecretMask::masksPasswords_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("masked");

    QTest::newRow("setting mode request") << framed("SM12345678") << framed("SM********");
    QTest::newRow("setting mode reply") << framed("SM1234567860") << framed("SM********60");
    QTest::newRow("password change") << framed("UW0087654321") << framed("UW00********");
    QTest::newRow("version reply") << framed("VR4200ZEB-05VN ,02.04.01r ,12345678,0 ,SN")
                                   << framed("VR4200ZEB-05VN ,02.04.01r ,********,0 ,SN");
    QTest::newRow("version request") << framed("VR42") << framed("VR42");
    QTest::newRow("other command") << framed("SW0012345678") << framed("SW0012345678");
    QTest::newRow("# frame") << QByteArray("#CWSM12345678=1ABCD\n") << QByteArray("#CWSM12345678=1ABCD\n");
    QTest::newRow("two frames") << framed("NM00") + framed("SM87654321")
                                << framed("NM00") + framed("SM********");
    QTest::newRow("torn frame, then a whole one")
        << QByteArray("\x02" "00") + framed("SM11112222") << QByteArray("\x02" "00") + framed("SM********");
}

void TestSecretMask::masksPasswords()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, masked);
    QCOMPARE(KSecretMask::maskFrames(bytes), masked);
}

void TestSecretMask::followsFramesAcrossPieces()
{
    const QByteArray stream = framed("VR4200ZEB-05VN ,02.04.01r ,12345678,0 ,SN") + framed("SM12345678");
    for (int pieceSize = 1; pieceSize <= 7; ++pieceSize) {
        KSecretMask mask;
        QByteArray out;
        for (int at = 0; at < stream.size(); at += pieceSize)
            out += mask.mask(stream.mid(at, pieceSize));
        QVERIFY2(!out.contains("12345678"), out.constData());
        QCOMPARE(out.size(), stream.size());
    }
}

void TestSecretMask::masksBarePayloadsAndBodies()
{
    QCOMPARE(KSecretMask::maskPayload("SM12345678"), QByteArray("SM********"));
    QCOMPARE(KSecretMask::maskPayload("UW0012345678"), QByteArray("UW00********"));
    QCOMPARE(KSecretMask::maskPayload("FS00"), QByteArray("FS00"));
    QCOMPARE(KSecretMask::maskFrameBody("0014SM12345678ABCD"), QByteArray("0014SM********ABCD"));
}

VAROLAN_TEST(TestSecretMask)
#include "tst_secretmask.moc"
