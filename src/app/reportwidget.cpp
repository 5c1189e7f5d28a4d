#include "reportwidget.h"

ReportWidget::ReportWidget(QWidget *parent) : QWidget(parent)
{ }
