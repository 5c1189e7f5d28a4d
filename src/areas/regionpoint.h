#ifndef REGIONPOINT_H
#define REGIONPOINT_H

#include <QMetaType>
#include <QPointF>
#include <QVector>

#include <type_traits>

// One scan step of a zone. Range and angle are the stored truth; the point follows from them,
// except after setPoint, which places the step at a point and derives the range.
class RegionPoint
{
public:
    RegionPoint() = default;
    RegionPoint(bool vertex, int range, double angle);

    void setPolar(int range, double angle);
    void setPoint(const QPointF &point);
    // A negative range only clears the vertex flag.
    void setRange(int range);
    // Sets the vertex flag, which a step without range never carries.
    void setVertex(bool vertex) { isVertex = vertex && range >= 1; }
    // Range 0, point at the origin, no vertex; the angle stays.
    void clear();

    // The point at the given distance along a step's direction.
    static QPointF polarPoint(double range, double angle);
    static void registerMetaTypes();

    bool operator==(const RegionPoint &other) const;
    bool operator!=(const RegionPoint &other) const { return !(*this == other); }

    // Laid out without padding holes: a zone holds over a thousand steps.
    QPointF point;
    double angle = 0.0;
    int range = 0;
    bool isVertex = false;
};

using RegionSteps = QVector<RegionPoint>;

// Plain data whose zero bytes are the default step: a copied zone is one memory copy.
static_assert(std::is_trivially_copyable<RegionPoint>::value, "steps are copied as bytes");
Q_DECLARE_TYPEINFO(RegionPoint, Q_PRIMITIVE_TYPE);
Q_DECLARE_METATYPE(RegionPoint)
Q_DECLARE_METATYPE(QVector<RegionPoint>)

#endif // REGIONPOINT_H
