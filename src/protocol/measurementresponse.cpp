/*
 * Turns the stored values of a scan into points, with one helper serving both the distances and
 * the second values.
 */
#include "measurementresponse.h"

MeasurementResponse::MeasurementResponse(bool flag) : m_flag(flag)
{ }

QVector<QPointF> MeasurementResponse::toPoints(double angleOffset, double xOffset, double yOffset,
                                               int maxRange, int distanceOffset) const
{
    // A negative offset counts as 0: with 30 a distance of 1000 becomes 970, with -30 it stays
    // 1000.
    return pointsOf(m_distances, qMax(distanceOffset, 0), angleOffset, xOffset, yOffset, maxRange);
}

QVector<QPointF> MeasurementResponse::intensityPoints(double angleOffset, double xOffset,
                                                      double yOffset, int maxRange) const
{
    return pointsOf(m_intensities, 0, angleOffset, xOffset, yOffset, maxRange);
}

QVector<QPointF> MeasurementResponse::pointsOf(const QVector<int> &ranges, int offset,
                                               double angleOffset, double xOffset, double yOffset,
                                               int maxRange) const
{
    QVector<QPointF> points;
    if (m_discarded || !m_converter.isValid())
        return points;
    points.reserve(ranges.size());
    // The index is passed on as the step, so the list must hold a value for every step, without
    // gaps.
    for (int i = 0; i < ranges.size(); ++i)
        points.append(m_converter.stepToPoint(i, ranges.at(i) - offset, angleOffset, xOffset,
                                              yOffset, maxRange));
    return points;
}
