/*
 * Puts a typed face on a selector that works with integers. A model is cast to int on its way into
 * select(), and announce() casts the selected integer back to a model for the signal, so users of
 * the signal need no cast of their own.
 */
#ifndef MODELSELECTIONWIDGET_H
#define MODELSELECTIONWIDGET_H

#include "catalogueselectorwidget.h"
#include "settings/sensortypeinformation.h"

// The sensor model chooser, built from the catalogue's sensor list.
class ModelSelectionWidget : public CatalogueSelectorWidget
{
    Q_OBJECT
public:
    explicit ModelSelectionWidget(QWidget *parent = nullptr);

    int modelSelection() const { return selectedValue(); }
    QString currentText() const { return selectedText(); }

public Q_SLOTS:
    // Needs "widget_type", "sensor_models" and "default_model".
    void setModel(const QJsonObject &model) { setDescription(model); }
    void setModelSelection(SensorTypeInformation::SensorModel model) { select(int(model)); }

Q_SIGNALS:
    void modelSelectionChanged(SensorTypeInformation::SensorModel model);

protected:
    void announce(int value) override
    {
        // The cast checks nothing: the integer goes out as it is.
        emit modelSelectionChanged(SensorTypeInformation::SensorModel(value));
    }
};

#endif // MODELSELECTIONWIDGET_H
