#ifndef REGIONREFERENCETYPE_H
#define REGIONREFERENCETYPE_H

#include "regionpolygontype.h"

// The reference zone: drawn as a band of the tolerance on either side of its contour, valid
// when it holds enough steps for the sensor to find the reference.
class RegionReferenceType : public RegionPolygonType
{
public:
    RegionTypeEnum type() const override;
    QPainterPath path(const RegionSteps &steps) const override;
    bool validate(const int id, const int minDetectionWidth, const RegionSteps &steps,
                  double minRange, QStringList *errors) const override;

    // The band polygon of the run that starts at `first` and ends before `end`.
    QPolygonF bandPolygon(const RegionSteps &steps, int first, int end) const;
};

#endif // REGIONREFERENCETYPE_H
