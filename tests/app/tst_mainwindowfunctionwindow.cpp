/*
 * Drives a main window through two changes of the selected model, without connecting to a sensor,
 * and checks when the function setting window can be opened, what it holds and when it goes away.
 * The page factory puts the real configuration page among otherwise recording pages, because the
 * function window is reached through that page. Set-up points the settings at a temporary folder
 * before a window exists, and clean-up resets the PluginsManager, whose chosen model outlives the
 * window.
 */
#include "mainwindow.h"
#include "mainwindowui.h"
#include "recordingpages.h"
#include "scriptedprompter.h"
#include "testregistry.h"
#include "varolanresources.h"
#include "windowform.h"

#include "catalogue/pluginsmanager.h"
#include "functionwindow/functionsettingwindow.h"
#include "settingfields/isensorsettingwidget.h"
#include "settingfields/modelselectionwidget.h"
#include "settings/safetysensorsettings.h"

#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// The recording pages, but the configuration page the program really builds.
class RealEditionPageFactory : public RecordingPageFactory
{
public:
    SensorEditionWidget *createEditionPage(QWidget *parent) override
    {
        // Names the base class explicitly, so the call passes over what RecordingPageFactory does
        // for this page.
        return MainWindowPageFactory::createEditionPage(parent);
    }
};
} // namespace

class TestMainWindowFunctionWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    // The instance is shared by the whole process, so model 1 or 0 would otherwise stay selected
    // for whatever runs later.
    void cleanupTestCase() { PluginsManager::instance()->setModelAndVersion(0, -1); }
    void newConfigurationOpensTheWindowOfItsModel();

private:
    QTemporaryDir m_settings;
};

void TestMainWindowFunctionWindow::initTestCase()
{
    initVarolanResources();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settings.path());
}

void TestMainWindowFunctionWindow::newConfigurationOpensTheWindowOfItsModel()
{
    ScriptedPrompter prompter;
    RealEditionPageFactory pages;
    MainWindow window(nullptr, nullptr, &pages);
    window.show();
    ModelSelectionWidget *selector = modelSelectorOf(window);
    selector->setModelSelection(SensorTypeInformation::SensorModel(0));
    filesOf(window)->welcomeNewTriggered();
    auto *button
        = window.findChild<QPushButton *>(QStringLiteral("functionSettingWindowOpenButton"));
    QVERIFY(button);
    QVERIFY(!button->isVisible()); // the VN edits its functions on the function page

    // Another model while editing: the unsaved configuration is dropped.
    prompter.answerMessage(QMessageBox::No);
    // The answer is queued first because the question comes up inside this call; the next line
    // already expects the new model, with no wait between.
    selector->setModelSelection(SensorTypeInformation::SensorModel(1));
    QCOMPARE(PluginsManager::instance()->currentModel(), 1);
    QVERIFY(button->isVisible());
    button->click();
    auto *functions = window.findChild<SensorEditionWidget *>()->functionSettingWindow();
    QVERIFY(functions);
    QVERIFY(functions->isVisible());
    // The shipped catalogue's pages for the RTV: an interlock protection for each of its eight
    // channels, one usable.
    auto *interlocks = functions->tab(InterlockPage)
                           ->findChild<QTabWidget *>(QStringLiteral("interlockTabWidget"));
    QCOMPARE(interlocks->count(), 8);
    QVERIFY(interlocks->isTabEnabled(0));
    QVERIFY(!interlocks->isTabEnabled(1));
    QCOMPARE(functions->protectionCount(), 1);

    // Switching to a model without the window closes it.
    prompter.answerMessage(QMessageBox::No);
    selector->setModelSelection(SensorTypeInformation::SensorModel(0));
    QCOMPARE(PluginsManager::instance()->currentModel(), 0);
    // The pointer from before the switch is used again, so closing must hide the window and not
    // delete it.
    QVERIFY(!functions->isVisible());
}

VAROLAN_TEST(TestMainWindowFunctionWindow)
#include "tst_mainwindowfunctionwindow.moc"
