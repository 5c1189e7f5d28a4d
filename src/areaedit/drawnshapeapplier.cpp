/*
 * Routes a drawn line, polygon, circle or arc to the matching add or remove call of the region; an
 * operation type that is neither leaves the region untouched. Only the arc is changed on the way,
 * in its angles.
 */
#include "drawnshapeapplier.h"

#include "areas/regionobject.h"

void DrawnShapeApplier::applyLine(RegionObject &region, DrawToolFrame::OperationType type,
                                  const QLineF &line)
{
    if (type == DrawToolFrame::Add)
        region.addLine(line);
    else if (type == DrawToolFrame::Remove)
        region.removeLine(line);
}

void DrawnShapeApplier::applyPolygon(RegionObject &region, DrawToolFrame::OperationType type,
                                     const QPolygonF &polygon)
{
    if (type == DrawToolFrame::Add)
        region.addPolygon(polygon);
    else if (type == DrawToolFrame::Remove)
        region.removePolygon(polygon);
}

void DrawnShapeApplier::applyCircle(RegionObject &region, DrawToolFrame::OperationType type,
                                    const QPointF &centre, double radius)
{
    if (type == DrawToolFrame::Add)
        region.addCircle(centre, radius);
    else if (type == DrawToolFrame::Remove)
        region.removeCircle(centre, radius);
}

void DrawnShapeApplier::applyArc(RegionObject &region, DrawToolFrame::OperationType type,
                                 const QPointF &centre, double radius, double startAngle,
                                 double endAngle, double rotation, bool flipped)
{
    double start = startAngle - rotation;
    double end = endAngle - rotation;
    if (flipped) {
        // Mirroring reverses the direction, so the ends swap roles to keep their order: 30 to 90
        // with a rotation of 10 is 20 to 80, and flipped 280 to 340. The temporary is needed
        // because the new end still reads the old start.
        const double mirroredStart = 360.0 - end;
        end = 360.0 - start;
        start = mirroredStart;
    }
    if (type == DrawToolFrame::Add)
        region.addArc(centre, radius, start, end);
    else if (type == DrawToolFrame::Remove)
        region.removeArc(centre, radius, start, end);
}
