// The window's file commands: New, templates, Open through the import selector, Save and
// Save As, dropped files, the command line and the scan-log replay. The texts keep the main
// window's translation context.
#include "projectfilecommands.h"

#include "importmodelselectorwidget.h"
#include "mainwindowui.h"
#include "menustates.h"
#include "modeflags.h"
#include "modepages.h"
#include "modeselection.h"
#include "sensorsession.h"
#include "welcomewindowwidget.h"

#include "areaedit/areaeditionwidget.h"
#include "areaedit/graphicsview.h"
#include "catalogue/abstractcheckunsupportsettings.h"
#include "edition/sensoreditionwidget.h"
#include "files/abstractfileanalyzer.h"
#include "files/fileareamanager.h"
#include "files/projectfilesuffixes.h"
#include "link/kconnection.h"
#include "monitor/sensormonitorwidget.h"
#include "platform/currentfolder.h"
#include "platform/prompts.h"
#include "protocol/safetysensor.h"
#include "settingfields/modelselectionwidget.h"
#include "settings/referencemonitorsetting.h"
#include "settings/safetysensorsettings.h"
#include "widgets/operationprogress.h"

#include <QAction>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenu>
#include <QToolBar>

ProjectFileCommands::ProjectFileCommands(const Parts &parts, QMainWindow *window)
    : QObject(window),
      ui(parts.ui),
      m_parts(parts),
      m_sensor(parts.session->sensor()),
      m_window(window)
{
    setObjectName(QStringLiteral("ProjectFileCommands"));
    m_windowTitle = QStringLiteral("%1 %2").arg(QCoreApplication::applicationName(),
                                                QCoreApplication::applicationVersion());
    m_titleBase = m_windowTitle + QStringLiteral(" -* ");
    connect(m_parts.importSelector, &ImportModelSelectorWidget::importFileDialogHideSignal, this,
            &ProjectFileCommands::startSelectImportFile, Qt::UniqueConnection);
}

void ProjectFileCommands::resetTitle()
{
    m_projectFilePath.clear();
    // An untitled project shows the base as it stands: its "*" is where a file's name goes
    // once the project has one.
    m_titleBase = QStringLiteral("%1 %2 -* ").arg(QCoreApplication::applicationName(),
                                                  QCoreApplication::applicationVersion());
    m_windowTitle = m_titleBase;
    m_window->setWindowTitle(windowTitle());
}

void ProjectFileCommands::enterEditionMode()
{
    emit editionModeWanted();
}

bool ProjectFileCommands::isProjectDrop(const QList<QUrl> &urls)
{
    return std::any_of(urls.begin(), urls.end(), [](const QUrl &url) {
        const QString suffix = QFileInfo(url.toLocalFile()).suffix().toUpper();
        return suffix == kzxSuffix().toUpper() || suffix == kzcxSuffix().toUpper();
    });
}

void ProjectFileCommands::openDropped(const QList<QUrl> &urls)
{
    if (!askToSave(QCoreApplication::translate("MainWindow", "The application is opening file."),
                   QCoreApplication::translate("MainWindow", "Do you want to save your changes?"),
                   m_parts.modeBar->isConfigurationChecked(), false))
        return;
    for (const QUrl &url : urls) {
        const QString path = url.toLocalFile();
        if (path.isEmpty())
            continue;
        const QFileInfo file(path);
        CurrentFolder::follow(file.absoluteFilePath());
        openFile(file.absoluteFilePath());
    }
}

QString ProjectFileCommands::openFilter(const QVector<OpenExtensionType> &kinds)
{
    QStringList entries;
    const QString pair = QStringLiteral("(*.%1 *.%2)");
    for (OpenExtensionType kind : kinds) {
        switch (kind) {
        case AllFiles:
            entries << QStringLiteral("%1 %2").arg(
                QCoreApplication::translate("MainWindow", "All File"), QStringLiteral("(*.*)"));
            break;
        case ProjectFiles:
            entries << QStringLiteral("%1 %2").arg(
                QCoreApplication::translate("MainWindow", "Project File"),
                pair.arg(kzxSuffix(), kzcxSuffix()));
            break;
        case LogFiles:
            entries << QStringLiteral("%1 %2").arg(
                QCoreApplication::translate("MainWindow", "Log File"),
                pair.arg(dsxSuffix(), dslxSuffix()));
            break;
        case DumpFiles:
            entries << QStringLiteral("%1 %2").arg(
                QCoreApplication::translate("MainWindow", "SD/FoE File"),
                pair.arg(sdCardFileSuffix(), foeFileSuffix()));
            break;
        }
    }
    return entries.join(QStringLiteral(";;"));
}

void ProjectFileCommands::showFileProgress(const QString &title, int direction)
{
    m_parts.session->progressPanel()->updateSensorImage();
    m_parts.session->progressPanel()->setPeerType(OperationProgress::StoragePeer);
    m_parts.session->progressPanel()->setTitle(title);
    m_parts.session->progressPanel()->setDirection(direction);
    m_parts.session->progressPanel()->setIndeterminate();
    m_parts.session->progressPanel()->show();
    QCoreApplication::processEvents();
}

void ProjectFileCommands::hideFileProgress()
{
    m_parts.session->progressPanel()->hide();
}

void ProjectFileCommands::setTitleFileName(const QString &path)
{
    m_windowTitle = m_titleBase;
    m_windowTitle.replace(QLatin1Char('*'), QFileInfo(path).fileName());
    m_window->setWindowTitle(windowTitle());
}

bool ProjectFileCommands::askToSave(const QString &text, const QString &question, bool ask,
                                    bool dataSource)
{
    // Nothing to lose: the user has not edited the project since it was saved, opened or made.
    if (!ask || !isProjectChanged())
        return true;
    const QMessageBox::StandardButton answer = Prompts::instance()->message(
        IPrompter::Warning, m_window, QCoreApplication::applicationName(),
        text + QStringLiteral("\n\n") + question,
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel);
    if (answer == QMessageBox::No)
        return true;
    if (answer != QMessageBox::Yes || !passSaveChecks())
        return false;
    return save(dataSource);
}

bool ProjectFileCommands::passSaveChecks()
{
    return !m_parts.pages->edition()->isUdpSettingInvalid()
        && !m_parts.pages->edition()->isAreaSequenceIncomplete()
        && !m_parts.pages->edition()->isEncoderInputIncomplete();
}

void ProjectFileCommands::newTriggered(SensorTypeInformation::SensorModel model)
{
    Q_UNUSED(model) // selected before
    ui->action_New->setEnabled(false);
    showFileProgress(QCoreApplication::translate("MainWindow", "Initializing sensor settings..."),
                     OperationProgress::Receiving);
    resetTitle();
    enterEditionMode();
    emit configurationPageWanted();
    m_parts.pages->edition()->clearAllAreas();
    m_parts.pages->edition()->initSensorSettings();
    m_parts.pages->edition()->resetTransmitSerialNumbers();
    hideFileProgress();
    ui->action_New->setEnabled(true);
}

void ProjectFileCommands::welcomeNewTriggered()
{
    newTriggered(SensorTypeInformation::SensorModel(0));
    m_parts.pages->edition()->resetChangeState();
}

void ProjectFileCommands::newTriggered()
{
    if (m_parts.welcomePage->isVisible() && m_parts.pages->madeEdition())
        m_parts.pages->madeEdition()->resetChangeState();
    if (!askToSave(
            QCoreApplication::translate("MainWindow", "The application is initializing settings."),
            QCoreApplication::translate("MainWindow", "Do you want to save your changes?"),
            m_parts.modeBar->isConfigurationChecked(), false))
        return;
    newTriggered(SensorTypeInformation::SensorModel(m_parts.modelSelector->modelSelection()));
    m_parts.pages->edition()->resetChangeState();
}

void ProjectFileCommands::welcomeTemplateOpenTriggered(QJsonObject templateObject)
{
    if (!askToSave(
            QCoreApplication::translate("MainWindow", "The application is initializing settings."),
            QCoreApplication::translate("MainWindow", "Do you want to save your changes?"),
            m_parts.modeBar->isConfigurationChecked() && !m_parts.welcomePage->isVisible(), false))
        return;
    m_parts.pages->edition()->resetChangeState();
    m_parts.flags->connectingFromWelcome = true;
    const QString path
        = QDir(QCoreApplication::applicationDirPath())
              .absoluteFilePath(templateObject.value(QStringLiteral("path")).toString());
    showFileProgress(QCoreApplication::translate("MainWindow", "Initializing sensor settings..."),
                     OperationProgress::Receiving);
    const QFileInfo file(path);
    bool opened = false;
    if (file.isFile() && file.suffix().toUpper() == tplSuffix().toUpper()) {
        m_parts.pages->edition()->resetChangeState();
        emit configurationPageWanted();
        enterEditionMode();
        m_parts.pages->edition()->clearAllAreas();
        m_parts.pages->edition()->initSensorSettings();
        m_parts.pages->edition()->resetTransmitSerialNumbers();
        int errors = 0;
        opened = openProjectStep(path, &errors, true);
        if (opened) {
            m_projectFilePath.clear();
            const auto member = [&templateObject](const char *key, int fallback) {
                const QJsonValue value = templateObject.value(QLatin1String(key));
                return value.isUndefined() ? fallback : value.toInt(fallback);
            };
            m_parts.pages->edition()->setOnDelay(member("onDelay", 9));
            m_parts.pages->edition()->setOffDelay(member("offDelay", 5));
            m_parts.pages->edition()->setEditMinDetectWidth(member("defaultMinDetectionWidth", 2));
            m_parts.pages->edition()->setDate(
                QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")));
        }
    }
    resetTitle();
    hideFileProgress();
    m_parts.pages->edition()->resetChangeState();
    m_parts.flags->connectingFromWelcome = false;
    m_parts.flags->incompleteNoticeShown = false;
    if (opened) {
        const std::unique_ptr<SafetyData::SafetySensorSettings> settings
            = m_parts.pages->edition()->collectSettings();
        if (settings && settings->referenceMonitorSetting()->enabled())
            Prompts::information(m_window, QCoreApplication::applicationName(),
                                 ReferenceMonitorSetting::applicationNoteText());
        return;
    }
    Prompts::warning(
        m_window, QCoreApplication::applicationName(),
        QCoreApplication::translate("MainWindow", "Template file could not be opened."));
    newTriggered(SensorTypeInformation::SensorModel(0));
    m_parts.pages->edition()->resetChangeState();
}

bool ProjectFileCommands::openProjectStep(const QString &path, int *errors, bool defaultsLoaded)
{
    // The zone budget is counted once for the loaded areas, not once per area read.
    const AreaEditionWidget::AreaChangesHeld held(m_parts.pages->edition()->areaPage());
    if (!defaultsLoaded)
        m_parts.pages->edition()->initSensorSettings();
    m_parts.pages->edition()->clearAllAreas();
    m_parts.fileRegistry->setAreaModel(m_parts.pages->edition()->areaTableModel());
    const bool opened = m_parts.fileRegistry->openFile(path, errors);
    m_parts.menus->setSelectorBarsEnabled(!m_sensor->isConnected()
                                          && m_parts.menus->isAnyEditionStepActive());
    return opened;
}

void ProjectFileCommands::openTriggered()
{
    openWithKinds({ ProjectFiles, DumpFiles });
}

void ProjectFileCommands::openWithKinds(const QVector<OpenExtensionType> &kinds)
{
    if (!askToSave(QCoreApplication::translate("MainWindow", "The application is opening file."),
                   QCoreApplication::translate("MainWindow", "Do you want to save your changes?"),
                   m_parts.modeBar->isConfigurationChecked(), false))
        return;
    openWith(QString(), QCoreApplication::translate("MainWindow", "Open project file"),
             openFilter(kinds), true);
}

void ProjectFileCommands::welcomeOpenTriggered()
{
    openWith(QString(),
             QCoreApplication::translate("MainWindow", "Open project file or measurement file"),
             openFilter({ ProjectFiles, LogFiles, DumpFiles }), true);
}

void ProjectFileCommands::openFile(const QString &path)
{
    openWith(path,
             QCoreApplication::translate("MainWindow", "Open project file or measurement file"),
             openFilter({ ProjectFiles, LogFiles }), false);
}

void ProjectFileCommands::openCommandLineFile(const QString &path)
{
    if (path.isEmpty())
        return;
    const QFileInfo file(path);
    // A file that is not there, or cannot be read, is refused by the open with the reason.
    if (file.exists())
        CurrentFolder::follow(file.absoluteFilePath());
    // The user named the file (or the file manager did): a project recorded for a pair of
    // the catalogue opens in that pair; only one that needs a choice shows the selector.
    openWith(file.absoluteFilePath(),
             QCoreApplication::translate("MainWindow", "Open project file or measurement file"),
             openFilter({ ProjectFiles, LogFiles }), false, true);
}

void ProjectFileCommands::openWith(const QString &path, const QString &title, const QString &filter,
                                   bool showDialog, bool asRecorded)
{
    m_parts.session->pauseStreams(true);
    m_parts.importSelector->prepare(path, title, filter, m_sensor->isConnected());
    if (showDialog && !m_parts.importSelector->selectFile(m_window)) {
        startSelectImportFile(false);
        return;
    }
    // A file that is no regular file, too large or damaged is refused with the reason, before
    // anything else reads it.
    const QString problem = m_parts.importSelector->problem();
    if (!problem.isEmpty()) {
        Prompts::warning(m_window, QCoreApplication::applicationName(), problem);
        startSelectImportFile(false);
        return;
    }
    // A project no open could read is refused now, before its pair, the configuration page or
    // the project's name change for it.
    if (m_parts.importSelector->fileType() == AbstractFileAnalyzer::ProjectFile
        && !m_parts.fileRegistry->canOpen(m_parts.importSelector->fileName())) {
        Prompts::warning(m_window, QCoreApplication::applicationName(),
                         QCoreApplication::translate("MainWindow", "Project could not be opened."));
        startSelectImportFile(false);
        return;
    }
    if (m_parts.importSelector->fileType() == AbstractFileAnalyzer::MeasurementFile
        || (asRecorded && m_parts.importSelector->importsAsRecorded())) {
        startSelectImportFile(true);
        return;
    }
    // While the user confirms the pair, the plot the chosen model opens on is prepared for.
    probeOpenGLForPlotPage();
    m_parts.importSelector->show();
    m_parts.importSelector->raise();
    m_parts.importSelector->activateWindow();
}

void ProjectFileCommands::probeOpenGLForPlotPage()
{
    // A model whose configuration opens on its plot asks the platform about its OpenGL as the
    // page shows, and loading the driver is costly: asked ahead, on a thread of its own. A
    // project of another model does not load the driver.
    const FirmwareProfile chosen = FirmwareProfile::of(m_parts.importSelector->importVersion(),
                                                       m_parts.importSelector->importModel());
    if (m_parts.importSelector->fileType() == AbstractFileAnalyzer::ProjectFile
        && SensorEditionWidget::usesFunctionWindow(chosen.settingEditionModel()))
        GraphicsView::probeOpenGLAhead();
}

void ProjectFileCommands::startSelectImportFile(bool isImportFlag)
{
    m_parts.importSelector->restoreModelAndVersion();
    if (isImportFlag
        && m_parts.importSelector->fileType() == AbstractFileAnalyzer::MeasurementFile) {
        openLogFile(m_parts.importSelector->fileName(), m_parts.importSelector->importModel(),
                    m_parts.importSelector->importVersion());
    } else if (isImportFlag) {
        // The area page is sized for the new pair once, when the file's areas reach it.
        SensorEditionWidget *edition = m_parts.pages->madeEdition();
        const AreaEditionWidget::SensorLayoutHeld layoutHeld(edition ? edition->areaPage()
                                                                     : nullptr);
        const int kind = m_parts.importSelector->fileType();
        const bool project = kind == AbstractFileAnalyzer::ProjectFile;
        const QString path = m_parts.importSelector->fileName();
        // Asked already while the selector was open, or now while the pair is changed.
        probeOpenGLForPlotPage();
        takePairOfFile(m_parts.importSelector->importModel(),
                       m_parts.importSelector->importVersion(), project);
        if (project) {
            // The panel stays up and only changes its title: hiding and showing the window
            // again between the two steps costs the user time for nothing.
            showFileProgress(
                QCoreApplication::translate("MainWindow", "Retrieving the settings from file..."),
                OperationProgress::Receiving);
            CurrentFolder::follow(path);
            m_parts.pages->edition()->resetChangeState();
            // A first step that shows no areas is entered now, leaving one that would; a plot
            // step only once the file is in (configurationPageWanted below), so that its views
            // and editors are made once, for the loaded areas.
            m_parts.menus->applyStateSet(MenuStates::StateSet::SettingModeRestoreForLoad);
            if (!SensorEditionWidget::usesFunctionWindow(m_profile.settingEditionModel()))
                m_parts.pages->edition()->returnToEdition();
            // The page is loaded before it shows: a step shown during the load would build
            // its editors for the areas it replaces, then again for the loaded ones.
            int errors = 0;
            // The reset above, or the pair's change, gave the page the defaults of the file's
            // pair when it was the last to reach the page (a page made now was given them too).
            const bool opened
                = openProjectStep(path, &errors, m_parts.pages->editionHoldsResetDefaults());
            emit configurationPageWanted();
            m_parts.menus->setSelectorBarsEnabled(!m_sensor->isConnected()
                                                  && m_parts.menus->isAnyEditionStepActive());
            // The load is over: its panel goes before any message about it, not behind it.
            hideFileProgress();
            if (opened) {
                m_projectFilePath = path;
                setTitleFileName(path);
                warnUnsupportedCurrentSettings(errors);
                m_parts.pages->edition()->resetChangeState();
            } else {
                Prompts::warning(
                    m_window, QCoreApplication::applicationName(),
                    QCoreApplication::translate("MainWindow", "Project could not be opened."));
            }
        } else {
            hideFileProgress();
        }
    } else if (SensorMonitorWidget *monitor = m_parts.pages->madeMonitor()) {
        // A monitor page not made yet has no Open button waiting: making it here would lay
        // its docks out around the page the user stays on.
        monitor->enableLogPlayerOpen();
    }
    m_parts.session->pauseStreams(false);
}

void ProjectFileCommands::takePairOfFile(int model, int version, bool configurationShownAfter)
{
    // Behind the panel: the new pair asks nothing the open asked before.
    showFileProgress(QCoreApplication::translate("MainWindow", "Initializing sensor settings..."),
                     OperationProgress::Receiving);
    // The reset empties the area table too: a model change then hands the new sensor's
    // defaults to no areas the file replaces anyway.
    m_parts.pages->resetEditionDefaults();
    emit pairWanted(model, version, configurationShownAfter);
}

void ProjectFileCommands::openLogFile(const QString &path, int model, int version)
{
    // The log is read before anything changes: an open the user cancels, or a log that cannot
    // be read, leaves the program where it was.
    SensorMonitorWidget *monitor = m_parts.pages->monitor();
    if (!monitor->readLogFile(path, FirmwareProfile::of(version, model)))
        return;
    {
        // The area page is sized for the new pair once.
        SensorEditionWidget *edition = m_parts.pages->madeEdition();
        const AreaEditionWidget::SensorLayoutHeld layoutHeld(edition ? edition->areaPage()
                                                                     : nullptr);
        takePairOfFile(model, version, false);
        hideFileProgress();
    }
    // The pair stayed (a change the window refused): the log is not shown in a page of
    // another sensor.
    if (m_profile.model() != model || m_profile.version() != version) {
        monitor->discardReadLogFile();
        return;
    }
    emit monitorModeWanted();
    // A configuration page not made yet has no changes to forget: it is not made for a replay.
    if (monitor->showReadLogFile() && m_parts.pages->madeEdition())
        m_parts.pages->madeEdition()->resetChangeState();
}

void ProjectFileCommands::warnUnsupportedCurrentSettings(int errors)
{
    if (errors == 0)
        return;
    const AbstractCheckUnSupportSettings *checker = m_profile.unSupportChecker();
    const QStringList lines = checker ? checker->messages(errors) : QStringList();
    Prompts::warning(
        m_window, QCoreApplication::applicationName(),
        QCoreApplication::translate("MainWindow", "The file does not support the current setting.")
            + QLatin1Char('\n') + lines.join(QLatin1Char('\n')));
}

void ProjectFileCommands::askIfLogReplaying()
{
    if (m_sensor->isConnected()) {
        if (Prompts::question(
                m_window, QCoreApplication::applicationName(),
                QCoreApplication::translate("MainWindow",
                                            "Log replay requires disconnecting from sensor.")
                    + QStringLiteral("\n\n")
                    + QCoreApplication::translate("MainWindow", "Do you want to disconnect?"),
                QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            != QMessageBox::Yes) {
            m_parts.pages->monitor()->enableLogPlayerOpen();
            return;
        }
        emit disconnectionWanted();
    }
    openWith(QString(), QCoreApplication::translate("MainWindow", "Open measurement file"),
             openFilter({ LogFiles }), true);
}

void ProjectFileCommands::saveTriggered()
{
    if (passSaveChecks())
        save(false);
}

bool ProjectFileCommands::save(bool fromConfigurationPage)
{
    m_parts.session->pauseStreams(true);
    bool saved = false;
    const QString suffix = QFileInfo(m_projectFilePath).suffix().toLower();
    const bool dialog = m_projectFilePath.isEmpty() || suffix == kzcxSuffix()
        || suffix == foeFileSuffix() || suffix == sdCardFileSuffix();
    QString path = m_projectFilePath;
    if (dialog) {
        path = Prompts::instance()->saveFileName(
            m_window, QCoreApplication::translate("MainWindow", "Save project file"),
            CurrentFolder::proposal(QStringLiteral("Project file.%1").arg(kzxSuffix())),
            QCoreApplication::translate("MainWindow", "Project File")
                + QStringLiteral(" (*.%1)").arg(kzxSuffix()));
        if (!path.isEmpty() && QFileInfo(path).suffix().toLower() != kzxSuffix())
            path += QLatin1Char('.') + kzxSuffix();
    }
    if (!path.isEmpty()) {
        showFileProgress(
            QCoreApplication::translate("MainWindow", "Saving the settings to file..."),
            OperationProgress::Sending);
        CurrentFolder::follow(path);
        // The old file stays until the new one is complete: the project writers replace it
        // in one step.
        saved = writeProject(path, fromConfigurationPage);
        if (saved) {
            m_projectFilePath = path;
            setTitleFileName(path);
            m_window->setWindowFilePath(path);
        }
        hideFileProgress();
        if (saved)
            m_parts.pages->edition()->resetChangeState();
    }
    m_parts.session->pauseStreams(false);
    return saved;
}

void ProjectFileCommands::copySensorIdentityToFileRegistry()
{
    KltInformation *information = m_sensor->information();
    m_parts.fileRegistry->setProductName(information->productName());
    m_parts.fileRegistry->setSerialNumber(information->serialNumber());
    m_parts.fileRegistry->setFirmwareVersion(information->firmwareVersion());
    m_parts.fileRegistry->setTotalSteps(information->totalSteps());
    m_parts.fileRegistry->setMaxRange(int(information->maxRange()));
}

bool ProjectFileCommands::isProjectChanged() const
{
    // A configuration page not made yet holds nothing the user edited.
    const SensorEditionWidget *page = m_parts.pages->madeEdition();
    return page && page->isProjectChanged();
}

bool ProjectFileCommands::writeProject(const QString &path, bool fromConfigurationPage)
{
    m_parts.pages->edition()->syncAreaPageSettings();
    copySensorIdentityToFileRegistry();
    if (!fromConfigurationPage && !m_parts.modeBar->isConfigurationChecked()) {
        m_parts.fileRegistry->setAreaModel(m_sensor->areaModel());
        m_parts.fileRegistry->setSensorSettings(m_parts.pages->monitor()->sensorSettings());
    } else {
        m_parts.fileRegistry->setAreaModel(m_parts.pages->edition()->areaTableModel());
        m_savedSettings = m_parts.pages->edition()->collectSettings();
        m_parts.fileRegistry->setSensorSettings(m_savedSettings.get());
    }
    if (QFileInfo(path).suffix().toUpper() == kzxSuffix().toUpper()
        && m_parts.fileRegistry->saveFile(path, m_parts.modeBar->isMonitorChecked()))
        return true;
    Prompts::warning(m_window, QCoreApplication::applicationName(),
                     QCoreApplication::translate("MainWindow", "Project could not be saved"));
    return false;
}

void ProjectFileCommands::saveAsTriggered()
{
    const QString kept = m_projectFilePath;
    m_projectFilePath.clear();
    ui->actionSave_As->setEnabled(false);
    saveTriggered();
    ui->actionSave_As->setEnabled(true);
    if (m_projectFilePath.isEmpty()) {
        m_projectFilePath = kept;
        if (!kept.isEmpty())
            setTitleFileName(kept);
    }
    m_window->setWindowFilePath(m_projectFilePath);
}
