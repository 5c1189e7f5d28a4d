#include "fullsizeareas.h"

#include "areas/areaobject.h"
#include "areas/areatablemodel.h"
#include "areas/regionobject.h"
#include "settings/safetysensorsettings.h"
#include "settings/sensingsetting.h"

namespace FullSizeAreas {
namespace {
using R = RegionType;

// Ranges that change from step to step and a vertex every 25 steps; a muting zone keeps to its
// protection zone outside one band, where it reaches further.
void draw(RegionObject *region, int seed, int base, const RegionObject *protection = nullptr)
{
    const int band = 40 + seed % 150;
    for (int step = 0; step < region->pointCount(); ++step) {
        RegionPoint &point = region->pointRef(step);
        int range = base + (seed * 37 + step * 13) % 700;
        if (protection)
            range = step >= band && step < band + 30 ? protection->pointAt(step).range + 400 : 0;
        point.setRange(range);
        point.setVertex(step % 25 == 0);
    }
    // As an edit leaves it: in the form its zone type keeps.
    region->setPoints(region->regionType()->normalize(region->steps()));
}
} // namespace

RegionObject *zone(AreaObject &area, RegionType::RegionTypeEnum type, int id)
{
    return qobject_cast<RegionObject *>(area.region(type, id));
}

void grow(AreaTableModel &table, SafetyData::SafetySensorSettings *settings, int areas,
          int resolution)
{
    settings->sensingSetting()->setActiveAreas(areas);
    table.setItemCount(areas + 1);
    table.setResolution(resolution);
    table.setMutingEnabled(true);
    for (int row = 1; row <= areas; ++row) {
        AreaObject &area = *table.remoteArea(row);
        area.setEnabled(true);
        area.setMutingEnabled(true);
        for (int id = 0; id < area.regionCount(R::ProtectionRegionType); ++id)
            draw(zone(area, R::ProtectionRegionType, id), row + id, 800);
        for (int id = 0; id < area.regionCount(R::WarningRegionType); ++id)
            draw(zone(area, R::WarningRegionType, id), row * 3 + id, 1600);
        for (int id = 0; id < area.regionCount(R::MutingRegionType); ++id)
            draw(zone(area, R::MutingRegionType, id), row * 5 + id, 0,
                 zone(area, R::ProtectionRegionType, id));
    }
}
} // namespace FullSizeAreas
