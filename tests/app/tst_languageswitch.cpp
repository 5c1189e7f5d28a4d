/*
 * Switches a running main window from English to German and searches its widgets for English texts
 * that the German catalogue translates. Each test gets a new English window from init, first makes
 * the pages, docks and dialogs it is about, hides or leaves most of them, then switches and shows
 * them again for the probe. The probe is loaded once from the translation source and shared by the
 * tests. Making the widgets before the switch matters: one first built afterwards would start out
 * in German and prove nothing about retranslation.
 */
#include "languageleftovers.h"
#include "mainwindow.h"
#include "mainwindowui.h"
#include "scriptedprompter.h"
#include "testregistry.h"
#include "varolanresources.h"
#include "windowform.h"

#include "areas/areaobject.h"
#include "areas/areatablemodel.h"
#include "areas/regionobject.h"
#include "catalogue/pluginsmanager.h"
#include "edition/arrowprocesswidget.h"
#include "edition/confirmwidget.h"
#include "edition/sensoreditionwidget.h"
#include "functionwindow/functionsettingwindow.h"
#include "settingfields/modelselectionwidget.h"
#include "widgets/operationprogress.h"
#include "widgets/passworddialog.h"

#include <QDockWidget>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {
// Checks the menu action, as a user's choice would, then delivers the posted LanguageChange events
// at once, so that callers can inspect the texts without running the event loop.
void chooseGerman(MainWindow &window)
{
    WindowForm(window)->actionDeutsch->setChecked(true);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}
} // namespace

// Pages and windows made in English and hidden when the user chooses German from the Language
// menu speak German when next shown: no English text the catalogue translates is left over.
class TestLanguageSwitch : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase() { QLocale::setDefault(QLocale::c()); }
    void configurationStepsNotShownAtTheSwitch();
    void monitorDocksFunctionWindowAndPassword();

private:
    QStringList leftoversIn(QWidget *widget) const { return m_german.in(widget); }

    QTemporaryDir m_settings;
    LanguageLeftovers m_german;
    // Declared before the window, so that even implicit destruction takes the window first and the
    // prompter after it.
    std::unique_ptr<ScriptedPrompter> m_prompter;
    std::unique_ptr<MainWindow> m_window;
};

void TestLanguageSwitch::initTestCase()
{
    initVarolanResources();
    QStandardPaths::setTestModeEnabled(true);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settings.path());
    QCoreApplication::setOrganizationName(QStringLiteral("VarolanTests"));
    QCoreApplication::setApplicationName(QStringLiteral("VarolanLanguageSwitch"));
    PluginsManager::setDefaultPluginsFolder(QString());
    QString error;
    QVERIFY2(m_german.load(QStringLiteral(VAROLAN_TS_DIR "/varolan_de.ts"), &error),
             qPrintable(error));
    // The stored default of the product identity and the user name, which the sheets show as
    // it is stored; the pages show a translated placeholder instead.
    m_german.allow(QStringLiteral("Undefined"));
}

void TestLanguageSwitch::init()
{
    // The catalogue is dropped and English stored before the window is built, as the previous test
    // left the program in German.
    PluginsManager::deleteInstance();
    QSettings().setValue(QStringLiteral("currentLanguage"), QStringLiteral("en_US"));
    m_prompter = std::make_unique<ScriptedPrompter>();
    m_window = std::make_unique<MainWindow>();
    m_window->resize(1500, 1000);
    m_window->show();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    // The probe sees the English window: it would miss nothing that is left over.
    QVERIFY(!leftoversIn(m_window.get()).isEmpty());
}

void TestLanguageSwitch::cleanup()
{
    // The window goes first, so that the prompter is still there while the window is torn down.
    m_window.reset();
    m_prompter.reset();
}

// The General step is shown at the switch; the Function, Area and Confirm steps (with its
// sheets) were made and left.
void TestLanguageSwitch::configurationStepsNotShownAtTheSwitch()
{
    WindowForm ui(*m_window);
    modelSelectorOf(*m_window)->setModelSelection(SensorTypeInformation::SensorModel(0));
    filesOf(*m_window)->welcomeNewTriggered();
    SensorEditionWidget *edition = ui->edition;
    ArrowProcessWidget *bar = edition->stepBar();
    ConfirmWidget *confirmation = edition->confirmPage();
    // Goes through the Function, Area and Confirm steps and the three sheets, calling look at each
    // stop. It runs twice: before the switch with an empty look, just to make the pages, and after
    // it with the probe.
    const auto walk = [&](const std::function<void(const char *)> &look) {
        bar->setFunctionChecked(true, false);
        look("Function");
        bar->setAreaChecked(true, false);
        look("Area");
        bar->setConfirmChecked(true, false);
        for (const char *sheet : { "general", "function", "areaConfig" }) {
            confirmation->findChild<QToolButton *>(QLatin1String(sheet))->click();
            look(sheet);
        }
    };
    bar->setFunctionChecked(true, false);
    bar->setAreaChecked(true, false);
    // One protection zone, so that the Confirm step opens.
    auto *zone = qobject_cast<RegionObject *>(edition->areaTableModel()->localArea(1)->regionAt(0));
    QVERIFY(zone);
    // An upright line at x = 1000 from y = -1500 to 1500, so 3000 long.
    zone->addLine(QLineF(1000, -1500, 1000, 1500));
    walk([](const char *) {});
    // Back to General, so that the pages just made are hidden when the language changes.
    bar->setGeneralChecked(true, false);
    QVERIFY(!confirmation->isVisible());

    chooseGerman(*m_window);
    walk([this](const char *step) {
        const QStringList leftovers = leftoversIn(m_window.get());
        // QVERIFY2 returns from this lambda only, so a step with leftovers fails the test while
        // the walk goes on. The message starts with the step's name.
        QVERIFY2(leftovers.isEmpty(),
                 qPrintable(QLatin1String(step) + QLatin1Char('\n')
                            + leftovers.join(QLatin1Char('\n'))));
    });
    QVERIFY(confirmation->isVisible());
    QVERIFY2(m_prompter->asked().isEmpty(), qPrintable(m_prompter->askedTexts().join('\n')));
}

// The monitor page's docks (made by a replayed scan log), the RTV's function setting window,
// the password dialog and the pages' hidden progress panels, each made before the switch.
void TestLanguageSwitch::monitorDocksFunctionWindowAndPassword()
{
    WindowForm ui(*m_window);
    filesOf(*m_window)->openCommandLineFile(
        QStringLiteral(VAROLAN_FIXTURES_DIR "/logs/replay.dsx"));
    // The docks are collected before the model changes and the language switches, so the loop
    // below probes these same objects.
    const QList<QDockWidget *> docks = m_window->findChildren<QDockWidget *>();
    QVERIFY(docks.size() >= 4);
    modelSelectorOf(*m_window)->setModelSelection(SensorTypeInformation::SensorModel(1));
    filesOf(*m_window)->welcomeNewTriggered();
    auto *open
        = m_window->findChild<QPushButton *>(QStringLiteral("functionSettingWindowOpenButton"));
    open->click();
    FunctionSettingWindow *functions = ui->edition->functionSettingWindow();
    QVERIFY(functions && functions->isVisible());
    functions->close();
    PasswordDialog *password = sessionOf(*m_window)->passwordDialog();
    password->setMode(PasswordDialog::CHANGE_PASSWORD, false);
    // Shown and hidden once in English, so that the dialog has been on screen before the switch.
    password->show();
    password->hide();

    chooseGerman(*m_window);
    for (QDockWidget *dock : docks) {
        const QStringList leftovers = leftoversIn(dock);
        QVERIFY2(leftovers.isEmpty(), qPrintable(leftovers.join(QLatin1Char('\n'))));
    }
    open->click();
    // The pointer taken before the switch must show again: the same window is reopened, not a new
    // one made in German.
    QVERIFY(functions->isVisible());
    for (int page = 0; page < FunctionSettingWindow::PageCount; ++page) {
        QPushButton *button = functions->button(FunctionSettingWindowPageEnum(page));
        // Pages without a button, or whose button is hidden for this model, cannot be reached by
        // the user and are skipped.
        if (!button || !button->isVisible())
            continue;
        button->click();
        const QStringList leftovers = leftoversIn(functions);
        QVERIFY2(leftovers.isEmpty(), qPrintable(leftovers.join(QLatin1Char('\n'))));
    }
    functions->close();
    int panels = 0;
    // The panels are windows of their own, so they are looked for among the application's
    // top-level widgets, a list that includes hidden ones.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *panel = qobject_cast<OperationProgress *>(window)) {
            ++panels;
            const QStringList leftovers = leftoversIn(panel);
            QVERIFY2(leftovers.isEmpty(), qPrintable(leftovers.join(QLatin1Char('\n'))));
        }
    }
    // Without this, a run that found no panel would pass with nothing checked.
    QVERIFY(panels > 0);
    for (auto mode : { PasswordDialog::LOGIN, PasswordDialog::CHANGE_PASSWORD }) {
        password->setMode(mode, true);
        password->show();
        const QStringList leftovers = leftoversIn(password);
        // Hidden before the verdict, as a failing QVERIFY2 leaves the test at once and would keep
        // the dialog on screen.
        password->hide();
        QVERIFY2(leftovers.isEmpty(), qPrintable(leftovers.join(QLatin1Char('\n'))));
    }
}

VAROLAN_TEST(TestLanguageSwitch)
#include "tst_languageswitch.moc"
