#ifndef REGIONEDITING_H
#define REGIONEDITING_H

#include "areas/areaobject.h"
#include "areas/regionfactory.h"
#include "areas/regionobject.h"
#include "catalogue/pluginsmanager.h"

#include <QScopedPointer>
#include <QSharedPointer>

// Regions for the editor tests: a zone of the standard 1081-step layout whose vertices sit
// exactly at given points (a vertex at step s of the list order).
namespace RegionEditing {

inline QSharedPointer<RegionObject> makeRegion(RegionType::RegionTypeEnum type, int id = 0)
{
    QSharedPointer<RegionObject> region(new RegionObject);
    region->setId(id);
    region->setZoneType(type);
    region->setMaxRange(20000.0);
    return region;
}

// Places vertex k at points[k], on steps 100, 200, ... so that the vertex order is the list's.
inline void placeVertices(RegionObject &region, const QVector<QPointF> &points)
{
    for (int k = 0; k < points.size(); ++k) {
        RegionPoint &step = region.pointRef(100 * (k + 1));
        step.setPoint(points.at(k));
        step.setVertex(true);
    }
    region.updateVertexIndexes();
}

// The region model's test catalogue (models with their zone layouts and parameter sets).
inline void useAreaCatalogue()
{
    PluginsManager::setDefaultPluginsFolder(QStringLiteral(VAROLAN_BUILD_FIXTURES_DIR)
                                            + QStringLiteral("/catalogue/areas"));
    PluginsManager::deleteInstance();
    PluginsManager::instance()->setModelAndVersion(0, 0);
}

inline void restoreCatalogue()
{
    PluginsManager::setDefaultPluginsFolder(QString());
    PluginsManager::deleteInstance();
}

// An enabled area made by the current model's factory, with `protections` protection and
// `warnings` warning zones.
class EditedArea
{
public:
    EditedArea(int protections, int warnings, bool muting = false)
    {
        factory.reset(PluginsManager::instance()->createRegionFactory(nullptr));
        area.reset(new AreaObject(nullptr, factory.data()));
        area->setId(1);
        area->setEnabled(true);
        area->setMutingEnabled(muting);
        area->setProtectionCount(protections);
        area->setWarningCount(warnings);
        area->setMinDetectionWidth(0);
    }

    QScopedPointer<AbstractRegionFactory> factory;
    QSharedPointer<AreaObject> area;
};

} // namespace RegionEditing

#endif // REGIONEDITING_H
