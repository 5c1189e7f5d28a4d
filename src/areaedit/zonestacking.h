#ifndef ZONESTACKING_H
#define ZONESTACKING_H

#include "areas/regiontype.h"

// Stacking of the zone outlines on a plot. Warning zones usually enclose the protection zone,
// so the protection zone is drawn over them (and its muting part over it); the outlines stay
// below what a page adds at the default stacking value 0 (scans, detections, markers).
inline qreal zoneStackingValue(int zoneType)
{
    switch (zoneType) {
    case RegionType::MutingRegionType:
        return -2;
    case RegionType::ProtectionRegionType:
        return -3;
    case RegionType::WarningRegionType:
        return -4;
    default:
        return -5;
    }
}

// The reference area an area view shows under the edited area.
constexpr qreal backgroundAreaStackingValue = -6;

#endif // ZONESTACKING_H
