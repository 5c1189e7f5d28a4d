// Handlers of the window whose behaviour is not built yet. Each is declared, connected and
// called where the window calls it, and does nothing (or answers what lets the caller go on)
// until its behaviour arrives with the connection, file, mode and sensor-command features.
#include "mainwindow.h"

void MainWindow::switchToEditionMode()
{ }
void MainWindow::switchToMonitoringMode(bool connected)
{
    Q_UNUSED(connected)
}
void MainWindow::switchToReportMode()
{ }
void MainWindow::switchToDiagnosticMode()
{ }
void MainWindow::editionModeToggled(bool toggled)
{
    Q_UNUSED(toggled)
}
void MainWindow::monitoringModeToggled(bool toggled)
{
    Q_UNUSED(toggled)
}
void MainWindow::reportModeToggled(bool toggled)
{
    Q_UNUSED(toggled)
}
void MainWindow::diagnosticModeToggled(bool toggled)
{
    Q_UNUSED(toggled)
}
void MainWindow::changeModeBehavior(KSensor::ActionMode mode, bool flashIncomplete)
{
    Q_UNUSED(mode)
    Q_UNUSED(flashIncomplete)
}
void MainWindow::changeModeBehavior(KSensor::ActionMode mode)
{
    Q_UNUSED(mode)
}
void MainWindow::cancelWelcomeOpened(bool isCancelled)
{
    Q_UNUSED(isCancelled)
}
void MainWindow::incompleteFlashUpdate()
{ }
void MainWindow::readParamsMachineStarted()
{ }
void MainWindow::readParamsMachineFinished()
{ }
void MainWindow::triggerReadFromSensor()
{ }
void MainWindow::completeEditionModeMachine(bool isReading, bool isMonitor)
{
    Q_UNUSED(isReading)
    Q_UNUSED(isMonitor)
}

void MainWindow::connectToSerialSensor(QString port, long baud)
{
    Q_UNUSED(port)
    Q_UNUSED(baud)
}
void MainWindow::connectToEthernetSensor(QString address, ushort port)
{
    Q_UNUSED(address)
    Q_UNUSED(port)
}
void MainWindow::connectToSensor()
{ }
void MainWindow::disconnectFromSensor()
{ }
void MainWindow::connectionToggled(bool serial)
{
    Q_UNUSED(serial)
}
void MainWindow::connexionReady(KConnection *connection)
{
    Q_UNUSED(connection)
}
void MainWindow::connexionLost(KConnection *connection)
{
    Q_UNUSED(connection)
}
void MainWindow::connexionError(QString message)
{
    Q_UNUSED(message)
}
void MainWindow::connexionLostProcessing()
{
    connexionLostProcessing(true);
}
void MainWindow::connexionLostProcessing(bool ask)
{
    Q_UNUSED(ask)
}
void MainWindow::connectionRetryErrorDetected()
{ }
void MainWindow::finishDisconnectMachine()
{ }
void MainWindow::requireLoginPassword()
{ }
void MainWindow::loginSettingMode(QString password)
{
    Q_UNUSED(password)
}
void MainWindow::cancelLoginPassword()
{ }
void MainWindow::passwordFailed()
{ }
void MainWindow::changePassword(QString password)
{
    Q_UNUSED(password)
}
void MainWindow::cancelPassword()
{ }
// Passes while no Ethernet link forbids writing settings.
bool MainWindow::checkEthernetSettingWrite()
{
    return true;
}
// No progress panel yet, so it is never the active window.
bool MainWindow::isProgressPanelActive() const
{
    return false;
}

void MainWindow::newTriggered()
{ }
void MainWindow::newTriggered(SensorTypeInformation::SensorModel model)
{
    Q_UNUSED(model)
}
void MainWindow::saveTriggered()
{ }
void MainWindow::saveAsTriggered()
{ }
void MainWindow::openTriggered()
{ }
void MainWindow::welcomeNewTriggered()
{ }
void MainWindow::welcomeOpenTriggered()
{ }
void MainWindow::welcomeTemplateOpenTriggered(QJsonObject templateObject)
{
    Q_UNUSED(templateObject)
}
void MainWindow::askIfLogReplaying()
{ }
void MainWindow::changeEditionSensorSettings(SafetyData::SafetySensorSettings *settings)
{
    Q_UNUSED(settings)
}
void MainWindow::changeEditionAllAreas(QVector<QSharedPointer<AreaObject>> areas)
{
    Q_UNUSED(areas)
}
void MainWindow::changeSdCardInfo(SDCardSettings info)
{
    Q_UNUSED(info)
}
void MainWindow::recorderStarted()
{ }
void MainWindow::recorderStopped()
{ }
void MainWindow::replayStarted()
{ }
void MainWindow::replayStopped()
{ }
// Nothing unsaved can exist before the file commands: every question is answered "go on".
bool MainWindow::askToSave(const QString &text, const QString &question, bool ask, bool dataSource)
{
    Q_UNUSED(text)
    Q_UNUSED(question)
    Q_UNUSED(ask)
    Q_UNUSED(dataSource)
    return true;
}
void MainWindow::openFile(const QString &path)
{
    Q_UNUSED(path)
}

void MainWindow::actionSensorRebootClicked()
{ }
void MainWindow::completeSensorReboot(bool isOk)
{
    Q_UNUSED(isOk)
}
void MainWindow::defaultSensorClicked(QByteArray subHeader)
{
    Q_UNUSED(subHeader)
}
void MainWindow::completeSensorDefault(bool isOk)
{
    Q_UNUSED(isOk)
}
void MainWindow::changePasswordClicked()
{ }
void MainWindow::opticalWindowAdjustButtonClicked()
{ }
void MainWindow::initOpticalWindowAdjustConnection()
{ }
void MainWindow::xmlFileFormatButtonClicked()
{ }
void MainWindow::prepareTransmitWindow()
{ }
void MainWindow::completeTransmission()
{ }
void MainWindow::failTransmission()
{ }
void MainWindow::startSensorWaiting()
{ }
void MainWindow::finishWriteProcessing()
{ }
void MainWindow::updateZoneReadProgress(ZoneDataArgs args)
{
    Q_UNUSED(args)
}
void MainWindow::notifyStrangeError()
{ }
