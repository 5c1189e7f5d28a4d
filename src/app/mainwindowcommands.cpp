// The commands the window sends to the sensor through the configuration page, the window
// replacement dialog, the transmission hooks, the XML format description and the zone-read
// progress.
#include "mainwindow.h"

#include "catalogue/firmwareprofile.h"
#include "mainwindowui.h"
#include "modeselection.h"
#include "edition/sensoreditionwidget.h"
#include "windowreplacement/opticalwindowreplacementwidget.h"

#include "areas/regiontype.h"
#include "platform/documentopener.h"
#include "platform/prompts.h"
#include "protocol/safetysensor.h"
#include "widgets/connectionwidget.h"
#include "widgets/operationprogress.h"

#include <QAction>
#include <QApplication>
#include <QToolBar>

void MainWindow::actionSensorRebootClicked()
{
    if (!m_sensor->isConnected())
        return;
    if (Prompts::question(this, QCoreApplication::applicationName(),
                          tr("Sensor will reboot.") + QStringLiteral("\n\n")
                              + tr("Do you want to continue?"),
                          QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes)
        editionPage()->startRebootMachine();
}

void MainWindow::completeSensorReboot(bool isOk)
{
    if (!isOk) {
        Prompts::warning(this, QCoreApplication::applicationName(),
                         tr("Sensor is operating normally. Restart request is ignored."));
        return;
    }
    connexionLostProcessing(false);
    Prompts::information(this, QCoreApplication::applicationName(), tr("Sensor is rebooting."));
    switchToWelcomeWindow();
}

void MainWindow::defaultSensorClicked(QByteArray subHeader)
{
    if (!m_sensor->isConnected())
        return;
    if (Prompts::question(this, QCoreApplication::applicationName(),
                          tr("Sensor will be initialized.") + QStringLiteral("\n\n")
                              + tr("Do you want to continue?"),
                          QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        != QMessageBox::Yes)
        return;
    m_progressPanel->updateSensorImage();
    m_progressPanel->setPeerType(OperationProgress::SensorPeer);
    m_progressPanel->setTitle(tr("Initializing in factory default state..."));
    m_progressPanel->setDirection(OperationProgress::Sending);
    m_progressPanel->setIndeterminate();
    m_progressPanel->show();
    editionPage()->startDefaultMachine(subHeader);
}

void MainWindow::completeSensorDefault(bool isOk)
{
    m_progressPanel->hide();
    m_connectionWidget->progressPanel()->hide();
    connexionLostProcessing(false);
    if (isOk)
        Prompts::information(this, QCoreApplication::applicationName(),
                             tr("Sensor is initialized."));
    else
        Prompts::warning(this, QCoreApplication::applicationName(),
                         tr("Sensor initialization process failed."));
    switchToWelcomeWindow();
}

void MainWindow::opticalWindowAdjustButtonClicked()
{
    m_connectionWidget->setReconnectOnLoss(false);
    pauseStreams(true);
    if (m_editionPage)
        m_editionPage->clearMeasurementPlot();
    // The profile of the connected sensor, which may differ from the project's pair.
    m_windowReplacementDialog->attachSensor(
        QPointer<SafetySensor>(m_sensor.get()),
        FirmwareProfile::of(m_sensor->versionType(), int(m_sensor->model())));
    m_windowReplacementDialog->show();
    m_windowReplacementDialog->raise();
    m_windowReplacementDialog->activateWindow();
}

QString MainWindow::xmlFormatLanguageCode() const
{
    if (ui->actionJapanese->isChecked())
        return QStringLiteral("jp");
    if (ui->actionEnglish->isChecked())
        return QStringLiteral("en");
    if (ui->actionChinese->isChecked())
        return QStringLiteral("zh");
    if (ui->actionDeutsch->isChecked())
        return QStringLiteral("de");
    return QString();
}

void MainWindow::xmlFileFormatButtonClicked()
{
    const auto open = [this](const QString &code) {
        return DocumentOpener::open(programFolder() + QStringLiteral("/format/")
                                    + QStringLiteral("XMLFileFormat_%1").arg(code)
                                    + QStringLiteral(".pdf"));
    };
    const QString code = xmlFormatLanguageCode();
    const QString english = QStringLiteral("en");
    if (open(code) || (code != english && open(english)))
        return;
    Prompts::instance()->message(IPrompter::Critical, this, QCoreApplication::applicationName(),
                                 tr("XML file format could not be opened."), QMessageBox::Ok,
                                 QMessageBox::Ok);
}

void MainWindow::updateZoneReadProgress(ZoneDataArgs args)
{
    if (!m_progressPanel->isVisible())
        return;
    // The record's number counts the zones of one kind; 0 starts the next kind.
    if (args.number == 0) {
        switch (args.regionType) {
        case RegionType::ReferenceRegionType:
            m_progressPanel->setMessage(tr("Reading the reference areas."));
            break;
        case RegionType::ProtectionRegionType:
            m_progressPanel->setMessage(tr("Reading the protection areas."));
            break;
        case RegionType::WarningRegionType:
            m_progressPanel->setMessage(tr("Reading the warning areas."));
            break;
        case RegionType::MutingRegionType:
            m_progressPanel->setMessage(tr("Reading the muting areas."));
            break;
        default:
            break;
        }
    }
    if (!m_progressPanel->isIndeterminate())
        m_progressPanel->setValue(args.number);
}

void MainWindow::removeCloseButton()
{
    if (!windowFlags().testFlag(Qt::WindowCloseButtonHint))
        return;
    const bool shown = isVisible();
    setWindowFlags(windowFlags() & ~Qt::WindowCloseButtonHint);
    if (shown)
        show();
}

void MainWindow::prepareTransmitWindow()
{
    applyMenuLock(false);
    for (QAction *action : { ui->action_New, ui->action_Open, ui->action_Save, ui->actionSave_As })
        action->setEnabled(false);
    m_modeBar->setEnabled(false);
    ui->versionToolBar->setEnabled(false);
    ui->modelToolBar->setEnabled(false);
    removeCloseButton();
}

void MainWindow::startSensorWaiting()
{
    if (m_sensor->isConnected())
        connexionLostProcessing(false);
}

void MainWindow::completeTransmission()
{
    m_internalEditionSwitch = true;
    editionPage()->resetArrowSteps();
    editionPage()->resetChangeState();
    switchToWelcomeWindow();
    m_internalEditionSwitch = false;
    restoreCloseButton();
    editionPage()->setSensorConnected(false);
}

void MainWindow::failTransmission()
{
    editionPage()->resetArrowSteps();
    switchToWelcomeWindow();
    restoreCloseButton();
}

void MainWindow::finishWriteProcessing(SafetyProtocolCommand::ConfirmStatus status)
{
    // Only a discarded write comes back here to edit on.
    if (status != SafetyProtocolCommand::Discard)
        return;
    m_modeBar->setEnabled(true);
    editionPage()->returnToEdition();
    applyMenuLock(true);
    connexionLostProcessing(false);
}
