#include "files/linescrambler.h"
#include "testregistry.h"

#include <QtTest>

class TestLineScrambler : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void scramblesByteByByteWithTheRepeatingKey();
    void unscramblesDigitPairs_data();
    void unscramblesDigitPairs();
    void emptyKeyOrDataGivesNothing();
    void keysOfEveryLengthWrapAnywhere();
    void keyIsASettingWithItsDefault();
};

void TestLineScrambler::scramblesByteByByteWithTheRepeatingKey()
{
    const QByteArray key("Wulfo");
    // 'a' ^ 'W' = 0x36, 'b' ^ 'u' = 0x17, 'c' ^ 'l' = 0x0f: two lower-case digits a byte.
    QCOMPARE(scrambleLine(key, "abc"), QByteArray("36170f"));
    QCOMPARE(unscrambleLine(key, "36170f"), QByteArray("abc"));
    // Index 5 takes key byte 0 again; every byte value survives the round trip.
    QCOMPARE(scrambleLine(key, "aaaaaa").mid(10, 2), scrambleLine(key, "a"));
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QByteArray text = scrambleLine(key, all);
    QCOMPARE(text.size(), 512);
    QCOMPARE(text, text.toLower());
    QCOMPARE(unscrambleLine(key, text), all);
}

void TestLineScrambler::unscramblesDigitPairs_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("plain");
    // A trailing odd digit is ignored; a pair that is not hexadecimal counts as 0, which leaves
    // the key byte; upper- and lower-case digits read alike.
    QTest::newRow("odd length 7") << QByteArray("36170f3") << QByteArray("abc");
    QTest::newRow("zz is the key byte") << QByteArray("zz") << QByteArray("W");
    QTest::newRow("zz at index 1") << QByteArray("36zz") << QByteArray("au");
    QTest::newRow("upper case") << QByteArray("4A") << QByteArray(1, char(0x4a ^ 'W'));
    QTest::newRow("lower case") << QByteArray("4a") << QByteArray(1, char(0x4a ^ 'W'));
    // The same inside a line long enough to be read eight bytes at a time.
    QByteArray longText = scrambleLine("Wulfo", "abcdefghijklmnopq");
    longText.replace(10, 2, "zz");
    QTest::newRow("zz at index 5 of 17") << longText << QByteArray("abcdeWghijklmnopq");
    // Read as text, bytes above 127 are Latin-1 and the text ends at a zero byte.
    const QByteArray latin1("a\xe9\0b", 4);
    QTest::newRow("latin-1 and zero") << scrambleLine("Wulfo", latin1) << latin1;
}

void TestLineScrambler::unscramblesDigitPairs()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, plain);
    QCOMPARE(unscrambleLine("Wulfo", text), plain);
    QCOMPARE(unscrambleLineText("Wulfo", text), QString::fromLatin1(plain));
}

void TestLineScrambler::emptyKeyOrDataGivesNothing()
{
    QCOMPARE(scrambleLine(QByteArray(), "abc"), QByteArray());
    QCOMPARE(unscrambleLine(QByteArray(), "36170f"), QByteArray());
    QCOMPARE(scrambleLine("Wulfo", QByteArray()), QByteArray());
    QCOMPARE(unscrambleLine("Wulfo", QByteArray()), QByteArray());
    QCOMPARE(unscrambleLineText(QByteArray(), "36170f"), QString());
    QCOMPARE(unscrambleLineText("Wulfo", QByteArray()), QString());
}

void TestLineScrambler::keysOfEveryLengthWrapAnywhere()
{
    // Keys shorter and longer than the eight bytes the reader takes at a time, lines ending
    // inside and between those eight: every byte comes back, and nothing is written past the
    // line's end.
    for (int keyLength : { 1, 2, 3, 5, 7, 8, 9, 16, 17 }) {
        QByteArray key;
        for (int i = 0; i < keyLength; ++i)
            key.append(char(0x41 + 7 * i));
        for (int length = 0; length <= 41; ++length) {
            QByteArray plain;
            for (int i = 0; i < length; ++i)
                plain.append(char((i * 37 + keyLength) & 0xff));
            const QByteArray text = scrambleLine(key, plain);
            QByteArray out(length + 4, '#');
            QCOMPARE(unscrambleLineInto(key, text.constData(), text.size(), out.data()), length);
            QCOMPARE(out.left(length), plain);
            QCOMPARE(out.mid(length), QByteArray(4, '#'));
            QCOMPARE(unscrambleLine(key, text + '3'), plain);
        }
    }
}

void TestLineScrambler::keyIsASettingWithItsDefault()
{
    const QByteArray saved = qgetenv("VAROLAN_LINE_KEY");
    qunsetenv("VAROLAN_LINE_KEY");
    QCOMPARE(lineScramblerKey(), QByteArray("Wulfo"));
    qputenv("VAROLAN_LINE_KEY", "Other");
    QCOMPARE(lineScramblerKey(), QByteArray("Other"));
    if (saved.isEmpty())
        qunsetenv("VAROLAN_LINE_KEY");
    else
        qputenv("VAROLAN_LINE_KEY", saved);
}

VAROLAN_TEST(TestLineScrambler)
#include "tst_linescrambler.moc"
