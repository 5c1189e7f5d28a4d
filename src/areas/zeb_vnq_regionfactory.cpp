/*
 * Builds on RegionFactory and calls attachParameters with true for every type, without a check of
 * its own.
 */
#include "zeb_vnq_regionfactory.h"

ZEB_VNQ_RegionFactory::ZEB_VNQ_RegionFactory(QObject *parent, const FirmwareProfile &profile)
    : RegionFactory(parent, profile)
{ }

void ZEB_VNQ_RegionFactory::createParameters(RegionObject *region,
                                             const RegionType::RegionTypeEnum &type)
{
    attachParameters(region, type, true);
}
