#ifndef AREATESTING_H
#define AREATESTING_H

#include "areas/areaobject.h"
#include "areas/regionfactory.h"
#include "areas/regionobject.h"
#include "catalogue/pluginsmanager.h"

#include <QScopedPointer>
#include <QSharedPointer>
#include <QStringList>

// Helpers of the area tests: an area laid out for a model through that model's factory, and
// its zone list as short codes.
namespace AreaTesting {

// One area with the factory of the catalogue's current model.
class LaidOutArea
{
public:
    LaidOutArea(int model, int id, int regionCount, bool muting = false,
                bool dualProtection = false)
    {
        PluginsManager::instance()->setModelAndVersion(model, 0);
        factory.reset(PluginsManager::instance()->createRegionFactory(nullptr));
        area.reset(new AreaObject(nullptr, factory.data()));
        area->setId(id);
        area->setMutingEnabled(muting);
        area->setRegionCount(regionCount);
        area->setDualProtectionEnabled(dualProtection);
        // As the area table does: the sensing width reaches every zone.
        area->setMinDetectionWidth(0);
    }
    AreaObject *operator->() const { return area.data(); }
    RegionObject *zone(int index) const
    {
        return qobject_cast<RegionObject *>(area->regionAt(index));
    }

    QScopedPointer<AbstractRegionFactory> factory;
    QSharedPointer<AreaObject> area;
};

// "P0" protection 0, "M1" muting 1, "W0" warning 0, "R0" reference; lower case when disabled.
inline QString zoneCode(const AbstractRegionObject *region)
{
    QString letter;
    switch (region->zoneType()) {
    case RegionType::ReferenceRegionType:
        letter = QStringLiteral("R");
        break;
    case RegionType::ProtectionRegionType:
        letter = QStringLiteral("P");
        break;
    case RegionType::WarningRegionType:
        letter = QStringLiteral("W");
        break;
    case RegionType::MutingRegionType:
        letter = QStringLiteral("M");
        break;
    default:
        letter = QStringLiteral("?");
        break;
    }
    if (!region->isEnabled())
        letter = letter.toLower();
    return letter + QString::number(region->id());
}

inline QString layoutOf(const AreaObject &area)
{
    QStringList codes;
    for (const auto &region : area)
        codes.append(zoneCode(region.data()));
    return codes.join(QLatin1Char(' '));
}

} // namespace AreaTesting

#endif // AREATESTING_H
