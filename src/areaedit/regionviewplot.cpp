/*
 * Ties one region to what the plot and the two coordinate tables show of it. A handle drag enters
 * through itemPositionChange, which snaps the position and moves the region's vertex, and ends in
 * regionControlPlaced, which closes the continuous operation and sends the change notice. Handle i
 * stands for vertex i; handles are reused, and those beyond the vertex count are hidden. Region,
 * plotter and outline may each be missing, so the methods test for the ones they use.
 */
#include "regionview.h"

#include "areas/regionobject.h"
#include "areateachingform.h"
#include "controlstable.h"
#include "plotareaform.h"
#include "qgraphicsmovableitem.h"
#include "regiondrawingtools.h"
#include "zonestacking.h"

#include <QCheckBox>
#include <QPen>
#include <QTabWidget>

#include <cmath>

// The plot side of the region page: the outline, its vertex handles and the drawing tools.

namespace {

// Halves go toward positive infinity: with a grid of 10, 25 becomes 30 and -25 becomes -20. The
// grid must not be zero.
double snapToRegionGrid(double value, double grid)
{
    return std::floor(value / grid + 0.5) * grid;
}

} // namespace

void RegionView::setPlotter(PlotAreaForm *plotter)
{
    // This return also keeps the connections below that lack the unique flag from being doubled
    // when the same plotter is set again.
    if (plotter == m_plotter)
        return;
    if (m_plotter)
        disconnect(m_plotter, nullptr, this, nullptr);
    m_plotter = plotter;
    if (!m_plotter)
        return;
    if (m_outline)
        m_plotter->addPlotItem(m_outline);
    if (AreaTeachingForm *form = madeTeachingForm())
        form->setPlotter(m_plotter);
    m_drawingTools->setPlotter(m_plotter);
    // The signals report later changes only, so the current rotation and flip are read once here.
    setSensorRotation(m_plotter->sensorRotation());
    setSensorFlipped(m_plotter->isSensorFlipped());
    const auto unique = Qt::UniqueConnection;
    connect(plotter, &PlotAreaForm::sensorRotationChanged, this, &RegionView::setSensorRotation,
            unique);
    connect(plotter, &PlotAreaForm::sensorFlipped, this, &RegionView::setSensorFlipped, unique);
    connect(plotter, &PlotAreaForm::onTeachingEnabled, this, &RegionView::showTeaching);
    connect(plotter, &PlotAreaForm::onRegionDeleted, this, [this] {
        // A disabled view, or one whose outline is hidden, keeps its points when the plotter asks
        // for a deletion.
        if (m_region && isEnabled() && m_outline && m_outline->isVisible())
            m_region->clear();
    });
}

void RegionView::updateRegionPath()
{
    if (!m_outline)
        return;
    if (!m_region) {
        m_outline->hide();
        emit outlineChanged();
        return;
    }
    QPen pen(isEnabled() ? QColor(Qt::black) : QColor(Qt::gray));
    // A cosmetic pen keeps its width in pixels at every zoom.
    pen.setCosmetic(true);
    m_outline->setPen(pen);
    if (isEnabled()) {
        m_outline->setBrush(m_region->activeBrush());
    } else {
        m_outline->setBrush(m_region->inactiveBrush());
        m_outline->setGraphicsEffect(nullptr);
    }
    m_outline->setPath(m_region->fullPath());
    // A page may be given a region of another kind: the stacking follows the region.
    m_outline->setZValue(zoneStackingValue(m_region->zoneType()));
    m_outline->setVisible(m_visibilityCheck->isChecked());
    emit outlineChanged();
}

void RegionView::setControlsVisible(bool visible)
{
    // Without a region the count is zero, so only the tab changes. Handles past the count are left
    // alone, so that leftovers of a longer outline do not reappear.
    const int vertices = m_region ? m_region->vertexCount() : 0;
    for (int i = 0; i < m_handles.size() && i < vertices; ++i)
        m_handles.at(i)->setVisible(visible);
    m_controls->setTabEnabled(0, visible);
}

void RegionView::updateControls(int exceptIndex)
{
    if (!m_visibilityCheck->isChecked() || !isEnabled() || !m_region) {
        setControlsVisible(false);
        return;
    }
    if (!m_region->regionType() || !m_plotter || !m_outline)
        return;
    const int vertices = m_region->vertexCount();
    for (int i = 0; i < vertices; ++i) {
        // The skipped vertex must already have its handle, because new handles are appended in
        // index order.
        if (i == exceptIndex)
            continue;
        if (i >= m_handles.size()) {
            // As a child of the outline, the handle moves, hides and is destroyed with it.
            auto *handle = new QGraphicsMovableItem(m_handleRect, m_outline);
            handle->setFlag(QGraphicsItem::ItemIgnoresTransformations, true);
            handle->setDelegate(this);
            handle->setNormalColor(m_handleColor);
            connect(handle, &QGraphicsMovableItem::selected, this,
                    &RegionView::controlSelectionChanged);
            connect(handle, &QGraphicsMovableItem::deleted, this, &RegionView::controlDeleted);
            connect(handle, &QGraphicsMovableItem::placed, this, &RegionView::regionControlPlaced);
            m_handles.append(handle);
        }
        m_handles.at(i)->placeAtVertex(i, m_region->vertex(i), m_handleRect, isEnabled());
    }
    for (int i = vertices; i < m_handles.size(); ++i) {
        // Hiding a selected item also deselects it; signals raised on the way must not reach the
        // tables or the region.
        const QSignalBlocker blocker(m_handles.at(i));
        m_handles.at(i)->hide();
    }
}

// Returns the position the handle is to take. The step is 1, 10 with control, 100 with shift and
// 1000 with both: 1234 becomes 1230, 1200 or 1000.
QPointF RegionView::itemPositionChange(const int &id, QPointF pos, bool moving, bool shift,
                                       bool control, bool alt)
{
    if (!m_region)
        return pos;
    double grid = shift ? 100.0 : 1.0;
    if (control)
        grid *= 10.0;
    const QPointF snapped(snapToRegionGrid(pos.x(), grid), snapToRegionGrid(pos.y(), grid));
    // With alt held the position is still snapped, but the region is not told.
    if (alt)
        return snapped;
    if (id < 0) {
        m_region->setContinuousOperation(true);
    } else if (m_region->regionType() && moving) {
        m_region->setContinuousOperation(true);
        m_region->moveVertex(id, snapped);
        updateRegionPath();
    }
    return snapped;
}

void RegionView::controlSelectionChanged(int id)
{
    m_xyTable->selectRow(id);
    m_rthTable->selectRow(id);
    if (m_region)
        m_region->setSelectedVertex(id);
}

void RegionView::controlDeleted(int id)
{
    if (!m_region || id < 0)
        return;
    m_region->beginUpdate();
    m_region->deleteVertex(id);
    m_region->endUpdate();
}

void RegionView::regionControlPlaced(int)
{
    if (!m_region)
        return;
    // The flag raised during the drag comes down before the notice, so its receivers find the edit
    // finished.
    m_region->setContinuousOperation(false);
    // One change notice for the whole drag, so the area records one undo step; this view
    // redraws from that notice too.
    m_region->beginUpdate();
    m_region->endUpdate();
}

void RegionView::pointsTableSelected(int row, int)
{
    if (row < 0 || row >= m_handles.size())
        return;
    // Selecting an item does not deselect the others, so they are all cleared first.
    for (QGraphicsMovableItem *handle : qAsConst(m_handles))
        handle->setSelected(false);
    m_handles.at(row)->setSelected(true);
}

void RegionView::controlAdded(QPointF point)
{
    if (!m_region || !m_plotter || !m_plotter->addPtEnabled())
        return;
    m_region->addVertex(point);
    refreshFromRegion();
}
