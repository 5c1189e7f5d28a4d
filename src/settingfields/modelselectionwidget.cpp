#include "modelselectionwidget.h"

ModelSelectionWidget::ModelSelectionWidget(QWidget *parent)
    : CatalogueSelectorWidget(QStringLiteral("sensor_models"), QStringLiteral("default_model"),
                              parent)
{
    // Queued connections and signal spies carry the model by its registered type.
    qRegisterMetaType<SensorTypeInformation::SensorModel>();
}
