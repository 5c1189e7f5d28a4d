/*
 * Checks the input code that each area gets and the small geometry helpers behind the readout. A
 * code is tested twice: as a raw bit pattern from the table, and as the row of cells made from it,
 * where muting and dual change which columns are used. Qt Test runs each function ending in _data
 * first, and the matching test then fetches one row at a time. A further test walks whole tables
 * for the rules that single rows cannot prove.
 */
#include "areaedit/areaeditgeometry.h"
#include "areaedit/areainputpattern.h"
#include "areaedit/fixedinputtabledata.h"
#include "testregistry.h"

#include <QtTest>

class TestAreaInputCodes : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void codesFollowTheRule_data();
    void codesFollowTheRule();
    void everyCodeHalfSetAndDistinct();
    void readoutGeometry();
    void patternRow_data();
    void patternRow();
};

void TestAreaInputCodes::patternRow_data()
{
    QTest::addColumn<bool>("fixedMode");
    QTest::addColumn<int>("areaCount");
    QTest::addColumn<int>("area");
    QTest::addColumn<bool>("muting");
    QTest::addColumn<bool>("dual");
    QTest::addColumn<QString>("cells");
    // Pair mode columns: A B C D E A(Inv) ... E(Inv); fixed mode: A A(Inv) B B(Inv) ...
    QTest::newRow("pair, 8 areas, area 6")
        << false << 8 << 6 << false << false << "0 1 0 -- -- 1 0 1 -- --";
    // With 8 areas, as above, three pairs are in use and each (Inv) cell is the opposite of its
    // letter. A single area needs no input, so every cell is a dash.
    QTest::newRow("pair, one area")
        << false << 1 << 1 << false << false << "-- -- -- -- -- -- -- -- -- --";
    QTest::newRow("fixed, 6 areas, area 3")
        << true << 6 << 3 << false << false << "1 0 0 1 -- -- -- -- -- --";
    // Cells take the code from its lowest bit. Area 1 of 20 has 111000, read backwards as 0 0 0 1
    // 1 1; muting takes the four C and D cells, so the last two bits move to E and E(Inv).
    QTest::newRow("fixed, muting, 20 areas, area 1")
        << true << 20 << 1 << true << false << "0 0 0 1 -- -- -- -- 1 1";
    // Dual leaves only the A and E cells, so just the low four bits 0 0 0 1 are shown.
    QTest::newRow("fixed, muting and dual, 20 areas, area 1")
        << true << 20 << 1 << true << true << "0 0 -- -- -- -- -- -- 0 1";
    QTest::newRow("fixed, beyond 128 areas")
        << true << 200 << 150 << false << false << "0 0 0 0 0 0 0 0 0 0";
    QTest::newRow("reference area, fixed")
        << true << 8 << 0 << false << false << "-- -- -- -- -- -- -- -- -- --";
    QTest::newRow("reference area, pair")
        << false << 8 << 0 << false << false << "-- -- -- -- -- -- -- -- -- --";
}

void TestAreaInputCodes::patternRow()
{
    QFETCH(bool, fixedMode);
    QFETCH(int, areaCount);
    QFETCH(int, area);
    QFETCH(bool, muting);
    QFETCH(bool, dual);
    QFETCH(QString, cells);
    FixedInputTableData codes;
    QCOMPARE(areaInputPatternCells(fixedMode, areaCount, area, muting, dual, codes)
                 .join(QLatin1Char(' ')),
             cells);
}

void TestAreaInputCodes::codesFollowTheRule_data()
{
    QTest::addColumn<int>("areaCount");
    QTest::addColumn<int>("area");
    QTest::addColumn<QString>("code");
    QTest::newRow("2 inputs, area 1") << 2 << 1 << "10";
    QTest::newRow("2 inputs, area 2") << 2 << 2 << "01";
    QTest::newRow("4 inputs, area 3") << 6 << 3 << "1001";
    QTest::newRow("4 inputs, area 6") << 6 << 6 << "0011";
    QTest::newRow("6 inputs, area 20") << 20 << 20 << "000111";
    QTest::newRow("8 inputs, area 69") << 70 << 69 << "00010111";
    QTest::newRow("10 inputs, area 1") << 128 << 1 << "1111100000";
    // Of the 10-input codes, 126 have the top bit set (4 of the other 9), so area 126 is the last
    // of these and area 127 starts with 0.
    QTest::newRow("10 inputs, area 126") << 128 << 126 << "1000001111";
    QTest::newRow("10 inputs, area 127") << 128 << 127 << "0111110000";
    QTest::newRow("10 inputs, area 128") << 128 << 128 << "0111101000";
    QTest::newRow("beyond the table") << 200 << 129 << "0";
    QTest::newRow("one area") << 1 << 1 << "0";
}

void TestAreaInputCodes::codesFollowTheRule()
{
    QFETCH(int, areaCount);
    QFETCH(int, area);
    QFETCH(QString, code);
    FixedInputTableData data;
    const int inputs = FixedInputTableData::inputCountForAreas(areaCount);
    const int pattern = data.pattern(areaCount, area);
    // Pattern 0 means no code and is compared as a bare 0; others are padded to the input count,
    // so 9 with 4 inputs reads 1001.
    QCOMPARE(pattern == 0 ? QStringLiteral("0")
                          : QStringLiteral("%1").arg(pattern, inputs, 2, QLatin1Char('0')),
             code);
}

void TestAreaInputCodes::everyCodeHalfSetAndDistinct()
{
    FixedInputTableData data;
    // Each pair is an input count and its number of codes. Up to 8 inputs that is every half-set
    // code, such as 6 for 4 inputs; with 10 it stops at 128 of 252.
    const QList<QPair<int, int>> sizes { { 2, 2 }, { 4, 6 }, { 6, 20 }, { 8, 70 }, { 10, 128 } };
    for (const auto &size : sizes) {
        const QMap<int, int> &table = data.table(size.first);
        QCOMPARE(table.size(), size.second);
        QSet<int> seen;
        // One above the largest value of this width, so the first comparison also proves that the
        // code fits its inputs.
        int previous = 1 << size.first;
        for (int code : table) {
            QCOMPARE(__builtin_popcount(unsigned(code)), size.first / 2);
            QVERIFY(code < previous);
            previous = code;
            seen.insert(code);
        }
        QCOMPARE(seen.size(), size.second);
    }
    // One area more than the 6 or 70 codes of a size moves on to the next size, and 10 is the
    // ceiling.
    QCOMPARE(FixedInputTableData::inputCountForAreas(7), 6);
    QCOMPARE(FixedInputTableData::inputCountForAreas(71), 10);
    QCOMPARE(FixedInputTableData::inputCountForAreas(300), 10);
}

void TestAreaInputCodes::readoutGeometry()
{
    QCOMPARE(roundToStep(12.37, 0.25), 12.25);
    QCOMPARE(roundToStep(12.38, 0.25), 12.5);
    // A half step goes away from zero: 12.375 is 49.5 steps and becomes 50, on either side of
    // zero.
    QCOMPARE(roundToStep(-12.375, 0.25), -12.5);
    QCOMPARE(roundToStep(12.375, 0.25), 12.5);
    const QPair<double, double> polar = plotToPolar(QPointF(-1, -1000), true);
    QCOMPARE(polar.first, 1000.0);
    QVERIFY(qAbs(polar.second + 0.0573) < 1e-3);
    QCOMPARE(plotToPolar(QPointF(1000, 0), false).second, 90.0);
    QCOMPARE(plotToSensorXY(QPointF(250, -1000)), QPointF(1000, 250));
    QCOMPARE(plotToSensorXY(QPointF(1e-13, 1e-13)), QPointF(0, 0));
}

VAROLAN_TEST(TestAreaInputCodes)
#include "tst_areainputcodes.moc"
