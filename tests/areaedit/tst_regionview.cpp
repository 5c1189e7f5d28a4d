/*
 * Exercises RegionView as the link between a region, its editors and the plot. The tests set a
 * plotter and a region, then act through child widgets found by object name, through slots called
 * by name or through the plot's own signals, and read the result back from the region. Much of it
 * guards one rule: showing or refreshing a region must not change it, while a user's edit must.
 * The rest covers dragging with snapping and undo, conversion between the turned plot and the
 * region's frame, and teaching an outline.
 */
#include "areaedit/areaeditgeometry.h"
#include "areaedit/areateachingform.h"
#include "areaedit/controlstable.h"
#include "areaedit/plotareaform.h"
#include "areaedit/qgraphicsmovableitem.h"
#include "areaedit/regionparametersview.h"
#include "areaedit/regionview.h"
#include "regionediting.h"
#include "scriptedprompter.h"
#include "testregistry.h"
#include "waituntil.h"
#include "widgetface.h"

#include <QCheckBox>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QtTest>

#include <cmath>
#include <functional>

using namespace RegionEditing;

namespace {

// Two width lists that share only the value 1. Values 0, 4 and 5 exist only under "id" 0, values 2
// and 3 only under "id" 1. The tests rely on these gaps to have a width that one list lacks, so
// keep them when changing the entries.
const char *const MinDetectionWidthFixture = R"({
    "widget_type": "ComboBox", "title": {"en": "Minimum detection width"}, "default_value": 0,
    "values": [
        {"id": 0, "model": [{"value": 0, "title": "30 mm"}, {"value": 1, "title": "40 mm"},
                            {"value": 4, "title": "50 mm"}, {"value": 5, "title": "70 mm"}]},
        {"id": 1, "model": [{"value": 1, "title": "40 mm rain"}, {"value": 2, "title": "50 mm rain"},
                            {"value": 3, "title": "60 mm rain"}]}]})";

// Without the flag the key is left out altogether rather than set to false.
QJsonObject minDetectionWidth(bool warningVisible = false)
{
    QJsonObject description = QJsonDocument::fromJson(MinDetectionWidthFixture).object();
    if (warningVisible)
        description.insert(QStringLiteral("isWarningVisible"), true);
    return description;
}

// The taught outline of a rectangular room around the sensor: walls at x = 3000 and
// x = -1500, y = -2000 and y = 2000, seen along every step of the standard layout.
QVector<QPointF> roomOutline(const RegionObject &region)
{
    QVector<QPointF> points;
    for (int s = 0; s < region.pointCount(); ++s) {
        const QPointF direction = RegionPoint::polarPoint(1.0, region.pointAt(s).angle);
        // Larger than any wall distance, so the first wall met replaces it. A unit direction
        // cannot have both parts near zero, so at least one of the tests below applies.
        double distance = 1e9;
        // A wall at x = 3000 is met after 3000 / dx along a unit ray, and the nearest wall wins.
        // At 45 degrees, dx = dy = 0.707, the front wall is 4243 away and the side wall 2828,
        // giving the point (2000, 2000). The 1e-9 limit avoids dividing by nearly zero for rays
        // parallel to a wall.
        if (direction.x() > 1e-9)
            distance = qMin(distance, 3000.0 / direction.x());
        // Both numbers are negative here, so the distance comes out positive.
        if (direction.x() < -1e-9)
            distance = qMin(distance, -1500.0 / direction.x());
        if (std::abs(direction.y()) > 1e-9)
            distance = qMin(distance, 2000.0 / std::abs(direction.y()));
        points.append(direction * distance);
    }
    return points;
}

int rangeAt(const RegionObject &region, int step)
{
    return region.pointAt(step).range;
}

} // namespace

class TestRegionView : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // QtTest runs this once before the first test and cleanupTestCase once after the last, so all
    // tests here share one catalogue.
    void initTestCase() { useAreaCatalogue(); }
    void cleanupTestCase() { restoreCatalogue(); }
    void protectionDistanceFollowsWidthAndFilter();
    void widthGroupForWarningRegionsOnlyWhenAsked();
    void widthListOfAnEarlierModelDoesNotStay();
    void shownWidthIsNoEdit_data();
    void shownWidthIsNoEdit();
    void referenceParametersWriteOnlyWhenEdited();
    void handleDragsSnap_data();
    void handleDragsSnap();
    void wholeDragIsOneAreaUndoStep();
    void drawingIsTurnedBackIntoTheRegionFrame();
    void tableReadsTheTurnedPlot_data();
    void tableReadsTheTurnedPlot();
    void mutingRegionRefusesTeaching();
    void teachingFormMadeLateEqualsOneMadeAtOnce();
    void taughtRoomKeepsItsCorners();
    void shortTaughtOutlineClearsTheRest();

private:
    // A member rather than a local, so that it is there throughout all the tests of this object.
    ScriptedPrompter m_prompter;
};

void TestRegionView::protectionDistanceFollowsWidthAndFilter()
{
    auto region = makeRegion(RegionType::ProtectionRegionType);
    // Width 1 is in both lists, so it stays valid when the filter is switched on and the change
    // from 3.3 m to 5.3 m is due to the filter alone.
    region->setMinDetectionWidth(1);
    RegionView view;
    view.setRainFilterVisible(true);
    view.setMinDetectionWidthModel(minDetectionWidth());
    view.setRegion(region.data());
    QCOMPARE(view.maxProtectionDistanceText(), QStringLiteral("Max protection distance: 3.3 m"));
    QCOMPARE(region->maxRange(), 3300.0);
    QCOMPARE(view.minDetectionWidthEditor()->itemCount(), 4);

    QSignalSpy filter(&view, &RegionView::rainFilterChanged);
    view.findChild<QCheckBox *>(QStringLiteral("rainFilterCheckBox"))->setChecked(true);
    QVERIFY(region->isRainFilterEnable());
    QCOMPARE(filter.count(), 1);
    // The filter's own list ("id" 1) now applies.
    QCOMPARE(view.minDetectionWidthEditor()->itemCount(), 3);
    QCOMPARE(view.maxProtectionDistanceText(), QStringLiteral("Max protection distance: 5.3 m"));
    QCOMPARE(region->maxRange(), 5300.0);

    // A width the user picks reaches the region and is announced.
    QSignalSpy chosen(&view, &RegionView::regionMinDetectionChanged);
    // Value 2 exists only in the filter's list, so this also shows that the editor now works on
    // that list.
    view.minDetectionWidthEditor()->setLocalValue(2);
    QCOMPARE(region->minDetectionWidth(), 2);
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(view.maxProtectionDistanceText(), QStringLiteral("Max protection distance: 2.5 m"));
}

void TestRegionView::widthGroupForWarningRegionsOnlyWhenAsked()
{
    auto region = makeRegion(RegionType::WarningRegionType);
    RegionView view;
    view.setMinDetectionWidthModel(minDetectionWidth(false));
    view.setRegion(region.data());
    auto *group = view.findChild<QWidget *>(QStringLiteral("minDetectionGroupBox"));
    // The view is not shown in this test, so isVisible() would be false for every child.
    // isHidden() tells whether the group itself was hidden.
    QVERIFY(group->isHidden());
    view.setMinDetectionWidthModel(minDetectionWidth(true));
    QVERIFY(!group->isHidden());
    // The width group may appear for a warning region, but the protection distance text stays
    // empty.
    QCOMPARE(view.maxProtectionDistanceText(), QString());

    RegionView empty;
    empty.setMinDetectionWidthModel(QJsonObject());
    auto protection = makeRegion(RegionType::ProtectionRegionType);
    // With an empty description there is no width to choose, so the group stays hidden even for a
    // protection region.
    empty.setRegion(protection.data());
    QVERIFY(empty.findChild<QWidget *>(QStringLiteral("minDetectionGroupBox"))->isHidden());
}

void TestRegionView::widthListOfAnEarlierModelDoesNotStay()
{
    // After a model with a width list, one whose zones have no width editor: a zone's width
    // that the earlier list lacks stays as it is.
    auto region = makeRegion(RegionType::WarningRegionType);
    // Width 2 is missing from the list under "id" 0, so an editor left over from the first model
    // could not show it and might put another width in its place.
    region->setMinDetectionWidth(2);
    RegionView view;
    view.setMinDetectionWidthModel(minDetectionWidth(true));
    view.setMinDetectionWidthModel(QJsonObject());
    view.setRegion(region.data());
    QCOMPARE(region->minDetectionWidth(), 2);
    QVERIFY(!view.minDetectionWidthEditor());
}

void TestRegionView::shownWidthIsNoEdit_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("rainFilter");
    QTest::newRow("width in the list") << 1 << false;
    // Width 3 is listed only for the rain filter, which is off in this row. The next row is the
    // reverse: 0 is listed only without the filter.
    QTest::newRow("width the list lacks") << 3 << false;
    QTest::newRow("width the filter's list lacks") << 0 << true;
}

// The zone as the area's settings left it (a width, and a reach the settings handed over), shown
// by the editor in every way the page shows it: the zone stays as it was, without a change
// signal, until the user chooses a width.
void TestRegionView::shownWidthIsNoEdit()
{
    QFETCH(int, width);
    QFETCH(bool, rainFilter);
    auto region = makeRegion(RegionType::ProtectionRegionType);
    region->setRainFilterEnable(rainFilter);
    region->setMinDetectionWidth(width);
    // Differs from the 3300 that belongs to width 1 without the filter, so a view that worked the
    // reach out again while showing the region would be noticed.
    region->setMaxRange(2000);
    const QString before = region->content();
    // Placed after the region is prepared, so that only changes caused by the view are counted.
    QSignalSpy changes(region.data(), &AbstractRegionObject::regionChanged);

    RegionView view;
    view.setRainFilterVisible(true);
    view.setMinDetectionWidthModel(minDetectionWidth());
    view.setRegion(region.data());
    view.refreshFromRegion();
    // The warning flag makes this a different description from the first, so the list is handed
    // over anew while the region is shown. The region is then taken out and put back.
    view.setMinDetectionWidthModel(minDetectionWidth(true));
    view.setRegion(nullptr);
    view.setRegion(region.data());
    QCOMPARE(region->minDetectionWidth(), width);
    QCOMPARE(region->maxRange(), 2000.0);
    QCOMPARE(region->content(), before);
    QCOMPARE(changes.count(), 0);

    // The user's choice is an edit.
    view.minDetectionWidthEditor()->setLocalValue(rainFilter ? 2 : 5);
    QCOMPARE(region->minDetectionWidth(), rainFilter ? 2 : 5);
    QVERIFY(changes.count() > 0);
}

void TestRegionView::referenceParametersWriteOnlyWhenEdited()
{
    auto region = makeRegion(RegionType::ReferenceRegionType);
    RegionView view;
    view.setRegion(region.data());
    QVERIFY(view.findChild<QWidget *>(QStringLiteral("referenceParameters"))->isHidden());
    view.setReferenceParameterVisible(true);
    // Put in again so that the check covers a region that arrives when the flag is already on.
    view.setRegion(nullptr);
    view.setRegion(region.data());
    QVERIFY(!view.findChild<QWidget *>(QStringLiteral("referenceParameters"))->isHidden());
    QVERIFY(view.parametersView()->isHidden());

    view.findChild<QSpinBox *>(QStringLiteral("tolerance"))->setValue(250);
    QCOMPARE(region->tolerance(), 250);
    // Taken after the edit: from here on the refresh may only read the region into the editors,
    // not write the editors back.
    const QString before = region->content();
    QSignalSpy changes(region.data(), &AbstractRegionObject::regionChanged);
    view.refreshFromRegion();
    QCOMPARE(changes.count(), 0);
    QCOMPARE(region->content(), before);
}

void TestRegionView::handleDragsSnap_data()
{
    QTest::addColumn<bool>("shift");
    QTest::addColumn<bool>("control");
    QTest::addColumn<QPointF>("landed");
    // The point dragged to is (1234.4, -56.5), and the results fit rounding to the nearest
    // multiple of 1, 10, 100 and 1000. The half in -56.5 goes up to -56. With control -56.5
    // becomes -60, with shift -100, and with both 0.
    QTest::newRow("plain") << false << false << QPointF(1234, -56);
    QTest::newRow("control") << false << true << QPointF(1230, -60);
    QTest::newRow("shift") << true << false << QPointF(1200, -100);
    QTest::newRow("both") << true << true << QPointF(1000, 0);
}

void TestRegionView::handleDragsSnap()
{
    QFETCH(bool, shift);
    QFETCH(bool, control);
    QFETCH(QPointF, landed);
    auto region = makeRegion(RegionType::WarningRegionType);
    placeVertices(*region, { QPointF(2000, -500), QPointF(2000, 500) });
    RegionView view;
    view.setRegion(region.data());
    // Picks the first handle as the selected one before it is moved. The slot is called by name,
    // and invokeMethod returns false if it no longer exists under that name and signature.
    QVERIFY(QMetaObject::invokeMethod(&view, "controlSelectionChanged", Q_ARG(int, 0)));
    const QString before = region->content();
    // With the last argument true the call only answers where the handle would land and leaves the
    // region alone. With false it gives the same answer and also moves the vertex.
    QCOMPARE(view.itemPositionChange(0, QPointF(1234.4, -56.5), true, shift, control, true),
             landed);
    QCOMPARE(region->content(), before);
    QCOMPARE(view.itemPositionChange(0, QPointF(1234.4, -56.5), true, shift, control, false),
             landed);
    QVERIFY(region->content() != before);
}

void TestRegionView::wholeDragIsOneAreaUndoStep()
{
    EditedArea edited(1, 0);
    auto *region
        = qobject_cast<RegionObject *>(edited.area->region(RegionType::ProtectionRegionType, 0));
    region->addPolygon(QPolygonF({ QPointF(), QPointF(1500, -1000), QPointF(1500, 1000) }));
    PlotAreaForm plot;
    RegionView view;
    view.setPlotter(&plot);
    view.setRegion(region);
    view.show();
    QVERIFY(region->vertexCount() >= 2);
    QCOMPARE(view.handles().size(), region->vertexCount());
    // Adding the polygon was an edit too, so the undo state is reset before the snapshots are
    // counted.
    edited.area->resetUndoState();
    const int snapshots = edited.area->undoSnapshots().size();

    QVERIFY(QMetaObject::invokeMethod(&view, "controlSelectionChanged", Q_ARG(int, 0)));
    // Each move is reckoned from this starting point, so the vertex is asked to go 40, 80 and 120
    // along x and not to add the steps up.
    const QPointF start = region->vertex(0);
    for (int step = 1; step <= 3; ++step)
        view.itemPositionChange(0, start + QPointF(40.0 * step, 0), true, false, false, false);
    // Moves in the middle of a drag must not take a snapshot, or undo would step through every
    // mouse movement.
    QCOMPARE(edited.area->undoSnapshots().size(), snapshots);
    // Ends the drag. Only now is the single snapshot taken, and the region must have left its
    // continuous operation.
    QVERIFY(QMetaObject::invokeMethod(&view, "regionControlPlaced", Q_ARG(int, 0)));
    QCOMPARE(edited.area->undoSnapshots().size(), snapshots + 1);
    QVERIFY(!region->continuousOperation());

    // The tables and the handles show the moved vertex.
    auto *xy = view.findChild<QTabWidget *>(QStringLiteral("tabWidget"))
                   ->findChild<ControlsTable *>(QStringLiteral("xyTable"));
    // Column 1 holds the region's y with its sign turned, while the handle's position is the
    // vertex as the region stores it.
    QCOMPARE(xy->model()->index(0, 1).data(Qt::EditRole).toDouble(), -region->vertex(0).y());
    QCOMPARE(view.handles().at(0)->pos(), region->vertex(0));
}

void TestRegionView::drawingIsTurnedBackIntoTheRegionFrame()
{
    PlotAreaForm plot;
    auto line = makeRegion(RegionType::WarningRegionType);
    RegionView view;
    view.setPlotter(&plot);
    view.setRegion(line.data());
    view.show();
    plot.setSensorRotation(90);
    // At rotation 90 a plot point (x, y) becomes (y, -x) in the region: (0, 1000) gives (1000, 0)
    // and (1000, 1000) gives (1000, -1000).
    emit plot.onLineReady(DrawToolFrame::Add, QPointF(0, 1000), QPointF(1000, 1000));
    // In the region the line runs from (1000, 0) to (1000, -1000): steps 360 to 540.
    QVERIFY(std::abs(rangeAt(*line, 540) - 1000) <= 2);
    // Steps are a quarter of a degree and step 540 looks straight ahead. Step 400 is 140 steps or
    // 35 degrees to the side, where the line x = 1000 lies 1000 / cos 35 = 1221 away.
    QVERIFY2(std::abs(rangeAt(*line, 400) - 1221) <= 3,
             qPrintable(QString::number(rangeAt(*line, 400))));
    // Step 700 is 40 degrees to the other side, which the line does not cover.
    QCOMPARE(rangeAt(*line, 700), 0);

    // An arc 10 to 80 drawn at rotation 30 on a flipped canvas is the region's 310 to 380.
    auto arc = makeRegion(RegionType::WarningRegionType);
    auto expected = makeRegion(RegionType::WarningRegionType);
    // Drawn directly in the region's frame as the reference. The turned and flipped plot maps an
    // angle a to 390 - a, so 80 becomes 310 and 10 becomes 380. The ends change places, and the
    // span stays 70 degrees.
    expected->addArc(QPointF(), 2000, 310, 380);
    view.setRegion(arc.data());
    plot.setSensorFlipped(true);
    plot.setSensorRotation(30);
    emit plot.onArcReady(DrawToolFrame::Add, QPointF(), 2000, 10, 80);
    // Without this, two empty regions would compare equal and hide an arc that was not drawn at
    // all.
    QVERIFY(!expected->isEmpty());
    QCOMPARE(arc->steps(), expected->steps());

    // Hidden, the view draws nothing.
    auto hidden = makeRegion(RegionType::WarningRegionType);
    view.setRegion(hidden.data());
    view.setVisibilityChecked(false);
    view.refreshFromRegion();
    // The same arc that was drawn a moment ago, so the region stays empty because of the hiding
    // and not because of the shape.
    emit plot.onArcReady(DrawToolFrame::Add, QPointF(), 2000, 10, 80);
    QVERIFY(hidden->isEmpty());
}

void TestRegionView::tableReadsTheTurnedPlot_data()
{
    QTest::addColumn<double>("rotation");
    QTest::addColumn<bool>("flipped");
    QTest::newRow("not turned") << 0.0 << false;
    QTest::newRow("turned 90") << 90.0 << false;
    QTest::newRow("turned -30, flipped") << -30.0 << true;
}

// The plot turned (and flipped) as the sensor is mounted: the polar table gives each vertex the
// radius and angle that the plot's mouse readout gives where the plot shows the vertex (the
// readout's radius in whole millimetres).
void TestRegionView::tableReadsTheTurnedPlot()
{
    QFETCH(double, rotation);
    QFETCH(bool, flipped);
    PlotAreaForm plot;
    auto region = makeRegion(RegionType::WarningRegionType);
    // Vertices at the field's two edges (-45 and 225 degrees) and straight ahead.
    placeVertices(*region, { QPointF(-1000, -1000), QPointF(2000, 0), QPointF(-1000, 1000) });
    RegionView view;
    view.setPlotter(&plot);
    view.setRegion(region.data());
    view.show();
    // Turned only after the region is shown, so the table has to follow the plot when its rotation
    // or flip changes.
    plot.setSensorRotation(rotation);
    plot.setSensorFlipped(flipped);
    // The region view's own table (the teaching form has tables of its own).
    auto *polar = view.findChild<QTabWidget *>(QStringLiteral("tabWidget"))
                      ->findChild<ControlsTable *>(QStringLiteral("rthTable"));
    QVERIFY(polar);
    QCOMPARE(view.handles().size(), 3);
    for (int row = 0; row < 3; ++row) {
        // scenePos() is where the plot shows the handle once turned. pos() would give the region's
        // own coordinates and miss the turn.
        const QPair<double, double> shown = plotToPolar(view.handles().at(row)->scenePos(), true);
        const double radius = polar->model()->index(row, 1).data(Qt::EditRole).toDouble();
        const double angle = polar->model()->index(row, 2).data(Qt::EditRole).toDouble();
        // The vertex at (-1000, 1000) is 1414.2 mm out and the readout may say 1414, hence the
        // slack of under 1 mm. The angle is not rounded and has to agree closely.
        QVERIFY2(std::abs(radius - shown.first) < 1 && std::abs(angle - shown.second) < 1e-6,
                 qPrintable(QStringLiteral("vertex %1: table %2 mm %3 deg, plot %4 mm %5 deg")
                                .arg(row + 1)
                                .arg(radius)
                                .arg(angle)
                                .arg(shown.first)
                                .arg(shown.second)));
    }
}

void TestRegionView::mutingRegionRefusesTeaching()
{
    PlotAreaForm plot;
    auto muting = makeRegion(RegionType::MutingRegionType);
    RegionView view;
    view.setPlotter(&plot);
    view.setRegion(muting.data());
    view.show();
    plot.setTeachingButtonClicked(true);
    auto *controls = view.findChild<QTabWidget *>(QStringLiteral("controls"));
    QCOMPARE(controls->currentIndex(), 0);
    QVERIFY(!controls->isTabEnabled(1));
    QVERIFY(!view.teachingForm()->active());
    // The button does not have to come out at once, so the test keeps the event loop running until
    // it does. It must be out before it is pressed again below for the warning region.
    QTRY_VERIFY_WITH_TIMEOUT(!plot.isTeachingButtonChecked(), HangGuardMs);

    // A warning region takes teaching on.
    auto warning = makeRegion(RegionType::WarningRegionType);
    view.setRegion(warning.data());
    plot.setTeachingButtonClicked(true);
    QCOMPARE(controls->currentIndex(), 1);
    QVERIFY(view.teachingForm()->active());
}

// The form comes with its first use. Made late, it shows what a form made with the page shows
// after the same zones: the shown zone's ranges and whether it is taught with an offset.
void TestRegionView::teachingFormMadeLateEqualsOneMadeAtOnce()
{
    PlotAreaForm plot;
    auto warning = makeRegion(RegionType::WarningRegionType);
    auto reference = makeRegion(RegionType::ReferenceRegionType);
    // Run on both views in step. The reference region comes before the warning region, so a form
    // made late has to reflect the last one shown. The last two entries ignore the view and change
    // the shared region, which is simply set to the same value twice.
    const QVector<std::function<void(RegionView &)>> steps {
        [&](RegionView &view) { view.setPlotter(&plot); },
        [&](RegionView &view) { view.setRegion(reference.data()); },
        [&](RegionView &view) { view.setRegion(warning.data()); },
        [&](RegionView &) { warning->setMaxRange(4200); },
        [&](RegionView &) { warning->setMinRange(150); },
    };
    RegionView early;
    // Asking for the form creates it, so this view has one from the start.
    early.teachingForm();
    RegionView late;
    for (const auto &step : steps) {
        step(early);
        step(late);
    }
    // Shows that none of the steps made the form by themselves. Otherwise the comparison below
    // would not test a late one.
    QVERIFY(!late.findChild<AreaTeachingForm *>());
    AreaTeachingForm *form = late.teachingForm();
    QCOMPARE(widgetFace(form), widgetFace(early.teachingForm()));
    QCOMPARE(form->limitRegion()->maxRange(), 4200.0);
    QCOMPARE(form->limitRegion()->minRange(), 150.0);
    auto *offset = form->findChild<QSpinBox *>(QStringLiteral("teachingDistanceOffset"));
    // The offset can go up to the region's greatest range, set to 4200 by the steps. A warning
    // region starts with 100, a reference region with 0 and no offset panel.
    QCOMPARE(offset->maximum(), 4200);
    QCOMPARE(offset->value(), 100);
    QVERIFY(!form->findChild<QWidget *>(QStringLiteral("offsetPanel"))->isHidden());

    // Made, it follows the zones shown after.
    late.setRegion(reference.data());
    QCOMPARE(offset->value(), 0);
    QVERIFY(form->findChild<QWidget *>(QStringLiteral("offsetPanel"))->isHidden());
}

void TestRegionView::taughtRoomKeepsItsCorners()
{
    auto region = makeRegion(RegionType::WarningRegionType);
    RegionView view;
    view.setRegion(region.data());
    QSignalSpy changes(region.data(), &AbstractRegionObject::regionChanged);
    // The corner (3000, 2000) is atan(2000 / 3000) = 33.7 degrees off straight ahead, about 135
    // quarter-degree steps, which gives 405 and 675 around step 540. The corner (-1500, 2000) is
    // 126.9 degrees off, about 507 steps, which gives 32 and 1047.
    view.applyTaughtOutline(roomOutline(*region));
    // The whole outline counts as one change and not one for each step.
    QCOMPARE(changes.count(), 1);
    // Corners of the room lie near steps 32, 405, 675 and 1047; the outline ends at 0 and 1080.
    const QVector<int> corners { 0, 32, 405, 675, 1048, 1080 };
    const QVector<int> vertices = region->vertexIndexes();
    // With six corners listed, 4 to 12 vertices are accepted: a corner near an end may be merged
    // with it, or a corner may be drawn with two vertices.
    QVERIFY2(vertices.size() >= corners.size() - 2 && vertices.size() <= 2 * corners.size(),
             qPrintable(QStringLiteral("%1 vertices").arg(vertices.size())));
    for (int step : vertices) {
        // Within 4 steps, one degree, of a listed corner. A vertex further off means that a
        // straight wall was broken up.
        const bool nearCorner = std::any_of(corners.begin(), corners.end(),
                                            [step](int c) { return std::abs(step - c) <= 4; });
        QVERIFY2(nearCorner, qPrintable(QStringLiteral("vertex mid-wall at step %1").arg(step)));
    }
    // The other direction: the two front corners must each have a vertex. The rear ones lie close
    // to the ends and are not insisted on.
    for (int corner : { 405, 675 }) {
        const bool kept = std::any_of(vertices.begin(), vertices.end(),
                                      [corner](int v) { return std::abs(v - corner) <= 4; });
        QVERIFY2(kept, qPrintable(QStringLiteral("corner at %1 lost").arg(corner)));
    }
    QVERIFY(std::abs(rangeAt(*region, 540) - 3000) <= 1);

    // With this box checked the outline is not thinned out, and each step becomes a vertex.
    view.teachingForm()->findChild<QCheckBox *>(QStringLiteral("verticesAll"))->setChecked(true);
    view.applyTaughtOutline(roomOutline(*region));
    QCOMPARE(region->vertexCount(), region->pointCount());
}

void TestRegionView::shortTaughtOutlineClearsTheRest()
{
    auto region = makeRegion(RegionType::WarningRegionType);
    RegionView view;
    view.setRegion(region.data());
    // Gives the region a full outline first, so that the zeros checked below come from clearing
    // and not from a region that was empty anyway.
    view.applyTaughtOutline(QVector<QPointF>(1081, QPointF(4000, 0)).mid(0, 1081));
    // Covers steps 0 to 499, so step 499 is the last one with a range and step 500 the first to be
    // cleared.
    QVector<QPointF> shortOutline = roomOutline(*region).mid(0, 500);
    view.applyTaughtOutline(shortOutline);
    QVERIFY(rangeAt(*region, 499) > 0);
    QCOMPARE(rangeAt(*region, 500), 0);
    QCOMPARE(rangeAt(*region, 1080), 0);

    // An outline all at the origin leaves no vertex.
    view.applyTaughtOutline(QVector<QPointF>(1081, QPointF()));
    QCOMPARE(region->vertexCount(), 0);
}

VAROLAN_TEST(TestRegionView)
#include "tst_regionview.moc"
