// The commands the window sends to the sensor through the configuration page, the window
// replacement dialog, the transmission hooks and the zone-read progress.
#include "mainwindow.h"

#include "catalogue/firmwareprofile.h"
#include "edition/sensoreditionwidget.h"
#include "mainwindowui.h"
#include "menustates.h"
#include "modepages.h"
#include "modeselection.h"
#include "sensorsession.h"
#include "sessionlifecycle.h"
#include "windowreplacement/opticalwindowreplacementwidget.h"

#include "areas/regiontype.h"
#include "platform/prompts.h"
#include "protocol/safetysensor.h"
#include "widgets/connectionwidget.h"
#include "widgets/operationprogress.h"

#include <QAction>
#include <QApplication>
#include <QToolBar>

// Nothing is sent unless the user presses Yes: No is the default button, so a stray Enter cancels.
// The configuration page runs the reboot, and completeSensorReboot holds the window's reaction to
// its outcome.
void MainWindow::actionSensorRebootClicked()
{
    if (!m_sensor->isConnected())
        return;
    if (Prompts::question(this, QCoreApplication::applicationName(),
                          tr("Sensor will reboot.") + QStringLiteral("\n\n")
                              + tr("Do you want to continue?"),
                          QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes)
        m_pages->edition()->startRebootMachine();
}

// A refused restart leaves the session as it is, so the user can go on working. An accepted one
// ends the session first, then tells the user and goes back to the welcome page.
void MainWindow::completeSensorReboot(bool isOk)
{
    if (!isOk) {
        Prompts::warning(this, QCoreApplication::applicationName(),
                         tr("Sensor is operating normally. Restart request is ignored."));
        return;
    }
    m_lifecycle->connexionLostProcessing(false);
    Prompts::information(this, QCoreApplication::applicationName(), tr("Sensor is rebooting."));
    switchToWelcomeWindow();
}

// Asks as the reboot does, with No as the default. The progress panel is touched only after Yes,
// so a cancelled request leaves no trace, and subHeader is handed on unchanged.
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
    // The panel is shared by several operations, so it is filled in completely before show();
    // otherwise the picture or title of the last operation could appear. Being indeterminate, it
    // also makes updateZoneReadProgress leave its value alone.
    m_session->progressPanel()->updateSensorImage();
    m_session->progressPanel()->setPeerType(OperationProgress::SensorPeer);
    m_session->progressPanel()->setTitle(tr("Initializing in factory default state..."));
    m_session->progressPanel()->setDirection(OperationProgress::Sending);
    m_session->progressPanel()->setIndeterminate();
    m_session->progressPanel()->show();
    m_pages->edition()->startDefaultMachine(subHeader);
}

// The session ends whether the initialization worked or not; only the message differs. Both
// progress panels are hidden first so that neither stays up beside the message.
void MainWindow::completeSensorDefault(bool isOk)
{
    m_session->progressPanel()->hide();
    m_session->connectionWidget()->progressPanel()->hide();
    m_lifecycle->connexionLostProcessing(false);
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
    // The procedure reboots the sensor, and that loss must not start a reconnection.
    // initOpticalWindowAdjustConnection turns reconnecting on again when the procedure is left.
    m_session->connectionWidget()->setReconnectOnLoss(false);
    m_session->pauseStreams(true);
    // madeEdition() is tested because the configuration page is made on first need; a page not
    // made yet has no plot to clear.
    if (m_pages->madeEdition())
        m_pages->madeEdition()->clearMeasurementPlot();
    // The profile of the connected sensor, which may differ from the project's pair.
    m_windowReplacementDialog->attachSensor(
        QPointer<SafetySensor>(m_sensor),
        FirmwareProfile::of(m_sensor->versionType(), int(m_sensor->model())));
    m_windowReplacementDialog->show();
    m_windowReplacementDialog->raise();
    m_windowReplacementDialog->activateWindow();
}

// For example, a protection record with number 0 sets the protection message and the value 0;
// number 3 of the same kind keeps that message and moves the value to 3. A hidden panel ignores
// the record.
void MainWindow::updateZoneReadProgress(ZoneDataArgs args)
{
    if (!m_session->progressPanel()->isVisible())
        return;
    // The record's number counts the zones of one kind; 0 starts the next kind.
    if (args.number == 0) {
        switch (args.regionType) {
        case RegionType::ReferenceRegionType:
            m_session->progressPanel()->setMessage(tr("Reading the reference areas."));
            break;
        case RegionType::ProtectionRegionType:
            m_session->progressPanel()->setMessage(tr("Reading the protection areas."));
            break;
        case RegionType::WarningRegionType:
            m_session->progressPanel()->setMessage(tr("Reading the warning areas."));
            break;
        case RegionType::MutingRegionType:
            m_session->progressPanel()->setMessage(tr("Reading the muting areas."));
            break;
        default:
            break;
        }
    }
    if (!m_session->progressPanel()->isIndeterminate())
        m_session->progressPanel()->setValue(args.number);
}

// Locks the window while a configuration is written. finishWriteProcessing lifts the lock for a
// discarded write; completeTransmission and failTransmission bring back the close button.
void MainWindow::prepareTransmitWindow()
{
    m_menus->applyMenuLock(false);
    for (QAction *action : { ui->action_New, ui->action_Open, ui->action_Save, ui->actionSave_As })
        action->setEnabled(false);
    m_modeBar->setEnabled(false);
    m_menus->setSelectorBarsEnabled(false);
    // Qt hides a visible window when its flags change, hence the show() afterwards. A window that
    // was hidden stays hidden, and one without the button is left alone.
    if (windowFlags().testFlag(Qt::WindowCloseButtonHint)) {
        const bool shown = isVisible();
        setWindowFlags(windowFlags() & ~Qt::WindowCloseButtonHint);
        if (shown)
            show();
    }
}

void MainWindow::startSensorWaiting()
{
    if (m_sensor->isConnected())
        m_lifecycle->connexionLostProcessing(false);
}

// The change state is reset only here: after failTransmission the edits still count as not sent.
void MainWindow::completeTransmission()
{
    m_pages->edition()->resetArrowSteps();
    m_pages->edition()->resetChangeState();
    switchToWelcomeWindow();
    m_lifecycle->restoreCloseButton();
    m_pages->edition()->setSensorConnected(false);
}

void MainWindow::failTransmission()
{
    m_pages->edition()->resetArrowSteps();
    switchToWelcomeWindow();
    m_lifecycle->restoreCloseButton();
}

// For a discarded write the page returns to editing and the menus are unlocked before the session
// is ended.
void MainWindow::finishWriteProcessing(SafetyProtocolCommand::ConfirmStatus status)
{
    // Only a discarded write comes back here to edit on.
    if (status != SafetyProtocolCommand::Discard)
        return;
    m_modeBar->setEnabled(true);
    m_pages->edition()->returnToEdition();
    m_menus->applyMenuLock(true);
    m_lifecycle->connexionLostProcessing(false);
}
