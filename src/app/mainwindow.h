#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include "edition/sensoreditionwidget.h"
#include "link/kconnection.h"
#include "link/receivedeventargs.h"
#include "modeflags.h"
#include "protocol/commands/safetyprotocolcommand.h"
#include "protocol/commands/zonedataargs.h"
#include "protocol/ksensor.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <QSize>

#include <memory>

class AboutDialog;
class EthernetConnectionWidget;
class FileAreaManager;
class GeneralSetting;
class HelpCommands;
class ImportModelSelectorWidget;
class LanguageMenu;
class MainWindowPageFactory;
class MainWindowUi;
class ManualMenuManager;
class MenuStates;
class ModePages;
class ModeSelection;
class ModeSwitcher;
struct WindowParts;
class ModelSelectionWidget;
class OpticalWindowReplacementWidget;
class PluginsManager;
class ProjectFileCommands;
class QAction;
class ReportWidget;
class SafetySensor;
class SensorInformationData;
class SensorMonitorWidget;
class SensorProfileModel;
class SensorSession;
class SessionLifecycle;
class SerialConnectionWidget;
class SplashScreen;
class StatusBarIndicators;
class VersionSelectionWidget;
class WelcomeWindowWidget;
class WireConnectionDialog;
struct SafetyLogData;

// The application's only top-level window: the page stack with the five mode pages, the mode
// bar, menus, tool bars and status bar, the shell's dialogs, the sensor session and the file
// registry. It is the application edge: the one place that makes a (model, version) pair
// current and hands its FirmwareProfile to the pages, area tables and file registry. Its parts
// keep the rest, and none of them calls back into the window: the sensor session
// (SensorSession), the mode pages (ModePages), the menu states (MenuStates), the status bar
// (StatusBarIndicators), the file commands (ProjectFileCommands), the mode switches
// (ModeSwitcher), the session's course from connecting to tearing down (SessionLifecycle), the
// Language menu (LanguageMenu) and the help dialogs (HelpCommands), each found by its object name.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    // The splash may be null; the factory makes the mode pages and dialogs, the application's
    // own when null. A factory given must outlive the window: the mode pages but the welcome
    // page are made when the user first needs them.
    explicit MainWindow(QWidget *parent = nullptr, SplashScreen *splash = nullptr,
                        MainWindowPageFactory *factory = nullptr);
    ~MainWindow() override;

    // Makes (model, version) the catalogue's pair and derives the interface from it; -1 as
    // version means the model's default version.
    void selectModelAndVersion(int model, int version);
    // The same for a file about to be loaded: when the configuration page is shown once the
    // file is in, a model change leaves a first step that shows areas to that.
    void selectModelAndVersionForLoad(int model, int version, bool configurationShownAfter);
    // Opens the file named on the command line, from its own folder.
    void openCommandLineFile(const QString &path);
    // Writes the window's "Settings.ini" keys.
    void savePreferences();
    // The size the window opens at when "Settings.ini" holds no geometry: the one its pages
    // and tool bars are laid out for, within the primary screen.
    static QSize defaultSize();

public Q_SLOTS:
    void switchToWelcomeWindow();
    // The sensor changed between its setting and normal modes.
    void changeModeBehavior(KSensor::ActionMode mode, bool flashIncomplete = false);
    void cancelWelcomeOpened(bool isCancelled);
    // The link kind of the Interfaces menu, and the hidden Connect and Disconnect actions.
    void connectionToggled(bool serial);
    void connectToSensor();
    void disconnectFromSensor();
    // The monitor page's recorder and player lock the window while they run.
    void recorderStarted();
    void recorderStopped();
    void replayStarted();
    void replayStopped();
    // Sensor commands, transmission hooks and notifications.
    void actionSensorRebootClicked();
    void completeSensorReboot(bool isOk);
    void defaultSensorClicked(QByteArray subHeader);
    void completeSensorDefault(bool isOk);
    void opticalWindowAdjustButtonClicked();
    void prepareTransmitWindow();
    void completeTransmission();
    void failTransmission();
    void startSensorWaiting();
    void finishWriteProcessing(SafetyProtocolCommand::ConfirmStatus status);
    void updateSensorInformation();
    void updateZoneReadProgress(ZoneDataArgs args);
    void notifyError(QString header, QString message);
    void notifyError(QString error, ReceivedEventArgs args, QByteArray status);

Q_SIGNALS:
    void projectFileCancelled(bool isCancelled);

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    // Construction steps.
    void buildMembers(MainWindowPageFactory &factory);
    void setUpToolBars();
    void connectActions();
    void setUpEditMenu();
    void connectSensor();
    void connectWelcomePage();
    void buildFileCommands();
    void buildSessionLifecycle();
    WindowParts windowParts();
    void connectEditionPage(SensorEditionWidget *page);
    void connectMonitorPage(SensorMonitorWidget *page);
    void connectReportPage(ReportWidget *page);
    void connectLinkForms();
    void restorePreferences();

    // Model and version, and what the catalogue drives.
    void fillSensorInformation(bool clearFirst);
    // selectModelAndVersion; a model change puts a shown configuration page on the new model's
    // first step, or when returnToFirstStep is false only where that step shows no areas.
    void changePair(int model, int version, bool returnToFirstStep);
    void updateVersionList();
    void updateModelList();
    void updateTemplateMenu();
    void setErrorDistances();
    void updateVersionInfo(const GeneralSetting &info);

    // What the sensor sends to the page of the checked mode.
    void dispatchScan(const SafetyLogData &log);
    void forwardSensorInformation(const SensorInformationData &data);
    void enableSelectorsForEditionStep(SensorEditionWidget::ConfigurationTypes types);
    void warnConnectionImpossible();

    MainWindowUi *ui;
    // The catalogue, taken once at start-up: the window makes its pairs current.
    PluginsManager *m_catalogue = nullptr;
    // The window's parts; children of the window, the session first (its sensor goes before
    // the connection widget that holds the sensor's link).
    SensorSession *m_session = nullptr;
    SafetySensor *m_sensor = nullptr; // the session's
    ModePages *m_pages = nullptr;
    MenuStates *m_menus = nullptr;
    StatusBarIndicators *m_status = nullptr;
    LanguageMenu *m_languages = nullptr;
    HelpCommands *m_help = nullptr;
    ProjectFileCommands *m_files = nullptr;
    ModeSwitcher *m_modes = nullptr;
    SessionLifecycle *m_lifecycle = nullptr;
    ModeFlags m_flags;

    QPointer<AboutDialog> m_aboutDialog;
    QPointer<WireConnectionDialog> m_wireDialog;
    QPointer<OpticalWindowReplacementWidget> m_windowReplacementDialog;
    QPointer<QAction> m_serialToolBarAction;
    QPointer<QAction> m_ethernetToolBarAction;
    QPointer<WelcomeWindowWidget> m_welcomePage;
    QPointer<ModeSelection> m_modeBar;
    // A page built in the constructor may run an event loop before the form's actions exist: a
    // language change then waits until the window is whole.
    bool m_built = false;
    bool m_languageChangeWaiting = false;
    QString m_language = QStringLiteral("en");
    QPointer<FileAreaManager> m_fileRegistry;
    // Tool-bar widgets: made without parent, owned by their tool bars once placed.
    QPointer<SerialConnectionWidget> m_serialConnectionWidget;
    VersionSelectionWidget *m_versionSelector = nullptr;
    ModelSelectionWidget *m_modelSelector = nullptr;
    QPointer<EthernetConnectionWidget> m_ethernetConnectionWidget;
    // The "title" object of each template of the New menu, in menu order: every entry shows
    // its own template's title in the current language.
    QList<QJsonObject> m_templateTitles;
    QPointer<QMenu> m_templateMenu;
    ImportModelSelectorWidget *m_importSelector = nullptr; // a child
    SensorProfileModel *m_profileModel = nullptr; // a child
    ManualMenuManager *m_manualMenu = nullptr; // a child

    // The page factory, and the window's own when none was given.
    MainWindowPageFactory *m_pageFactory = nullptr;
    std::unique_ptr<MainWindowPageFactory> m_ownPageFactory;
};

#endif // MAINWINDOW_H
