/*
 * Builds the application's main window, wires its parts together with signal connections and takes
 * it down again in a fixed order. The constructor makes the long-lived parts, while the mode pages
 * are made on demand and are wired when ModePages announces each one. Helpers for files, modes and
 * the session's course receive a WindowParts bundle of shared pointers, and call back into the
 * window through signals. Scans, sensor information and link changes arrive here and are passed on
 * according to the checked mode and the link kind in use. Construction order matters, because many
 * steps take pointers that earlier steps have set.
 */
#include "mainwindow.h"

#include "aboutdialog.h"
#include "helpcommands.h"
#include "importmodelselectorwidget.h"
#include "languagemenu.h"
#include "mainwindowpagefactory.h"
#include "mainwindowui.h"
#include "manualmenumanager.h"
#include "menustates.h"
#include "modepages.h"
#include "modeselection.h"
#include "modeswitcher.h"
#include "projectfilecommands.h"
#include "sensorprofilemodel.h"
#include "sensorsession.h"
#include "sessionlifecycle.h"
#include "splashscreen.h"
#include "statusbarindicators.h"
#include "welcomewindowwidget.h"
#include "windowreplacement/opticalwindowreplacementwidget.h"
#include "wiring/wireconnectiondialog.h"

#include "catalogue/pluginsmanager.h"
#include "diagnostics/sensordiagnosticwidget.h"
#include "files/fileareamanager.h"
#include "files/projectfilesuffixes.h"
#include "link/ethernetconnectionwidget.h"
#include "link/serialconnectionwidget.h"
#include "monitor/sensormonitorwidget.h"
#include "platform/fileassociation.h"
#include "protocol/disconnectionmachine.h"
#include "protocol/safetyprotocol.h"
#include "protocol/safetysensor.h"
#include "protocol/settingscollectionmachine.h"
#include "protocol/versionreadmachine_v2.h"
#include "reportmode/reportwidget.h"
#include "settingfields/modelselectionwidget.h"
#include "settingfields/versionselectionwidget.h"
#include "settings/safetysensorsettings.h"
#include "widgets/connectionwidget.h"
#include "widgets/operationprogress.h"

#include <QActionGroup>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStackedWidget>
#include <QStateMachine>
#include <QToolBar>

// Both the splash screen and the factory may be null. The steps depend on one another:
// buildMembers() supplies the sensor and the selectors, setupUi() the form, buildFileCommands()
// the command objects that connectActions() and connectWelcomePage() use as receivers. Moving a
// step up can hand a later object a pointer that has not been set yet.
MainWindow::MainWindow(QWidget *parent, SplashScreen *splash, MainWindowPageFactory *factory)
    : QMainWindow(parent), ui(new MainWindowUi)
{
    // Without a factory from the caller the window makes and owns a default one. A factory passed
    // in is kept as a plain pointer and also handed to ModePages, which makes pages later, so it
    // has to stay alive as long as a page can still be made.
    if (!factory) {
        m_ownPageFactory = std::make_unique<MainWindowPageFactory>();
        factory = m_ownPageFactory.get();
    }
    m_pageFactory = factory;
    m_catalogue = PluginsManager::instance();
    // The source is set on the class, not on an object of this window, so it can be asked after
    // the catalogue is gone. The QPointer then reads as null and the answer is an empty string
    // instead of a call through a dangling pointer.
    OperationProgress::setSensorImageSource([catalogue = QPointer<PluginsManager>(m_catalogue)] {
        return catalogue ? catalogue->sensorImagePath() : QString();
    });
    const auto advanceSplash = [splash](int value) {
        if (splash)
            splash->setProgress(value);
    };
    // Uses m_catalogue, so it follows the line that sets it. It precedes setupUi() to keep the
    // session ahead of the form's widgets among the window's children, and it sets m_sensor, which
    // the objects built below take.
    buildMembers(*factory);

    advanceSplash(0);
    ui->setupUi(this);
    advanceSplash(10);
    m_welcomePage = ui->welcome;
    m_modeBar = ui->mode;
    // Each of these objects takes pointers made just above it: MenuStates needs the ModePages,
    // HelpCommands needs the LanguageMenu. They receive the pointers' values at this moment, so
    // the order cannot be changed freely.
    m_pages = new ModePages(factory, ui, m_sensor, this);
    m_menus = new MenuStates(ui, m_modeBar, m_sensor, m_pages, this);
    m_languages = new LanguageMenu(ui->menuLanguage, ui->actionEnglish, ui->actionJapanese,
                                   ui->actionChinese, ui->actionDeutsch, this);
    m_help = new HelpCommands(m_aboutDialog, m_wireDialog, m_languages, m_modelSelector, this);

    m_versionSelector->setVisible(true);
    m_modelSelector->setVisible(true);
    ui->menuInterfaces->setEnabled(true);
    ui->actionConnect->setVisible(false);
    ui->actionDisconnect->setVisible(false);
    // The language step below replaces the C locale.
    QLocale::setDefault(QLocale::c());

    m_catalogue->setModelAndVersion(0, 0);
    fillSensorInformation(false);
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(true);
    advanceSplash(20);

    // The configuration, monitor, report and diagnostic pages are made when first needed
    // (ModePages); each then gets the sensor and what the others were handed.
    buildFileCommands();
    // The title comes from the file commands, which exist only after buildFileCommands().
    setWindowTitle(m_files->windowTitle());
    advanceSplash(30);
    advanceSplash(40);
    // A menu in the menu bar is shown or hidden through its menuAction(), not through the menu
    // widget itself.
    ui->menuDebug->menuAction()->setVisible(false);
    advanceSplash(50);
    advanceSplash(60);

    m_manualMenu->setMenu(ui->menuManual, this);
    if (!m_catalogue->sensorList().isEmpty())
        m_manualMenu->setSensorModels(m_catalogue->sensorList());
    FileAssociation().associate(
        { QStringLiteral(".%1").arg(kzxSuffix()), QStringLiteral(".%1").arg(dsxSuffix()) });

    // The selectors are filled before setUpToolBars() connects their change signals, so a signal
    // sent during the filling does not run selectModelAndVersion() through those connections.
    updateVersionList();
    updateModelList();
    updateTemplateMenu();
    setErrorDistances();
    setUpToolBars();
    connectLinkForms();
    connectActions();
    m_status->setTaskbarIndicator(m_session->taskbarIndicator());
    m_status->placeOn(ui->statusBar);
    m_languages->restore();
    setUpEditMenu();
    connectSensor();
    // Comes after buildFileCommands(), so that the bundle passed to SessionLifecycle already holds
    // the file commands and the mode switcher.
    buildSessionLifecycle();
    connectWelcomePage();
    m_status->resetIdentity();
    advanceSplash(70);

    m_pages->resetEditionDefaults();
    restorePreferences();
    advanceSplash(80);

    for (QToolBar *bar :
         { ui->managementToolBar, ui->connectionToolBar, ui->versionToolBar, ui->modelToolBar })
        bar->show();
    // The file registry gets the pair the two selectors show once the preferences have been
    // restored; earlier it would be given the pair from before that step.
    m_fileRegistry->setVersionType(
        m_versionSelector->versionSelection(),
        SensorTypeInformation::SensorModel(m_modelSelector->modelSelection()));
    advanceSplash(90);

    m_welcomePage->setupWelcomeWindowLogs();
    m_welcomePage->updateSensorPicture(m_catalogue->sensorImagePath());
    switchToWelcomeWindow();
    // Set only when all parts exist, just ahead of the explicit retranslate() call. The destructor
    // clears it again before it deletes the form.
    m_built = true;
    retranslate();
    advanceSplash(100);
}

// Works from the outside in: preferences are saved while the widgets still hold their values, then
// signals into the window are cut, then the catalogue and the form are deleted. The remaining
// children, the session with its sensor among them, go afterwards in the base class destructor,
// which is why nothing may still call into the window by then.
MainWindow::~MainWindow()
{
    savePreferences();
    // No reply that arrives while the window goes may reach its half-destroyed pages, whether
    // through the window or through the parts that handle the modes and the session.
    const QObject *receivers[] = { this, m_modes, m_lifecycle };
    // The casts give both machines one common type, which the braced list needs for the loop.
    for (QStateMachine *machine : { static_cast<QStateMachine *>(m_session->disconnectionMachine()),
                                    static_cast<QStateMachine *>(m_session->readMachine()) }) {
        if (machine) {
            // Disconnecting comes before stop(), so that signals the machine sends because it is
            // being stopped no longer reach the window, the mode switcher or the session's course.
            for (const QObject *receiver : receivers)
                machine->disconnect(receiver);
            machine->stop();
        }
    }
    for (const QObject *receiver : receivers)
        m_sensor->disconnect(receiver);
    // The sensor closes its link when it goes, after the form: the link forms must not reach
    // the form's actions then.
    for (QObject *form : { static_cast<QObject *>(m_serialConnectionWidget),
                           static_cast<QObject *>(m_ethernetConnectionWidget) }) {
        // The lambdas made in connectLinkForms() have the window as their context object, so this
        // one call removes them. They dereference ui, which is null by the time the sensor closes
        // its link.
        if (form)
            form->disconnect(this);
    }
    // From here on m_catalogue must not be used, neither here nor in anything that runs while the
    // form is deleted.
    PluginsManager::deleteInstance();
    // The form goes first, while the sensor its pages were handed still exists.
    m_built = false;
    // Deleted explicitly, because as an ordinary child it would go only in the base class
    // destructor, after the session and its sensor.
    delete centralWidget();
    delete ui;
    ui = nullptr;
}

// Makes the parts that do not need the form. Most get the window as parent and are deleted with
// it; the serial and Ethernet forms are made without one and find their place when setUpToolBars()
// adds them to a tool bar. m_catalogue has to be set before the call.
void MainWindow::buildMembers(MainWindowPageFactory &factory)
{
    // The session first: the window's first child goes first, and with it the sensor, before
    // the connection widget that holds the sensor's link.
    m_session = new SensorSession(this);
    m_sensor = m_session->sensor();
    m_sensor->setCatalogue(m_catalogue);
    m_session->versionReadMachine()->setCatalogue(m_catalogue);
    m_aboutDialog = new AboutDialog(this);
    // These two dialogs come from the factory, as the pages do, so a caller's factory decides what
    // they are. dispatchScan() allows for a missing window replacement dialog.
    m_wireDialog = factory.createWireDialog(this);
    m_windowReplacementDialog = factory.createWindowReplacementDialog(this);
    m_importSelector = new ImportModelSelectorWidget(m_catalogue, this);
    m_profileModel = new SensorProfileModel(AboutDialog::revision(), this);
    m_manualMenu = new ManualMenuManager(this);
    m_fileRegistry = new FileAreaManager(this);
    m_fileRegistry->setCatalogue(m_catalogue);
    m_serialConnectionWidget = new SerialConnectionWidget;
    m_versionSelector = new VersionSelectionWidget(this);
    m_modelSelector = new ModelSelectionWidget(this);
    m_versionSelector->setObjectName(QStringLiteral("VersionSelectionWidget"));
    m_modelSelector->setObjectName(QStringLiteral("ModelSelectionWidget"));
    m_ethernetConnectionWidget = new EthernetConnectionWidget;
    m_status = new StatusBarIndicators(m_sensor, this);
}

// Fills the tool bars and connects the selectors. The serial form is the one shown at first;
// connectionToggled() later swaps it with the Ethernet form.
void MainWindow::setUpToolBars()
{
    ui->managementToolBar->addActions(
        { ui->actionHome, ui->action_New, ui->action_Open, ui->action_Save });
    ui->versionToolBar->addWidget(m_versionSelector);
    ui->modelToolBar->addWidget(m_modelSelector);
    // The action returned by addWidget() is kept because a widget in a tool bar is shown and
    // hidden through its action; calling setVisible() on the form itself would not work reliably.
    m_serialToolBarAction = ui->connectionToolBar->addWidget(m_serialConnectionWidget);
    m_ethernetToolBarAction = ui->connectionToolBar->addWidget(m_ethernetConnectionWidget);
    ui->connectionToolBar->addSeparator();
    m_ethernetToolBarAction->setVisible(false);

    // The welcome page sets the selectors and does not call the window itself. A choice made there
    // goes on to selectModelAndVersion() through the selectors' own change signals, connected
    // below.
    connect(m_welcomePage, &WelcomeWindowWidget::versionTypeChanged, m_versionSelector,
            &VersionSelectionWidget::setVersionSelection);
    connect(m_welcomePage, &WelcomeWindowWidget::modelSelectionChanged, m_modelSelector,
            &ModelSelectionWidget::setModelSelection);
    connect(m_versionSelector, &VersionSelectionWidget::versionSelectionChanged, this,
            [this](int version) {
                // The catalogue's version is read before and after the selection, since the
                // request alone does not prove a change. With version 1 current and 2 requested,
                // the project is marked edited if the catalogue then reports 2, and left alone if
                // it still reports 1. The mark also needs the Configuration mode checked and its
                // page already made; madeEdition() is asked so that no page is created just for
                // this.
                const int shown = m_catalogue->currentVersion();
                selectModelAndVersion(m_modelSelector->modelSelection(), version);
                // Another version chosen for the project being edited changes what a save writes.
                if (m_catalogue->currentVersion() != shown && m_modeBar->isConfigurationChecked()
                    && m_pages->madeEdition())
                    m_pages->madeEdition()->markEdited();
            });
    connect(m_modelSelector, &ModelSelectionWidget::modelSelectionChanged, this,
            [this](SensorTypeInformation::SensorModel model) { selectModelAndVersion(model, -1); });

    // Exclusive, so checking one link kind unchecks the other. connectActions() relies on this: it
    // listens to the serial action alone and learns of both changes.
    auto *interfaces = new QActionGroup(this);
    interfaces->setExclusive(true);
    interfaces->addAction(ui->actionSerial_connection);
    interfaces->addAction(ui->actionEthernet_connection);
}

// Connects the menu and tool bar actions to their handlers. The file commands, the session and the
// help commands are receivers here and must exist beforehand, while m_templateMenu is read at each
// click and may change at any time.
void MainWindow::connectActions()
{
    // New opens the template menu when the model has templates, else starts an empty project;
    // connected once, whatever the later reloads of the template menu.
    connect(ui->action_New, &QAction::triggered, this, [this] {
        // No template menu means a new project is started at once, with no choice offered.
        if (!m_templateMenu) {
            m_files->newTriggered();
            return;
        }
        const QList<QAction *> entries = m_templateMenu->actions();
        // The menu opens when at least one entry is enabled. For an empty list any_of() gives
        // false, so an empty menu is not opened either.
        const bool anyEnabled = std::any_of(entries.begin(), entries.end(),
                                            [](QAction *entry) { return entry->isEnabled(); });
        // widgetForAction() gives null when the tool bar has no widget for the action, hence the
        // check below. The button's height is used as the offset so that the menu drops from its
        // lower left corner.
        QWidget *button = ui->managementToolBar->widgetForAction(ui->action_New);
        if (anyEnabled && button)
            m_templateMenu->popup(button->mapToGlobal(QPoint(0, button->height())));
    });
    connect(ui->action_Open, &QAction::triggered, m_files, &ProjectFileCommands::openTriggered);
    connect(ui->action_Save, &QAction::triggered, m_files, &ProjectFileCommands::saveTriggered);
    connect(ui->actionSave_As, &QAction::triggered, m_files, &ProjectFileCommands::saveAsTriggered);
    connect(ui->actionHome, &QAction::triggered, this, [this] {
        // The switch to the welcome page happens only when askToSave() returns true; otherwise the
        // present page stays.
        if (m_files->askToSave(tr("Application will switch to home screen."),
                               tr("Do you want to save your changes?"),
                               m_modeBar->isConfigurationChecked(), false))
            switchToWelcomeWindow();
    });
    // Goes through QWidget::close(), so Quit takes the same close event as the window's own close
    // button.
    connect(ui->action_Quit, &QAction::triggered, this, &QWidget::close);
    // One connection serves both link kinds: checking Ethernet unchecks serial, which arrives here
    // as false.
    connect(ui->actionSerial_connection, &QAction::toggled, this, &MainWindow::connectionToggled);
    connect(ui->actionConnect, &QAction::triggered, this, &MainWindow::connectToSensor);
    connect(ui->actionDisconnect, &QAction::triggered, this, &MainWindow::disconnectFromSensor);
    // Both Initialize actions share one handler and differ only in the argument, "00" here and
    // "01" for the Ethernet one.
    connect(ui->actionInitialize, &QAction::triggered, this,
            [this] { defaultSensorClicked(QByteArrayLiteral("00")); });
    connect(ui->actionInitialize_with_Ethernet, &QAction::triggered, this,
            [this] { defaultSensorClicked(QByteArrayLiteral("01")); });
    connect(ui->actionSensor_reboot, &QAction::triggered, this,
            &MainWindow::actionSensorRebootClicked);
    connect(ui->actionPassword_Change, &QAction::triggered, m_session,
            &SensorSession::changePasswordClicked);
    connect(ui->actionOpticalWindowAdjust, &QAction::triggered, this,
            &MainWindow::opticalWindowAdjustButtonClicked);
    connect(ui->action_About, &QAction::triggered, m_help, &HelpCommands::aboutButtonClicked);
    connect(ui->actionWireConnection, &QAction::triggered, m_help,
            &HelpCommands::wireConnectionButtonClicked);
    connect(ui->actionXML_file_format, &QAction::triggered, m_help,
            &HelpCommands::xmlFileFormatButtonClicked);
    connect(ui->actionAbout_Qt, &QAction::triggered, qApp, &QApplication::aboutQt);
    connect(this, &MainWindow::projectFileCancelled, this, &MainWindow::cancelWelcomeOpened);
}

void MainWindow::setUpEditMenu()
{
    // The Edit menu holds the area page's actions: opened before the configuration page
    // exists, it makes the page.
    ui->menuEdition->clear();
    connect(ui->menuEdition, &QMenu::aboutToShow, this, [this] { m_pages->edition(); });
    // At the start Configuration is the one of these three modes that can be entered, and the
    // service actions are off.
    m_modeBar->setReportEnabled(false);
    m_modeBar->setDiagnosticEnabled(false);
    m_modeBar->setConfigurationEnabled(true);
    m_menus->setServiceActionsEnabled(false);
    m_pages->setReadFromSensorEnabled(true);
}

// The window is the receiver of all these connections, so the destructor can cut them with a
// single disconnect() on the sensor.
void MainWindow::connectSensor()
{
    SafetySensor *sensor = m_sensor;
    connect(sensor, &SafetySensor::writingEnded, this, &MainWindow::finishWriteProcessing);
    connect(sensor, &SafetySensor::measurmentContinuousReady, this, &MainWindow::dispatchScan);
    connect(sensor, &SafetySensor::sensorInformationReady, this,
            &MainWindow::forwardSensorInformation);
    connect(sensor, &SafetySensor::zoneReadReady, this, &MainWindow::updateZoneReadProgress);
}

// Needs m_files, so it has to run after buildFileCommands().
void MainWindow::connectWelcomePage()
{
    connect(m_welcomePage, &WelcomeWindowWidget::newButtonClicked, m_files,
            &ProjectFileCommands::welcomeNewTriggered);
    connect(m_welcomePage, &WelcomeWindowWidget::openProject, m_files,
            &ProjectFileCommands::welcomeOpenTriggered);
    connect(m_welcomePage, &WelcomeWindowWidget::templateFileOpened, m_files,
            &ProjectFileCommands::welcomeTemplateOpenTriggered);
    connect(m_welcomePage, &WelcomeWindowWidget::ipAddressError, this,
            &MainWindow::warnConnectionImpossible);
}

void MainWindow::buildFileCommands()
{
    // The bundle is filled while m_files and m_modes are still unset, so ProjectFileCommands does
    // not get the mode switcher through it. What it needs of the modes it asks for by the signals
    // connected below.
    m_files = new ProjectFileCommands(windowParts(), this);

    // A fresh bundle, which now includes the file commands made one step earlier.
    m_modes = new ModeSwitcher(windowParts(), this);
    // What a file command needs of the modes.
    connect(m_files, &ProjectFileCommands::editionModeWanted, m_modes,
            &ModeSwitcher::showEditionForFile);
    connect(m_files, &ProjectFileCommands::configurationPageWanted, m_modes,
            &ModeSwitcher::makeConfigurationPageCurrent);
    connect(m_files, &ProjectFileCommands::monitorModeWanted, m_modes, [this] {
        m_modes->switchToMonitoringMode(false);
        // Assigned after the switch, so this value stands whatever the switch itself wrote. The
        // flags are shared by pointer, and the other holders of the bundle see it at once.
        m_flags.previousMode = 1;
    });
    connect(m_files, &ProjectFileCommands::pairWanted, this,
            &MainWindow::selectModelAndVersionForLoad);
    // Pages are made later, so their signals are connected when ModePages announces them. These
    // three connections must therefore be in place before the first page is requested.
    connect(m_pages, &ModePages::editionMade, this, &MainWindow::connectEditionPage);
    connect(m_pages, &ModePages::monitorMade, this, &MainWindow::connectMonitorPage);
    connect(m_pages, &ModePages::reportMade, this, &MainWindow::connectReportPage);
    // A file opened hands its settings and areas to the configuration page.
    connect(m_fileRegistry, &FileAreaManager::allAreasChanged, this,
            [this](QVector<QSharedPointer<AreaObject>> areas) {
                // edition() makes the page if there is none yet, so a file opened before the first
                // visit to the Configuration mode still finds a receiver. madeEdition() could
                // return null here. The two handlers below do the same.
                m_pages->edition()->setAllAreas(areas);
            });
    connect(m_fileRegistry, &FileAreaManager::sensorSettingsChanged, this,
            [this](SafetyData::SafetySensorSettings *settings) {
                m_pages->edition()->loadSettings(settings);
            });
    connect(m_fileRegistry, &FileAreaManager::readSdCardInfoChanged, this,
            [this](SDCardSettings info) { m_pages->edition()->setSDCardInfo(info); });
}

// Runs when ModePages reports the configuration page as made. Results of the page's work go to the
// window, mode changes to the mode switcher and password requests to the session.
void MainWindow::connectEditionPage(SensorEditionWidget *page)
{
    // The window's modified mark follows the user's edits as they are made.
    connect(page, &SensorEditionWidget::projectChangeStateChanged, this,
            &QWidget::setWindowModified);
    connect(page, &SensorEditionWidget::editModeChangeReady, this,
            qOverload<KSensor::ActionMode, bool>(&MainWindow::changeModeBehavior));
    connect(page, &SensorEditionWidget::editionModeMachineFinished, m_modes,
            &ModeSwitcher::completeEditionModeMachine);
    connect(page, &SensorEditionWidget::defaultMachineFinished, this,
            &MainWindow::completeSensorDefault);
    connect(page, &SensorEditionWidget::sensorRebootFinished, this,
            &MainWindow::completeSensorReboot);
    connect(page, &SensorEditionWidget::loginPasswordRequired, m_session,
            &SensorSession::requireLoginPassword);
    connect(page, &SensorEditionWidget::readFromSensorTriggered, m_modes,
            &ModeSwitcher::triggerReadFromSensor);
    connect(page, &SensorEditionWidget::transmissionStarted, this,
            &MainWindow::prepareTransmitWindow);
    connect(page, &SensorEditionWidget::transmissionSucceeded, this,
            &MainWindow::completeTransmission);
    // Saving to the SD card ends in the same handler as a transmission to the sensor.
    connect(page, &SensorEditionWidget::sdCardSaveSucceeded, this,
            &MainWindow::completeTransmission);
    connect(page, &SensorEditionWidget::sensorWaitingStarted, this,
            &MainWindow::startSensorWaiting);
    connect(page, &SensorEditionWidget::transmissionFailed, this, &MainWindow::failTransmission);
    connect(page, &SensorEditionWidget::editionTypeChanged, this,
            &MainWindow::enableSelectorsForEditionStep);
    // The page is passed along with the value, so that ModePages can tell where the change came
    // from. The flip below and the monitor page's two connections follow the same pattern.
    connect(page, &SensorEditionWidget::sensorRotationChanged, this,
            [this, page](double degrees) { m_pages->shareSensorRotation(degrees, page); });
    connect(page, &SensorEditionWidget::sensorFlipped, this,
            [this, page](bool flipped) { m_pages->shareSensorFlip(flipped, page); });
}

// Runs when the monitor page is made. A replayed or live source can name a model, version and
// serial number, which go on to the selectors and the status bar.
void MainWindow::connectMonitorPage(SensorMonitorWidget *page)
{
    // The page takes the sensor's scans while the Monitor mode is the one checked.
    page->setLiveScanCondition([this] { return m_modeBar->isMonitorChecked(); });
    connect(page, &SensorMonitorWidget::sensorRotationChanged, this,
            [this, page](double degrees) { m_pages->shareSensorRotation(degrees, page); });
    connect(page, &SensorMonitorWidget::sensorFlipped, this,
            [this, page](bool flipped) { m_pages->shareSensorFlip(flipped, page); });
    connect(page, &SensorMonitorWidget::measFileOpened, m_files,
            &ProjectFileCommands::askIfLogReplaying);
    connect(page, &SensorMonitorWidget::monitorModeChangeReady, this,
            [this](KSensor::ActionMode mode) { changeModeBehavior(mode); });
    connect(page, &SensorMonitorWidget::recordStarted, this, &MainWindow::recorderStarted);
    connect(page, &SensorMonitorWidget::recordStopped, this, &MainWindow::recorderStopped);
    connect(page, &SensorMonitorWidget::measurementPlayStarted, this, &MainWindow::replayStarted);
    connect(page, &SensorMonitorWidget::measurementPlayEnded, this, &MainWindow::replayStopped);
    connect(page, &SensorMonitorWidget::sensorModelChanged, m_modelSelector,
            &ModelSelectionWidget::setModelSelection);
    // The version is combined with the model the selector shows at that moment. A new model
    // therefore has to reach the selector, through the connection above, before the version that
    // belongs to it.
    connect(page, &SensorMonitorWidget::versionTypeChanged, this, [this](int version) {
        selectModelAndVersion(m_modelSelector->modelSelection(), version);
    });
    connect(page, &SensorMonitorWidget::sensorModelNameChanged, m_status,
            &StatusBarIndicators::setProductName);
    connect(page, &SensorMonitorWidget::versionTypeNameChanged, m_status,
            &StatusBarIndicators::setFirmwareVersion);
    connect(page, &SensorMonitorWidget::serialNumberChanged, m_status,
            &StatusBarIndicators::setSerialNumber);
    // Sensor and page are joined directly here. Qt drops the connection when the page is deleted,
    // so the destructor need not cut it separately.
    connect(m_sensor, &SafetySensor::measurementStopped, page,
            &SensorMonitorWidget::clearIfPlayerShown);
    connect(page, &SensorMonitorWidget::monitorRunEnded, m_modes, &ModeSwitcher::monitorReadEnded);
}

// Runs when the report page is made. The sensor's logs go straight to the page, and these
// connections carry only what arrives from then on.
void MainWindow::connectReportPage(ReportWidget *page)
{
    connect(page, &ReportWidget::error, this,
            qOverload<QString, QString>(&MainWindow::notifyError));
    SafetySensor *sensor = m_sensor;
    connect(sensor, &SafetySensor::errorLogReady, page, &ReportWidget::updateErrorLog);
    connect(sensor, &SafetySensor::errorLogCleared, page, &ReportWidget::clearErrorLog);
    connect(sensor, &SafetySensor::detectionLogReady, page, &ReportWidget::updateDetectionLog);
    connect(sensor, &SafetySensor::detectionLogCleared, page, &ReportWidget::clearDetectionLog);
}

// The parts the file commands, the mode switches and the session's course share.
WindowParts MainWindow::windowParts()
{
    // A snapshot: the pointers are copied as they are now, and a member set later does not appear
    // in a bundle handed out earlier. Only the flags stay shared, as the bundle points to the
    // window's own m_flags.
    WindowParts parts;
    parts.ui = ui;
    parts.modeBar = m_modeBar;
    parts.session = m_session;
    parts.pages = m_pages;
    parts.menus = m_menus;
    parts.status = m_status;
    parts.files = m_files;
    parts.modes = m_modes;
    parts.catalogue = m_catalogue;
    parts.welcomePage = m_welcomePage;
    parts.modelSelector = m_modelSelector;
    parts.importSelector = m_importSelector;
    parts.fileRegistry = m_fileRegistry;
    parts.windowReplacementDialog = m_windowReplacementDialog;
    parts.flags = &m_flags;
    return parts;
}

void MainWindow::buildSessionLifecycle()
{
    // The connection widget belongs to the session but works with the window's two link forms and
    // the status bar's label, so it is given them here.
    ConnectionWidget *link = m_session->connectionWidget();
    link->setDeviceWatcher(m_session->deviceWatcher());
    link->setSerialWidget(m_serialConnectionWidget);
    link->setEthernetWidget(m_ethernetConnectionWidget);
    link->setStatusWidget(m_status->busyLabel());
    connect(link, &ConnectionWidget::error, this,
            qOverload<QString, QString>(&MainWindow::notifyError));

    // By now the file commands and the mode switcher are both set, and the bundle carries them.
    m_lifecycle = new SessionLifecycle(windowParts(), this);
    connect(m_lifecycle, &SessionLifecycle::welcomePageWanted, this,
            &MainWindow::switchToWelcomeWindow);
    connect(m_lifecycle, &SessionLifecycle::pairIdentified, this,
            &MainWindow::selectModelAndVersion);
    connect(m_lifecycle, &SessionLifecycle::sensorIdentified, this, &MainWindow::updateVersionInfo);
}

void MainWindow::connectionToggled(bool serial)
{
    // The old link is closed before the recorded link kind changes, so signals its form sends
    // meanwhile are still judged by the old kind in connectLinkForms().
    m_session->connectionWidget()->disconnectCurrent();
    if (m_serialToolBarAction)
        m_serialToolBarAction->setVisible(serial);
    if (m_ethernetToolBarAction)
        m_ethernetToolBarAction->setVisible(!serial);
    m_welcomePage->setCurrentDevice(serial);
    // The handlers in connectLinkForms() compare against these two words, so they have to be
    // changed together.
    m_status->setConnectionType(serial ? QStringLiteral("usb") : QStringLiteral("ether"));
}

// Hands the request to the form of the checked link kind; with a connected sensor, or neither kind
// checked, nothing happens.
void MainWindow::connectToSensor()
{
    if (m_sensor->isConnected())
        return;
    if (ui->actionSerial_connection->isChecked())
        m_serialConnectionWidget->triggerConnect();
    else if (ui->actionEthernet_connection->isChecked())
        m_ethernetConnectionWidget->triggerConnect();
}

// The counterpart of connectToSensor(), which does nothing unless the sensor is connected.
void MainWindow::disconnectFromSensor()
{
    if (!m_sensor->isConnected())
        return;
    if (ui->actionSerial_connection->isChecked())
        m_serialConnectionWidget->triggerDisconnect();
    else if (ui->actionEthernet_connection->isChecked())
        m_ethernetConnectionWidget->triggerDisconnect();
}

void MainWindow::connectLinkForms()
{
    // Connect and Disconnect stay out of sight; their enabling follows the form of the link
    // kind in use.
    connect(m_serialConnectionWidget, &SerialConnectionWidget::connectButtonEnabled, this,
            [this](bool enabled) {
                // Signals from the form not in use are ignored, otherwise it could alter the
                // actions of the other link kind.
                if (m_status->connectionType() != QLatin1String("usb"))
                    return;
                // With a port chosen, the sensor's state overrides the form's flag: a form
                // reporting false while the sensor is not connected still enables Connect. With no
                // port name the form's flag is used as it is.
                if (!m_serialConnectionWidget->portName().isEmpty())
                    enabled = !m_sensor->isConnected();
                ui->actionConnect->setEnabled(enabled);
            });
    // The signal only prompts a fresh look; its value is ignored and the sensor's own state
    // decides.
    connect(m_serialConnectionWidget, &SerialConnectionWidget::disconnectButtonEnabled, this,
            [this](bool) {
                if (m_status->connectionType() == QLatin1String("usb"))
                    ui->actionDisconnect->setEnabled(m_sensor->isConnected());
            });
    connect(m_ethernetConnectionWidget, &EthernetConnectionWidget::connectButtonEnabled, this,
            [this](bool enabled) {
                if (m_status->connectionType() == QLatin1String("ether"))
                    ui->actionConnect->setEnabled(enabled);
            });
    connect(m_ethernetConnectionWidget, &EthernetConnectionWidget::disconnectButtonEnabled, this,
            [this](bool) {
                if (m_status->connectionType() == QLatin1String("ether"))
                    ui->actionDisconnect->setEnabled(m_sensor->isConnected());
            });
    connect(m_ethernetConnectionWidget, &EthernetConnectionWidget::ipAddressError, this,
            &MainWindow::warnConnectionImpossible);
}

// Passes a scan to the configuration page only if that page exists and its mode is checked.
// madeEdition() is tested first, so an incoming scan never creates the page. While the window
// replacement dialog is the active window, the page gets no scans.
void MainWindow::dispatchScan(const SafetyLogData &log)
{
    // The monitor page takes its scans from the sensor itself.
    if (m_pages->madeEdition() && m_modeBar->isConfigurationChecked()
        && !(m_windowReplacementDialog && m_windowReplacementDialog->isActiveWindow())) {
        m_pages->edition()->measurementReady(log);
    }
}

// As with the scans, the page must already exist and its mode be checked; information arriving
// otherwise is dropped here.
void MainWindow::forwardSensorInformation(const SensorInformationData &data)
{
    if (m_pages->madeDiagnostic() && m_modeBar->isDiagnosticChecked())
        m_pages->diagnostic()->setSensorInformation(data);
}

void MainWindow::enableSelectorsForEditionStep(SensorEditionWidget::ConfigurationTypes types)
{
    if (m_sensor->isConnected())
        return;
    // The types are bit flags, and one of the two is enough to lock the selector bars: Confirm
    // alone gives a nonzero result and so false. With a connected sensor the bars are left as they
    // are.
    const bool enabled = !(types & (SensorEditionWidget::Confirm | SensorEditionWidget::Transmit));
    m_menus->setSelectorBarsEnabled(enabled);
}

// Shared by the welcome page and the Ethernet form, which both report a bad address through their
// ipAddressError signal.
void MainWindow::warnConnectionImpossible()
{
    notifyError(QCoreApplication::applicationName(),
                tr("The application could not connect to the sensor."));
}
