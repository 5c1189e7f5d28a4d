#include "testregistry.h"

#include "areaedit/areasequencesettingwidget.h"
#include "areaedit/areasequencetable.h"

#include <QtTest>

// The area sequence page taking a configuration's sequence, shown as the configuration page
// shows it: the time grows with the rows, each row costing the same whatever the table holds.
class BenchAreaSequenceTable : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void load_data();
    void load();
};

void BenchAreaSequenceTable::load_data()
{
    QTest::addColumn<int>("rows");
    for (const int rows : { 176, 500, 1000, 2000, 4000 })
        QTest::addRow("%d rows", rows) << rows;
}

void BenchAreaSequenceTable::load()
{
    QFETCH(int, rows);
    QVector<AreaSequenceDestination> sequence;
    sequence.reserve(rows);
    for (int row = 0; row < rows; ++row)
        sequence.append(AreaSequenceDestination(nullptr, row, { (row + 1) % rows }));
    AreaSequenceSettingWidget page;
    page.resize(400, 600);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QBENCHMARK
    {
        // A page left empty takes the sequence afresh each round.
        page.setAreaSequence(QVector<AreaSequenceDestination>());
        page.setAreaSequence(sequence);
    }
    const QVector<AreaSequenceDestination> shown = page.areaSequence();
    QCOMPARE(shown.size(), rows);
    QCOMPARE(shown.last().destination(), QVector<int> { 0 });
}

VAROLAN_TEST(BenchAreaSequenceTable)
#include "bench_areasequencetable.moc"
