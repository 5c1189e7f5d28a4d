/*
 * Exercises the speed table widget and its model, in which growing, editing and pasting keep the
 * rows chained: a row's from is the previous row's to plus one. The tests resize, edit, paste or
 * load the table, then read the rows back as from/to pairs and compare them with the expected
 * chain. Unless min/max editing is on, those operations also put the outermost bounds at -2000 and
 * 2000. Signal spies are attached after the setup calls, so they count the step under test and not
 * the preparation.
 */
#include "encoder/encoderspeedtable.h"
#include "encoder/encoderspeedtablemodel.h"
#include "encoder/selectareacombobox.h"
#include "testregistry.h"

#include <QComboBox>
#include <QSignalSpy>
#include <QtTest>

using Band = QPair<int, int>;
using Bands = QVector<Band>;

namespace {
// Reads the bounds back through the table's own getters, in row order, and narrows them to int so
// that they compare directly with the literal pairs in the tests.
Bands bands(const EncoderSpeedTable &table)
{
    Bands result;
    for (int row = 0; row < table.rowCount(); ++row)
        result.append({ int(table.fromSpeed(row)), int(table.toSpeed(row)) });
    return result;
}

// Three bands [-2000, 100], [101, 200], [201, 2000].
void setUpThreeBands(EncoderSpeedTable &table)
{
    // Setting a to also moves the from below it: 100 in row 0 gives row 1 a from of 101, and 200
    // in row 1 gives row 2 a from of 201. The last to needs no call because it already stands at
    // 2000.
    table.setAreaCount(4);
    table.setRowCount(3);
    table.setToSpeed(0, 100);
    table.setToSpeed(1, 200);
}

// Whether every cell that differs between the two snapshots lies in an announced range.
bool changesAnnounced(const QVector<EncoderSpeedArgs> &before,
                      const QVector<EncoderSpeedArgs> &after, const QSignalSpy &spy)
{
    // The first two signal arguments are the inclusive corners of the announced block, so the spy
    // passed in must watch dataChanged. One covering signal is enough for a cell.
    auto announced = [&spy](int row, int column) {
        for (const QList<QVariant> &signal : spy) {
            const QModelIndex topLeft = signal.at(0).toModelIndex();
            const QModelIndex bottomRight = signal.at(1).toModelIndex();
            if (row >= topLeft.row() && row <= bottomRight.row() && column >= topLeft.column()
                && column <= bottomRight.column())
                return true;
        }
        return false;
    };
    // Rows are matched by position, so the before snapshot must have at least as many rows as the
    // after one. From is looked up as column 0 and to as column 1; the selected areas are not
    // compared.
    for (int row = 0; row < after.size(); ++row) {
        if (after.at(row).fromSpeed() != before.at(row).fromSpeed() && !announced(row, 0))
            return false;
        if (after.at(row).toSpeed() != before.at(row).toSpeed() && !announced(row, 1))
            return false;
    }
    return true;
}
} // namespace

class TestEncoderSpeedTable : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void growingSplitsTheLastBand_data();
    void growingSplitsTheLastBand();
    void everyBandLeavesRoom();
    void editedToRechainsTheRest();
    void boundsNearStandstillAreWarnings();
    void pasteTakesCheckedLines();
    void pasteRejects_data();
    void pasteRejects();
    void copyPastesBack();
    void keyLinesLoadInOneReset();
    void areaPickerWritesTheCurrentRow();
};

void TestEncoderSpeedTable::growingSplitsTheLastBand_data()
{
    QTest::addColumn<bool>("minMaxEdit");
    QTest::addColumn<Band>("band");
    QTest::addColumn<Bands>("expected");
    // A band that spans zero is cut just above the standstill range, at 10 and 11, not in the
    // middle or at its end.
    QTest::newRow("across standstill")
        << false << qMakePair(-2000, 2000) << Bands { { -2000, 10 }, { 11, 2000 } };
    // Without zero inside, the new row takes a single unit off the top: 20..30 becomes 20..29 and
    // 30..30.
    QTest::newRow("above standstill, min/max editing")
        << true << qMakePair(20, 30) << Bands { { 20, 29 }, { 30, 30 } };
    // The cut at 29 comes from the entered bounds 20 and 30, while the result still has -2000 and
    // 2000 at its ends.
    QTest::newRow("above standstill, outer bounds forced")
        << false << qMakePair(20, 30) << Bands { { -2000, 29 }, { 30, 2000 } };
}

void TestEncoderSpeedTable::growingSplitsTheLastBand()
{
    QFETCH(bool, minMaxEdit);
    QFETCH(Band, band);
    EncoderSpeedTable table;
    // The mode has to be chosen before the bounds are entered and the table grows, since it
    // decides whether 20 and 30 survive as outer bounds.
    table.setMinMaxSpeedEditEnabled(minMaxEdit);
    table.setRowCount(1);
    table.setFromSpeed(0, band.first);
    table.setToSpeed(0, band.second);
    QSignalSpy speed(&table, &EncoderSpeedTable::encoderSpeedChanged);
    table.setRowCount(2);
    QTEST(bands(table), "expected");
    QCOMPARE(table.speedModel()->divisorCount(), 2);
    QVERIFY(speed.count() >= 1);
}

void TestEncoderSpeedTable::everyBandLeavesRoom()
{
    EncoderSpeedTable table;
    table.setRowCount(3);
    // Growing from no rows to three leaves the later bands one unit wide at the top. The
    // parentheses around the list keep its commas from being read as separate macro arguments.
    QCOMPARE(bands(table), (Bands { { -2000, 1998 }, { 1999, 1999 }, { 2000, 2000 } }));
    // A to may rise until one unit is left for each row after it: 2000 - 2 = 1998 for row 0, 2000
    // - 1 = 1999 for row 1, and 2000 for the last.
    QCOMPARE(
        (QList<int> { table.getToSpeedMax(0), table.getToSpeedMax(1), table.getToSpeedMax(2) }),
        (QList<int> { 1998, 1999, 2000 }));
    QCOMPARE(table.getFromSpeedMax(0), 1998);
    // The to editors start at their band's from.
    QCOMPARE(table.getToSpeedMin(1), 1999);
    QCOMPARE(table.getToSpeedMin(0), -2000);

    // Shrinking drops rows from the end and frees the room again.
    table.setRowCount(2);
    QCOMPARE(table.getToSpeedMax(0), 1999);
    // The remaining last row takes over the upper limit, so its to goes from 1999 to 2000.
    QCOMPARE(bands(table), (Bands { { -2000, 1998 }, { 1999, 2000 } }));
}

void TestEncoderSpeedTable::editedToRechainsTheRest()
{
    EncoderSpeedTable table;
    setUpThreeBands(table);
    QCOMPARE(bands(table), (Bands { { -2000, 100 }, { 101, 200 }, { 201, 2000 } }));
    EncoderSpeedTableModel *model = table.speedModel();
    const QVector<EncoderSpeedArgs> before = model->speedArgs();
    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
    QSignalSpy speed(&table, &EncoderSpeedTable::encoderSpeedChanged);

    // The new to of 500 lies above row 1's old to of 200. Row 1 therefore starts at 501 and its to
    // is raised to 501 as well, which in turn pushes row 2's from to 502.
    QVERIFY(model->setData(model->index(0, EncoderSpeedTableModel::ToSpeedColumn), 500));
    QCOMPARE(bands(table), (Bands { { -2000, 500 }, { 501, 501 }, { 502, 2000 } }));
    // A view must learn of the rows re-chained after the edited cell, not only of the cell.
    QVERIFY(changesAnnounced(before, model->speedArgs(), changed));
    QVERIFY(speed.count() >= 1);
    QCOMPARE(table.getToSpeedMin(2), 502);
}

void TestEncoderSpeedTable::boundsNearStandstillAreWarnings()
{
    EncoderSpeedTable table;
    table.setRowCount(3);
    EncoderSpeedTableModel *model = table.speedModel();
    // These bands do not form a valid chain; they are set on the model directly to place chosen
    // values in the cells. Row 0's from stays 0 here, otherwise the first warning check could not
    // pass.
    model->setSpeedArgs(
        { EncoderSpeedArgs(0, -10, 0), EncoderSpeedArgs(-9, -10, 0), EncoderSpeedArgs(5, -10, 0) });
    // A cell without a foreground colour yields an invalid QColor, which differs from red and so
    // counts as not warned. The middle range starts at -10 because the next from would then be -9,
    // inside the standstill range.
    auto warned = [model](int row, int column) {
        return model->data(model->index(row, column), Qt::ForegroundRole).value<QColor>()
            == QColor(Qt::red);
    };
    QVERIFY(warned(0, 0)); // first from within -9..9
    QVERIFY(!warned(1, 0)); // later froms follow the chain
    QVERIFY(warned(0, 1)); // a middle to within -10..9
    QVERIFY(warned(1, 1));
    QVERIFY(!warned(2, 1)); // the last to only within -9..9

    const QColor grey(QStringLiteral("#C0C0C0"));
    auto locked = [model](int row, int column) {
        return model->data(model->index(row, column), Qt::BackgroundRole).value<QColor>();
    };
    QCOMPARE(locked(0, 0), grey);
    QCOMPARE(locked(2, 1), grey);
    QVERIFY(!model->data(model->index(1, 1), Qt::BackgroundRole).isValid());
    QVERIFY(!(model->flags(model->index(2, 1)) & Qt::ItemIsEditable));
    // Min/max editing unlocks the two outer cells. Row 1's from stays locked in both modes because
    // it is derived from the to above it.
    table.setMinMaxSpeedEditEnabled(true);
    QVERIFY(model->flags(model->index(0, 0)) & Qt::ItemIsEditable);
    QVERIFY(model->flags(model->index(2, 1)) & Qt::ItemIsEditable);
    QVERIFY(!(model->flags(model->index(1, 0)) & Qt::ItemIsEditable));
}

void TestEncoderSpeedTable::pasteTakesCheckedLines()
{
    EncoderSpeedTable table;
    table.setAreaCount(4);
    table.setRowCount(3);
    // Semicolon, comma and tab all separate fields. The optional third field is a one-based area:
    // 2 is stored as 1, while a missing field and 9, beyond the four areas, both become 0.
    const QString text = QStringLiteral("0;100;2\n101,200\n201\t2000\t9\n");
    QVERIFY(table.isValidContent(text));
    QSignalSpy area(&table, &EncoderSpeedTable::encoderAreaChanged);
    QVERIFY(table.applyContent(text));
    QCOMPARE(bands(table), (Bands { { -2000, 100 }, { 101, 200 }, { 201, 2000 } }));
    QCOMPARE(table.selectAreas(), (QList<int> { 1, 0, 0 }));
    QVERIFY(area.count() >= 1);

    // Overlapping pasted bands are chained; more lines than rows are refused.
    QVERIFY(table.applyContent(QStringLiteral("-50,300,1\n100,200,1\n0,10,1")));
    // The first from of -50 gives way to -2000. The second line's 100..200 lies below 301, so it
    // shrinks to 301..301, and the third starts at 302 and ends at 2000.
    QCOMPARE(bands(table), (Bands { { -2000, 300 }, { 301, 301 }, { 302, 2000 } }));
    QVERIFY(!table.applyContent(QStringLiteral("1,2\n3,4\n5,6\n7,8")));
}

void TestEncoderSpeedTable::pasteRejects_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("not a number") << QStringLiteral("a,1");
    // One bad line refuses the whole text, even though the second line here is well formed.
    QTest::newRow("one field") << QStringLiteral("1\n2,3");
    QTest::newRow("nothing") << QStringLiteral("\n\n");
    QTest::newRow("more lines than areas") << QStringLiteral("1,2\n3,4\n5,6");
}

void TestEncoderSpeedTable::pasteRejects()
{
    QFETCH(QString, text);
    EncoderSpeedTable table;
    // Both counts are two, so the three-line text exceeds the rows as well as the areas.
    table.setAreaCount(2);
    table.setRowCount(2);
    QVERIFY(!table.isValidContent(text));
}

void TestEncoderSpeedTable::copyPastesBack()
{
    EncoderSpeedTable source;
    setUpThreeBands(source);
    source.setSelectAreas({ 3, 0, 2 });
    const QString text = source.content();
    // Copied text writes areas one-based, so the stored 3, 0, 2 appear as 4, 1, 3, the same
    // convention that pasting reads.
    QCOMPARE(text, QStringLiteral("-2000\t100\t4\n101\t200\t1\n201\t2000\t3\n"));

    EncoderSpeedTable target;
    target.setAreaCount(4);
    target.setRowCount(3);
    QVERIFY(target.isValidContent(text));
    QVERIFY(target.applyContent(text));
    QCOMPARE(target.content(), text);
}

void TestEncoderSpeedTable::keyLinesLoadInOneReset()
{
    EncoderSpeedTable table;
    table.setRowCount(4);
    QSignalSpy reset(table.speedModel(), &QAbstractItemModel::modelReset);
    QSignalSpy changed(table.speedModel(), &QAbstractItemModel::dataChanged);
    table.setContent(QStringLiteral("FromSpeed=5:ToSpeed=7\nSelectArea=2"));
    // Loading key lines replaces the row count, four rows becoming two, and keeps the values as
    // given: no chaining and no forced outer bounds. Keys absent from a line fall back to -2000,
    // 2000 and area 0.
    QCOMPARE(bands(table), (Bands { { 5, 7 }, { -2000, 2000 } }));
    // SelectArea is zero-based in this format, unlike the third field of pasted text, so 2 stays
    // 2.
    QCOMPARE(table.selectAreas(), (QList<int> { 0, 2 }));
    QCOMPARE(reset.count(), 1);
    QCOMPARE(changed.count(), 0);
}

void TestEncoderSpeedTable::areaPickerWritesTheCurrentRow()
{
    EncoderSpeedTable table;
    table.setAreaComments({ "Dock" });
    table.setAreaCount(3);
    table.setRowCount(2);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    // The picker is looked up after an area cell has become current, and its choice goes to that
    // row.
    table.setCurrentIndex(table.speedModel()->index(1, EncoderSpeedTableModel::AreaColumn));
    auto *picker = table.findChild<SelectAreaComboBox *>();
    QVERIFY(picker);
    QCOMPARE(picker->count(), 3);
    QCOMPARE(table.speedModel()->data(table.speedModel()->index(0, 2)).toString(),
             QStringLiteral("Area 1 - Dock"));
    QSignalSpy area(&table, &EncoderSpeedTable::encoderAreaChanged);
    // The SelectAreaComboBox wraps a plain QComboBox, which is driven here as a user would. Row 1
    // takes index 2 while row 0 keeps 0.
    picker->findChild<QComboBox *>()->setCurrentIndex(2);
    QCOMPARE(table.selectAreas(), (QList<int> { 0, 2 }));
    QVERIFY(area.count() >= 1);
}

VAROLAN_TEST(TestEncoderSpeedTable)
#include "tst_encoderspeedtable.moc"
