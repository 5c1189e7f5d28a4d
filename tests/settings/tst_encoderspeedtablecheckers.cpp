/*
 * Tests the rules that keep the bands of an encoder speed table joined without gaps or overlaps,
 * in ascending and descending order. A later from is one step past the to before it, and a bound
 * must leave at least one value for every row that follows. The checker works either on plain
 * argument rows or on editor rows, which FakeRow stands in for; FakeTable owns those and hands raw
 * pointers to the checker. Data functions give the input bands and the expected result, and the
 * limits are -2000 to 2000 unless a test passes others.
 */
#include "settings/abstractencoderspeedtablechecker.h"
#include "settings/encoderspeedtableascendingchecker.h"
#include "settings/encoderspeedtabledescendingchecker.h"
#include "settings/iencoderspeedrow.h"
#include "testregistry.h"

#include <memory>
#include <vector>
#include <QtTest>

using Bands = QVector<QPair<int, int>>;

namespace {
// A band editor that records what the checker did to it.
struct FakeRow : IEncoderSpeedRow
{
    FakeRow(int from, int to) : from(from), to(to) { }
    int fromSpeed() const override { return from; }
    int toSpeed() const override { return to; }
    // The speed is stored whether or not the call is silent; announced counts the calls made with
    // silent false, for from and to together.
    void setFromSpeed(int speed, bool silent) override
    {
        from = speed;
        announced += silent ? 0 : 1;
    }
    void setToSpeed(int speed, bool silent) override
    {
        to = speed;
        announced += silent ? 0 : 1;
    }
    void setFromEditable(bool editable) override { fromEditable = editable; }
    void setToEditable(bool editable) override { toEditable = editable; }
    void setFromWarning(bool warning) override { fromWarning = warning; }
    void setToWarning(bool warning) override { toWarning = warning; }
    void setFromSpeedMin(int min) override { fromRange.first = min; }
    void setFromSpeedMax(int max) override { fromRange.second = max; }
    void setToSpeedMin(int min) override { toRange.first = min; }
    void setToSpeedMax(int max) override { toRange.second = max; }

    int from;
    int to;
    int announced = 0;
    // These two start opposite to what clearMarks() has to set on the later rows, so leaving them
    // untouched would show in the test.
    bool fromEditable = true;
    bool toEditable = false;
    bool fromWarning = false;
    bool toWarning = false;
    QPair<int, int> fromRange { 0, 0 };
    QPair<int, int> toRange { 0, 0 };
};

// Owns the rows and keeps a parallel list of raw pointers for the checker. The rows live on the
// heap, so the pointers stay valid while the vector grows, but not beyond the table's lifetime.
struct FakeTable
{
    explicit FakeTable(const Bands &bands)
    {
        for (const auto &band : bands) {
            owned.emplace_back(new FakeRow(band.first, band.second));
            rows.append(owned.back().get());
        }
    }
    FakeRow &at(int i) { return *owned.at(i); }
    Bands bands() const
    {
        Bands result;
        for (const auto &row : owned)
            result.append({ row->from, row->to });
        return result;
    }

    std::vector<std::unique_ptr<FakeRow>> owned;
    AbstractEncoderSpeedTableChecker::Rows rows;
};

// Gives the rows the same area, 7, so a comparison of whole rows also fails if rechaining touches
// an area.
QVector<EncoderSpeedArgs> args(const Bands &bands)
{
    QVector<EncoderSpeedArgs> result;
    for (const auto &band : bands)
        result.append(EncoderSpeedArgs(band.first, band.second, 7));
    return result;
}

// Asks the factory with 1 for descending and 0 for ascending. No parent is passed; the unique_ptr
// deletes the checker.
std::unique_ptr<AbstractEncoderSpeedTableChecker> checker(bool descending, int min = -2000,
                                                          int max = 2000)
{
    std::unique_ptr<AbstractEncoderSpeedTableChecker> result(
        createEncoderSpeedTableChecker(descending ? 1 : 0));
    result->setSpeedLimits(min, max);
    return result;
}
} // namespace

class TestEncoderSpeedTableCheckers : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void factoryMakesTheRuleSetAsked();
    void rechainArgs_data();
    void rechainArgs();
    void rechainBounds_data();
    void rechainBounds();
    void clampRowsSetsEditorRanges();
    void clampRowsAnnouncesOnlyOuterClamps_data();
    void clampRowsAnnouncesOnlyOuterClamps();
    void boundsInTheBand_data();
    void boundsInTheBand();
    void rowOfSpeed_data();
    void rowOfSpeed();
    void onlyChainHeadsAreEditable();
};

void TestEncoderSpeedTableCheckers::factoryMakesTheRuleSetAsked()
{
    QObject parent;
    // 2 selects the descending rules just as 1 does in the helper. Both objects are given parent
    // as owner, which deletes them at the end of the test.
    AbstractEncoderSpeedTableChecker *down = createEncoderSpeedTableChecker(2, &parent);
    AbstractEncoderSpeedTableChecker *up = createEncoderSpeedTableChecker(0, &parent);
    QVERIFY(qobject_cast<EncoderSpeedTableDescendingChecker *>(down));
    QVERIFY(qobject_cast<EncoderSpeedTableAscendingChecker *>(up));
    QCOMPARE(up->parent(), &parent);
    int min = 0;
    int max = 0;
    up->speedLimits(&min, &max);
    QCOMPARE(min, -2000);
    QCOMPARE(max, 2000);
    up->setMinSpeed(-360);
    up->setMaxSpeed(360);
    // Either output pointer may be null. min still holds -2000 here, so the next call has to write
    // it to pass.
    up->speedLimits(nullptr, &max);
    up->speedLimits(&min, nullptr);
    QCOMPARE(min, -360);
    QCOMPARE(max, 360);
}

void TestEncoderSpeedTableCheckers::rechainArgs_data()
{
    QTest::addColumn<bool>("descending");
    QTest::addColumn<Bands>("bands");
    QTest::addColumn<Bands>("expected");
    // Row 0 wants 5000, but two rows follow, so its to stops at 2000 - 2 = 1998. Row 1 then starts
    // at 1999 and its to of 100 is raised to 1999, which leaves 2000 for the last.
    QTest::newRow("ascending, each row keeps room for the next")
        << false << Bands { { 0, 5000 }, { 77, 100 }, { -5, 3000 } }
        << Bands { { 0, 1998 }, { 1999, 1999 }, { 2000, 2000 } };
    // A to that already fits is kept: -100 gives the next from -99 and 50 gives 51. The last to,
    // 10, lies below its from and is raised to 51.
    QTest::newRow("ascending, gaps and overlaps closed")
        << false << Bands { { -2500, -100 }, { 0, 50 }, { 20, 10 } }
        << Bands { { -2000, -100 }, { -99, 50 }, { 51, 51 } };
    QTest::newRow("descending, top clamped")
        << true << Bands { { 2500, 100 }, { 7, -2000 } } << Bands { { 2000, 100 }, { 99, -2000 } };
    // Descending needs room below: two rows follow, so the first from rises to -2000 + 2 = -1998,
    // and the others step down by one.
    QTest::newRow("descending, first from leaves room")
        << true << Bands { { -2000, -2000 }, { 0, 0 }, { 0, 0 } }
        << Bands { { -1998, -1998 }, { -1999, -1999 }, { -2000, -2000 } };
    QTest::newRow("empty") << true << Bands() << Bands();
}

void TestEncoderSpeedTableCheckers::rechainArgs()
{
    QFETCH(bool, descending);
    QFETCH(Bands, bands);
    QFETCH(Bands, expected);
    QVector<EncoderSpeedArgs> rows = args(bands);
    checker(descending)->rechainArgs(rows, 0);
    QVector<EncoderSpeedArgs> wanted = args(expected);
    QCOMPARE(rows, wanted); // the areas (7) stay untouched
}

void TestEncoderSpeedTableCheckers::rechainBounds_data()
{
    QTest::addColumn<bool>("descending");
    QTest::addColumn<Bands>("bands");
    QTest::addColumn<int>("startRow");
    QTest::addColumn<Bands>("expected");
    const Bands newRow { { -2000, 2000 } };
    // startRow is the first added row. Row 0 gives up the part of its band above 11, so the new
    // row takes 12 to 2000 and the outer ends stay put.
    QTest::newRow("one to two splits near standstill")
        << false << Bands { { -2000, 2000 }, { -2000, 2000 } } << 1
        << Bands { { -2000, 11 }, { 12, 2000 } };
    QTest::newRow("one to three") << false
                                  << Bands { { -2000, 2000 }, { -2000, 2000 }, { -2000, 2000 } }
                                  << 1 << Bands { { -2000, 11 }, { 12, 12 }, { 13, 2000 } };
    QTest::newRow("descending one to two") << true << Bands { { 2000, -2000 }, { 2000, -2000 } }
                                           << 1 << Bands { { 2000, -11 }, { -12, -2000 } };
    // A band of 20 to 30 does not contain the split point, so row 0 shrinks to its first value and
    // the new row gets 21 to 30, not its own old bounds.
    QTest::newRow("no split when the band lies above it")
        << false << Bands { { 20, 30 }, { -2000, 2000 } } << 1 << Bands { { 20, 20 }, { 21, 30 } };
    // With startRow 0 there is no earlier row to split, so the leading rows take one value each
    // and the last gets what remains up to 360.
    QTest::newRow("from nothing no split")
        << false << Bands { { -360, 360 }, { -360, 360 }, { -360, 360 } } << 0
        << Bands { { -360, -360 }, { -359, -359 }, { -358, 360 } };
    // The row before has nothing to give, so the new rows go past its end: after 1 come 2 and 3.
    QTest::newRow("single value row")
        << false << Bands { { -5, 0 }, { 1, 1 }, { -2000, 2000 }, { -2000, 2000 } } << 2
        << Bands { { -5, 0 }, { 1, 1 }, { 2, 2 }, { 3, 3 } };
    QTest::newRow("single row unchanged") << false << newRow << 0 << newRow;
    QTest::newRow("empty") << false << Bands() << 0 << Bands();
}

void TestEncoderSpeedTableCheckers::rechainBounds()
{
    QFETCH(bool, descending);
    QFETCH(Bands, bands);
    QFETCH(int, startRow);
    QFETCH(Bands, expected);
    FakeTable table(bands);
    checker(descending)->rechainBounds(table.rows, startRow);
    QCOMPARE(table.bands(), expected);
    for (const auto &row : table.owned)
        QCOMPARE(row->announced, 0);
}

void TestEncoderSpeedTableCheckers::clampRowsSetsEditorRanges()
{
    FakeTable up({ { -2000, 5000 }, { 0, 0 }, { 0, 3000 } });
    checker(false)->clampRows(up.rows, 0);
    QCOMPARE(up.bands(), (Bands { { -2000, 1998 }, { 1999, 1999 }, { 2000, 2000 } }));
    QCOMPARE(up.at(0).fromRange, qMakePair(-2000, 1998));
    // The from of a later row follows from the row before it, so its range stays at the full
    // limits; the range of its to, 1999 to 1999, is what holds it in place.
    QCOMPARE(up.at(1).fromRange, qMakePair(-2000, 2000));
    QCOMPARE(up.at(0).toRange, qMakePair(-2000, 1998));
    QCOMPARE(up.at(1).toRange, qMakePair(1999, 1999));
    QCOMPARE(up.at(2).toRange, qMakePair(2000, 2000));

    FakeTable down({ { 2000, 100 }, { 0, -50 } });
    // With limits of -360 to 360 the first from drops from 2000 to 360. One row follows below, so
    // neither bound of row 0 may go under -359, and row 1 may end anywhere from 99 down to -360.
    checker(true, -360, 360)->clampRows(down.rows, 0);
    QCOMPARE(down.bands(), (Bands { { 360, 100 }, { 99, -50 } }));
    QCOMPARE(down.at(0).fromRange, qMakePair(-359, 360));
    QCOMPARE(down.at(0).toRange, qMakePair(-359, 360));
    QCOMPARE(down.at(1).fromRange, qMakePair(-360, 360));
    QCOMPARE(down.at(1).toRange, qMakePair(-360, 99));

    FakeTable empty({});
    checker(false)->clampRows(empty.rows, 0);
}

void TestEncoderSpeedTableCheckers::clampRowsAnnouncesOnlyOuterClamps_data()
{
    QTest::addColumn<bool>("descending");
    QTest::addColumn<Bands>("bands");
    QTest::addColumn<int>("firstFrom");
    QTest::addColumn<int>("announced");
    QTest::newRow("descending above the top")
        << true << Bands { { 2500, 0 }, { 0, -2000 } } << 2000 << 1;
    // Making room and clamping to the limit differ: here -2000 rises to -1999 silently, while in
    // the ascending case below 2000 falls to 1999 and is announced.
    QTest::newRow("descending without room is quiet")
        << true << Bands { { -2000, -2000 }, { 0, -2000 } } << -1999 << 0;
    QTest::newRow("ascending below the bottom")
        << false << Bands { { -2500, 0 }, { 0, 2000 } } << -2000 << 1;
    QTest::newRow("ascending without room is announced")
        << false << Bands { { 2000, 2000 }, { 0, 2000 } } << 1999 << 1;
    QTest::newRow("in range") << false << Bands { { 0, 5 }, { 9, 2000 } } << 0 << 0;
}

void TestEncoderSpeedTableCheckers::clampRowsAnnouncesOnlyOuterClamps()
{
    QFETCH(bool, descending);
    QFETCH(Bands, bands);
    QFETCH(int, firstFrom);
    QFETCH(int, announced);
    FakeTable table(bands);
    checker(descending)->clampRows(table.rows, 0);
    QCOMPARE(table.at(0).from, firstFrom);
    QCOMPARE(table.at(0).announced, announced);
    // The second row is derived from the first, so whatever changes there stays silent.
    QCOMPARE(table.at(1).announced, 0);
}

void TestEncoderSpeedTableCheckers::boundsInTheBand_data()
{
    QTest::addColumn<Bands>("bands");
    QTest::addColumn<int>("row");
    QTest::addColumn<QVector<bool>>("warnings"); // from, to of each row
    // 5 and 4 both lie within -9 to 9, yet one mark suffices: a border between two rows is marked
    // on the to of the earlier row.
    QTest::newRow("next from marks the to before")
        << Bands { { 2000, 5 }, { 4, -2000 } } << 0 << QVector<bool> { false, true, false, false };
    QTest::newRow("first from") << Bands { { 5, -1 }, { -2, -2000 } } << 0
                                << QVector<bool> { true, true, false, false };
    QTest::newRow("last to") << Bands { { 100, 20 }, { 19, -5 } } << 1
                             << QVector<bool> { false, false, false, true };
    QTest::newRow("clear") << Bands { { 2000, 10 }, { -10, -2000 } } << -1
                           << QVector<bool> { false, false, false, false };
}

void TestEncoderSpeedTableCheckers::boundsInTheBand()
{
    QFETCH(Bands, bands);
    QFETCH(int, row);
    QFETCH(QVector<bool>, warnings);
    QCOMPARE(checker(true)->rowOfArgsBound(args(bands), -9, 9), row);

    FakeTable table(bands);
    table.at(1).fromWarning = true; // stale marks are cleared
    checker(true)->markBoundsInRange(table.rows, -9, 9);
    QVector<bool> marked;
    for (const auto &r : table.owned)
        marked << r->fromWarning << r->toWarning;
    QCOMPARE(marked, warnings);
}

void TestEncoderSpeedTableCheckers::rowOfSpeed_data()
{
    QTest::addColumn<bool>("descending");
    QTest::addColumn<Bands>("bands");
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("row");
    const Bands up { { -360, 11 }, { 12, 360 } };
    const Bands down { { 2000, 1 }, { 0, -2000 } };
    QTest::newRow("end of first") << false << up << 11 << 0;
    QTest::newRow("start of second") << false << up << 12 << 1;
    QTest::newRow("outside") << false << up << 400 << -1;
    QTest::newRow("descending standstill") << true << down << 0 << 1;
    QTest::newRow("descending top") << true << down << 2000 << 0;
    // Row 1 passes from <= 0 but not 0 <= -2000, so the ascending test finds no row; the checker
    // must match the table's direction.
    QTest::newRow("ascending rule on descending rows") << false << down << 0 << -1;
    QTest::newRow("empty") << true << Bands() << 0 << -1;
}

void TestEncoderSpeedTableCheckers::rowOfSpeed()
{
    QFETCH(bool, descending);
    QFETCH(Bands, bands);
    QFETCH(int, speed);
    QFETCH(int, row);
    FakeTable table(bands);
    QCOMPARE(checker(descending)->rowOfSpeed(table.rows, speed), row);
}

void TestEncoderSpeedTableCheckers::onlyChainHeadsAreEditable()
{
    FakeTable table({ { 0, 1 }, { 2, 3 }, { 4, 5 } });
    checker(false)->clearMarks(table.rows);
    QVector<bool> editable;
    for (const auto &row : table.owned)
        editable << row->fromEditable << row->toEditable;
    // The first from is free, later ones are derived, and every to can be edited; the list holds
    // from and to of each row in turn.
    QCOMPARE(editable, (QVector<bool> { true, true, false, true, false, true }));
    FakeTable empty({});
    checker(false)->clearMarks(empty.rows);
}

VAROLAN_TEST(TestEncoderSpeedTableCheckers)
#include "tst_encoderspeedtablecheckers.moc"
