/*
 * Carries out the switches between the main window's modes: it answers the mode bar's toggles, the
 * session's read machine and the monitor delay timer by showing a page, setting the menus and
 * starting or pausing the sensor's work. The flag previousMode records the mode entered last (0
 * configuration, 1 monitor, 2 report, 3 diagnostic), and leaving 0 for the monitor asks about
 * unsaved changes first. Report and diagnostic take their settings from the monitor page, so with
 * a sensor they open after both the delay and a pending monitor read are over. Without a sensor,
 * configuration and monitor are shown at once and the service pages are not shown.
 */
#include "modeswitcher.h"

#include "diagnostics/sensordiagnosticwidget.h"
#include "edition/sensoreditionwidget.h"
#include "mainwindowui.h"
#include "menustates.h"
#include "modeflags.h"
#include "modepages.h"
#include "modeselection.h"
#include "monitor/sensormonitorwidget.h"
#include "projectfilecommands.h"
#include "reportmode/reportwidget.h"
#include "sensorsession.h"
#include "statusbarindicators.h"

#include "catalogue/pluginsmanager.h"
#include "link/kconnection.h"
#include "platform/prompts.h"
#include "protocol/safetyprotocol.h"
#include "protocol/safetysensor.h"
#include "protocol/settingscollectionmachine.h"
#include "protocol/versionreadmachine_v2.h"
#include "settings/safetysensorsettings.h"
#include "settings/sensingsetting.h"
#include "widgets/operationprogress.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QStackedWidget>

ModeSwitcher::ModeSwitcher(const Parts &parts, QWidget *window)
    : WindowCollaborator(parts, window), m_window(window)
{
    setObjectName(QStringLiteral("modeSwitcher"));
    connect(m_modeBar, &ModeSelection::editionToggled, this, &ModeSwitcher::editionModeToggled);
    connect(m_modeBar, &ModeSelection::monitorToggled, this, &ModeSwitcher::monitoringModeToggled);
    connect(m_modeBar, &ModeSelection::reportToggled, this, &ModeSwitcher::reportModeToggled);
    connect(m_modeBar, &ModeSelection::diagnosticToggled, this,
            &ModeSwitcher::diagnosticModeToggled);
    // The session must already hold its read machine and its timer when this constructor runs, or
    // these connections are not made.
    connect(m_session->readMachine(), &QStateMachine::started, this,
            &ModeSwitcher::readParamsMachineStarted);
    connect(m_session->readMachine(), &QStateMachine::finished, this,
            &ModeSwitcher::readParamsMachineFinished);
    connect(m_session->monitorEnableTimer(), &QTimer::timeout, this,
            &ModeSwitcher::enableModesAfterMonitorDelay);
}

void ModeSwitcher::editionModeToggled(bool toggled)
{
    // Leaving configuration also lands here, with toggled false: the old button reports before the
    // new one, while the stack still shows the configuration page. Nothing must change yet, as the
    // user may still decline to leave in monitoringModeToggled.
    if (ui->stackedMode->currentIndex() == MainWindowUi::ConfigurationPage)
        return;
    const bool connected = m_sensor->isConnected();
    // Holds for the switchToEditionMode call below and is taken back before returning, so that a
    // later direct call decides for itself whether to ask.
    m_flags.skipReadQuestion = !connected;
    m_menus->setSelectorBarsEnabled(!connected && m_menus->isAnyEditionStepActive());
    if (toggled)
        switchToEditionMode();
    m_menus->setFileActionsEnabled(true, true);
    m_flags.skipReadQuestion = false;
    // Written after the switch because startEditionMachine is handed the address of previousMode:
    // coming from the monitor, it still holds 1 during that call.
    m_flags.previousMode = 0;
}

void ModeSwitcher::monitoringModeToggled(bool toggled)
{
    if (!toggled || ui->stackedMode->currentIndex() == MainWindowUi::MonitorPage)
        return;
    // Only a switch out of configuration (0) can lose edits, so coming from report (2) or
    // diagnostic (3) asks nothing. A false answer from askToSave means staying.
    if (m_flags.previousMode == 0
        && !m_files->askToSave(
            QCoreApplication::translate("MainWindow",
                                        "The application is transitioning to monitor mode."),
            QCoreApplication::translate("MainWindow", "Do you want to save your changes?"), true,
            true)) {
        // The page has not changed yet, so only the buttons need putting back. The group unchecks
        // Monitor, whose toggled(false) ends at the first test above; the silent flag keeps
        // editionModeToggled from running.
        m_modeBar->setConfigurationChecked(true, true);
        return;
    }
    switchToMonitoringMode(true);
    const bool connected = m_sensor->isConnected();
    if (!connected)
        m_pages->monitor()->setRecordersEnabled(false);
    m_menus->setFileActionsEnabled(false, connected);
    m_flags.previousMode = 1;
}

void ModeSwitcher::reportModeToggled(bool toggled)
{
    // The fields are the page to show, the number kept in previousMode, a step run before the page
    // is shown and a step run once the menus are set.
    static const ServiceMode report { MainWindowUi::ReportPage, 2,
                                      &ModeSwitcher::showFirstReportTab,
                                      &ModeSwitcher::switchToReportMode };
    serviceModeToggled(toggled, report);
}

void ModeSwitcher::diagnosticModeToggled(bool toggled)
{
    // A null prepare step is allowed: serviceModeToggled tests it before the call.
    static const ServiceMode diagnostic { MainWindowUi::DiagnosticPage, 3, nullptr,
                                          &ModeSwitcher::switchToDiagnosticMode };
    serviceModeToggled(toggled, diagnostic);
}

// The report and the diagnostic modes open only with a sensor, and take the file actions away
// either way.
void ModeSwitcher::serviceModeToggled(bool toggled, const ServiceMode &mode)
{
    if (ui->stackedMode->currentIndex() == mode.page)
        return;
    if (toggled && m_sensor->isConnected()) {
        // The order counts: prepare runs while the old page is still shown, and enter runs last,
        // so the menus that leaveForServicePage disables are not touched again by the state set.
        if (mode.prepare)
            (this->*mode.prepare)();
        m_pages->showPage(mode.page);
        m_menus->applyStateSet(MenuStates::StateSet::ServiceActionsOff);
        (this->*mode.enter)();
    }
    m_menus->setFileActionsEnabled(false, false);
    m_flags.previousMode = mode.previousMode;
}

void ModeSwitcher::showFirstReportTab()
{
    // Asking for the report page makes it if needed, so the tab is chosen before the page comes
    // into view.
    m_pages->report()->showFirstTab();
}

void ModeSwitcher::makeConfigurationPageCurrent()
{
    m_pages->showPage(MainWindowUi::ConfigurationPage);
    m_flags.previousMode = 0;
    m_pages->edition()->returnToEdition();
    m_modeBar->setConfigurationChecked(true, true);
}

void ModeSwitcher::switchToEditionMode()
{
    const bool connected = m_sensor->isConnected();
    bool readFromSensor = false;
    bool asked = false;
    // The question is put only when the switch really changes the page, the sensor is connected,
    // no notice of an incomplete configuration is up and the caller has not ruled it out. No is
    // the default button.
    if (ui->stackedMode->currentIndex() != MainWindowUi::ConfigurationPage
        && m_status->isIncompleteNoticeHidden() && !m_flags.skipReadQuestion && connected) {
        // Kept apart from the answer: readFromSensor false with asked true means the user
        // declined, with asked false that no question was put. The edition machine gets both.
        asked = true;
        readFromSensor = Prompts::question(
                             m_window, QCoreApplication::applicationName(),
                             QCoreApplication::translate(
                                 "MainWindow", "The application is transitioning to edition mode.")
                                 + QStringLiteral("\n\n")
                                 + QCoreApplication::translate(
                                     "MainWindow", "Do you want to read settings from sensor?"),
                             QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            == QMessageBox::Yes;
    }
    // With a sensor this function does not show the page itself; completeEditionModeMachine does
    // so through makeConfigurationPageCurrent when both its arguments are true.
    if (connected) {
        if (m_flags.editionEntered)
            return;
        // Set before the warning and the machine's start, so a call arriving during either returns
        // at the test above.
        m_flags.editionEntered = true;
        warnIncompleteConfiguration();
        if (!m_pages->edition()->isEditionMachineRunning())
            m_pages->edition()->startEditionMachine(m_pages->monitor()->allAreas(),
                                                    m_pages->monitor()->sensorSettings(),
                                                    &m_flags.previousMode, readFromSensor, asked);
        return;
    }
    m_modeBar->setEnabled(true);
    m_modeBar->show();
    m_menus->applyStateSet(MenuStates::StateSet::SettingModeRestore);
    makeConfigurationPageCurrent();
    // Comes after the page is made current, because the check passes on whether the configuration
    // page is the one shown.
    checkUnSupportSettings();
}

// New and the templates show the configuration page themselves. With a sensor the File
// actions are open only in the configuration mode, which the sensor is in already: it is not
// entered again (a login would be asked for), and the next switch by the mode bar is a whole
// one. Without a sensor the page is readied as the mode bar readies it.
void ModeSwitcher::showEditionForFile()
{
    if (!m_sensor->isConnected())
        switchToEditionMode();
}

void ModeSwitcher::switchToMonitoringMode(bool modeSwitching)
{
    // Must be read before showPage changes the stack; after it the comparison would be false every
    // time. startMonitoring receives the result.
    m_flags.cameFromConfiguration
        = ui->stackedMode->currentIndex() == MainWindowUi::ConfigurationPage;
    m_pages->showPage(MainWindowUi::MonitorPage);
    m_menus->applyStateSet(MenuStates::StateSet::NormalModeRestore);
    m_menus->applyStateSet(MenuStates::StateSet::ServiceActionsOff);
    if (!m_sensor->isConnected()) {
        m_menus->applyStateSet(MenuStates::StateSet::MonitorOffline);
        return;
    }
    m_menus->applyStateSet(MenuStates::StateSet::MonitorOnline);
    m_sensor->pauseSensorInformation();
    // While the incomplete notice is up neither the timer nor the monitoring starts, so the
    // buttons closed by incompleteFlashUpdate are not opened again by the delay. With
    // modeSwitching false the page is shown and nothing is started.
    if (modeSwitching && m_status->isIncompleteNoticeHidden()) {
        m_session->monitorEnableTimer()->start();
        // Uses madeEdition so that the test does not itself create the configuration page. A
        // running edition machine keeps monitoring from being started.
        if (!(m_pages->madeEdition() && m_pages->madeEdition()->isEditionMachineRunning())) {
            m_pages->monitor()->startMonitoring(m_flags.cameFromConfiguration, false);
            // The read empties the areas first: Report, Diagnostic and Configuration, which
            // take them, wait until it has ended.
            if (m_pages->monitor()->isMonitorRunPending()) {
                m_flags.monitorReadRunning = true;
                m_modeBar->setReportEnabled(false);
                m_modeBar->setDiagnosticEnabled(false);
                m_modeBar->setConfigurationEnabled(false);
            }
        }
    }
}

void ModeSwitcher::enableModesAfterMonitorDelay()
{
    // The sensor may have gone while the timer was running; the modes then stay as they are.
    if (!m_sensor->isConnected())
        return;
    // The report, diagnostic and configuration pages take the monitor page's configuration and
    // areas; while its read is still running they are half-read (reset areas), so the modes
    // wait for it.
    if (m_flags.monitorReadRunning) {
        // Remembers that the delay is over, so that monitorReadEnded can finish the job.
        m_flags.modesAwaitMonitorRead = true;
        return;
    }
    m_modeBar->setReportEnabled(true);
    m_modeBar->setDiagnosticEnabled(true);
    // The refusal needs both an Ethernet link and a catalogue that rules out writing settings over
    // it. Any other case, a null connection included, opens Configuration.
    const bool ethernet = m_sensor->connection()
        && m_sensor->connection()->connectionType() == KEthernetConnectionType;
    if (ethernet && !m_catalogue->isSettingWriteEtherConnectionEnable())
        m_modeBar->refuseConfigurationOverNetwork();
    else
        m_modeBar->setConfigurationEnabled(true);
}

// Together with the timer this opens the modes at whichever comes last. If the delay ends first,
// modesAwaitMonitorRead is set and the modes open here; if the read ends first, this returns early
// and the timer's own call opens them.
void ModeSwitcher::monitorReadEnded()
{
    // Cleared before enableModesAfterMonitorDelay is called, which would otherwise see a running
    // read and postpone once more.
    m_flags.monitorReadRunning = false;
    if (!m_flags.modesAwaitMonitorRead)
        return;
    m_flags.modesAwaitMonitorRead = false;
    enableModesAfterMonitorDelay();
}

// The report and the diagnostic pages stand alone: the configuration's function window, the
// monitor's panels and the edition and window menus go away. False without a sensor.
bool ModeSwitcher::leaveForServicePage()
{
    if (!m_sensor->isConnected())
        return false;
    // A configuration page not made yet has no window to close, so it is not created for this.
    if (m_pages->madeEdition())
        m_pages->madeEdition()->closeFunctionSettingWindow();
    m_pages->monitor()->setDockPanelsVisible(false);
    ui->menuEdition->menuAction()->setEnabled(false);
    ui->menuWindow->menuAction()->setEnabled(false);
    return true;
}

void ModeSwitcher::switchToReportMode()
{
    if (!leaveForServicePage())
        return;
    // The panel stays up while the report page is filled and its logs are refreshed; a return
    // added below would have to hide it.
    showReadProgress();
    m_sensor->pauseMeasurement();
    m_sensor->pauseSensorInformation();
    SafetyData::SafetySensorSettings *settings = m_pages->monitor()->sensorSettings();
    const QVector<QSharedPointer<AreaObject>> areas = m_pages->monitor()->allAreas();
    // One entry of the list is not counted as active: 5 areas give 4. The count goes into the
    // monitor page's settings object before the report receives that same pointer. With null
    // settings this step alone is skipped.
    if (settings && settings->sensingSetting())
        settings->sensingSetting()->setActiveAreas(areas.size() - 1);
    m_pages->report()->setProtectionCount(m_pages->monitor()->protectionCount());
    m_pages->report()->setSensorSettings(settings);
    m_pages->report()->setAllAreas(areas);
    m_pages->report()->refreshLogs();
    m_session->progressPanel()->hide();
}

void ModeSwitcher::switchToDiagnosticMode()
{
    if (!leaveForServicePage())
        return;
    m_sensor->pauseMeasurement();
    m_pages->diagnostic()->setSensorSettings(m_pages->monitor()->sensorSettings());
    // The state is asked again instead of relying on leaveForServicePage, since a call to the
    // sensor lies in between.
    if (m_sensor->isConnected())
        m_pages->diagnostic()->toggleDiagnosticMachine();
}

void ModeSwitcher::triggerReadFromSensor()
{
    // Keeps the command from being triggered again until this function ends. Both branches reach
    // the line that enables it; an early return added here would leave it disabled.
    m_pages->setReadFromSensorEnabled(false);
    if (m_sensor->isConnected()) {
        if (m_files->askToSave(
                QCoreApplication::translate("MainWindow",
                                            "The application is reading settings from sensor."),
                QCoreApplication::translate("MainWindow", "Do you want to save your changes?"),
                m_modeBar->isConfigurationChecked(), true)) {
            // The page is emptied only after askToSave has agreed, because these calls discard the
            // areas and settings being edited. On refusal they are skipped and only
            // returnToEdition runs.
            m_pages->edition()->revertToFunctionStep();
            m_pages->edition()->showGeneralEdition(false);
            m_pages->edition()->clearAllAreas();
            m_pages->edition()->initSensorSettings();
            m_pages->edition()->resetTransmitSerialNumbers();
            if (m_session->readMachine() && !m_session->readMachine()->isRunning()) {
                // Taken after the clearing above, so the machine starts from the areas as
                // clearAllAreas and initSensorSettings left them.
                m_session->readMachine()->setAreas(m_pages->edition()->allAreas());
                m_session->readMachine()->start();
            }
        }
        m_pages->edition()->returnToEdition();
    } else {
        // Without a sensor the same command reads from a file instead, offering dumps ahead of
        // projects.
        m_files->openWithKinds(
            { ProjectFileCommands::DumpFiles, ProjectFileCommands::ProjectFiles });
    }
    m_pages->setReadFromSensorEnabled(true);
}

// Only shows the panel; hiding it is left to the caller's side: switchToReportMode does it at its
// end, readParamsMachineFinished when the read machine stops.
void ModeSwitcher::showReadProgress()
{
    OperationProgress *panel = m_session->progressPanel();
    panel->setTitle(
        QCoreApplication::translate("MainWindow", "Reading the settings from sensor..."));
    panel->setPeerType(OperationProgress::SensorPeer);
    panel->setDirection(OperationProgress::Receiving);
    panel->setIndeterminate();
    panel->show();
}

void ModeSwitcher::readParamsMachineStarted()
{
    showReadProgress();
    QCoreApplication::processEvents(); // the panel paints before the read starts
}

void ModeSwitcher::readParamsMachineFinished()
{
    // A read that was not fully collected, or that ends when Configuration is no longer checked,
    // is dropped and leaves the page as it is. The panel is hidden in either case.
    if (m_session->readMachine() && m_session->readMachine()->isCollected()
        && m_modeBar->isConfigurationChecked()) {
        const int model = m_catalogue->currentModel();
        using Order = SensorEditionWidget::ReadLoadOrder;
        // The two parts of a read are loaded in an order that depends on the model: VN and VNQ
        // take the settings before the areas, other models the reverse.
        const Order order
            = model == SensorTypeInformation::VN || model == SensorTypeInformation::VNQ
            ? Order::SettingsFirst
            : Order::AreasFirst;
        m_pages->edition()->takeRead(m_session->readMachine()->sensorSettings(),
                                     m_session->readMachine()->areas(), order);
        // The area step works with measurement running, so it is started here unless it already
        // runs.
        if (m_pages->edition()->isAreaEditionActive() && !m_sensor->isMeasurementRunning())
            m_sensor->startMeasurement();
    }
    m_session->progressPanel()->hide();
    // The read ends inside the handling of its last reply: a box shown there would hold the
    // link's exchange half done while the user reads it (the scans' requests left unanswered,
    // the link given up). It waits for the main loop.
    if (SensorEditionWidget *edition = m_pages->madeEdition())
        QMetaObject::invokeMethod(
            edition, [edition] { edition->warnReadCorrections(); }, Qt::QueuedConnection);
}

void ModeSwitcher::completeEditionModeMachine(bool isReading, bool isMonitor)
{
    m_flags.previousMode = 0;
    m_pages->edition()->setArrowTransmitEnabled(false);
    // This is the point where a connected sensor's configuration page comes into view; with either
    // argument false the stack stays on its page.
    if (isReading && isMonitor)
        makeConfigurationPageCurrent();
    if (m_pages->edition()->isAreaEditionActive() && !m_sensor->isMeasurementRunning())
        m_sensor->startMeasurement();
}

void ModeSwitcher::incompleteFlashUpdate()
{
    m_modeBar->setMonitorEnabled(false);
    m_modeBar->setReportEnabled(false);
    m_modeBar->setDiagnosticEnabled(false);
    m_modeBar->setConfigurationEnabled(true);
    m_menus->setServiceActionsEnabled(false);
    ui->actionSensor_reboot->setEnabled(true);
    m_pages->edition()->setEnabled(false);
    // Must precede the switch below: switchToMonitoringMode sees the notice and starts neither the
    // monitoring nor the timer that would open the other modes.
    m_status->showIncompleteNotice();
    if (!m_modeBar->isConfigurationChecked()) {
        switchToMonitoringMode(true);
        // Set by hand, since this path does not pass through monitoringModeToggled.
        m_flags.previousMode = 1;
    }
}

QString ModeSwitcher::incompleteConfigurationText() const
{
    QString text = QCoreApplication::translate("MainWindow", "Device configuration is incomplete!")
        + QLatin1Char('\n')
        + QCoreApplication::translate("MainWindow", "Please reconfigure the device.");
    // A third line is added only when the version read found the password corrupted.
    if (m_session->versionReadMachine()->isPasswordCorrupted())
        text += QLatin1Char('\n')
            + QCoreApplication::translate(
                    "MainWindow",
                    "Password has been corrupted and restored to its default setting.");
    return text;
}

void ModeSwitcher::warnIncompleteConfiguration()
{
    // Shown at most once while incompleteNoticeShown stays set, and only with Configuration
    // checked; warnIncompleteOutsideConfiguration covers the other modes.
    if (!m_modeBar->isConfigurationChecked() || m_flags.incompleteNoticeShown
        || m_status->isIncompleteNoticeHidden())
        return;
    Prompts::warning(m_window, QCoreApplication::applicationName(), incompleteConfigurationText());
    m_flags.incompleteNoticeShown = true;
}

void ModeSwitcher::warnIncompleteOutsideConfiguration()
{
    if (m_modeBar->isConfigurationChecked() || m_flags.incompleteNoticeShownOutside
        || m_status->isIncompleteNoticeHidden())
        return;
    Prompts::warning(m_window, QCoreApplication::applicationName(), incompleteConfigurationText());
    // Both flags are set because switchToEditionMode below calls warnIncompleteConfiguration with
    // Configuration now checked; without the second flag the same box would come up twice.
    m_flags.incompleteNoticeShownOutside = m_flags.incompleteNoticeShown = true;
    // Silent, so that editionModeToggled does not enter the mode as well: the direct call below
    // does it. As the notice is up, that call does not ask about reading from the sensor.
    m_modeBar->setConfigurationChecked(true, true);
    m_pages->edition()->setArrowTransmitEnabled(false);
    switchToEditionMode();
}

void ModeSwitcher::checkUnSupportSettings()
{
    // A page not made yet starts from the defaults of the pair in force: nothing to correct.
    if (m_pages->madeEdition())
        m_pages->madeEdition()->checkUnsupportedSettings(ui->stackedMode->currentIndex()
                                                         == MainWindowUi::ConfigurationPage);
}
