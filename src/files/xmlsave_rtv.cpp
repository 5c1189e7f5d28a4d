/*
 * Chooses the parameters written per zone kind: delays for detection zones, none for others.
 */
#include "xmlsave_rtv.h"

int XmlSave_RTV::parameters(RegionType::RegionTypeEnum type) const
{
    const bool delays
        = type == RegionType::ProtectionRegionType || type == RegionType::WarningRegionType;
    return delays ? Delays : NoParameters;
}
