/*
 * Enables, disables and shows the menus, actions, tool bars and mode buttons of the window.
 * applyStateSet finds a set's row in a fixed table, runs the row's steps on the pages and the menu
 * lock, then writes its settings one by one; applyConnectionModeActions picks the row from the
 * checked mode and the sensor's connection. The lock and the file rule can also be applied on
 * their own. All of them write the same enabled flags, so the last call decides what the user
 * sees, and callers have to mind the order.
 */
#include "menustates.h"

#include "mainwindowui.h"
#include "modepages.h"
#include "modeselection.h"

#include "edition/sensoreditionwidget.h"
#include "link/kconnection.h"
#include "monitor/sensormonitorwidget.h"
#include "protocol/safetysensor.h"

#include <QAction>
#include <QJsonArray>
#include <QJsonObject>
#include <QMenu>
#include <QStackedWidget>
#include <QToolBar>

namespace {
// What a state set changes, besides the actions it turns on or off.
enum StateSetStep {
    // Each step is a bit of its own, so a row can join several with |: ReturnToEdition |
    // LockMenusOn is 2 + 4 = 6. A further step needs the next free bit, 128, and a test in
    // applyStateSet, which also fixes the order in which the steps run.
    NoStep = 0,
    StopRecording = 1,
    ReturnToEdition = 2,
    LockMenusOn = 4,
    ClearAreaView = 8,
    HideDockPanels = 16,
    ShowDockPanelsOutsideConfiguration = 32,
    CloseFunctionWindow = 64
};

// What a setting acts on. The switch in applyStateSet ties each target to its widget; a target
// added here without a case there would have no effect.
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

// One row of the table: the set it belongs to, its StateSetStep bits and its settings.
struct StateSetRow
{
    MenuStates::StateSet set;
    int steps;
    // A target that is not listed keeps the state it has, so a row names just what it changes.
    // When a target is listed twice, the later setting wins.
    QVector<StateSetting> settings;
};

const QVector<StateSetting> fileActionsOn
    = { { NewAction, On }, { OpenAction, On }, { SaveAction, On }, { SaveAsAction, On } };

// Takes the first list by value, so appending works on a copy and the shared fileActionsOn stays
// as it is. The second list's settings follow the first's and win where both name the same target.
QVector<StateSetting> joinStateSettings(QVector<StateSetting> first,
                                        const QVector<StateSetting> &second)
{
    first += second;
    return first;
}

// Each set is applied whole: first its steps, then its settings in order.
const QVector<StateSetRow> &stateSetTable()
{
    using S = MenuStates::StateSet;
    // Shared by SettingModeRestore and SettingModeRestoreForLoad, whose rows differ only in the
    // ReturnToEdition step.
    const QVector<StateSetting> settingModeRestored
        = joinStateSettings(fileActionsOn,
                            { { EditMenu, On },
                              { ModeBarShown, On },
                              { WindowMenu, Off },
                              { SensorRebootAction, Off } });
    // Static, so each call returns the same vector. applyStateSet relies on this: it takes the
    // begin and end iterators from separate calls, and iterators of two different vectors must not
    // be compared.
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
          settingModeRestored },
        { S::SettingModeRestoreForLoad, LockMenusOn | ClearAreaView | HideDockPanels,
          settingModeRestored },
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

// The steps have to run before the settings, because LockMenusOn enables whole groups that the
// settings then narrow. NormalModeRestore shows it: the lock step turns the Edit menu on, and the
// row's last setting turns it off again. In the other order the menu would stay enabled.
void MenuStates::applyStateSet(StateSet set)
{
    const auto row = std::find_if(stateSetTable().cbegin(), stateSetTable().cend(),
                                  [set](const StateSetRow &r) { return r.set == set; });
    // A set without a row in the table changes nothing.
    if (row == stateSetTable().cend())
        return;
    // Stopping, clearing, hiding and closing leave a page not made yet as it will start.
    if (row->steps & StopRecording && m_pages->madeMonitor())
        m_pages->madeMonitor()->stopRecording();
    // edition() makes the page when there is none yet, unlike the steps that go through
    // madeMonitor() or madeEdition().
    if (row->steps & ReturnToEdition)
        m_pages->edition()->returnToEdition();
    // Despite the step's name, true releases the lock. The call also runs applyFileRule, so what
    // happens to the file actions depends on the mode checked at this moment.
    if (row->steps & LockMenusOn)
        applyMenuLock(true);
    if (row->steps & ClearAreaView && m_pages->madeMonitor())
        m_pages->madeMonitor()->clearAreaView();
    if (row->steps & HideDockPanels && m_pages->madeMonitor())
        m_pages->madeMonitor()->setDockPanelsVisible(false);
    // Only beside their own page: beside another they would widen the window by their width.
    if (row->steps & ShowDockPanelsOutsideConfiguration && !m_modeBar->isConfigurationChecked()
        && ui->stackedMode->currentIndex() == MainWindowUi::MonitorPage)
        m_pages->monitor()->setDockPanelsVisible(true);
    if (row->steps & CloseFunctionWindow && m_pages->madeEdition())
        m_pages->madeEdition()->closeFunctionSettingWindow();

    // A configuration page not made yet counts as not transmitting. The answer is taken once, so
    // the settings of one row are all judged alike.
    const bool transmitting
        = m_pages->madeEdition() && m_pages->madeEdition()->isTransmitEditionActive();
    for (const StateSetting &setting : row->settings) {
        bool value = setting.value == On;
        if (setting.value == OnUnlessTransmitting
            || setting.value == EditionStepUnlessTransmitting) {
            // ConfigurationOffline is the row with these values. During a transmission its two
            // selector bars and its Edit menu keep their state, while its plain On and Off
            // settings still apply.
            if (transmitting)
                continue;
            // With no transmission running, the Edit menu goes on outright, while the selector
            // bars go on only if the General, Function or Area step is active.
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
            // menuAction() is the menu's entry in the menu bar. Disabling it keeps the menu from
            // being opened there and leaves the enabled flags of the actions inside untouched.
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

// Configuration mode sets all four file actions. In the other modes New and Open are left alone,
// since both monitor sets keep them off.
void MenuStates::applyFileRule(bool enabled)
{
    ui->action_Quit->setEnabled(enabled);
    if (m_modeBar->isConfigurationChecked())
        setFileActionsEnabled(enabled, enabled);
    // Without a connection Save and Save As are left out, so releasing the lock does not undo the
    // Off that MonitorOffline gave them.
    if (m_modeBar->isMonitorChecked() && m_sensor->isConnected()) {
        ui->action_Save->setEnabled(enabled);
        ui->actionSave_As->setEnabled(enabled);
    }
}

// The argument is the enabled state: false locks, true releases. Releasing does not bring back
// earlier states but turns the listed entries on, the Edit menu included, so a state set that
// wants one of them off has to be applied afterwards.
void MenuStates::applyMenuLock(bool enabled)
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

// Only the configuration mode is told apart. Whatever other mode is checked takes a monitor set,
// so the connection alone decides between MonitorOnline and MonitorOffline there.
void MenuStates::applyConnectionModeActions()
{
    const bool connected = m_sensor->isConnected();
    if (m_modeBar->isConfigurationChecked())
        applyStateSet(connected ? StateSet::ConfigurationOnline : StateSet::ConfigurationOffline);
    else
        applyStateSet(connected ? StateSet::MonitorOnline : StateSet::MonitorOffline);
}

void MenuStates::setFileActionsEnabled(bool newAndOpen, bool saveAndSaveAs)
{
    ui->action_New->setEnabled(newAndOpen);
    ui->action_Open->setEnabled(newAndOpen);
    ui->action_Save->setEnabled(saveAndSaveAs);
    ui->actionSave_As->setEnabled(saveAndSaveAs);
}

bool MenuStates::isAnyEditionStepActive() const
{
    // A configuration page not made yet will start on the General step.
    if (!m_pages->madeEdition())
        return true;
    // The Transmit step is not among these; applyStateSet tests for it before it asks here.
    return m_pages->madeEdition()->isGeneralEditionActive()
        || m_pages->madeEdition()->isFunctionEditionActive()
        || m_pages->madeEdition()->isAreaEditionActive();
}

// Keeps plain pointers that the methods use without a null test, so the four objects must exist
// and outlive this one. The parent owns this object alone.
MenuStates::MenuStates(MainWindowUi *ui, ModeSelection *modeBar, SafetySensor *sensor,
                       ModePages *pages, QObject *parent)
    : QObject(parent), ui(ui), m_modeBar(modeBar), m_sensor(sensor), m_pages(pages)
{
    setObjectName(QStringLiteral("MenuStates"));
}

// Sets both bars outright, without the transmission test that ConfigurationOffline makes for them.
void MenuStates::setSelectorBarsEnabled(bool enabled)
{
    ui->versionToolBar->setEnabled(enabled);
    ui->modelToolBar->setEnabled(enabled);
}

// No row of the state table turns these four on, while ServiceActionsOff and NormalModeRestore
// turn them off. A caller that enables them here has to do so after such a set.
void MenuStates::setServiceActionsEnabled(bool enabled)
{
    for (QAction *action : { ui->actionPassword_Change, ui->actionInitialize,
                             ui->actionInitialize_with_Ethernet, ui->actionOpticalWindowAdjust })
        action->setEnabled(enabled);
}

// Changes visibility alone; the enabled flags stay with the state sets. The reboot action can thus
// be enabled by MonitorOnline and still be hidden.
void MenuStates::applyEntryVisibility(const QJsonArray &mainWindowModel)
{
    // The first entry with the name decides, and later ones of the same name are not looked at. A
    // missing entry, or one whose isVisible is absent or not a boolean, hides the item, so an
    // empty array hides all three.
    const auto visible = [&mainWindowModel](const QString &name) {
        for (const QJsonValue &entry : mainWindowModel) {
            const QJsonObject object = entry.toObject();
            if (object.value(QStringLiteral("widget_name")).toString() == name)
                return object.value(QStringLiteral("isVisible")).toBool(false);
        }
        return false;
    };
    m_modeBar->setDiagnosticVisible(visible(QStringLiteral("DiagnosticButton")));
    ui->actionInitialize_with_Ethernet->setVisible(
        visible(QStringLiteral("Initialize_with_Ethernet")));
    ui->actionSensor_reboot->setVisible(visible(QStringLiteral("rebootAction")));
}
