#include "areaedit/graphicsview.h"
#include "areaedit/scene.h"
#include "testregistry.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

namespace {

// The scene's background, callable from outside.
class BackgroundScene : public Scene
{
public:
    using Scene::drawBackground;
};

} // namespace

// The canvas background (field, range sectors, decade grid, labels) painted into an 800 x 600
// picture, as the view paints it: whole scene in sight, and zoomed in to the limit.
class BenchPlotScene : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void drawBackground_data();
    void drawBackground();
};

void BenchPlotScene::drawBackground_data()
{
    QTest::addColumn<double>("scale");
    QTest::newRow("fit") << 0.0;
    QTest::newRow("13 px/mm") << 13.0;
}

void BenchPlotScene::drawBackground()
{
    QFETCH(double, scale);
    GraphicsView view;
    BackgroundScene scene;
    scene.setSceneRect(-20000, -20000, 40000, 40000);
    scene.setBackgroundBrush(QColor(215, 215, 215));
    scene.setSensorField(20000, 15000, 100, 270, 0);
    view.setScene(&scene);
    view.resize(800, 600);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // Frame and scroll bars aside, the viewport is the picture's size.
    view.resize(view.size() + QSize(800, 600) - view.viewport()->size());
    QTRY_COMPARE(view.viewport()->size(), QSize(800, 600));
    if (scale > 0)
        view.setZoom(scale);
    else
        view.fitScene();
    view.centerOn(QPointF(3000, 2000));

    QImage image(800, 600, QImage::Format_ARGB32_Premultiplied);
    const QRectF exposed = view.mapToScene(view.viewport()->rect()).boundingRect();
    QPainter painter(&image);
    painter.setTransform(view.viewportTransform());
    QBENCHMARK
    {
        scene.drawBackground(&painter, exposed);
    }
}

VAROLAN_TEST(BenchPlotScene)
#include "bench_plotscene.moc"
