// The window's modes: the fixed sets of menu and action states, the mode bar's handlers, the
// read from the sensor, the sensor's mode changes and the dispatch of live records.
#include "mainwindow.h"

#include "mainwindowui.h"
#include "modeselection.h"
#include "windowreplacement/opticalwindowreplacementwidget.h"
#include "reportmode/reportwidget.h"
#include "diagnostics/sensordiagnosticwidget.h"
#include "edition/sensoreditionwidget.h"
#include "monitor/sensormonitorwidget.h"

#include "catalogue/pluginsmanager.h"
#include "platform/prompts.h"
#include "protocol/safetylogdata.h"
#include "protocol/safetyprotocol.h"
#include "protocol/safetysensor.h"
#include "protocol/sensorinformationdata.h"
#include "protocol/settingscollectionmachine.h"
#include "protocol/versionreadmachine_v2.h"
#include "settings/safetysensorsettings.h"
#include "settings/sensingsetting.h"
#include "widgets/connectionwidget.h"
#include "widgets/operationprogress.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QStackedWidget>
#include <QToolBar>

namespace {
// What a state set changes, besides the actions it turns on or off.
enum StateSetStep {
    // Powers of two, so that a row can combine several steps in one int: SettingModeRestore has 2
    // + 4 + 8 + 16 = 30. A new step needs the next free bit and its own test in applyStateSet().
    NoStep = 0,
    StopRecording = 1,
    ReturnToEdition = 2,
    LockMenusOn = 4,
    ClearAreaView = 8,
    HideDockPanels = 16,
    ShowDockPanelsOutsideConfiguration = 32,
    CloseFunctionWindow = 64
};

// Each target stands for one widget or button in the switch of applyStateSet(). A new target needs
// a case there, or its setting has no effect.
enum StateTarget {
    NewAction,
    OpenAction,
    SaveAction,
    SaveAsAction,
    EditMenu,
    VersionToolBar,
    ModelToolBar,
    WindowMenu,
    SensorRebootAction,
    ChangePasswordAction,
    InitializeAction,
    InitializeEthernetAction,
    WindowReplacementAction,
    ReportButton,
    DiagnosticButton,
    ConfigurationButton,
    ModeBarShown
};

// The first two values are fixed. The other two are worked out from the configuration page's
// active step at the moment the set is applied.
enum StateValue {
    Off,
    On,
    OnUnlessTransmitting, // left as it is while the Transmit step is active
    EditionStepUnlessTransmitting // any edition step active, left alone while transmitting
};

struct StateSetting
{
    StateTarget target;
    StateValue value;
};

// One row describes one state set. steps holds StateSetStep bits joined with |. A target that the
// row does not list keeps the state it had, so the result of a set can depend on the one applied
// before it.
struct StateSetRow
{
    MainWindow::StateSet set;
    int steps;
    QVector<StateSetting> settings;
};

const QVector<StateSetting> fileActionsOn
    = { { NewAction, On }, { OpenAction, On }, { SaveAction, On }, { SaveAsAction, On } };

// Takes the first list by value and extends that copy, so a shared list such as fileActionsOn is
// not changed. The order is kept, so if a target appeared twice, the later setting would win.
QVector<StateSetting> joinStateSettings(QVector<StateSetting> first,
                                        const QVector<StateSetting> &second)
{
    first += second;
    return first;
}

// Each set is applied whole: first its steps, then its settings in order.
const QVector<StateSetRow> &stateSetTable()
{
    using S = MainWindow::StateSet;
    // Built once, on the first call. A set without a row here makes applyStateSet() return without
    // changing anything.
    static const QVector<StateSetRow> table = {
        { S::ServiceActionsOff,
          NoStep,
          { { ChangePasswordAction, Off },
            { InitializeAction, Off },
            { InitializeEthernetAction, Off },
            { WindowReplacementAction, Off },
            { SensorRebootAction, On } } },
        { S::MonitorOnline,
          NoStep,
          { { NewAction, Off },
            { OpenAction, Off },
            { SaveAction, On },
            { SaveAsAction, On },
            { EditMenu, Off },
            { VersionToolBar, Off },
            { ModelToolBar, Off },
            { WindowMenu, On },
            { SensorRebootAction, On } } },
        { S::MonitorOffline,
          StopRecording,
          { { ReportButton, Off },
            { DiagnosticButton, Off },
            { ConfigurationButton, On },
            { NewAction, Off },
            { OpenAction, Off },
            { SaveAction, Off },
            { SaveAsAction, Off },
            { EditMenu, Off },
            { VersionToolBar, Off },
            { ModelToolBar, Off },
            { WindowMenu, On },
            { SensorRebootAction, Off } } },
        { S::ConfigurationOnline, StopRecording,
          joinStateSettings(fileActionsOn,
                            { { EditMenu, On },
                              { VersionToolBar, Off },
                              { ModelToolBar, Off },
                              { WindowMenu, Off },
                              { SensorRebootAction, Off } }) },
        { S::ConfigurationOffline, NoStep,
          joinStateSettings({ { WindowMenu, Off }, { SensorRebootAction, Off } },
                            joinStateSettings(fileActionsOn,
                                              { { VersionToolBar, EditionStepUnlessTransmitting },
                                                { ModelToolBar, EditionStepUnlessTransmitting },
                                                { EditMenu, OnUnlessTransmitting } })) },
        { S::SettingModeRestore, ReturnToEdition | LockMenusOn | ClearAreaView | HideDockPanels,
          joinStateSettings(fileActionsOn,
                            { { EditMenu, On },
                              { ModeBarShown, On },
                              { WindowMenu, Off },
                              { SensorRebootAction, Off } }) },
        { S::NormalModeRestore,
          LockMenusOn | ClearAreaView | ShowDockPanelsOutsideConfiguration | CloseFunctionWindow,
          { { ModeBarShown, On },
            { ChangePasswordAction, Off },
            { InitializeAction, Off },
            { InitializeEthernetAction, Off },
            { WindowReplacementAction, Off },
            { EditMenu, Off } } },
    };
    return table;
}
} // namespace

// Runs the row's steps and then its settings, and the order matters. LockMenusOn calls
// applyMenuLock(true), which also enables the Edit menu; the settings that follow can turn it off
// again, as NormalModeRestore does. With the order reversed, the unlock would undo them.
void MainWindow::applyStateSet(StateSet set)
{
    const auto row = std::find_if(stateSetTable().cbegin(), stateSetTable().cend(),
                                  [set](const StateSetRow &r) { return r.set == set; });
    if (row == stateSetTable().cend())
        return;
    // Stopping, clearing, hiding and closing leave a page not made yet as it will start.
    if (row->steps & StopRecording && m_monitorPage)
        m_monitorPage->stopRecording();
    if (row->steps & ReturnToEdition)
        editionPage()->returnToEdition();
    if (row->steps & LockMenusOn)
        applyMenuLock(true);
    if (row->steps & ClearAreaView && m_monitorPage)
        m_monitorPage->clearAreaView();
    if (row->steps & HideDockPanels && m_monitorPage)
        m_monitorPage->setDockPanelsVisible(false);
    if (row->steps & ShowDockPanelsOutsideConfiguration && !m_modeBar->isConfigurationChecked())
        monitorPage()->setDockPanelsVisible(true);
    if (row->steps & CloseFunctionWindow && m_editionPage)
        m_editionPage->closeFunctionSettingWindow();

    // Read after the steps, so that it reflects the step the page is on once returnToEdition() has
    // run. A page not made yet counts as not transmitting.
    const bool transmitting = m_editionPage && m_editionPage->isTransmitEditionActive();
    for (const StateSetting &setting : row->settings) {
        bool value = setting.value == On;
        if (setting.value == OnUnlessTransmitting
            || setting.value == EditionStepUnlessTransmitting) {
            // Skipping leaves the target as it is, neither on nor off. ConfigurationOffline
            // applied during the Transmit step thus keeps the Edit menu and both tool bars
            // unchanged, while the Window menu still goes off and the file actions on.
            if (transmitting)
                continue;
            // OnUnlessTransmitting gives true here. The other value depends on whether the
            // General, Function or Area step is active.
            value = setting.value == OnUnlessTransmitting || isAnyEditionStepActive();
        }
        switch (setting.target) {
        case NewAction:
            ui->action_New->setEnabled(value);
            break;
        case OpenAction:
            ui->action_Open->setEnabled(value);
            break;
        case SaveAction:
            ui->action_Save->setEnabled(value);
            break;
        case SaveAsAction:
            ui->actionSave_As->setEnabled(value);
            break;
        case EditMenu:
            ui->menuEdition->menuAction()->setEnabled(value);
            break;
        case VersionToolBar:
            ui->versionToolBar->setEnabled(value);
            break;
        case ModelToolBar:
            ui->modelToolBar->setEnabled(value);
            break;
        case WindowMenu:
            ui->menuWindow->menuAction()->setEnabled(value);
            break;
        case SensorRebootAction:
            ui->actionSensor_reboot->setEnabled(value);
            break;
        case ChangePasswordAction:
            ui->actionPassword_Change->setEnabled(value);
            break;
        case InitializeAction:
            ui->actionInitialize->setEnabled(value);
            break;
        case InitializeEthernetAction:
            ui->actionInitialize_with_Ethernet->setEnabled(value);
            break;
        case WindowReplacementAction:
            ui->actionOpticalWindowAdjust->setEnabled(value);
            break;
        case ReportButton:
            m_modeBar->setReportEnabled(value);
            break;
        case DiagnosticButton:
            m_modeBar->setDiagnosticEnabled(value);
            break;
        case ConfigurationButton:
            m_modeBar->setConfigurationEnabled(value);
            break;
        case ModeBarShown:
            m_modeBar->setVisible(value);
            break;
        }
    }
}

// The part of the lock that depends on the mode. Configuration covers all four file actions;
// monitoring with a sensor covers only Save and Save As. In other cases just Quit changes, so
// unlocking does not enable file actions that the mode has turned off.
void MainWindow::applyFileRule(bool enabled)
{
    ui->action_Quit->setEnabled(enabled);
    if (m_modeBar->isConfigurationChecked())
        setFileActionsEnabled(enabled, enabled);
    if (m_modeBar->isMonitorChecked() && m_sensor->isConnected()) {
        ui->action_Save->setEnabled(enabled);
        ui->actionSave_As->setEnabled(enabled);
    }
}

// Despite the name, true unlocks and false locks. It does not remember earlier states: unlocking
// enables everything listed here, so a caller that needs one of these off, such as the Edit menu
// while monitoring, must disable it afterwards.
void MainWindow::applyMenuLock(bool enabled)
{
    ui->menu_File->menuAction()->setEnabled(enabled);
    applyFileRule(enabled);
    for (QAction *action : { ui->menuEdition->menuAction(), ui->menuConnections->menuAction(),
                             ui->menuOptions->menuAction(), ui->menuLanguage->menuAction(),
                             ui->menuHelp->menuAction(), ui->menuManual->menuAction(),
                             ui->action_About, ui->actionXML_file_format, ui->actionHome })
        action->setEnabled(enabled);
    ui->connectionToolBar->setEnabled(enabled);
}

// Picks one of four sets from the checked mode and the connection. Every mode other than
// configuration takes a monitor set: with configuration unchecked and no sensor the result is
// MonitorOffline, which also stops a recording.
void MainWindow::applyConnectionModeActions()
{
    const bool connected = m_sensor->isConnected();
    if (m_modeBar->isConfigurationChecked())
        applyStateSet(connected ? StateSet::ConfigurationOnline : StateSet::ConfigurationOffline);
    else
        applyStateSet(connected ? StateSet::MonitorOnline : StateSet::MonitorOffline);
}

void MainWindow::setFileActionsEnabled(bool newAndOpen, bool saveAndSaveAs)
{
    ui->action_New->setEnabled(newAndOpen);
    ui->action_Open->setEnabled(newAndOpen);
    ui->action_Save->setEnabled(saveAndSaveAs);
    ui->actionSave_As->setEnabled(saveAndSaveAs);
}

// The Transmit step is not counted, so with it active this returns false and editionModeToggled()
// turns the version and model bars off.
bool MainWindow::isAnyEditionStepActive() const
{
    // A configuration page not made yet will start on the General step.
    if (!m_editionPage)
        return true;
    return m_editionPage->isGeneralEditionActive() || m_editionPage->isFunctionEditionActive()
        || m_editionPage->isAreaEditionActive();
}

// The dialog must be the active window, not merely open: one lying behind another window gives
// false.
bool MainWindow::isWindowReplacementActive() const
{
    return m_windowReplacementDialog && m_windowReplacementDialog->isActiveWindow();
}

void MainWindow::editionModeToggled(bool toggled)
{
    // Nothing to do when the page is already current. This also keeps
    // makeConfigurationPageCurrent(), which shows the page before it checks the button, from
    // starting a second switch.
    if (ui->stackedMode->currentIndex() == MainWindowUi::ConfigurationPage)
        return;
    const bool connected = m_sensor->isConnected();
    m_skipReadQuestion = !connected;
    // The version and model can be changed only without a sensor and on an edition step, the same
    // rule as in openProjectStep().
    const bool bars = !connected && isAnyEditionStepActive();
    ui->versionToolBar->setEnabled(bars);
    ui->modelToolBar->setEnabled(bars);
    if (toggled)
        switchToEditionMode();
    setFileActionsEnabled(true, true);
    m_skipReadQuestion = false;
    // m_previousMode holds 0 for configuration, 1 for monitoring, 2 for the report and 3 for
    // diagnostics. monitoringModeToggled() relies on 0 to know that there may be edits to save.
    m_previousMode = 0;
}

void MainWindow::monitoringModeToggled(bool toggled)
{
    if (!toggled || ui->stackedMode->currentIndex() == MainWindowUi::MonitorPage)
        return;
    // Edits can be lost only when coming from the configuration page. The last argument makes
    // writeProject() take that page's data, because the mode bar may already show the monitor mode
    // as checked.
    if (m_previousMode == 0
        && !askToSave(tr("The application is transitioning to monitor mode."),
                      tr("Do you want to save your changes?"), true, true)) {
        // The user cancelled or the save failed, so the button goes back to configuration and the
        // page has not been changed.
        m_modeBar->setConfigurationChecked(true, true);
        return;
    }
    switchToMonitoringMode(true);
    const bool connected = m_sensor->isConnected();
    if (!connected)
        monitorPage()->setRecordersEnabled(false);
    // New and Open are off while monitoring. Save and Save As need a connected sensor, whose data
    // they would write.
    setFileActionsEnabled(false, connected);
    m_previousMode = 1;
}

void MainWindow::reportModeToggled(bool toggled)
{
    if (ui->stackedMode->currentIndex() == MainWindowUi::ReportPage)
        return;
    // Without a sensor the page stays where it is. Otherwise the page is shown first, then the
    // service actions are set, and switchToReportMode() fills it last.
    if (toggled && m_sensor->isConnected()) {
        reportPage()->showFirstTab();
        showModePage(MainWindowUi::ReportPage);
        applyStateSet(StateSet::ServiceActionsOff);
        switchToReportMode();
    }
    setFileActionsEnabled(false, false);
    m_previousMode = 2;
}

void MainWindow::diagnosticModeToggled(bool toggled)
{
    if (ui->stackedMode->currentIndex() == MainWindowUi::DiagnosticPage)
        return;
    // The same order as for the report: show the page, set the service actions, then let
    // switchToDiagnosticMode() start the work on the sensor.
    if (toggled && m_sensor->isConnected()) {
        showModePage(MainWindowUi::DiagnosticPage);
        applyStateSet(StateSet::ServiceActionsOff);
        switchToDiagnosticMode();
    }
    setFileActionsEnabled(false, false);
    m_previousMode = 3;
}

// Shows the page before checking the button. If checking it reaches editionModeToggled(), that
// handler finds the page current and returns; the other way round, it would begin a switch of its
// own.
void MainWindow::makeConfigurationPageCurrent()
{
    showModePage(MainWindowUi::ConfigurationPage);
    m_previousMode = 0;
    editionPage()->returnToEdition();
    m_modeBar->setConfigurationChecked(true, true);
}

// Without a sensor the configuration page is shown at once. With one, this only starts the edition
// machine, and the page changes later, when changeModeBehavior() is called for the setting mode or
// completeEditionModeMachine() makes it current.
void MainWindow::switchToEditionMode()
{
    const bool connected = m_sensor->isConnected();
    bool readFromSensor = false;
    bool asked = false;
    // The question is asked only on arrival from another page, with a sensor connected, no
    // incomplete-configuration notice and no request to skip it. asked is kept apart from the
    // answer, so the machine can tell "No" from a question that was never put.
    if (ui->stackedMode->currentIndex() != MainWindowUi::ConfigurationPage
        && m_incompleteNotice->isHidden() && !m_skipReadQuestion && connected) {
        asked = true;
        readFromSensor = Prompts::question(this, QCoreApplication::applicationName(),
                                           tr("The application is transitioning to edition mode.")
                                               + QStringLiteral("\n\n")
                                               + tr("Do you want to read settings from sensor?"),
                                           QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            == QMessageBox::Yes;
    }
    if (connected) {
        // Guards against a second start. Once set, later calls with a sensor connected end here
        // until the flag is cleared, as welcomeTemplateOpenTriggered() does after loading.
        if (m_editionEntered)
            return;
        m_editionEntered = true;
        // New and the templates bring their own defaults, so no machine is started for them. The
        // switch still counts as entered.
        if (m_internalEditionSwitch)
            return;
        warnIncompleteConfiguration();
        // The machine gets the address of m_previousMode, so it works on the window's own field
        // and not on a copy. The areas and settings come from the monitor page.
        if (!editionPage()->isEditionMachineRunning())
            editionPage()->startEditionMachine(monitorPage()->allAreas(),
                                               monitorPage()->sensorSettings(), &m_previousMode,
                                               readFromSensor, asked);
        return;
    }
    m_modeBar->setEnabled(true);
    m_modeBar->show();
    applyStateSet(StateSet::SettingModeRestore);
    makeConfigurationPageCurrent();
    checkUnSupportSettings();
}

void MainWindow::switchToMonitoringMode(bool modeSwitching)
{
    // Must be read before showModePage() changes the current index, as startMonitoring() needs to
    // know where the user came from.
    m_cameFromConfiguration = ui->stackedMode->currentIndex() == MainWindowUi::ConfigurationPage;
    showModePage(MainWindowUi::MonitorPage);
    // The sets are applied from general to specific, and the last one decides. Without a sensor,
    // ServiceActionsOff enables the reboot action and MonitorOffline then disables it again.
    applyStateSet(StateSet::NormalModeRestore);
    applyStateSet(StateSet::ServiceActionsOff);
    if (!m_sensor->isConnected()) {
        applyStateSet(StateSet::MonitorOffline);
        return;
    }
    applyStateSet(StateSet::MonitorOnline);
    m_sensor->pauseSensorInformation();
    // Live monitoring starts only for a real mode switch and a complete configuration. Opening a
    // log file passes false, and incompleteFlashUpdate() shows its notice before calling this, so
    // both get the page without the live start.
    if (modeSwitching && m_incompleteNotice->isHidden()) {
        m_monitorEnableTimer.start();
        // Monitoring is not started on top of an edition machine that is still running.
        if (!(m_editionPage && m_editionPage->isEditionMachineRunning()))
            monitorPage()->startMonitoring(m_cameFromConfiguration, false);
    }
}

// The sensor may have gone during the delay, in which case the buttons stay as they are.
void MainWindow::enableModesAfterMonitorDelay()
{
    if (!m_sensor->isConnected())
        return;
    m_modeBar->setReportEnabled(true);
    m_modeBar->setDiagnosticEnabled(true);
    const bool ethernet = m_sensor->connection()
        && m_sensor->connection()->connectionType() == KEthernetConnectionType;
    // Over Ethernet the configuration button depends on the plugin allowing settings to be written
    // that way. For other connection types, and without a connection object, it is on.
    m_modeBar->setConfigurationEnabled(
        !ethernet || PluginsManager::instance()->isSettingWriteEtherConnectionEnable());
}

// Fills the report page from the settings and areas the monitor page already holds, so only the
// logs are refreshed at the end. Both streams are paused before that, and the page gets its
// settings and areas before refreshLogs() is called.
void MainWindow::switchToReportMode()
{
    if (!m_sensor->isConnected())
        return;
    if (m_editionPage)
        m_editionPage->closeFunctionSettingWindow();
    monitorPage()->setDockPanelsVisible(false);
    ui->menuEdition->menuAction()->setEnabled(false);
    ui->menuWindow->menuAction()->setEnabled(false);
    m_progressPanel->setTitle(tr("Reading the settings from sensor..."));
    m_progressPanel->setPeerType(OperationProgress::SensorPeer);
    m_progressPanel->setDirection(OperationProgress::Receiving);
    m_progressPanel->setIndeterminate();
    m_progressPanel->show();
    m_sensor->pauseMeasurement();
    m_sensor->pauseSensorInformation();
    SafetyData::SafetySensorSettings *settings = monitorPage()->sensorSettings();
    const QVector<QSharedPointer<AreaObject>> areas = monitorPage()->allAreas();
    // One entry of the list is not counted as an active area: five areas give 4. A missing
    // settings object or sensing setting skips this step.
    if (settings && settings->sensingSetting())
        settings->sensingSetting()->setActiveAreas(areas.size() - 1);
    reportPage()->setProtectionCount(monitorPage()->protectionCount());
    reportPage()->setSensorSettings(settings);
    reportPage()->setAllAreas(areas);
    reportPage()->refreshLogs();
    m_progressPanel->hide();
}

// Like the report, it closes the function window, hides the dock panels and turns off the Edit and
// Window menus. It pauses only the measurement, not the sensor information.
void MainWindow::switchToDiagnosticMode()
{
    if (!m_sensor->isConnected())
        return;
    if (m_editionPage)
        m_editionPage->closeFunctionSettingWindow();
    monitorPage()->setDockPanelsVisible(false);
    ui->menuEdition->menuAction()->setEnabled(false);
    ui->menuWindow->menuAction()->setEnabled(false);
    m_sensor->pauseMeasurement();
    diagnosticPage()->setSensorSettings(monitorPage()->sensorSettings());
    // Asked again because the connection may have ended during the calls above, and the diagnostic
    // machine needs a sensor.
    if (m_sensor->isConnected())
        diagnosticPage()->toggleDiagnosticMachine();
}

// One command with two sources. With a sensor it reads the settings from there, after asking about
// unsaved edits; without one it opens a file instead, with the SD/FoE filter listed first. The
// command is disabled while this runs.
void MainWindow::triggerReadFromSensor()
{
    setReadFromSensorEnabled(false);
    if (m_sensor->isConnected()) {
        // The last argument makes a save take the configuration page's data. After a cancel the
        // read is skipped and the page only returns to its edition view.
        if (askToSave(tr("The application is reading settings from sensor."),
                      tr("Do you want to save your changes?"), m_modeBar->isConfigurationChecked(),
                      true)) {
            editionPage()->revertToFunctionStep();
            editionPage()->showGeneralEdition(false);
            editionPage()->clearAllAreas();
            editionPage()->initSensorSettings();
            editionPage()->resetTransmitSerialNumbers();
            if (m_readMachine && !m_readMachine->isRunning()) {
                // The page has just been cleared, so the machine is given its fresh areas to work
                // with. What it reads reaches the page in readParamsMachineFinished().
                m_readMachine->setAreas(editionPage()->allAreas());
                m_readMachine->start();
            }
        }
        editionPage()->returnToEdition();
    } else {
        openWithKinds({ DumpFiles, ProjectFiles });
    }
    setReadFromSensorEnabled(true);
}

void MainWindow::readParamsMachineStarted()
{
    m_progressPanel->setTitle(tr("Reading the settings from sensor..."));
    m_progressPanel->setPeerType(OperationProgress::SensorPeer);
    m_progressPanel->setDirection(OperationProgress::Receiving);
    m_progressPanel->setIndeterminate();
    m_progressPanel->show();
    QCoreApplication::processEvents(); // the panel paints before the read starts
}

void MainWindow::readParamsMachineFinished()
{
    // The result is used only if the read was completed and the configuration mode is still
    // checked. If the user has moved on, the page is left alone and only the panel is hidden.
    if (m_readMachine && m_readMachine->isCollected() && m_modeBar->isConfigurationChecked()) {
        const int model = PluginsManager::instance()->currentModel();
        // VN and VNQ load their settings before the areas, the other models after them. Exactly
        // one of the two loadSettings() calls runs, so keep both conditions in step when adding a
        // model.
        const bool settingsFirst
            = model == SensorTypeInformation::VN || model == SensorTypeInformation::VNQ;
        if (settingsFirst)
            editionPage()->loadSettings(m_readMachine->sensorSettings());
        editionPage()->setAllAreas(m_readMachine->areas());
        if (!settingsFirst)
            editionPage()->loadSettings(m_readMachine->sensorSettings());
        // The Area step works with a running measurement, so it is started here if something
        // paused it. The check avoids starting it twice.
        if (editionPage()->isAreaEditionActive() && !m_sensor->isMeasurementRunning())
            m_sensor->startMeasurement();
    }
    m_progressPanel->hide();
}

// Runs when the edition machine is done. The page is made current only when settings were read and
// the switch came from monitoring; in other cases just the mode number, the transmit arrow and the
// measurement are updated.
void MainWindow::completeEditionModeMachine(bool isReading, bool isMonitor)
{
    m_previousMode = 0;
    editionPage()->setArrowTransmitEnabled(false);
    if (isReading && isMonitor)
        makeConfigurationPageCurrent();
    if (editionPage()->isAreaEditionActive() && !m_sensor->isMeasurementRunning())
        m_sensor->startMeasurement();
}

// Brings the window in line with a mode change of the sensor. SettingMode shows the configuration
// page and leaves report and diagnostics off. In another mode the normal state is restored, unless
// the welcome page is showing, where the disconnected state is reset instead. Without a sensor the
// call does nothing.
void MainWindow::changeModeBehavior(KSensor::ActionMode mode, bool flashIncomplete)
{
    Q_UNUSED(flashIncomplete)
    if (!m_sensor->isConnected())
        return;
    if (mode == KSensor::SettingMode) {
        m_modeBar->setEnabled(true);
        m_modeBar->show();
        showModePage(MainWindowUi::ConfigurationPage);
        applyStateSet(StateSet::SettingModeRestore);
        // While the incomplete-configuration notice is up, the service actions stay as
        // incompleteFlashUpdate() left them, which is off. The state set applied above does not
        // touch these four.
        if (m_incompleteNotice->isHidden()) {
            for (QAction *action :
                 { ui->actionPassword_Change, ui->actionInitialize,
                   ui->actionInitialize_with_Ethernet, ui->actionOpticalWindowAdjust })
                action->setEnabled(true);
            setReadFromSensorEnabled(true);
        }
        m_modeBar->setReportEnabled(false);
        m_modeBar->setDiagnosticEnabled(false);
        m_modeBar->setConfigurationEnabled(true);
        return;
    }
    if (ui->stackedMode->currentIndex() != MainWindowUi::WelcomePage) {
        applyStateSet(StateSet::NormalModeRestore);
    } else {
        resetDisconnectedState();
        switchToWelcomeWindow();
    }
}

void MainWindow::changeModeBehavior(KSensor::ActionMode mode)
{
    changeModeBehavior(mode, false);
}

// Limits the window to what can repair an incomplete configuration: the configuration button and
// the sensor reboot stay on, while the other modes, the service actions and the configuration page
// itself are disabled.
void MainWindow::incompleteFlashUpdate()
{
    m_modeBar->setMonitorEnabled(false);
    m_modeBar->setReportEnabled(false);
    m_modeBar->setDiagnosticEnabled(false);
    m_modeBar->setConfigurationEnabled(true);
    for (QAction *action : { ui->actionPassword_Change, ui->actionInitialize,
                             ui->actionInitialize_with_Ethernet, ui->actionOpticalWindowAdjust })
        action->setEnabled(false);
    ui->actionSensor_reboot->setEnabled(true);
    editionPage()->setEnabled(false);
    m_incompleteNotice->setText(tr("Device configuration is incomplete!") + QLatin1Char('\n')
                                + tr("Please reconfigure the device."));
    // The notice is more than text: other methods test isHidden() on it to learn whether the
    // configuration is incomplete. It must be shown before switchToMonitoringMode() below, or that
    // call would start live monitoring.
    m_incompleteNotice->show();
    if (!m_modeBar->isConfigurationChecked()) {
        switchToMonitoringMode(true);
        m_previousMode = 1;
    }
}

// Warns once, in configuration mode, while the notice is up. switchToEditionMode() calls it before
// starting the edition machine. m_incompleteNoticeShown prevents repeats until it is cleared, for
// example after a template has been opened.
void MainWindow::warnIncompleteConfiguration()
{
    if (!m_modeBar->isConfigurationChecked() || m_incompleteNoticeShown
        || m_incompleteNotice->isHidden())
        return;
    QString text = tr("Device configuration is incomplete!") + QLatin1Char('\n')
        + tr("Please reconfigure the device.");
    if (m_versionReadMachine->isPasswordCorrupted())
        text += QLatin1Char('\n')
            + tr("Password has been corrupted and restored to its default setting.");
    Prompts::warning(this, QCoreApplication::applicationName(), text);
    m_incompleteNoticeShown = true;
}

// The counterpart for the other modes, with a flag of its own. After the warning it takes the user
// to the configuration mode, the one place where the problem can be solved.
void MainWindow::warnIncompleteOutsideConfiguration()
{
    if (m_modeBar->isConfigurationChecked() || m_incompleteNoticeShownOutside
        || m_incompleteNotice->isHidden())
        return;
    QString text = tr("Device configuration is incomplete!") + QLatin1Char('\n')
        + tr("Please reconfigure the device.");
    if (m_versionReadMachine->isPasswordCorrupted())
        text += QLatin1Char('\n')
            + tr("Password has been corrupted and restored to its default setting.");
    Prompts::warning(this, QCoreApplication::applicationName(), text);
    // Both flags are set because switchToEditionMode() below calls warnIncompleteConfiguration(),
    // which would otherwise show the same message a second time.
    m_incompleteNoticeShownOutside = m_incompleteNoticeShown = true;
    m_modeBar->setConfigurationChecked(true, true);
    editionPage()->setArrowTransmitEnabled(false);
    // The notice is still showing, so this switch does not ask whether to read the settings from
    // the sensor.
    switchToEditionMode();
}

// Follows an open started from the welcome page. A cancel goes back there; otherwise the actions
// are unlocked for configuration and the switch is made. The Window menu is turned off last, as in
// the configuration state sets.
void MainWindow::cancelWelcomeOpened(bool isCancelled)
{
    if (isCancelled) {
        switchToWelcomeWindow();
        return;
    }
    setFileActionsEnabled(true, true);
    applyMenuLock(true);
    ui->menuEdition->menuAction()->setEnabled(true);
    m_modeBar->show();
    ui->menuWindow->menuAction()->setEnabled(false);
    switchToEditionMode();
}
