/*
 * Turns finished strokes of the plot's tools into edits of the current region. Each handler first
 * asks canDraw; the shape handlers then convert their points with plotToRegion and pass them with
 * the operation type to DrawnShapeApplier. Select changes no region and only puts the region's
 * path back on the outline. Rotation and flip are read when a stroke arrives, so they must be up
 * to date by then.
 */
#include "regiondrawingtools.h"

#include "areas/regionobject.h"
#include "controlstablemodel.h"
#include "drawnshapeapplier.h"
#include "plotareaform.h"
#include "qgraphicsselectablepathitem.h"

#include <QLineF>
#include <QPolygonF>

RegionDrawingTools::RegionDrawingTools(QObject *parent) : QObject(parent)
{ }

void RegionDrawingTools::setPlotter(PlotAreaForm *plotter)
{
    // Given the same plot again, each tool still lands once.
    for (const QMetaObject::Connection &connection : qAsConst(m_toolConnections))
        disconnect(connection);
    // Emptied before the test below, so a null plot leaves no tool connected.
    m_toolConnections.clear();
    if (!plotter)
        return;
    m_toolConnections = {
        connect(plotter, &PlotAreaForm::onSelectReady, this, &RegionDrawingTools::selectDrawn),
        connect(plotter, &PlotAreaForm::onLineReady, this, &RegionDrawingTools::lineDrawn),
        connect(plotter, &PlotAreaForm::onSquareReady, this, &RegionDrawingTools::squareDrawn),
        connect(plotter, &PlotAreaForm::onCircleReady, this, &RegionDrawingTools::circleDrawn),
        connect(plotter, &PlotAreaForm::onArcReady, this, &RegionDrawingTools::arcDrawn),
    };
}

void RegionDrawingTools::setRegion(RegionObject *region)
{
    m_region = region;
}

void RegionDrawingTools::setOutline(QGraphicsSelectablePathItem *outline)
{
    m_outline = outline;
}

QPointF RegionDrawingTools::plotToRegion(const QPointF &point) const
{
    // The rotation is undone before the flip; in general the other order gives another point. With
    // half a turn and a flip, (10, 5) becomes (-10, -5) and then (-10, 5).
    QPointF result = rotatePoint(point, QPointF(), -m_rotation);
    if (m_flipped)
        result.setY(-result.y());
    return result;
}

bool RegionDrawingTools::canDraw() const
{
    // The guards are null once region or outline is deleted, so a late stroke is dropped here
    // before anything is dereferenced.
    return m_region && m_outline && m_outline->isVisible() && (!m_condition || m_condition());
}

void RegionDrawingTools::selectDrawn(DrawToolFrame::OperationType, QPointF, QPointF)
{
    if (canDraw())
        m_outline->setPath(m_region->path());
}

void RegionDrawingTools::lineDrawn(DrawToolFrame::OperationType type, QPointF startPt,
                                   QPointF endPt)
{
    if (!canDraw())
        return;
    DrawnShapeApplier::applyLine(*m_region, type,
                                 QLineF(plotToRegion(startPt), plotToRegion(endPt)));
}

void RegionDrawingTools::squareDrawn(DrawToolFrame::OperationType type, QVector<QPointF> points)
{
    if (!canDraw())
        return;
    QPolygonF polygon;
    // Corners are converted one by one, so a square drawn upright on the plot arrives as a turned
    // polygon when the sensor is rotated.
    for (const QPointF &point : qAsConst(points))
        polygon.append(plotToRegion(point));
    DrawnShapeApplier::applyPolygon(*m_region, type, polygon);
}

void RegionDrawingTools::circleDrawn(DrawToolFrame::OperationType type, QPointF startPt,
                                     QPointF endPt)
{
    if (!canDraw())
        return;
    const QPointF centre = plotToRegion(startPt);
    // Turning and mirroring keep distances, so a centre at (0, 0) and a rim point at (3, 4) give 5
    // at every rotation.
    const double radius = QLineF(centre, plotToRegion(endPt)).length();
    DrawnShapeApplier::applyCircle(*m_region, type, centre, radius);
}

void RegionDrawingTools::arcDrawn(DrawToolFrame::OperationType type, QPointF center, double radius,
                                  double startAngle, double endAngle)
{
    if (!canDraw())
        return;
    // Only the centre is converted here. The angles are still those of the plot, so rotation and
    // flip go along with them; the radius is the same in both frames.
    DrawnShapeApplier::applyArc(*m_region, type, plotToRegion(center), radius, startAngle, endAngle,
                                m_rotation, m_flipped);
}
