#ifndef REGIONPOLYGONTYPE_H
#define REGIONPOLYGONTYPE_H

#include "regiontype.h"

#include <QPair>

// A free polygon zone, and the geometry every zone type inherits: shapes become one range per
// step, vertices are inserted, moved and deleted, and the array is kept normalised.
class RegionPolygonType : public RegionType
{
public:
    RegionTypeEnum type() const override;
    RegionSteps normalize(RegionSteps steps) const override;
    RegionSteps normalizePlaced(RegionSteps steps) const override;
    RegionSteps insertVertex(const RegionSteps &steps, const QPointF &point) const override;
    RegionSteps addLine(const RegionSteps &steps, const QLineF &line) const override;
    RegionSteps addPolygon(const RegionSteps &steps, const QPolygonF &polygon) const override;
    RegionSteps addCircle(const RegionSteps &steps, const QPointF &centre,
                          double radius) const override;
    RegionSteps addArc(const RegionSteps &steps, const QPointF &centre, double radius,
                       double startAngle, double endAngle) const override;
    RegionSteps moveVertex(const RegionSteps &steps, int &step,
                           const QPointF &point) const override;
    RegionSteps deleteVertex(const RegionSteps &steps, const QPointF &point) const override;
    RegionSteps removeLine(const RegionSteps &steps, const QLineF &line) const override;
    RegionSteps removePolygon(const RegionSteps &steps, const QPolygonF &polygon) const override;
    RegionSteps removeCircle(const RegionSteps &steps, const QPointF &centre,
                             double radius) const override;
    RegionSteps removeArc(const RegionSteps &steps, const QPointF &centre, double radius,
                          double startAngle, double endAngle) const override;
    QPainterPath path(const RegionSteps &steps) const override;

    // The step whose angular cell holds the point's direction; -1 behind the field of view.
    int stepIndexOf(const RegionSteps &steps, const QPointF &point) const;

    // Crossing points of a line with an open outline (a closed one repeats its first point).
    static QVector<QPointF> crossings(const QPolygonF &outline, const QLineF &line);
    static bool crossesOutline(const QPolygonF &outline, const QLineF &segment);
    static void nearestAndFarthest(const QVector<QPointF> &points, QPointF *nearest,
                                   QPointF *farthest);
    static QPolygonF circlePolygon(const QPointF &centre, double radius);
    static QPolygonF arcPolygon(const QPointF &centre, double radius, double startAngle,
                                double endAngle);
    // Holds each step's range over its angular width in `factor` drawing sub-steps.
    static RegionSteps expandSteps(const RegionSteps &steps, int factor);
    // The runs of steps with a range, each as its first step and the step after its last.
    static QVector<QPair<int, int>> rangedRuns(const RegionSteps &steps);

protected:
    // Muting zones normalise otherwise.
    RegionSteps normalizeSteps(RegionSteps steps, bool placed) const;
    // Union with and cut by a shape; a vertex is left on every k-th step (k > 0) of a run.
    RegionSteps addShape(const RegionSteps &steps, const QPolygonF &outline, int k) const;
    RegionSteps removeShape(const RegionSteps &steps, const QPolygonF &outline, int k) const;
};

#endif // REGIONPOLYGONTYPE_H
