#include "regionpoint.h"

#include <QLineF>

#include <cstring>
#include <limits>
#include <memory>

RegionPoint::RegionPoint(bool vertex, int range, double angle) : isVertex(vertex)
{
    setPolar(range, angle);
}

namespace {

// The direction of an angle as QLineF::setLength scales it: a line from the origin turned to
// the angle (QLineF::setAngle), as its unit vector.
QPointF unitOfAngle(double angle)
{
    QLineF line(0.0, 0.0, 100.0, 100.0);
    line.setAngle(angle);
    const QLineF unit = line.unitVector();
    return QPointF(unit.dx(), unit.dy());
}

// The directions of the angles met last: a zone's steps use the same few thousand angles
// again and again, and the trigonometry is most of placing a step.
class AngleDirections
{
public:
    QPointF of(double angle)
    {
        quint64 bits = 0;
        std::memcpy(&bits, &angle, sizeof bits);
        const int slot = int((bits * 0x9E3779B97F4A7C15ull) >> (64 - SlotBits));
        if (!m_known[slot] || m_angles[slot] != bits) {
            m_known[slot] = true;
            m_angles[slot] = bits;
            m_units[slot] = unitOfAngle(angle);
        }
        return m_units[slot];
    }

private:
    // Room for the 1081 steps of a full layout with few of them sharing a slot.
    static constexpr int SlotBits = 12;
    static constexpr int Slots = 1 << SlotBits;
    bool m_known[Slots] = {};
    quint64 m_angles[Slots] = {};
    QPointF m_units[Slots];
};

} // namespace

QPointF RegionPoint::polarPoint(double range, double angle)
{
    if (range == 0.0)
        return QPointF();
    static thread_local std::unique_ptr<AngleDirections> directions;
    if (!directions)
        directions.reset(new AngleDirections);
    const QPointF unit = directions->of(angle);
    // As QLineF::setLength places the end of a line from the origin.
    return QPointF(0.0 + unit.x() * range, 0.0 + unit.y() * range);
}

void RegionPoint::setPolar(int newRange, double newAngle)
{
    range = newRange;
    angle = newAngle;
    point = polarPoint(newRange, newAngle);
}

void RegionPoint::setPoint(const QPointF &newPoint)
{
    point = newPoint;
    // Far points (a shape beyond every real range) saturate instead of overflowing.
    const double length = QLineF(QPointF(), newPoint).length();
    range = newPoint == QPointF() ? 0 : int(qMin(length, double(std::numeric_limits<int>::max())));
}

void RegionPoint::setRange(int newRange)
{
    if (newRange >= 0)
        setPolar(newRange, angle);
    if (newRange <= 0)
        isVertex = false;
}

void RegionPoint::clear()
{
    range = 0;
    point = QPointF();
    isVertex = false;
}

bool RegionPoint::operator==(const RegionPoint &other) const
{
    return isVertex == other.isVertex && range == other.range && angle == other.angle;
}

void RegionPoint::registerMetaTypes()
{
    static const bool registered = [] {
        qRegisterMetaType<RegionPoint>("RegionPoint");
        qRegisterMetaType<QVector<RegionPoint>>("QVector<RegionPoint>");
        return true;
    }();
    Q_UNUSED(registered)
}
