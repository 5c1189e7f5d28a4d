#include "areaedit/drawingobjectcircle.h"
#include "areaedit/graphicsview.h"
#include "areaedit/plotframe.h"
#include "areaedit/scene.h"
#include "canvastesting.h"
#include "testregistry.h"
#include "waituntil.h"

#include <QFocusEvent>
#include <QGLWidget>
#include <QSignalSpy>
#include <QWheelEvent>
#include <QtTest>

using namespace CanvasTesting;

namespace {

bool show(PlotFrame &frame)
{
    frame.resize(800, 600);
    frame.show();
    return QTest::qWaitForWindowExposed(&frame);
}

void wheel(GraphicsView *view, int delta)
{
    const QPointF pos = view->viewport()->rect().center();
    QWheelEvent event(pos, view->viewport()->mapToGlobal(pos.toPoint()), QPoint(), QPoint(0, delta),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view->viewport(), &event);
}

// Repeats a zoom step until it stops announcing a change; every step must announce the
// level it reached. Returns the number of steps taken.
int zoomUntilStopped(PlotFrame &frame, const std::function<void()> &step)
{
    QSignalSpy spy(&frame, &PlotFrame::zoomChanged);
    for (int steps = 0; steps < 200; ++steps) {
        const int before = spy.count();
        step();
        if (spy.count() == before)
            return steps;
        if (spy.last().at(0).toInt() != frame.zoomLevel())
            return -1;
    }
    return -1;
}

// Counts the paint events a widget receives.
class PaintCount : public QObject
{
public:
    explicit PaintCount(QWidget *widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

} // namespace

class TestPlotFrame : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The platform's OpenGL is asked ahead on a thread of its own, as the main window asks it:
    // the viewports below show the answer that probe gave.
    void initTestCase() { GraphicsView::probeOpenGLAhead(); }
    void clickInSensorCoordinates_data();
    void clickInSensorCoordinates();
    void dragThreshold();
    void zoomLevels();
    void zoomLimits();
    void geometryProperties();
    void leavingOrLosingFocusCancelsDrawing();
    void framesPerSecond();
    void viewportAndScreenshot_data();
    void viewportAndScreenshot();
    void backgroundKeptUntilItChanges();
};

void TestPlotFrame::clickInSensorCoordinates_data()
{
    QTest::addColumn<bool>("flipped");
    QTest::addColumn<QPointF>("scenePoint");
    QTest::addColumn<QPointF>("sensorPoint");
    QTest::newRow("(0, 1000)") << false << QPointF(0, 1000) << QPointF(1000, 0);
    QTest::newRow("(0, 1000) flipped") << true << QPointF(0, 1000) << QPointF(1000, 0);
    QTest::newRow("(1000, 0)") << false << QPointF(1000, 0) << QPointF(0, -1000);
    QTest::newRow("(1000, 0) flipped") << true << QPointF(1000, 0) << QPointF(0, 1000);
}

void TestPlotFrame::clickInSensorCoordinates()
{
    QFETCH(bool, flipped);
    QFETCH(QPointF, scenePoint);
    QFETCH(QPointF, sensorPoint);

    PlotFrame frame;
    QVERIFY(show(frame));
    frame.setSensorRotation(90);
    frame.setSensorFlipped(flipped);
    frame.setZoomLevel(250); // 4 mm per pixel
    frame.centerView(QPointF(0, 0));
    QSignalSpy one(&frame, qOverload<QPointF>(&PlotFrame::plotClicked));
    QSignalSpy two(&frame, qOverload<QPointF, QPointF>(&PlotFrame::plotClicked));
    QSignalSpy moved(&frame, &PlotFrame::mouseMoved);

    GraphicsView *view = frame.view();
    const QPoint pixel = view->mapFromScene(scenePoint);
    QVERIFY(view->viewport()->rect().contains(pixel));
    WidgetMouse mouse(view->viewport());
    mouse.press(pixel);
    mouse.move(pixel);
    mouse.release(pixel);

    const double pixelMm = 4.01;
    QCOMPARE(one.count(), 1);
    QCOMPARE(two.count(), 1);
    const QPointF reported = one.at(0).at(0).toPointF();
    QVERIFY2(qAbs(reported.x() - sensorPoint.x()) <= pixelMm
                 && qAbs(reported.y() - sensorPoint.y()) <= pixelMm,
             qPrintable(QStringLiteral("reported %1, %2").arg(reported.x()).arg(reported.y())));
    QCOMPARE(two.at(0).at(1).toPointF(), reported);
    // The move reports the raw scene position beside the converted one.
    QCOMPARE(moved.count(), 1);
    QVERIFY(QLineF(moved.at(0).at(0).toPointF(), scenePoint).length() <= pixelMm * 1.5);
    QCOMPARE(moved.at(0).at(1).toPointF(), reported);
}

void TestPlotFrame::dragThreshold()
{
    PlotFrame frame;
    QVERIFY(show(frame));
    frame.setZoomLevel(100);
    QSignalSpy moved(&frame, &PlotFrame::plotMoved);
    QSignalSpy one(&frame, qOverload<QPointF>(&PlotFrame::plotClicked));
    QSignalSpy two(&frame, qOverload<QPointF, QPointF>(&PlotFrame::plotClicked));
    WidgetMouse mouse(frame.view()->viewport());
    const QPoint start(300, 250);

    mouse.press(start);
    mouse.move(start + QPoint(50, 0));
    QCOMPARE(moved.count(), 0);
    mouse.move(start + QPoint(51, 0));
    QCOMPARE(moved.count(), 1);
    mouse.release(start + QPoint(51, 0));
    QCOMPARE(one.count(), 0);
    QCOMPARE(two.count(), 0);

    // Coming back within the threshold makes it a click again.
    mouse.press(start);
    mouse.move(start + QPoint(60, 0));
    mouse.move(start + QPoint(10, 0));
    mouse.release(start + QPoint(10, 0));
    QCOMPARE(moved.count(), 2);
    QCOMPARE(one.count(), 1);
    QCOMPARE(two.count(), 1);
}

void TestPlotFrame::zoomLevels()
{
    PlotFrame frame;
    QVERIFY(show(frame));
    frame.setZoomLevel(50);
    QCOMPARE(frame.zoomLevel(), 50);
    QSignalSpy spy(&frame, &PlotFrame::zoomChanged);

    frame.setZoomLevel(0);
    frame.setZoomLevel(-5);
    frame.zoomOut(100);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(frame.zoomLevel(), 50);

    frame.zoomIn(100);
    QCOMPARE(frame.zoomLevel(), 150);
    QVERIFY(spy.count() >= 1);
    QCOMPARE(spy.last().at(0).toInt(), 150);

    // Level 1 would show the scene as a dot: it is widened until the scene fits.
    frame.setZoomLevel();
    GraphicsView *view = frame.view();
    QVERIFY(frame.zoomLevel() > 1);
    QVERIFY(view->fitRatio() <= 1);
    QVERIFY(view->fitRatio() > 0.9);
    QCOMPARE(spy.last().at(0).toInt(), frame.zoomLevel());

    // Zoom steps keep the orientation: +x up, +y to the left.
    const QPointF origin = view->mapFromScene(QPointF(0, 0));
    const QPointF up = view->mapFromScene(QPointF(10000, 0));
    const QPointF left = view->mapFromScene(QPointF(0, 10000));
    QVERIFY(up.y() < origin.y() && qAbs(up.x() - origin.x()) <= 1);
    QVERIFY(left.x() < origin.x() && qAbs(left.y() - origin.y()) <= 1);
}

void TestPlotFrame::zoomLimits()
{
    PlotFrame frame;
    QVERIFY(show(frame));
    GraphicsView *view = frame.view();
    frame.zoomFit();

    QVERIFY(zoomUntilStopped(frame, [&] { frame.zoomIn(); }) > 0);
    QVERIFY2(view->unitScale() >= 13 && view->unitScale() < 13 * 1.15,
             qPrintable(QString::number(view->unitScale())));

    QVERIFY(zoomUntilStopped(frame, [&] { frame.zoomOut(); }) > 0);
    QVERIFY(view->fitRatio() <= 1 && view->fitRatio() > 1 / 1.15);

    QVERIFY(zoomUntilStopped(frame, [&] { wheel(view, 120); }) > 0);
    QVERIFY2(view->unitScale() >= 8 && view->unitScale() < 8 * 1.15,
             qPrintable(QString::number(view->unitScale())));

    QVERIFY(zoomUntilStopped(frame, [&] { wheel(view, -120); }) > 0);
    QVERIFY(view->fitRatio() <= 1 && view->fitRatio() > 1 / 1.15);
}

void TestPlotFrame::geometryProperties()
{
    PlotFrame frame;
    Scene *scene = frame.plotScene();
    QCOMPARE(scene->sceneRect(), QRectF(-20000, -20000, 40000, 40000));
    QVERIFY(frame.setProperty("sensorMaxRange", 15000.7));
    QCOMPARE(frame.sensorMaxRange(), 15000.0);
    QCOMPARE(scene->sceneRect(), QRectF(-15000, -15000, 30000, 30000));
    QVERIFY(frame.setProperty("sensorRotation", 45.5));
    QCOMPARE(frame.sensorRotation(), 45.5);
    QCOMPARE(scene->itemIndexMethod(), QGraphicsScene::NoIndex);
}

void TestPlotFrame::leavingOrLosingFocusCancelsDrawing()
{
    PlotFrame frame;
    QVERIFY(show(frame));
    DrawingObjectCircle circle;
    circle.setEnabled(true);
    frame.addDrawingObject(&circle);
    QSignalSpy ready(&circle, &DrawingObject::onDrawingReady);

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(frame.view(), &leave);
    QFocusEvent focusOut(QEvent::FocusOut);
    QApplication::sendEvent(frame.view(), &focusOut);

    QCOMPARE(ready.count(), 2);
    for (const QList<QVariant> &args : ready) {
        QCOMPARE(args.at(0).toPointF(), QPointF());
        QCOMPARE(args.at(1).toPointF(), QPointF());
    }
}

void TestPlotFrame::framesPerSecond()
{
    PlotFrame frame;
    QVERIFY(show(frame));
    GraphicsView *view = frame.view();
    QSignalSpy spy(&frame, qOverload<QString, int>(&PlotFrame::performance));

    view->updateFPS();
    view->viewport()->repaint();
    view->updateFPS();
    view->updateFPS();
    QCOMPARE(spy.count(), 3);
    QCOMPARE(spy.at(1).at(0).toString(), QStringLiteral("Graphics FPS"));
    QVERIFY(spy.at(1).at(1).toInt() > 0);
    QCOMPARE(spy.at(2).at(1).toInt(), 0);

    QCOMPARE(view->fpsInterval(), 1000);
    view->setFpsInterval(10);
    // Counted while frames are painted: an interval without one says 0 once and ends the count,
    // so a view at rest wakes nobody until it paints again.
    spy.clear();
    view->viewport()->repaint();
    QVERIFY(view->countsFrames());
    QTRY_VERIFY_WITH_TIMEOUT(!view->countsFrames(), HangGuardMs);
    QVERIFY(spy.first().at(1).toInt() > 0);
    QCOMPARE(spy.last().at(1).toInt(), 0);
    spy.clear();
    QVERIFY(!spy.wait(100));
    view->viewport()->repaint();
    QVERIFY(view->countsFrames());
    QVERIFY(spy.wait(HangGuardMs));
    // Frames are counted only while the view is shown.
    frame.hide();
    QVERIFY(!view->countsFrames());
    spy.clear();
    QVERIFY(!spy.wait(100));
    QVERIFY(show(frame));
    QVERIFY(spy.wait(HangGuardMs));
}

void TestPlotFrame::viewportAndScreenshot_data()
{
    QTest::addColumn<bool>("software");
    QTest::addColumn<bool>("emulationAccepted");
    QTest::addColumn<bool>("openGL");
    // The virtual display's OpenGL is emulated on the CPU: the view paints with the raster
    // engine there unless a test accepts the emulation.
    QTest::newRow("OpenGL viewport") << false << true << true;
    QTest::newRow("emulated OpenGL: plain viewport") << false << false << false;
    QTest::newRow("software rendering: plain viewport") << true << true << false;
}

void TestPlotFrame::viewportAndScreenshot()
{
    QFETCH(bool, software);
    QFETCH(bool, emulationAccepted);
    QFETCH(bool, openGL);
    // The start-up sets this attribute before the application exists; a test can only warn.
    const auto setSoftwareRendering = [](bool on) {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("AA_UseSoftwareOpenGL"));
        QCoreApplication::setAttribute(Qt::AA_UseSoftwareOpenGL, on);
    };
    if (software)
        setSoftwareRendering(true);
    GraphicsView::setSoftwareOpenGLAccepted(emulationAccepted);
    PlotFrame frame;
    GraphicsView::setSoftwareOpenGLAccepted(false);
    if (software)
        setSoftwareRendering(false);

    GraphicsView *view = frame.view();
    QCOMPARE(view->isOpenGLViewport(), openGL);
    QCOMPARE(qobject_cast<QGLWidget *>(view->viewport()) != nullptr, openGL);
    QCOMPARE(view->viewport()->palette().color(view->viewport()->backgroundRole()),
             QColor(Qt::white));

    QVERIFY(show(frame));
    frame.zoomFit();
    const QPixmap shot = frame.screenshot();
    QVERIFY(!shot.isNull());
    QCOMPARE(shot.size(), view->size());
    const QImage image = shot.toImage();
    // The corner lies beside the square scene: background only.
    const QPoint corner = view->viewport()->pos() + QPoint(3, 3);
    QCOMPARE(image.pixelColor(corner).rgb(), QColor(215, 215, 215).rgb());
    // Inside the field the area sector is drawn.
    const QPoint inField = view->viewport()->pos() + view->mapFromScene(QPointF(5000, 3000));
    QCOMPARE(image.pixelColor(inField).rgb(), QColor(Qt::white).rgb());
}

// The grid is drawn once for a size and position of the view: a page hidden and shown again
// at the size it had paints the picture kept, even when its width changed meanwhile. What the
// scene draws, or the view's size, changing draws it again at the next paint. Told by the
// grid's draws and the kept picture's cache key, not by pixels, which depend on the screen.
void TestPlotFrame::backgroundKeptUntilItChanges()
{
    GraphicsView::setSoftwareOpenGLAccepted(false);
    PlotFrame frame;
    QVERIFY(show(frame));
    GraphicsView *view = frame.view();
    QVERIFY(!view->isOpenGLViewport());
    frame.centerView(QPointF(0, 0));
    const QTransform shownAt = view->viewportTransform();
    QSignalSpy drawn(frame.plotScene(), &Scene::gridUpdated);
    // One paint of the viewport, as the window system asks for it.
    PaintCount paints(view->viewport());
    const auto paint = [view, &paints] {
        const int before = paints.count;
        view->viewport()->update();
        return QTest::qWaitFor([&] { return paints.count > before; });
    };
    QVERIFY(paint());
    QVERIFY(!view->keptBackground().isNull());
    QCOMPARE(view->keptBackground().size(),
             view->viewport()->size() * view->viewport()->devicePixelRatioF());
    const qint64 kept = view->keptBackground().cacheKey();
    drawn.clear();

    // Painted again without a change: the kept picture, not a new draw.
    QVERIFY(paint());
    QCOMPARE(drawn.count(), 0);
    QCOMPARE(view->keptBackground().cacheKey(), kept);

    // A page hidden while its width changed, shown again as it was. On a screen about as wide
    // as the width it had meanwhile the view comes back scrolled elsewhere: centred again, it
    // looks where it looked.
    frame.hide();
    frame.resize(1100, 600);
    frame.resize(800, 600);
    QVERIFY(show(frame));
    frame.centerView(QPointF(0, 0));
    QCOMPARE(view->viewportTransform(), shownAt);
    QVERIFY(paint());
    QCOMPARE(drawn.count(), 0);
    QCOMPARE(view->keptBackground().cacheKey(), kept);

    frame.plotScene()->setSensorAreaColor(QColor(200, 255, 200));
    QVERIFY(paint());
    QCOMPARE(drawn.count(), 1);
    QVERIFY(view->keptBackground().cacheKey() != kept);
    frame.resize(900, 600);
    QVERIFY(paint());
    QCOMPARE(drawn.count(), 2);
    QCOMPARE(view->keptBackground().size(),
             view->viewport()->size() * view->viewport()->devicePixelRatioF());
}

VAROLAN_TEST(TestPlotFrame)
#include "tst_plotframe.moc"
