#ifndef PATHSAMPLING_H
#define PATHSAMPLING_H

#include <QPainterPath>
#include <QPointF>
#include <QVector>

// Points spread evenly by length along an outline, in one pass over it. Each point is the
// one QPainterPath::pointAtPercent gives for its fraction, which measures the whole outline
// again at every call.
class PathSampling
{
public:
    // The points at the fractions 0, 1/count, ..., (count - 1)/count of the path's length.
    static QVector<QPointF> evenlySpaced(const QPainterPath &path, int count);
    // The closed outline through the first point and then every point of evenlySpaced.
    static QPainterPath flattened(const QPainterPath &path, int count);
};

#endif // PATHSAMPLING_H
