/*
 * Tests PlotAreaForm as a complete page: sensor rotation and flip, the items laid on its plot,
 * zooming, screenshots, the teaching button and the mouse readout, along with the free functions
 * that convert between scene and sensor coordinates. Controls are fetched by object name and
 * driven directly, while signal spies check that linked controls settle without reporting a change
 * twice. Tests that zoom, save a picture or switch pages show the window first; the others work on
 * a page that is never shown.
 */
#include "areaedit/areateachingform.h"
#include "areaedit/graphicsview.h"
#include "areaedit/plotareaform.h"
#include "areaedit/scene.h"
#include "platform/currentfolder.h"
#include "scriptedprompter.h"
#include "testregistry.h"

#include <QDial>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QGraphicsRectItem>
#include <QImage>
#include <QLabel>
#include <QSignalSpy>
#include <QSlider>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

class TestPlotAreaForm : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void freshPage();
    void rotationControlsAgree();
    void addedItemsFollowRotationAndFlip();
    void itemsDeletedByTheirOwnersLeaveThePage();
    void zoomLevels();
    void geometryFunctions_data();
    void geometryFunctions();
    void screenshot();
    void teachingMadeUnavailable();
    void mousePositionForgottenWhenThePageIsLeft();
};

void TestPlotAreaForm::freshPage()
{
    PlotAreaForm page;
    QCOMPARE(page.operationType(), DrawToolFrame::Add);
    // isHidden() is asked because the page itself is not shown: isVisible() would be false for
    // every child, whatever its own state.
    QVERIFY(page.findChild<QFrame *>(QStringLiteral("detectionLegend"))->isHidden());
    QVERIFY(page.findChild<QWidget *>(QStringLiteral("contamiWidget"))->isHidden());
    // With a count of 3 the third entry is shown and the fourth stays hidden.
    page.showDetectionLegend(3);
    QVERIFY(!page.findChild<QFrame *>(QStringLiteral("detectionLegendP3"))->isHidden());
    QVERIFY(page.findChild<QFrame *>(QStringLiteral("detectionLegendP4"))->isHidden());
}

void TestPlotAreaForm::rotationControlsAgree()
{
    PlotAreaForm page;
    auto *dial = page.findChild<QDial *>(QStringLiteral("sensorRotationDial"));
    auto *spin = page.findChild<QDoubleSpinBox *>(QStringLiteral("sensorRotationSpin"));
    QSignalSpy rotated(&page, &PlotAreaForm::sensorRotationChanged);
    // The dial updates the spin box, whose own change must not come back as a second signal.
    dial->setValue(90);
    QCOMPARE(spin->value(), 90.0);
    QCOMPARE(rotated.count(), 1);
    QCOMPARE(rotated.at(0).at(0).toDouble(), 90.0);
    // The dial holds whole degrees and shows 123. That rounded value must not flow back, or the
    // rotation would lose its .45.
    spin->setValue(123.45);
    QCOMPARE(dial->value(), 123);
    QCOMPARE(page.sensorRotation(), 123.45);
    QCOMPARE(rotated.count(), 2);
}

void TestPlotAreaForm::addedItemsFollowRotationAndFlip()
{
    PlotAreaForm page;
    // Flip and rotation are set before the item exists, so addPlotItem() has to apply the current
    // orientation itself.
    page.setSensorFlipped(true);
    page.setSensorRotation(30);
    auto *item = new QGraphicsRectItem(0, 0, 100, 100);
    page.addPlotItem(item);
    // Flipping mirrors the item and reverses its turn: 360 - 30 = 330.
    QCOMPARE(item->rotation(), 330.0);
    QCOMPARE(item->transform(), QTransform::fromScale(1, -1));
    page.setSensorFlipped(false);
    QCOMPARE(item->rotation(), 30.0);
    QVERIFY(item->transform().isIdentity());

    // An item put into the scene directly is not oriented by the page, even once removed.
    auto *foreign = new QGraphicsRectItem(0, 0, 10, 10);
    page.plotFrame()->plotScene()->addItem(foreign);
    page.removePlotItem(foreign);
    // A null scene shows that the item was taken out although the page had not added it.
    QVERIFY(!foreign->scene());
    page.setSensorRotation(60);
    QCOMPARE(foreign->rotation(), 0.0);
    delete foreign;
    // Once removed, an item belongs to the caller again, who has to delete it.
    page.removePlotItem(item);
    delete item;
}

// An area's editors go with their page (another area shown in the monitor, a zone removed)
// and delete the items they put on the plot: turning or flipping the sensor afterwards must not
// reach them (a use after free the sanitizer build reports).
void TestPlotAreaForm::itemsDeletedByTheirOwnersLeaveThePage()
{
    PlotAreaForm page;
    QGraphicsScene *scene = page.plotFrame()->plotScene();
    // The page may have items of its own, so counts are compared with this baseline and not with
    // zero.
    const int before = scene->items().size();
    auto *teaching = new AreaTeachingForm;
    // Setting the plotter puts the form's items on the scene; deleting the form must take all of
    // them off again.
    teaching->setPlotter(&page);
    QVERIFY(scene->items().size() > before);
    delete teaching;
    QCOMPARE(scene->items().size(), before);
    page.setSensorRotation(45);
    page.setSensorFlipped(true);

    auto *kept = new QGraphicsRectItem(0, 0, 10, 10);
    page.addPlotItem(kept);
    page.setSensorRotation(90);
    // The sensor is still flipped from above, so 90 becomes 360 - 90 = 270.
    QCOMPARE(kept->rotation(), 270.0);
    page.removePlotItem(kept);
    delete kept;
}

void TestPlotAreaForm::zoomLevels()
{
    PlotAreaForm page;
    page.resize(900, 600);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QSignalSpy zoomed(&page, &PlotAreaForm::zoomLevelChanged);
    const int before = page.zoomLevel();
    // Level 0 leaves the zoom as it was, but the signal is still sent and carries the requested 0,
    // not the level in force.
    page.setZoomLevel(0);
    QCOMPARE(page.zoomLevel(), before);
    QCOMPARE(zoomed.count(), 1);
    QCOMPARE(zoomed.at(0).at(0).toInt(), 0);

    zoomed.clear();
    auto *slider = page.findChild<QSlider *>(QStringLiteral("zoomSlider"));
    slider->setValue(2000);
    QCOMPARE(page.zoomLevel(), 2000);
    QCOMPARE(zoomed.count(), 1);
    QCOMPARE(zoomed.at(0).at(0).toInt(), 2000);

    // A zoom the canvas reports moves the slider without zooming again.
    zoomed.clear();
    page.zoomIn();
    QCOMPARE(zoomed.count(), 1);
    QCOMPARE(slider->value(), page.zoomLevel());
    // One step multiplies the level by 1.15: 2000 becomes 2300.
    QCOMPARE(page.zoomLevel(), 2300);
}

void TestPlotAreaForm::geometryFunctions_data()
{
    QTest::addColumn<QPointF>("scene");
    QTest::addColumn<double>("radius");
    QTest::addColumn<double>("angle");
    QTest::addColumn<double>("signedAngle");
    // Angle 0 points to negative scene y, which is up on the screen, and angles grow clockwise:
    // positive scene x is 90.
    QTest::newRow("ahead of X") << QPointF(0, -1000) << 1000.0 << 0.0 << 0.0;
    QTest::newRow("front step") << QPointF(1000, 0) << 1000.0 << 90.0 << 90.0;
    QTest::newRow("behind") << QPointF(0, 1000) << 1000.0 << 180.0 << 180.0;
    // The signed form does not turn 270 into -90.
    QTest::newRow("270 stays") << QPointF(-1000, 0) << 1000.0 << 270.0 << 270.0;
    // One unit aside at 1000 is atan(1/1000) = 0.0573 degrees, hence 359.9427, or -0.0573 when
    // signed. The true distance is about 1000.0005, so the expected 1000.0 also calls for a
    // rounded radius.
    QTest::newRow("just left of X") << QPointF(-1, -1000) << 1000.0 << 359.9427 << -0.0573;
}

void TestPlotAreaForm::geometryFunctions()
{
    QFETCH(QPointF, scene);
    QFETCH(double, radius);
    QFETCH(double, angle);
    QFETCH(double, signedAngle);
    const QPair<double, double> polar = pointToPolar(scene, false);
    QCOMPARE(polar.first, radius);
    // The table gives angles to four decimals, so they are compared with a tolerance.
    QVERIFY(qAbs(polar.second - angle) < 1e-3);
    QVERIFY(qAbs(pointToPolar(scene, true).second - signedAngle) < 1e-3);
    QCOMPARE(sensorToScenePoint(sceneToSensorPoint(scene)), scene);
    const QPointF tiny = sceneToSensorPoint(QPointF(1e-13, -5e-13));
    // Rounding noise must become a plain zero. -0.0 == 0.0 is true, so only signbit() can tell a
    // negative zero.
    QVERIFY(tiny.x() == 0.0 && tiny.y() == 0.0 && !std::signbit(tiny.x()));
    // The sensor's 90 degrees is the scene's 0, an offset of -90: 45 gives -45.
    QCOMPARE(sensorToSceneAngle(90), 0.0);
    QCOMPARE(sensorToSceneAngle(45), -45.0);
}

void TestPlotAreaForm::screenshot()
{
    QTemporaryDir folder;
    // A successful save changes the current folder, which outlives the page, so the old one is
    // kept here and put back at the end.
    const QString previous = CurrentFolder::path();
    PlotAreaForm page;
    page.resize(900, 600);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    ScriptedPrompter prompter;
    const QString file = folder.filePath(QStringLiteral("canvas.png"));
    prompter.answerFile(file);
    page.screenshotButtonClicked();
    QImage saved(file);
    QVERIFY(!saved.isNull());
    QVERIFY(saved.width() > 100);
    // The folder of the saved file becomes the current one, and success shows no message.
    QCOMPARE(CurrentFolder::path(), QFileInfo(file).absolutePath());
    QVERIFY(prompter.asked().isEmpty());

    // A save that fails says so; a cancelled dialog does nothing.
    prompter.answerFile(folder.filePath(QStringLiteral("missing/canvas.png")));
    page.screenshotButtonClicked();
    // The folder "missing" does not exist, so writing fails and one warning appears.
    QCOMPARE(prompter.asked().size(), 1);
    QCOMPARE(prompter.asked().at(0).kind, IPrompter::Warning);
    // No answer is left for this dialog, which counts as cancelled: the number of messages stays
    // at 1 while the dialogs reach 3.
    page.screenshotButtonClicked();
    QCOMPARE(prompter.asked().size(), 1);
    QCOMPARE(prompter.fileDialogs(), 3);
    CurrentFolder::set(previous);
}

void TestPlotAreaForm::teachingMadeUnavailable()
{
    PlotAreaForm page;
    page.setTeachingButtonClicked(true);
    QVERIFY(page.isTeachingButtonChecked());
    QVERIFY(page.teachingEnabled());
    // Created after teaching was switched on, so it records only what disabling the button causes.
    QSignalSpy teaching(&page, &PlotAreaForm::onTeachingEnabled);
    page.setTeachingButtonEnabled(false);
    QVERIFY(!page.teachingEnabled());
    QVERIFY(!page.isTeachingButtonChecked());
    // The signal may come more than once, but each time it has to say false.
    QVERIFY(teaching.count() >= 1);
    for (const QList<QVariant> &call : teaching)
        QCOMPARE(call.at(0).toBool(), false);
    // With teaching gone, the page is back at the operation a fresh page starts with.
    QCOMPARE(page.operationType(), DrawToolFrame::Add);
}

void TestPlotAreaForm::mousePositionForgottenWhenThePageIsLeft()
{
    QStackedWidget pages;
    // Allocated on the heap because the stacked widget takes ownership of the pages added to it.
    auto *form = new PlotAreaForm;
    pages.addWidget(form);
    pages.addWidget(new QLabel(QStringLiteral("another page")));
    pages.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pages));
    const QStringList names { QStringLiteral("x_mm"), QStringLiteral("y_mm"),
                              QStringLiteral("radius_mm"), QStringLiteral("angle_deg"),
                              QStringLiteral("step") };
    // Reads the five labels in a fixed order, so whole readouts can be compared at once.
    const auto readout = [form, &names] {
        QStringList texts;
        for (const QString &name : names)
            texts << form->findChild<QLabel *>(name)->text();
        return texts;
    };
    const QStringList empty = readout();
    QCOMPARE(empty.first(), QStringLiteral("X : --"));
    form->setMouseXText(QStringLiteral("X :    1200[mm]"));
    form->setMouseYText(QStringLiteral("Y :    -300[mm]"));
    form->setMouseRadiusText(QStringLiteral("Radius :    1237[mm]"));
    form->setMouseAngleText(QStringLiteral("Angle :   14.00[deg]"));
    form->setMouseStepText(QStringLiteral("Step :  596"));
    // Makes sure the setters changed something; otherwise the last comparison would pass even if
    // nothing were reset.
    QVERIFY(readout() != empty);
    // Switching to the other page hides the form, and coming back must find the placeholder texts.
    pages.setCurrentIndex(1);
    pages.setCurrentIndex(0);
    QCOMPARE(readout(), empty);
}

VAROLAN_TEST(TestPlotAreaForm)
#include "tst_plotareaform.moc"
