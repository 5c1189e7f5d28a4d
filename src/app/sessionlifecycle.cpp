/*
 * Runs a sensor link from connect to loss and keeps the window in step with it. A connect from the
 * welcome page ends in takeConnection() or showConnectionError(); a taken link starts the version
 * read, and finishVersionRead() enters the checked mode or drops the link. Losses, unplugging and
 * window closing meet in connexionLostProcessing() or handleLostConnection(), which lead, at once
 * or after the disconnection machine, to resetDisconnectedState(). Flags such as m_lossTold,
 * m_closePending and previousMode carry what one step knows to a later one.
 */
#include "sessionlifecycle.h"

#include "edition/sensoreditionwidget.h"
#include "mainwindowui.h"
#include "menustates.h"
#include "modeflags.h"
#include "modepages.h"
#include "modeselection.h"
#include "modeswitcher.h"
#include "monitor/sensormonitormachine.h"
#include "monitor/sensormonitorwidget.h"
#include "projectfilecommands.h"
#include "reportmode/reportwidget.h"
#include "sensorsession.h"
#include "statusbarindicators.h"
#include "welcomewindowwidget.h"
#include "windowreplacement/opticalwindowreplacementwidget.h"

#include "catalogue/companywebsiteurls.h"
#include "catalogue/pluginsmanager.h"
#include "diagnostics/sensordiagnosticwidget.h"
#include "link/kconnection.h"
#include "link/kserialconnection.h"
#include "platform/devicewatcher.h"
#include "platform/prompts.h"
#include "protocol/disconnectionmachine.h"
#include "protocol/safetyprotocol.h"
#include "protocol/safetysensor.h"
#include "protocol/settingscollectionmachine.h"
#include "protocol/versionreadmachine_v2.h"
#include "widgets/connectionwidget.h"
#include "widgets/operationprogress.h"

#include <QAction>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QStackedWidget>

SessionLifecycle::SessionLifecycle(const Parts &parts, QMainWindow *window)
    : WindowCollaborator(parts, window),
      m_modes(parts.modes),
      m_welcomePage(parts.welcomePage),
      m_windowReplacementDialog(parts.windowReplacementDialog),
      m_window(window)
{
    setObjectName(QStringLiteral("sessionLifecycle"));
    ConnectionWidget *link = m_session->connectionWidget();
    connect(link, &ConnectionWidget::connexionReady, this, &SessionLifecycle::takeConnection);
    connect(link, &ConnectionWidget::connexionLost, this, &SessionLifecycle::handleLostConnection);
    connect(link, &ConnectionWidget::connexionError, this, &SessionLifecycle::showConnectionError);
    connect(link, &ConnectionWidget::serialDeviceRemoved, this,
            &SessionLifecycle::handleSerialUnplug);
    connect(m_session->deviceWatcher(), &DeviceWatcher::devicesChanged, this,
            &SessionLifecycle::handleDeviceChange);
    connect(m_session, &SensorSession::loginStarted, this,
            [this] { m_flags.incompleteNoticeShown = m_flags.editionEntered = false; });
    connect(m_session, &SensorSession::loginCancelled, this, [this] {
        cancelLoginPassword();
        m_flags.incompleteNoticeShown = m_flags.editionEntered = false;
    });
    connect(m_session->disconnectionMachine(), &QStateMachine::finished, this,
            &SessionLifecycle::finishDisconnectMachine);
    connect(m_session->versionReadMachine(), &VersionReadMachine_V2::versionReadFinished, this,
            &SessionLifecycle::finishVersionRead);
    connect(m_sensor, &SafetySensor::retryCountError, this,
            &SessionLifecycle::connectionRetryErrorDetected);
    connect(m_sensor, &SafetySensor::behavingStrangeError, this,
            &SessionLifecycle::notifyStrangeError);
    connect(m_welcomePage, &WelcomeWindowWidget::connectToSerialSensor, this,
            &SessionLifecycle::openSerialLink);
    connect(m_welcomePage, &WelcomeWindowWidget::connectToEthernetSensor, this,
            &SessionLifecycle::openEthernetLink);
    // False skips the setting-mode warning and the disconnection machine, so the link is torn down
    // at once.
    connect(m_files, &ProjectFileCommands::disconnectionWanted, this,
            [this] { connexionLostProcessing(false); });
    // The dialog is optional, so each use of the pointer below tests it first.
    if (m_windowReplacementDialog)
        connect(m_windowReplacementDialog, &OpticalWindowReplacementWidget::OWR_hideEvent, this,
                &SessionLifecycle::initOpticalWindowAdjustConnection);
}

void SessionLifecycle::closeAfterDisconnection()
{
    // Set before the call, which reads it on its way out. A direct teardown sets m_closeConfirmed
    // before this method returns; if the disconnection machine is started instead,
    // finishDisconnectMachine() confirms and closes the window later.
    m_closePending = true;
    connexionLostProcessing(true);
}

void SessionLifecycle::openSerialLink(QString port, long baud)
{
    // Held around the whole serial attempt: a failure reported while reconnect() runs finds the
    // flag set in showConnectionError() and leads back to the welcome page.
    m_flags.connectingFromWelcome = true;
    ui->actionSerial_connection->setChecked(true);
    m_session->connectionWidget()->selectSerialDevice(port);
    m_session->connectionWidget()->setSerialBaudRate(int(baud));
    m_modeBar->setMonitorChecked(true, true);
    if (m_pages->madeEdition())
        m_pages->madeEdition()->resetChangeState();
    m_session->connectionWidget()->reconnect(ConnectionWidget::SerialKind);
    m_flags.connectingFromWelcome = false;
    ui->actionDisconnect->setEnabled(true);
}

void SessionLifecycle::openEthernetLink(QString address, ushort port)
{
    m_flags.connectingFromWelcome = true;
    ui->actionEthernet_connection->setChecked(true);
    m_session->connectionWidget()->setEthernetAddress(address);
    m_session->connectionWidget()->setEthernetPort(port);
    m_modeBar->setMonitorChecked(true, true);
    if (m_pages->madeEdition())
        m_pages->madeEdition()->resetChangeState();
    // The TCP connect ends later, in takeConnection or showConnectionError, which clear the flag:
    // a connect that fails must still lead back to the welcome page.
    m_session->connectionWidget()->reconnect(ConnectionWidget::EthernetKind);
    ui->actionDisconnect->setEnabled(true);
}

void SessionLifecycle::takeConnection(KConnection *connection)
{
    // The attempt has ended, so a later failure must not lead to the welcome page on its account,
    // and a loss told earlier no longer silences the next message.
    m_flags.connectingFromWelcome = false;
    m_lossTold = false;
    m_sensor->setConnection(connection);
    // Asked of the sensor after it got the link: the window shows a connection if the sensor
    // reports one, while the version read further down starts in either case.
    if (m_sensor->isConnected()) {
        m_catalogue->setConnectionType(connection->connectionType());
        m_flags.incompleteNoticeShown = m_flags.editionEntered
            = m_flags.incompleteNoticeShownOutside = false;
        m_session->connectionWidget()->setConnectionType(
            connection->connectionType() == KEthernetConnectionType ? ConnectionWidget::EthernetKind
                                                                    : ConnectionWidget::SerialKind);
        ui->actionDisconnect->setEnabled(true);
        // Pages made later take the link's state when they are made.
        if (m_pages->madeMonitor())
            m_pages->madeMonitor()->setRecordersEnabled(true);
        if (m_pages->madeEdition()) {
            m_pages->madeEdition()->setTeachingEnabled(true);
            m_pages->madeEdition()->setSensorConnected(true);
        }
        if (m_pages->madeReport())
            m_pages->madeReport()->setSensor(m_sensor);
        m_status->refreshIdentity();
        m_status->refreshConnection();
        m_files->copySensorIdentityToFileRegistry();
        m_menus->setSelectorBarsEnabled(false);
        // A serial port can vanish, so its name is watched; resetDisconnectedState() replaces it
        // with an empty name.
        if (connection->connectionType() == KSerialConnectionType)
            m_session->deviceWatcher()->watchPort(connection->deviceName());
    }
    // Stays locked until resetDisconnectedState() enables the same three entries, so the menu
    // cannot open a second link over this one.
    ui->menuInterfaces->menuAction()->setEnabled(false);
    ui->actionSerial_connection->setEnabled(false);
    ui->actionEthernet_connection->setEnabled(false);
    // What was queued earlier must not mix with the version read, so it goes before the read
    // starts.
    m_sensor->clearProtocolQueues();
    if (m_session->versionReadMachine()->isRunning())
        m_session->versionReadMachine()->stop();
    m_session->versionReadMachine()->startVersionRead(connection);
    m_session->versionReadMachine()->start();
}

// Turns the version read's result into the next state. A rejected or silent sensor is reported and
// its link dropped, any other result short of Identified ends here without a message, and an
// identified sensor fills the catalogue before the checked mode is entered.
void SessionLifecycle::finishVersionRead()
{
    VersionReadMachine_V2 *read = m_session->versionReadMachine();
    const int outcome = read->resultCode();
    if (outcome == VersionReadMachine_V2::UnsupportedVersionType
        || outcome == VersionReadMachine_V2::NotIdentified) {
        showVersionRejected(outcome);
        return;
    }
    if (outcome == VersionReadMachine_V2::NoAnswer) {
        showSensorSilent();
        return;
    }
    if (outcome != VersionReadMachine_V2::Identified)
        return;

    if (read->isFlashUpdateIncomplete())
        m_modes->incompleteFlashUpdate();
    const GeneralSetting identity = read->generalSetting();
    // Stored before pairIdentified and the mode switch, so whatever they run already finds this
    // sensor's identity in the catalogue.
    m_catalogue->setFirmwareVersion(identity.firmwareVersion());
    m_catalogue->setProductName(identity.sensorModel());
    emit pairIdentified(read->modelValue(), read->versionValue());
    m_sensor->unsetUnsupportConnection();

    // previousMode holds 0 for configuration, 1 for monitor, 2 for report and 3 for diagnostic,
    // the codes cancelLoginPassword() goes back to. Report and diagnostic are not entered from
    // here.
    if (m_modeBar->isMonitorChecked()) {
        m_menus->applyConnectionModeActions();
        m_modes->switchToMonitoringMode(true);
        m_flags.previousMode = 1;
    } else if (m_modeBar->isConfigurationChecked()) {
        m_flags.skipReadQuestion = !m_sensor->isConnected();
        m_modes->switchToEditionMode();
        m_flags.previousMode = 0;
    }
    // Compared in lower case, so a model name starting with "ZEB" or "Zeb" matches as well.
    if (m_sensor->isConnected()
        && identity.sensorModel().toLower().startsWith(QLatin1String("zeb")))
        emit sensorIdentified(identity);
    m_modes->warnIncompleteOutsideConfiguration();
    m_modeBar->setEnabled(true);

    if (!m_sensor->isConnected())
        return;
    // Connected and not serial means Ethernet. A firmware that takes no settings over Ethernet is
    // not sent the mode shift.
    const bool ethernet = !m_session->isSerialLink();
    if (ethernet && !m_catalogue->isSettingWriteEtherConnectionEnable())
        return;
    if (m_modeBar->isMonitorChecked())
        m_sensor->shiftToNormalMode();
}

// The text is HTML, since it holds line breaks as tags and, for a valid site, a clickable address.
// The sensor's link is dropped after the message, and the welcome page comes last.
void SessionLifecycle::showVersionRejected(int outcome)
{
    QString text = outcome == VersionReadMachine_V2::UnsupportedVersionType
        ? QCoreApplication::translate(
              "MainWindow", "This application is not compatible with the connected sensor version.")
            + QStringLiteral("<br>")
            + QCoreApplication::translate("MainWindow",
                                          "Update the application to the latest version.")
        : QCoreApplication::translate("MainWindow", "The connected sensor is not supported.")
            + QStringLiteral("<br>")
            + QCoreApplication::translate("MainWindow", "Please check the sensor sepcification.");
    const QUrl site = CompanyWebsiteUrls().url(m_welcomePage->languageCode());
    if (site.isValid() && !site.isEmpty()) {
        // Escaped because it goes into the markup twice, as target and as visible text: an
        // ampersand, for example, would otherwise be read as the start of an entity. One arg()
        // call fills both places.
        const QString address = site.toString().toHtmlEscaped();
        text += QStringLiteral("<br><a href=\"%1\">%1</a>").arg(address);
    }
    Prompts::warning(m_window, QCoreApplication::applicationName(), text);
    connexionLostProcessing(false);
    emit welcomePageWanted();
}

// Not one byte came back to either version request: the sensor is off, restarting, on
// another address or not a sensor at all, so the user is told that it did not answer rather
// than that it is unknown or that the link failed.
void SessionLifecycle::showSensorSilent()
{
    Prompts::warning(m_window, QCoreApplication::applicationName(),
                     QCoreApplication::translate("MainWindow", "The sensor does not respond.")
                         + QLatin1Char('\n')
                         + QCoreApplication::translate(
                             "MainWindow",
                             "Check the power supply and the cable of the sensor, then "
                             "connect again."));
    connexionLostProcessing(false);
    emit welcomePageWanted();
}

// Ends a session in one of two ways. With ask set, a connected sensor in configuration mode goes
// through the disconnection machine, and finishDisconnectMachine() does the teardown later. In the
// other cases the state of the mode being left is settled first, then resetDisconnectedState()
// runs and the identity is cleared, all before the method returns.
void SessionLifecycle::connexionLostProcessing(bool ask)
{
    const bool windowReplacementActive
        = m_windowReplacementDialog && m_windowReplacementDialog->isActiveWindow();
    // An active transmission or an active window replacement dialog rules the disconnection
    // machine out, as does a sensor that is no longer connected.
    if (ask && m_modeBar->isConfigurationChecked()
        && !(m_pages->madeEdition() && m_pages->madeEdition()->isTransmitEditionActive())
        && m_sensor->isConnected() && !windowReplacementActive) {
        if (m_session->disconnectionMachine() && !m_session->disconnectionMachine()->isRunning()) {
            if (m_window->windowFlags().testFlag(Qt::WindowCloseButtonHint))
                Prompts::warning(
                    m_window, QCoreApplication::applicationName(),
                    QCoreApplication::translate("MainWindow", "Sensor is in setting mode.")
                        + QStringLiteral("\n\n")
                        + QCoreApplication::translate(
                            "MainWindow",
                            "Normal operation will continue with the previous "
                            "settings if the sensor is disconnected."));
            m_session->disconnectionMachine()->setForcePause(
                m_pages->madeEdition() && m_pages->madeEdition()->isAreaEditionActive());
            m_session->disconnectionMachine()->start();
        } else if (m_session->disconnectionMachine()) {
            // A second request while the machine runs stops it rather than starting it again.
            m_session->disconnectionMachine()->stop();
        }
        return;
    }

    if (m_modeBar->isConfigurationChecked()) {
        // Open is enough, active or not (the user may be looking at another window): a
        // procedure left waiting for a link that is gone would hang until its own time-out.
        // Its failure names no cause, so the window adds it.
        if (m_windowReplacementDialog && m_windowReplacementDialog->isVisible()
            && m_windowReplacementDialog->forceDisconnectedEvent())
            warnConnectionFailed();
        m_menus->applyStateSet(MenuStates::StateSet::ConfigurationOffline);
        m_flags.previousMode = 0;
    } else if (m_modeBar->isMonitorChecked()) {
        // The recording is stopped before the scans are paused and the recorders disabled.
        if (m_pages->madeMonitor() && m_pages->madeMonitor()->isRecording())
            m_pages->madeMonitor()->stopRecording();
        m_sensor->pauseMeasurement();
        if (m_pages->madeMonitor())
            m_pages->madeMonitor()->setRecordersEnabled(false);
        m_menus->applyStateSet(MenuStates::StateSet::MonitorOffline);
        m_flags.previousMode = 1;
    } else if (m_modeBar->isReportChecked() || m_modeBar->isDiagnosticChecked()) {
        // Read before Monitor is checked: afterwards the mode bar can no longer tell that
        // Diagnostic was on, and its information stream would not be paused.
        const bool diagnostic = m_modeBar->isDiagnosticChecked();
        m_modeBar->setMonitorChecked(true, true);
        m_modes->switchToMonitoringMode(false);
        m_menus->setFileActionsEnabled(false, true);
        m_menus->applyStateSet(MenuStates::StateSet::MonitorOffline);
        if (diagnostic)
            m_sensor->pauseSensorInformation();
        m_flags.previousMode = 1;
    }
    resetDisconnectedState();
    m_menus->setFileActionsEnabled(false, false);
    // Empty strings undo what finishVersionRead() stored, so the catalogue does not go on
    // answering for the sensor that left.
    m_catalogue->setFirmwareVersion(QString());
    m_catalogue->setProductName(QString());
    if (m_pages->madeMonitor())
        m_pages->madeMonitor()->setRecordersEnabled(false);
    // Just the mark here; closing the window is left to the later path, in
    // finishDisconnectMachine().
    if (m_closePending)
        m_closeConfirmed = true;
}

// Second half of the orderly way out of the setting mode, reached when the disconnection machine
// comes to its final state.
void SessionLifecycle::finishDisconnectMachine()
{
    m_menus->applyStateSet(MenuStates::StateSet::ConfigurationOffline);
    // Worked out before the reset changes the link's state. The first test matters because
    // isSerialLink() is also false when there is no link, which would otherwise pass for Ethernet.
    const bool ethernet
        = m_session->connectionWidget()->currentConnection() && !m_session->isSerialLink();
    resetDisconnectedState();
    if (ethernet)
        m_session->connectionWidget()->closeTcpDevice();
    if (m_closePending) {
        m_closeConfirmed = true;
        m_window->close();
    }
}

// Brings sensor, machines, pages and menus to the state without a link. Order matters: the
// machines and the pending timer stop first, then the controls change, and the sensor gives up its
// link after the machines that work over it have been stopped. It also runs when no link was
// taken, for example after a failed connect, so each step must bear being repeated. Pages that
// were not made are skipped.
void SessionLifecycle::resetDisconnectedState()
{
    if (m_session->isSerialLink())
        m_session->connectionWidget()->setSerialConnected(false);
    m_session->deviceWatcher()->watchPort(QString());

    if (m_session->versionReadMachine()->isRunning()) {
        emit m_session->versionReadMachine()->nextFinishedState();
        m_session->versionReadMachine()->stop();
    }
    // The casts give both pointers one type, which the initializer list needs. stop() raises
    // stopped and not finished, so finishDisconnectMachine(), which calls this method, is not
    // entered again.
    for (QStateMachine *machine : { static_cast<QStateMachine *>(m_session->disconnectionMachine()),
                                    static_cast<QStateMachine *>(m_session->readMachine()) }) {
        if (machine && machine->isRunning())
            machine->stop();
    }
    // A page not made yet runs no machine.
    if (m_pages->madeEdition())
        m_pages->madeEdition()->stopMachines();
    if (m_pages->madeMonitor())
        m_pages->madeMonitor()->stopMonitorMachine();
    if (m_pages->madeDiagnostic())
        m_pages->madeDiagnostic()->stopDiagnosticMachine();
    m_sensor->stopMachines();
    // Stopped before Report and Diagnostic are disabled below; a pending timeout could otherwise
    // enable them again with no sensor.
    m_session->monitorEnableTimer()->stop();
    m_flags.modesAwaitMonitorRead = false;
    m_flags.monitorReadRunning = false;

    m_modeBar->setReportEnabled(false);
    m_modeBar->setDiagnosticEnabled(false);
    // Configuration, and further down Monitor, stay open to the user because both can be used
    // without a sensor.
    m_modeBar->setConfigurationEnabled(true);
    for (QAction *action :
         { ui->actionInitialize, ui->actionInitialize_with_Ethernet, ui->actionPassword_Change,
           ui->actionOpticalWindowAdjust, ui->actionSensor_reboot })
        action->setEnabled(false);
    m_pages->setReadFromSensorEnabled(true);
    for (QAction *action : { ui->menuInterfaces->menuAction(), ui->actionSerial_connection,
                             ui->actionEthernet_connection })
        action->setEnabled(true);
    // While the transmit page is in use the edition page is not told of the loss here and the
    // selector bars keep their state; handleLostConnection() and connexionLostByButton() lead out
    // of such a transmission. Otherwise the bars open just when Configuration is checked and one
    // of its steps is active.
    if (!(m_pages->madeEdition() && m_pages->madeEdition()->isTransmitEditionActive()
          && m_pages->madeEdition()->isSensorTransmitPage())) {
        if (m_pages->madeEdition())
            m_pages->madeEdition()->setSensorConnected(false);
        const bool editing
            = m_modeBar->isConfigurationChecked() && m_menus->isAnyEditionStepActive();
        m_menus->setSelectorBarsEnabled(editing);
    }
    if (m_pages->madeMonitor()) {
        m_pages->madeMonitor()->resetIndicators();
        m_pages->madeMonitor()->clearAreaView();
    }
    if (m_pages->madeEdition())
        m_pages->madeEdition()->setTeachingEnabled(false);
    // Report and Diagnostic get the monitor's offline set too.
    m_menus->applyStateSet(m_modeBar->isConfigurationChecked()
                               ? MenuStates::StateSet::ConfigurationOffline
                               : MenuStates::StateSet::MonitorOffline);

    if (m_pages->madeEdition())
        m_pages->madeEdition()->clearMeasurementPlot();
    if (m_pages->madeMonitor())
        m_pages->madeMonitor()->clearMonitor();
    m_sensor->unsetConnection();
    m_status->resetIdentity();

    m_modeBar->setMonitorEnabled(true);
    m_status->hideIncompleteNotice();
    if (m_pages->madeEdition()) {
        m_pages->madeEdition()->cancelReadOperation();
        m_pages->madeEdition()->cancelDefaultOperation();
    }
    if (m_pages->madeMonitor())
        m_pages->madeMonitor()->cancelReadOperation();
    restoreCloseButton();
}

// Puts the close button back after an operation that ran without it. Changing window flags makes
// Qt hide the window, so it is shown again if it was visible; the early return spares the window
// that hide when the button is already there.
void SessionLifecycle::restoreCloseButton()
{
    if (m_window->windowFlags().testFlag(Qt::WindowCloseButtonHint))
        return;
    const bool shown = m_window->isVisible();
    m_window->setWindowFlags(m_window->windowFlags() | Qt::WindowCloseButtonHint);
    if (shown)
        m_window->show();
}

// Two kinds of loss arrive here. With a link, the connection widget reports a drop and may
// reconnect afterwards; the session ends first and at most one message tells what was cut short.
// With null, the device was unplugged or a connect failed: the state is reset directly and the
// caller does the telling.
void SessionLifecycle::handleLostConnection(KConnection *connection)
{
    m_flags.skipReadQuestion = true;
    // The password asked for the link that is gone asks nothing any more: no message of the
    // loss, nor of a reconnection that fails, stands over it.
    m_session->dismissPasswordDialog();
    if (connection) {
        // Known before the loss stops it: the read the user asked for, or the one the Monitor
        // makes of the sensor's configuration, is cut short.
        const bool reading = m_session->readMachine() && m_session->readMachine()->isRunning();
        const bool monitorReading
            = m_pages->madeMonitor() && m_pages->madeMonitor()->machine()->isReadingSettings();
        // Taken in before it is told: every operation on the link ends and the status bar
        // shows the loss first. A message shown before would turn the event loop with the
        // write's machines still waiting for the link, and they would report failures of their
        // own under it. Told before the connection widget reconnects (it does so once this
        // returns): a write cut short leaves the sensor with part of it.
        connexionLostProcessing(true);
        const bool interrupted
            = m_pages->madeEdition() && m_pages->madeEdition()->tellTransmissionInterrupted();
        // m_lossTold silences the message of a reconnection that then fails. An interrupted write
        // is told in preference to an interrupted read, and a loss that cut nothing short leaves
        // the flag false, so a failed reconnection is reported.
        m_lossTold = interrupted;
        if (interrupted) {
            leaveInterruptedTransmission();
        } else if (reading) {
            warnReadInterrupted(QCoreApplication::translate(
                "MainWindow",
                "The settings were not read. Read them again once the sensor is connected."));
            m_lossTold = true;
        } else if (monitorReading) {
            warnReadInterrupted(QCoreApplication::translate(
                "MainWindow",
                "The Monitor does not show the sensor's settings. They are read again when the "
                "sensor is connected."));
            m_lossTold = true;
        }
        return;
    }
    resetDisconnectedState();
    connexionLostByButton();
}

// The configuration page out of a transmission that can no longer end: the window and the
// page are given back for editing, so that the configuration can be sent again.
void SessionLifecycle::leaveInterruptedTransmission()
{
    // The page is taken with edition(), without a null test, because both callers have just found
    // a transmission on it.
    m_menus->setFileActionsEnabled(true, true);
    m_menus->applyMenuLock(true);
    m_modeBar->setEnabled(true);
    m_pages->edition()->setEnabled(true);
    restoreCloseButton();
    m_pages->edition()->returnToEdition();
    m_pages->edition()->resetArrowSteps();
}

// The mode's share of a loss that came without a link (unplugged, failed to connect).
void SessionLifecycle::connexionLostByButton()
{
    // Configuration keeps its page and returns early, so the monitor states set at the end do not
    // reach it.
    if (m_modeBar->isConfigurationChecked()) {
        m_pages->edition()->setConnectionAvailable(true);
        m_menus->applyStateSet(MenuStates::StateSet::ConfigurationOffline);
        m_flags.previousMode = 0;
        if (m_pages->edition()->isTransmitEditionActive())
            leaveInterruptedTransmission();
        return;
    }
    if (m_pages->madeEdition())
        m_pages->madeEdition()->setConnectionAvailable(false);
    m_menus->setFileActionsEnabled(false, false);
    if (m_pages->madeMonitor())
        m_pages->madeMonitor()->setRecordersEnabled(false);
    if (m_modeBar->isMonitorChecked()) {
        m_sensor->pauseMeasurement();
        if (m_pages->madeMonitor() && m_pages->madeMonitor()->isRecording())
            m_pages->madeMonitor()->stopRecording();
        m_modes->switchToMonitoringMode(false);
    } else if (m_modeBar->isReportChecked() || m_modeBar->isDiagnosticChecked()) {
        const bool diagnostic = m_modeBar->isDiagnosticChecked();
        m_modeBar->setMonitorChecked(true, true);
        m_modes->switchToMonitoringMode(false);
        // Replaces the setting made above for the two modes that fall back to Monitor.
        m_menus->setFileActionsEnabled(false, true);
        if (diagnostic)
            m_sensor->pauseSensorInformation();
    }
    m_menus->applyStateSet(MenuStates::StateSet::MonitorOffline);
    m_flags.previousMode = 1;
}

void SessionLifecycle::showConnectionError(QString message)
{
    Q_UNUSED(message) // the link's own text means little to the user
    m_status->resetIdentity();
    // The reconnection after a loss the user was told of adds no message of its own.
    const bool toldAlready = m_lossTold && m_session->connectionWidget()->isReconnectingAfterLoss();
    // Cleared once toldAlready has taken it, so it silences one failure. A write cut short is
    // told, the failed reconnection after it is not, and the next failed attempt is told again.
    m_lossTold = false;
    // The page the user connected from comes back first: the message must not stand over an
    // empty window.
    handleLostConnection(nullptr);
    // Set while an attempt from the welcome page runs; a failed reconnection after a loss leaves
    // the window on its mode page.
    if (m_flags.connectingFromWelcome)
        emit welcomePageWanted();
    m_flags.connectingFromWelcome = false;
    if (!toldAlready)
        warnConnectionFailed();
}

// Shared by both kinds of interrupted read: the cause is fixed, and the caller's consequence
// follows after a blank line. The panel is hidden first so that it does not stand beside the
// message.
void SessionLifecycle::warnReadInterrupted(const QString &consequence)
{
    m_session->progressPanel()->hide();
    Prompts::warning(
        m_window, QCoreApplication::applicationName(),
        QCoreApplication::translate(
            "MainWindow", "The connection to the sensor was lost while the settings were read.")
            + QStringLiteral("\n\n") + consequence);
}

// The monitor page has a progress panel of its own, separate from the session's; both must go.
void SessionLifecycle::hideProgressPanels()
{
    m_session->progressPanel()->hide();
    if (m_pages->madeMonitor())
        m_pages->madeMonitor()->progressPanel()->hide();
}

void SessionLifecycle::warnConnectionFailed()
{
    Prompts::warning(m_window, QCoreApplication::applicationName(),
                     QCoreApplication::translate("MainWindow", "Connection failed.")
                         + QLatin1Char('\n')
                         + QCoreApplication::translate("MainWindow", "Please restart the sensor."));
}

void SessionLifecycle::connectionRetryErrorDetected()
{
    // The window replacement procedure holds the sensor while it runs and ends on the same
    // refusal with its own message; the link is dropped when its dialog closes.
    if (m_windowReplacementDialog && m_windowReplacementDialog->isVisible()
        && m_windowReplacementDialog->isRunning())
        return;
    // The operation the panels stood for has ended: its message stands alone.
    hideProgressPanels();
    warnConnectionFailed();
    restoreCloseButton();
    emit welcomePageWanted();
}

void SessionLifecycle::notifyStrangeError()
{
    // An error that arrives after the link has gone would add a second message to a loss already
    // handled, so it is dropped.
    if (!m_sensor->isConnected())
        return;
    hideProgressPanels();
    Prompts::warning(m_window, QCoreApplication::applicationName(),
                     QCoreApplication::translate("MainWindow", "Communication with sensor failed.")
                         + QLatin1Char('\n')
                         + QCoreApplication::translate("MainWindow", "Please restart the sensor."));
    emit welcomePageWanted();
}

// Called for any change of devices. With the link on one port, removing another device just
// rescans; the unplug handling starts when the link's own port no longer exists.
void SessionLifecycle::handleDeviceChange()
{
    KConnection *link = m_sensor->connection();
    if (m_sensor->isConnected() && link && link->connectionType() == KSerialConnectionType
        && !m_session->deviceWatcher()->portExists(link->deviceName()))
        handleSerialUnplug();
    rescanPorts();
}

// The serial sensor's device is gone: whichever noticed first (the device watcher or the
// link's failure), the user is told once and no reconnection follows.
void SessionLifecycle::handleSerialUnplug()
{
    bool toldByProcedure = false;
    if (m_windowReplacementDialog && m_windowReplacementDialog->isVisible()) {
        // True when the procedure has told the user itself, which suppresses the unplug message
        // below.
        toldByProcedure = m_windowReplacementDialog->forceDisconnectedEvent();
        m_windowReplacementDialog->close();
    }
    // Null selects the path that asks nothing. The state is reset before the message is shown, so
    // no machine still waits for the link under it.
    handleLostConnection(nullptr);
    m_session->connectionWidget()->setSerialConnected(false);
    if (m_pages->madeEdition())
        m_pages->madeEdition()->setSensorConnected(false);
    m_session->progressPanel()->hide();
    m_session->connectionWidget()->progressPanel()->hide();
    if (!toldByProcedure)
        Prompts::warning(m_window, QCoreApplication::applicationName(),
                         QCoreApplication::translate(
                             "MainWindow",
                             "The sensor is unpluged from the computer.\nThe application is "
                             "closing the connection."));
    if (m_pages->madeMonitor())
        m_pages->madeMonitor()->setRecordersEnabled(false);
    rescanPorts();
}

// The window replacement procedure was left: its reboot may have changed the sensor, so the
// link is dropped and the user connects anew.
void SessionLifecycle::initOpticalWindowAdjustConnection()
{
    m_session->connectionWidget()->setReconnectOnLoss(true);
    m_session->connectionWidget()->disconnectCurrent();
    // Called directly and not through connexionLostProcessing(), so no disconnection machine is
    // started for a link that has just been dropped.
    resetDisconnectedState();
    rescanPorts();
}

// Both port lists are refreshed together, the connection widget's and the welcome page's, so they
// offer the same ports.
void SessionLifecycle::rescanPorts()
{
    m_session->connectionWidget()->rescanPressed();
    m_welcomePage->rescanPressed();
}

// Takes the window back to where it was before the login was asked for. With the incomplete notice
// up, the page in view decides and the link is dropped; otherwise the edition machine's previous
// mode decides, and the monitor or diagnostic stream goes on.
void SessionLifecycle::cancelLoginPassword()
{
    if (m_pages->madeEdition())
        m_pages->madeEdition()->stopMachines();
    const bool connected = m_sensor->isConnected();
    if (m_status->isIncompleteNoticeVisible()) {
        const int page = ui->stackedMode->currentIndex();
        if (page == MainWindowUi::ConfigurationPage) {
            m_flags.previousMode = 0;
            connexionLostProcessing(false);
            // Must follow connexionLostProcessing(), which disables the file actions on its way
            // out.
            m_menus->setFileActionsEnabled(true, true);
        } else if (page == MainWindowUi::MonitorPage) {
            m_flags.previousMode = 1;
            m_modeBar->setMonitorChecked(true, false);
            connexionLostProcessing(false);
            m_menus->setFileActionsEnabled(false, false);
        }
        return;
    }
    m_flags.previousMode = m_pages->edition()->editionMachinePreviousMode();
    switch (m_flags.previousMode) {
    case 0:
        // Going back to Configuration drops the link; the other three modes keep it.
        if (connected) {
            m_modeBar->setConfigurationChecked(true, false);
            connexionLostProcessing(false);
        }
        m_menus->setFileActionsEnabled(true, true);
        break;
    case 1:
        if (connected) {
            m_modeBar->setMonitorChecked(true, false);
            // A stream that still runs is left alone, so it is not started twice.
            if (!m_sensor->isMeasurementRunning())
                m_sensor->startMeasurement();
        }
        m_menus->setFileActionsEnabled(false, true);
        break;
    case 2:
        m_modeBar->setReportChecked(true, false);
        m_menus->setFileActionsEnabled(false, false);
        break;
    case 3:
        if (connected) {
            m_modeBar->setDiagnosticChecked(true, false);
            if (!m_sensor->isSensorInformationRunning())
                m_sensor->startSensorInformation();
        }
        m_menus->setFileActionsEnabled(false, false);
        break;
    default:
        break;
    }
}

// Run before a model or version change: a firmware that takes no settings over Ethernet
// cannot be configured over the link in use.
bool SessionLifecycle::checkEthernetSettingWrite()
{
    // No link, a serial link or a firmware that takes settings over Ethernet: each alone lets the
    // change go ahead.
    if (!m_sensor->isConnected() || m_session->isSerialLink()
        || m_catalogue->isSettingWriteEtherConnectionEnable())
        return true;
    // Tested before the teardown, which hides the notice. Both refusals drop the link first and
    // then give the reason.
    if (m_status->isIncompleteNoticeVisible()) {
        connexionLostProcessing(false);
        Prompts::warning(
            m_window, QCoreApplication::applicationName(),
            QCoreApplication::translate("MainWindow", "The configuration is incomplete!")
                + QLatin1Char('\n')
                + QCoreApplication::translate(
                    "MainWindow", "Please redo the configuration using USB communication."));
        return false;
    }
    if (m_modeBar->isConfigurationChecked()) {
        connexionLostProcessing(false);
        Prompts::warning(
            m_window, QCoreApplication::applicationName(),
            QCoreApplication::translate(
                "MainWindow",
                "This sensor does not support device configuration via Ethernet "
                "connection.")
                + QLatin1Char('\n')
                + QCoreApplication::translate("MainWindow", "Disconnects the connection."));
        return false;
    }
    // Outside Configuration, with no incomplete notice, the change goes ahead and the Ethernet
    // link stays.
    return true;
}
