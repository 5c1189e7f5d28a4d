#include "../files/projectfiletesting.h"
#include "mainwindow.h"
#include "mainwindowui.h"
#include "recordingpages.h"
#include "scriptedprompter.h"
#include "testregistry.h"
#include "varolanresources.h"
#include "windowform.h"

#include "areaedit/areaeditionwidget.h"
#include "areas/areatablemodel.h"
#include "catalogue/pluginsmanager.h"
#include "edition/sensoreditionwidget.h"
#include "settingfields/modelselectionwidget.h"
#include "settings/safetysensorsettings.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// The recording pages, but the configuration page the program really builds.
class ModelChangeEditionPageFactory : public RecordingPageFactory
{
public:
    SensorEditionWidget *createEditionPage(QWidget *parent) override
    {
        return MainWindowPageFactory::createEditionPage(parent);
    }
};

// A saved project's lines before its trailer.
QStringList savedLines(const QString &path)
{
    const bool scrambled
        = !ProjectFileTesting::decodedLines(path, false).contains(QStringLiteral("[General]"));
    QStringList lines = ProjectFileTesting::decodedLines(path, scrambled);
    return lines.mid(0, lines.indexOf(QStringLiteral("[CRC]")));
}
} // namespace

// A project opened into a configuration page already shown and edited: for another model the
// page changes model and shows its first step only once the file is in. What it then holds, collects and
// writes is what the same project opened from the welcome page gives.
class TestProjectOpenModelChange : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase() { PluginsManager::instance()->setModelAndVersion(0, -1); }
    void openedOverAnotherModelAsFromTheWelcomePage_data();
    void openedOverAnotherModelAsFromTheWelcomePage();

private:
    // Saves a new configuration of the model, with the active-area count changed from its
    // default so that a reset page would not pass for a loaded one.
    QString newProject(SensorTypeInformation::SensorModel model, const QString &name);
    // Opens path in a window showing nothing or a new configuration of `shown`, saves it again
    // and returns the saved lines; the page's step and areas are compared on the way.
    QStringList openAndSave(const QString &path, SensorTypeInformation::SensorModel shown,
                            bool fromWelcome, const QString &copyName, int *areaRows, int *step);

    QTemporaryDir m_settings;
    QTemporaryDir m_work;
};

void TestProjectOpenModelChange::initTestCase()
{
    initVarolanResources();
    QStandardPaths::setTestModeEnabled(true);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settings.path());
}

QString TestProjectOpenModelChange::newProject(SensorTypeInformation::SensorModel model,
                                               const QString &name)
{
    ScriptedPrompter prompter;
    ModelChangeEditionPageFactory pages;
    MainWindow window(nullptr, nullptr, &pages);
    window.show();
    modelSelectorOf(window)->setModelSelection(model);
    filesOf(window)->welcomeNewTriggered();
    WindowForm(window)->mode->setConfigurationChecked(true, true);
    AreaEditionWidget *areas = window.findChild<SensorEditionWidget *>()->areaPage();
    areas->setAreaCount(5, true);
    const QString path = m_work.filePath(name);
    prompter.answerFile(path);
    filesOf(window)->saveAsTriggered();
    return filesOf(window)->projectFilePath() == path ? path : QString();
}

QStringList TestProjectOpenModelChange::openAndSave(const QString &path,
                                                    SensorTypeInformation::SensorModel shown,
                                                    bool fromWelcome, const QString &copyName,
                                                    int *areaRows, int *step)
{
    ScriptedPrompter prompter;
    ModelChangeEditionPageFactory pages;
    MainWindow window(nullptr, nullptr, &pages);
    window.show();
    modelSelectorOf(window)->setModelSelection(shown);
    if (!fromWelcome) {
        filesOf(window)->welcomeNewTriggered();
        WindowForm(window)->mode->setConfigurationChecked(true, true);
        // Edited away from the defaults: the open starts from the defaults again.
        window.findChild<SensorEditionWidget *>()->areaPage()->setAreaCount(3, true);
    }
    window.openCommandLineFile(path);
    if (filesOf(window)->projectFilePath() != path)
        return QStringList();
    auto *edition = window.findChild<SensorEditionWidget *>();
    *areaRows = edition->areaTableModel()->rowCount();
    *step = int(edition->editionType());
    const QString copy = m_work.filePath(copyName);
    prompter.answerFile(copy);
    filesOf(window)->saveAsTriggered();
    return savedLines(copy);
}

void TestProjectOpenModelChange::openedOverAnotherModelAsFromTheWelcomePage_data()
{
    QTest::addColumn<int>("opened");
    QTest::addColumn<int>("shown");
    // The function-window model opens on its plot step; the other on its first form.
    QTest::newRow("RTVQ over VN") << int(SensorTypeInformation::RTVQ)
                                  << int(SensorTypeInformation::VN);
    QTest::newRow("VN over RTVQ") << int(SensorTypeInformation::VN)
                                  << int(SensorTypeInformation::RTVQ);
    // The same pair: the page is reset, not changed to another model.
    QTest::newRow("VN over VN") << int(SensorTypeInformation::VN)
                                << int(SensorTypeInformation::VN);
    QTest::newRow("RTVQ over RTVQ") << int(SensorTypeInformation::RTVQ)
                                    << int(SensorTypeInformation::RTVQ);
}

void TestProjectOpenModelChange::openedOverAnotherModelAsFromTheWelcomePage()
{
    QFETCH(int, opened);
    QFETCH(int, shown);
    using Model = SensorTypeInformation::SensorModel;
    const QString path = newProject(Model(opened), QStringLiteral("project_%1.kzx").arg(opened));
    QVERIFY(!path.isEmpty());
    const QStringList original = savedLines(path);

    int welcomeRows = 0;
    int welcomeStep = -1;
    const QStringList fromWelcome = openAndSave(
        path, Model(opened), true, QStringLiteral("welcome.kzx"), &welcomeRows, &welcomeStep);
    int overRows = 0;
    int overStep = -1;
    const QStringList overOther
        = openAndSave(path, Model(shown), false, QStringLiteral("over.kzx"), &overRows, &overStep);
    QVERIFY(!fromWelcome.isEmpty());
    QCOMPARE(overOther, fromWelcome);
    QCOMPARE(overOther, original);
    // Reference area and the five active ones, on the model's first step.
    QCOMPARE(overRows, 6);
    QCOMPARE(overRows, welcomeRows);
    QCOMPARE(overStep, welcomeStep);
}

VAROLAN_TEST(TestProjectOpenModelChange)
#include "tst_projectopenmodelchange.moc"
