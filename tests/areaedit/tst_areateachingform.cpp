/*
 * Drives AreaTeachingForm, which reduces the distance scans of a teaching run to one set of points
 * and owns a limit region that caps them. Scans count only between startTeaching() and
 * stopTeaching(); the result leaves through teachingDataReady. The tests feed made-up scans with
 * known distances and compare the lengths of the points that come out. The later tests edit the
 * limit region instead, by dragged handles and by a shape drawn on a PlotAreaForm, which must be
 * attached and the form made active beforehand.
 */
#include "areaedit/areateachingform.h"
#include "areaedit/plotareaform.h"
#include "areaedit/qgraphicsmovableitem.h"
#include "protocol/measurementresponse.h"
#include "regionediting.h"
#include "testregistry.h"

#include <QFocusEvent>
#include <QSignalSpy>
#include <QSpinBox>
#include <QToolButton>
#include <QtTest>

using namespace RegionEditing;

namespace {

// A scan of the standard geometry (1081 measured steps, front step 540, 1440 per turn).
MeasurementResponse scanOf(const QVector<int> &distances)
{
    // A list shorter than 1081 gives a scan of just its leading steps, as with the four distances
    // in offsetAndRangeLimits.
    MeasurementResponse scan;
    scan.setConverter(Converter(540, 1440, 0, 1080));
    scan.setDistances(distances);
    return scan;
}

// With the default step of -1 the scan is the same all round. uniformScan(5000, 300, 3000) has
// 3000 at step 300 and 5000 elsewhere. The step must stay below 1081.
MeasurementResponse uniformScan(int distance, int step = -1, int distanceAtStep = 0)
{
    QVector<int> distances(1081, distance);
    if (step >= 0)
        distances[step] = distanceAtStep;
    return scanOf(distances);
}

// Rounding to whole units lets the tests compare integers in spite of the error in the
// coordinates. A point on the sensor itself gives 0.
QVector<int> lengthsOf(const QVector<QPointF> &points)
{
    QVector<int> lengths;
    for (const QPointF &point : points)
        lengths.append(qRound(QLineF(QPointF(), point).length()));
    return lengths;
}

// Performs one whole run and returns the points handed over, or none if the signal never came. The
// spy is new for each call, so results of an earlier run on the same form do not count.
QVector<QPointF> runOf(AreaTeachingForm &form, const QVector<MeasurementResponse> &scans)
{
    QSignalSpy ready(&form, &AreaTeachingForm::teachingDataReady);
    form.startTeaching();
    for (const MeasurementResponse &scan : scans)
        form.processMeasurement(scan, QPointF());
    form.stopTeaching();
    return ready.isEmpty() ? QVector<QPointF>() : ready.at(0).at(0).value<QVector<QPointF>>();
}

} // namespace

class TestAreaTeachingForm : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // A signal spy can only record argument types known to the meta-object system, so this must
    // happen before the first run.
    void initTestCase() { qRegisterMetaType<QVector<QPointF>>(); }
    void offsetAndRangeLimits();
    void shortestDistancePerStepWins();
    void limitRegionCapsEveryScan();
    void runEndsWhenTheStopButtonLosesFocus();
    void maximumRangeClampsTheOffset();
    void handleDragsSnap_data();
    void handleDragsSnap();
    void drawingLandsWhereItWasTraced();
};

void TestAreaTeachingForm::offsetAndRangeLimits()
{
    AreaTeachingForm form;
    form.setMaxRange(5000);
    form.setMinRange(90);
    form.setOffsetEnabled(true);
    // The offset keeps its default, which is 100 here: 4000 becomes 3900. 6000 becomes 5900 and is
    // cut to the maximum of 5000. 150 becomes 50, which is below the minimum of 90 and gives 0, as
    // does the 50.
    const QVector<QPointF> points = runOf(form, { scanOf({ 4000, 6000, 150, 50 }) });
    QCOMPARE(lengthsOf(points), QVector<int>({ 3900, 5000, 0, 0 }));
    // The points keep the directions of their steps.
    const QPointF first = scanOf({ 4000 }).toPoints(0, 0, 0, 0, 0).at(0);
    QVERIFY(QLineF(points.at(0), first * (3900.0 / 4000.0)).length() < 1e-6);
}

void TestAreaTeachingForm::shortestDistancePerStepWins()
{
    AreaTeachingForm form;
    form.setMaxRange(10000);
    QSignalSpy started(&form, &AreaTeachingForm::teachingStarted);
    QSignalSpy stopped(&form, &AreaTeachingForm::teachingStoped);
    const QVector<QPointF> points
        = runOf(form,
                { uniformScan(5000, 300, 3000), uniformScan(5000, 300, 2500),
                  uniformScan(5000, 300, 2800) });
    QCOMPARE(points.size(), 1081);
    // Step 300 measures 3000, 2500 and 2800. The middle scan wins, so neither the first nor the
    // last value is simply kept.
    QCOMPARE(lengthsOf(points).at(300), 2500);
    QCOMPARE(lengthsOf(points).at(301), 5000);
    QCOMPARE(started.count(), 1);
    QCOMPARE(stopped.count(), 1);

    // Scans are ignored outside a run; a run without points hands over nothing.
    form.processMeasurement(uniformScan(1000), QPointF());
    // The second run also starts from nothing: neither the points of the first run nor the stray
    // scan in between show up in it.
    QVERIFY(runOf(form, {}).isEmpty());
}

void TestAreaTeachingForm::limitRegionCapsEveryScan()
{
    AreaTeachingForm form;
    form.setMaxRange(10000);
    RegionObject *limit = form.limitRegion();
    // The point is changed in place, which the region does not notice. The vertex indexes must
    // therefore be rebuilt and the change announced by hand before the limit can take effect.
    RegionPoint &step = limit->pointRef(300);
    step.setPolar(2000, step.angle);
    limit->updateVertexIndexes();
    emit limit->regionChanged();
    QVERIFY(!limit->isEmpty());

    // From the very first scan: a run of one scan stays within the limit too.
    QCOMPARE(lengthsOf(runOf(form, { uniformScan(5000, 300, 3000) })).at(300), 2000);
    const QVector<int> lengths
        = lengthsOf(runOf(form, { uniformScan(5000, 300, 3000), uniformScan(5000, 300, 2500) }));
    // The scans measure 3000 and 2500 at this step; the limit of 2000 is shorter than both.
    QCOMPARE(lengths.at(300), 2000);
    // Outside the limit region nothing may be taught.
    QCOMPARE(lengths.at(301), 0);
}

void TestAreaTeachingForm::runEndsWhenTheStopButtonLosesFocus()
{
    QWidget window;
    auto *form = new AreaTeachingForm(&window);
    form->setMaxRange(10000);
    window.resize(400, 500);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The object names must stay as they are in the form, since findChild() returns null for a
    // name it does not find.
    auto *stop = form->findChild<QToolButton *>(QStringLiteral("teachingStopButton"));
    auto *start = form->findChild<QToolButton *>(QStringLiteral("teachingStartButton"));
    QVERIFY(!stop->isEnabled());

    QSignalSpy ready(form, &AreaTeachingForm::teachingDataReady);
    QTest::mousePress(start, Qt::LeftButton);
    QTest::mouseRelease(start, Qt::LeftButton);
    QVERIFY(form->isTeaching());
    // The run ends on a lost focus, which a widget that cannot take the focus would never report.
    QCOMPARE(stop->focusPolicy() != Qt::NoFocus, true);
    QVERIFY(!start->isEnabled());
    // One scan is needed here, because a run without points sends no teachingDataReady and the
    // count below would be 0.
    form->processMeasurement(uniformScan(4000), QPointF());
    // The user clicks elsewhere: the stop button loses the focus.
    QFocusEvent focusLost(QEvent::FocusOut, Qt::MouseFocusReason);
    // Sending the event directly keeps the test independent of how the window system hands out the
    // focus.
    QApplication::sendEvent(stop, &focusLost);
    QVERIFY(!form->isTeaching());
    QCOMPARE(ready.count(), 1);
    QVERIFY(start->isEnabled());
    QVERIFY(!stop->isEnabled());
}

void TestAreaTeachingForm::maximumRangeClampsTheOffset()
{
    AreaTeachingForm form;
    auto *offset = form.findChild<QSpinBox *>(QStringLiteral("teachingDistanceOffset"));
    form.setMaxRange(10000);
    // 5000 fits under the first maximum. Lowering that to 3000 must pull the offset down with it
    // and pass the new maximum on to the limit region.
    offset->setValue(5000);
    form.setMaxRange(3000);
    QCOMPARE(offset->value(), 3000);
    QCOMPARE(form.limitRegion()->maxRange(), 3000.0);
}

// The handle is dragged to (1234.4, -567.6). Without keys it lands on whole units, with control on
// tens, with shift on hundreds and with both on thousands, where -567.6 rounds to -1000.
void TestAreaTeachingForm::handleDragsSnap_data()
{
    QTest::addColumn<bool>("shift");
    QTest::addColumn<bool>("control");
    QTest::addColumn<QPointF>("landed");
    QTest::newRow("plain") << false << false << QPointF(1234, -568);
    QTest::newRow("shift") << true << false << QPointF(1200, -600);
    QTest::newRow("control") << false << true << QPointF(1230, -570);
    QTest::newRow("both") << true << true << QPointF(1000, -1000);
}

void TestAreaTeachingForm::handleDragsSnap()
{
    QFETCH(bool, shift);
    QFETCH(bool, control);
    QFETCH(QPointF, landed);
    AreaTeachingForm form;
    PlotAreaForm plot;
    form.setPlotter(&plot);
    form.setActive(true);
    form.setMaxRange(10000);
    placeVertices(*form.limitRegion(), { QPointF(1000, -500), QPointF(1000, 500) });
    emit form.limitRegion()->regionChanged();
    // The slot is called by its name, so a renamed slot still compiles and shows up only as a
    // false result here.
    QVERIFY(QMetaObject::invokeMethod(&form, "controlSelectionChanged", Q_ARG(int, 0)));

    const QString before = form.limitRegion()->content();
    // With true as the last argument the call only tells where the handle would land, and the
    // region keeps its content. The same call with false moves the vertex.
    QCOMPARE(form.itemPositionChange(0, QPointF(1234.4, -567.6), true, shift, control, true),
             landed);
    QCOMPARE(form.limitRegion()->content(), before);

    QCOMPARE(form.itemPositionChange(0, QPointF(1234.4, -567.6), true, shift, control, false),
             landed);
    // The first real move opens a continuous operation that spans the drag. Placing the handle
    // closes it, so both calls belong together.
    QVERIFY(form.limitRegion()->continuousOperation());
    QVERIFY(form.limitRegion()->content() != before);
    QVERIFY(QMetaObject::invokeMethod(&form, "regionControlPlaced", Q_ARG(int, 0)));
    QVERIFY(!form.limitRegion()->continuousOperation());
}

void TestAreaTeachingForm::drawingLandsWhereItWasTraced()
{
    AreaTeachingForm form;
    PlotAreaForm plot;
    form.setPlotter(&plot);
    form.setActive(true);
    form.setMaxRange(10000);
    plot.setSensorRotation(90);
    plot.setSensorFlipped(true);
    // Traced on the canvas left of the sensor: with the canvas turned by 90 and mirrored, the
    // region's step 180 is drawn there (unmirrored it would be step 900).
    const QPointF traced(-3000, 0);
    emit plot.onCircleReady(DrawToolFrame::Add, traced, traced + QPointF(0, 200));
    RegionObject *limit = form.limitRegion();
    QVERIFY(!limit->isEmpty());
    // The scan has 4 steps per degree, so step 180 lies 90 degrees to one side of front step 540
    // and step 900 as far to the other. Both traced points are about 3000 from the sensor, so the
    // shape reaches past 2700. The zeros at 900 and 540 rule out a missed mirroring or rotation.
    QVERIFY(limit->pointAt(180).range > 2700);
    QCOMPARE(limit->pointAt(900).range, 0);
    QCOMPARE(limit->pointAt(540).range, 0);
}

VAROLAN_TEST(TestAreaTeachingForm)
#include "tst_areateachingform.moc"
