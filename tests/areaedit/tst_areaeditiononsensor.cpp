/*
 * Runs the area edition page against a simulated sensor: its facts and scans must reach the page,
 * teaching must shape a zone from the scans, and drawing must still work while teaching is off.
 * EditionOnSensor wires the sensor to the page when built but leaves the link closed, so a test
 * opens it before streaming scans. The area catalogue is in place for the whole class because the
 * rig reads its product information from there. Effects of the link and of the teaching button are
 * waited for where they may come late.
 */
#include "areaedit/areaeditionwidget.h"
#include "areaedit/areateachingform.h"
#include "areaedit/areaview.h"
#include "areaedit/ktoolbox.h"
#include "areaedit/plotareaform.h"
#include "areaedit/regionview.h"
#include "areas/areatablemodel.h"
#include "areas/areatableview.h"
#include "regionediting.h"
#include "scriptedprompter.h"
#include "sensorpairs.h"
#include "sensorsession.h"
#include "simroomscan.h"
#include "testregistry.h"
#include "waituntil.h"

#include <QCheckBox>
#include <QGraphicsPathItem>
#include <QSignalSpy>
#include <QSpinBox>
#include <QToolButton>
#include <QtTest>

#include <algorithm>
#include <cmath>

using namespace RegionEditing;

namespace {

// The area edition page attached to a sensor object on a TCP link to the simulated sensor,
// the sensor's facts filled from the catalogue as the main window fills them, and its scans
// handed to the page as the configuration page hands them.
class EditionOnSensor
{
public:
    explicit EditionOnSensor(const SimFixture &fixture)
        : session(sensorPair("VN 7"), SimLink::Tcp, SensorProtocolTable::standard(), fixture),
          page(FirmwareProfile::of(0, 0))
    {
        SafetySensor &sensor = session.sensor();
        sensor.information()->fill(QString(), PluginsManager::instance()->productInformation());
        sensor.updateConverter();
        page.applySettingsModel(
            page.profile().settingEditionModel().value(QStringLiteral("area_edition")).toObject());
        page.setSensor(&sensor);
        QObject::connect(&sensor, &SafetySensor::measurmentContinuousReady, &page,
                         &AreaEditionWidget::measurementReady);
    }

    // Streams scans until `count` more have reached the page, then stops the stream.
    bool streamScans(int count)
    {
        SafetySensor &sensor = session.sensor();
        // Both spies are set up before the stream starts, so no signal is missed and scans from an
        // earlier stream do not count.
        QSignalSpy scans(&sensor, &SafetySensor::measurmentContinuousReady);
        QSignalSpy stopped(&sensor, &SafetySensor::measurementStopped);
        sensor.startMeasurement();
        // Waits at most 20 seconds. The stream is paused afterwards even on a timeout, so a failed
        // wait does not leave it running.
        const bool arrived
            = QTest::qWaitFor([&scans, count] { return scans.count() >= count; }, 20000);
        sensor.pauseMeasurement();
        // The stop may have been signalled already, and wait() would then look for another one, so
        // the count is asked first. If the scans never came, the result is false without a further
        // wait.
        return arrived && (stopped.count() > 0 || stopped.wait(HangGuardMs));
    }

    // Shows the page as a user has it and opens the link.
    bool showLinked()
    {
        page.resize(1400, 900);
        page.show();
        // The link is opened only once the window is exposed; if that fails, open() is not called.
        return QTest::qWaitForWindowExposed(&page) && session.open();
    }

    bool teachingAllowed() const
    {
        // Reads the button a user would press, so this tells whether teaching is offered, not
        // whether it is under way.
        return page.plot()->findChild<QToolButton *>(QStringLiteral("teachingButton"))->isEnabled();
    }

    // The order of these members matters: the page is declared last and so destroyed first, before
    // the session whose sensor it was given.
    ScriptedPrompter prompter;
    SensorSession session;
    AreaEditionWidget page;
};

// The distance from the origin, which for a drawn scan point equals the range at that step.
double length(const QPointF &p)
{
    return std::hypot(p.x(), p.y());
}

} // namespace

class TestAreaEditionOnSensor : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Must come before the first EditionOnSensor, whose constructor fills the sensor from the
    // manager's product information.
    void initTestCase() { useAreaCatalogue(); }
    void cleanupTestCase() { restoreCatalogue(); }
    void pageFollowsTheSensor();
    void teachingFromRoomScans_data();
    void teachingFromRoomScans();
    void drawingReachesTheZoneUntilTeachingIsChosen();
};

void TestAreaEditionOnSensor::pageFollowsTheSensor()
{
    EditionOnSensor rig(SimRoomScan::farReachFixture());
    AreaEditionWidget &page = rig.page;
    // The sensor's facts size the table before any link: 32 areas and the reference row.
    QCOMPARE(page.areaTableModel()->rowCount(), 33);
    // Area 1 is current from the start, and the view must hold the very object the table's model
    // holds, so that both show the same area.
    QCOMPARE(page.areaTable()->currentSelectedIndex(), 1);
    QCOMPARE(page.areaView()->area(), page.areaTableModel()->localArea(1));
    QCOMPARE(page.plot()->plotFrame()->sensorMaxRange(), 20000.0);
    QCOMPARE(page.plot()->plotFrame()->areaMaxRange(), 15000.0);
    QCOMPARE(page.plot()->plotFrame()->areaMinRange(), 100.0);
    QCOMPARE(page.plot()->plotFrame()->sensorOpening(), 270);
    QCOMPARE(page.measurementPlot()->maxRange(), 20000.0);
    QVERIFY(!rig.teachingAllowed());

    QVERIFY2(rig.session.open(), qPrintable(rig.session.failure()));
    QVERIFY(rig.teachingAllowed());
    // Offered, not under way: the zones stay drawable until the user picks teaching.
    QVERIFY(!page.plot()->teachingEnabled());

    QVERIFY(rig.streamScans(2));
    const QPainterPath drawn = page.measurementPlot()->rangesPath()->path();
    // The path has one element before the 1081 steps and one after them, so step s is element s +
    // 1: step 540 is read from element 541.
    QCOMPARE(drawn.elementCount(), 1081 + 2);
    const auto stepPoint = [&drawn](int step) { return QPointF(drawn.elementAt(step + 1)); };
    const QPointF far = stepPoint(SimRoomScan::FarStep);
    // A reading past the 20000 limit is drawn 100 beyond it, at 20100, which keeps it distinct
    // from the edge step that lies exactly on the limit.
    QVERIFY2(std::abs(length(far) - 20100.0) < 1e-6, qPrintable(QString::number(length(far))));
    const QPointF edge = stepPoint(SimRoomScan::EdgeStep);
    QVERIFY(std::abs(length(edge) - 20000.0) < 1e-6);
    // The clipped step stays on its own ray, one step on from its neighbour's.
    const QPointF before = stepPoint(SimRoomScan::FarStep - 1);
    // 270 degrees over 1080 intervals is a quarter of a degree a step, or pi/720. The outer abs in
    // the check accepts either direction of rotation.
    const double stepAngle = std::atan2(far.y(), far.x()) - std::atan2(before.y(), before.x());
    QVERIFY2(std::abs(std::abs(stepAngle) - M_PI / 720) < 1e-9,
             qPrintable(QString::number(stepAngle)));
    // Step 540 is the middle of steps 0 to 1080, and a reading within the limit is drawn at its
    // true range.
    QCOMPARE(length(stepPoint(540)), double(SimRoomScan::range(540)));

    rig.session.sensor().close();
    // The page may learn of the closed link only after events have run, so the state is polled.
    QTRY_VERIFY_WITH_TIMEOUT(!rig.teachingAllowed(), HangGuardMs);
}

void TestAreaEditionOnSensor::teachingFromRoomScans_data()
{
    QTest::addColumn<bool>("allPoints");
    QTest::newRow("corners") << false;
    QTest::newRow("show all points") << true;
}

void TestAreaEditionOnSensor::teachingFromRoomScans()
{
    QFETCH(bool, allPoints);
    EditionOnSensor rig(SimRoomScan::fixture());
    AreaEditionWidget &page = rig.page;
    QVERIFY2(rig.showLinked(), qPrintable(rig.session.failure()));

    // Page 1 of area 1 is its first warning zone.
    page.areaView()->toolBox()->setCurrentIndex(1);
    RegionView *editor = page.areaView()->currentRegionView(1);
    QVERIFY(editor);
    // The editor hands out its region under a more general type; the cast gives null if it is not
    // a RegionObject.
    auto *region = qobject_cast<RegionObject *>(editor->region());
    QVERIFY(region);
    QCOMPARE(region->zoneType(), RegionType::WarningRegionType);
    page.plot()->setTeachingButtonClicked(true);
    AreaTeachingForm *teaching = editor->teachingForm();
    // Pressing the button is only a request. Teaching is started once the form reports itself
    // active.
    QTRY_VERIFY_WITH_TIMEOUT(teaching->active(), HangGuardMs);
    // Set before teaching starts, so that one setting holds for all scans taken.
    teaching->findChild<QCheckBox *>(QStringLiteral("verticesAll"))->setChecked(allPoints);
    teaching->startTeaching();
    // The scans have to arrive between start and stop, as the zone is taught from these.
    QVERIFY(rig.streamScans(3));
    teaching->stopTeaching();

    if (allPoints) {
        // With all points kept, each step is a vertex, so the corner checks below do not apply.
        QCOMPARE(region->vertexCount(), region->pointCount());
        return;
    }
    QVector<int> corners = SimRoomScan::cornerSteps();
    // The first and last step are accepted as places for a vertex, but not required: the second
    // loop goes through the room's corners alone.
    corners << 0 << region->pointCount() - 1;
    const QVector<int> vertices = region->vertexIndexes();
    QVERIFY2(vertices.size() >= 4, qPrintable(QStringLiteral("%1 vertices").arg(vertices.size())));
    for (int step : vertices) {
        // Four steps are one degree, so a corner at step 300 accepts vertices from 296 to 304.
        const bool nearCorner = std::any_of(corners.begin(), corners.end(),
                                            [step](int c) { return std::abs(step - c) <= 4; });
        QVERIFY2(nearCorner, qPrintable(QStringLiteral("vertex mid-wall at step %1").arg(step)));
    }
    for (int corner : SimRoomScan::cornerSteps()) {
        // The opposite direction of the loop above: that one rejects surplus vertices, this one
        // missing ones.
        const bool kept = std::any_of(vertices.begin(), vertices.end(),
                                      [corner](int v) { return std::abs(v - corner) <= 4; });
        QVERIFY2(kept, qPrintable(QStringLiteral("corner at %1 lost").arg(corner)));
    }
    // Straight ahead the zone lies the teaching offset inside the wall.
    const int offset
        = teaching->findChild<QSpinBox *>(QStringLiteral("teachingDistanceOffset"))->value();
    // With a wall at 3000 and an offset of 100 the zone should reach 2900, and 2899 to 2901 pass.
    QVERIFY2(std::abs(region->pointAt(540).range - (SimRoomScan::range(540) - offset)) <= 1,
             qPrintable(
                 QStringLiteral("%1 with offset %2").arg(region->pointAt(540).range).arg(offset)));
}

void TestAreaEditionOnSensor::drawingReachesTheZoneUntilTeachingIsChosen()
{
    EditionOnSensor rig(SimRoomScan::fixture());
    AreaEditionWidget &page = rig.page;
    QVERIFY2(rig.showLinked(), qPrintable(rig.session.failure()));
    QVERIFY(rig.teachingAllowed());

    // A link makes teaching available; the zone pages reloaded after it stay on their
    // coordinates until the teaching button is pressed.
    page.areaView()->toolBox()->setCurrentIndex(1);
    page.areaView()->toolBox()->setCurrentIndex(0);
    // Asked for after the page changes, so that it is the editor in use now that the link is open.
    RegionView *editor = page.areaView()->currentRegionView(0);
    QVERIFY(editor);
    auto *region = qobject_cast<RegionObject *>(editor->region());
    QVERIFY(region);
    QCOMPARE(region->zoneType(), RegionType::ProtectionRegionType);
    QVERIFY(!editor->teachingForm()->active());
    const QVector<QPointF> square {
        { -1000, 1000 }, { 1000, 1000 }, { 1000, 2000 }, { -1000, 2000 }
    };
    // Calls squareDrawn by name through the meta-object, which fails at run time if the name or
    // argument type does not match. QVERIFY returns from the lambda alone: the failure is
    // recorded, but the test function goes on.
    const auto drawSquare = [&page, &square] {
        QVERIFY(
            QMetaObject::invokeMethod(page.plot(), "squareDrawn", Q_ARG(QVector<QPointF>, square)));
    };
    drawSquare();
    QVERIFY(region->vertexCount() > 0);

    // Each change of the button is waited for before the next, so that switching off is tested on
    // a form that was really active.
    page.plot()->setTeachingButtonClicked(true);
    QTRY_VERIFY_WITH_TIMEOUT(editor->teachingForm()->active(), HangGuardMs);
    page.plot()->setTeachingButtonClicked(false);
    QTRY_VERIFY_WITH_TIMEOUT(!editor->teachingForm()->active(), HangGuardMs);

    // Teaching stays off across a lost and regained link.
    rig.session.sensor().close();
    // The loss has to be seen before the link is opened again, or the old link's state could pass
    // for the new one's.
    QTRY_VERIFY_WITH_TIMEOUT(!rig.teachingAllowed(), HangGuardMs);
    QVERIFY2(rig.session.open(), qPrintable(rig.session.failure()));
    page.areaView()->toolBox()->setCurrentIndex(1);
    page.areaView()->toolBox()->setCurrentIndex(0);
    // The view is asked for its editor again instead of using the earlier pointer, since the pages
    // were changed after the link came back.
    QVERIFY(!page.areaView()->currentRegionView(0)->teachingForm()->active());
}

VAROLAN_TEST(TestAreaEditionOnSensor)
#include "tst_areaeditiononsensor.moc"
