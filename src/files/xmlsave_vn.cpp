/*
 * Limits delays to protection zones and refines coarse zones before they are written.
 */
#include "xmlsave_vn.h"

#include "areas/regionobject.h"

#include <cmath>

int XmlSave_VN::parameters(RegionType::RegionTypeEnum type) const
{
    return type == RegionType::ProtectionRegionType ? Delays : NoParameters;
}

RegionSteps XmlSave_VN::writtenSteps(const RegionObject &region) const
{
    const RegionSteps steps = region.steps();
    const int total = int(std::floor(region.fieldOfViewAngle() * 4.0 + 0.5));
    // Zero for an empty or single-step zone, which also keeps the modulo below from dividing by
    // zero.
    const int intervals = qMax(steps.size() - 1, 0);
    // At four steps per degree, 270 degrees give 1080 intervals. A zone of 541 steps has 540,
    // which divide 1080, so it is upsampled; full or unevenly dividing zones pass unchanged.
    if (intervals > 0 && total > intervals && total % intervals == 0)
        return region.upsamplePoints(total, steps);
    return steps;
}
