/*
 * Validates a warning zone through the shared section check, where having no section is no error.
 */
#include "regionwarningtype.h"

#include "regionsections.h"

RegionType::RegionTypeEnum RegionWarningType::type() const
{
    return WarningRegionType;
}

bool RegionWarningType::validate(const int id, const int minDetectionWidth,
                                 const RegionSteps &steps, double minRange,
                                 QStringList *errors) const
{
    // Messages count zones from 1, ids from 0: id 0 is reported as Warning1.
    return RegionSections::checkDetectionSteps(profile(), QObject::tr("Warning%1").arg(id + 1),
                                               minDetectionWidth, steps, minRange, false, errors);
}
