#ifndef DRAWNSHAPEAPPLIER_H
#define DRAWNSHAPEAPPLIER_H

#include "areaedit/drawtoolframe.h"

#include <QLineF>
#include <QPolygonF>

class RegionObject;

// Adds a shape drawn on the plot to a region or removes it, the shape already in region
// coordinates. The region view and the teaching form's limit region share these steps.
class DrawnShapeApplier
{
public:
    static void applyLine(RegionObject &region, DrawToolFrame::OperationType type,
                          const QLineF &line);
    static void applyPolygon(RegionObject &region, DrawToolFrame::OperationType type,
                             const QPolygonF &polygon);
    static void applyCircle(RegionObject &region, DrawToolFrame::OperationType type,
                            const QPointF &centre, double radius);
    // The plot's angles turn with the sensor's rotation and mirror when it is flipped.
    static void applyArc(RegionObject &region, DrawToolFrame::OperationType type,
                         const QPointF &centre, double radius, double startAngle, double endAngle,
                         double rotation, bool flipped);
};

#endif // DRAWNSHAPEAPPLIER_H
