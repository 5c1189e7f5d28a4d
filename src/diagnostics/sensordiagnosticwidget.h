#ifndef SENSORDIAGNOSTICWIDGET_H
#define SENSORDIAGNOSTICWIDGET_H

#include "protocol/sensorinformationdata.h"

#include <QPointer>
#include <QWidget>

class ContaminationDiagnosticWidget;
class EncoderDiagnosticWidget;
class IOTable;
class SafetySensor;
class SensorDiagnosticMachine;

namespace SafetyData {
class SafetySensorSettings;
}

// The page of the Diagnostic mode: hands each sensor-information record to the encoder
// diagnostics, the input/output table and the contamination panel, in that order, and starts
// the record stream through its machine. Operations are virtual so that window tests can
// record what the main window asks of the page.
class SensorDiagnosticWidget : public QWidget
{
    Q_OBJECT
public:
    explicit SensorDiagnosticWidget(QWidget *parent = nullptr);

    // Null is ignored.
    virtual void setSensor(SafetySensor *sensor);
    virtual void setSensorSettings(SafetyData::SafetySensorSettings *settings);
    virtual void setSensorInformation(const SensorInformationData &information);
    // Starts the machine unless it runs; a running (waiting) machine is stopped.
    virtual void toggleDiagnosticMachine();
    virtual void stopDiagnosticMachine();

    const SensorInformationData &sensorInformation() const { return m_information; }
    EncoderDiagnosticWidget *encoderDiagnostics() const;
    ContaminationDiagnosticWidget *contaminationDiagnostics() const;
    IOTable *ioTable() const { return m_ioTable; }
    SensorDiagnosticMachine *machine() const;

private:
    SafetyData::SafetySensorSettings *m_settings = nullptr;
    SensorInformationData m_information;
    QPointer<SafetySensor> m_sensor;
    QPointer<EncoderDiagnosticWidget> m_encoder;
    QPointer<ContaminationDiagnosticWidget> m_contamination;
    QPointer<SensorDiagnosticMachine> m_machine;
    IOTable *m_ioTable;
};

#endif // SENSORDIAGNOSTICWIDGET_H
