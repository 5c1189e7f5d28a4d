#ifndef REGIONMUTINGTYPE_H
#define REGIONMUTINGTYPE_H

#include "regionpolygontype.h"

#include <QVector>

// A muting zone follows its master protection zone step by step: an empty step stands for the
// master's range, nothing may lie beyond the master, and adding pulls the steps in toward the
// sensor (widening the band to the master contour) while removing pushes them out.
class RegionMutingType : public RegionPolygonType
{
public:
    RegionTypeEnum type() const override;
    RegionSteps normalize(RegionSteps steps) const override;
    // Only the steps beyond the master are emptied, and only beside them are run ends marked:
    // the rest of the zone stays as it was.
    RegionSteps normalizeRead(RegionSteps steps) const override;
    // As normalizeRead, but a marked step that lay on the previous master's contour and is now
    // beyond the master comes in with it, mark and all, instead of being emptied.
    RegionSteps followMaster(RegionSteps steps, const RegionSteps &previousMaster) const override;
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
    bool validate(const int id, const int minDetectionWidth, const RegionSteps &steps,
                  double minRange, QStringList *errors) const override;

    // Empty steps take the master's range (only when both arrays have the same length).
    RegionSteps fillFromMaster(const RegionSteps &steps) const;
    // Empty steps take the range of the master step at the same index, as far as the master
    // reaches, and lose their vertex flag where that range is 0.
    static RegionSteps filledFrom(const RegionSteps &steps, const RegionSteps &master);
    static RegionSteps markRunEnds(RegionSteps steps);
    QPolygonF bandPolygon(const RegionSteps &steps, int first, int end) const;

private:
    bool followsMaster(const RegionSteps &steps) const;
    // Empties the steps beyond the master; the indexes of those it emptied.
    QVector<int> emptyBeyondMaster(RegionSteps &steps) const;
    // Steps beyond the master and the marked ones of them that stood on `previousMaster`'s
    // contour: those take the master's range and keep their mark.
    void bringMarkedContourIn(RegionSteps &steps, const RegionSteps &previousMaster) const;
    // What normalizeRead does once the steps that follow the master are in.
    RegionSteps emptyBeyondAndMarkStretches(RegionSteps steps) const;
    // Marks the ranged steps beside the emptied ones as vertices: the ends of the runs there.
    static RegionSteps markStretchEnds(RegionSteps steps, const QVector<int> &emptied);
};

#endif // REGIONMUTINGTYPE_H
