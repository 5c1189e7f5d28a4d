/*
 * Puts the scan-log tool box at the left of the monitor page and stands between it and the main
 * window. Calls from outside, such as the sensor, live scans and error-distance settings, go down
 * to the tool box. The tool box's record and playback signals go out again as the widget's own,
 * and the recorder's messages become prompts. A request for a log file comes back here, where the
 * user picks the file the player then opens.
 */
#include "sensormonitorwidget.h"

#include "link/kconnection.h"
#include "logs/logplayerwidget.h"
#include "logs/logrecorderwidget.h"
#include "monitor/monitortoolbox.h"
#include "platform/prompts.h"
#include "protocol/safetysensor.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHBoxLayout>

SensorMonitorWidget::SensorMonitorWidget(QWidget *parent)
    : QWidget(parent), m_toolBox(new MonitorToolBox(this))
{
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(m_toolBox);
    layout->addStretch(1);
    m_toolBox->setMaximumWidth(340);
    connect(m_toolBox, &MonitorToolBox::recordStarted, this, &SensorMonitorWidget::recordStarted);
    connect(m_toolBox, &MonitorToolBox::recordStopped, this, &SensorMonitorWidget::recordStopped);
    connect(m_toolBox, &MonitorToolBox::measureFileOpened, this,
            &SensorMonitorWidget::askForMeasurementFile);
    connect(m_toolBox, &MonitorToolBox::measurementStarted, this,
            &SensorMonitorWidget::measurementPlayStarted);
    connect(m_toolBox, &MonitorToolBox::measurementStopped, this,
            &SensorMonitorWidget::measurementPlayEnded);
    // Copied into both connections below. The first argument of each recorder signal is dropped,
    // since the application name serves as the title.
    const auto showMessage = [this](IPrompter::Kind kind, const QString &text) {
        Prompts::instance()->message(kind, this, QCoreApplication::applicationName(), text,
                                     QMessageBox::Ok, QMessageBox::Ok);
    };
    connect(m_toolBox->recorder(), &LogRecorderWidget::information, this,
            [showMessage](const QString &, const QString &text) {
                showMessage(IPrompter::Information, text);
            });
    connect(m_toolBox->recorder(), &LogRecorderWidget::error, this,
            [showMessage](const QString &, const QString &text) {
                showMessage(IPrompter::Critical, text);
            });
}

void SensorMonitorWidget::createDocks(QMainWindow *window, QMenu *windowMenu)
{
    Q_UNUSED(window)
    Q_UNUSED(windowMenu)
}

void SensorMonitorWidget::setSensor(SafetySensor *sensor)
{
    m_sensor = sensor;
    m_toolBox->setSensor(sensor);
}

bool SensorMonitorWidget::openMeasurementFile(const QString &path)
{
    // The tool box changes its page before the file is read, so that page stays in front even when
    // openFile() returns false.
    m_toolBox->setCurrentIndex(2);
    return m_toolBox->openFile(path);
}

void SensorMonitorWidget::setLogPlayerOpenEnabled(bool enabled)
{
    // False changes nothing: the button is not disabled from here.
    if (enabled)
        m_toolBox->player()->enableOpenButton();
}

void SensorMonitorWidget::measurementReady(const SafetyLogData &log)
{
    // The recorders test the protection outputs of the monitored area; until the monitor page
    // knows the area's protection count, every output counts.
    SafetyLogData scan = log;
    // Filled in on the copy, so the caller's log stays as it is: with a count of 0 and 4
    // protection lamps the recorders get 4, while a count of 2 stays 2.
    if (scan.status.logLastAreaUseProtectionCount() == 0)
        scan.status.setLogLastAreaUseProtectionCount(scan.status.monitorProtectionLamp().size());
    m_toolBox->addData(scan);
}

void SensorMonitorWidget::stopRecording()
{
    m_toolBox->stopRecording();
}

bool SensorMonitorWidget::isRecording() const
{
    return m_toolBox->isRecording();
}

void SensorMonitorWidget::setRecordersEnabled(bool enabled)
{
    m_toolBox->setRecordersEnabled(enabled);
}

void SensorMonitorWidget::setErrDistThreshold(int threshold)
{
    m_toolBox->setErrDistThreshold(threshold);
}

void SensorMonitorWidget::setErrDistLimit(long limit)
{
    m_toolBox->setErrDistLimit(limit);
}

void SensorMonitorWidget::askForMeasurementFile()
{
    const QString path = Prompts::instance()->openFileName(
        this, tr("Open measurement file"), QString(), tr("Log File (*.dsx *.dslx)"));
    // A cancelled dialog gives an empty path and skips the read; like a file that cannot be
    // opened, it gives the open button back for another try.
    if (path.isEmpty() || !m_toolBox->openFile(path))
        m_toolBox->player()->enableOpenButton();
}
