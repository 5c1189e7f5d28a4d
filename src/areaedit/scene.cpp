/*
 * Paints the sensor's field, the grid and its labels behind the items, and feeds input to the
 * drawing tools. A changed colour or field goes through redrawBackground, which makes the views
 * drop their stored pictures; the next paint enters drawBackground, which picks the grid step from
 * the extent on show and hands it to drawGrid and drawGridLabels. Mouse events go to the graphics
 * scene first and then, through dispatch, to the tools that are alive and enabled. The tools are
 * held by weak pointers, as they may be destroyed before the scene.
 */
#include "scene.h"

#include "drawingobject.h"
#include "graphicsview.h"
#include "settings/settingtexts.h"

#include <cmath>
#include <QFontMetricsF>
#include <QGraphicsItem>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QPainter>

namespace {

// Whole cells of size d across `size`, halves upward.
int cellCount(double size, double d)
{
    return int(std::floor(size / d + 0.5));
}

// The pie of the sensor's field with radius r, symmetric about the rotation's direction.
void drawField(QPainter *painter, double r, double opening, double rotation)
{
    // Qt counts pie angles in sixteenths of a degree, counter-clockwise, so the rotation is
    // subtracted. An opening of 270 at rotation 0 starts at 135 degrees and sweeps clockwise to
    // -135.
    painter->drawPie(QRectF(-r, -r, 2 * r, 2 * r), int((opening / 2 - rotation) * 16),
                     int(-opening * 16));
}

} // namespace

Scene::Scene(QObject *parent)
    : QGraphicsScene(parent),
      m_originLineColor(50, 50, 50),
      m_gridLineColor(200, 200, 200),
      m_sensorFieldColor(240, 240, 240),
      m_sensorAreaColor(Qt::white)
{ }

Scene::~Scene()
{
    // The tools own their rubber bands: take them out before the scene deletes its items.
    for (const QPointer<DrawingObject> &object : qAsConst(m_drawingObjects)) {
        // The tool may be gone, or its item may have moved to another scene. removeItem hands the
        // item back to the caller, so it is not deleted twice.
        if (object && object->graphicsItem() && object->graphicsItem()->scene() == this)
            removeItem(object->graphicsItem());
    }
}

void Scene::setOriginLineColor(const QColor &color)
{
    m_originLineColor = color;
    redrawBackground();
}

void Scene::setGridLineColor(const QColor &color)
{
    m_gridLineColor = color;
    redrawBackground();
}

void Scene::setSensorFieldColor(const QColor &color)
{
    m_sensorFieldColor = color;
    redrawBackground();
}

void Scene::setSensorAreaColor(const QColor &color)
{
    m_sensorAreaColor = color;
    redrawBackground();
}

void Scene::setSensorField(double maxRange, double areaMaxRange, double areaMinRange,
                           double opening, double rotation)
{
    m_maxRange = maxRange;
    m_areaMaxRange = areaMaxRange;
    m_areaMinRange = areaMinRange;
    m_opening = opening;
    m_rotation = rotation;
    redrawBackground();
}

void Scene::redrawBackground()
{
    // A view may keep the background as a picture; what it is drawn from has changed.
    const QList<QGraphicsView *> shown = views();
    for (QGraphicsView *view : shown) {
        // This view type is told separately to redraw its background; resetCachedContent clears
        // only the cache Qt itself keeps.
        if (auto *plot = qobject_cast<GraphicsView *>(view))
            plot->redrawBackground();
        view->resetCachedContent();
    }
    update();
}

void Scene::addDrawingObject(DrawingObject *object)
{
    if (!object || !object->graphicsItem() || m_drawingObjects.contains(object))
        return;
    addItem(object->graphicsItem());
    m_drawingObjects.append(object);
}

QString Scene::gridLabelText(double valueMm)
{
    // The size without its sign picks the unit, and the signed value is divided: -2500 is shown in
    // metres as -2.5, 250 in centimetres as 25.
    const double size = std::abs(valueMm);
    if (size >= 1000)
        return shownNumber(valueMm / 1000) + QLatin1String("m");
    if (size >= 10)
        return shownNumber(valueMm / 10) + QLatin1String("cm");
    return shownNumber(valueMm) + QLatin1String("mm");
}

void Scene::cancelDrawing()
{
    for (DrawingObject *object : enabledObjects())
        object->cancel();
}

void Scene::drawBackground(QPainter *painter, const QRectF &rect)
{
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->fillRect(rect, backgroundBrush());

    // The order matters: the area's pie covers the inner part of the field's, and a full circle in
    // the background brush goes over the middle last.
    painter->setBrush(m_sensorFieldColor);
    drawField(painter, m_maxRange, m_opening, m_rotation);
    painter->setBrush(m_sensorAreaColor);
    drawField(painter, m_areaMaxRange, m_opening, m_rotation);
    painter->setBrush(backgroundBrush());
    drawField(painter, m_areaMinRange, 360, 0);

    // Zoomed in, only the exposed rectangle is gridded; otherwise the grid stops at the scene's
    // border.
    const QRectF grid = sceneRect().width() > rect.width() ? rect : sceneRect();
    const double size = qMax(grid.width(), grid.height());
    int step = 100;
    int levels = 4;
    // The coarsest step with more than three cells wins. A size of 35000 rounds to 4 cells of
    // 10000, so the step is 10000; 25000 rounds to 3, so the step falls to 1000. The levels always
    // end at a spacing of 100000.
    if (cellCount(size, 100000) > 3) {
        step = 100000;
        levels = 1;
    } else if (cellCount(size, 10000) > 3) {
        step = 10000;
        levels = 2;
    } else if (cellCount(size, 1000) > 3) {
        step = 1000;
        levels = 3;
    }

    QPen gridPen(m_gridLineColor);
    gridPen.setCosmetic(true);
    for (int i = 0, spacing = step; i < levels; ++i, spacing *= 10) {
        // Coarser lines are wider and drawn later, over the finer ones.
        gridPen.setWidth(i + 1);
        drawGrid(painter, gridPen, grid, spacing);
    }

    QPen originPen(m_originLineColor);
    originPen.setCosmetic(true);
    painter->setPen(originPen);
    // Must come before the labels, which are measured with the painter's font.
    painter->setFont(labelFont(painter->font(), grid));
    drawGridLabels(painter, grid, step);

    painter->drawLine(QPointF(int(grid.x()), 0), QPointF(int(grid.x() + grid.width()), 0));
    painter->drawLine(QPointF(0, int(grid.y())), QPointF(0, int(grid.y() + grid.height())));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(sceneRect());
    painter->restore();

    // The remainder keeps the corner's sign: -2350 with a step of 1000 gives -350.
    emit gridUpdated(grid, step, int(grid.x()) % step, int(grid.y()) % step);
}

void Scene::drawGrid(QPainter *painter, const QPen &pen, const QRectF &grid, int spacing) const
{
    painter->save();
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    // The rings are centred on the sensor and reach half the scene's width, whatever part is
    // exposed.
    for (double r = spacing; r < sceneRect().width() / 2; r += spacing)
        painter->drawEllipse(QRectF(-r, -r, 2 * r, 2 * r));

    QVector<QLineF> lines;
    lines.reserve(100);
    // Truncation is toward zero, so an edge at -2350 with spacing 1000 starts at -2000, inside the
    // rectangle, and one at 2350 starts at 2000, just outside it.
    for (double x = int(grid.x()) - int(grid.x()) % spacing; x < grid.x() + grid.width();
         x += spacing)
        lines.append(QLineF(x, grid.y(), x, grid.y() + grid.height()));
    for (double y = int(grid.y()) - int(grid.y()) % spacing; y < grid.y() + grid.height();
         y += spacing)
        lines.append(QLineF(grid.x(), y, grid.x() + grid.width(), y));
    painter->drawLines(lines);
    painter->restore();
}

void Scene::drawGridLabels(QPainter *painter, const QRectF &grid, int step) const
{
    const int x0 = int(grid.x()) - int(grid.x()) % step;
    const int right = int(grid.x() + grid.width());
    const int y0 = int(grid.y()) - int(grid.y()) % step;
    const int bottom = int(grid.y() + grid.height());
    // Crowded labels: only every fifth line keeps one.
    const int xEvery = (right - x0) / step > 6 ? 5 * step : step;
    const int yEvery = (bottom - y0) / step > 6 ? 5 * step : step;

    // The upright labels run down the left edge, the slanted ones along the bottom edge from
    // the lower left corner: where an upright label stands near the corner, a slanted label
    // starts only right of the widest upright one.
    const QFontMetricsF metrics(painter->font(), painter->device());
    double uprightWidth = 0;
    // Starts at the far end, so that it holds a usable value when no upright label is drawn.
    double lowestUpright = right;
    for (int x = x0; x < right; x += step) {
        if (x % xEvery == 0) {
            uprightWidth = qMax(uprightWidth, metrics.horizontalAdvance(gridLabelText(x)));
            lowestUpright = qMin(lowestUpright, double(x));
            drawGridLabel(painter, QPointF(x, bottom), x, false);
        }
    }
    const double clearance = uprightWidth + metrics.height();
    for (int y = y0; y < bottom; y += step) {
        if (y % yEvery != 0)
            continue;
        const double reach = metrics.horizontalAdvance(gridLabelText(-y)) + metrics.height();
        const bool crowded = bottom - y < clearance && lowestUpright - grid.x() < reach;
        // The scene's y grows toward the left of the screen, so its negative is shown and the
        // numbers rise to the right.
        if (!crowded)
            drawGridLabel(painter, QPointF(grid.x(), y), -y, true);
    }
}

void Scene::drawGridLabel(QPainter *painter, const QPointF &pos, double value, bool slanted)
{
    // The view mirrors and turns the scene; this turns the text back upright.
    const QTransform old = painter->worldTransform();
    QTransform transform = old;
    // The translation comes first, so that the turn and the mirroring pivot on the label's own
    // position and the text can be drawn at (0, 0).
    transform.translate(pos.x(), pos.y());
    transform.rotate(slanted ? 135 : 90);
    transform.scale(-1, 1);
    painter->setWorldTransform(transform);
    painter->drawText(QPointF(0, 0), gridLabelText(value));
    painter->setWorldTransform(old);
}

// With a view, the size is the scene length of 12 of its pixels, so at 10 mm per pixel it is 120.
// The distance between two mapped points holds however the view is turned or mirrored. Without a
// view, a ninetieth of the grid's height serves.
QFont Scene::labelFont(const QFont &base, const QRectF &grid) const
{
    QFont font(base);
    double size = std::floor(grid.height() / 90 + 0.5);
    if (!views().isEmpty()) {
        const QGraphicsView *view = views().first();
        size = QLineF(view->mapToScene(QPoint(0, 0)), view->mapToScene(QPoint(12, 0))).length();
    }
    // Qt accepts only point sizes above zero.
    if (size > 0)
        font.setPointSizeF(size);
    return font;
}

QVector<DrawingObject *> Scene::enabledObjects() const
{
    QVector<DrawingObject *> objects;
    for (const QPointer<DrawingObject> &object : m_drawingObjects) {
        if (object && object->isEnabled())
            objects.append(object);
    }
    return objects;
}

void Scene::dispatch(void (DrawingObject::*handler)(const QPointF &, Qt::MouseButton),
                     const QGraphicsSceneMouseEvent *event) const
{
    // For a move the button is Qt::NoButton, as no button caused the event.
    for (DrawingObject *object : enabledObjects())
        (object->*handler)(event->scenePos(), event->button());
}

void Scene::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsScene::mousePressEvent(event);
    // itemAt needs the view's transform to find items that ignore transformations, as the vertex
    // handles do.
    const QTransform transform = views().isEmpty() ? QTransform() : views().first()->transform();
    const QGraphicsItem *item = itemAt(event->scenePos(), transform);
    // Pressing a handle moves the handle; it never starts a drawing.
    if (item && (item->flags() & QGraphicsItem::ItemIsMovable))
        return;
    dispatch(&DrawingObject::mousePress, event);
}

// Moves and releases are passed on even when the press landed on a handle, so a tool must cope
// with them without a press of its own.
void Scene::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsScene::mouseMoveEvent(event);
    dispatch(&DrawingObject::mouseMove, event);
}

void Scene::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsScene::mouseReleaseEvent(event);
    dispatch(&DrawingObject::mouseRelease, event);
}

void Scene::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsScene::mouseDoubleClickEvent(event);
    dispatch(&DrawingObject::mouseDoubleClick, event);
}

void Scene::keyReleaseEvent(QKeyEvent *event)
{
    // Escape cancels only the enabled tools, and the scene still gets the key afterwards.
    if (event->key() == Qt::Key_Escape)
        cancelDrawing();
    QGraphicsScene::keyReleaseEvent(event);
}
