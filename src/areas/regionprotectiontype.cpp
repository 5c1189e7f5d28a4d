/*
 * Validates a protection zone through the shared section check, with a zone without sections
 * counted as an error.
 */
#include "regionprotectiontype.h"

#include "regionsections.h"

RegionType::RegionTypeEnum RegionProtectionType::type() const
{
    return ProtectionRegionType;
}

bool RegionProtectionType::validate(const int id, const int minDetectionWidth,
                                    const RegionSteps &steps, double minRange,
                                    QStringList *errors) const
{
    // Messages count zones from 1, ids from 0: id 0 is reported as Protection1.
    return RegionSections::checkDetectionSteps(profile(), QObject::tr("Protection%1").arg(id + 1),
                                               minDetectionWidth, steps, minRange, true, errors);
}
