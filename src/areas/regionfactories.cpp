/*
 * Picks the zone factory by the profile's model and hands it over without a parent, so the caller
 * has to see to its deletion.
 */
#include "regionfactories.h"

#include "catalogue/firmwareprofile.h"
#include "settings/sensortypeinformation.h"
#include "zeb_rtv_regionfactory.h"
#include "zeb_vn_regionfactory.h"
#include "zeb_vnq_regionfactory.h"

RegionFactory *RegionFactories::create(const FirmwareProfile &profile)
{
    switch (profile.model()) {
    case SensorTypeInformation::VN:
        return new ZEB_VN_RegionFactory(nullptr, profile);
    // Both models share one class; the profile passed along still tells them apart.
    case SensorTypeInformation::RTV:
    case SensorTypeInformation::RTVQ:
        return new ZEB_RTV_RegionFactory(nullptr, profile);
    case SensorTypeInformation::VNQ:
        return new ZEB_VNQ_RegionFactory(nullptr, profile);
    default:
        return nullptr;
    }
}
