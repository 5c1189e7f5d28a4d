// RegionObject: the step array, its resampling, editing through the strategy, outlines and
// validation.
#include "regionobject.h"

#include "clearedsteps.h"

#include <cmath>
#include <limits>

namespace {
// Validation always looks at the full 0.25 degree resolution.
constexpr int ValidationIntervals = 1080;
constexpr double SnapTieTolerance = 1e-9; // degrees
} // namespace

void RegionObject::relayoutSteps()
{
    const int intervals = qRound(m_fieldOfViewAngle / m_resolution);
    const int current = m_points.isEmpty() ? 0 : m_points.size() - 1;
    if (intervals == current || intervals < 1)
        return;
    const bool resampled = current >= 1 && (intervals % current == 0 || current % intervals == 0);
    if (m_points.isEmpty() || ClearedSteps::isShared(m_points)) {
        // An empty zone stays empty: it takes the shared array of its new geometry.
        m_points
            = ClearedSteps::of(resampled ? intervals + 1 : 2 * (intervals / 2) + 1, m_resolution);
    } else if (resampled) {
        m_points = intervals > current ? upsamplePoints(intervals, m_points)
                                       : downsamplePoints(intervals, m_points);
    } else {
        const int half = intervals / 2;
        const int count = 2 * half + 1;
        m_points.reserve(count);
        for (int k = 0; k < count; ++k) {
            const double angle = (half - k) * m_resolution;
            if (k >= m_points.size()) {
                m_points.append(RegionPoint(false, 0, angle));
                continue;
            }
            // A new layout keeps no range.
            RegionPoint &step = m_points[k];
            if (step.angle != angle)
                step.setPolar(step.range, angle);
            if (step.range != 0)
                step.clear();
        }
        // Entries beyond the new layout belong to no step.
        m_points.resize(count);
    }
    rebuildVertexIndexes();
}

RegionSteps RegionObject::upsamplePoints(int intervals, const RegionSteps &steps) const
{
    RegionSteps result;
    const int m = steps.size();
    if (m < 2)
        return result;
    const int factor = intervals / (m - 1);
    const int shift = factor == 2 ? 1 : factor == 4 ? 2 : 0;
    result.reserve((m - 1) * qMax(factor, 1) + 1);
    for (int i = 0; i + 1 < m; ++i) {
        const RegionPoint &step = steps.at(i);
        result.append(step);
        const int high = step.range;
        // Rounded toward minus infinity, as an arithmetic shift does.
        const int delta = (high - steps.at(i + 1).range) >> shift;
        double angle = step.angle;
        for (int j = 1; j < factor; ++j) {
            angle -= m_resolution;
            result.append(RegionPoint(false, high - j * delta, angle));
        }
    }
    result.append(steps.last());
    return result;
}

RegionSteps RegionObject::downsamplePoints(int intervals, const RegionSteps &steps) const
{
    RegionSteps result;
    const int m = steps.size();
    if (m < 2 || intervals < 1)
        return result;
    const int factor = (m - 1) / intervals;
    result.reserve(intervals + 1);
    // A vertex on a dropped step moves to both kept neighbours.
    auto keep = [&](int index, int droppedFrom) {
        result.append(steps.at(index));
        bool droppedVertex = false;
        for (int d = droppedFrom; d >= 0 && d < index; ++d)
            droppedVertex = droppedVertex || steps.at(d).isVertex;
        if (droppedVertex && result.size() >= 2) {
            result[result.size() - 1].isVertex = result.at(result.size() - 1).range >= 1;
            result[result.size() - 2].isVertex = result.at(result.size() - 2).range >= 1;
        }
    };
    for (int k = 0; k < intervals; ++k)
        keep(k * factor, k == 0 ? -1 : (k - 1) * factor + 1);
    keep(m - 1, (intervals - 1) * factor + 1);
    return result;
}

RegionSteps RegionObject::upsampleForValidation(int intervals, const RegionSteps &steps) const
{
    RegionSteps result;
    const int m = steps.size();
    if (m < 2)
        return result;
    const int factor = intervals / (m - 1);
    result.reserve((m - 1) * qMax(factor, 1) + 1);
    for (int i = 0; i + 1 < m; ++i) {
        const RegionPoint &step = steps.at(i);
        result.append(step);
        for (int j = 1; j < factor; ++j)
            result.append(RegionPoint(false, step.range, step.angle));
    }
    result.append(steps.last());
    return result;
}

void RegionObject::rebuildVertexIndexes()
{
    m_vertexIndexes.clear();
    m_dirty = true;
    if (ClearedSteps::isShared(m_points))
        return;
    bool cleared = true;
    for (int i = 0; i < m_points.size(); ++i) {
        const RegionPoint &step = m_points.at(i);
        if (step.isVertex)
            m_vertexIndexes.append(i);
        cleared = cleared && ClearedSteps::isCleared(step);
    }
    if (cleared)
        shareClearedSteps();
}

void RegionObject::shareEqualSteps(const RegionObject &other)
{
    if (&other != this && m_points.constData() != other.m_points.constData()
        && m_points == other.m_points)
        m_points = other.m_points;
}

void RegionObject::shareClearedSteps()
{
    // Only an array laid out as the shared one may be replaced by it: the angles stay.
    const RegionSteps layout = ClearedSteps::of(m_points.size(), m_resolution);
    if (!ClearedSteps::isShared(layout))
        return;
    for (int i = 0; i < m_points.size(); ++i) {
        if (m_points.at(i).angle != layout.at(i).angle)
            return;
    }
    m_points = layout;
}

void RegionObject::updateVertexIndexes()
{
    beginUpdate();
    rebuildVertexIndexes();
    endUpdate();
}

void RegionObject::updatePoints()
{
    setChangeState(true);
    clampToMaxRange();
    // Without a maximum range nothing is clamped, but the vertex list and outlines still
    // follow the edit.
    rebuildVertexIndexes();
}

void RegionObject::clampToMaxRange()
{
    if (maxRange() <= 0.0 || ClearedSteps::isShared(m_points))
        return;
    const int limit = int(qMin(maxRange(), double(std::numeric_limits<int>::max())));
    // Read first: an array that needs no clamping is not copied.
    for (int i = 0; i < m_points.size(); ++i) {
        if (m_points.at(i).range > maxRange())
            m_points[i].setRange(limit);
    }
}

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
        clampToMaxRange();
    }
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

void RegionObject::setSelectedVertex(int)
{
    if (!m_regionType)
        return;
    m_snapshotPoints = m_points;
    m_snapshotVertexIndexes = m_vertexIndexes;
}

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
    if (point == QPointF())
        return point;
    QLineF line(QPointF(), point);
    if (line.length() < minRange())
        line.setLength(minRange());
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
    line.setAngle(roundUp ? angle + (m_resolution - remainder) : angle - remainder);
    line.setLength(qRound(line.length()));
    return line.p2();
}

void RegionObject::clear()
{
    beginUpdate();
    // Steps already empty are left alone, so that clearing an empty zone copies nothing; an
    // array of empty steps is what every strategy's normalisation keeps as it is.
    if (!ClearedSteps::isShared(m_points)) {
        for (int i = 0; i < m_points.size(); ++i) {
            if (!ClearedSteps::isCleared(m_points.at(i)))
                m_points[i].clear();
        }
    }
    m_dirty = true;
    updatePoints();
    endUpdate();
}

bool RegionObject::validate(QStringList *errors)
{
    if (!m_regionType)
        return false;
    RegionObject *master = masterRegionObject();
    const QSharedPointer<AbstractRegionObject> masterZone = masterRegion();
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
    if (scaleMaster)
        m_regionType->setMasterSteps(master->steps());
    return valid;
}

QPainterPath RegionObject::buildPath() const
{
    if (!m_regionType)
        return QPainterPath();
    if (isMutingWithMaster()) {
        if (RegionObject *master = masterRegionObject()) {
            m_regionType->setMasterSteps(master->steps());
            m_regionType->setMasterType(master->regionType());
        }
    }
    return m_regionType->path(m_points);
}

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

QPainterPath RegionObject::fullPath() const
{
    rebuildPath();
    return m_fullPath;
}
