#include "../files/projectfiletesting.h"
#include "mainwindow.h"
#include "mainwindowui.h"
#include "recordingpages.h"
#include "scriptedprompter.h"
#include "testregistry.h"
#include "varolanresources.h"
#include "windowform.h"

#include "areaedit/areaeditionwidget.h"
#include "catalogue/abstractcheckunsupportsettings.h"
#include "catalogue/pluginsmanager.h"
#include "catalogue/settingfieldranges.h"
#include "edition/sensoreditionwidget.h"
#include "settingfields/modelselectionwidget.h"
#include "settings/safetysensorsettings.h"
#include "widgets/operationprogress.h"

#include <algorithm>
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

// The project of the window written again with these lines and opened as the command line
// opens it: what the open asked, joined; "not opened" when the window did not take the file.
QString askedWhenOpened(MainWindow &window, ScriptedPrompter &prompter, const QStringList &lines,
                        bool scrambled)
{
    const QString path = filesOf(window)->projectFilePath();
    if (!ProjectFileTesting::writeAll(path, ProjectFileTesting::projectText(lines, scrambled)))
        return QStringLiteral("not written");
    const int asked = prompter.asked().size();
    window.openCommandLineFile(path);
    if (filesOf(window)->projectFilePath() != path)
        return QStringLiteral("not opened");
    return prompter.askedTexts().mid(asked).join(QLatin1Char('|'));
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

using LineValues = QVector<QPair<QString, QString>>;
Q_DECLARE_METATYPE(LineValues)

// A project file may carry values no editor shows and no sensor takes. Opened, each comes to
// the nearest value in range and the warning after the open names it; the editors show what
// the page then collects, and what is written holds values in range only.
class TestOutOfRangeProject : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase() { PluginsManager::instance()->setModelAndVersion(0, -1); }
    void openedValuesComeIntoRange_data();
    void openedValuesComeIntoRange();
    void longAreaSequenceIsCut();
    void laserOffAreaOfNoneStaysAsRead();

private:
    // A new project of the model saved as the file of that name: its lines before the
    // trailer, empty when it was not saved.
    QStringList savedNewProject(MainWindow &window, ScriptedPrompter &prompter, int model,
                                const QString &name, bool *scrambled);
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

void TestOutOfRangeProject::openedValuesComeIntoRange_data()
{
    QTest::addColumn<int>("model");
    // The lines put into the file and the values the page then holds and saves.
    QTest::addColumn<LineValues>("found");
    QTest::addColumn<LineValues>("now");
    QTest::addColumn<QStringList>("named");
    // The fields named that no editor of the pair shows.
    QTest::addColumn<QStringList>("unshown");
    const QString userName = QStringLiteral("Jo\001") + QString(197, QLatin1Char('n'));
    const QString cut = QStringLiteral("Jo") + QString(48, QLatin1Char('n'));
    const QString userNameLine
        = QStringLiteral("User name: \"Jo\uFFFDnnnnnnnnnnnnnnnnnnnnn...\" (200 characters) is "
                         "modified to \"Jonnnnnnnnnnnnnnnnnnnnnn...\" (50 characters).");
    QTest::newRow("VN")
        << int(SensorTypeInformation::VN)
        << LineValues { { "Tolerance", "1000000" },
                        { "INTERLOCK0 Delay", "9999999" },
                        { "MUTING0 MaximumMutingPeriod", "-5" },
                        { "FsoeSlaveAddress", "999" },
                        { "DetectionObjectMinWidth", "9999" },
                        { "User Name", userName } }
        << LineValues { { "Tolerance", "10000" },
                        { "INTERLOCK0 Delay", "5" },
                        { "MUTING0 MaximumMutingPeriod", "0" },
                        { "FsoeSlaveAddress", "1" },
                        { "DetectionObjectMinWidth", "2" },
                        { "User Name", cut } }
        << QStringList { QStringLiteral("Interlock 1 delay: 9999999 is modified to 6 sec."),
                         QStringLiteral("Muting 1 maximum muting period: -5 is modified to 1 min."),
                         QStringLiteral("Reference monitor tolerance: 1000000 [mm] is modified "
                                        "to 10000 [mm]."),
                         QStringLiteral("FSoE address: 999 is modified to 1."),
                         // The width the areas share, which the sensing width follows.
                         QStringLiteral("Minimum detection width: 9999 is modified to 70 mm."),
                         userNameLine }
        << QStringList();
    QTest::newRow("VNQ")
        << int(SensorTypeInformation::VNQ) << LineValues { { "TCPretransmissonTime", "7000" },
                                                           { "AreaSwitchDelay", "99" },
                                                           { "ContamiWarning", "7" },
                                                           { "ActiveAreas", "999" },
                                                           { "LaserOffModeAreaNumber", "999" },
                                                           { "ResponseTime", "99" },
                                                           { "EDM0 On Delay", "9" },
                                                           { "EDM1 Off Delay", "-3" },
                                                           { "CurrentDevice", "999" },
                                                           { "User Name", userName } }
        << LineValues { { "TCPretransmissonTime", "250" }, { "AreaSwitchDelay", "4" },
                        { "ContamiWarning", "2" },         { "ActiveAreas", "1" },
                        { "LaserOffModeAreaNumber", "0" }, { "ResponseTime", "67" },
                        { "EDM0 On Delay", "2" },          { "EDM1 Off Delay", "0" },
                        { "CurrentDevice", "3" },          { "User Name", cut } }
        << QStringList { QStringLiteral("Master/slave device: 999 is modified to Slave 3."),
                         QStringLiteral("TCP retransmission time: 7000 is modified to 250."),
                         // With the coupling off, as New leaves it, a slave device keeps a
                         // delay of its own.
                         QStringLiteral("Area input delay: 99 is modified to 2 sec."),
                         QStringLiteral("Contamination warning: 7 is modified to High."),
                         // No more than the areas the file holds.
                         QStringLiteral("Active areas: 999 is modified to 1."),
                         QStringLiteral("Laser off area: Area 1000 is modified to Area 1."),
                         QStringLiteral("Reference monitor response time: 99 is modified to 2030 ms."),
                         QStringLiteral("EDM 1 on delay: 9 is modified to 300 ms."),
                         QStringLiteral("EDM 2 off delay: -3 is modified to 300 ms."),
                         userNameLine }
        << QStringList { QStringLiteral("Reference monitor response time"),
                         QStringLiteral("Laser off area") };
    // The encoder's values are bounded while it is used; a configuration whose encoder has no
    // pattern is not saved.
    QTest::newRow("VNQ encoder")
        << int(SensorTypeInformation::VNQ)
        << LineValues { { "ENCODERINPUT", "1" },
                        { "ErrorTolerance", "200" },
                        { "EncoderPulse", "-7,2000,50,50" } }
        << LineValues()
        << QStringList { QStringLiteral("Encoder 1/2 tolerance: 200 [%] is modified to 80 [%]."),
                         QStringLiteral(
                             "Encoder 1 pulse count: -7 [count/cm] is modified to 50 [count/cm]."),
                         QStringLiteral("Encoder 2 pulse count: 2000 [count/cm] is modified to "
                                        "1000 [count/cm].") }
        << QStringList();
    // Off, the encoder's values are hidden but kept, and written: they are bounded all the
    // same, and the file saved again holds them in range.
    QTest::newRow("VNQ encoder off")
        << int(SensorTypeInformation::VNQ)
        << LineValues { { "ENCODERINPUT", "0" },
                        { "ErrorTolerance", "99999" },
                        { "EncoderPulse", "-7,100,100,100" } }
        << LineValues { { "ENCODERINPUT", "0" },
                        { "ErrorTolerance", "80" },
                        { "EncoderPulse", "50,100,100,100" } }
        << QStringList { QStringLiteral("Encoder 1/2 tolerance: 99999 [%] is modified to 80 [%]."),
                         QStringLiteral(
                             "Encoder 1 pulse count: -7 [count/cm] is modified to 50 [count/cm].") }
        << QStringList { QStringLiteral("Encoder 1/2 tolerance"),
                         QStringLiteral("Encoder 1 pulse count") };
}

void TestOutOfRangeProject::openedValuesComeIntoRange()
{
    QFETCH(int, model);
    QFETCH(LineValues, found);
    QFETCH(LineValues, now);
    QFETCH(QStringList, named);
    QFETCH(QStringList, unshown);
    ScriptedPrompter prompter;
    ProjectEditionPageFactory pages;
    MainWindow window(nullptr, nullptr, &pages);
    window.show();
    modelSelectorOf(window)->setModelSelection(SensorTypeInformation::SensorModel(model));
    filesOf(window)->welcomeNewTriggered();
    WindowForm(window)->mode->setConfigurationChecked(true, true);
    const QString tag
        = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'));
    const QString path = m_work.filePath(tag + QStringLiteral("-outside.kzx"));
    prompter.answerFile(path);
    filesOf(window)->saveAsTriggered();
    QCOMPARE(filesOf(window)->projectFilePath(), path);

    bool scrambled = false;
    QStringList lines = projectLines(path, &scrambled);
    for (const auto &line : found)
        setLineValue(lines, line.first, line.second);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(ProjectFileTesting::writeAll(path, ProjectFileTesting::projectText(lines, scrambled)));

    const int asked = prompter.asked().size();
    // The load's panel is gone when the warning about it shows.
    bool panelWithWarning = false;
    prompter.whileMessageShows([&](const ScriptedPrompter::Asked &) {
        panelWithWarning = panelWithWarning || sessionOf(window)->progressPanel()->isVisible();
    });
    window.openCommandLineFile(path);
    QVERIFY(!panelWithWarning);
    QCOMPARE(filesOf(window)->projectFilePath(), path);
    QStringList warning = { QStringLiteral("The file does not support the current setting.") };
    for (const QString &line : named)
        warning << QStringLiteral("  - ") + line;
    QCOMPARE(prompter.askedTexts().mid(asked), QStringList(warning.join(QLatin1Char('\n'))));

    // The editors show what the configuration page writes, to a file or to a sensor.
    auto *page = window.findChild<SensorEditionWidget *>();
    const std::unique_ptr<SafetyData::SafetySensorSettings> collected = page->collectSettings();
    const SettingFieldRanges &ranges
        = page->areaPage()->profile().unSupportChecker()->fieldRanges();
    for (const SettingFieldRanges::NumberField &field : ranges.numberFields()) {
        const QString title = field.title();
        const bool corrected
            = std::any_of(named.cbegin(), named.cend(), [&title](const QString &line) {
                  return line.startsWith(title + QLatin1Char(':'));
              });
        int shown = 0;
        int written = 0;
        if (corrected && !unshown.contains(title) && field.read(*page->shownSettings(), &shown)
            && field.read(*collected, &written))
            QVERIFY2(shown == written, qPrintable(title));
    }
    if (now.isEmpty())
        return;
    const QString copy = m_work.filePath(tag + QStringLiteral("-inside.kzx"));
    prompter.answerFile(copy);
    filesOf(window)->saveAsTriggered();
    const QStringList saved = projectLines(copy, &scrambled);
    for (const auto &line : now)
        QCOMPARE(lineValue(saved, line.first), line.second);

    // Saved, nothing is left to save: Open asks no question first.
    const int questions = prompter.askedTexts().size();
    filesOf(window)->openTriggered();
    QCOMPARE(prompter.askedTexts().size(), questions);
}

QStringList TestOutOfRangeProject::savedNewProject(MainWindow &window, ScriptedPrompter &prompter,
                                                   int model, const QString &name, bool *scrambled)
{
    window.show();
    modelSelectorOf(window)->setModelSelection(SensorTypeInformation::SensorModel(model));
    filesOf(window)->welcomeNewTriggered();
    WindowForm(window)->mode->setConfigurationChecked(true, true);
    const QString path = m_work.filePath(name);
    prompter.answerFile(path);
    filesOf(window)->saveAsTriggered();
    if (filesOf(window)->projectFilePath() != path)
        return QStringList();
    return projectLines(path, scrambled);
}

// A file may list more area sequence lines than the model has areas (one of 20,984 lines
// kept the page busy for minutes): the open keeps one line an area, names the cut, and the
// configuration page takes the rest at once.
void TestOutOfRangeProject::longAreaSequenceIsCut()
{
    constexpr int Lines = 20984;
    // The areas a VN holds.
    constexpr int areas = 128;
    ScriptedPrompter prompter;
    ProjectEditionPageFactory pages;
    MainWindow window(nullptr, nullptr, &pages);
    bool scrambled = false;
    QStringList lines = savedNewProject(window, prompter, SensorTypeInformation::VN,
                                        QStringLiteral("sequence.kzx"), &scrambled);
    QVERIFY(!lines.isEmpty());
    const int section = lines.indexOf(QStringLiteral("[AreaSequence]"));
    QVERIFY(section >= 0);
    int end = section + 1;
    while (end < lines.size() && !lines.at(end).startsWith(QLatin1Char('[')))
        ++end;
    QStringList sequence = { QStringLiteral("AREASEQUENCE=1") };
    for (int line = 0; line < Lines; ++line)
        sequence << QStringLiteral("AreaSequenceId=%1:AreaSequenceTable=%2")
                        .arg(line)
                        .arg((line + 1) % areas);
    lines = lines.mid(0, section + 1) + sequence + lines.mid(end);
    QCOMPARE(askedWhenOpened(window, prompter, lines, scrambled),
             QStringLiteral("The file does not support the current setting.\n"
                            "  - Area sequence rows: %1 is modified to %2.")
                 .arg(Lines)
                 .arg(areas));
    const QVector<AreaSequenceDestination> kept
        = pagesOf(window)->edition()->collectSettings()->areaSequenceSetting()->destination();
    QVERIFY(kept.size() <= areas);
}

// With the laser-off mode off, the laser-off area -1 says there is none: opened, it is no
// value out of range, and the project keeps it.
void TestOutOfRangeProject::laserOffAreaOfNoneStaysAsRead()
{
    ScriptedPrompter prompter;
    ProjectEditionPageFactory pages;
    MainWindow window(nullptr, nullptr, &pages);
    bool scrambled = false;
    QStringList lines = savedNewProject(window, prompter, SensorTypeInformation::VNQ,
                                        QStringLiteral("laseroff.kzx"), &scrambled);
    QVERIFY(!lines.isEmpty());
    setLineValue(lines, QStringLiteral("LaserOffModeEnable"), QStringLiteral("0"));
    setLineValue(lines, QStringLiteral("LaserOffModeAreaNumber"), QStringLiteral("-1"));
    QCOMPARE(askedWhenOpened(window, prompter, lines, scrambled), QString());
    const QString copy = m_work.filePath(QStringLiteral("laseroff-saved.kzx"));
    prompter.answerFile(copy);
    filesOf(window)->saveAsTriggered();
    const QStringList saved = projectLines(copy, &scrambled);
    QCOMPARE(lineValue(saved, QStringLiteral("LaserOffModeEnable")), QStringLiteral("0"));
    QCOMPARE(lineValue(saved, QStringLiteral("LaserOffModeAreaNumber")), QStringLiteral("-1"));
}

VAROLAN_TEST(TestOutOfRangeProject)
#include "tst_outofrangeproject.moc"
