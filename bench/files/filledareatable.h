#ifndef FILLEDAREATABLE_H
#define FILLEDAREATABLE_H

#include "areas/areatablemodel.h"
#include "areas/regionobject.h"
#include "catalogue/pluginsmanager.h"

// Areas 1 to `areas` of the pair made current, each zone a circle around the sensor: every
// zone covers every scan step, the largest configuration a file can hold.
inline void fillAreaTable(AreaTableModel &table, int model, int version, int areas)
{
    using S = SensorTypeInformation;
    PluginsManager::instance()->setModelAndVersion(model, version);
    table.setVersionType(version, S::SensorModel(model));
    table.beginUpdate();
    table.setMaxRange(20000);
    table.setProtectionRange(5300);
    table.setRegionCount(model == S::VN || model == S::VNQ ? 3 : 1);
    table.setItemCount(areas + 1);
    table.endUpdate();
    table.updateAreaTypes(false);
    for (int row = 1; row <= areas; ++row) {
        const QSharedPointer<AreaObject> area = table.localArea(row);
        table.setEnabled(row, true);
        for (int zone = 0; zone < area->regionCount(); ++zone) {
            auto *region = qobject_cast<RegionObject *>(area->regionAt(zone));
            region->addCircle(QPointF(), 1000 + 10 * row + 400 * zone);
        }
    }
}

#endif // FILLEDAREATABLE_H
