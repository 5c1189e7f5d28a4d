/*
 * Sets zones up with default contents, either a new one or the first of an existing list. Both
 * ways keep their changes between beginUpdate and endUpdate, and set id and type before clear().
 */
#include "regionfactory.h"

#include "regionobject.h"
#include "regionparams.h"

RegionFactory::RegionFactory(QObject *parent, const FirmwareProfile &profile)
    : AbstractRegionFactory(parent, profile)
{ }

RegionObject *RegionFactory::createRegion(int id, const RegionType::RegionTypeEnum &type)
{
    // No parent is set, so the caller takes over the zone.
    auto *region = new RegionObject(nullptr, profile());
    region->beginUpdate();
    region->setId(id);
    region->setZoneType(type);
    region->clear();
    // Virtual, so a subclass decides here which types carry parameters.
    createParameters(region, type);
    region->setEnabled(true);
    region->endUpdate();
    return region;
}

// Resets only the first zone: enabled protection for areas above 0, otherwise a disabled reference
// zone. Either gets a parameter set, since createParameters is not asked.
void RegionFactory::initRegion(int areaId, QVector<QSharedPointer<AbstractRegionObject>> &regions)
{
    if (regions.isEmpty())
        return;
    auto *region = qobject_cast<RegionObject *>(regions.first().data());
    if (!region)
        return;
    region->beginUpdate();
    region->setId(0);
    region->setZoneType(areaId > 0 ? RegionType::ProtectionRegionType
                                   : RegionType::ReferenceRegionType);
    region->clear();
    region->setParametersManager(new RegionParams);
    region->setEnabled(areaId > 0);
    region->endUpdate();
}

void RegionFactory::createParameters(RegionObject *region, const RegionType::RegionTypeEnum &type)
{
    attachParameters(region, type, false);
}

void RegionFactory::attachParameters(RegionObject *region, RegionType::RegionTypeEnum type,
                                     bool warningToo)
{
    if (!region)
        return;
    if (type == RegionType::ProtectionRegionType
        || (warningToo && type == RegionType::WarningRegionType))
        region->setParametersManager(new RegionParams);
}
