/*
 * Passes construction on to RegionFactory and hands each region to attachParameters with true,
 * whatever its type.
 */
#include "zeb_rtv_regionfactory.h"

ZEB_RTV_RegionFactory::ZEB_RTV_RegionFactory(QObject *parent, const FirmwareProfile &profile)
    : RegionFactory(parent, profile)
{ }

void ZEB_RTV_RegionFactory::createParameters(RegionObject *region,
                                             const RegionType::RegionTypeEnum &type)
{
    attachParameters(region, type, true);
}
