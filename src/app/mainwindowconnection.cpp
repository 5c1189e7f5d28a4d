// The window's sensor session: taking a link from the connection widget, identifying the
// sensor, logging in, and tearing everything down again when the link is lost, fails, is
// unplugged or closed by the user.
#include "mainwindow.h"

#include "mainwindowui.h"
#include "modeselection.h"
#include "windowreplacement/opticalwindowreplacementwidget.h"
#include "reportmode/reportwidget.h"
#include "diagnostics/sensordiagnosticwidget.h"
#include "edition/sensoreditionwidget.h"
#include "monitor/sensormonitorwidget.h"
#include "welcomewindowwidget.h"

#include "catalogue/companywebsiteurls.h"
#include "catalogue/pluginsmanager.h"
#include "link/ethernetconnectionwidget.h"
#include "link/kserialconnection.h"
#include "link/serialconnectionwidget.h"
#include "platform/devicewatcher.h"
#include "platform/prompts.h"
#include "platform/taskbarindicator.h"
#include "protocol/disconnectionmachine.h"
#include "protocol/safetyprotocol.h"
#include "protocol/safetysensor.h"
#include "protocol/settingscollectionmachine.h"
#include "protocol/versionreadmachine_v2.h"
#include "widgets/connectionwidget.h"
#include "widgets/operationprogress.h"
#include "widgets/passworddialog.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QStackedWidget>
#include <QToolBar>

namespace {
// In milliseconds: enableModesAfterMonitorDelay runs 1.5 seconds after the timer is started,
// unless resetDisconnectedState stops it first.
constexpr int MonitorEnableDelay = 1500;
} // namespace

// Must run before connectConnectionLifecycle, which uses these objects without testing them. Those
// given the window as parent are deleted by Qt with it; the others belong to their unique_ptr
// alone.
void MainWindow::buildConnectionMembers()
{
    m_connectionWidget = new ConnectionWidget(this);
    m_progressPanel = std::make_unique<OperationProgress>();
    m_passwordDialog = std::make_unique<PasswordDialog>();
    m_versionReadMachine = std::make_unique<VersionReadMachine_V2>();
    // The machine only borrows the panel, which therefore has to exist by now and outlive the
    // machine's use of it.
    m_versionReadMachine->setProgressPanel(m_progressPanel.get());
    m_readMachine = new SettingsCollectionMachine(this);
    m_disconnectionMachine = new DisconnectionMachine(this);
    m_deviceWatcher = DeviceWatcher::create(this);
    m_taskbarIndicator = TaskbarIndicator::create(this);
    m_monitorEnableTimer.setSingleShot(true);
    m_monitorEnableTimer.setInterval(MonitorEnableDelay);
}

// Ties the link, the password dialog and the state machines to the window's slots. The sensor, the
// tool-bar widgets and the busy label must exist already, since their pointers are handed over
// here.
void MainWindow::connectConnectionLifecycle()
{
    ConnectionWidget *link = m_connectionWidget;
    link->setDeviceWatcher(m_deviceWatcher);
    link->setSerialWidget(m_serialConnectionWidget);
    link->setEthernetWidget(m_ethernetConnectionWidget);
    link->setStatusWidget(m_busyLabel);
    connect(link, &ConnectionWidget::connexionReady, this, &MainWindow::connexionReady);
    connect(link, &ConnectionWidget::connexionLost, this, &MainWindow::connexionLost);
    connect(link, &ConnectionWidget::connexionError, this, &MainWindow::connexionError);
    connect(link, &ConnectionWidget::serialDeviceRemoved, this, &MainWindow::handleSerialUnplug);
    // notifyError has two overloads, so the one taking two strings has to be named for the
    // connection to compile.
    connect(link, &ConnectionWidget::error, this,
            qOverload<QString, QString>(&MainWindow::notifyError));
    connect(link, &ConnectionWidget::warning, this, &MainWindow::notifyWarning);
    connect(link, &ConnectionWidget::information, this, &MainWindow::notifyInformation);
    connect(m_deviceWatcher, &DeviceWatcher::devicesChanged, this, &MainWindow::handleDeviceChange);

    // The dialog reports through these three signals rather than through exec(): a login, a new
    // password or a cancellation, each with its own slot.
    connect(m_passwordDialog.get(), &PasswordDialog::passwordSizeCorrected, this,
            &MainWindow::loginSettingMode);
    connect(m_passwordDialog.get(), &PasswordDialog::newPasswordSizeCorrected, this,
            &MainWindow::changePassword);
    connect(m_passwordDialog.get(), &PasswordDialog::operationCancelled, this,
            &MainWindow::cancelPassword);

    SafetySensor *sensor = m_sensor.get();
    m_readMachine->setSensor(sensor);
    m_disconnectionMachine->setSensor(sensor);
    connect(m_readMachine, &QStateMachine::started, this, &MainWindow::readParamsMachineStarted);
    connect(m_readMachine, &QStateMachine::finished, this, &MainWindow::readParamsMachineFinished);
    connect(m_disconnectionMachine, &QStateMachine::finished, this,
            &MainWindow::finishDisconnectMachine);
    connect(m_versionReadMachine.get(), &VersionReadMachine_V2::versionReadFinished, this,
            &MainWindow::finishVersionRead);
    connect(&m_monitorEnableTimer, &QTimer::timeout, this,
            &MainWindow::enableModesAfterMonitorDelay);
}

// False also when there is no link at all, so "not serial" does not mean Ethernet. Callers that
// need Ethernet must first make sure of a link, as finishDisconnectMachine and finishVersionRead
// do.
bool MainWindow::isSerialLink() const
{
    KConnection *link = m_connectionWidget->currentConnection();
    return link && link->connectionType() == KSerialConnectionType;
}

// The picture's name is put together from the link kind and the state: "usb" with a connected
// sensor gives ":/icons/usbconnected". The new values of m_connectionType and the sensor's link
// must be set before the call, and a sensor not made yet counts as disconnected.
void MainWindow::refreshConnectionIndicator()
{
    const bool connected = m_sensor && m_sensor->isConnected();
    const QPixmap picture(
        QStringLiteral(":/icons/") + m_connectionType
        + (connected ? QStringLiteral("connected") : QStringLiteral("disconnected")));
    const QString text = connected ? tr("Sensor connected") : tr("Sensor disconnected");
    m_connectionIconLabel->setPixmap(picture);
    m_connectionIconLabel->setToolTip(text);
    // The indicator is optional: create() may give none.
    if (m_taskbarIndicator)
        m_taskbarIndicator->setOverlayIcon(picture, text);
}

void MainWindow::connectionToggled(bool serial)
{
    // The current link is of the kind being left, so it is dropped before the tool bars and the
    // welcome page change over.
    m_connectionWidget->disconnectCurrent();
    if (m_serialToolBarAction)
        m_serialToolBarAction->setVisible(serial);
    if (m_ethernetToolBarAction)
        m_ethernetToolBarAction->setVisible(!serial);
    m_welcomePage->setCurrentDevice(serial);
    m_connectionType = serial ? QStringLiteral("usb") : QStringLiteral("ether");
    refreshConnectionIndicator();
}

// The connect goes through the widget of the checked link kind, so the port or address shown there
// is the one used. Nothing happens when the sensor is connected already or neither kind is
// checked.
void MainWindow::connectToSensor()
{
    if (m_sensor->isConnected())
        return;
    if (ui->actionSerial_connection->isChecked())
        m_serialConnectionWidget->triggerConnect();
    else if (ui->actionEthernet_connection->isChecked())
        m_ethernetConnectionWidget->triggerConnect();
}

// The mirror of connectToSensor. It relies on the checked kind being that of the link in use,
// which holds because connexionReady disables both kind actions for the length of a session.
void MainWindow::disconnectFromSensor()
{
    if (!m_sensor->isConnected())
        return;
    if (ui->actionSerial_connection->isChecked())
        m_serialConnectionWidget->triggerDisconnect();
    else if (ui->actionEthernet_connection->isChecked())
        m_ethernetConnectionWidget->triggerDisconnect();
}

// The port and baud rate must be set before reconnect(), which takes no settings of its own. The
// flag stays up during that call, so a failure reported from within it still reaches
// connexionError with the flag set and leads back to the welcome page.
void MainWindow::connectToSerialSensor(QString port, long baud)
{
    m_connectingFromWelcome = true;
    ui->actionSerial_connection->setChecked(true);
    m_connectionWidget->selectSerialDevice(port);
    m_connectionWidget->setSerialBaudRate(int(baud));
    m_modeBar->setMonitorChecked(true, true);
    // The configuration page may not have been made yet, in which case there is no change state to
    // reset.
    if (m_editionPage)
        m_editionPage->resetChangeState();
    m_connectionWidget->reconnect(ConnectionWidget::SerialKind);
    m_connectingFromWelcome = false;
    ui->actionDisconnect->setEnabled(true);
}

void MainWindow::connectToEthernetSensor(QString address, ushort port)
{
    m_connectingFromWelcome = true;
    ui->actionEthernet_connection->setChecked(true);
    m_connectionWidget->setEthernetAddress(address);
    m_connectionWidget->setEthernetPort(port);
    m_modeBar->setMonitorChecked(true, true);
    if (m_editionPage)
        m_editionPage->resetChangeState();
    // The TCP connect ends later, in connexionReady or connexionError, which clear the flag:
    // a connect that fails must still lead back to the welcome page.
    m_connectionWidget->reconnect(ConnectionWidget::EthernetKind);
    ui->actionDisconnect->setEnabled(true);
}

// Takes over a fresh link and starts reading the sensor's version. At this point the model is
// still unknown: choosing the pair and entering a mode wait for finishVersionRead.
void MainWindow::connexionReady(KConnection *connection)
{
    m_connectingFromWelcome = false;
    m_sensor->setConnection(connection);
    if (m_sensor->isConnected()) {
        PluginsManager::instance()->setConnectionType(connection->connectionType());
        // These flags belong to one session; a new sensor must get its own notices.
        m_incompleteNoticeShown = m_editionEntered = m_incompleteNoticeShownOutside = false;
        m_connectionWidget->setConnectionType(
            connection->connectionType() == KEthernetConnectionType ? ConnectionWidget::EthernetKind
                                                                    : ConnectionWidget::SerialKind);
        ui->actionDisconnect->setEnabled(true);
        // Pages made later take the link's state when they are made.
        if (m_monitorPage)
            m_monitorPage->setRecordersEnabled(true);
        if (m_editionPage) {
            m_editionPage->setTeachingEnabled(true);
            m_editionPage->setSensorConnected(true);
        }
        if (m_reportPage)
            m_reportPage->setSensor(m_sensor.get());
        rebuildIdentityLabel();
        refreshConnectionIndicator();
        copySensorIdentityToFileRegistry();
        // While a sensor is connected its own model and version apply, so the user may not pick
        // others. resetDisconnectedState gives the two bars back, but only on an editing step.
        ui->versionToolBar->setEnabled(false);
        ui->modelToolBar->setEnabled(false);
        // Only a serial link has a device that can vanish from the port list; the watch ends in
        // resetDisconnectedState.
        if (connection->connectionType() == KSerialConnectionType)
            m_deviceWatcher->watchPort(connection->deviceName());
    }
    // Changing the link kind would drop the link (see connectionToggled), so it is barred until
    // resetDisconnectedState allows it again.
    ui->menuInterfaces->menuAction()->setEnabled(false);
    ui->actionSerial_connection->setEnabled(false);
    ui->actionEthernet_connection->setEnabled(false);
    // What an earlier exchange left queued must not mix with the version requests.
    m_sensor->clearProtocolQueues();
    if (m_versionReadMachine->isRunning())
        m_versionReadMachine->stop();
    m_versionReadMachine->startVersionRead(connection);
    m_versionReadMachine->start();
}

// Sorts the outcomes of the version read. A rejected or silent sensor ends the session with a
// message; an identified one makes its pair current and then enters the mode checked in the mode
// bar, so the page is entered with the right model.
void MainWindow::finishVersionRead()
{
    VersionReadMachine_V2 *read = m_versionReadMachine.get();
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
        incompleteFlashUpdate();
    const GeneralSetting identity = read->generalSetting();
    PluginsManager *catalogue = PluginsManager::instance();
    // The catalogue gets the sensor's own names before the pair is selected, so they are in place
    // while the interface is derived from it.
    catalogue->setFirmwareVersion(identity.firmwareVersion());
    catalogue->setProductName(identity.sensorModel());
    selectModelAndVersion(read->modelValue(), read->versionValue());
    m_sensor->unsetUnsupportConnection();

    if (m_modeBar->isMonitorChecked()) {
        applyConnectionModeActions();
        switchToMonitoringMode(true);
        // m_previousMode uses the numbers of the switch in cancelLoginPassword: 0 configuration, 1
        // monitor, 2 report, 3 diagnostic.
        m_previousMode = 1;
    } else if (m_modeBar->isConfigurationChecked()) {
        // Selecting the pair can end the session (see checkEthernetSettingWrite). With no sensor
        // left there is nothing to read from, so the question is skipped.
        m_skipReadQuestion = !m_sensor->isConnected();
        switchToEditionMode();
        m_previousMode = 0;
    }
    // The comparison ignores case, so "ZEB" and "Zeb" at the start of the model both match.
    if (m_sensor->isConnected()
        && identity.sensorModel().toLower().startsWith(QLatin1String("zeb")))
        updateVersionInfo(identity);
    warnIncompleteOutsideConfiguration();
    m_modeBar->setEnabled(true);

    // Tested again because the steps above may have dropped the link; what follows sends a command
    // to the sensor.
    if (!m_sensor->isConnected())
        return;
    const bool ethernet = !isSerialLink();
    // Over Ethernet the mode change is sent only to firmware that takes settings that way; a
    // serial link has no such limit.
    if (ethernet && !catalogue->isSettingWriteEtherConnectionEnable())
        return;
    if (m_modeBar->isMonitorChecked())
        m_sensor->shiftToNormalMode();
}

void MainWindow::showVersionRejected(int outcome)
{
    QString text = outcome == VersionReadMachine_V2::UnsupportedVersionType
        ? tr("This application is not compatible with the connected sensor version.")
            + QStringLiteral("<br>") + tr("Update the application to the latest version.")
        : tr("The connected sensor is not supported.") + QStringLiteral("<br>")
            + tr("Please check the sensor sepcification.");
    const QUrl site = CompanyWebsiteUrls().url(m_language);
    if (site.isValid() && !site.isEmpty()) {
        // The address is put into rich text, both as the link's target and as its label, so
        // characters such as & have to be escaped. The single arg() call fills both places marked
        // %1.
        const QString address = site.toString().toHtmlEscaped();
        text += QStringLiteral("<br><a href=\"%1\">%1</a>").arg(address);
    }
    Prompts::warning(this, QCoreApplication::applicationName(), text);
    // The link is kept until the user has closed the message, then dropped without the setting
    // mode warning, as no usable session was ever established.
    connexionLostProcessing(false);
    switchToWelcomeWindow();
}

// Not one byte came back to either version request: the sensor is off, restarting, on
// another address or not a sensor at all, so the user is told that it did not answer rather
// than that it is unknown or that the link failed.
void MainWindow::showSensorSilent()
{
    Prompts::warning(this, QCoreApplication::applicationName(),
                     tr("The sensor does not respond.") + QLatin1Char('\n')
                         + tr("Check the power supply and the cable of the sensor, then "
                              "connect again."));
    connexionLostProcessing(false);
    switchToWelcomeWindow();
}

// Ends the session along one of two paths. With ask set and a connected sensor in configuration
// mode, the disconnection machine takes the sensor out first; otherwise the mode's own activity is
// stopped and everything is reset here at once. A transmission or an active window replacement
// forces the second path.
void MainWindow::connexionLostProcessing(bool ask)
{
    const bool windowReplacementActive = isWindowReplacementActive();
    if (ask && m_modeBar->isConfigurationChecked()
        && !(m_editionPage && m_editionPage->isTransmitEditionActive()) && m_sensor->isConnected()
        && !windowReplacementActive) {
        if (m_disconnectionMachine && !m_disconnectionMachine->isRunning()) {
            // The warning is left out while the close button is taken away, as
            // prepareTransmitWindow does for a write.
            if (windowFlags().testFlag(Qt::WindowCloseButtonHint))
                Prompts::warning(this, QCoreApplication::applicationName(),
                                 tr("Sensor is in setting mode.") + QStringLiteral("\n\n")
                                     + tr("Normal operation will continue with the previous "
                                          "settings if the sensor is disconnected."));
            m_disconnectionMachine->setForcePause(m_editionPage
                                                  && m_editionPage->isAreaEditionActive());
            // The reset is done by finishDisconnectMachine when this machine finishes, which is
            // why the method returns without it.
            m_disconnectionMachine->start();
        } else if (m_disconnectionMachine) {
            m_disconnectionMachine->stop();
        }
        return;
    }

    if (m_modeBar->isConfigurationChecked()) {
        // Open is enough, active or not (the user may be looking at another window): a
        // procedure left waiting for a link that is gone would hang until its own time-out.
        // Its failure names no cause, so the window adds it.
        if (m_windowReplacementDialog && m_windowReplacementDialog->isVisible()
            && m_windowReplacementDialog->forceDisconnectedEvent())
            Prompts::warning(this, QCoreApplication::applicationName(),
                             tr("Connection failed.") + QLatin1Char('\n')
                                 + tr("Please restart the sensor."));
        applyStateSet(StateSet::ConfigurationOffline);
        m_previousMode = 0;
    } else if (m_modeBar->isMonitorChecked()) {
        // The recording is ended before the measurement that feeds it is paused.
        if (m_monitorPage && m_monitorPage->isRecording())
            m_monitorPage->stopRecording();
        m_sensor->pauseMeasurement();
        if (m_monitorPage)
            m_monitorPage->setRecordersEnabled(false);
        applyStateSet(StateSet::MonitorOffline);
        m_previousMode = 1;
    } else if (m_modeBar->isReportChecked() || m_modeBar->isDiagnosticChecked()) {
        // Has to be read before Monitor is checked below, since the mode bar would no longer tell
        // which of the two modes was left. Report and diagnostic both fall back to the monitor
        // page without a sensor.
        const bool diagnostic = m_modeBar->isDiagnosticChecked();
        m_modeBar->setMonitorChecked(true, true);
        switchToMonitoringMode(false);
        setFileActionsEnabled(false, true);
        applyStateSet(StateSet::MonitorOffline);
        if (diagnostic)
            m_sensor->pauseSensorInformation();
        m_previousMode = 1;
    }
    resetDisconnectedState();
    // Comes after the mode branches because one of them enables a file action; the last call
    // decides.
    setFileActionsEnabled(false, false);
    PluginsManager::instance()->setFirmwareVersion(QString());
    PluginsManager::instance()->setProductName(QString());
    if (m_monitorPage)
        m_monitorPage->setRecordersEnabled(false);
    // Only notes that a waiting close may go ahead; finishDisconnectMachine is the path that also
    // calls close() itself.
    if (m_closePending)
        m_closeConfirmed = true;
}

void MainWindow::finishDisconnectMachine()
{
    applyStateSet(StateSet::ConfigurationOffline);
    // Read before the reset, while the connection widget can still tell the kind of link. The test
    // for a link is needed because isSerialLink is false without one.
    const bool ethernet = m_connectionWidget->currentConnection() && !isSerialLink();
    resetDisconnectedState();
    // The reset closes only the serial side, through setSerialConnected, so a TCP link is closed
    // here.
    if (ethernet)
        m_connectionWidget->closeTcpDevice();
    if (m_closePending) {
        // close() delivers the close event before it returns, so the confirmation must be set
        // first.
        m_closeConfirmed = true;
        close();
    }
}

// Brings the window back to its state without a sensor, whatever was going on. Every way a session
// ends comes through here, sometimes before the pages or machines concerned were made or started,
// hence the tests. The machines are stopped before the sensor gives up its link, so that none goes
// on working without one.
void MainWindow::resetDisconnectedState()
{
    // Asked first, while the connection widget may still hold the link.
    if (isSerialLink())
        m_connectionWidget->setSerialConnected(false);
    m_deviceWatcher->watchPort(QString());

    if (m_versionReadMachine->isRunning()) {
        emit m_versionReadMachine->nextFinishedState();
        m_versionReadMachine->stop();
    }
    // The casts give both entries one type, which the braced list needs for the loop.
    for (QStateMachine *machine : { static_cast<QStateMachine *>(m_disconnectionMachine),
                                    static_cast<QStateMachine *>(m_readMachine) }) {
        if (machine && machine->isRunning())
            machine->stop();
    }
    // A page not made yet runs no machine.
    if (m_editionPage)
        m_editionPage->stopMachines();
    if (m_monitorPage)
        m_monitorPage->stopMonitorMachine();
    if (m_diagnosticPage)
        m_diagnosticPage->stopDiagnosticMachine();
    m_sensor->stopMachines();
    // Otherwise a timer started just before the loss would still enable modes up to 1.5 seconds
    // after it.
    m_monitorEnableTimer.stop();

    // Report and diagnostic need a sensor; the configuration can be edited without one.
    m_modeBar->setReportEnabled(false);
    m_modeBar->setDiagnosticEnabled(false);
    m_modeBar->setConfigurationEnabled(true);
    for (QAction *action :
         { ui->actionInitialize, ui->actionInitialize_with_Ethernet, ui->actionPassword_Change,
           ui->actionOpticalWindowAdjust, ui->actionSensor_reboot })
        action->setEnabled(false);
    setReadFromSensorEnabled(true);
    for (QAction *action : { ui->menuInterfaces->menuAction(), ui->actionSerial_connection,
                             ui->actionEthernet_connection })
        action->setEnabled(true);
    // A page that is showing a transmission to the sensor keeps its connected state and the
    // selector bars stay as they are; the transmission's own ending sees to them.
    if (!(m_editionPage && m_editionPage->isTransmitEditionActive()
          && m_editionPage->isSensorTransmitPage())) {
        if (m_editionPage)
            m_editionPage->setSensorConnected(false);
        // Without a sensor the user may choose model and version, but only where a configuration
        // is being edited.
        const bool editing = m_modeBar->isConfigurationChecked() && isAnyEditionStepActive();
        ui->versionToolBar->setEnabled(editing);
        ui->modelToolBar->setEnabled(editing);
    }
    if (m_monitorPage) {
        m_monitorPage->resetIndicators();
        m_monitorPage->clearAreaView();
    }
    if (m_editionPage)
        m_editionPage->setTeachingEnabled(false);
    applyStateSet(m_modeBar->isConfigurationChecked() ? StateSet::ConfigurationOffline
                                                      : StateSet::MonitorOffline);

    if (m_editionPage)
        m_editionPage->clearMeasurementPlot();
    if (m_monitorPage)
        m_monitorPage->clearMonitor();
    // The placeholders must be set, and the link unset, before the next two calls:
    // rebuildIdentityLabel and refreshConnectionIndicator show what they find at that moment.
    m_productName = m_serialNumber = m_firmwareVersion = QStringLiteral("--");
    m_sensor->unsetConnection();
    rebuildIdentityLabel();
    refreshConnectionIndicator();

    m_modeBar->setMonitorEnabled(true);
    m_incompleteNotice->hide();
    if (m_editionPage) {
        m_editionPage->cancelReadOperation();
        m_editionPage->cancelDefaultOperation();
    }
    if (m_monitorPage)
        m_monitorPage->cancelReadOperation();
    restoreCloseButton();
}

// Undoes the removal of the close button and does nothing when it is there, so it may be called
// from any ending.
void MainWindow::restoreCloseButton()
{
    if (windowFlags().testFlag(Qt::WindowCloseButtonHint))
        return;
    // Qt hides the window when its flags change, so its visibility is noted first and restored
    // afterwards.
    const bool shown = isVisible();
    setWindowFlags(windowFlags() | Qt::WindowCloseButtonHint);
    if (shown)
        show();
}

// A given connection means that an established link broke, and the loss runs through
// connexionLostProcessing, which may use the disconnection machine. Null means there is no link to
// speak of, unplugged or never made: everything is reset at once and connexionLostByButton handles
// the mode.
void MainWindow::connexionLost(KConnection *connection)
{
    m_skipReadQuestion = true;
    if (connection) {
        // Told before the loss is processed and before the connection widget reconnects (it
        // does so once this returns): a write cut short leaves the sensor with part of it.
        const bool interrupted = m_editionPage && m_editionPage->tellTransmissionInterrupted();
        connexionLostProcessing(true);
        // Must follow the loss processing, which ends by disabling the file actions that this
        // gives back for editing.
        if (interrupted)
            leaveInterruptedTransmission();
        return;
    }
    resetDisconnectedState();
    connexionLostByButton();
}

// The configuration page out of a transmission that can no longer end: the window and the
// page are given back for editing, so that the configuration can be sent again.
void MainWindow::leaveInterruptedTransmission()
{
    setFileActionsEnabled(true, true);
    applyMenuLock(true);
    m_modeBar->setEnabled(true);
    editionPage()->setEnabled(true);
    restoreCloseButton();
    editionPage()->returnToEdition();
    editionPage()->resetArrowSteps();
}

// The mode's share of a loss that came without a link (unplugged, failed to connect).
void MainWindow::connexionLostByButton()
{
    if (m_modeBar->isConfigurationChecked()) {
        // In configuration mode the page is the one on show, so it is used without a test; in the
        // other modes it may not exist, and m_editionPage is tested.
        editionPage()->setConnectionAvailable(true);
        applyStateSet(StateSet::ConfigurationOffline);
        m_previousMode = 0;
        // Here a cut transmission is recognised after the reset, which leaves the transmission
        // page active.
        if (editionPage()->isTransmitEditionActive())
            leaveInterruptedTransmission();
        return;
    }
    if (m_editionPage)
        m_editionPage->setConnectionAvailable(false);
    setFileActionsEnabled(false, false);
    if (m_monitorPage)
        m_monitorPage->setRecordersEnabled(false);
    if (m_modeBar->isMonitorChecked()) {
        m_sensor->pauseMeasurement();
        if (m_monitorPage && m_monitorPage->isRecording())
            m_monitorPage->stopRecording();
        switchToMonitoringMode(false);
    } else if (m_modeBar->isReportChecked() || m_modeBar->isDiagnosticChecked()) {
        // As in connexionLostProcessing, the mode is noted before the bar is switched to Monitor.
        const bool diagnostic = m_modeBar->isDiagnosticChecked();
        m_modeBar->setMonitorChecked(true, true);
        switchToMonitoringMode(false);
        setFileActionsEnabled(false, true);
        if (diagnostic)
            m_sensor->pauseSensorInformation();
    }
    // Reached from every mode but configuration, so the monitor's offline state and number 1 fit
    // all of them.
    applyStateSet(StateSet::MonitorOffline);
    m_previousMode = 1;
}

void MainWindow::connexionError(QString message)
{
    Q_UNUSED(message) // the link's own text means little to the user
    resetIdentity();
    Prompts::warning(this, QCoreApplication::applicationName(),
                     tr("Connection failed.") + QLatin1Char('\n')
                         + tr("Please restart the sensor."));
    // Null because no link came about: the setting mode warning and the disconnection machine have
    // nothing to act on.
    connexionLost(nullptr);
    // Only a connect begun on the welcome page leads back there; one begun elsewhere leaves the
    // user in the current mode. The flag is cleared last because it is needed up to this point.
    if (m_connectingFromWelcome)
        switchToWelcomeWindow();
    m_connectingFromWelcome = false;
}

void MainWindow::connectionRetryErrorDetected()
{
    Prompts::warning(this, QCoreApplication::applicationName(),
                     tr("Connection failed.") + QLatin1Char('\n')
                         + tr("Please restart the sensor."));
    restoreCloseButton();
    switchToWelcomeWindow();
}

// Silent once the sensor is disconnected, so errors that trickle in after a session has ended do
// not bring up further messages.
void MainWindow::notifyStrangeError()
{
    if (!m_sensor->isConnected())
        return;
    Prompts::warning(this, QCoreApplication::applicationName(),
                     tr("Communication with sensor failed.") + QLatin1Char('\n')
                         + tr("Please restart the sensor."));
    switchToWelcomeWindow();
}

// Any device coming or going triggers this, but only the disappearance of the sensor's own port
// ends the session. With the sensor on COM3, for example, removing a COM5 adapter just refreshes
// the port lists.
void MainWindow::handleDeviceChange()
{
    KConnection *link = m_sensor->connection();
    if (m_sensor->isConnected() && link && link->connectionType() == KSerialConnectionType
        && !m_deviceWatcher->portExists(link->deviceName()))
        handleSerialUnplug();
    rescanPorts();
}

// The serial sensor's device is gone: whichever noticed first (the device watcher or the
// link's failure), the user is told once and no reconnection follows.
void MainWindow::handleSerialUnplug()
{
    bool toldByProcedure = false;
    if (m_windowReplacementDialog && m_windowReplacementDialog->isVisible()) {
        // The procedure returns whether it reported the break itself; if so, the message below is
        // left out and the user sees one, not two. It is told before the session is reset, so it
        // does not wait for a link that is gone.
        toldByProcedure = m_windowReplacementDialog->forceDisconnectedEvent();
        m_windowReplacementDialog->close();
    }
    // Null takes the direct path: a device that is gone cannot go through the disconnection
    // machine.
    connexionLost(nullptr);
    m_connectionWidget->setSerialConnected(false);
    if (m_editionPage)
        m_editionPage->setSensorConnected(false);
    // The operation these panels show can no longer finish, so both go before the message appears.
    m_progressPanel->hide();
    m_connectionWidget->progressPanel()->hide();
    if (!toldByProcedure)
        Prompts::warning(this, QCoreApplication::applicationName(),
                         tr("The sensor is unpluged from the computer.\nThe application is "
                            "closing the connection."));
    if (m_monitorPage)
        m_monitorPage->setRecordersEnabled(false);
    rescanPorts();
}

// The window replacement procedure was left: its reboot may have changed the sensor, so the
// link is dropped and the user connects anew.
void MainWindow::initOpticalWindowAdjustConnection()
{
    // Takes back the setting made by opticalWindowAdjustButtonClicked, so that later sessions
    // reconnect after a loss again.
    m_connectionWidget->setReconnectOnLoss(true);
    m_connectionWidget->disconnectCurrent();
    resetDisconnectedState();
    rescanPorts();
}

// The tool-bar widget and the welcome page keep separate port lists, so both are refreshed
// together.
void MainWindow::rescanPorts()
{
    m_connectionWidget->rescanPressed();
    m_welcomePage->rescanPressed();
}

// Centres the dialog on the window, keeping its size, and blocks in exec() until it is closed. The
// entered password does not come back from here but through the signals wired in
// connectConnectionLifecycle.
void MainWindow::showPasswordDialog(int mode, bool showError)
{
    PasswordDialog *dialog = m_passwordDialog.get();
    QRect area = dialog->geometry();
    area.moveCenter(geometry().center());
    dialog->setGeometry(area);
    dialog->setMode(PasswordDialog::PasswordMode(mode), showError);
    dialog->exec();
    dialog->raise();
    dialog->activateWindow();
}

void MainWindow::requireLoginPassword()
{
    showPasswordDialog(PasswordDialog::LOGIN, false);
}

// Opens the login again with the error shown. If the link went down in the meantime there is
// nothing to log in to, so the user is not asked.
void MainWindow::passwordFailed()
{
    if (m_sensor->isConnected())
        showPasswordDialog(PasswordDialog::LOGIN, true);
}

void MainWindow::changePasswordClicked()
{
    if (m_sensor->isConnected())
        showPasswordDialog(PasswordDialog::CHANGE_PASSWORD, false);
}

// The dialog may be answered after the link was lost, so the connection is tested before the
// password is sent. The notice flags start afresh with each login.
void MainWindow::loginSettingMode(QString password)
{
    if (!m_sensor->isConnected())
        return;
    m_sensor->shiftToSettingMode(password);
    m_incompleteNoticeShown = m_editionEntered = false;
}

void MainWindow::changePassword(QString password)
{
    if (m_sensor->isConnected())
        m_sensor->changePassword(password);
}

// Cancelling a password change alters nothing, so only a cancelled login goes on to restore the
// earlier mode.
void MainWindow::cancelPassword()
{
    if (m_passwordDialog->passwordMode() != PasswordDialog::LOGIN)
        return;
    cancelLoginPassword();
    m_incompleteNoticeShown = m_editionEntered = false;
}

// Puts the user back where the login was asked for. An incomplete configuration is handled first:
// on the configuration and monitor pages it ends the session.
void MainWindow::cancelLoginPassword()
{
    if (m_editionPage)
        m_editionPage->stopMachines();
    const bool connected = m_sensor->isConnected();
    if (m_incompleteNotice->isVisible()) {
        const int page = ui->stackedMode->currentIndex();
        if (page == MainWindowUi::ConfigurationPage) {
            m_previousMode = 0;
            connexionLostProcessing(false);
            // After connexionLostProcessing, which would otherwise disable the file actions again.
            setFileActionsEnabled(true, true);
        } else if (page == MainWindowUi::MonitorPage) {
            m_previousMode = 1;
            // The mode bar is set first because connexionLostProcessing picks its branch by the
            // checked mode, not by the page on show.
            m_modeBar->setMonitorChecked(true, false);
            connexionLostProcessing(false);
            setFileActionsEnabled(false, false);
        }
        return;
    }
    m_previousMode = editionPage()->editionMachinePreviousMode();
    // For example, a login begun from monitoring gives 1: with a sensor connected, Monitor is
    // checked again and the measurement restarted if it had stopped, and the file actions are set
    // in either case. An unknown number changes neither mode nor actions.
    switch (m_previousMode) {
    case 0:
        if (connected) {
            m_modeBar->setConfigurationChecked(true, false);
            // Staying in configuration without a login means working offline, so the link is
            // dropped; the file actions are set after it for the same reason as above.
            connexionLostProcessing(false);
        }
        setFileActionsEnabled(true, true);
        break;
    case 1:
        if (connected) {
            m_modeBar->setMonitorChecked(true, false);
            // Started only when not running, so that a measurement that survived the login attempt
            // is not started twice.
            if (!m_sensor->isMeasurementRunning())
                m_sensor->startMeasurement();
        }
        setFileActionsEnabled(false, true);
        break;
    case 2:
        m_modeBar->setReportChecked(true, false);
        setFileActionsEnabled(false, false);
        break;
    case 3:
        if (connected) {
            m_modeBar->setDiagnosticChecked(true, false);
            if (!m_sensor->isSensorInformationRunning())
                m_sensor->startSensorInformation();
        }
        setFileActionsEnabled(false, false);
        break;
    default:
        break;
    }
}

bool MainWindow::isProgressPanelActive() const
{
    return m_progressPanel && m_progressPanel->isVisible();
}

// Run before a model or version change: a firmware that takes no settings over Ethernet
// cannot be configured over the link in use.
bool MainWindow::checkEthernetSettingWrite()
{
    // True lets the model or version change go on: no sensor, a serial link, or firmware that
    // takes settings over Ethernet.
    if (!m_sensor->isConnected() || isSerialLink()
        || PluginsManager::instance()->isSettingWriteEtherConnectionEnable())
        return true;
    if (m_incompleteNotice->isVisible()) {
        // The session is ended before the message, and false tells the caller to give up the
        // change.
        connexionLostProcessing(false);
        Prompts::warning(this, QCoreApplication::applicationName(),
                         tr("The configuration is incomplete!") + QLatin1Char('\n')
                             + tr("Please redo the configuration using USB communication."));
        return false;
    }
    // Only configuration mode writes settings, so in the other modes the same firmware passes and
    // the link stays up.
    if (m_modeBar->isConfigurationChecked()) {
        connexionLostProcessing(false);
        Prompts::warning(this, QCoreApplication::applicationName(),
                         tr("This sensor does not support device configuration via Ethernet "
                            "connection.")
                             + QLatin1Char('\n') + tr("Disconnects the connection."));
        return false;
    }
    return true;
}
