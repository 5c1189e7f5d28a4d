#ifndef REGIONPROTECTIONTYPE_H
#define REGIONPROTECTIONTYPE_H

#include "regionpolygontype.h"

// A protection zone: every section must cover enough steps, and the zone must not be empty.
class RegionProtectionType : public RegionPolygonType
{
public:
    RegionTypeEnum type() const override;
    bool validate(const int id, const int minDetectionWidth, const RegionSteps &steps,
                  double minRange, QStringList *errors) const override;
};

#endif // REGIONPROTECTIONTYPE_H
