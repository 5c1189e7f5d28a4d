#include "testregistry.h"

#include "link/hexfields.h"
#include "protocol/replyfieldreader.h"

#include <QtTest>

// The one reader of reply fields: every shape reads as the hexadecimal field readers of the
// link layer do, short and malformed fields included, in both of its modes.
class TestReplyFieldReader : public QObject
{
    Q_OBJECT
private slots:
    void valuesReadAsTheFieldParserDoes_data();
    void valuesReadAsTheFieldParserDoes();
    void speedsAndGaps();
    void bitsAndDigitFlags();
    void cuttingReaderHandsTheRestOn();
};

void TestReplyFieldReader::valuesReadAsTheFieldParserDoes_data()
{
    QTest::addColumn<QByteArray>("field");
    for (const char *field :
         { "0",    "1",    "01",      "0001",    "00FF", "ff",       "7FFF",     "FFFF",
           "8000", "FC18", "1234567", "FFFFFFF", "",     " 1",       "1 ",       "+1",
           "-1",   "0x1",  "G1",      "1G",      "\x01", "FFFFFFFF", "123456789" })
        QTest::newRow(field) << QByteArray(field);
}

// The fast path for plain digits must not change a value the general parser gives.
void TestReplyFieldReader::valuesReadAsTheFieldParserDoes()
{
    QFETCH(QByteArray, field);
    ReplyFieldReader values(field);
    QCOMPARE(values.value(field.size()), hexFieldToInt(field));
    ReplyFieldReader flags(field);
    QCOMPARE(flags.flag(field.size()), hexFieldToInt(field) == 1);
    if (field.size() <= 4) {
        ReplyFieldReader speeds(field);
        QCOMPARE(speeds.speed(), int(hexToInt16(field)));
    }
}

void TestReplyFieldReader::speedsAndGaps()
{
    ReplyFieldReader fields("FC187FFF03E8");
    QCOMPARE(fields.presentSpeed(), std::optional<int>(-1000));
    QCOMPARE(fields.presentSpeed(), std::optional<int>());
    QCOMPARE(fields.presentSpeed(), std::optional<int>(1000));
    // Past the end: an empty field reads as 0, a speed like any other.
    QCOMPARE(fields.presentSpeed(), std::optional<int>(0));
    QVERIFY(fields.atEnd());
}

void TestReplyFieldReader::bitsAndDigitFlags()
{
    ReplyFieldReader fields("0005"
                            "1021");
    QCOMPARE(fields.bits(4, 4), QList<bool>({ true, false, true, false }));
    QCOMPARE(fields.digitFlags(4), QList<bool>({ true, false, false, true }));
    // Past the end of the record there are no flags to give.
    QCOMPARE(fields.digitFlags(2), QList<bool>());
    ReplyFieldReader shortBits("Z");
    QCOMPARE(shortBits.bits(2, 3), QList<bool>({ false, false, false }));
}

void TestReplyFieldReader::cuttingReaderHandsTheRestOn()
{
    QByteArray text = "01FC18AB";
    {
        ReplyFieldReader first(&text);
        QVERIFY(first.flag(2));
        QCOMPARE(text, QByteArray("FC18AB"));
    }
    ReplyFieldReader second(&text);
    QCOMPARE(second.speed(), -1000);
    QCOMPARE(second.remaining(), 2);
    QCOMPARE(second.take(5), QByteArray("AB"));
    QVERIFY(text.isEmpty());
    QCOMPARE(second.value(2), 0);

    // A field the plain path refuses is passed once, whole, by either kind of reader.
    QByteArray odd = " 1-1G105";
    ReplyFieldReader copy(odd);
    ReplyFieldReader cutting(&odd);
    for (ReplyFieldReader *reader : { &copy, &cutting }) {
        QCOMPARE(reader->value(2), hexFieldToInt(" 1"));
        QCOMPARE(reader->speed(), int(hexToInt16("-1G1")));
        QCOMPARE(reader->value(2), 5);
        QVERIFY(reader->atEnd());
    }
}

VAROLAN_TEST(TestReplyFieldReader)
#include "tst_replyfieldreader.moc"
