/*
 * Switches the page between editing and teaching, passes live scans to the teaching form and turns
 * a taught outline into the region's points. While teaching, the outline and handles are hidden
 * and the second tab is open. applyTaughtOutline writes one range per angular step and then,
 * unless all points are wanted, keeps as vertices only the steps where diffAngle finds a bend.
 * madeTeachingForm may return null, which callers must test; only entering teaching uses
 * teachingForm.
 */
#include "regionview.h"

#include "areas/regionobject.h"
#include "areateachingform.h"
#include "plotareaform.h"
#include "protocol/measurementresponse.h"

#include <QCheckBox>
#include <QLineF>
#include <QTabWidget>

#include <algorithm>
#include <cmath>

// Teaching: the region's outline taken from a live scan.

void RegionView::showTeaching(bool shown)
{
    if (!m_region)
        return;
    const bool muting = m_region->zoneType() == RegionType::MutingRegionType;
    if (!muting && shown && isEnabled()) {
        setControlsVisible(false);
        if (m_outline)
            m_outline->hide();
        m_controls->setTabEnabled(1, true);
        m_controls->setCurrentIndex(1);
        teachingForm()->setActive(true);
        return;
    }
    // Leaving teaching, a disabled page and a muting region all end up here. While shown is true
    // the outline and handles stay hidden even if this page cannot teach.
    setControlsVisible(m_visibilityCheck->isChecked() && isEnabled() && !shown);
    if (m_outline)
        m_outline->setVisible(m_visibilityCheck->isChecked() && !shown);
    m_controls->setTabEnabled(1, false);
    m_controls->setCurrentIndex(0);
    if (AreaTeachingForm *form = madeTeachingForm())
        form->setActive(false);
    if (shown && isEnabled() && m_plotter) {
        // A muting region cannot be taught: the plot's teaching button goes back up.
        QMetaObject::invokeMethod(m_plotter, "setTeachingButtonClicked", Qt::QueuedConnection,
                                  Q_ARG(bool, false));
    }
}

void RegionView::measurementReady(const MeasurementResponse &response)
{
    // A form not made yet has no teaching running.
    AreaTeachingForm *form = madeTeachingForm();
    if (m_region && form)
        form->processMeasurement(response, QPointF());
}

void RegionView::releaseTeachingButton()
{
    if (m_plotter)
        m_plotter->setTeachingButtonClicked(false);
}

// Tells whether the outline bends by more than 20 degrees at currentPoint, using the five points
// at nextPoint. The smallest and largest angles are dropped and the other three averaged, so one
// stray point cannot decide: 0, 1, 2, 3 and 80 average 2, no bend, while 0, 28, 30, 32 and 90
// average 30.
bool RegionView::diffAngle(QPointF lastPoint, QPointF currentPoint, const QPointF *nextPoint)
{
    const QLineF incoming(lastPoint, currentPoint);
    double angles[5];
    for (int k = 0; k < 5; ++k) {
        const QLineF outgoing(currentPoint, nextPoint[k]);
        double angle = 0.0;
        // A segment without length has no direction and counts as no turn.
        if (outgoing.length() > 0.0 && incoming.length() > 0.0)
            angle = outgoing.angleTo(incoming);
        // angleTo gives 0 to 360; 350 must count as -10, or small turns either way would average
        // to a large one.
        if (angle > 180.0)
            angle -= 360.0;
        angles[k] = angle;
    }
    const double sum = angles[0] + angles[1] + angles[2] + angles[3] + angles[4];
    const double smallest = *std::min_element(angles, angles + 5);
    const double largest = *std::max_element(angles, angles + 5);
    return std::abs((sum - smallest - largest) / 3.0) > 20.0;
}

void RegionView::applyTaughtOutline(const QVector<QPointF> &points)
{
    if (!m_region || points.isEmpty())
        return;
    RegionObject &region = *m_region;
    const double resolution = region.resolution();
    // Set before the steps are counted, since taught point s is written to step s. The region's
    // own resolution returns before endUpdate.
    region.setResolution(0.25);
    region.beginUpdate();
    const int steps = region.pointCount();
    for (int s = 0; s < steps; ++s) {
        RegionPoint &step = region.pointRef(s);
        // Steps the outline does not reach are cleared rather than read past its end.
        const int range = s < points.size()
            ? int(std::floor(QLineF(QPointF(), points.at(s)).length() + 0.5))
            : 0;
        // Each step keeps its own angle and takes only the rounded distance from the origin: (300,
        // 400) gives 500. Below half a unit the range is 0 and the step is no vertex.
        step.setPolar(range, step.angle);
        step.isVertex = range >= 1;
    }
    // A form not made yet shows its first choice: the corners only.
    const AreaTeachingForm *form = madeTeachingForm();
    if (!form || !form->isShowAllPoints()) {
        // The five vertex steps after (or before) a step, in the flags' current state.
        auto neighbours = [&region, steps](int from, int direction, QPointF *out) {
            int found = 0;
            for (int i = from + direction; i >= 0 && i < steps && found < 5; i += direction) {
                if (region.pointRef(i).isVertex)
                    out[found++] = region.pointRef(i).point;
            }
            for (; found < 5; ++found)
                out[found] = QPointF();
        };
        QPointF next[5];
        QPointF last;
        // Forward pass: each step is judged between the last corner kept, at first the origin, and
        // five steps ahead that this pass has not yet judged.
        for (int i = 0; i < steps; ++i) {
            RegionPoint &step = region.pointRef(i);
            if (!step.isVertex)
                continue;
            neighbours(i, 1, next);
            step.isVertex = diffAngle(last, step.point, next) && step.range >= 1;
            if (step.isVertex)
                last = step.point;
        }
        last = QPointF();
        // The backward pass judges the survivors from the other side, so a corner must show a bend
        // in both directions to stay.
        for (int n = steps - 1; n >= 0; --n) {
            RegionPoint &step = region.pointRef(n);
            if (!step.isVertex)
                continue;
            neighbours(n, -1, next);
            step.isVertex = diffAngle(last, step.point, next) && step.range >= 1;
            if (step.isVertex)
                last = step.point;
        }
    }
    region.updatePoints();
    region.setResolution(resolution);
    region.endUpdate();
}
