/*
 * Passes the parent to QWidget and sets up nothing else.
 */
#include "sensordiagnosticwidget.h"

SensorDiagnosticWidget::SensorDiagnosticWidget(QWidget *parent) : QWidget(parent)
{ }
