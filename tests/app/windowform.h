/*
 * Gives tests typed access to the main window's widgets and parts by searching its object tree.
 * WindowForm fills the pointer members it inherits from MainWindowUi, once when it is built and
 * again at each use of its arrow operator; the free functions below it search on each call and
 * keep nothing. Both rest on QObject::findChild, which looks through descendants at any depth and
 * gives null when nothing matches. An object name that no longer fits therefore shows up as a null
 * pointer at run time, not as a compile error.
 */
#ifndef WINDOWFORM_H
#define WINDOWFORM_H

#include "helpcommands.h"
#include "mainwindowui.h"
#include "menustates.h"
#include "modepages.h"
#include "modeselection.h"
#include "modeswitcher.h"
#include "projectfilecommands.h"
#include "sensorsession.h"
#include "statusbarindicators.h"
#include "welcomewindowwidget.h"

#include "diagnostics/sensordiagnosticwidget.h"
#include "edition/sensoreditionwidget.h"
#include "link/ethernetconnectionwidget.h"
#include "link/serialconnectionwidget.h"
#include "monitor/sensormonitorwidget.h"
#include "reportmode/reportwidget.h"
#include "settingfields/modelselectionwidget.h"
#include "settingfields/versionselectionwidget.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStackedWidget>
#include <QStatusBar>
#include <QToolBar>

// The main window's form as a test reaches it: every widget found by the object name the
// window gave it, found again at each use (a mode page is made when first needed).
class WindowForm : public MainWindowUi
{
public:
    // The window is not owned and must outlive the form. The first search runs here so that
    // members read with a dot are filled too, but such reads see the state of the last search, not
    // of the moment.
    explicit WindowForm(QWidget &window) : m_window(&window) { find(); }

    // Searches for everything again, then returns this object as its base, so that `form->edition`
    // reads a member refreshed just before. If the edition page is made between two such uses, the
    // first gives null and the second gives the page. A pointer copied out earlier is not updated.
    MainWindowUi *operator->()
    {
        find();
        return this;
    }

private:
    // Type and object name must both match: a widget with the right name but another class gives
    // null, just as a missing one does.
    template<class T> T *named(const char *name) const
    {
        return m_window->findChild<T *>(QLatin1String(name));
    }

    // Overwrites a member even when its search fails, so a widget deleted since the last search
    // becomes null here instead of leaving a dangling pointer.
    void find()
    {
        centralWidget = named<QWidget>("centralWidget");
        // Searched by class alone, with no name to choose between several, so this suits a class
        // the window holds once.
        mode = m_window->findChild<ModeSelection *>();
        stackedMode = named<QStackedWidget>("stackedMode");
        welcome = m_window->findChild<WelcomeWindowWidget *>();
        edition = m_window->findChild<SensorEditionWidget *>();
        monitor = m_window->findChild<SensorMonitorWidget *>();
        report = m_window->findChild<ReportWidget *>();
        diagnostic = m_window->findChild<SensorDiagnosticWidget *>();
        menuBar = named<QMenuBar>("menuBar");
        // Each row ties a member to the object name it is filled from. The compiler can't tell a
        // swapped name from a right one, since the rows share one type; a new menu needs a row
        // here or this search leaves its member unset.
        for (auto [member, name] :
             std::initializer_list<std::pair<QMenu * MainWindowUi::*, const char *>> {
                 { &MainWindowUi::menu_File, "menu_File" },
                 { &MainWindowUi::menuEdition, "menuEdition" },
                 { &MainWindowUi::menuConnections, "menuConnections" },
                 { &MainWindowUi::menuInterfaces, "menuInterfaces" },
                 { &MainWindowUi::menuOptions, "menuOptions" },
                 { &MainWindowUi::menuInitialization, "menuInitialization" },
                 { &MainWindowUi::menuWindow, "menuWindow" },
                 { &MainWindowUi::menuLanguage, "menuLanguage" },
                 { &MainWindowUi::menuHelp, "menuHelp" },
                 { &MainWindowUi::menuManual, "menuManual" },
                 { &MainWindowUi::menuDebug, "menuDebug" } })
            this->*member = named<QMenu>(name);
        // The same scheme for actions. They are not widgets, but findChild reaches them as
        // QObjects when their parent lies within the window.
        for (auto [member, name] :
             std::initializer_list<std::pair<QAction * MainWindowUi::*, const char *>> {
                 { &MainWindowUi::action_New, "action_New" },
                 { &MainWindowUi::action_Open, "action_Open" },
                 { &MainWindowUi::action_Save, "action_Save" },
                 { &MainWindowUi::actionSave_As, "actionSave_As" },
                 { &MainWindowUi::actionHome, "actionHome" },
                 { &MainWindowUi::action_Quit, "action_Quit" },
                 { &MainWindowUi::actionSerial_connection, "actionSerial_connection" },
                 { &MainWindowUi::actionEthernet_connection, "actionEthernet_connection" },
                 { &MainWindowUi::actionConnect, "actionConnect" },
                 { &MainWindowUi::actionDisconnect, "actionDisconnect" },
                 { &MainWindowUi::actionInitialize, "actionInitialize" },
                 { &MainWindowUi::actionInitialize_with_Ethernet,
                   "actionInitialize_with_Ethernet" },
                 { &MainWindowUi::actionSensor_reboot, "actionSensor_reboot" },
                 { &MainWindowUi::actionPassword_Change, "actionPassword_Change" },
                 { &MainWindowUi::actionOpticalWindowAdjust, "actionOpticalWindowAdjust" },
                 { &MainWindowUi::actionEnglish, "actionEnglish" },
                 { &MainWindowUi::actionJapanese, "actionJapanese" },
                 { &MainWindowUi::actionChinese, "actionChinese" },
                 { &MainWindowUi::actionDeutsch, "actionDeutsch" },
                 { &MainWindowUi::actionXML_file_format, "actionXML_file_format" },
                 { &MainWindowUi::action_About, "action_About" },
                 { &MainWindowUi::actionWireConnection, "actionWireConnection" },
                 { &MainWindowUi::actionAbout_Qt, "actionAbout_Qt" } })
            this->*member = named<QAction>(name);
        managementToolBar = named<QToolBar>("managementToolBar");
        connectionToolBar = named<QToolBar>("connectionToolBar");
        versionToolBar = named<QToolBar>("versionToolBar");
        modelToolBar = named<QToolBar>("modelToolBar");
        statusBar = named<QStatusBar>("statusBar");
    }

    // The root of the searches; findChild looks below it and does not return the window itself.
    QWidget *m_window;
};

// The window's parts, each by its class.
inline SensorSession *sessionOf(QObject &window)
{
    // Found by class at any depth, and null if the window has no such descendant; the same holds
    // for the six functions that follow.
    return window.findChild<SensorSession *>();
}

inline ModePages *pagesOf(QObject &window)
{
    return window.findChild<ModePages *>();
}

inline MenuStates *menusOf(QObject &window)
{
    return window.findChild<MenuStates *>();
}

inline ModeSwitcher *modesOf(QObject &window)
{
    return window.findChild<ModeSwitcher *>();
}

inline ProjectFileCommands *filesOf(QObject &window)
{
    return window.findChild<ProjectFileCommands *>();
}

inline HelpCommands *helpOf(QObject &window)
{
    return window.findChild<HelpCommands *>();
}

inline StatusBarIndicators *statusOf(QObject &window)
{
    return window.findChild<StatusBarIndicators *>();
}

// The selectors and link forms of the window's tool bars (the welcome page has its own).
inline VersionSelectionWidget *versionSelectorOf(QObject &window)
{
    // Searches in two steps, first the named tool bar, then the selector below it, because a
    // search by class from the window could return the welcome page's. The tool bar must exist, as
    // the second search is called on the first one's result.
    return window.findChild<QToolBar *>(QStringLiteral("versionToolBar"))
        ->findChild<VersionSelectionWidget *>();
}

inline ModelSelectionWidget *modelSelectorOf(QObject &window)
{
    return window.findChild<QToolBar *>(QStringLiteral("modelToolBar"))
        ->findChild<ModelSelectionWidget *>();
}

inline SerialConnectionWidget *serialFormOf(QObject &window)
{
    // The serial and Ethernet forms share this one tool bar and are told apart by class.
    return window.findChild<QToolBar *>(QStringLiteral("connectionToolBar"))
        ->findChild<SerialConnectionWidget *>();
}

inline EthernetConnectionWidget *ethernetFormOf(QObject &window)
{
    return window.findChild<QToolBar *>(QStringLiteral("connectionToolBar"))
        ->findChild<EthernetConnectionWidget *>();
}

// The New action's menu of templates; null for a model without templates.
inline QMenu *templateMenuOf(QObject &window)
{
    // Null here speaks of the menu alone: the action itself must exist, since menu() is called on
    // it.
    return window.findChild<QAction *>(QStringLiteral("action_New"))->menu();
}

#endif // WINDOWFORM_H
