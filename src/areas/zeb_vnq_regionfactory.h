#ifndef ZEB_VNQ_REGIONFACTORY_H
#define ZEB_VNQ_REGIONFACTORY_H

#include "regionfactory.h"

// Zones of the VNQ: protection and warning zones carry a parameter set.
class ZEB_VNQ_RegionFactory : public RegionFactory
{
public:
    explicit ZEB_VNQ_RegionFactory(QObject *parent = nullptr,
                                   const FirmwareProfile &profile = FirmwareProfile::current());

    void createParameters(RegionObject *region, const RegionType::RegionTypeEnum &type) override;
};

#endif // ZEB_VNQ_REGIONFACTORY_H
