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

double roundToStep(double value, double step)
{
    if (step <= 0.0)
        return value;
    return std::round(value / step) * step;
}
