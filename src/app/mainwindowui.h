#ifndef MAINWINDOWUI_H
#define MAINWINDOWUI_H

#include <QHash>
#include <QString>

class ModeSelection;
class QAction;
class QMainWindow;
class QMenu;
class QMenuBar;
class QStackedWidget;
class QStatusBar;
class QToolBar;
class QWidget;
class ReportWidget;
class SensorDiagnosticWidget;
class SensorEditionWidget;
class SensorMonitorWidget;
class WelcomeWindowWidget;

// The main window's form: the page stack under the mode bar, the menus with their actions, the
// four tool bars and the status bar, by the object names the rest of the program uses.
class MainWindowUi
{
public:
    enum Page {
        WelcomePage = 0,
        ConfigurationPage = 1,
        MonitorPage = 2,
        ReportPage = 3,
        DiagnosticPage = 4
    };

    // The form with the welcome page; the other mode pages' places in the stack stay empty
    // until placePage.
    void setupUi(QMainWindow *window);
    void retranslateUi(QMainWindow *window);
    // The action of that object name; null for an unknown name.
    QAction *action(const QString &objectName) const { return m_actions.value(objectName); }
    // Puts a mode page made later into its place in the stack, with the page's object name.
    void placePage(Page page, QWidget *content);

    QWidget *centralWidget = nullptr;
    ModeSelection *mode = nullptr;
    QStackedWidget *stackedMode = nullptr;
    WelcomeWindowWidget *welcome = nullptr;
    SensorEditionWidget *edition = nullptr;
    SensorMonitorWidget *monitor = nullptr;
    ReportWidget *report = nullptr;
    SensorDiagnosticWidget *diagnostic = nullptr;

    QMenuBar *menuBar = nullptr;
    QMenu *menu_File = nullptr;
    QMenu *menuEdition = nullptr;
    QMenu *menuConnections = nullptr;
    QMenu *menuInterfaces = nullptr;
    QMenu *menuOptions = nullptr;
    QMenu *menuInitialization = nullptr;
    QMenu *menuWindow = nullptr;
    QMenu *menuLanguage = nullptr;
    QMenu *menuHelp = nullptr;
    QMenu *menuManual = nullptr;
    QMenu *menuDebug = nullptr;

    QAction *action_New = nullptr;
    QAction *action_Open = nullptr;
    QAction *action_Save = nullptr;
    QAction *actionSave_As = nullptr;
    QAction *actionHome = nullptr;
    QAction *action_Quit = nullptr;
    QAction *actionSerial_connection = nullptr;
    QAction *actionEthernet_connection = nullptr;
    QAction *actionConnect = nullptr;
    QAction *actionDisconnect = nullptr;
    QAction *actionInitialize = nullptr;
    QAction *actionInitialize_with_Ethernet = nullptr;
    QAction *actionSensor_reboot = nullptr;
    QAction *actionPassword_Change = nullptr;
    QAction *actionOpticalWindowAdjust = nullptr;
    QAction *actionEnglish = nullptr;
    QAction *actionJapanese = nullptr;
    QAction *actionChinese = nullptr;
    QAction *actionDeutsch = nullptr;
    QAction *actionXML_file_format = nullptr;
    QAction *action_About = nullptr;
    QAction *actionWireConnection = nullptr;
    QAction *actionAbout_Qt = nullptr;

    QToolBar *managementToolBar = nullptr;
    QToolBar *connectionToolBar = nullptr;
    QToolBar *versionToolBar = nullptr;
    QToolBar *modelToolBar = nullptr;
    QStatusBar *statusBar = nullptr;

private:
    void createActions(QMainWindow *window);
    void createPages(QMainWindow *window);
    void createMenus(QMainWindow *window);
    void createToolBars(QMainWindow *window);

    QHash<QString, QAction *> m_actions;
};

#endif // MAINWINDOWUI_H
