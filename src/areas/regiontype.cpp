/*
 * Supplies the neutral behaviour of a zone strategy and the factory that picks the concrete one.
 * Edits return the steps unchanged, and the normalising variants forward to one another down to
 * normalize, so a subclass that overrides only normalize changes them all.
 */
#include "regiontype.h"

#include "regionmutingtype.h"
#include "regionprotectiontype.h"
#include "regionreferencetype.h"
#include "regionwarningtype.h"

#include <cmath>
#include <limits>
#include <utility>

// Virtual, so that a strategy made by createRegionType can be deleted through its base pointer.
RegionType::~RegionType() = default;

RegionType::RegionTypeEnum RegionType::type() const
{
    // This value is -1, which has every bit set; isMuting therefore rules it out before testing
    // the muting bit.
    return NoRegionType;
}

RegionSteps RegionType::normalize(RegionSteps steps) const
{
    return steps;
}

RegionSteps RegionType::normalizeRead(RegionSteps steps) const
{
    // The named parameter is an lvalue: without the move a second reference to the array would
    // remain, and normalising would copy it.
    return normalize(std::move(steps));
}

// The previous master steps are ignored here; a strategy that needs them has to override this.
RegionSteps RegionType::followMaster(RegionSteps steps, const RegionSteps &) const
{
    return normalizeRead(std::move(steps));
}

RegionSteps RegionType::normalizePlaced(RegionSteps steps) const
{
    return normalizeRead(std::move(steps));
}

RegionSteps RegionType::insertVertex(const RegionSteps &steps, const QPointF &) const
{
    return steps;
}

RegionSteps RegionType::addLine(const RegionSteps &steps, const QLineF &) const
{
    return steps;
}

RegionSteps RegionType::addPolygon(const RegionSteps &steps, const QPolygonF &) const
{
    return steps;
}

RegionSteps RegionType::addCircle(const RegionSteps &steps, const QPointF &, double) const
{
    return steps;
}

RegionSteps RegionType::addArc(const RegionSteps &steps, const QPointF &, double, double,
                               double) const
{
    return steps;
}

// The step index is an in-out argument; here it keeps the caller's value.
RegionSteps RegionType::moveVertex(const RegionSteps &steps, int &, const QPointF &) const
{
    return steps;
}

RegionSteps RegionType::deleteVertex(const RegionSteps &steps, const QPointF &) const
{
    return steps;
}

RegionSteps RegionType::removeLine(const RegionSteps &steps, const QLineF &) const
{
    return steps;
}

RegionSteps RegionType::removePolygon(const RegionSteps &steps, const QPolygonF &) const
{
    return steps;
}

RegionSteps RegionType::removeCircle(const RegionSteps &steps, const QPointF &, double) const
{
    return steps;
}

RegionSteps RegionType::removeArc(const RegionSteps &steps, const QPointF &, double, double,
                                  double) const
{
    return steps;
}

RegionSteps RegionType::passThrough(const RegionSteps &steps, const QVariant &) const
{
    return steps;
}

QPainterPath RegionType::path(const RegionSteps &) const
{
    return QPainterPath();
}

// Accepts any steps, even none, and leaves the error list untouched.
bool RegionType::validate(const int, const int, const RegionSteps &, double, QStringList *) const
{
    return true;
}

int RegionType::maxRangeLimit() const
{
    // NaN means no limit. It needs its own branch because converting it to int is undefined.
    if (std::isnan(m_maxRange))
        return std::numeric_limits<int>::max();
    // Bounded before the cast, as a double outside the int range cannot be converted; the fraction
    // is dropped. 19999.9 gives 19999, and 1e12 gives 2147483647.
    return int(qBound(double(std::numeric_limits<int>::min()), m_maxRange,
                      double(std::numeric_limits<int>::max())));
}

// The caller owns the returned object.
RegionType *createRegionType(const RegionType::RegionTypeEnum &type)
{
    switch (type) {
    case RegionType::PolygonRegionType:
        return new RegionPolygonType;
    case RegionType::ReferenceRegionType:
        return new RegionReferenceType;
    case RegionType::ProtectionRegionType:
        return new RegionProtectionType;
    case RegionType::WarningRegionType:
        return new RegionWarningType;
    case RegionType::MutingRegionType:
        return new RegionMutingType;
    default:
        // NoRegionType ends here too, so callers have to check for null.
        return nullptr;
    }
}
