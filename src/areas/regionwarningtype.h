#ifndef REGIONWARNINGTYPE_H
#define REGIONWARNINGTYPE_H

#include "regionpolygontype.h"

// A warning zone: every section must cover enough steps; an empty warning zone is allowed.
class RegionWarningType : public RegionPolygonType
{
public:
    RegionTypeEnum type() const override;
    bool validate(const int id, const int minDetectionWidth, const RegionSteps &steps,
                  double minRange, QStringList *errors) const override;
};

#endif // REGIONWARNINGTYPE_H
