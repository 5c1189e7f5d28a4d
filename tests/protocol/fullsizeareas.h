#ifndef FULLSIZEAREAS_H
#define FULLSIZEAREAS_H

#include "areas/regiontype.h"

class AreaObject;
class AreaTableModel;
class RegionObject;
namespace SafetyData {
class SafetySensorSettings;
}

// The largest configuration of a wired sensor, grown from what a read left in the sensor-side
// areas: every area active, each zone of its own shape over all its steps, and a muting zone on
// every protection zone that reaches beyond it in one band.
namespace FullSizeAreas {
RegionObject *zone(AreaObject &area, RegionType::RegionTypeEnum type, int id);
// resolution: 0 full, 1 half, 2 a quarter of the steps.
void grow(AreaTableModel &table, SafetyData::SafetySensorSettings *settings, int areas,
          int resolution);
} // namespace FullSizeAreas

#endif // FULLSIZEAREAS_H
