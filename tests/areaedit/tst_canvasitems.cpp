/*
 * Exercises the items drawn on the area canvas: groups that reuse their child items, dots sized in
 * pixels, movable markers and selectable paths. Results are read from child items, signal spies,
 * shapes or the pixels of a scene rendered into an image. SnappingDelegate decides where a movable
 * item lands and logs the flags of each question it was asked, so a test can check both the
 * position and the way it was reached. Only the drag test shows a view, because its mouse events
 * start in viewport pixels.
 */
#include "areaedit/qgraphicslinegroup.h"
#include "areaedit/qgraphicsmovableitem.h"
#include "areaedit/qgraphicsmovableitemdelegate.h"
#include "areaedit/qgraphicspointgroup.h"
#include "areaedit/qgraphicspointiem.h"
#include "areaedit/qgraphicsselectablepathitem.h"
#include "canvastesting.h"
#include "testregistry.h"

#include <cmath>
#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QPainter>
#include <QSet>
#include <QSignalSpy>
#include <QtTest>

using namespace CanvasTesting;

namespace {

// Snaps every position to multiples of 10 and keeps the flags it was asked with.
class SnappingDelegate : public QGraphicsMovableItemDelegate
{
public:
    // One question put to the delegate. The last two flags of the call are not recorded.
    struct Call
    {
        int id;
        bool moving;
        bool shift;
    };
    // The call is logged before the answer is given, so calls.last() belongs to the latest
    // position. The rounding is to the nearest multiple: 13.4 gives 10 and 7.7 gives 10 as well.
    QPointF itemPositionChange(const int &id, QPointF pos, bool moving, bool shift, bool,
                               bool) override
    {
        calls.append({ id, moving, shift });
        return QPointF(std::round(pos.x() / 10) * 10, std::round(pos.y() / 10) * 10);
    }
    QVector<Call> calls;
};

// isVisible() is also false for a child whose parent is hidden, so this count is meaningful only
// while the group itself is shown.
template<class Item> int visibleCount(const QVector<Item *> &items)
{
    return int(std::count_if(items.begin(), items.end(), [](Item *i) { return i->isVisible(); }));
}

// The cast is unchecked: the caller must name the real type of the children. Qt lists children in
// stacking order, which is creation order while their Z values are equal, so an index can be
// matched with a point. The list is a snapshot and does not gain children made later.
template<class Item> QVector<Item *> childrenOf(QGraphicsItem *group)
{
    QVector<Item *> result;
    for (QGraphicsItem *child : group->childItems())
        result.append(static_cast<Item *>(child));
    return result;
}

// The whole scene on a white picture of that size.
QImage rendered(QGraphicsScene &scene, int size)
{
    // The format has no alpha, so pixels can be compared directly with opaque colours. A new
    // QImage holds undefined pixels, hence the fill before painting.
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // The scene rectangle is scaled to fit the picture: 10000 scene units on 100 pixels make 100
    // units per pixel.
    scene.render(&painter, QRectF(image.rect()), scene.sceneRect());
    return image;
}

// The scene takes ownership, so the returned pointer is valid only as long as the scene lives. The
// square reaches from 0 to 90 on both axes.
QGraphicsSelectablePathItem *squarePath(QGraphicsScene &scene, const QBrush &brush)
{
    auto *item = new QGraphicsSelectablePathItem;
    QPainterPath square;
    square.addRect(0, 0, 90, 90);
    item->setPath(square);
    item->setBrush(brush);
    scene.addItem(item);
    return item;
}

// Point 0 is the origin and the rest lie on one slanted line: points(5, 100).at(4) is (400, -200).
// Different scales give different positions for the same index, which shows whether a reused child
// was really moved.
QVector<QPointF> points(int n, double scale)
{
    QVector<QPointF> list;
    for (int i = 0; i < n; ++i)
        list.append(QPointF(i * scale, -i * scale / 2));
    return list;
}

} // namespace

// Each slot builds its own items and scenes, so the slots do not depend on their order. A slot
// ending in _data supplies the rows for the slot of the same name.
class TestCanvasItems : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void pointGroupReusesDots();
    void lineGroupReusesRays();
    void pointItemBounds_data();
    void pointItemBounds();
    void pointStaysPixelsWide();
    void movableItemDragSnapsThroughDelegate();
    void movableItemPositionChange_data();
    void movableItemPositionChange();
    void movableItemButtonsAndKeys();
    void movableItemRectChangeReachesIndex();
    void movableItemEllipseShape();
    void pathItemFillAndHatch();
    void pathItemClicked();
};

void TestCanvasItems::pointGroupReusesDots()
{
    QGraphicsPointGroup group;
    group.setColor(Qt::red);
    group.setPoints(points(1081, 10));
    group.setPoints(points(10, 7));
    // Fetched after the shorter list was set: finding 1081 children proves that the surplus dots
    // were hidden, not deleted. The pointers are used again below and rely on that.
    auto dots = childrenOf<QGraphicsPointIem>(&group);
    QCOMPARE(dots.size(), 1081);
    QCOMPARE(visibleCount(dots), 10);
    // Reuse starts at the front: dot i takes point i, and the dots from index 10 on are hidden.
    for (int i = 0; i < 10; ++i)
        QCOMPARE(dots.at(i)->pos(), points(10, 7).at(i));
    QVERIFY(!dots.at(10)->isVisible() && !dots.last()->isVisible());

    group.setPoints({});
    QCOMPARE(visibleCount(dots), 0);
    // A colour goes to existing dots at once, even to hidden ones: the last dot is hidden here.
    // The point size below behaves differently.
    group.setColor(Qt::blue);
    QCOMPARE(dots.last()->color(), QColor(Qt::blue));

    // The size reaches the dots with the next points.
    group.setPointSize(7);
    QCOMPARE(dots.first()->pointSize(), 4.0f);
    group.setPoints(points(3, 1));
    QCOMPARE(dots.first()->pointSize(), 7.0f);
    QCOMPARE(childrenOf<QGraphicsPointIem>(&group).size(), 1081);
}

void TestCanvasItems::lineGroupReusesRays()
{
    QGraphicsLineGroup group;
    group.setPoints(points(5, 100));
    auto rays = childrenOf<QGraphicsLineItem>(&group);
    QCOMPARE(rays.size(), 5);
    QCOMPARE(visibleCount(rays), 5);
    // Each ray starts at the origin and ends at its point, here (400, -200).
    QCOMPARE(rays.at(4)->line(), QLineF(QPointF(0, 0), points(5, 100).at(4)));
    // A cosmetic pen keeps its width in pixels at any zoom.
    QVERIFY(rays.at(4)->pen().isCosmetic());

    group.setPoints(points(3, 50));
    QCOMPARE(visibleCount(rays), 3);
    QVERIFY(rays.at(2)->isVisible() && !rays.at(3)->isVisible() && !rays.at(4)->isVisible());
    QCOMPARE(rays.at(2)->line().p2(), points(3, 50).at(2));

    // A new colour is for rays made afterwards.
    group.setColor(Qt::red);
    // Six points need one ray more than the five that exist. Rays 0 to 4 are reused and stay
    // green; only ray 5 is created with the new colour. The child list must be fetched again to
    // include it.
    group.setPoints(points(6, 10));
    rays = childrenOf<QGraphicsLineItem>(&group);
    QCOMPARE(rays.at(0)->pen().color(), QColor(Qt::green));
    QCOMPARE(rays.at(5)->pen().color(), QColor(Qt::red));

    group.setPoints({});
    QCOMPARE(visibleCount(rays), 0);
}

void TestCanvasItems::pointItemBounds_data()
{
    QTest::addColumn<float>("size");
    QTest::addColumn<QRectF>("bounds");
    // The rectangle starts at minus half the size, but its sides are the size without its
    // fraction. For 4.5 it runs from -2.25 to 1.75, and for 0.5 the sides are 0.
    QTest::newRow("4.5") << 4.5f << QRectF(-2.25, -2.25, 4, 4);
    QTest::newRow("default 4") << 4.0f << QRectF(-2, -2, 4, 4);
    QTest::newRow("0.5") << 0.5f << QRectF(-0.25, -0.25, 0, 0);
}

void TestCanvasItems::pointItemBounds()
{
    QFETCH(float, size);
    QFETCH(QRectF, bounds);
    QGraphicsPointIem dot;
    dot.setPointSize(size);
    QCOMPARE(dot.boundingRect(), bounds);
}

void TestCanvasItems::pointStaysPixelsWide()
{
    // 100 mm per pixel: a dot of 4 mm would vanish, a dot of 4 pixels stays.
    QGraphicsScene scene(-5000, -5000, 10000, 10000);
    auto *dot = new QGraphicsPointIem;
    dot->setColor(Qt::red);
    scene.addItem(dot);
    const QImage image = rendered(scene, 100);
    int red = 0;
    // Row 50 of the picture is scene y = 0, where the dot sits. Asking for little green as well as
    // strong red keeps the white background out of the count.
    for (int x = 0; x < image.width(); ++x)
        red += image.pixelColor(x, 50).red() > 200 && image.pixelColor(x, 50).green() < 60;
    // Four pixels are expected; one more or less is allowed for the edges. Four scene units would
    // cover only 0.04 of a pixel.
    QVERIFY2(red >= 3 && red <= 5, qPrintable(QString::number(red)));
}

void TestCanvasItems::movableItemDragSnapsThroughDelegate()
{
    QGraphicsScene scene(-500, -500, 1000, 1000);
    QGraphicsView view(&scene);
    view.resize(400, 400);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    SnappingDelegate delegate;
    auto *item = new QGraphicsMovableItem(QRectF(-5, -5, 10, 10));
    scene.addItem(item);
    item->setId(3);
    item->setDelegate(&delegate);
    item->setPos(20, 30);
    QCOMPARE(item->pos(), QPointF(20, 30));
    // setPos() above also asked the delegate. Clearing the log makes the first entry belong to the
    // drag.
    delegate.calls.clear();
    QSignalSpy selected(item, &QGraphicsMovableItem::selected);
    QSignalSpy placed(item, &QGraphicsMovableItem::placed);

    WidgetMouse mouse(view.viewport());
    // Taken from the item's position once the window is exposed, so the press lands on the marker.
    const QPoint start = view.mapFromScene(item->pos());
    mouse.press(start);
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.at(0).at(0).toInt(), 3);
    mouse.move(start + QPoint(7, 4), Qt::ShiftModifier);
    mouse.move(start + QPoint(16, 9), Qt::ShiftModifier);
    mouse.move(start + QPoint(23, 17), Qt::ShiftModifier);
    // Released where the last move ended, so the release adds no distance of its own.
    mouse.release(start + QPoint(23, 17));

    QCOMPARE(placed.count(), 1);
    QCOMPARE(placed.at(0).at(0).toInt(), 3);
    // Only the grid and the fact of a move are checked, not the exact landing place.
    QCOMPARE(std::fmod(item->pos().x(), 10.0), 0.0);
    QCOMPARE(std::fmod(item->pos().y(), 10.0), 0.0);
    QVERIFY(item->pos() != QPointF(20, 30));
    // Each move is offered with the flags of the event before it.
    QVERIFY(delegate.calls.size() >= 2);
    QCOMPARE(delegate.calls.first().id, 3);
    QVERIFY(!delegate.calls.first().moving && !delegate.calls.first().shift);
    QVERIFY(delegate.calls.last().moving && delegate.calls.last().shift);
}

void TestCanvasItems::movableItemPositionChange_data()
{
    QTest::addColumn<bool>("snapping");
    QTest::addColumn<bool>("blocked");
    QTest::addColumn<QPointF>("placed");
    QTest::newRow("no delegate") << false << false << QPointF(13.4, 7.7);
    // The same position is set in each row. Only an unblocked item with a delegate is snapped;
    // otherwise even the fractions stay as given.
    QTest::newRow("snapping delegate") << true << false << QPointF(10, 10);
    QTest::newRow("signals blocked") << true << true << QPointF(13.4, 7.7);
}

void TestCanvasItems::movableItemPositionChange()
{
    QFETCH(bool, snapping);
    QFETCH(bool, blocked);
    QFETCH(QPointF, placed);
    SnappingDelegate delegate;
    QGraphicsMovableItem item(QRectF(-5, -5, 10, 10));
    if (snapping)
        item.setDelegate(&delegate);
    item.blockSignals(blocked);
    item.setPos(13.4, 7.7);
    QCOMPARE(item.pos(), placed);

    // The delegate is offered whole millimetres.
    QGraphicsMovableItemDelegate plain;
    // Needed for the blocked row: with signals still blocked the delegate would be skipped and the
    // fractions would stay.
    item.blockSignals(false);
    item.setDelegate(&plain);
    // The item rounds before it asks: 23.4 becomes 23 and 17.7 becomes 18. The plain delegate
    // returns what it was offered, so the rounding becomes visible.
    item.setPos(23.4, 17.7);
    QCOMPARE(item.pos(), QPointF(23, 18));
}

void TestCanvasItems::movableItemButtonsAndKeys()
{
    QGraphicsScene scene;
    auto *item = new QGraphicsMovableItem(QRectF(0, 0, 10, 10));
    scene.addItem(item);
    item->setId(7);
    QCOMPARE(item->pos(), QPointF(0, 0));
    QSignalSpy selected(item, &QGraphicsMovableItem::selected);
    QSignalSpy placed(item, &QGraphicsMovableItem::placed);
    QSignalSpy deleted(item, &QGraphicsMovableItem::deleted);

    // A right click selects without placing. The counters run on, so the left click below brings
    // selected to 2 and placed to 1.
    sceneClick(&scene, QPointF(5, 5), Qt::RightButton);
    QCOMPARE(selected.count(), 1);
    QCOMPARE(placed.count(), 0);
    sceneClick(&scene, QPointF(5, 5), Qt::LeftButton);
    QCOMPARE(selected.count(), 2);
    QCOMPARE(placed.count(), 1);
    QVERIFY(item->isSelected());

    scene.setFocusItem(item);
    // Delete, Backspace and Minus each report a deletion; A does not. The item only emits the
    // signal and stays in the scene, which is why it can answer the next key.
    for (int key : { Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_Minus, Qt::Key_A }) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(&scene, &event);
    }
    QCOMPARE(deleted.count(), 3);
    QCOMPARE(deleted.at(0).at(0).toInt(), 7);
}

void TestCanvasItems::movableItemRectChangeReachesIndex()
{
    // The scene's index learns the new outline only when the change is announced.
    QGraphicsScene scene(-100, -100, 200, 200);
    auto *item = new QGraphicsMovableItem(QRectF(-5, -5, 10, 10));
    scene.addItem(item);
    item->setPos(0, 0);
    QCOMPARE(scene.items(QPointF(0, 0)).size(), 1);
    // The point (40, 40) lies outside the old outline of 5 units each way and inside the new one
    // of 50. A stale index would not find the item there.
    item->setMarkerRect(QRectF(-50, -50, 100, 100));
    QCOMPARE(scene.items(QPointF(40, 40)).size(), 1);
    QCOMPARE(item->boundingRect(), QRectF(-50, -50, 100, 100));
}

void TestCanvasItems::movableItemEllipseShape()
{
    QGraphicsMovableItem item(QRectF(-5, -5, 10, 10));
    // The corner point is about 6.4 from the centre: inside the square, but outside an ellipse of
    // radius 5. The point (0, 4.5) is inside both.
    QVERIFY(item.shape().contains(QPointF(4.5, 4.5)));
    item.setMarkerShape(QGraphicsMovableItem::EllipseMarker);
    QVERIFY(!item.shape().contains(QPointF(4.5, 4.5)));
    QVERIFY(item.shape().contains(QPointF(0, 4.5)));
}

void TestCanvasItems::pathItemFillAndHatch()
{
    const QColor blue(0, 0, 255);
    // Collects the distinct colours of pixels 10 to 79, well inside the square of 90, so its edges
    // cannot add any. Each call has a fresh scene.
    const auto coloursInside = [&](const QBrush &brush) {
        QGraphicsScene scene(0, 0, 100, 100);
        squarePath(scene, brush)->setPen(Qt::NoPen);
        const QImage image = rendered(scene, 100);
        QSet<QRgb> colours;
        for (int y = 10; y < 80; ++y) {
            for (int x = 10; x < 80; ++x)
                colours.insert(image.pixel(x, y));
        }
        return colours;
    };

    QCOMPARE(coloursInside(QBrush(blue)), QSet<QRgb> { blue.rgb() });

    const QSet<QRgb> hatched = coloursInside(QBrush(blue, Qt::DiagCrossPattern));
    QColor translucent = blue;
    translucent.setAlpha(100);
    // The expected mix of blue at alpha 100 over white is painted rather than calculated, so it is
    // rounded as QPainter rounds it. The temporary painter ends with its statement, before the
    // pixel is read.
    QImage blend(1, 1, QImage::Format_RGB32);
    blend.fill(Qt::white);
    QPainter(&blend).fillRect(blend.rect(), translucent);
    QVERIFY(hatched.contains(blend.pixel(0, 0)));
    QVERIFY(hatched.contains(blue.darker(150).rgb()));
    // A hatched area consists of the translucent base and darker lines; the full brush colour must
    // not show up.
    QVERIFY(!hatched.contains(blue.rgb()));

    // No brush: an outline only.
    QCOMPARE(coloursInside(Qt::NoBrush), QSet<QRgb> { QColor(Qt::white).rgb() });
}

void TestCanvasItems::pathItemClicked()
{
    QGraphicsScene scene;
    QGraphicsSelectablePathItem *item = squarePath(scene, Qt::red);
    // QGraphicsItem ignores a left press on an item that is neither selectable nor movable, and an
    // ignored press is not followed by a release event.
    item->setFlag(QGraphicsItem::ItemIsSelectable);
    QSignalSpy clicked(item, &QGraphicsSelectablePathItem::clicked);
    sceneClick(&scene, QPointF(5, 5));
    QCOMPARE(clicked.count(), 1);
}

VAROLAN_TEST(TestCanvasItems)
#include "tst_canvasitems.moc"
