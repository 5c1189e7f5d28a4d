#include "areaedit/graphicsview.h"
#include "areaedit/plotframe.h"
#include "testregistry.h"
#include "waituntil.h"

#include <QGLWidget>
#include <QtTest>

// Plots made before anyone asked the platform about its OpenGL (as the program makes them:
// nothing asks ahead) choose their viewport when first shown. Runs in a process of its own:
// a question asked by an earlier test would make every view choose when made.
class TestViewportChoice : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void chosenAtTheFirstShowAsWhenMade();
};

namespace {

QImage shown(PlotFrame &frame)
{
    frame.resize(800, 600);
    frame.show();
    if (!QTest::qWaitForWindowExposed(&frame))
        return QImage();
    frame.zoomFit();
    return frame.screenshot().toImage();
}

} // namespace

void TestViewportChoice::chosenAtTheFirstShowAsWhenMade()
{
    // The virtual display's OpenGL is emulated: a view that accepts the emulation takes the
    // OpenGL viewport, one that does not keeps the plain one, whenever it chooses.
    GraphicsView::setSoftwareOpenGLAccepted(true);
    PlotFrame acceptingEarly;
    GraphicsView::setSoftwareOpenGLAccepted(false);
    PlotFrame plainEarly;
    GraphicsView *view = acceptingEarly.view();
    QVERIFY(!view->isOpenGLViewport());
    QVERIFY(!qobject_cast<QGLWidget *>(view->viewport()));

    const QImage first = shown(acceptingEarly);
    QVERIFY(!first.isNull());
    QVERIFY(view->isOpenGLViewport());
    QVERIFY(qobject_cast<QGLWidget *>(view->viewport()));
    QCOMPARE(view->viewport()->palette().color(view->viewport()->backgroundRole()),
             QColor(Qt::white));
    // The new viewport is watched as the first was: its paints are counted.
    QSignalSpy frames(view, qOverload<QString, int>(&GraphicsView::performance));
    view->setFpsInterval(1);
    view->viewport()->repaint();
    QVERIFY(frames.wait(HangGuardMs));
    QVERIFY(frames.last().at(1).toInt() > 0);

    QVERIFY(!shown(plainEarly).isNull());
    QVERIFY(!plainEarly.view()->isOpenGLViewport());

    // Made after the question: chosen at once, and painted the same as the view that chose late.
    GraphicsView::setSoftwareOpenGLAccepted(true);
    PlotFrame acceptingLate;
    GraphicsView::setSoftwareOpenGLAccepted(false);
    QVERIFY(acceptingLate.view()->isOpenGLViewport());
    const QImage late = shown(acceptingLate);
    QCOMPARE(late.size(), first.size());
    const QPoint corner = view->viewport()->pos() + QPoint(3, 3);
    QCOMPARE(late.pixelColor(corner).rgb(), first.pixelColor(corner).rgb());
    const QPoint inField = view->viewport()->pos() + view->mapFromScene(QPointF(5000, 3000));
    QCOMPARE(first.pixelColor(inField).rgb(), QColor(Qt::white).rgb());
    QCOMPARE(late.pixelColor(inField).rgb(), first.pixelColor(inField).rgb());
}

VAROLAN_TEST(TestViewportChoice)
#include "tst_viewportchoice.moc"
