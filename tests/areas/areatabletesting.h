#ifndef AREATABLETESTING_H
#define AREATABLETESTING_H

#include "areas/abstractregionfactory.h"
#include "areas/areatablemodel.h"
#include "areas/regionobject.h"
#include "catalogue/pluginsmanager.h"

#include <QLineF>

// Helpers of the area table tests: a table laid out like the area page's, and zone edits.
namespace AreaTableTesting {

// `rows` areas of the catalogue model `model` (row 0 the reference area), each laid out with
// the zones of that model, under the ranges the area page uses.
inline void setUpTable(AreaTableModel &table, int rows, int model = 0, int version = 0)
{
    PluginsManager::instance()->setModelAndVersion(model, version);
    table.setVersionType(version, SensorTypeInformation::SensorModel(model));
    table.beginUpdate();
    table.setMaxRange(20000);
    table.setProtectionRange(5300);
    table.setRegionCount(model == 0 || model == 2 ? 3 : 1);
    table.setItemCount(rows);
    table.endUpdate();
    table.updateAreaTypes(false);
}

inline RegionObject *zone(const QSharedPointer<AreaObject> &area, int index)
{
    return qobject_cast<RegionObject *>(area->regionAt(index));
}

// Draws a straight edge at `distance` mm in front of the sensor into a zone of the area.
inline void drawEdge(const QSharedPointer<AreaObject> &area, int zoneIndex, double distance)
{
    zone(area, zoneIndex)->addLine(QLineF(distance, -1500, distance, 1500));
}

} // namespace AreaTableTesting

#endif // AREATABLETESTING_H
