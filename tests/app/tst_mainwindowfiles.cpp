/*
 * Takes MainWindow through real files on disk: saving, opening, importing, templates, refused
 * files, stored preferences and a cancelled log read. A ScriptedPrompter stands in for the
 * dialogs: a test queues an answer before the command that will ask, then checks what was asked
 * and how often, and a file question with no answer queued counts as cancelled. The configuration
 * page is replaced by one that holds real settings, so saved projects have true content and can be
 * opened again. Each test starts with its preferences removed and with the dialogs' folder set to
 * a temporary one.
 */
#include "edition/sensoreditionwidget.h"
#include "hostilefiles.h"
#include "importmodelselectorwidget.h"
#include "mainwindow.h"
#include "mainwindowpagefactory.h"
#include "mainwindowui.h"
#include "modeselection.h"
#include "platform/currentfolder.h"
#include "scriptedprompter.h"
#include "settings/sensortypeinformation.h"
#include "testregistry.h"
#include "varolanresources.h"
#include "waituntil.h"
#include "windowform.h"

#include "cancelatthepanel.h"
#include "catalogue/pluginsmanager.h"
#include "files/projectfilesuffixes.h"
#include "platform/inputfile.h"
#include "platform/userinifile.h"
#include "settingfields/modelselectionwidget.h"
#include "settingfields/versionselectionwidget.h"
#include "settings/generalsetting.h"
#include "settings/safetysensorsettings.h"

#include <QAction>
#include <QDesktopServices>
#include <QMimeData>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <iterator>
#include <memory>
#include <sys/resource.h>

namespace {
// A configuration page that keeps the settings a file brought, or its own defaults, and
// records the template values it is given.
class FilesEditionPage : public SensorEditionWidget
{
public:
    FilesEditionPage()
        : m_own(new SafetyData::SafetySensorSettings(this, SensorTypeInformation::VN))
    {
        // Set from the start, so that a project can be collected and saved before any file has
        // been loaded.
        m_current = m_own;
    }
    void loadSettings(SafetyData::SafetySensorSettings *settings) override
    {
        // A null argument means that no file settings are in force, and the page falls back on its
        // own.
        m_current = settings ? settings : m_own;
    }
    void initSensorSettings() override
    {
        // The page's own settings are reset before they become current, so values from an earlier
        // project do not carry over into a new one.
        m_own->init();
        m_current = m_own;
    }
    std::unique_ptr<SafetyData::SafetySensorSettings> collectSettings() const override
    {
        // The copy is made without a parent, so the unique_ptr is its sole owner. It is created
        // for the catalogue's current model, which may differ from the model m_own was made with.
        auto collected = std::make_unique<SafetyData::SafetySensorSettings>(
            nullptr, PluginsManager::instance()->currentModel());
        // m_current turns null if the loaded settings were destroyed in the meantime; the page's
        // own settings are then collected instead.
        collected->assignValues(m_current ? *m_current : *m_own);
        return collected;
    }
    // The setters only note the call and its value, such as "onDelay(9)"; templateBringsItsDelays
    // compares these entries.
    void setOnDelay(int value) override { log << QStringLiteral("onDelay(%1)").arg(value); }
    void setOffDelay(int value) override { log << QStringLiteral("offDelay(%1)").arg(value); }
    void setEditMinDetectWidth(int value) override
    {
        log << QStringLiteral("minWidth(%1)").arg(value);
    }
    void startDefaultMachine(const QByteArray &subHeader) override
    {
        log << QStringLiteral("default(%1)").arg(QString::fromLatin1(subHeader));
    }
    void startRebootMachine() override { log << QStringLiteral("reboot"); }
    int zoomLevel() const override { return zoom; }
    void setZoomLevel(int level) override { zoom = level; }
    double sensorRotation() const override { return rotation; }
    void setSensorRotation(double degrees) override { rotation = degrees; }

    QStringList log;
    // Public, so that preferencesRoundTrip can read what the window restored and set a new value
    // to be saved. It starts at 50, a value that test never stores, so a number that was restored
    // cannot be mistaken for it.
    int zoom = 50;
    double rotation = 0;

private:
    // Created with the page as its parent, so it goes with the page and needs no delete.
    SafetyData::SafetySensorSettings *m_own;
    // A QPointer, because the loaded settings belong to someone else and may be destroyed while
    // the page still refers to them.
    QPointer<SafetyData::SafetySensorSettings> m_current;
};

class FilesPageFactory : public MainWindowPageFactory
{
public:
    SensorEditionWidget *createEditionPage(QWidget *) override
    {
        // The page is kept as well as returned, so a test can reach its log, zoom and rotation
        // directly.
        edition = new FilesEditionPage;
        return edition;
    }
    // Null until the window asks for the configuration page. It does not own the page, so it must
    // not be used once the window has gone.
    FilesEditionPage *edition = nullptr;
};

// QDesktopServices calls a URL handler by slot name, so this has to be a QObject with a slot
// taking a QUrl. Only the file name is kept, which spares the checks the path of the temporary
// folder.
class HelpUrls : public QObject
{
    Q_OBJECT
public:
    QStringList files;
public Q_SLOTS:
    void open(const QUrl &url) { files.append(QFileInfo(url.toLocalFile()).fileName()); }
};

// A file that cannot be opened gives an empty array, the same result as an empty file.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Sends the window the event that a drag of this one file would cause and tells whether it was
// accepted. Nothing is dropped, so no file is opened.
bool dragAccepted(QWidget *window, const QString &path)
{
    QMimeData data;
    data.setUrls({ QUrl::fromLocalFile(path) });
    QDragEnterEvent event(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // Starts as refused, so a true result can only come from the event having been accepted on the
    // way.
    event.setAccepted(false);
    QCoreApplication::sendEvent(window, &event);
    return event.isAccepted();
}
} // namespace

class TestMainWindowFiles : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void saveAsNamesTheProjectAndReopensIt();
    void failedSaveKeepsTheOldFile();
    void openOffersProjectsAndDumps();
    void importFollowsTheModelFamily();
    void templateBringsItsDelays();
    void dragTakesProjectsOnly();
    void refusesHostileFilesWithTheirReason();
    void preferencesRoundTrip();
    void unknownStoredModelAndLanguage();
    void xmlFormatDescriptionByLanguage();
    void sensorCommandsNeedASensor();
    void cancelledLogOpenLeavesTheWindowAsItWas();

private:
    void makeWindow();
    // Returns the path the window ended up with, which can differ from the name typed.
    QString newProject(ScriptedPrompter &prompter, const QString &name);

    QTemporaryDir m_settings;
    QTemporaryDir m_work;
    // Declared before the window, so that the factory is destroyed after the window that holds its
    // address.
    std::unique_ptr<FilesPageFactory> m_pages;
    std::unique_ptr<MainWindow> m_window;
};

void TestMainWindowFiles::initTestCase()
{
    initVarolanResources();
    QStandardPaths::setTestModeEnabled(true);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settings.path());
    // Both names go into the path of the settings file, which preferencesRoundTrip expects to end
    // in /VarolanTests/Varolan/Settings.ini. They must be set before init() uses that path or a
    // default QSettings.
    QCoreApplication::setOrganizationName(QStringLiteral("VarolanTests"));
    QCoreApplication::setApplicationName(QStringLiteral("Varolan"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.2.3"));
}

void TestMainWindowFiles::init()
{
    PluginsManager::setDefaultPluginsFolder(QString());
    QFile::remove(UserIniFile::path());
    // The language is kept in the default QSettings, apart from the window's own ini file, so
    // removing that file does not reset it.
    QSettings().remove(QStringLiteral("currentLanguage"));
    // preferencesRoundTrip lets the window restore another folder, so it is set again for each
    // test. saveAsNamesTheProjectAndReopensIt relies on it for the path the save dialog proposes.
    CurrentFolder::set(m_work.path());
}

void TestMainWindowFiles::cleanup()
{
    // The window goes first because it was given the factory's address.
    m_window.reset();
    m_pages.reset();
}

void TestMainWindowFiles::makeWindow()
{
    // Each window gets a new factory, so its edition pointer is null until this window makes its
    // page.
    m_pages = std::make_unique<FilesPageFactory>();
    m_window = std::make_unique<MainWindow>(nullptr, nullptr, m_pages.get());
    m_window->show();
}

// An untitled project in the configuration mode, saved under the name typed.
QString TestMainWindowFiles::newProject(ScriptedPrompter &prompter, const QString &name)
{
    filesOf(*m_window)->welcomeNewTriggered();
    WindowForm(*m_window)->mode->setConfigurationChecked(true, true);
    // Queued before the command that asks; with no answer waiting, Save As would count as
    // cancelled and the project would stay untitled.
    prompter.answerFile(m_work.filePath(name));
    filesOf(*m_window)->saveAsTriggered();
    // Read back from the file commands and not built from the name, because saving may add a
    // suffix.
    return filesOf(*m_window)->projectFilePath();
}

void TestMainWindowFiles::saveAsNamesTheProjectAndReopensIt()
{
    ScriptedPrompter prompter;
    makeWindow();
    filesOf(*m_window)->welcomeNewTriggered();
    // "[*]" is Qt's placeholder for the modified mark, and windowTitle() returns it as it stands.
    // The "*" before it is where an untitled project's file name would be.
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Varolan 1.2.3 -* [*]"));
    const struct
    {
        // "abc" gains the suffix, "abc.txt" keeps its own ending and gains it as well, and
        // "abc.KZX" is left alone because the suffix is recognised in either case.
        const char *typed;
        const char *saved;
    } names[] = { { "abc", "abc.kzx" }, { "abc.txt", "abc.txt.kzx" }, { "abc.KZX", "abc.KZX" } };
    for (const auto &name : names) {
        const QString saved = newProject(prompter, QLatin1String(name.typed));
        QCOMPARE(saved, m_work.filePath(QLatin1String(name.saved)));
        QVERIFY(QFile::exists(saved));
    }
    // The loop ends on its last entry, so the title shows that name in the case it was typed.
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Varolan 1.2.3 -abc.KZX [*]"));

    prompter.answerMessage(QMessageBox::No); // nothing to save before the new project
    filesOf(*m_window)->welcomeNewTriggered();
    WindowForm(*m_window)->mode->setConfigurationChecked(true, true);
    // The loop has already caused several save questions, so only the increase is checked.
    const int asked = prompter.savesAsked().size();
    filesOf(*m_window)->saveTriggered(); // untitled: asks, cancelled
    QCOMPARE(prompter.savesAsked().size(), asked + 1);
    // The path proposed is a full one: the current folder and a default file name, suffix
    // included.
    QCOMPARE(prompter.savesAsked().last().folder, m_work.filePath("Project file.kzx"));
    QCOMPARE(prompter.savesAsked().last().filter, QStringLiteral("Project File (*.kzx)"));
    QVERIFY(filesOf(*m_window)->projectFilePath().isEmpty());

    // Named on the command line, the project opens in the pair it records, with no choice to
    // make; re-opened and saved under another name, it is the same.
    const QString original = m_work.filePath("abc.kzx");
    prompter.answerMessage(QMessageBox::No); // nothing to save before opening
    m_window->openCommandLineFile(original);
    QVERIFY(!m_window->findChild<ImportModelSelectorWidget *>()->isVisible());
    QCOMPARE(filesOf(*m_window)->projectFilePath(), original);
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Varolan 1.2.3 -abc.kzx [*]"));
    prompter.answerFile(m_work.filePath("copy"));
    filesOf(*m_window)->saveAsTriggered();
    QCOMPARE(filesOf(*m_window)->projectFilePath(), m_work.filePath("copy.kzx"));
    // The copy equals the original byte for byte, so opening and saving again neither loses nor
    // alters anything the file records.
    QCOMPARE(fileBytes(m_work.filePath("copy.kzx")), fileBytes(original));
    // Save As cancelled keeps the project's name.
    filesOf(*m_window)->saveAsTriggered();
    QCOMPARE(filesOf(*m_window)->projectFilePath(), m_work.filePath("copy.kzx"));
}

void TestMainWindowFiles::failedSaveKeepsTheOldFile()
{
    ScriptedPrompter prompter;
    makeWindow();
    const QString path = newProject(prompter, QStringLiteral("kept"));
    const QByteArray before = fileBytes(path);
    // The project has to be larger than the limit set below; a smaller one would be saved without
    // trouble and the test would prove nothing.
    QVERIFY(before.size() > 512);
    // A file-size limit makes every write past 512 bytes fail.
    struct rlimit old;
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
    // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the
    // write fail with an error the program can handle.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    // Only the soft limit is lowered. The hard limit stays, so the old value can be put back
    // without special rights.
    small.rlim_cur = 512;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    const int asked = prompter.asked().size();
    filesOf(*m_window)->saveTriggered();
    // The limit and the handler are restored before anything is compared: a failing QCOMPARE
    // returns at once and would leave the limit in force for the tests that follow.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    // mid(asked) keeps the messages shown since the save began, so exactly one is expected, with
    // this text.
    QCOMPARE(prompter.askedTexts().mid(asked),
             QStringList(QStringLiteral("Project could not be saved")));
    // The failed save neither cut the old file short nor replaced it, and the project keeps its
    // name.
    QCOMPARE(fileBytes(path), before);
    QCOMPARE(filesOf(*m_window)->projectFilePath(), path);
}

void TestMainWindowFiles::openOffersProjectsAndDumps()
{
    ScriptedPrompter prompter;
    makeWindow();
    // No answer is queued, so the dialog is cancelled. What it asked for, its caption and filter,
    // is what the test reads.
    filesOf(*m_window)->openTriggered();
    QCOMPARE(prompter.opensAsked().size(), 1);
    QCOMPARE(prompter.opensAsked().first().caption, QStringLiteral("Open project file"));
    QCOMPARE(prompter.opensAsked().first().filter,
             QStringLiteral("Project File (*.kzx *.kzcx);;SD/FoE File (*.zeb *.foe)"));
    // The filter follows the order of the kinds given, with Qt's ";;" between the groups.
    QCOMPARE(ProjectFileCommands::openFilter(
                 { ProjectFileCommands::ProjectFiles, ProjectFileCommands::LogFiles }),
             QStringLiteral("Project File (*.kzx *.kzcx);;Log File (*.dsx *.dslx)"));
    QVERIFY(!m_window->findChild<ImportModelSelectorWidget *>()->isVisible());

    // Cancelled from the welcome page, the open leaves it as it was: no monitor page is made
    // for it, whose docks would be laid out around the welcome page for a moment.
    filesOf(*m_window)->welcomeOpenTriggered();
    QCOMPARE(prompter.opensAsked().size(), 2);
    QCOMPARE(WindowForm(*m_window)->stackedMode->currentIndex(), int(MainWindowUi::WelcomePage));
    // madeMonitor() tells whether the page exists without making it; asking for monitor() would
    // create the page this check expects to be absent.
    QVERIFY(!pagesOf(*m_window)->madeMonitor());
}

void TestMainWindowFiles::importFollowsTheModelFamily()
{
    ScriptedPrompter prompter;
    makeWindow();
    // The project is saved under model 2 and the window then goes back to model 0, so the file's
    // model differs from the current one when the selector reads it.
    m_window->selectModelAndVersion(2, -1); // VNQ
    const QString path = newProject(prompter, QStringLiteral("vnq"));
    prompter.answerMessage(QMessageBox::No); // nothing to save on the model change
    m_window->selectModelAndVersion(0, -1);
    PluginsManager *catalogue = PluginsManager::instance();

    ImportModelSelectorWidget *selector = m_window->findChild<ImportModelSelectorWidget *>();
    selector->prepare(path, QStringLiteral("Open project file"), QString(), false);
    QCOMPARE(selector->fileModelText(), QStringLiteral("ZEB-05VNQ"));
    // The file is of model 2: it may go to 0 or stay on 2, but not to 1 or 3. The allowed 2 comes
    // last, after two refusals, so the button and the status text must recover as well as react.
    const struct
    {
        int target;
        bool allowed;
    } targets[] = { { 0, true }, { 1, false }, { 3, false }, { 2, true } };
    for (const auto &target : targets) {
        // The selector's signal is emitted directly, which stands for the user's choice. The
        // dialog does not have to be shown for it.
        emit selector->modelSelector()->modelSelectionChanged(
            SensorTypeInformation::SensorModel(target.target));
        QCOMPARE(selector->importModel(), target.target);
        QCOMPARE(selector->importButton()->isEnabled(), target.allowed);
        QCOMPARE(selector->statusText(),
                 target.allowed
                     ? QString()
                     : QStringLiteral(
                         "Could not import the file due to a lot of functional differences."));
    }
    // Closed without Import: the catalogue is back on the window's pair.
    QSignalSpy hidden(selector, &ImportModelSelectorWidget::importFileDialogHideSignal);
    selector->show();
    selector->close();
    QCOMPARE(hidden.size(), 1);
    // False tells the receiver that the dialog was closed without importing.
    QCOMPARE(hidden.first().first().toBool(), false);
    QCOMPARE(catalogue->currentModel(), 0);

    // A file no analyzer reads.
    QFile unknown(m_work.filePath("unknown.txt"));
    QVERIFY(unknown.open(QIODevice::WriteOnly));
    unknown.write("not a project\n");
    // Closed before the selector reads it, so the text is on disk and not still in the QFile
    // buffer.
    unknown.close();
    selector->prepare(unknown.fileName(), QString(), QString(), false);
    QCOMPARE(selector->statusText(), QStringLiteral("This file is not supported."));
    QVERIFY(!selector->importButton()->isEnabled());
    // The selector was prepared but not shown or closed this time, so the pair is put back by
    // calling this directly.
    selector->restoreModelAndVersion();

    // Named on the command line, the project of the other model opens in its own pair; a file
    // no analyzer reads leaves the choice to the selector, which says why it cannot import.
    prompter.answerMessage(QMessageBox::No); // nothing to save on the model change
    m_window->openCommandLineFile(path);
    QVERIFY(!selector->isVisible());
    QCOMPARE(filesOf(*m_window)->projectFilePath(), path);
    QCOMPARE(catalogue->currentModel(), 2);
    m_window->openCommandLineFile(unknown.fileName());
    // The selector may appear after the call has returned, so it is waited for up to the limit
    // instead of being checked at once.
    QTRY_VERIFY_WITH_TIMEOUT(selector->isVisible(), HangGuardMs);
    QCOMPARE(selector->statusText(), QStringLiteral("This file is not supported."));
    selector->close();
    QCOMPARE(filesOf(*m_window)->projectFilePath(), path);
    // One that does not exist is named as missing, and nothing else happens.
    const QString missing = m_work.filePath("missing.kzx");
    const int asked = prompter.asked().size();
    m_window->openCommandLineFile(missing);
    QCOMPARE(prompter.askedTexts().mid(asked),
             QStringList { InputFile::missingText(missing) });
    // As the selector can appear late, pending events are run first; without this, its absence
    // would be checked too early to mean anything.
    QCoreApplication::processEvents();
    QVERIFY(!selector->isVisible());
    QCOMPARE(filesOf(*m_window)->projectFilePath(), path);
}

void TestMainWindowFiles::templateBringsItsDelays()
{
    ScriptedPrompter prompter;
    makeWindow();
    const QString project = newProject(prompter, QStringLiteral("template source"));
    const QString templatePath = m_work.filePath("t.tpl");
    // A template is read like a project here, so a copy of a saved one under another suffix will
    // do.
    QVERIFY(QFile::copy(project, templatePath));
    filesOf(*m_window)->welcomeNewTriggered(); // back on the welcome page: no save question
    WindowForm(*m_window)->mode->setConfigurationChecked(false, true);
    const int asked = prompter.asked().size();
    // Making the page and the project may have left entries; from here on, only the template's
    // values are recorded.
    m_pages->edition->log.clear();
    filesOf(*m_window)->welcomeTemplateOpenTriggered(
        { { "path", templatePath }, { "offDelay", 7 }, { "title", QJsonObject() } });
    QVERIFY2(prompter.asked().size() == asked, qPrintable(prompter.askedTexts().join('|')));
    // The entry names just offDelay, and its 7 arrives. It says nothing of the on delay or the
    // minimum width, yet the page is still given values for them, 9 and 2.
    QCOMPARE(m_pages->edition->log, QStringList({ "onDelay(9)", "offDelay(7)", "minWidth(2)" }));
    QVERIFY(filesOf(*m_window)->projectFilePath().isEmpty()); // a template opens untitled

    prompter.answerMessage(QMessageBox::No); // nothing to save first
    // The entry points to a file that was never made, so the command must end in a message after
    // the question about saving.
    filesOf(*m_window)->welcomeTemplateOpenTriggered(
        { { "path", m_work.filePath("missing.tpl") } });
    QCOMPARE(prompter.askedTexts().last(), QStringLiteral("Template file could not be opened."));
}

void TestMainWindowFiles::dragTakesProjectsOnly()
{
    ScriptedPrompter prompter;
    makeWindow();
    // The test does not create these files, so the answer has to come from the suffix. It counts
    // in either case, and a scan log is refused even though openCommandLineFile takes one.
    QVERIFY(dragAccepted(m_window.get(), QStringLiteral("/tmp/a.kzx")));
    QVERIFY(dragAccepted(m_window.get(), QStringLiteral("/tmp/a.KZCX")));
    QVERIFY(!dragAccepted(m_window.get(), QStringLiteral("/tmp/a.dsx")));
}

void TestMainWindowFiles::refusesHostileFilesWithTheirReason()
{
    // Named on the command line, chosen in the Open dialog or dropped on the window, a file
    // the program cannot read is refused at once with a message naming it; nothing is read.
    ScriptedPrompter prompter;
    makeWindow();
    // Opening a pipe for reading can block until somebody writes to it, so a window that did not
    // check the kind of file first would hang the test here.
    const QString pipe = m_work.filePath("pipe.kzx");
    const QString zeroDump = m_work.filePath("zero.zeb");
    const QString zeroProject = m_work.filePath("zero.kzx");
    const QString big = m_work.filePath("big.kzx");
    QVERIFY(HostileFiles::makePipe(pipe));
    QVERIFY(HostileFiles::makeLinkToZero(zeroDump));
    QVERIFY(HostileFiles::makeLinkToZero(zeroProject));
    // A sparse file reports its full size while taking up hardly any disk space, so the size limit
    // can be tested cheaply.
    QVERIFY(HostileFiles::makeSparse(big, HostileFiles::SixHundredMiB));
    // Gone since it was chosen (or never there): named as missing, not as a file of a kind the
    // program does not support.
    const QString missingProject = m_work.filePath("gone.kzx");
    const QString missingLog = m_work.filePath("gone.dsx");
    const QString missingLegacy = m_work.filePath("gone.kzcx");
    const QString loop = m_work.filePath("loop.kzx");
    // The link points to itself, so following it never reaches a file and the system reports
    // ELOOP, the error its message is built from.
    QVERIFY(QFile::link(loop, loop));
    // Kept in the same order as paths below, as the loop pairs the two by index; an entry added to
    // one needs its partner at the same place in the other.
    const QString messages[]
        = { InputFile::notRegularText(pipe),
            InputFile::notRegularText(zeroDump),
            InputFile::notRegularText(zeroProject),
            InputFile::tooLargeText(big, HostileFiles::SixHundredMiB,
                                    largestFileOfSuffix(QStringLiteral("kzx")),
                                    fileKindsOfSuffix(QStringLiteral("kzx"))),
            missingProject + QStringLiteral(" was not opened: there is no such file."),
            InputFile::missingText(missingLog),
            InputFile::missingText(missingLegacy),
            InputFile::unreadableText(loop, ELOOP) };
    const QString paths[]
        = { pipe, zeroDump, zeroProject, big, missingProject, missingLog, missingLegacy, loop };
    auto *selector = m_window->findChild<ImportModelSelectorWidget *>();
    for (int i = 0; i < int(std::size(paths)); ++i) {
        // Each of the eight files is tried in three ways: the command line, the Open dialog and a
        // drop. All 24 attempts must end in the same message for the file.
        for (int way = 0; way < 3; ++way) {
            const int asked = prompter.asked().size();
            if (way == 0) {
                m_window->openCommandLineFile(paths[i]);
            } else if (way == 1) {
                // The answer must be waiting before the dialog is opened, or the dialog would
                // count as cancelled and no warning would follow.
                prompter.answerFile(paths[i]);
                filesOf(*m_window)->openTriggered();
            } else {
                filesOf(*m_window)->openDropped({ QUrl::fromLocalFile(paths[i]) });
            }
            // Exactly one message more: neither silence nor a second warning from a later step of
            // opening is accepted.
            QCOMPARE(prompter.asked().size(), asked + 1);
            QCOMPARE(prompter.asked().last().kind, IPrompter::Warning);
            QCOMPARE(prompter.asked().last().text, messages[i]);
            QVERIFY(!selector->isVisible());
            QVERIFY(filesOf(*m_window)->projectFilePath().isEmpty());
        }
    }
    // The window goes on: a project saved now opens from the command line as before.
    const QString project = newProject(prompter, QStringLiteral("after.kzx"));
    QVERIFY(QFile::exists(project));
    // Clears the project's path first, so that finding it again after the next call proves the
    // file was really opened.
    filesOf(*m_window)->welcomeNewTriggered();
    QVERIFY(filesOf(*m_window)->projectFilePath().isEmpty());
    m_window->openCommandLineFile(project);
    QCOMPARE(filesOf(*m_window)->projectFilePath(), project);
}

void TestMainWindowFiles::preferencesRoundTrip()
{
    {
        // The enclosing block ends this QSettings object, and so has its values written, before
        // the window reads them.
        QSettings stored(UserIniFile::path(), QSettings::IniFormat);
        stored.setValue(QStringLiteral("SerialConnectionDefault"), false);
        stored.setValue(QStringLiteral("EditionZoomLevel"), 70);
        stored.setValue(QStringLiteral("SensorRotation"), 90.0);
        stored.setValue(QStringLiteral("CurrentPath"), QDir::tempPath());
        stored.setValue(QStringLiteral("ModelSelection"), 1);
    }
    // The window's own folder, beside the other programs' files.
    QVERIFY(UserIniFile::path().endsWith(QStringLiteral("/VarolanTests/Varolan/Settings.ini")));
    ScriptedPrompter prompter;
    const QString working = QDir::currentPath();
    makeWindow();
    // SerialConnectionDefault was stored as false, which selects the other link.
    QVERIFY(WindowForm(*m_window)->actionEthernet_connection->isChecked());
    // The folder restored is the dialogs', not the process's working folder.
    QCOMPARE(CurrentFolder::path(), QDir(QDir::tempPath()).canonicalPath());
    QCOMPARE(QDir::currentPath(), working);
    QCOMPARE(modelSelectorOf(*m_window)->modelSelection(), 1);
    // A configuration page not made yet keeps what was stored for it.
    m_window->savePreferences();
    // The page does not exist yet, so its zoom cannot be asked for. The 70 must be carried over
    // from what was read at start, not replaced by a default.
    QCOMPARE(QSettings(UserIniFile::path(), QSettings::IniFormat)
                 .value(QStringLiteral("EditionZoomLevel"))
                 .toInt(),
             70);
    // Made, it takes the stored view.
    pagesOf(*m_window)->edition();
    // The stored 70 and 90 degrees are handed to the page as it is made, over its initial 50 and
    // 0.
    QCOMPARE(m_pages->edition->zoom, 70);
    QCOMPARE(m_pages->edition->rotation, 90.0);

    // A value that differs from both the stored 70 and the initial 50, so the 30 read back can
    // only have come from the page that now exists.
    m_pages->edition->zoom = 30;
    m_window->savePreferences();
    const QSettings stored(UserIniFile::path(), QSettings::IniFormat);
    QCOMPARE(stored.value(QStringLiteral("EditionZoomLevel")).toInt(), 30);
    QCOMPARE(stored.value(QStringLiteral("SerialConnectionDefault")).toBool(), false);
    QCOMPARE(stored.value(QStringLiteral("ModelSelection")).toInt(), 1);
    // No version was stored at the start, so the number saved is compared with what the selector
    // shows.
    QCOMPARE(stored.value(QStringLiteral("VersionSelection")).toInt(),
             versionSelectorOf(*m_window)->versionSelection());
    QVERIFY(stored.contains(QStringLiteral("MainWindowGeometry")));
}

void TestMainWindowFiles::unknownStoredModelAndLanguage()
{
    // The temporary QSettings is destroyed at the end of the statement, which writes the value
    // before the window starts. The catalogue has no model 9.
    QSettings(UserIniFile::path(), QSettings::IniFormat)
        .setValue(QStringLiteral("ModelSelection"), 9);
    QSettings().setValue(QStringLiteral("currentLanguage"), QStringLiteral("fr_FR"));
    ScriptedPrompter prompter;
    makeWindow();
    int model = -1;
    int version = -1;
    // The call fills in both variables. They start at -1, so a pair left unset would not match the
    // selectors.
    PluginsManager::instance()->defaultModelAndVersion(model, version);
    QCOMPARE(modelSelectorOf(*m_window)->modelSelection(), model);
    QCOMPARE(versionSelectorOf(*m_window)->versionSelection(), version);
    QVERIFY(WindowForm(*m_window)->actionEnglish->isChecked());
    // The unknown language is replaced in the settings too, not merely passed over while running.
    QCOMPARE(QSettings().value(QStringLiteral("currentLanguage")).toString(),
             QStringLiteral("en_US"));
    WindowForm(*m_window)->actionJapanese->setChecked(true);
    QCOMPARE(QSettings().value(QStringLiteral("currentLanguage")).toString(),
             QStringLiteral("ja_JP"));
    // Back to English, because the tests compare English texts.
    WindowForm(*m_window)->actionEnglish->setChecked(true);
}

void TestMainWindowFiles::xmlFormatDescriptionByLanguage()
{
    ScriptedPrompter prompter;
    makeWindow();
    // Makes the help look for its documents in the temporary folder, so the test decides which of
    // them exist.
    helpOf(*m_window)->setProgramFolder(m_work.path());
    QDir(m_work.path()).mkpath(QStringLiteral("format"));
    // Makes an empty file, since the help only needs it to be there. A QVERIFY that fails inside
    // the lambda returns from the lambda alone, but still marks the test as failed.
    const auto touch = [this](const char *name) {
        QFile file(m_work.filePath(QStringLiteral("format/") + QLatin1String(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    };
    HelpUrls urls;
    // File URLs now go to the local object, so no viewer is started and the names can be checked.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &urls, "open");
    WindowForm(*m_window)->actionJapanese->setChecked(true);
    helpOf(*m_window)->xmlFileFormatButtonClicked(); // nothing there
    QCOMPARE(prompter.asked().size(), 1);
    QCOMPARE(prompter.asked().first().kind, IPrompter::Critical);
    touch("XMLFileFormat_en.pdf");
    // With Japanese selected but only the English document present, the English one is opened.
    helpOf(*m_window)->xmlFileFormatButtonClicked();
    touch("XMLFileFormat_jp.pdf");
    helpOf(*m_window)->xmlFileFormatButtonClicked();
    // Removed while urls still exists, and ahead of the closing comparisons, since a failing one
    // would return from the test at once.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    WindowForm(*m_window)->actionEnglish->setChecked(true);
    // The first click found nothing and opened nothing. The second took the English file as a
    // substitute, and the third the Japanese one, once it was there.
    QCOMPARE(urls.files, QStringList({ "XMLFileFormat_en.pdf", "XMLFileFormat_jp.pdf" }));
    // Still the one message from the first click: falling back on the English document is not
    // reported.
    QCOMPARE(prompter.asked().size(), 1);
}

void TestMainWindowFiles::sensorCommandsNeedASensor()
{
    ScriptedPrompter prompter;
    makeWindow();
    // The page has to exist, because the test reads its log; m_pages->edition is null until then.
    pagesOf(*m_window)->edition();
    m_pages->edition->log.clear();
    m_window->actionSensorRebootClicked();
    m_window->defaultSensorClicked(QByteArrayLiteral("00"));
    sessionOf(*m_window)->changePasswordClicked();
    QVERIFY(prompter.asked().isEmpty());
    // The page would have recorded "reboot" or a "default(...)" entry if either command had gone
    // ahead without a sensor.
    QVERIFY(m_pages->edition->log.isEmpty());
    // Zone records change the panel only while it shows.
    m_window->updateZoneReadProgress({});
    QVERIFY(!sessionOf(*m_window)->progressPanel()->isVisible());
}

// A scan log of another model opened from the welcome page and cancelled while it is read
// leaves the window where it was: the welcome page on its pair, nothing asked. The
// panel of the read sits over the window; the next open goes to the monitor mode.
void TestMainWindowFiles::cancelledLogOpenLeavesTheWindowAsItWas()
{
    makeWindow();
    m_window->setGeometry(120, 90, 1280, 900);
    // The panel is later measured against the window's frame, so the window must really be on
    // screen with its final geometry.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    ScriptedPrompter prompter;
    WindowForm ui(*m_window);
    // The log was recorded from a VN: the welcome page stands on a VNQ.
    modelSelectorOf(*m_window)->setModelSelection(SensorTypeInformation::SensorModel(2));
    PluginsManager *catalogue = PluginsManager::instance();
    // Noted before the open, so that the pair can be compared once the read has been cancelled.
    const int model = catalogue->currentModel();
    const int version = catalogue->currentVersion();
    QCOMPARE(model, 2);
    const QString log = QStringLiteral(VAROLAN_FIXTURES_DIR "/logs/replay.dsx");
    QCOMPARE(ui->stackedMode->currentIndex(), int(MainWindowUi::WelcomePage));

    QRect panelShown;
    QString title;
    {
        // Lives for this block alone: it cancels this read and notes the panel's place and title.
        // The second open further down runs without it and can finish.
        CancelAtThePanel user;
        m_window->openCommandLineFile(log);
        QVERIFY(user.cancelled);
        panelShown = user.panelGeometry;
        title = user.panelTitle;
    }

    QCOMPARE(title, QStringLiteral("Retrieving the sensor settings from file..."));
    const QPoint offCentre = panelShown.center() - m_window->frameGeometry().center();
    // The sum of the horizontal and vertical distances may be at most 2, which leaves room for
    // rounding in the two centres: an offset of (1,1) passes, (2,1) does not.
    QVERIFY2(offCentre.manhattanLength() <= 2,
             qPrintable(QStringLiteral("panel at %1,%2").arg(panelShown.x()).arg(panelShown.y())));
    QVERIFY(prompter.asked().isEmpty());
    QCOMPARE(ui->stackedMode->currentIndex(), int(MainWindowUi::WelcomePage));
    QCOMPARE(catalogue->currentModel(), model);
    QCOMPARE(catalogue->currentVersion(), version);

    // The same file opened again without a cancel shows that the first attempt left nothing behind
    // that would block it.
    m_window->openCommandLineFile(log);
    QCOMPARE(ui->stackedMode->currentIndex(), int(MainWindowUi::MonitorPage));
    // Now the model does change, so the unchanged pair above was due to the cancel and not to a
    // log that fits the window's model.
    QVERIFY(catalogue->currentModel() != model);
    QVERIFY(prompter.asked().isEmpty());
}

VAROLAN_TEST(TestMainWindowFiles)
#include "tst_mainwindowfiles.moc"
