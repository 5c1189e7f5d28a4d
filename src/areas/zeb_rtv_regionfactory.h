#ifndef ZEB_RTV_REGIONFACTORY_H
#define ZEB_RTV_REGIONFACTORY_H

#include "regionfactory.h"

// Zones of the RTV and RTVQ: protection and warning zones carry a parameter set.
class ZEB_RTV_RegionFactory : public RegionFactory
{
public:
    explicit ZEB_RTV_RegionFactory(QObject *parent = nullptr,
                                   const FirmwareProfile &profile = FirmwareProfile::current());

    // Zone requests number the zones of a kind over all areas in two hexadecimal digits.
    int zonesPerKindLimit() const override { return 255; }
    void createParameters(RegionObject *region, const RegionType::RegionTypeEnum &type) override;
};

#endif // ZEB_RTV_REGIONFACTORY_H
