/*
 * Drives a Scene and its drawing tools with synthetic input and checks what comes out: label text,
 * grid signals, painted pixels, logged tool signals and text overlap. A tool test is a Script of
 * small Step values. The test body plays them into the scene one by one, while lambdas connected
 * to the tool's signals append lines to a log that is compared as a whole at the end. The overlap
 * test paints a real PlotFrame onto a paint device that stores text outlines instead of pixels.
 */
#include "areaedit/drawingobjectcircle.h"
#include "areaedit/drawingobjectline.h"
#include "areaedit/drawingobjectmultiline.h"
#include "areaedit/drawingobjectsquare.h"
#include "areaedit/graphicsview.h"
#include "areaedit/plotframe.h"
#include "areaedit/qgraphicsmovableitem.h"
#include "areaedit/scene.h"
#include "canvastesting.h"
#include "testregistry.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QKeyEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

using namespace CanvasTesting;

namespace {

// One step of a gesture: p press, m move, r release, d double click, e Escape, b log the
// rubber band.
struct Step
{
    // Selects the branch in toolsThroughScene. An unlisted letter falls into the default branch
    // there and logs the rubber band.
    char op;
    // Scene position of a mouse step. Escape and band steps leave it at the origin because nothing
    // reads it.
    QPointF pos;
    // Read for presses and releases only. Moves and double clicks carry a left button that the
    // player does not pass on.
    Qt::MouseButton button;
};
using Script = QVector<Step>;

Step press(double x, double y, Qt::MouseButton b = Qt::LeftButton)
{
    return { 'p', { x, y }, b };
}
Step move(double x, double y)
{
    return { 'm', { x, y }, Qt::LeftButton };
}
Step release(double x, double y, Qt::MouseButton b = Qt::LeftButton)
{
    return { 'r', { x, y }, b };
}
Step doubleClick(double x, double y)
{
    return { 'd', { x, y }, Qt::LeftButton };
}
Step escape()
{
    return { 'e', {}, Qt::NoButton };
}
Step band()
{
    return { 'b', {}, Qt::NoButton };
}
// A press and release at one point with no move between. It returns a Script, not a Step, so that
// clicks can be joined with + into longer gestures.
Script click(double x, double y)
{
    return { press(x, y), release(x, y) };
}

// Numbers go through the default format of QString::arg, which keeps six significant digits and
// drops trailing zeros. The expected logs can therefore say 100,200 without decimals.
QString text(const QPointF &p)
{
    return QStringLiteral("%1,%2").arg(p.x()).arg(p.y());
}

QString text(const QVector<QPointF> &points)
{
    QStringList parts;
    for (const QPointF &p : points)
        parts << text(p);
    return parts.join(QLatin1Char(' '));
}

// Gives the band in the item's own coordinates. The item must be a line, ellipse or rectangle
// item: the first two are tested for, and the rest is cast to a rectangle unchecked.
QString bandText(const QGraphicsItem *item)
{
    if (auto line = dynamic_cast<const QGraphicsLineItem *>(item))
        return QStringLiteral("band %1 %2").arg(text(line->line().p1()), text(line->line().p2()));
    // An ellipse item is not a kind of rectangle item in Qt, so rect() has to be reached through
    // two separate casts.
    const QRectF r = dynamic_cast<const QGraphicsEllipseItem *>(item)
        ? static_cast<const QGraphicsEllipseItem *>(item)->rect()
        : static_cast<const QGraphicsRectItem *>(item)->rect();
    return QStringLiteral("band %1 %2x%3").arg(text(r.topLeft())).arg(r.width()).arg(r.height());
}

// A paint device that keeps the outline, in device pixels, of every text drawn on it.
class TextOutlineDevice : public QPaintDevice
{
public:
    // QPainter asks for the engine through this const method but needs a writable one, hence the
    // mutable member.
    QPaintEngine *paintEngine() const override { return &m_engine; }
    const QVector<QPolygonF> &outlines() const { return m_engine.outlines; }
    const QStringList &texts() const { return m_engine.texts; }

protected:
    // Describes a 2000 by 2000 pixel device at 96 dpi. The resolution matters, since the font
    // metrics that size the text boxes depend on it.
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
        case PdmHeight:
            return 2000;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        // Qt divides this value by the same scale to get the ratio as a fraction, so returning the
        // scale itself means a ratio of 1. The default of 1000 would give a tiny ratio.
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        default:
            return 1000;
        }
    }

private:
    struct Engine : QPaintEngine
    {
        // Claiming all features keeps QPainter from emulating transforms itself, so they arrive in
        // updateState and can be applied to the text boxes.
        Engine() : QPaintEngine(QPaintEngine::AllFeatures) { }
        bool begin(QPaintDevice *device) override
        {
            m_device = device;
            return true;
        }
        bool end() override { return true; }
        Type type() const override { return QPaintEngine::User; }
        // The transform is valid in the state only when its dirty flag is set. Otherwise the last
        // one stored still holds.
        void updateState(const QPaintEngineState &state) override
        {
            if (state.state() & QPaintEngine::DirtyTransform)
                transform = state.transform();
        }
        // Only the texts count.
        void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override { }
        void drawPath(const QPainterPath &) override { }
        void drawPolygon(const QPointF *, int, PolygonDrawMode) override { }
        void drawLines(const QLineF *, int) override { }
        void drawRects(const QRectF *, int) override { }
        void drawEllipse(const QRectF &) override { }
        // The point passed in is the left end of the baseline, so the box starts one ascent above
        // it. With a baseline at y 50, an ascent of 12 and a height of 15, it spans y 38 to 53.
        void drawTextItem(const QPointF &p, const QTextItem &item) override
        {
            // Metrics are taken for the painted device, not the screen, so that the box matches
            // the 96 dpi reported by metric().
            const QFontMetricsF metrics(item.font(), m_device);
            const QRectF box(p.x(), p.y() - metrics.ascent(),
                             metrics.horizontalAdvance(item.text()), metrics.height());
            // Mapped as a polygon and not as a bounding rectangle, so rotated text keeps its true
            // outline and does not seem to touch its neighbours.
            outlines.append(transform.map(QPolygonF(box)));
            // Appended together with the outline, so one index fits both lists. The overlap test
            // relies on this to name the clashing labels.
            texts.append(item.text());
        }
        QTransform transform;
        QVector<QPolygonF> outlines;
        QStringList texts;
        QPaintDevice *m_device = nullptr;
    };
    mutable Engine m_engine;
};

} // namespace

// QTest columns store values as QVariant, which needs Script known to the meta type system. The
// macro has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Script)

class TestPlotScene : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs a slot ending in _data first and then calls its namesake once per row. Both
    // names must change together, or the test runs without its rows.
    void gridLabelText_data();
    void gridLabelText();
    void gridStep_data();
    void gridStep();
    void gridLabelsKeepApart_data();
    void gridLabelsKeepApart();
    void fieldSectors_data();
    void fieldSectors();
    void toolsThroughScene_data();
    void toolsThroughScene();
    void sceneReleasesToolRubberBands();
};

// The rows sit around the unit changes: 9 mm stays in millimetres, -10 mm reads as centimetres and
// 1000 mm as metres. The sign plays no part in choosing the unit.
void TestPlotScene::gridLabelText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("label");
    QTest::newRow("999 mm") << 999.0 << "99.9cm";
    QTest::newRow("1000 mm") << 1000.0 << "1m";
    QTest::newRow("9 mm") << 9.0 << "9mm";
    QTest::newRow("-2500 mm") << -2500.0 << "-2.5m";
    QTest::newRow("500 mm") << 500.0 << "50cm";
    QTest::newRow("-10 mm") << -10.0 << "-1cm";
    QTest::newRow("0") << 0.0 << "0mm";
    QTest::newRow("123456 mm") << 123456.0 << "123.456m";
}

void TestPlotScene::gridLabelText()
{
    QFETCH(double, value);
    QFETCH(QString, label);
    QCOMPARE(Scene::gridLabelText(value), label);
}

// Left and top are the remainders of the grid's edges divided by the step, with the edge's sign
// kept. For a step of 1000, a left edge of -1500 gives -500 and a top edge of 2500 gives 500.
void TestPlotScene::gridStep_data()
{
    QTest::addColumn<QRectF>("exposed");
    QTest::addColumn<QRectF>("grid");
    QTest::addColumn<double>("step");
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("top");
    const QRectF m30(-1500, 2500, 30000, 30000);
    QTest::newRow("30 m exposed") << m30 << m30 << 1000.0 << -500.0 << 500.0;
    const QRectF m3(120, -3000, 3000, 3000);
    QTest::newRow("3 m exposed") << m3 << m3 << 100.0 << 20.0 << 0.0;
    // The long side decides: 35000 wide calls for a step of 10000 although the height is just 100.
    const QRectF m35(0, 0, 35000, 100);
    QTest::newRow("35 m wide, 10 cm high") << m35 << m35 << 10000.0 << 0.0 << 0.0;
    // Wider than the 40 m scene: the grid stays on the scene.
    QTest::newRow("60 m exposed") << QRectF(-30000, -30000, 60000, 60000)
                                  << QRectF(-20000, -20000, 40000, 40000) << 10000.0 << 0.0 << 0.0;
}

void TestPlotScene::gridStep()
{
    QFETCH(QRectF, exposed);
    QFETCH(QRectF, grid);
    QFETCH(double, step);
    QFETCH(double, left);
    QFETCH(double, top);

    Scene scene;
    scene.setSceneRect(-20000, -20000, 40000, 40000);
    // The spy must exist before the render, because the signal is emitted while the background is
    // painted.
    QSignalSpy spy(&scene, &Scene::gridUpdated);
    QImage image(300, 300, QImage::Format_ARGB32);
    QPainter painter(&image);
    // Ignoring the aspect ratio lets even the 35000 by 100 strip fill the square image, so the
    // exposed area is the one the row names.
    scene.render(&painter, QRectF(image.rect()), exposed, Qt::IgnoreAspectRatio);

    // A single render must announce the grid once. The arguments that follow are the grid
    // rectangle, the step, and the left and top offsets.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toRectF(), grid);
    QCOMPARE(spy.at(0).at(1).toDouble(), step);
    QCOMPARE(spy.at(0).at(2).toDouble(), left);
    QCOMPARE(spy.at(0).at(3).toDouble(), top);
}

void TestPlotScene::gridLabelsKeepApart_data()
{
    QTest::addColumn<int>("zoom");
    QTest::addColumn<QPointF>("centre");
    QTest::newRow("monitor plot, sensor centred") << 50 << QPointF(0, 0);
    QTest::newRow("5 m labels near the corner") << 50 << QPointF(-4200, 3800);
    QTest::newRow("closer") << 200 << QPointF(300, -700);
    QTest::newRow("metre grid") << 120 << QPointF(2600, 2900);
}

void TestPlotScene::gridLabelsKeepApart()
{
    QFETCH(int, zoom);
    QFETCH(QPointF, centre);
    // A plot as the monitor page shows it in a 1280 x 900 window.
    PlotFrame frame;
    frame.resize(840, 460);
    frame.show();
    // The frame has to be on screen with its final size before zoom and centre are set, since the
    // visible area depends on that size.
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    frame.setZoomLevel(zoom);
    frame.centerView(centre);
    TextOutlineDevice device;
    QPainter painter(&device);
    frame.view()->render(&painter);
    // Painting is closed before the outlines are read, and the device must outlive the painter.
    painter.end();
    const QVector<QPolygonF> &labels = device.outlines();
    // Without this floor the pair loop below would pass on an empty or nearly empty list, for
    // example if the labels were no longer drawn as text.
    QVERIFY(labels.size() >= 4);
    for (int i = 0; i < labels.size(); ++i) {
        // Starting at i + 1 compares a pair once and no label with itself; four labels make six
        // pairs.
        for (int j = i + 1; j < labels.size(); ++j)
            QVERIFY2(
                !labels.at(i).intersects(labels.at(j)),
                qPrintable(device.texts().at(i) + QStringLiteral(" / ") + device.texts().at(j)));
    }
}

// The field reaches 20000, the area range 10000 and the hole 2000. Point 5000,3000 is about 5831
// away and falls in the area range; 14000,3000 is about 14318 away and falls in the outer field;
// 1000,700 is about 1221 away and falls in the hole.
void TestPlotScene::fieldSectors_data()
{
    QTest::addColumn<double>("opening");
    QTest::addColumn<double>("rotation");
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<QColor>("colour");
    const QColor area(Qt::white);
    const QColor field(240, 240, 240);
    const QColor outside(215, 215, 215);
    QTest::newRow("area range") << 270.0 << 0.0 << QPointF(5000, 3000) << area;
    QTest::newRow("beyond the area range") << 270.0 << 0.0 << QPointF(14000, 3000) << field;
    QTest::newRow("range hole") << 270.0 << 0.0 << QPointF(1000, 700) << outside;
    // An opening of 270 reaches 135 degrees to either side of +x. This point lies at about 168
    // degrees, inside the blind quarter, while 3000,-14000 at about -78 degrees is still covered.
    QTest::newRow("behind the sensor") << 270.0 << 0.0 << QPointF(-14000, 3000) << outside;
    QTest::newRow("right side, near the back") << 270.0 << 0.0 << QPointF(3000, -14000) << field;
    // Turning by 90 moves the heading to +y. The same point is now about 168 degrees away from it
    // and drops out of the field.
    QTest::newRow("turned 90: now behind") << 270.0 << 90.0 << QPointF(3000, -14000) << outside;
    QTest::newRow("turned 90: +y ahead") << 270.0 << 90.0 << QPointF(3000, 5000) << area;
    QTest::newRow("full disc") << 360.0 << 0.0 << QPointF(-14000, 3000) << field;
}

void TestPlotScene::fieldSectors()
{
    QFETCH(double, opening);
    QFETCH(double, rotation);
    QFETCH(QPointF, point);
    QFETCH(QColor, colour);

    Scene scene;
    scene.setSceneRect(-20000, -20000, 40000, 40000);
    // The same grey as the rows' outside colour, so those rows expect the background to show
    // through where no sector is painted.
    scene.setBackgroundBrush(QColor(215, 215, 215));
    scene.setSensorField(20000, 10000, 2000, opening, rotation);
    QImage image(400, 400, QImage::Format_ARGB32);
    QPainter painter(&image);
    scene.render(&painter, QRectF(image.rect()), scene.sceneRect());
    painter.end();

    // 100 mm per pixel, scene corner at the image corner.
    const QPoint pixel(int((point.x() + 20000) / 100), int((point.y() + 20000) / 100));
    // Point 5000,3000 is read at pixel 250,230. Comparing rgb() treats both colours as opaque, so
    // alpha cannot cause a mismatch.
    QCOMPARE(image.pixelColor(pixel).rgb(), colour.rgb());
}

void TestPlotScene::toolsThroughScene_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<Script>("script");
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<bool>("enabled");

    // The line runs from press to release; the detour over 200,250 must not show up in the log.
    QTest::newRow("line") << "line"
                          << Script { press(100, 200), move(200, 250), move(300, 200),
                                      release(300, 200) }
                          << QStringList { "line 100,200 300,200", "ready 100,200 300,200" }
                          << true;
    QTest::newRow("line: right button")
        << "line" << Script { press(100, 200, Qt::RightButton), release(300, 200, Qt::RightButton) }
        << QStringList() << true;
    // Even Escape must stay silent on a disabled tool, although it makes an enabled one report
    // ready.
    QTest::newRow("line: tool disabled")
        << "line" << Script { press(100, 200), move(300, 200), release(300, 200), escape() }
        << QStringList() << false;
    // Dragged up and left on purpose. The band and the closed five-point outline come out
    // normalised, whereas ready keeps the press and release points in the order they were made.
    QTest::newRow("rectangle") << "square"
                               << Script { press(300, 400), move(100, 100), band(),
                                           release(100, 100) }
                               << QStringList { "band 100,100 200x300",
                                                "square 100,100 300,100 300,400 100,400 100,100",
                                                "ready 300,400 100,100" }
                               << true;
    // The press sets the centre and the distance to the mouse the radius: 500 here, so the band
    // starts at -500,500 and is 1000 wide. After the release it must be empty again.
    QTest::newRow("circle") << "circle"
                            << Script { press(0, 1000), move(0, 1500), band(), release(0, 1500),
                                        band() }
                            << QStringList { "band -500,500 1000x1000", "circle 0,1000 0,1500",
                                             "ready 0,1000 0,1500", "band 0,0 0x0" }
                            << true;
    // Escape reports ready with two origin points and clears the band, and the later release must
    // add nothing.
    QTest::newRow("circle: Escape cancels")
        << "circle" << Script { press(0, 1000), move(0, 1500), escape(), band(), release(0, 1500) }
        << QStringList { "ready 0,0 0,0", "band 0,0 0x0" } << true;
    QTest::newRow("multi-line: right press ends")
        << "multi"
        << click(100, 100) + click(200, 100) + click(200, 300)
            + Script { press(0, 0, Qt::RightButton) }
        << QStringList { "line 100,100 200,100", "line 200,100 200,300", "ready 0,0 0,0" } << true;
    // A double click comes after an ordinary click at the same point, which has already set the
    // vertex. It must not add a line of zero length, and the later move must not revive the band.
    QTest::newRow("multi-line: double click ends at its point")
        << "multi"
        << click(100, 100) + click(200, 100)
            + Script { doubleClick(200, 100), release(200, 100), move(300, 300), band() }
        << QStringList { "line 100,100 200,100", "ready 0,0 0,0", "band 0,0 0,0" } << true;
    QTest::newRow("multi-line: rubber band follows the mouse")
        << "multi" << click(100, 100) + Script { move(400, 500), band() }
        << QStringList { "band 100,100 400,500" } << true;
    // The click at 100,0 draws no line from the origin but becomes the new start, so three clicks
    // yield one line.
    QTest::newRow("multi-line: a vertex on the origin starts anew")
        << "multi" << click(0, 0) + click(100, 0) + click(200, 0)
        << QStringList { "line 100,0 200,0" } << true;
    // The movable item covers 4900 to 5100 on both axes. A press there belongs to the item, so the
    // tool must not start.
    QTest::newRow("press on a handle")
        << "line" << Script { press(5000, 5000), move(7000, 5000), release(7000, 5000) }
        << QStringList() << true;
    QTest::newRow("tool registered twice")
        << "line twice" << Script { press(100, 200), move(300, 200), release(300, 200) }
        << QStringList { "line 100,200 300,200", "ready 100,200 300,200" } << true;
}

void TestPlotScene::toolsThroughScene()
{
    QFETCH(QString, tool);
    QFETCH(Script, script);
    QFETCH(QStringList, log);
    QFETCH(bool, enabled);

    Scene scene;
    scene.setSceneRect(-20000, -20000, 40000, 40000);
    // The scene owns the handle once it is added, so it is not deleted here.
    auto *handle = new QGraphicsMovableItem(QRectF(-100, -100, 200, 200));
    scene.addItem(handle);
    handle->setPos(5000, 5000);

    // Declared before the tool because the lambdas hold it by reference. The tool is destroyed
    // first, then the log and the scene.
    QStringList actual;
    QScopedPointer<DrawingObject> object;
    // Matches "line twice" as well, which differs only in the second registration further down.
    if (tool.startsWith(QLatin1String("line"))) {
        auto *line = new DrawingObjectLine;
        connect(line, &DrawingObjectLine::onLineDrawn, [&](QPointF a, QPointF b) {
            actual << QStringLiteral("line %1 %2").arg(text(a), text(b));
        });
        object.reset(line);
    } else if (tool == QLatin1String("multi")) {
        auto *multi = new DrawingObjectMultiLine;
        connect(multi, &DrawingObjectMultiLine::onLineDrawn, [&](QPointF a, QPointF b) {
            actual << QStringLiteral("line %1 %2").arg(text(a), text(b));
        });
        object.reset(multi);
    } else if (tool == QLatin1String("square")) {
        auto *square = new DrawingObjectSquare;
        connect(square, &DrawingObjectSquare::onSquareDrawn,
                [&](QVector<QPointF> points) { actual << "square " + text(points); });
        object.reset(square);
    } else {
        auto *circle = new DrawingObjectCircle;
        connect(circle, &DrawingObjectCircle::onCircleDrawn, [&](QPointF a, QPointF b) {
            actual << QStringLiteral("circle %1 %2").arg(text(a), text(b));
        });
        object.reset(circle);
    }
    // Shares the log with the tool's own signal, so the expected order also checks that the shape
    // is reported before ready.
    connect(object.data(), &DrawingObject::onDrawingReady, [&](QPointF a, QPointF b) {
        actual << QStringLiteral("ready %1 %2").arg(text(a), text(b));
    });
    object->setEnabled(enabled);
    scene.addDrawingObject(object.data());
    // A second registration must not deliver input twice; otherwise the log would hold the line
    // two times.
    if (tool.endsWith(QLatin1String("twice")))
        scene.addDrawingObject(object.data());
    // Registering the tool must also put its rubber band item into the scene.
    QCOMPARE(object->graphicsItem()->scene(), &scene);

    for (const Step &step : script) {
        switch (step.op) {
        case 'p':
            scenePress(&scene, step.pos, step.button);
            break;
        case 'm':
            sceneMove(&scene, step.pos);
            break;
        case 'r':
            sceneRelease(&scene, step.pos, step.button);
            break;
        case 'd':
            sceneMouse(&scene, QEvent::GraphicsSceneMouseDoubleClick, step.pos);
            break;
        case 'e': {
            // The tools are cancelled by the key release, not the press. sendEvent delivers at
            // once, so the event can live on the stack.
            QKeyEvent key(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(&scene, &key);
            break;
        }
        default:
            actual << bandText(object->graphicsItem());
        }
    }
    QCOMPARE(actual, log);
}

void TestPlotScene::sceneReleasesToolRubberBands()
{
    // Tools and scene may go in either order without a double delete.
    DrawingObjectLine survivor;
    {
        Scene scene;
        scene.addDrawingObject(&survivor);
        auto *early = new DrawingObjectCircle;
        scene.addDrawingObject(early);
        // Deleting a registered tool must take its band out of the scene, which leaves only the
        // survivor's item.
        delete early;
        QCOMPARE(scene.items().size(), 1);
    }
    // A QGraphicsScene deletes the items it still holds when it dies. The band must therefore have
    // been handed back before that, or this line would read a deleted item.
    QVERIFY(survivor.graphicsItem()->scene() == nullptr);
}

VAROLAN_TEST(TestPlotScene)
#include "tst_plotscene.moc"
