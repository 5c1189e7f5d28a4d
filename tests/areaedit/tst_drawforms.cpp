/*
 * Checks the numeric forms for lines, squares and circles, and above all the table model behind
 * the form for connected lines. That model ends in an open row headed "+", which becomes a
 * numbered point as soon as its coordinates leave the origin; a new open row then follows. Points
 * are corrected to the range and to quarter degrees as they are typed, cell by cell. The tests
 * create the forms and models directly, without the tool frame around them.
 */
#include "areaedit/circledrawform.h"
#include "areaedit/linedrawform.h"
#include "areaedit/multilinedrawform.h"
#include "areaedit/multilinetablemodel.h"
#include "areaedit/squaredrawform.h"
#include "testregistry.h"

#include <QDoubleSpinBox>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

namespace {

// Types a point into a row of the table, X first.
void typePoint(MultiLineTableModel &model, int row, double x, double y)
{
    // The model sees two edits, and so a point in between: in a fresh row (1000, 1) is first
    // (1000, 0). With x = 0 the row stays open until y is set.
    model.setData(model.index(row, 0), x);
    model.setData(model.index(row, 1), y);
}

QStringList rowHeaders(const MultiLineTableModel &model)
{
    QStringList headers;
    for (int row = 0; row < model.rowCount(); ++row)
        headers << model.headerData(row, Qt::Vertical).toString();
    return headers;
}

// Reads the display role, so the result has the precision the table shows.
QPointF pointAt(const MultiLineTableModel &model, int row)
{
    return QPointF(model.data(model.index(row, 0)).toDouble(),
                   model.data(model.index(row, 1)).toDouble());
}

} // namespace

class TestDrawForms : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // QSignalSpy keeps arguments as QVariant, so the orientation sent with headerDataChanged must
    // be a registered type before a spy records it.
    void initTestCase() { qRegisterMetaType<Qt::Orientation>(); }
    void rangeLimitsFields_data();
    void rangeLimitsFields();
    void circleAngleSnapping_data();
    void circleAngleSnapping();
    void tableInputRow();
    void tableKeepsPointsInRangeAndOnQuarterDegrees_data();
    void tableKeepsPointsInRangeAndOnQuarterDegrees();
    void tableLinesAndRoles();
    void multiLineFormRange();
};

void TestDrawForms::rangeLimitsFields_data()
{
    // With range r, coordinates run from -r to r, a radius from 0 to r, and width and height from
    // 0 to 2r, so a square can span the whole area.
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::newRow("line start") << "line"
                                << "startX" << -5000 << 5000;
    QTest::newRow("line end") << "line"
                              << "endY" << -5000 << 5000;
    QTest::newRow("square centre") << "square"
                                   << "startY" << -5000 << 5000;
    QTest::newRow("square width") << "square"
                                  << "width" << 0 << 10000;
    QTest::newRow("square height") << "square"
                                   << "height" << 0 << 10000;
    QTest::newRow("circle centre") << "circle"
                                   << "startX" << -5000 << 5000;
    QTest::newRow("circle radius") << "circle"
                                   << "radius" << 0 << 5000;
}

void TestDrawForms::rangeLimitsFields()
{
    QFETCH(QString, form);
    QFETCH(QString, field);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    // Holds whichever form the row names and deletes it at the end. A name other than "line" or
    // "square" gives the circle form.
    QScopedPointer<AbstractDrawForm> widget;
    if (form == QLatin1String("line"))
        widget.reset(new LineDrawForm);
    else if (form == QLatin1String("square"))
        widget.reset(new SquareDrawForm);
    else
        widget.reset(new CircleDrawForm);
    auto *spin = widget->findChild<QSpinBox *>(field);
    QVERIFY(spin);
    widget->setRange(5000);
    QCOMPARE(spin->minimum(), minimum);
    QCOMPARE(spin->maximum(), maximum);
}

void TestDrawForms::circleAngleSnapping_data()
{
    QTest::addColumn<int>("steps");
    QTest::addColumn<double>("angle");
    QTest::addColumn<double>("snapped");
    // 1440 steps per turn are 0.25 degrees each, 720 are 0.5. The nearest step wins: 0.2 is 0.8 of
    // a step and goes to 0.25, while exactly half a step goes down. 359.9 becomes 360 and is not
    // wrapped to 0.
    QTest::newRow("0.1 to 0") << 1440 << 0.1 << 0.0;
    QTest::newRow("0.2 to 0.25") << 1440 << 0.2 << 0.25;
    QTest::newRow("half a step stays down") << 1440 << 0.125 << 0.0;
    QTest::newRow("-0.2 to -0.25") << 1440 << -0.2 << -0.25;
    QTest::newRow("359.9 to 360") << 1440 << 359.9 << 360.0;
    QTest::newRow("720 steps: 0.3 to 0.5") << 720 << 0.3 << 0.5;
}

void TestDrawForms::circleAngleSnapping()
{
    QFETCH(int, steps);
    QFETCH(double, angle);
    QFETCH(double, snapped);
    CircleDrawForm form;
    form.setStepsPerTurn(steps);
    QCOMPARE(form.snapToStep(angle), snapped);
}

void TestDrawForms::tableInputRow()
{
    MultiLineTableModel model;
    model.setRange(20000);
    QCOMPARE(rowHeaders(model), QStringList { "+" });

    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy headers(&model, &QAbstractItemModel::headerDataChanged);
    // Typing zeros leaves the point at the origin, so no row is added. Each edit still announces a
    // header change, which makes two.
    model.setData(model.index(0, 0), 0.0);
    model.setData(model.index(0, 1), 0.0);
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(inserted.count(), 0);
    QCOMPARE(headers.count(), 2);

    // One coordinate other than zero is enough to turn the open row into point 1 and append the
    // next open row.
    QVERIFY(model.setData(model.index(0, 0), 1500.0));
    QCOMPARE(rowHeaders(model), (QStringList { "1", "+" }));
    QCOMPARE(inserted.count(), 1);
    typePoint(model, 1, 0, 700);
    QCOMPARE(rowHeaders(model), (QStringList { "1", "2", "+" }));

    // A typed point cannot become the origin: the row keeps its point.
    model.setData(model.index(0, 0), 0.0);
    QCOMPARE(pointAt(model, 0), QPointF(1500, 0));
    QCOMPARE(model.rowCount(), 3);

    model.reset();
    QCOMPARE(rowHeaders(model), QStringList { "+" });
}

void TestDrawForms::tableKeepsPointsInRangeAndOnQuarterDegrees_data()
{
    QTest::addColumn<QPointF>("typed");
    QTest::addColumn<QPointF>("stored");
    // The first edit already cuts 30000 to 20000; the second leaves it there.
    QTest::newRow("beyond the range") << QPointF(30000, 0) << QPointF(20000, 0);
    QTest::newRow("within the range") << QPointF(0, -1500) << QPointF(0, -1500);
    // A slope of 1 in 1000 is about 0.057 degrees. Counted the other way round that is 359.943,
    // cut down to 359.75, which puts the point 0.25 degrees off the axis: 1000 times its sine is
    // 4.363.
    QTest::newRow("angle truncated") << QPointF(1000, 1) << QPointF(999.991, 4.363);
    // The length of about 28284 is reduced to 20000 while the angle stays: 20000 divided by the
    // root of 2 is 14142.136.
    QTest::newRow("45 degrees, shortened")
        << QPointF(20000, -20000) << QPointF(14142.136, -14142.136);
}

void TestDrawForms::tableKeepsPointsInRangeAndOnQuarterDegrees()
{
    QFETCH(QPointF, typed);
    QFETCH(QPointF, stored);
    MultiLineTableModel model;
    model.setRange(20000);
    typePoint(model, 0, typed.x(), typed.y());
    const QPointF actual = pointAt(model, 0);
    // The tolerance is far finer than the three decimals of the expected values, so the table must
    // deliver coordinates rounded to thousandths.
    QVERIFY2(
        qAbs(actual.x() - stored.x()) < 1e-9 && qAbs(actual.y() - stored.y()) < 1e-9,
        qPrintable(QStringLiteral("%1, %2").arg(actual.x(), 0, 'f', 6).arg(actual.y(), 0, 'f', 6)));
}

void TestDrawForms::tableLinesAndRoles()
{
    MultiLineTableModel model;
    model.setRange(20000);
    QVERIFY(model.lines().isEmpty());
    typePoint(model, 0, 1000, 0);
    QVERIFY(model.lines().isEmpty());
    // Points on the axes pass the angle correction unchanged. Three points give two lines; the
    // open row adds none, or there would be a line back to the origin.
    typePoint(model, 1, 0, 2000);
    typePoint(model, 2, -3000, 0);
    QCOMPARE(model.lines(),
             (QVector<QLineF> { QLineF(1000, 0, 0, 2000), QLineF(0, 2000, -3000, 0) }));

    QVERIFY(model.flags(model.index(0, 1)) & Qt::ItemIsEditable);
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("X"));
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Y"));
    QVERIFY(!model.data(model.index(0, 0), Qt::ToolTipRole).isValid());
    // setData() edits through the edit role by default. Another role is refused and leaves the
    // point as it was.
    QVERIFY(!model.setData(model.index(0, 0), 5.0, Qt::DisplayRole));
    QCOMPARE(pointAt(model, 0), QPointF(1000, 0));
}

void TestDrawForms::multiLineFormRange()
{
    MultiLineDrawForm form;
    MultiLineTableModel *model = form.model();
    // The form's starting range reaches the table: points are not shrunk to nothing.
    QCOMPARE(model->range(), 20000);
    typePoint(*model, 0, 1000, 0);
    // A different range empties the table. Setting the same range again further down keeps the
    // typed point: one numbered row and the open one.
    form.setRange(15000);
    QCOMPARE(model->rowCount(), 1);
    typePoint(*model, 0, 1000, 0);
    form.setRange(15000);
    QCOMPARE(model->rowCount(), 2);

    // Every opening starts with an empty table.
    form.show();
    QCOMPARE(model->rowCount(), 1);
    form.close();
}

VAROLAN_TEST(TestDrawForms)
#include "tst_drawforms.moc"
