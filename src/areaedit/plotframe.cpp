/*
 * Joins a GraphicsView and its Scene into one canvas. The range, opening and rotation setters
 * store a value and then push the whole field to the scene through updateSensorField(), while
 * positions coming from the view pass through sensorPosition() before they are emitted. Zoom
 * requests go to the view, and levels it reports are relayed as zoomChanged. View and scene sit in
 * QPointers, because either may be destroyed before the frame.
 */
#include "plotframe.h"

#include "graphicsview.h"
#include "scene.h"

#include <QEvent>
#include <QGraphicsLineItem>
#include <QVBoxLayout>
#include <QtMath>

PlotFrame::PlotFrame(QWidget *parent) : QFrame(parent)
{
    m_view = new GraphicsView(this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_view);
    m_scene = new Scene(m_view);
    // Items move with every scan: an index would be rebuilt all the time.
    m_scene->setItemIndexMethod(QGraphicsScene::NoIndex);
    m_scene->setBackgroundBrush(QBrush(m_backgroundColor));
    // Centres the scene on the origin, where the sensor is: a range of 20000 and a side of 40000
    // cover -20000 to 20000 on both axes.
    m_scene->setSceneRect(-m_sensorMaxRange, -m_sensorMaxRange, m_sceneSide, m_sceneSide);
    m_view->setScene(m_scene);
    updateSensorField();

    QPen selectionPen(QColor(0, 0, 255, 130));
    // A cosmetic pen stays 3 pixels wide at any zoom; otherwise the width would count in scene
    // units and nearly vanish on a field this large.
    selectionPen.setCosmetic(true);
    selectionPen.setWidth(3);
    m_selectionLine = new QGraphicsLineItem;
    m_selectionLine->setPen(selectionPen);
    m_scene->addItem(m_selectionLine);

    m_view->installEventFilter(this);
    connect(m_view, &GraphicsView::plotMoved, this,
            [this](QPointF pos) { emit plotMoved(sensorPosition(pos)); });
    connect(m_view, qOverload<QPointF>(&GraphicsView::mouseReleased), this,
            [this](QPointF pos) { emit plotClicked(sensorPosition(pos)); });
    connect(m_view, qOverload<QPointF, QPointF>(&GraphicsView::mouseReleased), this,
            [this](QPointF p1, QPointF p2) {
                emit plotClicked(sensorPosition(p1), sensorPosition(p2));
            });
    connect(m_view, &GraphicsView::mouseMoved, this,
            [this](QPointF pos) { emit mouseMoved(pos, sensorPosition(pos)); });
    connect(m_view, &GraphicsView::zoomChanged, this, &PlotFrame::plotzoomChanged);
    connect(m_view, &GraphicsView::resized, this, &PlotFrame::plotResized);
    connect(m_view, &GraphicsView::lostFocus, m_scene, &Scene::cancelDrawing);
    connect(m_view, qOverload<QString, bool>(&GraphicsView::performance), this,
            qOverload<QString, bool>(&PlotFrame::performance));
    connect(m_view, qOverload<QString, int>(&GraphicsView::performance), this,
            qOverload<QString, int>(&PlotFrame::performance));
    connect(m_view, qOverload<QString>(&GraphicsView::performance), this,
            qOverload<QString>(&PlotFrame::performance));
}

// Turns the point back by the rotation, then mirrors y. At 90 degrees, scene (100, 0) gives (0,
// -100), or (0, 100) when flipped. Mirroring before the turn would make the angle count the wrong
// way.
QPointF PlotFrame::sensorPosition(const QPointF &scenePos) const
{
    const double r = qDegreesToRadians(m_sensorRotation);
    const double c = std::cos(r);
    const double s = std::sin(r);
    const double y = -scenePos.x() * s + scenePos.y() * c;
    return QPointF(scenePos.x() * c + scenePos.y() * s, m_sensorFlipped ? -y : y);
}

void PlotFrame::addDrawingObject(DrawingObject *object)
{
    if (m_scene)
        m_scene->addDrawingObject(object);
}

QPixmap PlotFrame::screenshot() const
{
    return m_view ? m_view->grab() : QPixmap();
}

Scene *PlotFrame::plotScene() const
{
    return m_scene;
}

GraphicsView *PlotFrame::view() const
{
    return m_view;
}

int PlotFrame::zoomLevel() const
{
    return m_view ? m_view->zoomLevel() : 0;
}

// Sends all five values together, so a setter must store its new value before calling this.
void PlotFrame::updateSensorField()
{
    if (m_scene)
        m_scene->setSensorField(m_sensorMaxRange, m_areaMaxRange, m_areaMinRange, m_sensorOpening,
                                m_sensorRotation);
}

void PlotFrame::setSensorMaxRange(int range)
{
    if (range == m_sensorMaxRange)
        return;
    m_sensorMaxRange = range;
    // The side must stay twice the range, or the scene rectangle is no longer centred on the
    // origin.
    m_sceneSide = 2.0 * range;
    if (m_scene)
        m_scene->setSceneRect(-m_sensorMaxRange, -m_sensorMaxRange, m_sceneSide, m_sceneSide);
    updateSensorField();
}

void PlotFrame::setAreaMaxRange(int range)
{
    if (range == m_areaMaxRange)
        return;
    m_areaMaxRange = range;
    updateSensorField();
}

void PlotFrame::setAreaMinRange(int range)
{
    if (range == m_areaMinRange)
        return;
    m_areaMinRange = range;
    updateSensorField();
}

void PlotFrame::setSensorOpening(int opening)
{
    if (opening == m_sensorOpening)
        return;
    m_sensorOpening = opening;
    updateSensorField();
}

void PlotFrame::setSensorRotation(double sensorRotation)
{
    // qFuzzyCompare() is relative and fails when one side is 0; the added 1 lets 0 and 1e-13 count
    // as equal.
    if (qFuzzyCompare(sensorRotation + 1, m_sensorRotation + 1))
        return;
    m_sensorRotation = sensorRotation;
    updateSensorField();
}

void PlotFrame::setSensorFlipped(bool sensorFlipped)
{
    // The field is symmetric: only the reported positions change.
    m_sensorFlipped = sensorFlipped;
}

void PlotFrame::setZoomLevel(int level)
{
    // Emits nothing itself, unlike stepZoom() and zoomFit(): listeners learn the new level only if
    // the view reports it.
    if (level > 0 && m_view)
        m_view->applyZoomLevel(level);
}

// A move that would end at 0 or below is dropped, not clamped: from level 3, a delta of -3 changes
// nothing. Callers have already checked m_view.
void PlotFrame::moveZoomLevel(int delta)
{
    const int next = m_view->zoomLevel() + delta;
    if (next > 0)
        m_view->applyZoomLevel(next);
}

void PlotFrame::stepZoom(double factor)
{
    m_view->scale(factor, factor);
    emit zoomChanged(m_view->zoomLevel());
}

void PlotFrame::zoomIn(int level)
{
    if (!m_view)
        return;
    // The limit holds for single steps only and is tested before the step, so the last one may end
    // above 13. A positive level goes past this test.
    if (level > 0)
        moveZoomLevel(level);
    else if (m_view->unitScale() < 13.0)
        stepZoom(GraphicsView::ZoomStep);
}

void PlotFrame::zoomOut(int level)
{
    if (!m_view)
        return;
    if (level > 0)
        moveZoomLevel(-level);
    else if (m_view->fitRatio() > 1)
        stepZoom(1 / GraphicsView::ZoomStep);
}

void PlotFrame::zoomFit()
{
    if (!m_view)
        return;
    m_view->fitScene();
    emit zoomChanged(m_view->zoomLevel());
}

void PlotFrame::plotzoomChanged(int level)
{
    emit zoomChanged(level);
}

void PlotFrame::plotResized()
{ }

void PlotFrame::centerView(QPointF point)
{
    if (m_view)
        m_view->centerOn(point);
}

void PlotFrame::setSelectionVisible(bool value)
{
    // The scene owns the line and m_selectionLine is not cleared with it, so the scene is what
    // must be tested.
    if (m_scene)
        m_selectionLine->setVisible(value);
}

// Shares the view's single drag mode with setSelectionMode(): the later call wins, and false in
// either one also ends the other's mode.
void PlotFrame::setDragMode(bool value)
{
    if (m_view)
        m_view->setDragMode(value ? QGraphicsView::ScrollHandDrag : QGraphicsView::NoDrag);
}

void PlotFrame::setSelectionMode(bool value)
{
    if (m_view)
        m_view->setDragMode(value ? QGraphicsView::RubberBandDrag : QGraphicsView::NoDrag);
}

void PlotFrame::setCenterPos(QPointF pos)
{
    centerView(pos);
}

bool PlotFrame::eventFilter(QObject *watched, QEvent *event)
{
    // Drops a half-finished drawing when the view loses focus. The event is still passed on, so
    // the view handles it as well.
    if (watched == m_view && event->type() == QEvent::FocusOut && m_scene)
        m_scene->cancelDrawing();
    return QFrame::eventFilter(watched, event);
}
