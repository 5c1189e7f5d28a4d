/*
 * Builds a real MainWindow on a fixture catalogue with pages that only record the calls made to
 * them, then compares its menus, title, selectors and page calls with exact expected values. A
 * test makes the window, triggers an action, a selector or a signal, and reads the outcome from
 * the widgets and from the log shared by the recording pages. That log holds calls in the order
 * they were made, so the expected lists check order as well as content. Tests clear it just before
 * the step they measure, because building the window and its pages records calls too.
 */
#include "aboutdialog.h"
#include "mainwindow.h"
#include "mainwindowui.h"
#include "modeselection.h"
#include "recordingpages.h"
#include "splashscreen.h"
#include "testregistry.h"
#include "varolanresources.h"
#include "welcomewindowwidget.h"
#include "windowform.h"

#include "catalogue/pluginsmanager.h"
#include "platform/userinifile.h"
#include "protocol/safetysensor.h"
#include "settingfields/modelselectionwidget.h"
#include "settingfields/versionselectionwidget.h"

#include <QDate>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMovie>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

#include <memory>

namespace {
// The log with the date the configuration page was handed named "<today>": a day from the one
// before the step to today, since a step that runs over midnight hands either.
QStringList withTodayNamed(QStringList log, const QDate &before)
{
    // Both ends are included: within one day the loop runs once, over midnight twice. The list was
    // taken by value, so the caller's log stays as it was recorded.
    for (QDate day = before; day <= QDate::currentDate(); day = day.addDays(1))
        log.replaceInStrings(day.toString(QStringLiteral("yyyy/MM/dd")), QStringLiteral("<today>"));
    return log;
}
} // namespace

// Qt Test runs init() and cleanup() around every test function and every data row, so no window
// outlives the check that made it. The settings folder and the page factory, in contrast, live as
// long as this object.
class TestMainWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void splashRunsFromZeroToHundred();
    void actionTable_data();
    void actionTable();
    void formAfterConstruction();
    void modelChangeReloadsAndBlanks();
    void versionChangeKeepsTheModelsState();
    void pageMadeLateTakesWhatTheOthersWereHanded();
    void templateMenuFollowsTheModel();
    void hiddenConnectActionsFollowTheLinkForms();
    void liveRecordsGoToTheCheckedMode();
    void confirmAndTransmitStepsLockTheSelectors();
    void languageChangeWhileThePagesAreBuilt();
    void statusAnimationsRunOnlyWhileShown();

private:
    void makeWindow(SplashScreen *splash = nullptr);
    // Makes every mode page, as visiting each would.
    void makePages();

    // Members are destroyed in reverse order: the window first, then the factory it was given by
    // address, then this folder. Moving the window above the others would leave it pointing at a
    // dead factory.
    QTemporaryDir m_settings;
    // One factory serves all the tests, which is why init() has to empty its log.
    RecordingPageFactory m_pages;
    std::unique_ptr<MainWindow> m_window;
};

void TestMainWindow::initTestCase()
{
    initVarolanResources();
    // Test mode moves the standard locations away from the user's real ones. They still persist
    // between runs, so a settings file left by an earlier run has to be removed below.
    QStandardPaths::setTestModeEnabled(true);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settings.path());
    // The name has to be set before the file is removed, because AppConfigLocation is built from
    // it. The window title checked in formAfterConstruction begins with this name and the version
    // set below.
    QCoreApplication::setApplicationName(QStringLiteral("Varolan For Test"));
    QFile::remove(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)
                  + QStringLiteral("/Settings.ini"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.2.3"));
}

void TestMainWindow::init()
{
    // Set before any window exists, so that the window built by the test starts from the fixture
    // catalogue, whose models and versions the tests refer to by index.
    PluginsManager::setDefaultPluginsFolder(
        QStringLiteral(VAROLAN_BUILD_FIXTURES_DIR "/catalogue/shell"));
    m_pages.log.clear();
    // Every window stores its preferences when it goes: each test starts without them.
    QFile::remove(UserIniFile::path());
}

void TestMainWindow::cleanup()
{
    // The window goes first, because it stores its preferences as it goes and should do so while
    // the catalogue folder it was built on is still set.
    m_window.reset();
    PluginsManager::setDefaultPluginsFolder(QString());
}

void TestMainWindow::makeWindow(SplashScreen *splash)
{
    // The factory is lent by address, not handed over, so the tests can read the very log the
    // window's pages write to.
    m_window = std::make_unique<MainWindow>(nullptr, splash, &m_pages);
}

void TestMainWindow::splashRunsFromZeroToHundred()
{
    SplashScreen splash;
    // The spy has to be attached before the window is made: the progress is reported while the
    // constructor runs, and signals emitted before the connection would be lost.
    QSignalSpy progress(&splash, &SplashScreen::progressChanged);
    makeWindow(&splash);
    QList<int> values;
    for (const QList<QVariant> &call : progress)
        values << call.first().toInt();
    // The whole sequence is compared, so a step that is skipped, repeated or out of order fails,
    // and not just a wrong final value.
    QCOMPARE(values, (QList<int> { 0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100 }));
}

void TestMainWindow::actionTable_data()
{
    // The columns are matched to the streamed values by position, so each row must give name,
    // text, shortcut, checkable and visible in this order. An empty shortcut stands for an action
    // without one, since it makes an empty QKeySequence.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<bool>("visible");
    QTest::newRow("new") << "action_New"
                         << "New..."
                         << "Ctrl+N" << false << true;
    QTest::newRow("open") << "action_Open"
                          << "Open..."
                          << "Ctrl+O" << false << true;
    QTest::newRow("save") << "action_Save"
                          << "Save..."
                          << "Ctrl+S" << false << true;
    QTest::newRow("save as") << "actionSave_As"
                             << "Save As..."
                             << "Ctrl+Shift+S" << false << true;
    QTest::newRow("home") << "actionHome"
                          << "Home"
                          << "" << false << true;
    QTest::newRow("quit") << "action_Quit"
                          << "Quit"
                          << "Ctrl+Q" << false << true;
    QTest::newRow("serial") << "actionSerial_connection"
                            << "Serial connection"
                            << "" << true << true;
    QTest::newRow("ethernet") << "actionEthernet_connection"
                              << "Ethernet connection"
                              << "" << true << true;
    // Connect and Disconnect are the two rows expected to be hidden;
    // hiddenConnectActionsFollowTheLinkForms checks how they are enabled all the same.
    QTest::newRow("connect") << "actionConnect"
                             << "Connect"
                             << "" << false << false;
    QTest::newRow("disconnect") << "actionDisconnect"
                                << "Disconnect"
                                << "" << false << false;
    QTest::newRow("init") << "actionInitialize"
                          << "Initialization"
                          << "" << false << true;
    QTest::newRow("password") << "actionPassword_Change"
                              << "Change Password"
                              << "" << false << true;
    QTest::newRow("window") << "actionOpticalWindowAdjust"
                            << "Optical Window Replacement"
                            << "" << false << true;
    QTest::newRow("japanese") << "actionJapanese"
                              << "日本語"
                              << "" << true << true;
    QTest::newRow("xml") << "actionXML_file_format"
                         << "XML file format"
                         << "" << false << true;
    QTest::newRow("about") << "action_About"
                           << "About Application"
                           << "Ctrl+A" << false << true;
    QTest::newRow("wiring") << "actionWireConnection"
                            << "Wire Connection"
                            << "Ctrl+W" << false << true;
    QTest::newRow("about qt") << "actionAbout_Qt"
                              << "About Qt"
                              << "" << false << true;
}

void TestMainWindow::actionTable()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, shortcut);
    QFETCH(bool, checkable);
    QFETCH(bool, visible);
    if (!m_window)
        makeWindow();
    // Actions are looked up by object name, so renaming one in the form breaks its row here. The
    // QVERIFY returns from the test before a null pointer could be used.
    QAction *action = m_window->findChild<QAction *>(name);
    QVERIFY(action);
    QCOMPARE(action->text(), text);
    QCOMPARE(action->shortcut(), QKeySequence(shortcut));
    QCOMPARE(action->isCheckable(), checkable);
    QCOMPARE(action->isVisible(), visible);
}

void TestMainWindow::formAfterConstruction()
{
    makeWindow();
    WindowForm ui(*m_window);
    // Only the welcome page is made at start; opening Edit makes the configuration page, whose
    // area page's seven actions it then holds with two separators.
    for (int page = MainWindowUi::ConfigurationPage; page <= MainWindowUi::DiagnosticPage; ++page)
        QVERIFY(!pagesOf(*m_window)->isPageMade(page));
    QVERIFY(ui->menuEdition->actions().isEmpty());
    // Emitting the signal does what opening the menu would, without a popup. The checks above must
    // come first, since this step makes the page and fills the menu.
    emit ui->menuEdition->aboutToShow();
    QVERIFY(pagesOf(*m_window)->isPageMade(MainWindowUi::ConfigurationPage));
    QStringList edit;
    for (QAction *action : ui->menuEdition->actions())
        edit << (action->isSeparator() ? QStringLiteral("|") : action->text());
    QCOMPARE(
        edit,
        (QStringList { "Undo", "Redo", "|", "Copy", "Cut", "Paste", "|", "Delete", "Delete All" }));
    QVERIFY(!ui->menuDebug->menuAction()->isVisible());
    QStringList menus;
    for (QAction *action : ui->menuBar->actions())
        menus << action->menu()->objectName();
    // menuDebug is in the list although it was just found hidden: the menu bar's actions include
    // those that are not shown.
    QCOMPARE(menus,
             (QStringList { "menu_File", "menuEdition", "menuConnections", "menuOptions",
                            "menuWindow", "menuLanguage", "menuHelp", "menuDebug" }));
    QCOMPARE(ui->stackedMode->currentIndex(), int(MainWindowUi::WelcomePage));
    QVERIFY(ui->mode->isHidden());
    QVERIFY(!ui->mode->isConfigurationChecked());
    // The stored pair is selected at construction, which resets the title to an untitled
    // project's: the program's name and version, and the "*" a file's name takes the place of.
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Varolan For Test 1.2.3 -* [*]"));
    QCOMPARE(statusOf(*m_window)->identityText(),
             QStringLiteral("Product name: --, Firmware version: --, Serial number: --"));
    // The catalogue's default pair is current and shown on both selectors.
    QCOMPARE(PluginsManager::instance()->currentModel(), 0);
    // The default version is index 1, not the first one, so a selector that merely stayed on its
    // first entry would fail here.
    QCOMPARE(PluginsManager::instance()->currentVersion(), 1);
    QCOMPARE(versionSelectorOf(*m_window)->versionSelection(), 1);
    QCOMPARE(ui->welcome->versionSelector()->versionSelection(), 1);
    QCOMPARE(ui->welcome->modelSelector()->currentText(), QStringLiteral("Shell A"));
    QVERIFY(m_pages.log.contains(QStringLiteral("wire.models(2)")));

    // Help entries: the about dialog, and the wiring dialog told the selected model first.
    ui->action_About->trigger();
    QVERIFY(m_window->findChild<AboutDialog *>()->isVisible());
    m_pages.log.clear();
    // The log is emptied just before, so the single entry compared next can only come from this
    // trigger. Index 0 is the model in force.
    ui->actionWireConnection->trigger();
    QCOMPARE(m_pages.log, QStringList { "wire.model(0)" });
    QVERIFY(m_window->findChild<WireConnectionDialog *>()->isVisible());
}

void TestMainWindow::makePages()
{
    // Asking for a page is what makes it, so the returned pointers can be dropped. Being made also
    // records calls, so the tests that compare the log clear it after this.
    pagesOf(*m_window)->edition();
    pagesOf(*m_window)->monitor();
    pagesOf(*m_window)->report();
    pagesOf(*m_window)->diagnostic();
}

void TestMainWindow::modelChangeReloadsAndBlanks()
{
    makeWindow();
    makePages();
    WindowForm ui(*m_window);
    // Gives the status line a product name first; without it, the check for a blank identity after
    // the model change would pass even if nothing had been blanked.
    emit ui->monitor->sensorModelNameChanged(QStringLiteral("ShellA-1"));
    QVERIFY(
        statusOf(*m_window)->identityText().startsWith(QStringLiteral("Product name: ShellA-1,")));
    m_pages.log.clear();
    // Taken before the step, so that withTodayNamed covers either day if midnight falls in
    // between.
    const QDate before = QDate::currentDate();

    // The change is made through the toolbar's selector, the way a user makes it. The checks below
    // then show that it reached the catalogue and the welcome page's own selectors as well.
    modelSelectorOf(*m_window)->setModelSelection(SensorTypeInformation::RTV);

    QCOMPARE(PluginsManager::instance()->currentModel(), 1);
    QCOMPARE(PluginsManager::instance()->currentVersion(), 2); // the model's default
    QCOMPARE(versionSelectorOf(*m_window)->versionSelection(), 2);
    QCOMPARE(ui->welcome->versionSelector()->versionSelection(), 2);
    QCOMPARE(ui->welcome->modelSelector()->modelSelection(), 1);
    // In setProfile(1,2) the first number is the model's index and the second its default version,
    // the same pair checked above. The identity is blanked before the pages change profile, and
    // the defaults are loaded last, when the new profile is already in place.
    const QStringList expected {
        QStringLiteral("edition.versionInfo(--,--,Undefined,Undefined,<today>)"),
        QStringLiteral("edition.setProfile(1,2)"),
        QStringLiteral("monitor.setProfile(1,2)"),
        QStringLiteral("report.setProfile(1,2)"),
        QStringLiteral("monitor.model(B2)"),
        QStringLiteral("edition.defaults"),
    };
    QCOMPARE(withTodayNamed(m_pages.log, before), expected);
    QCOMPARE(statusOf(*m_window)->identityText(),
             QStringLiteral("Product name: --, Firmware version: --, Serial number: --"));
    // The second model's versions list no main-window entries.
    QVERIFY(ui->mode->button(ModeSelection::DIAGNOSTIC)->isHidden());
    QVERIFY(!ui->actionSensor_reboot->isVisible());
}

void TestMainWindow::versionChangeKeepsTheModelsState()
{
    makeWindow();
    makePages();
    WindowForm ui(*m_window);
    m_pages.log.clear();

    // The model stays 0 and its default version is 1, so index 0 is a real change of version
    // within the same model.
    versionSelectorOf(*m_window)->setVersionSelection(0);

    QCOMPARE(PluginsManager::instance()->currentVersion(), 0);
    QCOMPARE(ui->welcome->versionSelector()->versionSelection(), 0);
    // No reload, no blank identity, no defaults; the firmware rules are checked.
    const QStringList expected { QStringLiteral("edition.checkUnsupported(0)"),
                                 QStringLiteral("edition.setProfile(0,0)"),
                                 QStringLiteral("monitor.setProfile(0,0)"),
                                 QStringLiteral("report.setProfile(0,0)"),
                                 QStringLiteral("edition.settingsModel(A0)"),
                                 QStringLiteral("report.model(1)"),
                                 QStringLiteral("monitor.model(A0)") };
    // The order counts here too: the unsupported settings are checked before any page is given the
    // new profile.
    QCOMPARE(m_pages.log, expected);
    // These entries depend on the pair in force: the same button and action are hidden once
    // modelChangeReloadsAndBlanks has moved to the second model.
    QVERIFY(!ui->mode->button(ModeSelection::DIAGNOSTIC)->isHidden());
    QVERIFY(ui->actionSensor_reboot->isVisible());
    // "isVisible" must be a boolean.
    QVERIFY(!ui->actionInitialize_with_Ethernet->isVisible());

    // Selecting the pair in force changes nothing.
    m_pages.log.clear();
    m_window->selectModelAndVersion(0, 0);
    QVERIFY(m_pages.log.isEmpty());
}

// A page made after a model change and a posture change shows them as the pages made before.
void TestMainWindow::pageMadeLateTakesWhatTheOthersWereHanded()
{
    makeWindow();
    // At this point only the welcome page exists, so the new pair has to be kept somewhere until
    // the other pages are made and ask for it.
    modelSelectorOf(*m_window)->setModelSelection(SensorTypeInformation::RTV);
    m_pages.log.clear();
    const QDate before = QDate::currentDate();
    SensorMonitorWidget *monitor = pagesOf(*m_window)->monitor();
    // The monitor page reports the posture while the configuration page does not exist yet. The
    // window has to remember 90 degrees and the flip, and hand them over when edition() makes the
    // page.
    emit monitor->sensorRotationChanged(90.0);
    emit monitor->sensorFlipped(true);
    SensorEditionWidget *edition = pagesOf(*m_window)->edition();
    pagesOf(*m_window)->report();
    // The calls are grouped by page in the order the pages were asked for: monitor, edition,
    // report. Each page gets the profile first, and it is (1,2), the pair chosen before any of
    // them existed.
    const QStringList expected {
        QStringLiteral("monitor.setProfile(1,2)"),
        QStringLiteral("monitor.model(B2)"),
        QStringLiteral("edition.setProfile(1,2)"),
        QStringLiteral("edition.defaults"),
        QStringLiteral("edition.versionInfo(--,--,Undefined,Undefined,<today>)"),
        QStringLiteral("report.setProfile(1,2)"),
    };
    QCOMPARE(withTodayNamed(m_pages.log, before), expected);
    QCOMPARE(edition->sensorRotation(), 90.0);
    QVERIFY(edition->isSensorFlipped());
    // It starts where the welcome page leaves the configuration page.
    QVERIFY(edition->isGeneralEditionActive());
    // Making pages does not switch to them; the welcome page is still the current one.
    QCOMPARE(WindowForm(*m_window)->stackedMode->currentIndex(), int(MainWindowUi::WelcomePage));
}

void TestMainWindow::templateMenuFollowsTheModel()
{
    makeWindow();
    WindowForm ui(*m_window);
    QMenu *menu = ui->action_New->menu();
    QVERIFY(menu);
    QCOMPARE(menu, templateMenuOf(*m_window));
    // Each entry shows its own template's title, the first its only (German) one.
    QCOMPARE(menu->actions().size(), 2);
    QCOMPARE(menu->actions().at(0)->text(), QStringLiteral("Leer A"));
    QCOMPARE(menu->actions().at(1)->text(), QStringLiteral("Plain B"));
    QVERIFY(ui->welcome->templateMenu());

    // The version is given as -1, which names no particular one; what is checked next depends on
    // the model alone.
    m_window->selectModelAndVersion(1, -1);
    // A model without templates leaves no menu at all instead of an empty one, so callers must
    // expect null from all three places.
    QVERIFY(!ui->action_New->menu());
    QVERIFY(!templateMenuOf(*m_window));
    QVERIFY(!ui->welcome->templateMenu());

    m_window->selectModelAndVersion(0, -1);
    QVERIFY(ui->action_New->menu());
    QCOMPARE(ui->action_New->menu()->actions().size(), 2);
}

void TestMainWindow::hiddenConnectActionsFollowTheLinkForms()
{
    makeWindow();
    WindowForm ui(*m_window);
    // A hidden action reads disabled; the enabling it keeps shows once it is made visible.
    const auto enabledOnceShown = [](QAction *action) {
        // The action is hidden again before returning, because the checks after each use still
        // expect it to be invisible.
        action->setVisible(true);
        const bool enabled = action->isEnabled();
        action->setVisible(false);
        return enabled;
    };
    // The serial link is the one in use: the Ethernet form does not move the actions.
    emit ethernetFormOf(*m_window)->connectButtonEnabled(true);
    QVERIFY(!enabledOnceShown(ui->actionConnect));
    // The same signal, sent by the form of the link in use, does enable Connect, yet the action
    // stays hidden.
    emit serialFormOf(*m_window)->connectButtonEnabled(true);
    QVERIFY(enabledOnceShown(ui->actionConnect));
    QVERIFY(!ui->actionConnect->isVisible());
    // Disconnect follows the sensor's link, not the form's wish.
    emit serialFormOf(*m_window)->disconnectButtonEnabled(true);
    QVERIFY(!enabledOnceShown(ui->actionDisconnect));
    QVERIFY(!ui->actionDisconnect->isVisible());
}

void TestMainWindow::liveRecordsGoToTheCheckedMode()
{
    makeWindow();
    makePages();
    WindowForm ui(*m_window);
    m_pages.log.clear();
    // The signals are emitted straight from the session's sensor object, so the routing is tested
    // without a device being connected.
    SafetySensor *sensor = sessionOf(*m_window)->sensor();
    emit sensor->measurmentContinuousReady(SafetyLogData());
    emit sensor->sensorInformationReady(SensorInformationData());
    QVERIFY(m_pages.log.isEmpty()); // the welcome page takes none

    ui->mode->setMonitorChecked(true, true);
    emit sensor->measurmentContinuousReady(SafetyLogData());
    ui->mode->setConfigurationChecked(true, true);
    emit sensor->measurmentContinuousReady(SafetyLogData());
    ui->mode->setDiagnosticChecked(true, true);
    emit sensor->sensorInformationReady(SensorInformationData());
    // Three records give three entries: each went to the page of the mode checked at that moment
    // and to no other. Had the monitor page kept listening after the switch, a second
    // "monitor.scan" would appear.
    QCOMPARE(m_pages.log,
             (QStringList { "monitor.scan", "edition.scan", "diagnostic.information" }));
}

void TestMainWindow::confirmAndTransmitStepsLockTheSelectors()
{
    makeWindow();
    pagesOf(*m_window)->edition();
    WindowForm ui(*m_window);
    emit ui->edition->editionTypeChanged(SensorEditionWidget::General);
    QVERIFY(ui->versionToolBar->isEnabled() && ui->modelToolBar->isEnabled());
    // The type is a set of flags. General alone left the toolbars enabled just above, so the added
    // Confirm bit is what locks them.
    emit ui->edition->editionTypeChanged(SensorEditionWidget::General
                                         | SensorEditionWidget::Confirm);
    QVERIFY(!ui->versionToolBar->isEnabled() && !ui->modelToolBar->isEnabled());
    emit ui->edition->editionTypeChanged(SensorEditionWidget::EditArea);
    QVERIFY(ui->versionToolBar->isEnabled());
    // EditArea has just unlocked the toolbars, so this shows that Transmit locks them by itself,
    // without Confirm.
    emit ui->edition->editionTypeChanged(SensorEditionWidget::Transmit);
    QVERIFY(!ui->modelToolBar->isEnabled());
}

// An idle window runs no animation: each runs while its label shows.
void TestMainWindow::statusAnimationsRunOnlyWhileShown()
{
    makeWindow();
    m_window->show();
    // The animations depend on their labels being shown, so the window has to be on screen before
    // their states mean anything.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    for (const QMovie *movie : m_window->findChildren<QMovie *>())
        QCOMPARE(movie->state(), QMovie::NotRunning);
    m_window->recorderStarted();
    int running = 0;
    // The comparison adds 0 or 1 for each movie. The sum must be exactly 1, so a second animation
    // started by mistake fails as well.
    for (const QMovie *movie : m_window->findChildren<QMovie *>())
        running += movie->state() == QMovie::Running;
    QCOMPARE(running, 1);
    m_window->recorderStopped();
    for (const QMovie *movie : m_window->findChildren<QMovie *>())
        QCOMPARE(movie->state(), QMovie::NotRunning);
}

// A page whose construction runs the event loop lets a posted language change reach the window
// before its actions exist; the window takes it once it is whole.
void TestMainWindow::languageChangeWhileThePagesAreBuilt()
{
    // This factory is local to the test, so the window is local too and is declared after it:
    // locals die in reverse order, and the window goes while its factory still exists.
    struct ChangingFactory : RecordingPageFactory
    {
        WireConnectionDialog *createWireDialog(QWidget *parent) override
        {
            // The event is sent, not posted, so the window handles it before this dialog is even
            // returned, in the middle of its own construction. The window is already among the
            // top-level widgets by then, which is how the loop finds it.
            QEvent change(QEvent::LanguageChange);
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                if (qobject_cast<MainWindow *>(widget))
                    QCoreApplication::sendEvent(widget, &change);
            }
            return RecordingPageFactory::createWireDialog(parent);
        }
    } pages;
    MainWindow window(nullptr, nullptr, &pages);
    // The action must exist and carry its text after the early event. The tool tip is "Save",
    // without the dots of the menu text "Save...".
    QCOMPARE(window.findChild<QAction *>(QStringLiteral("action_Save"))->toolTip(),
             QStringLiteral("Save"));
}

// The test class is declared in a source file, so its moc output has to be included after this
// line; without it the class would lack its meta-object at link time.
VAROLAN_TEST(TestMainWindow)
#include "tst_mainwindow.moc"
