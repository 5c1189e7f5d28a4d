#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include "areas/areaobject.h"
#include "catalogue/firmwareprofile.h"
#include "edition/sensoreditionwidget.h"
#include "files/fileareamanager.h"
#include "interfacelanguage.h"
#include "link/ethernetconnectionwidget.h"
#include "link/kconnection.h"
#include "link/receivedeventargs.h"
#include "link/serialconnectionwidget.h"
#include "protocol/commands/safetyprotocolcommand.h"
#include "protocol/commands/zonedataargs.h"
#include "protocol/ksensor.h"
#include "protocol/sdcardsettings.h"
#include "protocol/sensorinformationdata.h"
#include "settings/safetysensorsettings.h"
#include "settings/sensortypeinformation.h"
#include "widgets/movielabel.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <QTimer>

#include <memory>

class AboutDialog;
class ConnectionWidget;
class DeviceWatcher;
class DisconnectionMachine;
class OperationProgress;
class PasswordDialog;
class SettingsCollectionMachine;
class TaskbarIndicator;
class VersionReadMachine_V2;
struct SafetyLogData;
class SensorInformationData;
class EthernetConnectionWidget;
class GeneralSetting;
class ImportModelSelectorWidget;
class MainWindowPageFactory;
class ManualMenuManager;
class SensorProfileModel;
class MainWindowUi;
class ModeSelection;
class ModelSelectionWidget;
class OpticalWindowReplacementWidget;
class QAction;
class QLabel;
class ReportWidget;
class SafetySensor;
class SensorDiagnosticWidget;
class SensorMonitorWidget;
class SplashScreen;
class VersionSelectionWidget;
class WelcomeWindowWidget;
class WireConnectionDialog;

// The application's only top-level window: the page stack with the five mode pages, the mode
// bar, menus, tool bars and status bar, the shell's dialogs, the one sensor object and the
// file registry. It is the application edge: the one place that makes a (model, version) pair
// current and hands its FirmwareProfile to the pages, area tables and file registry.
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

    // The mode pages, made on first use and then brought to what the window handed the pages
    // made before them: the sensor, the pair and its page models, the identity, the view
    // preferences and the link's state.
    SensorEditionWidget *editionPage();
    SensorMonitorWidget *monitorPage();
    ReportWidget *reportPage();
    SensorDiagnosticWidget *diagnosticPage();
    bool isPageMade(int page) const;

    // The kinds of the open dialogs' filters.
    enum OpenExtensionType { AllFiles = 0, ProjectFiles = 1, LogFiles = 2, DumpFiles = 3 };
    // The filter of a kind list: the kinds' entries joined by ";;" in list order.
    static QString openFilter(const QVector<OpenExtensionType> &kinds);

    ImportModelSelectorWidget *importSelector() const { return m_importSelector; }
    ManualMenuManager *manualMenuManager() const { return m_manualMenu; }
    SensorProfileModel *profileModel() const { return m_profileModel; }
    QString projectFilePath() const { return m_projectFilePath; }
    // The folder beside the program that holds "format" (and "manual"); tests point it
    // elsewhere.
    QString programFolder() const;
    void setProgramFolder(const QString &folder);
    // Writes the window's "Settings.ini" keys.
    void savePreferences();

    MainWindowUi *form() const { return ui; }
    SafetySensor *sensor() const { return m_sensor.get(); }
    FileAreaManager *fileRegistry() const { return m_fileRegistry; }
    VersionSelectionWidget *versionSelector() const { return m_versionSelector; }
    ModelSelectionWidget *modelSelector() const { return m_modelSelector; }
    QLabel *identityLabel() const { return m_identityLabel; }
    QString identityText() const;
    QMenu *templateMenu() const { return m_templateMenu; }
    SerialConnectionWidget *serialConnectionWidget() const { return m_serialConnectionWidget; }
    EthernetConnectionWidget *ethernetConnectionWidget() const
    {
        return m_ethernetConnectionWidget;
    }

    // Makes (model, version) the catalogue's pair and derives the interface from it; -1 as
    // version means the model's default version.
    void selectModelAndVersion(int model, int version);
    // Opens the file named on the command line, from its own folder.
    void openCommandLineFile(const QString &path);

    // The sensor session's parts.
    ConnectionWidget *connectionWidget() const { return m_connectionWidget; }
    OperationProgress *progressPanel() const { return m_progressPanel.get(); }
    PasswordDialog *passwordDialog() const { return m_passwordDialog.get(); }
    SettingsCollectionMachine *readMachine() const { return m_readMachine; }
    DisconnectionMachine *disconnectionMachine() const { return m_disconnectionMachine; }
    VersionReadMachine_V2 *versionReadMachine() const { return m_versionReadMachine.get(); }
    DeviceWatcher *deviceWatcher() const { return m_deviceWatcher; }
    TaskbarIndicator *taskbarIndicator() const { return m_taskbarIndicator; }
    QLabel *connectionIconLabel() const { return m_connectionIconLabel; }
    QLabel *incompleteNotice() const { return m_incompleteNotice; }
    // The pause, after a switch to the monitor mode, before Report, Diagnostic and
    // Configuration are enabled (1500 ms).
    void setMonitorEnableDelay(int ms) { m_monitorEnableTimer.setInterval(ms); }

    // The fixed sets of menu and action states the mode switches apply.
    enum class StateSet {
        ServiceActionsOff,
        MonitorOnline,
        MonitorOffline,
        ConfigurationOnline,
        ConfigurationOffline,
        SettingModeRestore,
        NormalModeRestore
    };
    void applyStateSet(StateSet set);

public Q_SLOTS:
    // Mode switching.
    void switchToWelcomeWindow();
    void switchToEditionMode();
    void switchToMonitoringMode(bool connected);
    void switchToReportMode();
    void switchToDiagnosticMode();
    void editionModeToggled(bool toggled);
    void monitoringModeToggled(bool toggled);
    void reportModeToggled(bool toggled);
    void diagnosticModeToggled(bool toggled);
    void changeModeBehavior(KSensor::ActionMode mode, bool flashIncomplete);
    void changeModeBehavior(KSensor::ActionMode mode);
    void checkUnSupportSettings();
    void cancelWelcomeOpened(bool isCancelled);
    void incompleteFlashUpdate();
    void readParamsMachineStarted();
    void readParamsMachineFinished();
    void triggerReadFromSensor();
    void completeEditionModeMachine(bool isReading, bool isMonitor);
    // Connection lifecycle.
    void connectToSerialSensor(QString port, long baud);
    void connectToEthernetSensor(QString address, ushort port);
    void connectToSensor();
    void disconnectFromSensor();
    void connectionToggled(bool serial);
    void connexionReady(KConnection *connection);
    void connexionLost(KConnection *connection);
    void connexionError(QString message);
    void connexionLostProcessing();
    void connexionLostProcessing(bool ask);
    void connectionRetryErrorDetected();
    void finishDisconnectMachine();
    void requireLoginPassword();
    void loginSettingMode(QString password);
    void cancelLoginPassword();
    void passwordFailed();
    void changePassword(QString password);
    void cancelPassword();
    // File commands.
    void newTriggered();
    void newTriggered(SensorTypeInformation::SensorModel model);
    void saveTriggered();
    void saveAsTriggered();
    void openTriggered();
    // The Open command with its own kinds (Read from sensor without a sensor lists the dumps
    // first).
    void openWithKinds(const QVector<OpenExtensionType> &kinds);
    void startSelectImportFile(bool isImportFlag);
    void warnUnsupportedCurrentSettings(int errors);
    void welcomeNewTriggered();
    void welcomeOpenTriggered();
    void welcomeTemplateOpenTriggered(QJsonObject templateObject);
    void askIfLogReplaying();
    void initSelectImportFileDialogConnection();
    void changeEditionSensorSettings(SafetyData::SafetySensorSettings *settings);
    void changeEditionAllAreas(QVector<QSharedPointer<AreaObject>> areas);
    void changeSdCardInfo(SDCardSettings info);
    void recorderStarted();
    void recorderStopped();
    void replayStarted();
    void replayStopped();
    // Language.
    void actionEnglishToggled(bool checked);
    void actionJapaneseToggled(bool checked);
    void actionChineseToggled(bool checked);
    void actionDeutchToggled(bool checked);
    // Sensor commands, transmission hooks and notifications.
    void actionSensorRebootClicked();
    void completeSensorReboot(bool isOk);
    void defaultSensorClicked(QByteArray subHeader);
    void completeSensorDefault(bool isOk);
    void changePasswordClicked();
    void opticalWindowAdjustButtonClicked();
    void initOpticalWindowAdjustConnection();
    void xmlFileFormatButtonClicked();
    void aboutButtonClicked();
    void wireConnectionButtonClicked();
    void prepareTransmitWindow();
    void completeTransmission();
    void failTransmission();
    void startSensorWaiting();
    void finishWriteProcessing(SafetyProtocolCommand::ConfirmStatus status);
    void updateSensorInformation();
    void updateZoneReadProgress(ZoneDataArgs args);
    void notifyStrangeError();
    void notifyError(QString header, QString message);
    void notifyError(QString error, ReceivedEventArgs args, QByteArray status);
    void notifyWarning(QString header, QString message);
    void notifyInformation(QString header, QString message);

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
    // Making each mode page (mainwindowpages.cpp).
    void makeEditionPage();
    void makeMonitorPage();
    void makeReportPage();
    void makeDiagnosticPage();
    // Makes the mode page of that stack index, if it is not made yet, and shows it.
    void showModePage(int page);
    // What every page made shares, and what a page made later starts from.
    void setReadFromSensorEnabled(bool enabled);
    void shareSensorRotation(double degrees, QObject *source);
    void shareSensorFlip(bool flipped, QObject *source);
    void fillSensorInformation(bool clearFirst);
    void updateVersionList();
    void updateModelList();
    void updateTemplateMenu();
    void setErrorDistances();
    void setUpToolBars();
    void connectActions();
    void setUpStatusBar();
    void setUpLanguage();
    void setUpEditMenu();
    void connectSensor();
    void connectWelcomePage();
    void connectEditionPage();
    void connectMonitorPage();
    void connectReportPage();
    void connectLinkForms();
    void dispatchScan(const SafetyLogData &log);
    void forwardSensorInformation(const SensorInformationData &data);
    void enableSelectorsForEditionStep(SensorEditionWidget::ConfigurationTypes types);
    void warnConnectionImpossible();
    void resetEditionDefaults();
    void restorePreferences();
    void advanceSplash(SplashScreen *splash, int value);

    // Model and version.
    void handOverProfile(const FirmwareProfile &profile);
    void applyPageModels(const FirmwareProfile &profile);
    void applyEntryVisibility(const QJsonArray &mainWindowModel);
    void blankIdentity();
    void updateVersionInfo(const GeneralSetting &info);
    bool checkEthernetSettingWrite();
    bool askToSave(const QString &text, const QString &question, bool ask, bool dataSource);
    bool isProgressPanelActive() const;
    void openFile(const QString &path);
    bool passSaveChecks();
    bool save(bool fromConfigurationPage);
    bool writeProject(const QString &path, bool fromConfigurationPage);
    // What the file registry records of the sensor: product, serial number, firmware, steps
    // and range.
    void copySensorIdentityToFileRegistry();
    bool openProjectStep(const QString &path, int *errors);
    // asRecorded: a project whose recorded model and version the selector would propose
    // unchanged is imported without showing it.
    void openWith(const QString &path, const QString &title, const QString &filter, bool showDialog,
                  bool asRecorded = false);
    void showFileProgress(const QString &title, int direction);
    void hideFileProgress();
    void setTitleFileName(const QString &path);
    void pauseStreams(bool paused);
    QString xmlFormatLanguageCode() const;
    void removeCloseButton();
    void restoreViewPreferences();
    void restoreCurrentPath();
    void associateExtensions();

    // Modes.
    void applyFileRule(bool enabled);
    void applyMenuLock(bool enabled);
    void applyConnectionModeActions();
    void setFileActionsEnabled(bool newAndOpen, bool saveAndSaveAs);
    bool isAnyEditionStepActive() const;
    void makeConfigurationPageCurrent();
    void enableModesAfterMonitorDelay();
    void warnIncompleteConfiguration();
    void warnIncompleteOutsideConfiguration();
    bool isWindowReplacementActive() const;

    // Connection lifecycle.
    void buildConnectionMembers();
    void connectConnectionLifecycle();
    void finishVersionRead();
    void showVersionRejected(int outcome);
    void showSensorSilent();
    void resetDisconnectedState();
    void connexionLostByButton();
    void leaveInterruptedTransmission();
    void handleDeviceChange();
    void handleSerialUnplug();
    void rescanPorts();
    void showPasswordDialog(int mode, bool showError);
    void restoreCloseButton();
    bool isSerialLink() const;

    // Identity and title.
    // Every rebuild but that of a version information hand-over also shows the link's state.
    void rebuildIdentityLabel(bool refreshIndicator = true);
    void refreshConnectionIndicator();
    void resetIdentity();
    void resetTitle();

    // Language.
    bool loadLanguage(const QString &code);
    void switchLanguage(const QString &code, const QString &localeName);

    MainWindowUi *ui;
    QPointer<AboutDialog> m_aboutDialog;
    QPointer<WireConnectionDialog> m_wireDialog;
    QPointer<OpticalWindowReplacementWidget> m_windowReplacementDialog;
    QString m_projectFilePath;
    QPointer<QAction> m_serialToolBarAction;
    QPointer<QAction> m_ethernetToolBarAction;
    QPointer<WelcomeWindowWidget> m_welcomePage;
    QPointer<ModeSelection> m_modeBar;
    QPointer<ReportWidget> m_reportPage;
    QPointer<SensorEditionWidget> m_editionPage;
    QPointer<SensorMonitorWidget> m_monitorPage;
    QPointer<SensorDiagnosticWidget> m_diagnosticPage;
    QString m_connectionType = QStringLiteral("usb");
    int m_previousMode = 1;
    // A page built in the constructor may run an event loop before the form's actions exist: a
    // language change then waits until the window is whole.
    bool m_built = false;
    bool m_languageChangeWaiting = false;
    bool m_closeConfirmed = false;
    bool m_closePending = false;
    bool m_internalEditionSwitch = false;
    bool m_connectingFromWelcome = false;
    bool m_skipReadQuestion = false;
    QString m_productName = QStringLiteral("--");
    QString m_serialNumber = QStringLiteral("--");
    QString m_firmwareVersion = QStringLiteral("--");
    QString m_language = QStringLiteral("en");
    bool m_incompleteNoticeShown = false;
    bool m_editionEntered = false;
    bool m_incompleteNoticeShownOutside = false;
    bool m_cameFromConfiguration = false;
    QPointer<FileAreaManager> m_fileRegistry;
    QString m_windowTitle;
    std::unique_ptr<SafetySensor> m_sensor;
    // Tool-bar widgets: made without parent, owned by their tool bars once placed.
    QPointer<SerialConnectionWidget> m_serialConnectionWidget;
    VersionSelectionWidget *m_versionSelector = nullptr;
    ModelSelectionWidget *m_modelSelector = nullptr;
    QPointer<EthernetConnectionWidget> m_ethernetConnectionWidget;
    QLabel *m_identityLabel = nullptr;
    QLabel *m_connectionIconLabel = nullptr;
    MovieLabel *m_recordingLabel = nullptr;
    MovieLabel *m_busyLabel = nullptr;
    QLabel *m_incompleteNotice = nullptr;
    InterfaceLanguage m_interfaceLanguage;
    QString m_titleBase;
    // The "title" object of each template of the New menu, in menu order: every entry shows
    // its own template's title in the current language.
    QList<QJsonObject> m_templateTitles;
    QPointer<QMenu> m_templateMenu;

    ConnectionWidget *m_connectionWidget = nullptr;
    std::unique_ptr<OperationProgress> m_progressPanel;
    std::unique_ptr<PasswordDialog> m_passwordDialog;
    SettingsCollectionMachine *m_readMachine = nullptr; // owned by the window
    DisconnectionMachine *m_disconnectionMachine = nullptr; // owned by the window
    std::unique_ptr<VersionReadMachine_V2> m_versionReadMachine;
    DeviceWatcher *m_deviceWatcher = nullptr;
    TaskbarIndicator *m_taskbarIndicator = nullptr;
    QTimer m_monitorEnableTimer;
    ImportModelSelectorWidget *m_importSelector = nullptr; // a child
    SensorProfileModel *m_profileModel = nullptr; // a child
    ManualMenuManager *m_manualMenu = nullptr; // a child
    QString m_programFolder;

    // The page factory, and the window's own when none was given.
    MainWindowPageFactory *m_pageFactory = nullptr;
    std::unique_ptr<MainWindowPageFactory> m_ownPageFactory;
    // What the pages made so far were handed, for the pages made later.
    bool m_readFromSensorEnabled = true;
    double m_sensorRotation = 0.0;
    bool m_sensorFlipped = false;
    int m_editionZoom = 50;
    int m_monitorZoom = 50;
    std::unique_ptr<GeneralSetting> m_versionInfo;
};

#endif // MAINWINDOW_H
