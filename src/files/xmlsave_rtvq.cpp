/*
 * Combines two parameter flags for detection zones; other zone kinds get none.
 */
#include "xmlsave_rtvq.h"

int XmlSave_RTVQ::parameters(RegionType::RegionTypeEnum type) const
{
    const bool zone
        = type == RegionType::ProtectionRegionType || type == RegionType::WarningRegionType;
    return zone ? Delays | MinDetectionWidth : NoParameters;
}
