// RegionObject: resampling for other resolutions, editing through the strategy, outlines and
// validation.
#include "regionobject.h"

#include "regionsteplayout.h"

#include <cmath>

namespace {
// Validation always looks at the full 0.25 degree resolution.
constexpr int ValidationIntervals = 1080;
// With steps of 0.25 degrees the middle lies at 0.125: a remainder of 0.1250000000001 still counts
// as a tie in snapToStep and goes down.
constexpr double SnapTieTolerance = 1e-9; // degrees
} // namespace

RegionSteps RegionObject::upsamplePoints(int intervals, const RegionSteps &steps) const
{
    return RegionStepLayout::upsample(intervals, steps, m_resolution);
}

RegionSteps RegionObject::downsamplePoints(int intervals, const RegionSteps &steps) const
{
    return RegionStepLayout::downsample(intervals, steps);
}

RegionSteps RegionObject::upsampleForValidation(int intervals, const RegionSteps &steps) const
{
    return RegionStepLayout::upsampleRepeating(intervals, steps);
}

// Equal steps end up in one implicitly shared array, which is copied again only when a holder
// writes to it. Comparing the data pointers first saves the step by step comparison for arrays
// already shared. As the values stay equal, neither the vertex list nor the paths need renewing.
void RegionObject::shareEqualSteps(const RegionObject &other)
{
    if (&other != this && m_points.constData() != other.m_points.constData()
        && m_points == other.m_points)
        m_points = other.m_points;
}

void RegionObject::updateVertexIndexes()
{
    beginUpdate();
    rebuildVertexIndexes();
    endUpdate();
}

// Unlike replaceSteps, steps equal to the present ones return before any update begins, so nothing
// is announced for them.
void RegionObject::setPoints(const QVector<RegionPoint> &points)
{
    if (points == m_points)
        return;
    beginUpdate();
    m_points = points;
    updatePoints();
    endUpdate();
}

void RegionObject::replaceSteps(const RegionSteps &steps)
{
    beginUpdate();
    m_points = steps;
    // The new steps may reach too far and have other vertices: updatePoints clamps them and renews
    // the vertex list, whose indexes still belong to the old array.
    updatePoints();
    endUpdate();
}

void RegionObject::addVertex(const QPointF &point)
{
    if (m_regionType)
        replaceSteps(m_regionType->insertVertex(m_points, point));
}

void RegionObject::addVertices(const QVector<QPointF> &points)
{
    if (!m_regionType || points.isEmpty())
        return;
    // Each vertex goes in as addVertex puts it (onto the steps as clamped so far); the vertex
    // list is rebuilt and the change announced once.
    beginUpdate();
    for (const QPointF &point : points) {
        m_points = m_regionType->insertVertex(m_points, point);
        RegionStepLayout::clampRanges(m_points, maxRange());
    }
    // Together with the clamping in the loop these two calls do the work of updatePoints, once for
    // the whole list.
    setChangeState(true);
    rebuildVertexIndexes();
    endUpdate();
}

void RegionObject::addLine(const QLineF &line)
{
    if (m_regionType)
        replaceSteps(m_regionType->addLine(m_points, line));
}

void RegionObject::addPolygon(const QPolygonF &polygon)
{
    if (m_regionType)
        replaceSteps(m_regionType->addPolygon(m_points, polygon));
}

void RegionObject::addCircle(const QPointF &centre, double radius)
{
    if (m_regionType)
        replaceSteps(m_regionType->addCircle(m_points, centre, radius));
}

void RegionObject::addArc(const QPointF &centre, double radius, double startAngle, double endAngle)
{
    if (m_regionType)
        replaceSteps(m_regionType->addArc(m_points, centre, radius, startAngle, endAngle));
}

void RegionObject::deleteVertexAt(const QPointF &point)
{
    if (m_regionType)
        replaceSteps(m_regionType->deleteVertex(m_points, point));
}

// The index is a position in the vertex list, not a step number; the strategy then finds the
// vertex by its point.
void RegionObject::deleteVertex(int index)
{
    if (index >= 0 && index < m_vertexIndexes.size())
        deleteVertexAt(vertex(index));
}

void RegionObject::removeLine(const QLineF &line)
{
    if (m_regionType)
        replaceSteps(m_regionType->removeLine(m_points, line));
}

void RegionObject::removePolygon(const QPolygonF &polygon)
{
    if (m_regionType)
        replaceSteps(m_regionType->removePolygon(m_points, polygon));
}

void RegionObject::removeCircle(const QPointF &centre, double radius)
{
    if (m_regionType)
        replaceSteps(m_regionType->removeCircle(m_points, centre, radius));
}

void RegionObject::removeArc(const QPointF &centre, double radius, double startAngle,
                             double endAngle)
{
    if (m_regionType)
        replaceSteps(m_regionType->removeArc(m_points, centre, radius, startAngle, endAngle));
}

// Must run before the first moveVertex of a drag. The whole zone is kept, whichever vertex is
// named, because moveVertex takes both the steps and the meaning of its index from this snapshot.
void RegionObject::setSelectedVertex(int)
{
    if (!m_regionType)
        return;
    m_snapshotPoints = m_points;
    m_snapshotVertexIndexes = m_vertexIndexes;
}

// The index counts in the snapshot's vertex list. The current list is rebuilt after every move and
// may grow or shrink during the drag, so the same index could mean another vertex there.
void RegionObject::moveVertex(int index, const QPointF &point)
{
    const QPointF snapped = snapPoint(point);
    if (index < 0 || index >= m_snapshotVertexIndexes.size() || !m_regionType)
        return;
    // Every move starts again from the snapshot taken when the drag began.
    int step = m_snapshotVertexIndexes.at(index);
    m_points = m_regionType->moveVertex(m_snapshotPoints, step, snapped);
    updatePoints();
}

// Returns where the vertex stands in the rebuilt list, as moving it can change the list. The
// result is -1 for an index out of range or when no vertex equals the moved step, and the index
// itself when there is no strategy.
int RegionObject::setVertex(int index, const QPointF &point)
{
    const QPointF snapped = snapPoint(point);
    if (index < 0 || index >= m_vertexIndexes.size())
        return -1;
    if (!m_regionType)
        return index;
    int step = m_vertexIndexes.at(index);
    m_points = m_regionType->moveVertex(m_points, step, snapped);
    updatePoints();
    emit regionChanged();
    return vertexPositionOfStep(step);
}

// Compares the step records, not their numbers: the first vertex with an equal record is the
// answer.
int RegionObject::vertexPositionOfStep(int step) const
{
    const RegionPoint record = pointAt(step);
    for (int position = 0; position < m_vertexIndexes.size(); ++position) {
        if (m_points.at(m_vertexIndexes.at(position)) == record)
            return position;
    }
    return -1;
}

QPointF RegionObject::snapPoint(const QPointF &point) const
{
    // The origin has no direction, so there is no step to snap it to.
    if (point == QPointF())
        return point;
    QLineF line(QPointF(), point);
    if (line.length() < minRange())
        line.setLength(minRange());
    // A maximum of 0 means no upper limit. Applied after the minimum, so the maximum wins should
    // the two conflict. With limits 50 and 4000, a length of 30 becomes 50 and 5000 becomes 4000.
    if (maxRange() > 0.0 && line.length() > maxRange())
        line.setLength(maxRange());
    return snapToStep(line.p2());
}

QPointF RegionObject::snapToStep(const QPointF &point) const
{
    QLineF line(QPointF(), point);
    const double angle = line.angle();
    const double remainder = std::fmod(angle, m_resolution);
    // A direction half way between two steps goes to the lower one, also when the angle
    // computed from the point lies a rounding error above the middle.
    const bool roundUp = remainder - m_resolution / 2.0 > SnapTieTolerance;
    // With steps of 0.25 degrees, 10.2 leaves a remainder of 0.2 and goes up to 10.25, while
    // 10.125 is a tie and goes down to 10.
    line.setAngle(roundUp ? angle + (m_resolution - remainder) : angle - remainder);
    line.setLength(qRound(line.length()));
    return line.p2();
}

bool RegionObject::validate(QStringList *errors)
{
    if (!m_regionType)
        return false;
    RegionObject *master = masterRegionObject();
    const QSharedPointer<AbstractRegionObject> masterZone = masterRegion();
    // A zone with a master is checked against the master's detection width instead of its own.
    const int width = masterZone ? masterZone->minDetectionWidth() : minDetectionWidth();
    const bool coarse = m_points.size() < ValidationIntervals;
    const RegionSteps steps
        = coarse ? upsampleForValidation(ValidationIntervals, m_points) : m_points;
    // A muting zone is checked against its master at the same resolution.
    const bool scaleMaster
        = coarse && master && isMutingWithMaster() && master->pointCount() == m_points.size();
    if (scaleMaster)
        m_regionType->setMasterSteps(upsampleForValidation(ValidationIntervals, master->steps()));
    const bool valid = m_regionType->validate(id(), width, steps, minRange(), errors);
    // The strategy holds on to the master steps it is given, so the master's own are put back: the
    // finer ones were meant for this check alone.
    if (scaleMaster)
        m_regionType->setMasterSteps(master->steps());
    return valid;
}

QPainterPath RegionObject::buildPath() const
{
    if (!m_regionType)
        return QPainterPath();
    // The strategy draws a muting zone with the help of its master, so the master's present steps
    // and type are handed over before each path is built.
    if (isMutingWithMaster()) {
        if (RegionObject *master = masterRegionObject()) {
            m_regionType->setMasterSteps(master->steps());
            m_regionType->setMasterType(master->regionType());
        }
    }
    return m_regionType->path(m_points);
}

// Fills both cached paths from one build: the full outline, and the outline with the minimum range
// area cut out. Nothing is built again until m_dirty is set.
void RegionObject::rebuildPath() const
{
    if (!m_dirty)
        return;
    const QPainterPath built = buildPath();
    m_path = built - m_minRangePath;
    m_fullPath = built;
    m_dirty = false;
}

QPainterPath RegionObject::path() const
{
    rebuildPath();
    return m_path;
}

// Builds a path for the caller alone when the cache is out of date. The cache and m_dirty stay
// untouched, so the next path() or fullPath() still rebuilds.
QPainterPath RegionObject::passingPath() const
{
    if (!m_dirty)
        return m_path;
    return buildPath() - m_minRangePath;
}

QPainterPath RegionObject::fullPath() const
{
    rebuildPath();
    return m_fullPath;
}
