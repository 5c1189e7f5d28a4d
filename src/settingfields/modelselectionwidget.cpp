#include "modelselectionwidget.h"

ModelSelectionWidget::ModelSelectionWidget(QWidget *parent)
    : CatalogueSelectorWidget(QStringLiteral("sensor_models"), QStringLiteral("default_model"),
                              parent)
{
}
