// The window's file commands: New, templates, Open through the import selector, Save and
// Save As, drag and drop, the command line, scan-log replay and the recorder hooks.
#include "mainwindow.h"

#include "importmodelselectorwidget.h"
#include "mainwindowui.h"
#include "modeselection.h"
#include "edition/sensoreditionwidget.h"
#include "monitor/sensormonitorwidget.h"
#include "welcomewindowwidget.h"

#include "catalogue/abstractcheckunsupportsettings.h"
#include "catalogue/pluginsmanager.h"
#include "files/projectfilesuffixes.h"
#include "platform/prompts.h"
#include "protocol/safetysensor.h"
#include "settingfields/modelselectionwidget.h"
#include "settings/referencemonitorsetting.h"
#include "settings/safetysensorsettings.h"
#include "widgets/operationprogress.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMimeData>
#include <QStackedWidget>
#include <QToolBar>
#include <QUrl>

namespace {
// Shared by the New, template, Open and drop commands. Calling tr through MainWindow keeps the
// text in that class's translation context, since a free function has none of its own.
QString fileCommandsSaveQuestion()
{
    return MainWindow::tr("Do you want to save your changes?");
}
} // namespace

// Builds the filter string for a file dialog, one entry per kind in the order given, joined with
// the ";;" that Qt expects between filters. For { ProjectFiles, DumpFiles } the project entry
// comes first and the SD/FoE entry second. An empty list gives an empty string.
QString MainWindow::openFilter(const QVector<OpenExtensionType> &kinds)
{
    QStringList entries;
    // The two-argument arg() fills %1 and %2 in one pass and returns a new string, so this pattern
    // can be reused by several cases.
    const QString pair = QStringLiteral("(*.%1 *.%2)");
    for (OpenExtensionType kind : kinds) {
        switch (kind) {
        case AllFiles:
            entries << QStringLiteral("%1 %2").arg(tr("All File"), QStringLiteral("(*.*)"));
            break;
        case ProjectFiles:
            entries << QStringLiteral("%1 %2").arg(tr("Project File"),
                                                   pair.arg(kzxSuffix(), kzcxSuffix()));
            break;
        case LogFiles:
            entries << QStringLiteral("%1 %2").arg(tr("Log File"),
                                                   pair.arg(dsxSuffix(), dslxSuffix()));
            break;
        case DumpFiles:
            entries << QStringLiteral("%1 %2").arg(tr("SD/FoE File"),
                                                   pair.arg(sdCardFileSuffix(), foeFileSuffix()));
            break;
        }
    }
    return entries.join(QStringLiteral(";;"));
}

// Shows the busy panel for a file operation. The callers go on to work that blocks the event loop,
// so pending events are processed here to get the panel painted first. Other queued slots can run
// at that point too, so set any guard, such as disabling an action, before calling this. Pair each
// call with hideFileProgress().
void MainWindow::showFileProgress(const QString &title, int direction)
{
    m_progressPanel->updateSensorImage();
    m_progressPanel->setPeerType(OperationProgress::StoragePeer);
    m_progressPanel->setTitle(title);
    m_progressPanel->setDirection(direction);
    m_progressPanel->setIndeterminate();
    m_progressPanel->show();
    QCoreApplication::processEvents();
}

void MainWindow::hideFileProgress()
{
    m_progressPanel->hide();
}

// Replaces the '*' placeholder in the base title with the file name without its directory. It
// starts from m_titleBase on every call, because the placeholder is gone from m_windowTitle once a
// name has been put in.
void MainWindow::setTitleFileName(const QString &path)
{
    m_windowTitle = m_titleBase;
    m_windowTitle.replace(QLatin1Char('*'), QFileInfo(path).fileName());
    setWindowTitle(m_windowTitle);
}

// Pauses or resumes both sensor streams together. save() pairs the two calls itself, while
// openWith() pauses and leaves it to startSelectImportFile() to resume.
void MainWindow::pauseStreams(bool paused)
{
    m_sensor->setMeasurementPaused(paused);
    m_sensor->setSensorInformationPaused(paused);
}

// Tells the caller whether it may go on and replace the current settings. With ask false it
// returns true without a prompt. "No" also returns true, and the edits are given up. "Yes" returns
// the result of the save, and Cancel returns false. dataSource is handed to save() as its
// fromConfigurationPage argument.
bool MainWindow::askToSave(const QString &text, const QString &question, bool ask, bool dataSource)
{
    if (!ask)
        return true;
    const QMessageBox::StandardButton answer = Prompts::instance()->message(
        IPrompter::Warning, this, QCoreApplication::applicationName(),
        text + QStringLiteral("\n\n") + question,
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel);
    if (answer == QMessageBox::No)
        return true;
    // The checks run only after "Yes". A failed check, a cancelled file dialog or a failed write
    // all return false, so the caller stops and the unsaved edits are still there.
    if (answer != QMessageBox::Yes || !passSaveChecks())
        return false;
    return save(dataSource);
}

// Stops at the first check that reports a problem, so the later ones are not called then.
bool MainWindow::passSaveChecks()
{
    return !editionPage()->isUdpSettingInvalid() && !editionPage()->isAreaSequenceIncomplete()
        && !editionPage()->isEncoderInputIncomplete();
}

// Puts the configuration page back to defaults: switch to the page, clear the areas, initialise
// the settings, then reset the transmit serial numbers. It asks nothing about unsaved changes, so
// callers must settle that first. The model argument is ignored here.
void MainWindow::newTriggered(SensorTypeInformation::SensorModel model)
{
    Q_UNUSED(model) // selected before
    ui->action_New->setEnabled(false);
    showFileProgress(tr("Initializing sensor settings..."), OperationProgress::Receiving);
    resetTitle();
    // With a sensor connected, this flag makes switchToEditionMode() return before it starts the
    // edition machine, so the defaults set below do not compete with settings from the sensor. It
    // must be cleared straight afterwards, or the next real switch would start no machine either.
    m_internalEditionSwitch = true;
    switchToEditionMode();
    m_internalEditionSwitch = false;
    makeConfigurationPageCurrent();
    editionPage()->clearAllAreas();
    editionPage()->initSensorSettings();
    editionPage()->resetTransmitSerialNumbers();
    hideFileProgress();
    ui->action_New->setEnabled(true);
}

void MainWindow::welcomeNewTriggered()
{
    newTriggered(SensorTypeInformation::SensorModel(0));
    editionPage()->resetChangeState();
}

// The menu's New: asks about unsaved edits when the configuration mode is checked, then loads the
// defaults and resets the change state so that those defaults do not count as edits.
void MainWindow::newTriggered()
{
    // The member is tested directly because the configuration page may not have been made yet.
    if (m_welcomePage->isVisible() && m_editionPage)
        m_editionPage->resetChangeState();
    if (!askToSave(tr("The application is initializing settings."), fileCommandsSaveQuestion(),
                   m_modeBar->isConfigurationChecked(), false))
        return;
    newTriggered(SensorTypeInformation::SensorModel(m_modelSelector->modelSelection()));
    editionPage()->resetChangeState();
}

// Opens a template chosen on the welcome page. The JSON object gives its path and may give delays
// and a detection width. If the template cannot be opened, the user is warned and gets the
// defaults of the New command instead.
void MainWindow::welcomeTemplateOpenTriggered(QJsonObject templateObject)
{
    if (!askToSave(tr("The application is initializing settings."), fileCommandsSaveQuestion(),
                   m_modeBar->isConfigurationChecked() && !m_welcomePage->isVisible(), false))
        return;
    editionPage()->resetChangeState();
    m_connectingFromWelcome = true;
    // A relative path is resolved against the application's directory, not the current one, which
    // the file commands keep changing. A missing "path" resolves to no regular file and ends in
    // the warning below.
    const QString path
        = QDir(QCoreApplication::applicationDirPath())
              .absoluteFilePath(templateObject.value(QStringLiteral("path")).toString());
    showFileProgress(tr("Initializing sensor settings..."), OperationProgress::Receiving);
    const QFileInfo file(path);
    bool opened = false;
    if (file.isFile() && file.suffix().toUpper() == tplSuffix().toUpper()) {
        editionPage()->resetChangeState();
        makeConfigurationPageCurrent();
        m_internalEditionSwitch = true;
        switchToEditionMode();
        m_internalEditionSwitch = false;
        editionPage()->clearAllAreas();
        editionPage()->initSensorSettings();
        editionPage()->resetTransmitSerialNumbers();
        int errors = 0;
        opened = openProjectStep(path, &errors);
        if (opened) {
            // A template must not become the save target. With the path empty, save() asks for a
            // file name instead of writing over the template.
            m_projectFilePath.clear();
            const auto member = [&templateObject](const char *key, int fallback) {
                const QJsonValue value = templateObject.value(QLatin1String(key));
                // A missing key and a value that is not a number both give the fallback: without
                // "onDelay" the result is 9, with "onDelay": 12 it is 12.
                return value.isUndefined() ? fallback : value.toInt(fallback);
            };
            editionPage()->setOnDelay(member("onDelay", 9));
            editionPage()->setOffDelay(member("offDelay", 5));
            editionPage()->setEditMinDetectWidth(member("defaultMinDetectionWidth", 2));
            editionPage()->setDate(QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")));
        }
    }
    resetTitle();
    hideFileProgress();
    editionPage()->resetChangeState();
    // These flags are reset whether or not the template opened. Clearing m_editionEntered lets the
    // next switchToEditionMode() with a sensor connected run in full, although the internal switch
    // above may have set it.
    m_connectingFromWelcome = false;
    m_incompleteNoticeShown = false;
    m_editionEntered = false;
    if (opened) {
        SafetyData::SafetySensorSettings *settings = editionPage()->collectSettings();
        if (settings && settings->referenceMonitorSetting()->enabled())
            Prompts::information(this, QCoreApplication::applicationName(),
                                 ReferenceMonitorSetting::applicationNoteText());
        return;
    }
    Prompts::warning(this, QCoreApplication::applicationName(),
                     tr("Template file could not be opened."));
    newTriggered(SensorTypeInformation::SensorModel(0));
    editionPage()->resetChangeState();
}

// Reads a file into the configuration page. The page is emptied first so that nothing of the
// former project mixes with the new one, and the registry gets the area model before openFile()
// runs. Through errors the caller gets a code for warnUnsupportedCurrentSettings(). The version
// and model bars are set again even when opening fails.
bool MainWindow::openProjectStep(const QString &path, int *errors)
{
    editionPage()->initSensorSettings();
    editionPage()->clearAllAreas();
    m_fileRegistry->setAreaModel(editionPage()->areaTableModel());
    const bool opened = m_fileRegistry->openFile(path, errors);
    ui->versionToolBar->setEnabled(!m_sensor->isConnected() && isAnyEditionStepActive());
    ui->modelToolBar->setEnabled(!m_sensor->isConnected() && isAnyEditionStepActive());
    return opened;
}

void MainWindow::openTriggered()
{
    openWithKinds({ ProjectFiles, DumpFiles });
}

// The question comes before openWith() pauses the streams, so a cancel here leaves nothing to
// resume.
void MainWindow::openWithKinds(const QVector<OpenExtensionType> &kinds)
{
    if (!askToSave(tr("The application is opening file."), fileCommandsSaveQuestion(),
                   m_modeBar->isConfigurationChecked(), false))
        return;
    openWith(QString(), tr("Open project file"), openFilter(kinds), true);
}

void MainWindow::welcomeOpenTriggered()
{
    openWith(QString(), tr("Open project file or measurement file"),
             openFilter({ ProjectFiles, LogFiles, DumpFiles }), true);
}

// For a path already known, so no file dialog opens. It does not ask about unsaved edits;
// dropEvent() does that before calling it.
void MainWindow::openFile(const QString &path)
{
    openWith(path, tr("Open project file or measurement file"),
             openFilter({ ProjectFiles, LogFiles }), false);
}

// An empty path does nothing. The file's directory becomes the current one, which is also where
// save() proposes to store a new project.
void MainWindow::openCommandLineFile(const QString &path)
{
    if (path.isEmpty())
        return;
    const QFileInfo file(path);
    QDir::setCurrent(file.absolutePath());
    // The user named the file (or the file manager did): a project recorded for a pair of
    // the catalogue opens in that pair; only one that needs a choice shows the selector.
    openWith(file.absoluteFilePath(), tr("Open project file or measurement file"),
             openFilter({ ProjectFiles, LogFiles }), false, true);
}

// The common path of the open commands. It pauses the streams, prepares the selector and then goes
// one of three ways: cancelled, imported at once, or left to the selector window. In the first
// two, startSelectImportFile() is called from here. In the third it runs on the selector's hide
// signal, and the streams stay paused until then.
void MainWindow::openWith(const QString &path, const QString &title, const QString &filter,
                          bool showDialog, bool asRecorded)
{
    pauseStreams(true);
    m_importSelector->prepare(path, title, filter, m_sensor->isConnected());
    if (showDialog && !m_importSelector->selectFile(this)) {
        // A cancelled dialog still has to go through here, because this call resumes the streams
        // and enables opening in the log player again.
        startSelectImportFile(false);
        return;
    }
    // Type 2 goes to the log player and needs no choice of model or version, so the selector
    // window is skipped. So is a project that can be imported as recorded, if the caller allows
    // it.
    if (m_importSelector->fileType() == 2
        || (asRecorded && m_importSelector->importsAsRecorded())) {
        startSelectImportFile(true);
        return;
    }
    m_importSelector->show();
    m_importSelector->raise();
    m_importSelector->activateWindow();
}

// The unique connection keeps a second call from connecting the signal twice, which would run the
// import twice for one choice.
void MainWindow::initSelectImportFileDialogConnection()
{
    connect(m_importSelector, &ImportModelSelectorWidget::importFileDialogHideSignal, this,
            &MainWindow::startSelectImportFile, Qt::UniqueConnection);
}

// Finishes what openWith() began, with true to import and false after a cancel. The selector's
// model and version are restored first in both cases; an import then selects those chosen for the
// file. Kind 1 is read into the configuration page and kind 2 is played on the monitor page.
void MainWindow::startSelectImportFile(bool isImportFlag)
{
    m_importSelector->restoreModelAndVersion();
    if (isImportFlag) {
        showFileProgress(tr("Initializing sensor settings..."), OperationProgress::Receiving);
        resetEditionDefaults();
        selectModelAndVersion(m_importSelector->importModel(), m_importSelector->importVersion());
        const int kind = m_importSelector->fileType();
        const QString path = m_importSelector->fileName();
        hideFileProgress();
        if (kind == 1) {
            showFileProgress(tr("Retrieving the settings from file..."),
                             OperationProgress::Receiving);
            QDir::setCurrent(QFileInfo(path).absolutePath());
            editionPage()->resetChangeState();
            applyStateSet(StateSet::SettingModeRestore);
            makeConfigurationPageCurrent();
            int errors = 0;
            if (openProjectStep(path, &errors)) {
                // The path becomes the save target only after a successful read, so Save is not
                // pointed at a file that could not be opened.
                m_projectFilePath = path;
                setTitleFileName(path);
                warnUnsupportedCurrentSettings(errors);
                editionPage()->resetChangeState();
            } else {
                Prompts::warning(this, QCoreApplication::applicationName(),
                                 tr("Project could not be opened."));
            }
            hideFileProgress();
        } else if (kind == 2) {
            // With false, no live monitoring is started, since the page is about to show the log.
            // Setting m_previousMode to 1 keeps monitoringModeToggled() from asking to save as if
            // the user came from the configuration page.
            switchToMonitoringMode(false);
            m_previousMode = 1;
            if (monitorPage()->openLogFile(path))
                editionPage()->resetChangeState();
        }
    } else {
        monitorPage()->enableLogPlayerOpen();
    }
    // Reached on every branch, including cancel and a failed open, to undo the pause made in
    // openWith().
    pauseStreams(false);
}

// Zero means nothing to report. Without a checker from the plugins the warning still appears, but
// with no detail lines.
void MainWindow::warnUnsupportedCurrentSettings(int errors)
{
    if (errors == 0)
        return;
    const AbstractCheckUnSupportSettings *checker = PluginsManager::instance()->unSupportChecker();
    const QStringList lines = checker ? checker->messages(errors) : QStringList();
    Prompts::warning(this, QCoreApplication::applicationName(),
                     tr("The file does not support the current setting.") + QLatin1Char('\n')
                         + lines.join(QLatin1Char('\n')));
}

// Log replay and a live sensor exclude each other, so the connection is given up before the file
// dialog opens. No is the default answer, and it enables the player's open command again so that
// the user can retry.
void MainWindow::askIfLogReplaying()
{
    if (m_sensor->isConnected()) {
        if (Prompts::question(this, QCoreApplication::applicationName(),
                              tr("Log replay requires disconnecting from sensor.")
                                  + QStringLiteral("\n\n") + tr("Do you want to disconnect?"),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            != QMessageBox::Yes) {
            monitorPage()->enableLogPlayerOpen();
            return;
        }
        connexionLostProcessing(false);
    }
    openWith(QString(), tr("Open measurement file"), openFilter({ LogFiles }), true);
}

void MainWindow::saveTriggered()
{
    if (passSaveChecks())
        save(false);
}

// Writes the project and returns true only when the file was written; a cancelled dialog returns
// false. Path, titles and change state are updated on success only, so after a failure the edits
// still count as unsaved.
bool MainWindow::save(bool fromConfigurationPage)
{
    pauseStreams(true);
    bool saved = false;
    // A dialog is needed when there is no path yet, or when the project came from a format this
    // command does not write. writeProject() accepts only the kzxSuffix() extension, so such a
    // project is saved under a new name and its source file is left as it was.
    const QString suffix = QFileInfo(m_projectFilePath).suffix().toLower();
    const bool dialog = m_projectFilePath.isEmpty() || suffix == kzcxSuffix()
        || suffix == foeFileSuffix() || suffix == sdCardFileSuffix();
    QString path = m_projectFilePath;
    if (dialog) {
        path = Prompts::instance()->saveFileName(
            this, tr("Save project file"),
            QDir::currentPath() + QStringLiteral("/Project file.%1").arg(kzxSuffix()),
            tr("Project File") + QStringLiteral(" (*.%1)").arg(kzxSuffix()));
        // The extension is appended, not substituted: "line1" and "line1.old" both keep their full
        // name and get the project suffix added.
        if (!path.isEmpty() && QFileInfo(path).suffix().toLower() != kzxSuffix())
            path += QLatin1Char('.') + kzxSuffix();
    }
    if (!path.isEmpty()) {
        showFileProgress(tr("Saving the settings to file..."), OperationProgress::Sending);
        QDir::setCurrent(QFileInfo(path).absolutePath());
        // The old file stays until the new one is complete: the project writers replace it
        // in one step.
        saved = writeProject(path, fromConfigurationPage);
        if (saved) {
            m_projectFilePath = path;
            setTitleFileName(path);
            setWindowFilePath(path);
        }
        hideFileProgress();
        if (saved)
            editionPage()->resetChangeState();
    }
    pauseStreams(false);
    return saved;
}

void MainWindow::copySensorIdentityToFileRegistry()
{
    KltInformation *information = m_sensor->information();
    m_fileRegistry->setProductName(information->productName());
    m_fileRegistry->setSerialNumber(information->serialNumber());
    m_fileRegistry->setFirmwareVersion(information->firmwareVersion());
    m_fileRegistry->setTotalSteps(information->totalSteps());
    m_fileRegistry->setMaxRange(int(information->maxRange()));
}

// Chooses the data to write. The monitor page's data is used only if the caller did not ask for
// the configuration page and that mode is not checked either; otherwise the edited settings and
// areas are written. The registry must have its area model, settings and sensor identity before
// saveFile() runs.
bool MainWindow::writeProject(const QString &path, bool fromConfigurationPage)
{
    editionPage()->syncAreaPageSettings();
    copySensorIdentityToFileRegistry();
    if (!fromConfigurationPage && !m_modeBar->isConfigurationChecked()) {
        m_fileRegistry->setAreaModel(m_sensor->areaModel());
        m_fileRegistry->setSensorSettings(monitorPage()->sensorSettings());
    } else {
        m_fileRegistry->setAreaModel(editionPage()->areaTableModel());
        m_fileRegistry->setSensorSettings(editionPage()->collectSettings());
    }
    // A path with another extension is never passed to saveFile(); it ends in the same warning as
    // a failed write.
    if (QFileInfo(path).suffix().toUpper() == kzxSuffix().toUpper()
        && m_fileRegistry->saveFile(path, m_modeBar->isMonitorChecked()))
        return true;
    Prompts::warning(this, QCoreApplication::applicationName(), tr("Project could not be saved"));
    return false;
}

// Clears the path so that save() has to open its dialog, then runs the normal Save. The action is
// disabled meanwhile, so it cannot be triggered again from within the dialog's event loop.
void MainWindow::saveAsTriggered()
{
    const QString kept = m_projectFilePath;
    m_projectFilePath.clear();
    ui->actionSave_As->setEnabled(false);
    saveTriggered();
    ui->actionSave_As->setEnabled(true);
    // Still empty means the checks failed, the dialog was cancelled or the write failed. The
    // former path and title come back, so the next Save goes to the old file.
    if (m_projectFilePath.isEmpty()) {
        m_projectFilePath = kept;
        if (!kept.isEmpty())
            setTitleFileName(kept);
    }
    setWindowFilePath(m_projectFilePath);
}

// Accepts the drag if at least one item has a project suffix, in either letter case. URLs that are
// not local give an empty path, so they do not count.
void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    const bool project = std::any_of(urls.begin(), urls.end(), [](const QUrl &url) {
        const QString suffix = QFileInfo(url.toLocalFile()).suffix().toUpper();
        return suffix == kzxSuffix().toUpper() || suffix == kzcxSuffix().toUpper();
    });
    if (project)
        event->acceptProposedAction();
    else
        event->ignore();
}

// One question covers the whole drop, because openFile() does not ask. Cancelling it opens none of
// the files.
void MainWindow::dropEvent(QDropEvent *event)
{
    if (!askToSave(tr("The application is opening file."), fileCommandsSaveQuestion(),
                   m_modeBar->isConfigurationChecked(), false))
        return;
    for (const QUrl &url : event->mimeData()->urls()) {
        const QString path = url.toLocalFile();
        if (path.isEmpty())
            continue;
        const QFileInfo file(path);
        QDir::setCurrent(file.absolutePath());
        openFile(file.absoluteFilePath());
    }
}

void MainWindow::changeEditionSensorSettings(SafetyData::SafetySensorSettings *settings)
{
    editionPage()->loadSettings(settings);
}

void MainWindow::changeEditionAllAreas(QVector<QSharedPointer<AreaObject>> areas)
{
    editionPage()->setAllAreas(areas);
}

void MainWindow::changeSdCardInfo(SDCardSettings info)
{
    editionPage()->setSDCardInfo(info);
}

// Locks the mode bar and the menus while recording, since several state sets stop the recording
// when a mode is applied. recorderStopped() undoes the same three changes.
void MainWindow::recorderStarted()
{
    m_recordingLabel->show();
    m_modeBar->setEnabled(false);
    applyMenuLock(false);
}

void MainWindow::recorderStopped()
{
    m_recordingLabel->hide();
    m_modeBar->setEnabled(true);
    applyMenuLock(true);
}

void MainWindow::replayStarted()
{
    m_modeBar->setEnabled(false);
    applyMenuLock(false);
}

void MainWindow::replayStopped()
{
    m_modeBar->setEnabled(true);
    // The monitor button is checked before the menus are unlocked, because applyFileRule(), called
    // from applyMenuLock(), decides by the checked mode which file actions to enable.
    m_modeBar->setMonitorChecked(true, true);
    applyMenuLock(true);
    resetIdentity();
}
