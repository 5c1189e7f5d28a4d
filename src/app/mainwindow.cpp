#include "mainwindow.h"

#include "aboutdialog.h"
#include "diagnostics/sensordiagnosticwidget.h"
#include "edition/sensoreditionwidget.h"
#include "importmodelselectorwidget.h"
#include "mainwindowpagefactory.h"
#include "mainwindowui.h"
#include "manualmenumanager.h"
#include "modeselection.h"
#include "monitor/sensormonitorwidget.h"
#include "reportmode/reportwidget.h"
#include "sensorprofilemodel.h"
#include "splashscreen.h"
#include "welcomewindowwidget.h"
#include "windowreplacement/opticalwindowreplacementwidget.h"
#include "wiring/wireconnectiondialog.h"

#include "catalogue/pluginsmanager.h"
#include "files/fileareamanager.h"
#include "link/ethernetconnectionwidget.h"
#include "link/serialconnectionwidget.h"
#include "protocol/disconnectionmachine.h"
#include "protocol/safetyprotocol.h"
#include "protocol/safetysensor.h"
#include "protocol/settingscollectionmachine.h"
#include "protocol/versionreadmachine_v2.h"
#include "settings/generalsetting.h"
#include "settingfields/modelselectionwidget.h"
#include "settingfields/versionselectionwidget.h"
#include "widgets/operationprogress.h"
#include "widgets/passworddialog.h"

#include <QActionGroup>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMovie>
#include <QStackedWidget>
#include <QStateMachine>
#include <QStatusBar>
#include <QToolBar>

MainWindow::MainWindow(QWidget *parent, SplashScreen *splash, MainWindowPageFactory *factory)
    : QMainWindow(parent), ui(new MainWindowUi)
{
    if (!factory) {
        m_ownPageFactory = std::make_unique<MainWindowPageFactory>();
        factory = m_ownPageFactory.get();
    }
    m_pageFactory = factory;
    m_versionInfo = std::make_unique<GeneralSetting>();
    buildMembers(*factory);

    advanceSplash(splash, 0);
    ui->setupUi(this);
    advanceSplash(splash, 10);

    m_versionSelector->setObjectName(QStringLiteral("VersionSelectionWidget"));
    m_modelSelector->setObjectName(QStringLiteral("ModelSelectionWidget"));
    m_versionSelector->setVisible(true);
    m_modelSelector->setVisible(true);
    ui->menuInterfaces->setEnabled(true);
    ui->actionConnect->setVisible(false);
    ui->actionDisconnect->setVisible(false);
    // The language step below replaces the C locale.
    QLocale::setDefault(QLocale::c());

    PluginsManager::instance()->setModelAndVersion(0, 0);
    fillSensorInformation(false);
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(true);
    advanceSplash(splash, 20);

    m_windowTitle = QStringLiteral("%1 %2").arg(QCoreApplication::applicationName(),
                                                QCoreApplication::applicationVersion());
    setWindowTitle(m_windowTitle);

    // The configuration, monitor, report and diagnostic pages are made when first needed
    // (mainwindowpages.cpp); each then gets the sensor and what the others were handed.
    m_welcomePage = ui->welcome;
    m_modeBar = ui->mode;
    advanceSplash(splash, 30);
    advanceSplash(splash, 40);
    ui->menuDebug->menuAction()->setVisible(false);
    advanceSplash(splash, 50);
    advanceSplash(splash, 60);

    m_manualMenu->setMenu(ui->menuManual, this);
    if (!PluginsManager::instance()->sensorList().isEmpty())
        m_manualMenu->setSensorModels(PluginsManager::instance()->sensorList());
    associateExtensions();

    updateVersionList();
    updateModelList();
    updateTemplateMenu();
    setErrorDistances();
    setUpToolBars();
    connectLinkForms();
    connectActions();
    setUpStatusBar();
    setUpLanguage();
    setUpEditMenu();
    connectSensor();
    connectConnectionLifecycle();
    m_titleBase = m_windowTitle + QStringLiteral(" -* ");
    connectWelcomePage();
    resetIdentity();
    advanceSplash(splash, 70);

    resetEditionDefaults();
    restorePreferences();
    advanceSplash(splash, 80);

    for (QToolBar *bar :
         { ui->managementToolBar, ui->connectionToolBar, ui->versionToolBar, ui->modelToolBar })
        bar->show();
    m_fileRegistry->setVersionType(
        m_versionSelector->versionSelection(),
        SensorTypeInformation::SensorModel(m_modelSelector->modelSelection()));
    connect(m_fileRegistry, &FileAreaManager::allAreasChanged, this,
            &MainWindow::changeEditionAllAreas);
    connect(m_fileRegistry, &FileAreaManager::sensorSettingsChanged, this,
            &MainWindow::changeEditionSensorSettings);
    connect(m_fileRegistry, &FileAreaManager::readSdCardInfoChanged, this,
            &MainWindow::changeSdCardInfo);
    advanceSplash(splash, 90);

    m_welcomePage->setupWelcomeWindowLogs();
    m_welcomePage->updateSensorPicture();
    switchToWelcomeWindow();
    connect(m_windowReplacementDialog, &OpticalWindowReplacementWidget::OWR_hideEvent, this,
            &MainWindow::initOpticalWindowAdjustConnection);
    initSelectImportFileDialogConnection();
    m_built = true;
    if (m_languageChangeWaiting) {
        QEvent change(QEvent::LanguageChange);
        changeEvent(&change);
    }
    advanceSplash(splash, 100);
}

MainWindow::~MainWindow()
{
    savePreferences();
    // No reply that arrives while the window goes may reach its half-destroyed pages.
    for (QStateMachine *machine : { static_cast<QStateMachine *>(m_disconnectionMachine),
                                    static_cast<QStateMachine *>(m_readMachine) }) {
        if (machine) {
            machine->disconnect(this);
            machine->stop();
        }
    }
    m_sensor->disconnect(this);
    // The sensor closes its link when it goes, after the form: the link forms must not reach
    // the form's actions then.
    for (QObject *form : { static_cast<QObject *>(m_serialConnectionWidget),
                           static_cast<QObject *>(m_ethernetConnectionWidget) }) {
        if (form)
            form->disconnect(this);
    }
    PluginsManager::deleteInstance();
    // The form goes first, while the sensor its pages were handed still exists.
    m_built = false;
    delete centralWidget();
    delete ui;
}

void MainWindow::buildMembers(MainWindowPageFactory &factory)
{
    buildConnectionMembers();
    m_aboutDialog = new AboutDialog(this);
    m_wireDialog = factory.createWireDialog(this);
    m_windowReplacementDialog = factory.createWindowReplacementDialog(this);
    m_importSelector = new ImportModelSelectorWidget(this);
    m_profileModel = new SensorProfileModel(AboutDialog::revision(), this);
    m_manualMenu = new ManualMenuManager(this);
    m_fileRegistry = new FileAreaManager(this);
    m_sensor = std::make_unique<SafetySensor>();
    m_serialConnectionWidget = new SerialConnectionWidget;
    m_versionSelector = new VersionSelectionWidget(this);
    m_modelSelector = new ModelSelectionWidget(this);
    m_ethernetConnectionWidget = new EthernetConnectionWidget;
    m_identityLabel = new QLabel;
    m_connectionIconLabel = new QLabel;
    m_recordingLabel = new MovieLabel;
    m_busyLabel = new MovieLabel;
    m_incompleteNotice = new QLabel;
}

void MainWindow::advanceSplash(SplashScreen *splash, int value)
{
    if (splash)
        splash->setProgress(value);
}

void MainWindow::setUpToolBars()
{
    ui->managementToolBar->addActions(
        { ui->actionHome, ui->action_New, ui->action_Open, ui->action_Save });
    ui->versionToolBar->addWidget(m_versionSelector);
    ui->modelToolBar->addWidget(m_modelSelector);
    m_serialToolBarAction = ui->connectionToolBar->addWidget(m_serialConnectionWidget);
    m_ethernetToolBarAction = ui->connectionToolBar->addWidget(m_ethernetConnectionWidget);
    ui->connectionToolBar->addSeparator();
    m_ethernetToolBarAction->setVisible(false);

    connect(m_welcomePage, &WelcomeWindowWidget::versionTypeChanged, m_versionSelector,
            &VersionSelectionWidget::setVersionSelection);
    connect(m_welcomePage, &WelcomeWindowWidget::modelSelectionChanged, m_modelSelector,
            &ModelSelectionWidget::setModelSelection);
    connect(
        m_versionSelector, &VersionSelectionWidget::versionSelectionChanged, this,
        [this](int version) { selectModelAndVersion(m_modelSelector->modelSelection(), version); });
    connect(m_modelSelector, &ModelSelectionWidget::modelSelectionChanged, this,
            [this](SensorTypeInformation::SensorModel model) { selectModelAndVersion(model, -1); });

    auto *interfaces = new QActionGroup(this);
    interfaces->setExclusive(true);
    interfaces->addAction(ui->actionSerial_connection);
    interfaces->addAction(ui->actionEthernet_connection);
}

void MainWindow::connectActions()
{
    // New opens the template menu when the model has templates, else starts an empty project;
    // connected once, whatever the later reloads of the template menu.
    connect(ui->action_New, &QAction::triggered, this, [this] {
        if (!m_templateMenu) {
            newTriggered();
            return;
        }
        const QList<QAction *> entries = m_templateMenu->actions();
        const bool anyEnabled = std::any_of(entries.begin(), entries.end(),
                                            [](QAction *entry) { return entry->isEnabled(); });
        QWidget *button = ui->managementToolBar->widgetForAction(ui->action_New);
        if (anyEnabled && button)
            m_templateMenu->popup(button->mapToGlobal(QPoint(0, button->height())));
    });
    connect(ui->action_Open, &QAction::triggered, this, &MainWindow::openTriggered);
    connect(ui->action_Save, &QAction::triggered, this, &MainWindow::saveTriggered);
    connect(ui->actionSave_As, &QAction::triggered, this, &MainWindow::saveAsTriggered);
    connect(ui->actionHome, &QAction::triggered, this, [this] {
        if (askToSave(tr("Application will switch to home screen."),
                      tr("Do you want to save your changes?"), m_modeBar->isConfigurationChecked(),
                      false))
            switchToWelcomeWindow();
    });
    connect(ui->action_Quit, &QAction::triggered, this, &QWidget::close);
    connect(ui->actionSerial_connection, &QAction::toggled, this, &MainWindow::connectionToggled);
    connect(ui->actionConnect, &QAction::triggered, this, &MainWindow::connectToSensor);
    connect(ui->actionDisconnect, &QAction::triggered, this, &MainWindow::disconnectFromSensor);
    connect(ui->actionInitialize, &QAction::triggered, this,
            [this] { defaultSensorClicked(QByteArrayLiteral("00")); });
    connect(ui->actionInitialize_with_Ethernet, &QAction::triggered, this,
            [this] { defaultSensorClicked(QByteArrayLiteral("01")); });
    connect(ui->actionSensor_reboot, &QAction::triggered, this,
            &MainWindow::actionSensorRebootClicked);
    connect(ui->actionPassword_Change, &QAction::triggered, this,
            &MainWindow::changePasswordClicked);
    connect(ui->actionOpticalWindowAdjust, &QAction::triggered, this,
            &MainWindow::opticalWindowAdjustButtonClicked);
    connect(ui->actionXML_file_format, &QAction::triggered, this,
            &MainWindow::xmlFileFormatButtonClicked);
    connect(ui->action_About, &QAction::triggered, this, &MainWindow::aboutButtonClicked);
    connect(ui->actionWireConnection, &QAction::triggered, this,
            &MainWindow::wireConnectionButtonClicked);
    connect(ui->actionAbout_Qt, &QAction::triggered, qApp, &QApplication::aboutQt);
    connect(m_modeBar, &ModeSelection::editionToggled, this, &MainWindow::editionModeToggled);
    connect(m_modeBar, &ModeSelection::monitorToggled, this, &MainWindow::monitoringModeToggled);
    connect(m_modeBar, &ModeSelection::reportToggled, this, &MainWindow::reportModeToggled);
    connect(m_modeBar, &ModeSelection::diagnosticToggled, this, &MainWindow::diagnosticModeToggled);
    connect(this, &MainWindow::projectFileCancelled, this, &MainWindow::cancelWelcomeOpened);
}

void MainWindow::setUpStatusBar()
{
    for (QLabel *icon : { m_connectionIconLabel, static_cast<QLabel *>(m_recordingLabel),
                          static_cast<QLabel *>(m_busyLabel) }) {
        icon->setFixedSize(20, 20);
        icon->setScaledContents(true);
    }
    // Each animation runs only while its label is shown.
    m_recordingLabel->setAnimation(
        new QMovie(QStringLiteral(":/animated/recording"), QByteArray(), this));
    m_recordingLabel->hide();
    m_busyLabel->setAnimation(
        new QMovie(QStringLiteral(":/animated/loading_small"), QByteArray(), this));
    m_busyLabel->hide();
    QPalette red = m_incompleteNotice->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    m_incompleteNotice->setPalette(red);
    m_incompleteNotice->setText(tr("Device configuration is incomplete!") + QLatin1Char('\n')
                                + tr("Please reconfigure the device."));
    m_incompleteNotice->hide();
    ui->statusBar->addPermanentWidget(m_identityLabel);
    ui->statusBar->addPermanentWidget(m_connectionIconLabel);
    ui->statusBar->addPermanentWidget(m_recordingLabel);
    ui->statusBar->addPermanentWidget(m_busyLabel);
    ui->statusBar->addWidget(m_incompleteNotice);
    refreshConnectionIndicator();
}

void MainWindow::setUpEditMenu()
{
    // The Edit menu holds the area page's actions: opened before the configuration page
    // exists, it makes the page.
    ui->menuEdition->clear();
    connect(ui->menuEdition, &QMenu::aboutToShow, this, [this] { editionPage(); });
    m_modeBar->setReportEnabled(false);
    m_modeBar->setDiagnosticEnabled(false);
    m_modeBar->setConfigurationEnabled(true);
    for (QAction *action : { ui->actionInitialize, ui->actionInitialize_with_Ethernet,
                             ui->actionPassword_Change, ui->actionOpticalWindowAdjust })
        action->setEnabled(false);
    setReadFromSensorEnabled(true);
}

void MainWindow::connectSensor()
{
    SafetySensor *sensor = m_sensor.get();
    connect(sensor, &SafetySensor::writingEnded, this, &MainWindow::finishWriteProcessing);
    connect(sensor, &SafetySensor::retryCountError, this,
            &MainWindow::connectionRetryErrorDetected);
    connect(sensor, &SafetySensor::behavingStrangeError, this, &MainWindow::notifyStrangeError);
    connect(sensor, &SafetySensor::settingModeChangeFailed, this, &MainWindow::passwordFailed);
    connect(sensor, &SafetySensor::measurmentContinuousReady, this, &MainWindow::dispatchScan);
    connect(sensor, &SafetySensor::sensorInformationReady, this,
            &MainWindow::forwardSensorInformation);
    connect(sensor, &SafetySensor::zoneReadReady, this, &MainWindow::updateZoneReadProgress);
}

void MainWindow::connectWelcomePage()
{
    connect(m_welcomePage, &WelcomeWindowWidget::newButtonClicked, this,
            &MainWindow::welcomeNewTriggered);
    connect(m_welcomePage, &WelcomeWindowWidget::openProject, this,
            &MainWindow::welcomeOpenTriggered);
    connect(m_welcomePage, &WelcomeWindowWidget::templateFileOpened, this,
            &MainWindow::welcomeTemplateOpenTriggered);
    connect(m_welcomePage, &WelcomeWindowWidget::connectToSerialSensor, this,
            &MainWindow::connectToSerialSensor);
    connect(m_welcomePage, &WelcomeWindowWidget::connectToEthernetSensor, this,
            &MainWindow::connectToEthernetSensor);
    connect(m_welcomePage, &WelcomeWindowWidget::ipAddressError, this,
            &MainWindow::warnConnectionImpossible);
}

void MainWindow::connectEditionPage()
{
    SensorEditionWidget *page = m_editionPage;
    connect(page, &SensorEditionWidget::editModeChangeReady, this,
            qOverload<KSensor::ActionMode, bool>(&MainWindow::changeModeBehavior));
    connect(page, &SensorEditionWidget::editionModeMachineFinished, this,
            &MainWindow::completeEditionModeMachine);
    connect(page, &SensorEditionWidget::defaultMachineFinished, this,
            &MainWindow::completeSensorDefault);
    connect(page, &SensorEditionWidget::sensorRebootFinished, this,
            &MainWindow::completeSensorReboot);
    connect(page, &SensorEditionWidget::loginPasswordRequired, this,
            &MainWindow::requireLoginPassword);
    connect(page, &SensorEditionWidget::readFromSensorTriggered, this,
            &MainWindow::triggerReadFromSensor);
    connect(page, &SensorEditionWidget::transmissionStarted, this,
            &MainWindow::prepareTransmitWindow);
    connect(page, &SensorEditionWidget::transmissionSucceeded, this,
            &MainWindow::completeTransmission);
    connect(page, &SensorEditionWidget::sdCardSaveSucceeded, this,
            &MainWindow::completeTransmission);
    connect(page, &SensorEditionWidget::sensorWaitingStarted, this,
            &MainWindow::startSensorWaiting);
    connect(page, &SensorEditionWidget::transmissionFailed, this, &MainWindow::failTransmission);
    connect(page, &SensorEditionWidget::editionTypeChanged, this,
            &MainWindow::enableSelectorsForEditionStep);
    connect(page, &SensorEditionWidget::sensorRotationChanged, this,
            [this, page](double degrees) { shareSensorRotation(degrees, page); });
    connect(page, &SensorEditionWidget::sensorFlipped, this,
            [this, page](bool flipped) { shareSensorFlip(flipped, page); });
}

void MainWindow::connectMonitorPage()
{
    SensorMonitorWidget *page = m_monitorPage;
    connect(page, &SensorMonitorWidget::sensorRotationChanged, this,
            [this, page](double degrees) { shareSensorRotation(degrees, page); });
    connect(page, &SensorMonitorWidget::sensorFlipped, this,
            [this, page](bool flipped) { shareSensorFlip(flipped, page); });
    connect(page, &SensorMonitorWidget::measFileOpened, this, &MainWindow::askIfLogReplaying);
    connect(page, &SensorMonitorWidget::monitorModeChangeReady, this,
            qOverload<KSensor::ActionMode>(&MainWindow::changeModeBehavior));
    connect(page, &SensorMonitorWidget::recordStarted, this, &MainWindow::recorderStarted);
    connect(page, &SensorMonitorWidget::recordStopped, this, &MainWindow::recorderStopped);
    connect(page, &SensorMonitorWidget::measurementPlayStarted, this, &MainWindow::replayStarted);
    connect(page, &SensorMonitorWidget::measurementPlayEnded, this, &MainWindow::replayStopped);
    connect(page, &SensorMonitorWidget::sensorModelChanged, m_modelSelector,
            &ModelSelectionWidget::setModelSelection);
    connect(page, &SensorMonitorWidget::versionTypeChanged, this, [this](int version) {
        selectModelAndVersion(m_modelSelector->modelSelection(), version);
    });
    connect(page, &SensorMonitorWidget::sensorModelNameChanged, this, [this](const QString &text) {
        m_productName = text;
        rebuildIdentityLabel();
    });
    connect(page, &SensorMonitorWidget::versionTypeNameChanged, this, [this](const QString &text) {
        m_firmwareVersion = text;
        rebuildIdentityLabel();
    });
    connect(page, &SensorMonitorWidget::serialNumberChanged, this, [this](const QString &text) {
        m_serialNumber = text;
        rebuildIdentityLabel();
    });
    connect(m_sensor.get(), &SafetySensor::measurementStopped, page,
            &SensorMonitorWidget::clearIfPlayerShown);
}

void MainWindow::connectReportPage()
{
    ReportWidget *page = m_reportPage;
    connect(page, &ReportWidget::error, this,
            qOverload<QString, QString>(&MainWindow::notifyError));
    SafetySensor *sensor = m_sensor.get();
    connect(sensor, &SafetySensor::errorLogReady, page, &ReportWidget::updateErrorLog);
    connect(sensor, &SafetySensor::errorLogCleared, page, &ReportWidget::clearErrorLog);
    connect(sensor, &SafetySensor::detectionLogReady, page, &ReportWidget::updateDetectionLog);
    connect(sensor, &SafetySensor::detectionLogCleared, page, &ReportWidget::clearDetectionLog);
}

void MainWindow::connectLinkForms()
{
    // Connect and Disconnect stay out of sight; their enabling follows the form of the link
    // kind in use.
    connect(m_serialConnectionWidget, &SerialConnectionWidget::connectButtonEnabled, this,
            [this](bool enabled) {
                if (m_connectionType != QLatin1String("usb"))
                    return;
                if (!m_serialConnectionWidget->portName().isEmpty())
                    enabled = !m_sensor->isConnected();
                ui->actionConnect->setEnabled(enabled);
            });
    connect(m_serialConnectionWidget, &SerialConnectionWidget::disconnectButtonEnabled, this,
            [this](bool) {
                if (m_connectionType == QLatin1String("usb"))
                    ui->actionDisconnect->setEnabled(m_sensor->isConnected());
            });
    connect(m_ethernetConnectionWidget, &EthernetConnectionWidget::connectButtonEnabled, this,
            [this](bool enabled) {
                if (m_connectionType == QLatin1String("ether"))
                    ui->actionConnect->setEnabled(enabled);
            });
    connect(m_ethernetConnectionWidget, &EthernetConnectionWidget::disconnectButtonEnabled, this,
            [this](bool) {
                if (m_connectionType == QLatin1String("ether"))
                    ui->actionDisconnect->setEnabled(m_sensor->isConnected());
            });
    connect(m_ethernetConnectionWidget, &EthernetConnectionWidget::ipAddressError, this,
            &MainWindow::warnConnectionImpossible);
}

void MainWindow::dispatchScan(const SafetyLogData &log)
{
    // The monitor page takes its scans from the sensor itself.
    if (m_editionPage && m_modeBar->isConfigurationChecked()
        && !(m_windowReplacementDialog && m_windowReplacementDialog->isActiveWindow())) {
        editionPage()->measurementReady(log);
    }
}

void MainWindow::forwardSensorInformation(const SensorInformationData &data)
{
    if (m_diagnosticPage && m_modeBar->isDiagnosticChecked())
        diagnosticPage()->setSensorInformation(data);
}

void MainWindow::enableSelectorsForEditionStep(SensorEditionWidget::ConfigurationTypes types)
{
    if (m_sensor->isConnected())
        return;
    const bool enabled = !(types & (SensorEditionWidget::Confirm | SensorEditionWidget::Transmit));
    ui->versionToolBar->setEnabled(enabled);
    ui->modelToolBar->setEnabled(enabled);
}

void MainWindow::warnConnectionImpossible()
{
    notifyError(QCoreApplication::applicationName(),
                tr("The application could not connect to the sensor."));
}
