/*
 * Drives AreaSequenceTable, which keeps an ordered list of destination areas for each shown area,
 * through its setters and the mouse and key events sent to its delegate. The rows come from the
 * area count while encoder switching is off and from the static area list while it is on. Tests
 * set these inputs first and the destinations afterwards, because a new row map empties the lists.
 * Results are read back from areaSequence(), the model, the signals and the helper functions. Area
 * ids start at 0, while the numbers in texts and headers are one higher.
 */
#include "areasequencetesting.h"
#include "testregistry.h"

#include <QSignalSpy>
#include <QtTest>

using namespace AreaSequenceTesting;

class TestAreaSequenceTable : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void fewerThanTwoAreasGiveNoRows_data();
    void fewerThanTwoAreasGiveNoRows();
    void repeatedValuesChangeNothing();
    void newRowMapEmptiesRows();
    void selectAllAssignsEveryOtherArea();
    void selectAllToggles();
    void selectAllIgnoresOtherEvents();
    void destinationsKeepTheirOrder();
    void destinationOfUnshownAreaIsIgnored();
    void staticAreasNameTheRows();
    void rowSelectAllSlotUpdatesViews();
};

// The encoder flag picks which input counts. In the first two cases it is off, so the two static
// areas make no difference; in the last two it is on, so the area count of 5 does not help.
void TestAreaSequenceTable::fewerThanTwoAreasGiveNoRows_data()
{
    QTest::addColumn<bool>("encoder");
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("staticAreas");
    QTest::newRow("no area") << false << 0 << QList<int> { 1, 2 };
    QTest::newRow("one area") << false << 1 << QList<int> { 1, 2 };
    QTest::newRow("one static area") << true << 5 << QList<int> { 3 };
    QTest::newRow("no static area") << true << 5 << QList<int>();
}

void TestAreaSequenceTable::fewerThanTwoAreasGiveNoRows()
{
    QFETCH(bool, encoder);
    QFETCH(int, count);
    QFETCH(QList<int>, staticAreas);
    AreaSequenceTable table;
    // Start from five rows with row 0 assigned, so the empty result at the end shows that existing
    // rows are dropped and not merely that none were ever made.
    table.setAreaCount(5);
    clickSelectAll(table, 0);
    table.setStaticAreas(staticAreas);
    table.setEncoderEnabled(encoder);
    table.setAreaCount(count);
    QCOMPARE(table.sequenceModel()->rowCount(), 0);
    QVERIFY(table.areaSequence().isEmpty());
    // Without rows, no row lacks a destination, so the table reports itself fully assigned and its
    // overall box is checked.
    QVERIFY(table.isAllAssigned());
    QCOMPARE(table.allCombinationState(), Qt::Checked);
}

void TestAreaSequenceTable::repeatedValuesChangeNothing()
{
    AreaSequenceTable table;
    table.setStaticAreas({ 1, 2 });
    table.setAreaCount(3);
    // This destination is the witness: rebuilding the rows would empty it.
    table.sequenceModel()->setDestination(1, { 0 });
    QSignalSpy countSpy(&table, &AreaSequenceTable::areaCountChanged);
    QSignalSpy encoderSpy(&table, &AreaSequenceTable::encoderEnabledChanged);
    QSignalSpy staticSpy(&table, &AreaSequenceTable::staticAreasChanged);
    QSignalSpy sequenceSpy(&table, &AreaSequenceTable::areaSequenceChanged);

    table.setAreaCount(3);
    table.setEncoderEnabled(false);
    table.setStaticAreas({ 1, 2 });
    // Counts cannot be negative, so a sum of 0 means that none of the four signals was sent.
    QCOMPARE(countSpy.count() + encoderSpy.count() + staticSpy.count() + sequenceSpy.count(), 0);
    QCOMPARE(destinations(table, 1), QVector<int> { 0 });

    // A new static list while encoder switching is off leaves the rows alone.
    table.setStaticAreas({ 4, 6 });
    // The list is still stored and announced, since it decides the rows once encoder switching is
    // turned on.
    QCOMPARE(staticSpy.count(), 1);
    QCOMPARE(sequenceSpy.count(), 0);
    QCOMPARE(destinations(table, 1), QVector<int> { 0 });
}

void TestAreaSequenceTable::newRowMapEmptiesRows()
{
    AreaSequenceTable table;
    table.setAreaCount(3);
    // Fill the three rows first, so that the empty lists after the change to four areas prove
    // something.
    table.setAllCombination(Qt::Checked);
    QSignalSpy countSpy(&table, &AreaSequenceTable::areaCountChanged);
    QSignalSpy sequenceSpy(&table, &AreaSequenceTable::areaSequenceChanged);
    table.setAreaCount(4);
    QCOMPARE(countSpy.takeFirst().at(0).toInt(), 4);
    QVERIFY(sequenceSpy.count() > 0);
    const QVector<AreaSequenceDestination> rows = table.areaSequence();
    QCOMPARE(rows.size(), 4);
    for (int row = 0; row < rows.size(); ++row) {
        // With encoder switching off, the row number and the area id are the same.
        QCOMPARE(rows.at(row).areaId(), row);
        QVERIFY(rows.at(row).destination().isEmpty());
        QVERIFY(!rows.at(row).allAssigned());
    }
    // Unlike a table without rows, which counts as checked, one whose rows are all empty is
    // unchecked.
    QCOMPARE(table.allCombinationState(), Qt::Unchecked);
    QVERIFY(!table.isAllAssigned());

    // No static areas were given, so switching to them leaves no rows although the area count is
    // 4.
    table.setEncoderEnabled(true);
    QCOMPARE(table.sequenceModel()->rowCount(), 0);
}

void TestAreaSequenceTable::selectAllAssignsEveryOtherArea()
{
    AreaSequenceTable table;
    table.setAreaCount(5);
    QSignalSpy activeSpy(&table, &AreaSequenceTable::itemActiveStateChanged);
    QSignalSpy combinationSpy(&table, &AreaSequenceTable::allCombinationChanged);
    QVERIFY(clickSelectAll(table, 2));

    const AreaSequenceDestination row = table.areaSequence().at(2);
    QCOMPARE(row.areaId(), 2);
    QCOMPARE(row.destination(), (QVector<int> { 0, 1, 3, 4 }));
    QVERIFY(row.allAssigned());
    // Ids 0, 1, 3 and 4 read as areas 1, 2, 4 and 5. Neighbours that follow each other upwards are
    // joined by a dash, and the row's own area 3 splits the list into two runs.
    QCOMPARE(confirmText(table, 2), QStringLiteral("1-2, 4-5"));
    QCOMPARE(selectAllState(table, 2), Qt::Checked);
    // One click reports one change, although it added four destinations.
    QCOMPARE(activeSpy.count(), 1);
    // One of the five rows is full and the others are empty, hence the partial state.
    QCOMPARE(combinationSpy.last().at(0).value<Qt::CheckState>(), Qt::PartiallyChecked);
    for (int other : { 0, 1, 3, 4 })
        QVERIFY(destinations(table, other).isEmpty());
    QVERIFY(!table.isAllAssigned());
}

void TestAreaSequenceTable::selectAllToggles()
{
    AreaSequenceTable table;
    table.setAreaCount(5);
    // Area 3 is one of four possible destinations, so the row starts partly assigned. Toggling
    // such a row fills it; only a full row is cleared.
    table.setDestination(1, { 3 });
    QCOMPARE(selectAllState(table, 1), Qt::PartiallyChecked);

    QVERIFY(clickSelectAll(table, 1));
    QCOMPARE(selectAllState(table, 1), Qt::Checked);
    // Area 3 was there before but is not listed twice, and the filled list runs in ascending
    // order.
    QCOMPARE(destinations(table, 1), (QVector<int> { 0, 2, 3, 4 }));

    // The space key takes the same path through the delegate as a click. The row is full by now,
    // so this toggle empties it.
    QVERIFY(sendKey(table.sequenceDelegate(), table.sequenceModel()->index(1, 0), Qt::Key_Space));
    QCOMPARE(selectAllState(table, 1), Qt::Unchecked);
    QVERIFY(destinations(table, 1).isEmpty());
    QVERIFY(!table.areaSequence().at(1).allAssigned());
    QCOMPARE(confirmText(table, 1), QString());
}

void TestAreaSequenceTable::selectAllIgnoresOtherEvents()
{
    AreaSequenceTable table;
    table.setAreaCount(3);
    QAbstractItemDelegate *delegate = table.sequenceDelegate();
    const QModelIndex box = table.sequenceModel()->index(0, 0);
    // A press and a double click are refused, so that one full click toggles the box only once.
    // The release at x = 150 is refused as well: it is in the right cell, but where it lands
    // matters too.
    QVERIFY(!sendMouse(delegate, box, QEvent::MouseButtonPress));
    QVERIFY(!sendMouse(delegate, box, QEvent::MouseButtonDblClick));
    QVERIFY(!sendMouse(delegate, box, QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(150, 5)));
    QVERIFY(!sendKey(delegate, box, Qt::Key_A));
    // Only the first column holds a check box.
    QVERIFY(!sendMouse(delegate, table.sequenceModel()->index(0, 1)));
    QVERIFY(!sendMouse(delegate, table.sequenceModel()->index(0, 2)));
    QVERIFY(destinations(table, 0).isEmpty());
    // The same index accepts this key, which shows that the refusals above came from the kind of
    // event and not from the index or the delegate.
    QVERIFY(sendKey(delegate, box, Qt::Key_Select));
    QCOMPARE(destinations(table, 0), (QVector<int> { 1, 2 }));
}

void TestAreaSequenceTable::destinationsKeepTheirOrder()
{
    AreaSequenceTable table;
    table.setAreaCount(5);
    table.setDestination(2, { 4, 3 });
    QCOMPARE(destinations(table, 2), (QVector<int> { 4, 3 }));
    // The text follows the given order, and only ascending neighbours form a run: 4, 3 becomes "5,
    // 4" and not "4-5".
    QCOMPARE(confirmText(table, 2), QStringLiteral("5, 4"));
    QCOMPARE(selectAllState(table, 2), Qt::PartiallyChecked);

    // Given in full, the row counts as all assigned.
    table.setDestination(0, { 4, 3, 2, 1 });
    // Being fully assigned depends on which areas are present, not on their order: area 0 lists 4,
    // 3, 2 and 1, which are the four others.
    QVERIFY(table.areaSequence().at(0).allAssigned());
    QCOMPARE(confirmText(table, 0), QStringLiteral("5, 4, 3, 2"));
}

void TestAreaSequenceTable::destinationOfUnshownAreaIsIgnored()
{
    AreaSequenceTable table;
    table.setAreaCount(5);
    const QVector<AreaSequenceDestination> before = table.areaSequence();
    QSignalSpy sequenceSpy(&table, &AreaSequenceTable::areaSequenceChanged);
    // Shown ids run from 0 to 4, so 5 and -1 are the nearest ones outside on either side.
    table.setDestination(5, { 0, 1 });
    table.setDestination(-1, { 0, 1 });
    QCOMPARE(sequenceSpy.count(), 0);
    QCOMPARE(table.areaSequence(), before);
}

void TestAreaSequenceTable::staticAreasNameTheRows()
{
    AreaSequenceTable table;
    // This count would give two rows. The three rows found below show that it plays no part once
    // the static areas are in use.
    table.setAreaCount(2);
    table.setStaticAreas({ 1, 3, 4 });
    table.setEncoderEnabled(true);
    const AreaSequenceTableModel *model = table.sequenceModel();
    QCOMPARE(model->rowCount(), 3);
    QStringList headers;
    for (int row = 0; row < model->rowCount(); ++row)
        headers << model->headerData(row, Qt::Vertical).toString();
    // Each header shows the static area's id plus one: 1, 3 and 4 become 2, 4 and 5.
    QCOMPARE(headers, (QStringList { "From area 2", "From area 4", "From area 5" }));
    QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Select all"));
    QCOMPARE(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("To areas"));
    QCOMPARE(model->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Areas"));

    // The helper takes a row, not an area id. Row 1 belongs to area 3, so its destinations are the
    // other static areas, 1 and 4, and not the whole range of ids.
    clickSelectAll(table, 1);
    QCOMPARE(table.areaSequence().at(1).areaId(), 3);
    QCOMPARE(destinations(table, 1), (QVector<int> { 1, 4 }));
    QCOMPARE(confirmText(table, 1), QStringLiteral("2, 5"));
    // setDestination() takes an area id, while destinations() reads by row: area 4 is found in row
    // 2. Elsewhere in these tests the two numbers coincide, which hides the difference.
    table.setDestination(4, { 1 });
    QCOMPARE(destinations(table, 2), QVector<int> { 1 });
}

void TestAreaSequenceTable::rowSelectAllSlotUpdatesViews()
{
    AreaSequenceTable table;
    table.setAreaCount(3);
    QSignalSpy changedSpy(table.sequenceModel(), &QAbstractItemModel::dataChanged);
    QSignalSpy combinationSpy(&table, &AreaSequenceTable::allCombinationChanged);
    table.setSelectAll(1, Qt::Checked);
    QCOMPARE(destinations(table, 1), (QVector<int> { 0, 2 }));
    // Two destinations are added, but views hear of one change, and it names row 1.
    QCOMPARE(changedSpy.count(), 1);
    QCOMPARE(changedSpy.at(0).at(0).toModelIndex().row(), 1);
    QCOMPARE(combinationSpy.last().at(0).value<Qt::CheckState>(), Qt::PartiallyChecked);

    // Three areas give rows 0 to 2. Row 3 does not exist, so the call must not announce another
    // change.
    table.setSelectAll(3, Qt::Checked);
    QCOMPARE(changedSpy.count(), 1);
}

VAROLAN_TEST(TestAreaSequenceTable)
#include "tst_areasequencetable.moc"
