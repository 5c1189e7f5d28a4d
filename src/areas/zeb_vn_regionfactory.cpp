/*
 * Only passes parent and profile on; RegionFactory does the rest.
 */
#include "zeb_vn_regionfactory.h"

ZEB_VN_RegionFactory::ZEB_VN_RegionFactory(QObject *parent, const FirmwareProfile &profile)
    : RegionFactory(parent, profile)
{ }
