#ifndef SENSORDIAGNOSTICWIDGET_H
#define SENSORDIAGNOSTICWIDGET_H

#include "protocol/sensorinformationdata.h"

#include <QWidget>

class SafetySensor;

namespace SafetyData {
class SafetySensorSettings;
}

// Stand-in for the diagnostic page until it is built: the interface the main window drives.
class SensorDiagnosticWidget : public QWidget
{
    Q_OBJECT
public:
    explicit SensorDiagnosticWidget(QWidget *parent = nullptr);

    virtual void setSensor(SafetySensor *sensor) { Q_UNUSED(sensor) }
    virtual void setSensorSettings(SafetyData::SafetySensorSettings *settings)
    {
        Q_UNUSED(settings)
    }
    virtual void setSensorInformation(const SensorInformationData &data) { Q_UNUSED(data) }
    virtual void toggleDiagnosticMachine() { }
    virtual void stopDiagnosticMachine() { }
};

#endif // SENSORDIAGNOSTICWIDGET_H
