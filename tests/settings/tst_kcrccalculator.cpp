/*
 * Checks the CRC-16 and CRC-32 calculators against known check values and a slow bitwise
 * reference, and compares the two ways of calling them. configure() sets mode, start value, final
 * complement and byte swap; calculate() sums one buffer into upper-case hex text of at least the
 * given width. For data that arrives in pieces, start() yields a register, update() carries it
 * over each piece, and finish() turns it into the text, and both routes must agree.
 */
#include "settings/kcrc16calculator.h"
#include "settings/kcrc32calculator.h"
#include "testregistry.h"

#include <QtTest>

class TestKCRCCalculator : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void knownValues_data();
    void knownValues();
    void emptyInputGoesThroughComplementAndSwap();
    void reconfigureBackGivesFreshResults();
    void reflectedSumsMatchABitwiseReference();
    void piecesSumAsTheirJoin_data();
    void piecesSumAsTheirJoin();
};

namespace {
// The reflected register walked bit by bit, as the polynomial defines it: no tables.
quint32 bitwiseReflected(const QByteArray &data, quint32 reflectedPolynomial, quint32 initial,
                         int bits)
{
    // A shift by 32 on a 32-bit value is undefined, so the full width has its own branch.
    const quint32 mask = bits == 32 ? 0xFFFFFFFFu : (1u << bits) - 1u;
    quint32 reg = initial & mask;
    for (const char c : data) {
        // char may be signed; without the cast a byte such as 0x80 would be sign-extended and flip
        // the upper bits too.
        reg ^= quint8(c);
        for (int bit = 0; bit < 8; ++bit)
            reg = (reg & 1u) ? (reg >> 1) ^ reflectedPolynomial : reg >> 1;
    }
    return reg & mask;
}
} // namespace

void TestKCRCCalculator::knownValues_data()
{
    // Picks the calculator, 16 for CRC-16 and any other value for CRC-32; mode 1 is reflected and
    // 0 is normal.
    QTest::addColumn<int>("bits");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("mode");
    QTest::addColumn<uint>("initial");
    QTest::addColumn<bool>("complement");
    QTest::addColumn<bool>("swap");
    QTest::addColumn<int>("width");
    QTest::addColumn<QByteArray>("expected");

    const QByteArray check("123456789");
    // CRC-16/KERMIT and the reflected CRC-32 register without inversions.
    QTest::newRow("crc16 kermit") << 16 << check << 1 << 0u << false << false << 4
                                  << QByteArray("2189");
    QTest::newRow("crc32 reflected")
        << 32 << check << 1 << 0u << false << false << 8 << QByteArray("2DFD2D88");
    // Common CRC-32 (init and final inversion) and CRC-16/XMODEM (normal, init 0).
    QTest::newRow("crc32 common") << 32 << check << 1 << 0xFFFFFFFFu << true << false << 8
                                  << QByteArray("CBF43926");
    QTest::newRow("crc16 xmodem") << 16 << check << 0 << 0u << false << false << 4
                                  << QByteArray("31C3");
    QTest::newRow("crc32 bzip2 normal")
        << 32 << check << 0 << 0xFFFFFFFFu << true << false << 8 << QByteArray("FC891918");
    // The same sum as the first case, 2189, with its bytes exchanged after the calculation: 21 89
    // becomes 89 21.
    QTest::newRow("crc16 swapped")
        << 16 << check << 1 << 0u << false << true << 4 << QByteArray("8921");
    QTest::newRow("crc32 swapped")
        << 32 << check << 1 << 0u << false << true << 8 << QByteArray("882DFD2D");
    // Width pads but never cuts; letters are upper case; high bytes are unsigned.
    QTest::newRow("narrow width") << 16 << check << 1 << 0u << false << false << 2
                                  << QByteArray("2189");
    QTest::newRow("wide width") << 16 << check << 1 << 0u << false << false << 6
                                << QByteArray("002189");
    QTest::newRow("high bytes") << 16 << QByteArray("\xff\x80", 2) << 1 << 0u << false << false << 4
                                << QByteArray("7BC8");
}

void TestKCRCCalculator::knownValues()
{
    QFETCH(int, bits);
    QFETCH(QByteArray, data);
    QFETCH(int, mode);
    QFETCH(uint, initial);
    QFETCH(bool, complement);
    QFETCH(bool, swap);
    QFETCH(int, width);
    QFETCH(QByteArray, expected);

    KCRC16Calculator crc16;
    KCRC32Calculator crc32;
    // The conditional operator needs one common type, so one side is cast to the base class and
    // the other converts to it.
    KCRCCalculator &crc = bits == 16 ? static_cast<KCRCCalculator &>(crc16) : crc32;
    crc.configure(mode, initial, complement, swap);
    QCOMPARE(crc.calculate(data, width), expected);
}

void TestKCRCCalculator::emptyInputGoesThroughComplementAndSwap()
{
    KCRC16Calculator crc16;
    QCOMPARE(crc16.calculate(QByteArray(), 4), QByteArray("0000"));
    crc16.configure(1, 0xFFFF, false, false);
    QCOMPARE(crc16.calculate(QByteArray(), 4), QByteArray("FFFF"));
    crc16.configure(1, 0x1234, false, true);
    QCOMPARE(crc16.calculate(QByteArray(), 4), QByteArray("3412"));
    // The complement stays within 16 bits: the inverse of 0x1234 is 0xEDCB, with no upper digits
    // leaking into the text.
    crc16.configure(1, 0x1234, true, false);
    QCOMPARE(crc16.calculate(QByteArray(), 4), QByteArray("EDCB"));

    KCRC32Calculator crc32;
    QCOMPARE(crc32.calculate(QByteArray(), 8), QByteArray("00000000"));
}

void TestKCRCCalculator::reconfigureBackGivesFreshResults()
{
    QByteArray data;
    // 7 shares no factor with 256, so 512 steps run through every byte value twice.
    for (int i = 0; i < 512; ++i)
        data.append(char(i * 7));
    KCRC16Calculator fresh16, changed16;
    KCRC32Calculator fresh32, changed32;
    changed16.configure(0, 0xFFFF, true, true);
    changed32.configure(0, 0xFFFFFFFF, true, true);
    // Makes sure the other configuration really took effect, as the equality below would otherwise
    // prove nothing.
    QVERIFY(changed16.calculate(data, 4) != fresh16.calculate(data, 4));
    // A new calculator has to behave as if set up this way, since the fresh ones are never
    // configured.
    changed16.configure(1, 0, false, false);
    changed32.configure(1, 0, false, false);
    QCOMPARE(changed16.calculate(data, 4), fresh16.calculate(data, 4));
    QCOMPARE(changed32.calculate(data, 8), fresh32.calculate(data, 8));
}

void TestKCRCCalculator::reflectedSumsMatchABitwiseReference()
{
    // Lengths around the eight-byte rounds, bytes of every value, two start values.
    QByteArray data;
    // A fixed seed makes the bytes the same on every run; the unsigned arithmetic wraps by
    // definition, and bits 16 to 23 supply the bytes.
    quint32 seed = 12345;
    for (int i = 0; i < 67; ++i) {
        seed = seed * 1103515245u + 12345u;
        data.append(char(seed >> 16));
    }
    // For CRC-16 the start value 0xFFFFFFFF is wider than the register; the reference masks it to
    // 0xFFFF, so the calculator must do the same.
    for (const quint32 initial : { 0u, 0xFFFFFFFFu }) {
        KCRC16Calculator crc16;
        KCRC32Calculator crc32;
        crc16.configure(KCRCCalculator::Reflected, initial, false, false);
        crc32.configure(KCRCCalculator::Reflected, initial, false, false);
        for (int length = 0; length <= data.size(); ++length) {
            const QByteArray part = data.left(length);
            QCOMPARE(crc16.calculate(part, 4),
                     QByteArray::number(bitwiseReflected(part, 0x8408u, initial, 16), 16)
                         .toUpper()
                         .rightJustified(4, '0'));
            QCOMPARE(crc32.calculate(part, 8),
                     QByteArray::number(bitwiseReflected(part, 0xEDB88320u, initial, 32), 16)
                         .toUpper()
                         .rightJustified(8, '0'));
        }
    }
}

void TestKCRCCalculator::piecesSumAsTheirJoin_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<uint>("initial");
    QTest::addColumn<bool>("complement");
    QTest::addColumn<bool>("swap");
    QTest::newRow("reflected, as the configuration ID")
        << int(KCRCCalculator::Reflected) << 0u << false << false;
    QTest::newRow("normal, complemented and swapped")
        << int(KCRCCalculator::Normal) << 0xFFFFFFFFu << true << true;
}

// A configuration's checksum is taken over its frames one by one: the pieces, cut anywhere
// (inside and across the eight-byte rounds, empty ones too), give the sum of their join.
void TestKCRCCalculator::piecesSumAsTheirJoin()
{
    QFETCH(int, mode);
    QFETCH(uint, initial);
    QFETCH(bool, complement);
    QFETCH(bool, swap);
    KCRC32Calculator crc32;
    crc32.configure(mode, initial, complement, swap);
    QByteArray data;
    quint32 seed = 777;
    for (int i = 0; i < 150; ++i) {
        seed = seed * 1103515245u + 12345u;
        data.append(char(seed >> 16));
    }
    // With 13 and 61 the last piece starts at byte 74 and has 76 bytes left; with 0 and 0 the
    // first two pieces are empty.
    for (const int first : { 0, 1, 7, 8, 13 }) {
        for (const int second : { 0, 3, 16, 61 }) {
            quint32 reg = crc32.start();
            reg = crc32.update(reg, data.left(first));
            reg = crc32.update(reg, data.mid(first, second));
            reg = crc32.update(reg, data.mid(first + second));
            // Complement and swap must happen once, here: applied to each piece, they would
            // corrupt the register passed on, which the second data row brings out.
            QCOMPARE(crc32.finish(reg, 8), crc32.calculate(data, 8));
        }
    }
    QCOMPARE(crc32.finish(crc32.start(), 8), crc32.calculate(QByteArray(), 8));
}

VAROLAN_TEST(TestKCRCCalculator)
#include "tst_kcrccalculator.moc"
