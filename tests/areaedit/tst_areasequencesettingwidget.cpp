/*
 * Tests the settings page that holds the sequence table and the check box for all combinations.
 * State runs both ways: the box fills or empties every row, and a change in a row or a newly
 * loaded list sets the box to checked, partial or unchecked. Further tests cover which areas get a
 * row, whether a list comes back as it was set, and how a JSON definition sets the limit in both
 * model and delegate.
 */
#include "areaedit/areasequencesettingwidget.h"
#include "areasequencetesting.h"
#include "testregistry.h"

#include <QCheckBox>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>

using namespace AreaSequenceTesting;

namespace {
QCheckBox *combinationBox(const AreaSequenceSettingWidget &page)
{
    // The box is found by object name and the result is null if no child has it, so a rename in
    // the page breaks these tests.
    return page.findChild<QCheckBox *>(QStringLiteral("selectAllCheck"));
}

int filledRows(const AreaSequenceSettingWidget &page)
{
    int filled = 0;
    // An area does not lead to itself, so a full row has one destination fewer than there are
    // rows: with 4 rows, 3 + 1 equals 4. A lone row counts as filled even when empty.
    for (const AreaSequenceDestination &row : page.areaSequence())
        filled += row.destination().size() + 1 == page.areaSequence().size() ? 1 : 0;
    return filled;
}
} // namespace

class TestAreaSequenceSettingWidget : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void combinationBoxAssignsEverything();
    void combinationBoxRemovesEverything();
    void rowSelectAllMakesBoxPartial();
    void rowsAreTheActiveAreas_data();
    void rowsAreTheActiveAreas();
    void rowsAfterAnAreaLeadingNowhereStay();
    void sequenceRoundTrips();
    void definitionSetsLimit_data();
    void definitionSetsLimit();
    void baseServices();
};

void TestAreaSequenceSettingWidget::combinationBoxAssignsEverything()
{
    AreaSequenceSettingWidget page;
    page.setActiveAreaCount(4);
    QCheckBox *box = combinationBox(page);
    QVERIFY(box);
    // Created after the count is set, so that only signals caused by the click are counted.
    QSignalSpy changedSpy(&page, &AreaSequenceSettingWidget::actualAreaSequenceChanged);
    box->click();
    QCOMPARE(box->checkState(), Qt::Checked);
    // One click changes several rows, so the test asks only that the signal came and not how
    // often.
    QVERIFY(changedSpy.count() > 0);
    QCOMPARE(filledRows(page), 4);
    QVERIFY(page.isAllAreasAssigned());
    QCOMPARE(page.areaSequence().at(3).destination(), (QVector<int> { 0, 1, 2 }));
    // The rows' own Select all boxes must follow as well, not just the stored destinations.
    for (int row = 0; row < 4; ++row)
        QCOMPARE(selectAllState(*page.table(), row), Qt::Checked);
}

void TestAreaSequenceSettingWidget::combinationBoxRemovesEverything()
{
    AreaSequenceSettingWidget page;
    page.setActiveAreaCount(3);
    page.setSelectAllChecked(true);
    QCOMPARE(filledRows(page), 3);
    QSignalSpy changedSpy(&page, &AreaSequenceSettingWidget::actualAreaSequenceChanged);
    combinationBox(page)->click();
    QCOMPARE(combinationBox(page)->checkState(), Qt::Unchecked);
    QVERIFY(changedSpy.count() > 0);
    // Both parts of a row have to be cleared: the destination list and the flag that says all are
    // assigned.
    for (const AreaSequenceDestination &row : page.areaSequence()) {
        QVERIFY(row.destination().isEmpty());
        QVERIFY(!row.allAssigned());
    }
    QVERIFY(!page.isAllAreasAssigned());

    // The setter must remove everything just as the click does.
    page.setSelectAllChecked(true);
    page.setSelectAllChecked(false);
    QCOMPARE(page.areaSequence().at(0).destination(), QVector<int>());
}

void TestAreaSequenceSettingWidget::rowSelectAllMakesBoxPartial()
{
    AreaSequenceSettingWidget page;
    page.setActiveAreaCount(3);
    QCheckBox *box = combinationBox(page);
    QVERIFY(clickSelectAll(*page.table(), 1));
    QCOMPARE(box->checkState(), Qt::PartiallyChecked);
    QCOMPARE(page.areaSequence().at(1).destination(), (QVector<int> { 0, 2 }));
    // The other rows must stay untouched when one row is filled.
    QVERIFY(page.areaSequence().at(0).destination().isEmpty());
    QVERIFY(page.areaSequence().at(2).destination().isEmpty());

    // A click on the partial box assigns everything; the next removes everything.
    box->click();
    QCOMPARE(box->checkState(), Qt::Checked);
    QCOMPARE(filledRows(page), 3);
    box->click();
    QCOMPARE(box->checkState(), Qt::Unchecked);
    QVERIFY(page.areaSequence().at(1).destination().isEmpty());

    // Ticking the last open row by hand completes the box.
    page.setSelectAllChecked(true);
    // Row 2 is already full here, so this first click takes its tick away and the box turns
    // partial; the second click fills the row again.
    clickSelectAll(*page.table(), 2);
    QCOMPARE(box->checkState(), Qt::PartiallyChecked);
    clickSelectAll(*page.table(), 2);
    QCOMPARE(box->checkState(), Qt::Checked);
}

// The rows are the active areas, whatever the list holds for them: none, or an empty row for
// every area of the model, as a new configuration lists them, leave four rows that lead
// nowhere; a row beyond the count that holds destinations (a sensor keeps them) makes rows up
// to it, so that they are written as held.
void TestAreaSequenceSettingWidget::rowsAreTheActiveAreas_data()
{
    QTest::addColumn<QVector<AreaSequenceDestination>>("list");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QVector<int>>("leadingSomewhere");
    QTest::newRow("no row") << QVector<AreaSequenceDestination>() << 4 << QVector<int>();
    QVector<AreaSequenceDestination> everyArea;
    // These rows carry an area number but no destinations, so they must not add rows beyond the
    // active four.
    for (int area = 0; area < 176; ++area)
        everyArea << AreaSequenceDestination(nullptr, area);
    QTest::newRow("an empty row for each of 176 areas") << everyArea << 4 << QVector<int>();
    // The area number 6 is shown as area 7, so seven rows are needed although four areas are
    // active; only rows 0 and 6 have destinations.
    QTest::newRow("area 7 of four leads somewhere")
        << QVector<AreaSequenceDestination> { AreaSequenceDestination(nullptr, 0, { 1 }),
                                              AreaSequenceDestination(nullptr, 6, { 0, 2 }) }
        << 7 << QVector<int> { 0, 6 };
}

void TestAreaSequenceSettingWidget::rowsAreTheActiveAreas()
{
    QFETCH(QVector<AreaSequenceDestination>, list);
    QFETCH(int, rows);
    QFETCH(QVector<int>, leadingSomewhere);
    AreaSequenceSettingWidget page;
    // The count comes before the list, because the number of rows is worked out from both.
    page.setActiveAreaCount(4);
    page.setAreaSequence(list);
    QCOMPARE(page.table()->model()->rowCount(), rows);
    QVector<int> shown;
    for (const AreaSequenceDestination &row : page.areaSequence()) {
        if (!row.destination().isEmpty())
            shown << row.areaId();
    }
    QCOMPARE(shown, leadingSomewhere);
    // Extra rows are there only to keep what was loaded and must not raise the active count.
    QCOMPARE(page.activeAreaCount(), 4);
}

// A read has no row for an area that leads nowhere (area 3 of four here): the table keeps a
// row for each active area, and the count given again, as the steps give it, keeps every
// destination loaded.
void TestAreaSequenceSettingWidget::rowsAfterAnAreaLeadingNowhereStay()
{
    AreaSequenceSettingWidget page;
    page.setActiveAreaCount(4);
    // Area number 2 is missing, so area 3 is at position 2 of the list. Rows have to be matched by
    // area number and not by position.
    const QVector<AreaSequenceDestination> read {
        AreaSequenceDestination(nullptr, 0, { 1 }, false),
        AreaSequenceDestination(nullptr, 1, { 0, 3 }, false),
        AreaSequenceDestination(nullptr, 3, { 0, 2 }, false)
    };
    page.setAreaSequence(read);
    // Giving the same count again must not rebuild the rows from scratch, which would lose the
    // loaded destinations.
    page.setActiveAreaCount(4);
    QCOMPARE(page.table()->model()->rowCount(), 4);
    // Keyed by area number, so that a destination list that slipped into a neighbouring row shows
    // up as a difference.
    QMap<int, QVector<int>> shown;
    for (const AreaSequenceDestination &row : page.areaSequence()) {
        if (!row.destination().isEmpty())
            shown.insert(row.areaId(), row.destination());
    }
    const QMap<int, QVector<int>> expected { { 0, { 1 } }, { 1, { 0, 3 } }, { 3, { 0, 2 } } };
    QCOMPARE(shown, expected);
}

void TestAreaSequenceSettingWidget::sequenceRoundTrips()
{
    AreaSequenceSettingWidget page;
    page.setEncoderEnabled(true);
    // With the encoder on, the rows are exactly these areas, gaps included, instead of the first
    // areas in order.
    page.setStaticAreas({ 1, 3, 4 });
    QCOMPARE(page.staticAreas(), (QList<int> { 1, 3, 4 }));
    const QAbstractItemModel *model = page.table()->model();
    // The header counts from 1, so row 0, which is area 1, reads From area 2.
    QCOMPARE(model->headerData(0, Qt::Vertical).toString(), QStringLiteral("From area 2"));
    QCOMPARE(model->headerData(1, Qt::Vertical).toString(), QStringLiteral("From area 4"));
    QCOMPARE(model->headerData(2, Qt::Vertical).toString(), QStringLiteral("From area 5"));

    // Only the first row is full: area 1 leads to both 3 and 4. The other two each lack one area,
    // so the box further down must be partial.
    const QList<AreaSequenceDestination> list { AreaSequenceDestination(nullptr, 1, { 3, 4 }, true),
                                                AreaSequenceDestination(nullptr, 3, { 1 }, false),
                                                AreaSequenceDestination(nullptr, 4, { 3 }, false) };
    QSignalSpy changedSpy(&page, &AreaSequenceSettingWidget::actualAreaSequenceChanged);
    page.setAreaSequence(list);
    QCOMPARE(page.areaSequence(), list.toVector());
    QVERIFY(changedSpy.count() > 0);
    QCOMPARE(combinationBox(page)->checkState(), Qt::PartiallyChecked);

    // Without encoder switching the rows are the first areas of the list's size.
    page.setEncoderEnabled(false);
    // With two areas, one destination already fills a row, so both rows are full and the box must
    // be checked.
    const QVector<AreaSequenceDestination> plain { AreaSequenceDestination(nullptr, 0, { 1 }, true),
                                                   AreaSequenceDestination(nullptr, 1, { 0 },
                                                                           true) };
    page.setAreaSequence(plain);
    QCOMPARE(page.areaSequence(), plain);
    QCOMPARE(combinationBox(page)->checkState(), Qt::Checked);
}

void TestAreaSequenceSettingWidget::definitionSetsLimit_data()
{
    QTest::addColumn<QJsonObject>("definition");
    QTest::addColumn<bool>("active");
    QTest::addColumn<int>("maximum");
    // Without the keys the check is off and the maximum is 1; values set earlier do not stay.
    QTest::newRow("absent") << QJsonObject() << false << 1;
    QTest::newRow("given") << QJsonObject { { "isCheckActive", true }, { "maxSequenceCount", 3 } }
                           << true << 3;
    QTest::newRow("zero") << QJsonObject { { "isCheckActive", true }, { "maxSequenceCount", 0 } }
                          << true << 1;
    // Strings are not converted: a text such as 4 in place of a number gives the same result as a
    // missing key.
    QTest::newRow("wrong types") << QJsonObject { { "isCheckActive", "yes" },
                                                  { "maxSequenceCount", "4" } }
                                 << false << 1;
}

void TestAreaSequenceSettingWidget::definitionSetsLimit()
{
    QFETCH(QJsonObject, definition);
    QFETCH(bool, active);
    QFETCH(int, maximum);
    AreaSequenceSettingWidget page;
    // None of the rows expects a maximum of 4, so a value left over from here is noticed in each
    // case.
    page.setMaxSequenceCheck(true, 4);
    page.applyDefinition(definition);
    // The limit is held twice, in the delegate that makes the editors and in the model that locks
    // cells, and the two must agree.
    const AreaSequenceTableDelegate *delegate = page.table()->sequenceDelegate();
    const AreaSequenceTableModel *model = page.table()->sequenceModel();
    QCOMPARE(delegate->isCheckActive(), active);
    QCOMPARE(delegate->maxSequenceCount(), maximum);
    QCOMPARE(model->isCheckActive(), active);
    QCOMPARE(model->maxSequenceCount(), maximum);
}

void TestAreaSequenceSettingWidget::baseServices()
{
    AreaSequenceSettingWidget page;
    QSignalSpy closeSpy(&page, &ISensorSettingWidget::windowCloseSignal);
    // The call goes by name through the meta-object system and returns false if no invokable
    // method has this name, so a rename fails here and not at compile time.
    QVERIFY(QMetaObject::invokeMethod(&page, "windowCloseEvent"));
    QCOMPARE(closeSpy.count(), 1);
    QCOMPARE(ISensorSettingWidget::enableStateText(true), QStringLiteral("(Enable)"));
    QCOMPARE(ISensorSettingWidget::enableStateText(false), QStringLiteral("(Disable)"));
    QCOMPARE(combinationBox(page)->text(), QStringLiteral("Select all combinations"));
    // On a new page the box has two states only, so a user's click cannot choose partial; that
    // state comes from the rows.
    QVERIFY(!combinationBox(page)->isTristate());
}

VAROLAN_TEST(TestAreaSequenceSettingWidget)
#include "tst_areasequencesettingwidget.moc"
