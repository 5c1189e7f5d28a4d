#include "regionpoint.h"

#include <QLineF>

#include <limits>

RegionPoint::RegionPoint(bool vertex, int range, double angle) : isVertex(vertex)
{
    setPolar(range, angle);
}

QPointF RegionPoint::polarPoint(double range, double angle)
{
    if (range == 0.0)
        return QPointF();
    QLineF line(0.0, 0.0, 100.0, 100.0);
    line.setAngle(angle);
    line.setLength(range);
    return line.p2();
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
