#include "../files/projectfiletesting.h"
#include "filledproject.h"
#include "importmodelselectorwidget.h"
#include "mainwindow.h"
#include "monitorsession.h"
#include "scriptedprompter.h"
#include "simethercatconfiguration.h"
#include "simfirstvnconfiguration.h"
#include "simfullconfiguration.h"
#include "testregistry.h"
#include "varolanresources.h"
#include "windowform.h"

#include "areaedit/areaeditionwidget.h"
#include "areaedit/circledrawform.h"
#include "areaedit/drawtoolframe.h"
#include "areaedit/plotareaform.h"
#include "areas/areaactionmenu.h"
#include "areas/areatablemodel.h"
#include "areas/areatableview.h"
#include "catalogue/pluginsmanager.h"
#include "edition/arrowprocesswidget.h"
#include "edition/confirmwidget.h"
#include "edition/sensoreditionwidget.h"
#include "functionwindow/functionsettingwindow.h"
#include "settings/applicationversion.h"
#include "settings/safetysensorsettings.h"
#include "sheets/areareportwidget.h"

#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QStateMachine>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {
const QString saveQuestion = QStringLiteral("Do you want to save your changes?");

SensorEditionWidget *editionOf(MainWindow &window)
{
    return pagesOf(window)->edition();
}

QPushButton *stepButton(MainWindow &window, const char *name)
{
    return editionOf(window)->stepBar()->findChild<QPushButton *>(QLatin1String(name));
}

bool usesFunctionWindow()
{
    return SensorEditionWidget::usesFunctionWindow(
        PluginsManager::instance()->settingEditionModel());
}

// Every step of the configuration page shown, and the function setting window opened and
// closed where the pair edits in it: pages built the first time.
void visitTheSteps(MainWindow &window)
{
    for (const char *step : { "generalButton", "functionButton", "editionButton" }) {
        QPushButton *button = stepButton(window, step);
        if (button->isVisible() && button->isEnabled())
            button->click();
    }
    if (usesFunctionWindow()) {
        editionOf(window)->openFunctionSettingWindow(0);
        editionOf(window)->closeFunctionSettingWindow();
    }
}

// On to the Confirm step, which dates the configuration and names its identifiers: the
// program's doing, no edit.
void confirmTheSteps(MainWindow &window)
{
    for (const char *step : { "detailedButton", "confirmButton" }) {
        QPushButton *button = stepButton(window, step);
        if (button->isVisible() && button->isEnabled() && !button->isChecked())
            button->click();
    }
}

// The user types into the user name where the pair edits it.
void typeUserName(MainWindow &window, const QString &text)
{
    const bool inWindow = usesFunctionWindow();
    if (inWindow)
        editionOf(window)->openFunctionSettingWindow(0);
    QWidget *form = inWindow ? static_cast<QWidget *>(editionOf(window)->functionSettingWindow())
                             : static_cast<QWidget *>(editionOf(window));
    auto *userName = form->findChild<QLineEdit *>(QStringLiteral("userName"));
    QVERIFY(userName);
    // Typed over what it holds, which may fill the field.
    userName->selectAll();
    QTest::keyClicks(userName, text);
    if (inWindow)
        editionOf(window)->closeFunctionSettingWindow();
}
} // namespace

// Whether the user is asked to save before leaving the project depends on the user's edits
// alone: a setting or a zone changed since the project was saved, opened or made new. What
// loads, reads, defaults and pages built for the first time do is no edit, and deciding writes
// and reads no file. A project that cannot be read leaves the program as it was.
class TestProjectChanges : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void editsAreAskedAboutUntilSaved_data();
    void editsAreAskedAboutUntilSaved();
    void openedProjectsAreNotAskedAbout_data();
    void openedProjectsAreNotAskedAbout();
    void unreadableProjectChangesNothing_data();
    void unreadableProjectChangesNothing();
    void readIsNoEdit_data();
    void readIsNoEdit();
    void openIsNoUndoStep_data();
    void openIsNoUndoStep();

private:
    // The questions to save asked so far.
    int questions() const { return m_prompter->askedTexts().filter(saveQuestion).size(); }
    // Open asks before its dialog, which the prompter then cancels: nothing else changes.
    int questionsBeforeOpen();
    bool openProject(const QString &path);
    SensorEditionWidget *edition() const { return editionOf(*m_window); }

    QTemporaryDir m_settings;
    QTemporaryDir m_work;
    std::unique_ptr<ScriptedPrompter> m_prompter;
    std::unique_ptr<MainWindow> m_window;
};

void TestProjectChanges::initTestCase()
{
    initVarolanResources();
    QStandardPaths::setTestModeEnabled(true);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settings.path());
    QCoreApplication::setApplicationName(QStringLiteral("Varolan"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.2.3"));
}

void TestProjectChanges::init()
{
    m_prompter = std::make_unique<ScriptedPrompter>();
    m_window = std::make_unique<MainWindow>();
    m_window->show();
}

void TestProjectChanges::cleanup()
{
    m_window.reset();
    m_prompter.reset();
    PluginsManager::instance()->setModelAndVersion(0, -1);
    qunsetenv("VAROLAN_SENSOR_DEVICES");
}

int TestProjectChanges::questionsBeforeOpen()
{
    WindowForm(*m_window)->action_Open->trigger();
    return questions();
}

bool TestProjectChanges::openProject(const QString &path)
{
    m_window->openCommandLineFile(path);
    ImportModelSelectorWidget *selector = m_window->findChild<ImportModelSelectorWidget *>();
    if (selector->isVisible())
        selector->importButton()->click();
    return filesOf(*m_window)->projectFilePath() == path;
}

void TestProjectChanges::editsAreAskedAboutUntilSaved_data()
{
    QTest::addColumn<int>("model");
    // The settings in the general and function pages, or in the function setting window.
    QTest::newRow("VN") << int(SensorTypeInformation::VN);
    QTest::newRow("RTVQ") << int(SensorTypeInformation::RTVQ);
}

void TestProjectChanges::editsAreAskedAboutUntilSaved()
{
    QFETCH(int, model);
    m_window->selectModelAndVersion(model, -1);
    filesOf(*m_window)->welcomeNewTriggered();
    WindowForm(*m_window)->mode->setConfigurationChecked(true, true);
    // A new project is untitled, and nothing in it is the user's yet.
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Varolan 1.2.3 -* [*]"));
    visitTheSteps(*m_window);
    QCOMPARE(questionsBeforeOpen(), 0);

    // A setting typed in: asked about, until the project is saved.
    QVERIFY(!m_window->isWindowModified());
    typeUserName(*m_window, QStringLiteral("Edited"));
    // The window is marked modified at once, before anything asks.
    QVERIFY(m_window->isWindowModified());
    QCOMPARE(questionsBeforeOpen(), 1);
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Varolan 1.2.3 -* [*]"));
    const QString path = m_work.filePath(QStringLiteral("edited%1.kzx").arg(model));
    m_prompter->answerFile(path);
    filesOf(*m_window)->saveAsTriggered();
    QCOMPARE(filesOf(*m_window)->projectFilePath(), path);
    QVERIFY(!m_window->isWindowModified());
    QCOMPARE(questionsBeforeOpen(), 1);

    // A zone drawn with the numeric circle form: asked about, until saved; an undo is an
    // edit as well.
    stepButton(*m_window, "editionButton")->click();
    AreaEditionWidget *areas = edition()->areaPage();
    QVERIFY(areas->isVisible());
    areas->areaTable()->setCurrentSelectedIndex(1);
    CircleDrawForm *circle = areas->plot()->drawToolFrame()->circleForm();
    circle->findChild<QSpinBox *>(QStringLiteral("radius"))->setValue(1500);
    circle->findChild<QDoubleSpinBox *>(QStringLiteral("startDeg"))->setValue(-45);
    circle->findChild<QDoubleSpinBox *>(QStringLiteral("endDeg"))->setValue(225);
    const QString before = areas->areaTableModel()->localArea(1)->content();
    circle->findChild<QPushButton *>(QStringLiteral("okButton"))->click();
    QVERIFY(areas->areaTableModel()->localArea(1)->content() != before);
    QCOMPARE(questionsBeforeOpen(), 2);
    filesOf(*m_window)->saveTriggered();
    QCOMPARE(questionsBeforeOpen(), 2);
    areas->undo();
    QCOMPARE(areas->areaTableModel()->localArea(1)->content(), before);
    QCOMPARE(questionsBeforeOpen(), 3);

    // Another version chosen in the tool bar changes what a save writes.
    filesOf(*m_window)->saveTriggered();
    QCOMPARE(questionsBeforeOpen(), 3);
    auto *versions = versionSelectorOf(*m_window)->findChild<QComboBox *>();
    if (versions->count() < 2)
        return;
    const int version = PluginsManager::instance()->currentVersion();
    versions->setCurrentIndex(versions->currentIndex() == 0 ? 1 : 0);
    QVERIFY(PluginsManager::instance()->currentVersion() != version);
    QCOMPARE(questionsBeforeOpen(), 4);
}

void TestProjectChanges::openedProjectsAreNotAskedAbout_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("areas");
    QTest::addColumn<QString>("applicationVersion");
    const QString ours = ApplicationVersion::settingText();
    const QString another = QStringLiteral("Ver_4.2.0:Rev_3787");
    // Saved again, a project of another version would differ in its version line.
    QTest::newRow("VN 2.4.x of another version") << 0 << 7 << 3 << another;
    QTest::newRow("VN 2.4.x, 128 areas") << 0 << 7 << 128 << ours;
    QTest::newRow("RTVQ of another version") << 3 << 1 << 3 << another;
}

void TestProjectChanges::openedProjectsAreNotAskedAbout()
{
    QFETCH(int, model);
    QFETCH(int, version);
    QFETCH(int, areas);
    QFETCH(QString, applicationVersion);
    const QTemporaryDir work;
    const QString path = work.filePath(QStringLiteral("opened.kzx"));
    QVERIFY(writeFilledProject(path, model, version, areas, applicationVersion));
    QVERIFY(openProject(path));
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Varolan 1.2.3 -opened.kzx [*]"));
    visitTheSteps(*m_window);
    confirmTheSteps(*m_window);
    QVERIFY(editionOf(*m_window)->confirmPage()->isVisible());
    QVERIFY(!m_window->isWindowModified());
    QCOMPARE(questionsBeforeOpen(), 0);

    // The switch to the monitor decides without a file: none is written, and the project's
    // own is not needed.
    QTemporaryDir temporary;
    const QByteArray temporaryFolder = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(temporary.path()));
    QVERIFY(QFile::rename(path, path + QStringLiteral(".away")));
    WindowForm(*m_window)->mode->button(ModeSelection::MONITORING)->click();
    QVERIFY(QFile::rename(path + QStringLiteral(".away"), path));
    qputenv("TMPDIR", temporaryFolder);
    QVERIFY(WindowForm(*m_window)->mode->isMonitorChecked());
    QCOMPARE(questions(), 0);
    QCOMPARE(QDir(temporary.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList());
    QCOMPARE(QDir(work.path()).entryList(QDir::Files), QStringList(QStringLiteral("opened.kzx")));

    // Nor is quitting from the configuration page asked about.
    WindowForm(*m_window)->mode->button(ModeSelection::EDITION)->click();
    QVERIFY(WindowForm(*m_window)->mode->isConfigurationChecked());
    QVERIFY(m_window->close());
    QCOMPARE(questions(), 0);
}

void TestProjectChanges::openIsNoUndoStep_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("areas");
    QTest::newRow("VN 2.4.x, 128 areas in the file") << 0 << 7 << 128;
    QTest::newRow("RTVQ") << 3 << 1 << 3;
}

// What an open gives the areas (their zones, and the ranges and widths its configuration
// hands them) is the load's: Undo on the area page takes none of it back. A zone the user draws
// afterwards is undone as before, back to the area as opened.
void TestProjectChanges::openIsNoUndoStep()
{
    QFETCH(int, model);
    QFETCH(int, version);
    QFETCH(int, areas);
    const QTemporaryDir work;
    const QString path = work.filePath(QStringLiteral("opened.kzx"));
    QVERIFY(writeFilledProject(path, model, version, areas, ApplicationVersion::settingText()));
    QVERIFY(openProject(path));
    AreaTableModel *table = edition()->areaTableModel();
    QVERIFY(table->rowCount() > 1);
    // Nothing to undo in any area, as the open leaves them and once the Area step shows them.
    const auto undoable = [table] {
        QStringList rows;
        for (int row = 0; row < table->rowCount(); ++row) {
            if (table->localArea(row)->canUndo())
                rows << QString::number(row);
        }
        return rows.join(QLatin1Char(' '));
    };
    QCOMPARE(undoable(), QString());
    visitTheSteps(*m_window);
    AreaEditionWidget *page = edition()->areaPage();
    QVERIFY(page->isVisible());
    QCOMPARE(undoable(), QString());
    const QString opened = table->localArea(1)->content();
    page->areaTable()->setCurrentSelectedIndex(1);
    page->undo();
    QCOMPARE(table->localArea(1)->content(), opened);

    CircleDrawForm *circle = page->plot()->drawToolFrame()->circleForm();
    circle->findChild<QSpinBox *>(QStringLiteral("radius"))->setValue(1500);
    circle->findChild<QDoubleSpinBox *>(QStringLiteral("startDeg"))->setValue(-45);
    circle->findChild<QDoubleSpinBox *>(QStringLiteral("endDeg"))->setValue(225);
    circle->findChild<QPushButton *>(QStringLiteral("okButton"))->click();
    QVERIFY(table->localArea(1)->content() != opened);
    QVERIFY(m_window->isWindowModified());
    page->undo();
    QCOMPARE(table->localArea(1)->content(), opened);
    QVERIFY(!table->localArea(1)->canUndo());
}

void TestProjectChanges::unreadableProjectChangesNothing_data()
{
    QTest::addColumn<bool>("projectOpen");
    QTest::newRow("from the welcome page") << false;
    QTest::newRow("over an open project") << true;
}

void TestProjectChanges::unreadableProjectChangesNothing()
{
    QFETCH(bool, projectOpen);
    const QString path = m_work.filePath(QStringLiteral("kept.kzx"));
    if (projectOpen) {
        QVERIFY(writeFilledProject(path, 3, 1, 3, ApplicationVersion::settingText()));
        QVERIFY(openProject(path));
    } else {
        m_window->selectModelAndVersion(0, 7);
    }
    const int model = PluginsManager::instance()->currentModel();
    const int version = PluginsManager::instance()->currentVersion();
    const QString title = m_window->windowTitle();
    const int page = WindowForm(*m_window)->stackedMode->currentIndex();
    const int asked = m_prompter->asked().size();

    const QString empty = m_work.filePath(QStringLiteral("empty.kzx"));
    QVERIFY(ProjectFileTesting::writeAll(empty, QByteArray()));
    m_window->openCommandLineFile(empty);
    QCOMPARE(m_prompter->askedTexts().mid(asked),
             QStringList(QStringLiteral("%1 was not opened: it is empty.")
                             .arg(QDir::toNativeSeparators(empty))));
    QVERIFY(!m_window->findChild<ImportModelSelectorWidget *>()->isVisible());
    QCOMPARE(PluginsManager::instance()->currentModel(), model);
    QCOMPARE(PluginsManager::instance()->currentVersion(), version);
    QCOMPARE(m_window->windowTitle(), title);
    QCOMPARE(filesOf(*m_window)->projectFilePath(), projectOpen ? path : QString());
    QCOMPARE(WindowForm(*m_window)->stackedMode->currentIndex(), page);
    if (projectOpen)
        QCOMPARE(questionsBeforeOpen(), 0);
}

void TestProjectChanges::readIsNoEdit_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("areas");
    QTest::addColumn<bool>("read");
    QTest::addColumn<int>("warningZones");
    const int vn = SensorTypeInformation::VN;
    const int rtv = SensorTypeInformation::RTV;
    const int rtvq = SensorTypeInformation::RTVQ;
    // A few areas, and the largest configuration the sensor holds (32 areas, every zone).
    QTest::newRow("VN 2.4, read") << vn << 0 << true << 0;
    // Reference monitoring on, its tolerance carried onto the zones on the Area step.
    QTest::newRow("first VN, reference monitoring, read") << vn << -1 << true << 0;
    QTest::newRow("RTVQ, read") << rtvq << 3 << true << 0;
    QTest::newRow("RTVQ, monitor's settings taken") << rtvq << 3 << false << 0;
    QTest::newRow("RTVQ, 32 areas, read") << rtvq << 32 << true << 0;
    QTest::newRow("RTVQ, 32 areas, monitor's settings taken") << rtvq << 32 << false << 0;
    QTest::newRow("RTV, read") << rtv << 3 << true << 0;
    QTest::newRow("RTV, 32 areas, monitor's settings taken") << rtv << 32 << false << 0;
    // More warning zones in area 1 than an area takes: the page keeps four, as part of the
    // load.
    QTest::newRow("RTVQ, eight warning zones in an area, read") << rtvq << 3 << true << 8;
    QTest::newRow("RTV, eight warning zones in an area, monitor's settings taken")
        << rtv << 3 << false << 8;
}

// The configuration read from the sensor on the way into setting mode (or the monitor's taken
// without a read), and the pages then built for it, are no edits: back to the monitor, and
// File > New in setting mode, without a question. A user's edit then is asked about. The RTV
// takes settings over its serial port only.
void TestProjectChanges::readIsNoEdit()
{
    QFETCH(int, model);
    QFETCH(int, areas);
    QFETCH(bool, read);
    QFETCH(int, warningZones);
    m_window.reset();
    m_prompter.reset();
    const bool rtv = model == SensorTypeInformation::RTV;
    MonitorSession run(areas < 0                           ? SimFirstVnConfiguration::fixture()
                       : model == SensorTypeInformation::VN ? SimFixture::withDefaults()
                       : areas == 32                        ? SimFullConfiguration::fixture(model, 1)
                       : warningZones > 0
                           ? SimEtherCatConfiguration::fixture(rtv, { { 1, warningZones },
                                                                      { 1, 1 },
                                                                      { 1, 0 } })
                           : SimEtherCatConfiguration::fixture(rtv));
    QVERIFY(rtv ? run.connectOverSerial() : run.connect());
    SensorEditionWidget *page = editionOf(run.window);
    QSignalSpy entered(page, &SensorEditionWidget::editionModeMachineFinished);
    QVERIFY2(run.enterSettingMode(read ? QMessageBox::Yes : QMessageBox::No),
             qPrintable(run.prompter.askedTexts().join(QLatin1Char('\n'))));
    QVERIFY(waitUntil([&] { return !entered.isEmpty(); }, SensorWaitMs));
    QVERIFY(page->areaTableModel()->rowCount() > 1);
    visitTheSteps(run.window);
    // The area page shows a few areas with their zones, and the Confirm step's sheet (where
    // the configuration lets it be reached) the areas one after the other.
    stepButton(run.window, "editionButton")->click();
    for (int area = 1; area < 4; ++area)
        page->areaPage()->areaTable()->setCurrentSelectedIndex(area);
    confirmTheSteps(run.window);
    for (int area = 0; area < 4 && page->confirmPage()->isVisible(); ++area)
        page->confirmPage()->areaSheet()->nextButton()->click();
    QVERIFY(!run.window.isWindowModified());
    QVERIFY(run.press("monitor"));
    QVERIFY(WindowForm(run.window)->mode->isMonitorChecked());
    QCOMPARE(run.prompter.askedTexts().filter(saveQuestion), QStringList());

    entered.clear();
    QVERIFY(run.enterSettingMode(read ? QMessageBox::Yes : QMessageBox::No));
    QVERIFY(waitUntil([&] { return !entered.isEmpty(); }, SensorWaitMs));
    visitTheSteps(run.window);
    WindowForm(run.window)->action_New->trigger();
    QCOMPARE(run.prompter.askedTexts().filter(saveQuestion), QStringList());
    // The new project then read from the sensor: a load as well.
    QSignalSpy readEnded(sessionOf(run.window)->readMachine(), &QStateMachine::finished);
    stepButton(run.window, "readFromSensorButton")->click();
    QVERIFY(waitUntil([&] { return !readEnded.isEmpty(); }, SensorWaitMs));
    QVERIFY(!run.window.isWindowModified());

    // The user types a user name into the project: leaving it asks.
    stepButton(run.window, "generalButton")->click();
    typeUserName(run.window, QStringLiteral("Edited"));
    QVERIFY(run.window.isWindowModified());
    run.prompter.answerMessage(QMessageBox::No);
    QVERIFY(run.press("monitor"));
    QVERIFY(WindowForm(run.window)->mode->isMonitorChecked());
    QCOMPARE(run.prompter.askedTexts().filter(saveQuestion).size(), 1);
}

VAROLAN_TEST(TestProjectChanges)
#include "tst_projectchanges.moc"
