#include "../files/projectfiletesting.h"
#include "mainwindow.h"
#include "mainwindowui.h"
#include "recordingpages.h"
#include "scriptedprompter.h"
#include "testregistry.h"
#include "varolanresources.h"
#include "windowform.h"

#include "catalogue/pluginsmanager.h"
#include "settingfields/modelselectionwidget.h"
#include "settings/safetysensorsettings.h"

#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// The recording pages, but the configuration page the program really builds.
class ProjectEditionPageFactory : public RecordingPageFactory
{
public:
    SensorEditionWidget *createEditionPage(QWidget *parent) override
    {
        return MainWindowPageFactory::createEditionPage(parent);
    }
};

// The lines of a saved project before its trailer, and whether they were scrambled.
QStringList projectLines(const QString &path, bool *scrambled)
{
    *scrambled
        = !ProjectFileTesting::decodedLines(path, false).contains(QStringLiteral("[General]"));
    QStringList lines = ProjectFileTesting::decodedLines(path, *scrambled);
    return lines.mid(0, lines.indexOf(QStringLiteral("[CRC]")));
}

// The value of the first line of that key.
QString lineValue(const QStringList &lines, const QString &key)
{
    for (const QString &line : lines) {
        if (line.startsWith(key + QLatin1Char('=')))
            return line.mid(key.size() + 1);
    }
    return QString();
}

void setLineValue(QStringList &lines, const QString &key, const QString &value)
{
    for (QString &line : lines) {
        if (line.startsWith(key + QLatin1Char('='))) {
            line = key + QLatin1Char('=') + value;
            return;
        }
    }
    QFAIL(qPrintable(key));
}
} // namespace

// A project file may carry values no editor shows and no sensor takes. Opened, each comes to
// the nearest value in range and the warning after the open names it; what is then written
// holds values in range only.
class TestOutOfRangeProject : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase() { PluginsManager::instance()->setModelAndVersion(0, -1); }
    void openedValuesComeIntoRange();

private:
    QTemporaryDir m_settings;
    QTemporaryDir m_work;
};

void TestOutOfRangeProject::initTestCase()
{
    initVarolanResources();
    QStandardPaths::setTestModeEnabled(true);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settings.path());
}

void TestOutOfRangeProject::openedValuesComeIntoRange()
{
    ScriptedPrompter prompter;
    ProjectEditionPageFactory pages;
    MainWindow window(nullptr, nullptr, &pages);
    window.show();
    modelSelectorOf(window)->setModelSelection(SensorTypeInformation::VN);
    filesOf(window)->welcomeNewTriggered();
    WindowForm(window)->mode->setConfigurationChecked(true, true);
    const QString path = m_work.filePath(QStringLiteral("outside.kzx"));
    prompter.answerFile(path);
    filesOf(window)->saveAsTriggered();
    QCOMPARE(filesOf(window)->projectFilePath(), path);

    bool scrambled = false;
    QStringList lines = projectLines(path, &scrambled);
    const QString userName = QStringLiteral("Jo\001") + QString(197, QLatin1Char('n'));
    setLineValue(lines, QStringLiteral("Tolerance"), QStringLiteral("1000000"));
    setLineValue(lines, QStringLiteral("INTERLOCK0 Delay"), QStringLiteral("9999999"));
    setLineValue(lines, QStringLiteral("MUTING0 MaximumMutingPeriod"), QStringLiteral("-5"));
    setLineValue(lines, QStringLiteral("FsoeSlaveAddress"), QStringLiteral("999"));
    setLineValue(lines, QStringLiteral("User Name"), userName);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(ProjectFileTesting::writeAll(path, ProjectFileTesting::projectText(lines, scrambled)));

    const int asked = prompter.asked().size();
    window.openCommandLineFile(path);
    QCOMPARE(filesOf(window)->projectFilePath(), path);
    const QString cut = QStringLiteral("Jo") + QString(126, QLatin1Char('n'));
    QCOMPARE(prompter.askedTexts().mid(asked),
             QStringList(QStringLiteral(
                 "The file does not support the current setting.\n"
                 "  - Interlock 1 delay: 9999999 is modified to 5.\n"
                 "  - Muting 1 maximum muting period: -5 is modified to 0.\n"
                 "  - Reference monitor tolerance: 1000000 is modified to 10000.\n"
                 "  - FSoE address: 999 is modified to 1.\n"
                 "  - User name: \"Jo\uFFFDnnnnnnnnnnnnnnnnnnnnn...\" (200 characters) is "
                 "modified to \"Jonnnnnnnnnnnnnnnnnnnnnn...\" (128 characters).")));

    // What the configuration page writes, to a file or to a sensor, is in range.
    const SafetyData::SafetySensorSettings *collected
        = window.findChild<SensorEditionWidget *>()->collectSettings();
    QCOMPARE(collected->referenceMonitorSetting()->tolerance(), 10000);
    QCOMPARE(collected->interlockSetting(0)->delay(), 5);
    QCOMPARE(collected->mutingSetting(0)->maximumMutingPeriod(), 0);
    QCOMPARE(collected->generalSetting()->slaveAddress(), 1);
    QCOMPARE(collected->generalSetting()->userName(), cut);
    const QString copy = m_work.filePath(QStringLiteral("inside.kzx"));
    prompter.answerFile(copy);
    filesOf(window)->saveAsTriggered();
    const QStringList saved = projectLines(copy, &scrambled);
    QCOMPARE(lineValue(saved, QStringLiteral("Tolerance")), QStringLiteral("10000"));
    QCOMPARE(lineValue(saved, QStringLiteral("INTERLOCK0 Delay")), QStringLiteral("5"));
    QCOMPARE(lineValue(saved, QStringLiteral("MUTING0 MaximumMutingPeriod")), QStringLiteral("0"));
    QCOMPARE(lineValue(saved, QStringLiteral("FsoeSlaveAddress")), QStringLiteral("1"));
    QCOMPARE(lineValue(saved, QStringLiteral("User Name")), cut);

    // Saved, nothing is left to save: Open asks no question first.
    const int questions = prompter.askedTexts().size();
    filesOf(window)->openTriggered();
    QCOMPARE(prompter.askedTexts().size(), questions);
}

VAROLAN_TEST(TestOutOfRangeProject)
#include "tst_outofrangeproject.moc"
