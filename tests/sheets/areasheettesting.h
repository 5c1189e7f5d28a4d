#ifndef AREASHEETTESTING_H
#define AREASHEETTESTING_H

#include "areas/areaobject.h"
#include "areas/areatablemodel.h"
#include "areas/regionobject.h"
#include "catalogue/pluginsmanager.h"

#include <QLineF>
#include <QSharedPointer>
#include <QVector>

// Areas for the area sheet: laid out by a table of the shipped catalogue, as the configuration
// page hands them over.
namespace AreaSheetTesting {

// A version of each model code in the shipped catalogue.
inline int shippedVersion(int model)
{
    return model == 0 ? 7 : model == 2 ? 5 : 1;
}

inline void useAreaCatalogue()
{
    PluginsManager::setDefaultPluginsFolder(QString());
    PluginsManager::deleteInstance();
    PluginsManager::instance()->setModelAndVersion(0, shippedVersion(0));
}

inline void restoreCatalogue()
{
    PluginsManager::setDefaultPluginsFolder(QString());
    PluginsManager::deleteInstance();
}

// `rows` areas of the model (row 0 the reference area), every other area enabled with
// `protections` protection and `warnings` warning zones, each zone drawn so that it is valid.
class SheetAreas
{
public:
    SheetAreas(int rows, int model, int protections = 1, int warnings = 0)
    {
        PluginsManager::instance()->setModelAndVersion(model, shippedVersion(model));
        table.setVersionType(shippedVersion(model), SensorTypeInformation::SensorModel(model));
        table.beginUpdate();
        table.setMaxRange(20000);
        table.setProtectionRange(5300);
        table.setRegionCount(3);
        table.setItemCount(rows);
        table.endUpdate();
        table.updateAreaTypes(false);
        for (int row = 1; row < rows; ++row) {
            const QSharedPointer<AreaObject> area = table.localArea(row);
            area->setEnabled(true);
            area->setProtectionCount(protections);
            area->setWarningCount(warnings);
            for (int i = 0; i < area->regionCount(); ++i) {
                if (auto *zone = qobject_cast<RegionObject *>(area->regionAt(i)))
                    zone->addLine(QLineF(1000 + 300 * i, -1500, 1000 + 300 * i, 1500));
            }
        }
    }

    QVector<QSharedPointer<AreaObject>> areas() const
    {
        QVector<QSharedPointer<AreaObject>> list;
        for (int row = 0; row < table.rowCount(); ++row)
            list << table.localArea(row);
        return list;
    }
    QSharedPointer<AreaObject> area(int row) const { return table.localArea(row); }

    AreaTableModel table;
};

} // namespace AreaSheetTesting

#endif // AREASHEETTESTING_H
