#include "regionpolygontype.h"

#include <QTransform>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {
// Rays long enough to leave every zone; each operation keeps its own length.
constexpr double InsertRayLength = 2147483647.0;
constexpr double DeleteRayLength = 10000000.0;
constexpr double ShapeRayLength = 500000.0;
// Nearly parallel edges count as not crossing.
constexpr double ParallelLimit = 1e-7;
constexpr int ShapeVertexInterval = 10;

QLineF ray(double angle, double length)
{
    return QLineF::fromPolar(length, angle);
}

// QLineF::intersects with a tolerance for nearly parallel lines.
bool boundedCrossing(const QLineF &edge, const QLineF &line, QPointF *point)
{
    const QPointF a = edge.p2() - edge.p1();
    const QPointF b = line.p1() - line.p2();
    const QPointF c = edge.p1() - line.p1();
    const double denominator = a.y() * b.x() - a.x() * b.y();
    if (!std::isfinite(denominator) || std::fabs(denominator) <= ParallelLimit)
        return false;
    const double reciprocal = 1.0 / denominator;
    const double na = (b.y() * c.x() - b.x() * c.y()) * reciprocal;
    if (na < 0.0 || na > 1.0)
        return false;
    const double nb = (a.x() * c.y() - a.y() * c.x()) * reciprocal;
    if (nb < 0.0 || nb > 1.0)
        return false;
    if (point)
        *point = edge.p1() + a * na;
    return true;
}

// Calls f(edge) for every edge of an open outline, skipping repeated points; f returns false
// to stop.
template<typename Function> void forEachEdge(const QPolygonF &outline, Function f)
{
    if (outline.size() < 2)
        return;
    QPointF previous = outline.first();
    for (int i = 1; i < outline.size(); ++i) {
        const QPointF &point = outline.at(i);
        if (point == previous)
            continue;
        if (!f(QLineF(previous, point)))
            return;
        previous = point;
    }
}

int nextVertex(const RegionSteps &steps, int from)
{
    for (int i = from + 1; i < steps.size(); ++i) {
        if (steps.at(i).isVertex)
            return i;
    }
    return from;
}

int previousVertex(const RegionSteps &steps, int from)
{
    for (int i = from - 1; i >= 0; --i) {
        if (steps.at(i).isVertex)
            return i;
    }
    return from;
}

// Vertex marks of a shape operation: the ends of every changed run and their outer
// neighbours, and every k-th step inside a run.
class RunMarker
{
public:
    RunMarker(RegionSteps &steps, int k) : m_steps(steps), m_k(k) { }

    void mark(int i, bool affected)
    {
        if (affected) {
            if (!m_inRun) {
                m_inRun = true;
                markEnd(i);
            } else {
                m_steps[i].isVertex = false;
            }
            if (m_k > 0 && i % m_k == 0)
                m_steps[i].setVertex(true);
        } else if (m_inRun) {
            m_inRun = false;
            markEnd(i);
        }
    }

    void finish()
    {
        if (!m_steps.isEmpty() && m_steps.last().range > 0)
            m_steps.last().setVertex(true);
    }

private:
    void markEnd(int i)
    {
        m_steps[i].setVertex(true);
        if (i >= 1)
            m_steps[i - 1].setVertex(true);
    }

    RegionSteps &m_steps;
    int m_k;
    bool m_inRun = false;
};
} // namespace

RegionType::RegionTypeEnum RegionPolygonType::type() const
{
    return PolygonRegionType;
}

int RegionPolygonType::stepIndexOf(const RegionSteps &steps, const QPointF &point) const
{
    double direction = QLineF(QPointF(), point).angle();
    if (direction > 180.0)
        direction -= 360.0;
    const double half = resolution() / 2.0;
    for (int i = 0; i < steps.size(); ++i) {
        const double angle = steps.at(i).angle;
        if (angle - half <= direction && direction < angle + half)
            return i;
    }
    return -1;
}

RegionSteps RegionPolygonType::normalize(RegionSteps steps) const
{
    return normalizeSteps(std::move(steps), false);
}

RegionSteps RegionPolygonType::normalizePlaced(RegionSteps steps) const
{
    return normalizeSteps(std::move(steps), true);
}

RegionSteps RegionPolygonType::normalizeSteps(RegionSteps result, bool placed) const
{
    // The result shares the given array until a step really changes, so that normalising a
    // zone that is already normal copies nothing; an array handed over is changed in place.
    const int limit = maxRangeLimit();
    for (int i = 0; i < result.size(); ++i) {
        const RegionPoint step = result.at(i);
        int range = qMin(step.range, limit);
        if (range < 1)
            range = 0;
        if (placed && range == step.range) {
            // Placed again, the step would land on its own point.
            if (range < 1 && step.isVertex)
                result[i].isVertex = false;
            continue;
        }
        RegionPoint normal = step;
        normal.setPolar(range, step.angle);
        if (range < 1)
            normal.isVertex = false;
        if (normal.range != step.range || normal.isVertex != step.isVertex
            || normal.point.x() != step.point.x() || normal.point.y() != step.point.y())
            result[i] = normal;
    }
    const auto clearStep = [&result](int i) {
        const RegionPoint &step = result.at(i);
        if (step.range != 0 || step.point.x() != 0.0 || step.point.y() != 0.0)
            result[i].clear();
    };
    for (int i = 0; i < result.size() && !result.at(i).isVertex; ++i)
        clearStep(i);
    for (int i = result.size() - 1; i >= 0 && !result.at(i).isVertex; --i)
        clearStep(i);
    return result;
}

RegionSteps RegionPolygonType::insertVertex(const RegionSteps &steps, const QPointF &point) const
{
    const int pos = stepIndexOf(steps, point);
    if (pos < 0)
        return steps;
    RegionSteps result = steps;
    // The new vertex lies on its step's own ray at the clicked distance, truncated.
    RegionPoint inserted = result.at(pos);
    inserted.setPoint(point);
    inserted.setPolar(inserted.range, inserted.angle);
    inserted.setVertex(true);
    result[pos] = inserted;

    const int next = nextVertex(result, pos);
    const int prev = previousVertex(result, pos);
    const QLineF edgeBefore(inserted.point, result.at(prev).point);
    const QLineF edgeAfter(inserted.point, result.at(next).point);
    for (int l = prev + 1; l < next; ++l) {
        if (l == pos)
            continue;
        QPointF crossing;
        const QLineF &edge = l < pos ? edgeBefore : edgeAfter;
        if (edge.intersects(ray(result.at(l).angle, InsertRayLength), &crossing)
            == QLineF::BoundedIntersection)
            result[l].setPoint(crossing);
    }
    return normalize(result);
}

RegionSteps RegionPolygonType::deleteVertex(const RegionSteps &steps, const QPointF &point) const
{
    const int a = stepIndexOf(steps, point);
    if (a < 0)
        return steps;
    RegionSteps result = steps;
    result[a].isVertex = false;
    const int next = nextVertex(result, a);
    const int prev = previousVertex(result, a);
    const QLineF edge(result.at(prev).point, result.at(next).point);
    for (int f = prev + 1; f < next; ++f) {
        QPointF crossing;
        if (edge.intersects(ray(result.at(f).angle, DeleteRayLength), &crossing)
            == QLineF::BoundedIntersection)
            result[f].setPoint(crossing);
        else
            result[f].setPoint(QPointF());
    }
    return normalize(result);
}

RegionSteps RegionPolygonType::moveVertex(const RegionSteps &steps, int &step,
                                          const QPointF &point) const
{
    const int target = stepIndexOf(steps, point);
    if (target < 0 || step < 0 || step >= steps.size())
        return steps;
    const QPointF oldPoint = steps.at(step).point;
    RegionSteps result = deleteVertex(steps, oldPoint);
    result = insertVertex(result, point);
    step = target;
    return normalize(result);
}

QVector<QPointF> RegionPolygonType::crossings(const QPolygonF &outline, const QLineF &line)
{
    QVector<QPointF> result;
    forEachEdge(outline, [&](const QLineF &edge) {
        QPointF crossing;
        if (boundedCrossing(edge, line, &crossing))
            result.append(crossing);
        return true;
    });
    return result;
}

bool RegionPolygonType::crossesOutline(const QPolygonF &outline, const QLineF &segment)
{
    bool crosses = false;
    forEachEdge(outline, [&](const QLineF &edge) {
        crosses = boundedCrossing(edge, segment, nullptr);
        return !crosses;
    });
    return crosses;
}

void RegionPolygonType::nearestAndFarthest(const QVector<QPointF> &points, QPointF *nearest,
                                           QPointF *farthest)
{
    QPointF near, far;
    double nearDistance = 0.0, farDistance = 0.0;
    for (int i = 0; i < points.size(); ++i) {
        const double distance = QLineF(QPointF(), points.at(i)).length();
        if (i == 0 || distance < nearDistance) {
            near = points.at(i);
            nearDistance = distance;
        }
        if (i == 0 || distance > farDistance) {
            far = points.at(i);
            farDistance = distance;
        }
    }
    if (nearest)
        *nearest = near;
    if (farthest)
        *farthest = far;
}

RegionSteps RegionPolygonType::addShape(const RegionSteps &steps, const QPolygonF &outline,
                                        int k) const
{
    RegionSteps result = steps;
    RunMarker marker(result, k);
    for (int i = 0; i < result.size(); ++i) {
        RegionPoint &step = result[i];
        bool affected = false;
        // Where the zone already reaches past the shape it stays as it is.
        const bool beyond = !outline.containsPoint(step.point, Qt::WindingFill)
            && crossesOutline(outline, QLineF(QPointF(), step.point));
        if (!beyond) {
            QPointF far;
            nearestAndFarthest(crossings(outline, ray(step.angle, ShapeRayLength)), nullptr, &far);
            if (far != QPointF()) {
                step.setPoint(far);
                affected = true;
            }
        }
        marker.mark(i, affected);
    }
    marker.finish();
    return result;
}

RegionSteps RegionPolygonType::removeShape(const RegionSteps &steps, const QPolygonF &outline,
                                           int k) const
{
    RegionSteps result = steps;
    RunMarker marker(result, k);
    for (int i = 0; i < result.size(); ++i) {
        RegionPoint &step = result[i];
        QPointF near;
        nearestAndFarthest(crossings(outline, QLineF(QPointF(), step.point)), &near, nullptr);
        const bool affected = near != QPointF();
        if (affected)
            step.setPoint(near);
        marker.mark(i, affected);
    }
    marker.finish();
    return result;
}

RegionSteps RegionPolygonType::addLine(const RegionSteps &steps, const QLineF &line) const
{
    return normalize(addShape(steps, QPolygonF() << line.p1() << line.p2(), 0));
}

RegionSteps RegionPolygonType::removeLine(const RegionSteps &steps, const QLineF &line) const
{
    return normalize(removeShape(steps, QPolygonF() << line.p1() << line.p2(), 0));
}

RegionSteps RegionPolygonType::addPolygon(const RegionSteps &steps, const QPolygonF &polygon) const
{
    RegionSteps result = steps;
    for (int i = 1; i < polygon.size(); ++i)
        result = addLine(result, QLineF(polygon.at(i - 1), polygon.at(i)));
    return normalize(result);
}

RegionSteps RegionPolygonType::removePolygon(const RegionSteps &steps,
                                             const QPolygonF &polygon) const
{
    RegionSteps result = steps;
    for (int i = 1; i < polygon.size(); ++i)
        result = removeLine(result, QLineF(polygon.at(i - 1), polygon.at(i)));
    return normalize(result);
}

QPolygonF RegionPolygonType::circlePolygon(const QPointF &centre, double radius)
{
    QPainterPath path;
    path.addEllipse(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius));
    return path.toFillPolygon(QTransform());
}

QPolygonF RegionPolygonType::arcPolygon(const QPointF &centre, double radius, double startAngle,
                                        double endAngle)
{
    const QRectF rect(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    QPainterPath path;
    if (startAngle == endAngle) {
        path.addEllipse(rect);
    } else {
        double s = std::fmod(360.0 - startAngle, 360.0);
        double e = std::fmod(360.0 - endAngle, 360.0);
        if (s < 0.0)
            s += 360.0;
        if (e < 0.0)
            e += 360.0;
        double sweep = e - s;
        if (s < e)
            sweep = std::fmod(sweep - 360.0, 360.0);
        if (std::fabs(sweep) < 0.25)
            sweep = 360.0;
        path.moveTo(centre);
        path.arcTo(rect, s, sweep);
        path.closeSubpath();
    }
    QPolygonF polygon = path.toFillPolygon(QTransform());
    // An arc around the sensor keeps its curve without the two radii.
    polygon.erase(std::remove(polygon.begin(), polygon.end(), QPointF()), polygon.end());
    return polygon;
}

RegionSteps RegionPolygonType::addCircle(const RegionSteps &steps, const QPointF &centre,
                                         double radius) const
{
    return normalize(addShape(steps, circlePolygon(centre, radius), ShapeVertexInterval));
}

RegionSteps RegionPolygonType::removeCircle(const RegionSteps &steps, const QPointF &centre,
                                            double radius) const
{
    return normalize(removeShape(steps, circlePolygon(centre, radius), ShapeVertexInterval));
}

RegionSteps RegionPolygonType::addArc(const RegionSteps &steps, const QPointF &centre,
                                      double radius, double startAngle, double endAngle) const
{
    const QPolygonF outline = arcPolygon(centre, radius, startAngle, endAngle);
    return normalize(addShape(steps, outline, ShapeVertexInterval));
}

RegionSteps RegionPolygonType::removeArc(const RegionSteps &steps, const QPointF &centre,
                                         double radius, double startAngle, double endAngle) const
{
    const QPolygonF outline = arcPolygon(centre, radius, startAngle, endAngle);
    return normalize(removeShape(steps, outline, ShapeVertexInterval));
}

RegionSteps RegionPolygonType::expandSteps(const RegionSteps &steps, int factor)
{
    if (factor <= 1 || steps.isEmpty())
        return steps;
    RegionSteps result;
    result.reserve(factor * steps.size());
    for (int i = 0; i + 1 < steps.size(); ++i) {
        const RegionPoint &step = steps.at(i);
        const double delta = (step.angle - steps.at(i + 1).angle) / factor;
        for (int j = 0; j < factor; ++j)
            result.append(RegionPoint(false, step.range, step.angle - j * delta));
    }
    result.append(RegionPoint(false, steps.last().range, steps.last().angle));
    return result;
}

QVector<QPair<int, int>> RegionPolygonType::rangedRuns(const RegionSteps &steps)
{
    QVector<QPair<int, int>> runs;
    int i = 0;
    while (i < steps.size()) {
        if (steps.at(i).range <= 0) {
            ++i;
            continue;
        }
        const int first = i;
        while (i < steps.size() && steps.at(i).range > 0)
            ++i;
        runs.append(qMakePair(first, i));
    }
    return runs;
}

QPainterPath RegionPolygonType::path(const RegionSteps &steps) const
{
    const RegionSteps expanded = expandSteps(steps, stepsFactor());
    QPolygonF polygon;
    polygon.reserve(expanded.size() + 2);
    polygon.append(QPointF());
    for (const RegionPoint &step : expanded)
        polygon.append(step.point);
    polygon.append(QPointF());
    QPainterPath path;
    path.addPolygon(polygon);
    return path;
}
