/*
 * Turns points on the plot into the radius, angle or sensor-frame values shown as readouts, using
 * the plot's shared conversions.
 */
#include "areaeditgeometry.h"

#include "plotareaform.h"

#include <cmath>

QPair<double, double> plotToPolar(const QPointF &point, bool wrap)
{
    return pointToPolar(point, wrap);
}

QPointF plotToSensorXY(const QPointF &point)
{
    return sceneToSensorPoint(point);
}

QPair<double, double> pointToRadiusAngle(const QPointF &point, bool wrap)
{
    const QPair<double, double> polar = pointToPolar(point, wrap);
    // An angle of 10.13 gives 40.52 steps, rounds to 41 and comes out as 10.25.
    return qMakePair(polar.first, roundToStep(polar.second, 0.25));
}

QPointF rotateQuarterTurn(const QPointF &point)
{
    return sceneToSensorPoint(point);
}

double roundToStep(double value, double step)
{
    // Avoids dividing by zero.
    if (step <= 0.0)
        return value;
    return std::round(value / step) * step;
}
