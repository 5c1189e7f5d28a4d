/*
 * Exercises a header that shows speed bands as a series of small tables, one per band, with a
 * model and a delegate in each. A horizontal header runs its bands upwards from the lowest speed,
 * a vertical one downwards from the highest, and neighbouring bands differ by one unit. The tests
 * change the band count, a cell, a limit or the whole list, then check the resulting chain
 * together with signals, colours, edit flags and delegate ranges.
 */
#include "encoder/abstractencoderheaderstablemodel.h"
#include "encoder/encoderheaderstable.h"
#include "encoder/encoderheaderstabledelegate.h"
#include "encoder/encodervelocityheader.h"
#include "testregistry.h"

#include <QSignalSpy>
#include <QtTest>

using Bands = QVector<QPair<int, int>>;

namespace {
Bands bands(const EncoderVelocityHeader &header)
{
    Bands result;
    for (const EncoderSpeedArgs &band : header.speedArgs())
        result.append({ int(band.fromSpeed()), int(band.toSpeed()) });
    return result;
}

// Pairs are from first, then to, so a vertical header needs the higher speed first.
QVector<EncoderSpeedArgs> args(const Bands &bands)
{
    QVector<EncoderSpeedArgs> result;
    for (const auto &band : bands)
        result.append(EncoderSpeedArgs(band.first, band.second, 0));
    return result;
}

// The table pointer must not be null, so ask just for rows the header has; it returns null for a
// row past its bands. The logical column is 0 for from, 1 for the separator and 2 for to, whatever
// the layout.
QVariant cell(const EncoderHeadersTable *table, int logicalColumn, int role)
{
    const AbstractEncoderHeadersTableModel *model = table->headersModel();
    return model->data(model->cellIndex(logicalColumn), role);
}
} // namespace

class TestEncoderVelocityHeader : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void growingCarvesNewBands_data();
    void growingCarvesNewBands();
    void chainShowsWhatMayBeEdited();
    void editedToMovesTheNextBandAndMarksTheBand();
    void bandsLoadInPlace();
    void layoutsPlaceCells();
};

void TestEncoderVelocityHeader::growingCarvesNewBands_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<Bands>("expected");
    QTest::addColumn<int>("standstillRow");
    // Starting from nothing, the first two bands get one unit each and the last takes the rest,
    // including zero, hence row 2.
    QTest::newRow("from none") << 0 << 3 << Bands { { -360, -360 }, { -359, -359 }, { -358, 360 } }
                               << 2;
    // The existing band spans zero, so it is cut at 11 and keeps zero in row 0. The next band gets
    // 12 alone and the last runs from 13 to the limit.
    QTest::newRow("from one") << 1 << 3 << Bands { { -360, 11 }, { 12, 12 }, { 13, 360 } } << 0;
    // Shrinking does not stretch the surviving band to 360. It covers just -360, so no row holds
    // zero and the lookup gives -1.
    QTest::newRow("shrink keeps the bands left") << 3 << 1 << Bands { { -360, -360 } } << -1;
}

void TestEncoderVelocityHeader::growingCarvesNewBands()
{
    QFETCH(int, from);
    QFETCH(int, to);
    EncoderVelocityHeader header(Qt::Horizontal, 0);
    header.setSpeedLimits(-360, 360);
    header.setCount(from);
    QSignalSpy changed(&header, &EncoderVelocityHeader::dataChanged);
    header.setCount(to);
    QTEST(bands(header), "expected");
    QCOMPARE(header.bandCount(), to);
    // However many bands are added or removed, one resize announces itself once.
    QCOMPARE(changed.count(), 1);
    QTEST(header.rowOfSpeed(0), "standstillRow");
}

void TestEncoderVelocityHeader::chainShowsWhatMayBeEdited()
{
    EncoderVelocityHeader header(Qt::Vertical, 1);
    header.setCount(1);
    QCOMPARE(bands(header), (Bands { { 2000, -2000 } }));
    header.setCount(2);
    // The downward split mirrors the upward one: the first band ends at -11 and the second begins
    // one lower, at -12.
    QCOMPARE(bands(header), (Bands { { 2000, -11 }, { -12, -2000 } }));
    const QColor grey(QStringLiteral("#C0C0C0"));
    QCOMPARE(cell(header.table(1), 0, Qt::BackgroundRole).value<QColor>(), grey);
    QCOMPARE(cell(header.table(0), 0, Qt::BackgroundRole).value<QColor>(), QColor(Qt::white));
    const AbstractEncoderHeadersTableModel *second = header.table(1)->headersModel();
    QVERIFY(!(second->flags(second->cellIndex(0)) & Qt::ItemIsEditable));
    QVERIFY(second->flags(second->cellIndex(2)) & Qt::ItemIsEditable);
    QVERIFY(!(second->flags(second->cellIndex(1)) & Qt::ItemIsEditable));
    QCOMPARE(cell(header.table(1), 1, Qt::DisplayRole).toString(), QStringLiteral("~"));
    // The first band's to leaves one unit for the second; the second's to runs to the floor.
    const EncoderHeadersTableDelegate *delegate = header.table(0)->headersDelegate();
    // One unit is kept for the band below, so the lowest to is -2000 + 1 = -1999. The second
    // table's to starts at its own from, -12.
    QCOMPARE(delegate->toSpeedMin(), -1999);
    QCOMPARE(delegate->toSpeedMax(), 2000);
    QCOMPARE(delegate->fromSpeedMin(), -1999);
    QCOMPARE(header.table(1)->headersDelegate()->toSpeedMax(), -12);
    // The midpoint is (-12 + -2000) / 2 = -1006. A row that does not exist gives 0.
    QCOMPARE(header.midSpeed(1), -1006);
    QCOMPARE(header.midSpeed(5), 0);
}

void TestEncoderVelocityHeader::editedToMovesTheNextBandAndMarksTheBand()
{
    EncoderVelocityHeader header(Qt::Vertical, 1);
    header.setDeadBand(true, -9, 9);
    header.setCount(2);
    QVERIFY(!cell(header.table(0), 2, Qt::ForegroundRole).isValid());
    QSignalSpy changed(&header, &EncoderVelocityHeader::dataChanged);
    AbstractEncoderHeadersTableModel *first = header.table(0)->headersModel();
    // The old to of -11 lies outside the dead band and is unmarked; 5 lies inside -9..9 and turns
    // red. The second band's from follows to 4.
    QVERIFY(first->setData(first->cellIndex(2), 5));
    QCOMPARE(bands(header), (Bands { { 2000, 5 }, { 4, -2000 } }));
    QCOMPARE(cell(header.table(0), 2, Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    QVERIFY(!cell(header.table(0), 0, Qt::ForegroundRole).isValid());
    QVERIFY(changed.count() >= 1);

    // A lower top limit pulls the bands in.
    header.setMaxSpeed(1500);
    QCOMPARE(bands(header), (Bands { { 1500, 5 }, { 4, -2000 } }));
}

void TestEncoderVelocityHeader::bandsLoadInPlace()
{
    EncoderVelocityHeader header(Qt::Vertical, 1);
    header.setCount(3);
    QSignalSpy changed(&header, &EncoderVelocityHeader::dataChanged);
    header.setSpeedArgs(args({ { 2500, 100 }, { 99, -2000 } }));
    // The from of 2500 is clamped to the upper limit of 2000, and the third table goes away
    // because two bands were given.
    QCOMPARE(bands(header), (Bands { { 2000, 100 }, { 99, -2000 } }));
    QCOMPARE(header.bandCount(), 2);
    QCOMPARE(header.table(2), nullptr);
    QVERIFY(changed.count() >= 1);
    header.setSpeedArgs(args({ { 2000, 500 }, { 0, 300 }, { 0, 0 } }));
    // Later froms are recomputed from the to above them, so the given zeros become 500 - 1 = 499
    // and 300 - 1 = 299. Bounds are inclusive, so the last band, ending at 0, holds standstill.
    QCOMPARE(bands(header), (Bands { { 2000, 500 }, { 499, 300 }, { 299, 0 } }));
    QCOMPARE(header.rowOfSpeed(0), 2);
}

void TestEncoderVelocityHeader::layoutsPlaceCells()
{
    EncoderHeadersTable column(Qt::Horizontal, 0);
    EncoderHeadersTable row(Qt::Vertical, 1);
    QCOMPARE(column.headersModel()->rowCount(), 3);
    QCOMPARE(column.headersModel()->columnCount(), 1);
    // The same logical column becomes a row in the horizontal layout and a column in the vertical
    // one, which is why callers go through cellIndex.
    QCOMPARE(column.headersModel()->cellIndex(2), column.headersModel()->index(2, 0));
    QCOMPARE(row.headersModel()->cellIndex(2), row.headersModel()->index(0, 2));
    QCOMPARE(row.width(), 135);
    QSignalSpy speed(&row, &EncoderHeadersTable::speedChanged);
    // Passing true suppresses speedChanged. The second call uses another value, so it is a real
    // change and must be announced.
    row.setToSpeed(7, true);
    QCOMPARE(speed.count(), 0);
    row.setToSpeed(8, false);
    QCOMPARE(speed.count(), 1);
    QCOMPARE(row.speedArgs().toSpeed(), 8L);
}

VAROLAN_TEST(TestEncoderVelocityHeader)
#include "tst_encodervelocityheader.moc"
