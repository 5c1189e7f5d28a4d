// Handlers of the window whose behaviour is not built yet. Each is declared, connected and
// called where the window calls it, and does nothing (or answers what lets the caller go on)
// until its behaviour arrives with the connection, file, mode and sensor-command features.
#include "mainwindow.h"

void MainWindow::connexionLostProcessing()
{
    connexionLostProcessing(true);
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
void MainWindow::opticalWindowAdjustButtonClicked()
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
void MainWindow::initSelectImportFileDialogConnection()
{ }

void MainWindow::startSelectImportFile(bool isImportFlag)
{
    Q_UNUSED(isImportFlag)
}

void MainWindow::notifyError(QString error, ReceivedEventArgs args, QByteArray status)
{
    Q_UNUSED(error)
    Q_UNUSED(args)
    Q_UNUSED(status)
}
