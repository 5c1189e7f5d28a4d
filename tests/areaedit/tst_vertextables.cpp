/*
 * Checks the vertex tables, which show one region's corner points as X and Y or as R and Th and
 * let them be edited, copied and pasted. Nearly every test builds a warning region, hands it to a
 * ControlsTableModel or to the ControlsTable widget around one, and then compares cells with the
 * region itself. Region point (x, y) appears as X = -y, Y = x, and Th is its region angle plus 90,
 * so straight ahead reads 90. Models given the same region share its vertices, so an edit through
 * one shows in the other. Below the vertices comes an add row marked "+".
 */
#include "areaedit/controlstable.h"
#include "areaedit/controlstablemodel.h"
#include "areaedit/spinboxdelegate.h"
#include "regionediting.h"
#include "testregistry.h"

#include <QAbstractItemModelTester>
#include <QDoubleSpinBox>
#include <QtTest>

#include <algorithm>

using namespace RegionEditing;

namespace {

QVariant cell(const QAbstractItemModel &model, int row, int column, int role = Qt::DisplayRole)
{
    return model.index(row, column).data(role);
}

} // namespace

// QtTest calls a slot ending in _data before its namesake and repeats the namesake for each row
// added there.
class TestVertexTables : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void stepsLieWhereTheTablesSayTheyDo();
    void displayedCoordinates_data();
    void displayedCoordinates();
    void roundingHalvesUpward();
    void typingIntoThePolarTable();
    void copyAndPaste_data();
    void copyAndPaste();
    void verticesAreNeitherMovedOntoTheCentreNorAddedTooClose();
    void cellEditorsFollowTheRegionRanges();
    void modelStaysConsistentWhileTheRegionChanges();
};

void TestVertexTables::stepsLieWhereTheTablesSayTheyDo()
{
    // Step s of a quarter-degree region lies at Th = s / 4 - 45.
    auto region = makeRegion(RegionType::WarningRegionType);
    ControlsTableModel model;
    model.setCoordinateType(ControlsTableModel::PolarCoordinate);
    model.setRegion(region.data());
    // The first, middle and last steps: 0 / 4 - 45 = -45, 540 / 4 - 45 = 90 and 1080 / 4 - 45 =
    // 225.
    for (int step : { 0, 540, 1080 }) {
        RegionObject probe;
        probe.setZoneType(RegionType::WarningRegionType);
        RegionPoint &record = probe.pointRef(step);
        // Only the range is new; the angle is the one the step already had, so the Th read back
        // comes from the step's place in the region.
        record.setPolar(1000, record.angle);
        record.setVertex(true);
        probe.updateVertexIndexes();
        model.setRegion(&probe);
        QCOMPARE(cell(model, 0, 2, Qt::EditRole).toDouble(), step / 4.0 - 45.0);
        // The probe dies at the end of each pass while the model lives on, so the model has to let
        // go of it first.
        model.setRegion(nullptr);
    }
}

void TestVertexTables::displayedCoordinates_data()
{
    QTest::addColumn<QPointF>("regionPoint");
    QTest::addColumn<double>("rotation");
    QTest::addColumn<bool>("flipped");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<double>("theta");
    QTest::newRow("ahead") << QPointF(1000, 0) << 0.0 << false << 0 << 1000 << 90.0;
    QTest::newRow("to the side") << QPointF(0, 1000) << 0.0 << false << -1000 << 0 << 180.0;
    // Turned by 180, (1000, 0) becomes (-1000, 0): Y is -1000 and Th is 180 + 90 = 270.
    QTest::newRow("behind is 270, never -90")
        << QPointF(1000, 0) << 180.0 << false << 0 << -1000 << 270.0;
    QTest::newRow("rotated 90") << QPointF(1000, 0) << 90.0 << false << -1000 << 0 << 180.0;
    // Flipping mirrors y to -1000, so X = 1000 and Th = -90 + 90 = 0.
    QTest::newRow("flipped") << QPointF(0, 1000) << 0.0 << true << 1000 << 0 << 0.0;
}

void TestVertexTables::displayedCoordinates()
{
    QFETCH(QPointF, regionPoint);
    QFETCH(double, rotation);
    QFETCH(bool, flipped);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(double, theta);
    auto region = makeRegion(RegionType::WarningRegionType);
    placeVertices(*region, { regionPoint });
    ControlsTableModel xy;
    ControlsTableModel polar;
    polar.setCoordinateType(ControlsTableModel::PolarCoordinate);
    // The first model keeps its default coordinate type, which is Cartesian. Rotation and flip
    // belong to the model, so both need them even though they share a region.
    for (ControlsTableModel *model : { &xy, &polar }) {
        model->setRotation(rotation);
        model->setFlipped(flipped);
        model->setRegion(region.data());
    }
    QCOMPARE(cell(xy, 0, 1).toInt(), x);
    QCOMPARE(cell(xy, 0, 2).toInt(), y);
    QCOMPARE(cell(polar, 0, 1).toInt(), 1000);
    QVERIFY(qAbs(cell(polar, 0, 2).toDouble() - theta) < 1e-9);
    // Vertices are numbered from 1, so row 0 reads 1, and the add row follows at row 1.
    QCOMPARE(cell(xy, 0, 0).toInt(), 1);
    QCOMPARE(cell(xy, 1, 0).toString(), QStringLiteral("+"));
}

void TestVertexTables::roundingHalvesUpward()
{
    auto region = makeRegion(RegionType::WarningRegionType);
    // X = -y: region y 1500.5 shows X -1500, y -1500.5 shows X 1501.
    placeVertices(*region, { QPointF(1000, 1500.5), QPointF(1000, -1500.5) });
    ControlsTableModel model;
    model.setRegion(region.data());
    // Rounding halves away from zero would give -1501 here; upward, -1500.5 goes to -1500 and
    // 1500.5 to 1501.
    QCOMPARE(cell(model, 0, 1).toInt(), -1500);
    QCOMPARE(cell(model, 1, 1).toInt(), 1501);
    // The edit role keeps the half, so opening a cell for editing does not start from the rounded
    // number.
    QCOMPARE(cell(model, 0, 1, Qt::EditRole).toDouble(), -1500.5);
}

void TestVertexTables::typingIntoThePolarTable()
{
    auto region = makeRegion(RegionType::WarningRegionType);
    ControlsTableModel polar;
    polar.setCoordinateType(ControlsTableModel::PolarCoordinate);
    polar.setRegion(region.data());
    ControlsTableModel xy;
    xy.setRegion(region.data());

    // The add row starts from the origin: R alone gives a vertex straight ahead. The edit
    // itself is reported as not taken (the row it was typed into stays the add row).
    QVERIFY(!polar.setData(polar.index(0, 1), 1000.0));
    // The vertex exists although setData() returned false, so the return value alone does not tell
    // whether the region changed.
    QCOMPARE(region->vertexCount(), 1);
    QVERIFY(qAbs(cell(polar, 0, 2).toDouble() - 90.0) < 1e-9);
    QCOMPARE(cell(xy, 0, 1).toInt(), 0);
    QCOMPARE(cell(xy, 0, 2).toInt(), 1000);

    // Row 0 is now a real vertex, so the edit is taken and moves it instead of adding one: 1000 *
    // cos 45 = 707.1, shown as 707 for X and Y.
    QVERIFY(polar.setData(polar.index(0, 2), 45.0));
    QCOMPARE(cell(xy, 0, 1).toInt(), 707);
    QCOMPARE(cell(xy, 0, 2).toInt(), 707);
    QCOMPARE(region->vertexCount(), 1);
}

void TestVertexTables::copyAndPaste_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("allRead");
    QTest::addColumn<QVector<QPointF>>("shown");
    // Comma, semicolon and tab all separate fields, but a space does not: "7 8" is one field and
    // is skipped without making the result false.
    QTest::newRow("separators, blank line, single field")
        << QStringLiteral("100,200\n\n300;400\n500\t600\n7 8") << true
        << QVector<QPointF> { { 100, 200 }, { 300, 400 }, { 500, 600 } };
    QTest::newRow("not a number counts as 0")
        << QStringLiteral("100,abc") << false << QVector<QPointF> { { 100, 0 } };
    QTest::newRow("origin adds nothing") << QStringLiteral("0,0") << true << QVector<QPointF>();
    QTest::newRow("empty text clears") << QString() << true << QVector<QPointF>();
}

void TestVertexTables::copyAndPaste()
{
    QFETCH(QString, text);
    QFETCH(bool, allRead);
    QFETCH(QVector<QPointF>, shown);
    auto region = makeRegion(RegionType::WarningRegionType);
    // This vertex must be gone afterwards: pasting replaces the rows, so the count below has to
    // equal the pasted points alone.
    placeVertices(*region, { QPointF(2000, 0) });
    ControlsTable table;
    table.setRegion(region.data());
    QCOMPARE(table.replaceRowsWithText(text), allRead);
    QCOMPARE(region->vertexCount(), shown.size());
    QVector<QPointF> result;
    for (int row = 0; row < region->vertexCount(); ++row) {
        result.append(
            QPointF(cell(*table.model(), row, 1).toInt(), cell(*table.model(), row, 2).toInt()));
    }
    // A new vertex lands on the nearest step direction: within a few millimetres here.
    for (const QPointF &point : shown) {
        // Row order is left open, as vertices need not come back in the order of the text. For
        // (500, 600), 781 mm out, half a quarter-degree step is about 1.7 mm, well inside the 5 mm
        // allowed.
        const bool found = std::any_of(result.begin(), result.end(), [&](const QPointF &p) {
            return QLineF(p, point).length() < 5.0;
        });
        QVERIFY2(found, qPrintable(QStringLiteral("%1, %2 missing").arg(point.x()).arg(point.y())));
    }
}

void TestVertexTables::verticesAreNeitherMovedOntoTheCentreNorAddedTooClose()
{
    auto region = makeRegion(RegionType::WarningRegionType);
    placeVertices(*region, { QPointF(1000, 0) });
    ControlsTableModel model;
    model.setRegion(region.data());
    model.setMinSensorRange(500.0);
    // Shown as X 0, Y 1000: Y 0 would put it on the region's centre, the origin.
    QVERIFY(!model.setData(model.index(0, 2), 0.0));
    QCOMPARE(region->vertex(0), QPointF(1000, 0));
    // (100, 100) lies about 141 mm from the origin, under the 500 mm minimum, so no vertex is
    // added.
    model.addDisplayPoint(QPointF(100, 100));
    QCOMPARE(region->vertexCount(), 1);
}

void TestVertexTables::cellEditorsFollowTheRegionRanges()
{
    auto region = makeRegion(RegionType::WarningRegionType);
    region->setMaxRange(5000.0);
    ControlsTable table;
    table.setCoordinateType(ControlsTableModel::PolarCoordinate);
    table.setRegion(region.data());
    // The limit changes after the table has taken the region, so the editors must show 3000 and
    // not the 5000 it started with.
    region->setMaxRange(3000.0);
    QWidget parent;
    QStyleOptionViewItem option;
    // The editors are children of `parent`, which deletes them when the test ends.
    auto *radius = qobject_cast<QDoubleSpinBox *>(
        table.spinBoxDelegate()->createEditor(&parent, option, table.model()->index(0, 1)));
    auto *theta = qobject_cast<QDoubleSpinBox *>(
        table.spinBoxDelegate()->createEditor(&parent, option, table.model()->index(0, 2)));
    QCOMPARE(radius->maximum(), 3000.0);
    QCOMPARE(radius->decimals(), 0);
    QCOMPARE(theta->minimum(), -359.9999);
    QCOMPARE(theta->decimals(), 4);

    // X can lie on either side of the sensor, so the same column now runs from -3000 to 3000.
    table.setCoordinateType(ControlsTableModel::CartesianCoordinate);
    auto *x = qobject_cast<QDoubleSpinBox *>(
        table.spinBoxDelegate()->createEditor(&parent, option, table.model()->index(0, 1)));
    QCOMPARE(x->minimum(), -3000.0);
    QCOMPARE(x->maximum(), 3000.0);
}

void TestVertexTables::modelStaysConsistentWhileTheRegionChanges()
{
    auto region = makeRegion(RegionType::WarningRegionType);
    ControlsTable table;
    table.setRegion(region.data());
    // The tester stays attached for the rest of the test and checks the model at each signal it
    // sends; a broken model rule counts as a test failure.
    QAbstractItemModelTester tester(table.model(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(table.tableText(), QStringLiteral("0\t0\n"));
    placeVertices(*region, { QPointF(250, -1000), QPointF(1500.5, 300) });
    emit region->regionChanged();
    // (250, -1000) reads X 1000, Y 250 and (1500.5, 300) reads X -300, Y 1500.5. The text carries
    // unrounded values and ends with the add row as 0, 0.
    QCOMPARE(table.tableText(), QStringLiteral("1000\t250\n-300\t1500.5\n0\t0\n"));
    table.controlsModel()->setRotation(30);
    table.controlsModel()->setCoordinateType(ControlsTableModel::PolarCoordinate);
    table.replaceRowsWithText(QStringLiteral("1000,10\n2000,20"));
    region->clear();
    table.setRegion(nullptr);
    // Without a region even the add row is gone, unlike the empty region above, which still had
    // one row.
    QCOMPARE(table.model()->rowCount(), 0);
}

VAROLAN_TEST(TestVertexTables)
#include "tst_vertextables.moc"
