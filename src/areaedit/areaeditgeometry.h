#ifndef AREAEDITGEOMETRY_H
#define AREAEDITGEOMETRY_H

#include <QPair>
#include <QPointF>

// Readout geometry of the area edition page (millimetres, degrees; scene y points down).

// (radius rounded to whole millimetres, sensor angle); with `wrap`, angles above 270 come out
// negative.
QPair<double, double> plotToPolar(const QPointF &point, bool wrap);
// The sensor frame (X = -y, Y = x); exactly the origin within 1e-12 of it.
QPointF plotToSensorXY(const QPointF &point);
// The plot readout of the report and monitor pages: (radius in whole millimetres, angle snapped
// to a quarter degree); with `wrap`, angles above 270 come out negative.
QPair<double, double> pointToRadiusAngle(const QPointF &point, bool wrap);
// (-y, x); exactly the origin within 1e-12 of it.
QPointF rotateQuarterTurn(const QPointF &point);
// The nearest multiple of step, halves away from zero.
double roundToStep(double value, double step);

#endif // AREAEDITGEOMETRY_H
