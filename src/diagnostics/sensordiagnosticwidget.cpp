/*
 * Lays out the diagnostic page and passes sensor, settings and records on to its parts. The sensor
 * goes to the state machine, which requests the stream; the settings go to the encoder panel and
 * the table; each record goes to both of these and to the contamination panel. The page keeps the
 * latest record itself, so it can be read back at any time.
 */
#include "diagnostics/sensordiagnosticwidget.h"

#include "diagnostics/contaminationdiagnosticwidget.h"
#include "diagnostics/encoderdiagnosticwidget.h"
#include "diagnostics/iotable.h"
#include "diagnostics/sensordiagnosticmachine.h"

#include "link/kconnection.h"
#include "protocol/safetysensor.h"

#include <QHBoxLayout>
#include <QSpacerItem>
#include <QVBoxLayout>

SensorDiagnosticWidget::SensorDiagnosticWidget(QWidget *parent)
    : QWidget(parent), m_ioTable(new IOTable(this))
{
    setWindowTitle(QStringLiteral("Form"));
    resize(590, 201);
    auto *outer = new QHBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(11, 11, 11, 11);
    auto *column = new QVBoxLayout;
    auto *encoderLayout = new QVBoxLayout;
    encoderLayout->setObjectName(QStringLiteral("EncoderLayout"));
    encoderLayout->setContentsMargins(11, 11, 11, 11);
    auto *contaminationLayout = new QVBoxLayout;
    contaminationLayout->setObjectName(QStringLiteral("ContaminationLayout"));
    contaminationLayout->setContentsMargins(11, 11, 11, 11);
    column->addLayout(encoderLayout);
    column->addLayout(contaminationLayout);
    // Takes up spare height, so the two panels stay at the top of the column.
    column->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    outer->addLayout(column);
    m_ioTable->setObjectName(QStringLiteral("diagnosticiotable"));
    // Room for the fixed columns and some history; the table takes whatever width is left.
    // The page shows for a moment beside the monitor's docks when the mode changes, so a
    // wider minimum pushed the window past a 1280-pixel screen.
    m_ioTable->setMinimumWidth(380);
    outer->addWidget(m_ioTable, 1);

    m_encoder = new EncoderDiagnosticWidget(this);
    m_contamination = new ContaminationDiagnosticWidget(this);
    m_machine = new SensorDiagnosticMachine(this);
    encoderLayout->addWidget(m_encoder);
    m_encoder->clearValues();
    contaminationLayout->addWidget(m_contamination);
}

void SensorDiagnosticWidget::setSensor(SafetySensor *sensor)
{
    if (!sensor)
        return;
    m_sensor = sensor;
    // The machine keeps the first sensor it was given, so a later one changes only the page's own
    // pointer.
    if (m_machine)
        m_machine->setSensor(sensor);
}

void SensorDiagnosticWidget::setSensorSettings(SafetyData::SafetySensorSettings *settings)
{
    // Only the pointer is kept here, so the settings object stays in the caller's hands.
    m_settings = settings;
    if (m_encoder)
        m_encoder->setSensorSettings(settings);
    m_ioTable->setSensorSettings(settings);
}

void SensorDiagnosticWidget::setSensorInformation(const SensorInformationData &information)
{
    // Stored before it is handed out, so the panels and sensorInformation() work from the same
    // copy.
    m_information = information;
    // The panels are held in QPointers, which read as null once the widget is deleted; the table
    // is a plain child pointer and is used without a test.
    if (m_encoder)
        m_encoder->setSensorInformation(m_information);
    m_ioTable->setSensorInformation(m_information);
    if (m_contamination)
        m_contamination->setSensorInformation(m_information);
}

void SensorDiagnosticWidget::toggleDiagnosticMachine()
{
    // A machine that reached a final state no longer runs, so the next toggle starts it afresh and
    // asks the sensor again. Only one still waiting for an answer is stopped.
    if (m_machine && !m_machine->isRunning())
        m_machine->start();
    else
        stopDiagnosticMachine();
}

void SensorDiagnosticWidget::stopDiagnosticMachine()
{
    if (m_machine && m_machine->isRunning())
        m_machine->stop();
}

EncoderDiagnosticWidget *SensorDiagnosticWidget::encoderDiagnostics() const
{
    return m_encoder;
}

ContaminationDiagnosticWidget *SensorDiagnosticWidget::contaminationDiagnostics() const
{
    return m_contamination;
}

SensorDiagnosticMachine *SensorDiagnosticWidget::machine() const
{
    return m_machine;
}
