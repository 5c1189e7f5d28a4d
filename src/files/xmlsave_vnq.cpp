/*
 * Adds the detection width for protection zones; warning zones get delays alone.
 */
#include "xmlsave_vnq.h"

int XmlSave_VNQ::parameters(RegionType::RegionTypeEnum type) const
{
    if (type == RegionType::ProtectionRegionType)
        return Delays | MinDetectionWidth;
    return type == RegionType::WarningRegionType ? Delays : NoParameters;
}
