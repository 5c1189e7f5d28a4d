#include "zonecountlimits.h"

#include "settings/sensortypeinformation.h"

namespace {
struct ZoneCountLimit
{
    int model;
    int protections;
    int warnings;
    int zones;
};
// The RTV and RTVQ number their zones over all areas and keep a count of each kind per area: a
// write of more would give the sensor zone numbers and totals it does not take. The VN and VNQ
// areas are held to the same counts.
const ZoneCountLimit zoneCountLimits[] = {
    { SensorTypeInformation::VN, 5, 4, 5 },
    { SensorTypeInformation::VNQ, 5, 4, 5 },
    { SensorTypeInformation::RTV, 5, 4, 5 },
    { SensorTypeInformation::RTVQ, 5, 4, 5 },
};

const ZoneCountLimit *zoneCountLimitOf(int model)
{
    for (const ZoneCountLimit &limit : zoneCountLimits) {
        if (limit.model == model)
            return &limit;
    }
    return nullptr;
}
} // namespace

int ZoneCountLimits::mostProtectionZones(int model)
{
    const ZoneCountLimit *limit = zoneCountLimitOf(model);
    return limit ? limit->protections : 0;
}

int ZoneCountLimits::mostWarningZones(int model)
{
    const ZoneCountLimit *limit = zoneCountLimitOf(model);
    return limit ? limit->warnings : 0;
}

int ZoneCountLimits::mostZones(int model)
{
    const ZoneCountLimit *limit = zoneCountLimitOf(model);
    return limit ? limit->zones : 0;
}
