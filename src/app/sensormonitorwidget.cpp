#include "sensormonitorwidget.h"

SensorMonitorWidget::SensorMonitorWidget(QWidget *parent) : QWidget(parent)
{ }

void SensorMonitorWidget::createDocks(QMainWindow *window, QMenu *windowMenu)
{
    Q_UNUSED(window)
    Q_UNUSED(windowMenu)
}
