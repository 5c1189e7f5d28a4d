#ifndef ZEB_VN_REGIONFACTORY_H
#define ZEB_VN_REGIONFACTORY_H

#include "regionfactory.h"

// Zones of the VN: only protection zones carry a parameter set.
class ZEB_VN_RegionFactory : public RegionFactory
{
public:
    explicit ZEB_VN_RegionFactory(QObject *parent = nullptr,
                                  const FirmwareProfile &profile = FirmwareProfile::current());
};

#endif // ZEB_VN_REGIONFACTORY_H
