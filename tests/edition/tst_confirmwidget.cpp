/*
 * Drives a confirmation page through its public calls and its named buttons, and checks the tab
 * order, the signals, the sheets it makes on demand and the PDF report it saves. A test hands the
 * page its version, settings and areas, walks General, Function and Area by clicking, then reads
 * back the page's state or the written file. Saving runs against a scripted prompter, so the
 * answers are queued before the output button is clicked and the result is read only after the
 * report has ended. The test functions share one temporary folder member and the remembered start
 * folder, both of which are put right around each run.
 */
#include "../sheets/areasheettesting.h"
#include "platform/currentfolder.h"
#include "reportended.h"
#include "scriptedprompter.h"
#include "settings/sensortypeinformation.h"
#include "testregistry.h"
#include "widgetface.h"

#include "catalogue/pluginsmanager.h"
#include "edition/confirmwidget.h"

#include "areaedit/plotareaform.h"
#include "files/fileareamanager.h"
#include "pdfreport/pdfprojectmanager.h"
#include "pdfreport/reportsaveprogress.h"
#include "settings/generalsetting.h"
#include "settings/safetysensorsettings.h"
#include "sheets/areareportwidget.h"
#include "sheets/functionreportwidget.h"
#include "sheets/generalreportwidget.h"
#include "widgets/operationprogress.h"

#include <QGroupBox>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

using namespace AreaSheetTesting;

namespace {

// The tab buttons and the signals in the order the page emitted them.
struct ConfirmWalk
{
    // The connected lambdas capture this, so a walk has to stay at its own address while the page
    // can emit. Construct it after the page and don't copy it: a copy would get a snapshot of the
    // list while new signals still reached the first object.
    explicit ConfirmWalk(ConfirmWidget &page) : page(page)
    {
        QObject::connect(&page, &ConfirmWidget::allAreasConfirmed,
                         [this] { emitted << QStringLiteral("confirmed"); });
        QObject::connect(&page, &ConfirmWidget::allAreasConfirmInsufficiency,
                         [this] { emitted << QStringLiteral("insufficient"); });
    }
    // Looks the button up by object name. An unknown name gives null, which the callers
    // dereference at once, so a renamed button crashes the test instead of failing a check.
    QToolButton *tab(const char *name) const
    {
        return page.findChild<QToolButton *>(QLatin1String(name));
    }
    // Index in the page's stack: 0 is General, 1 Function and 2 Area, in the order of the tabs.
    int shownSheet() const { return page.findChild<QStackedWidget *>()->currentIndex(); }

    ConfirmWidget &page;
    QStringList emitted;
};

// The dash makes pdftotext write to standard output, so no text file appears in the folder whose
// content the tests count. If the tool doesn't start, the result is an empty string and a search
// in it fails.
QString confirmPdfText(const QString &path)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), { path, QStringLiteral("-") });
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A file that can't be opened and an empty file both give an empty array. Callers therefore
// compare with content that isn't empty, so a missing file can't pass.
QByteArray confirmFileContent(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// QtTest runs the private slots in order of declaration, with init() and cleanup() around each
// test function and around each data row. A new test has to be declared in this section to run at
// all.
class TestConfirmWidget : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void walkReachesTheAreaOnlyThroughTheFunction();
    void verificationStartsAgainWithEachWalk();
    void sheetsMadeLateEqualSheetsMadeAtOnce();
    void sheetModelsChosenByWidgetName();
    void settingsAreShownNotCopied();
    void languageChangeRenamesTheButtons();
    void outputPdfWritesTheReport();
    void cancelledReportKeepsTheEarlierFile();
    void outputPdfTargets_data();
    void outputPdfTargets();

private:
    // Replaced in init(); deleting the old object also removes its folder from disk, with whatever
    // the previous run wrote there.
    QScopedPointer<QTemporaryDir> m_dir;
    // The current folder before any test ran. Saving a report moves the current folder, and the
    // save dialog's proposed path is built from it.
    QString m_startFolder;
};

// A failure here keeps QtTest from running the test functions, so a machine without pdftotext gets
// one clear message. The catalogue is set up before the report manager registers with the plugin
// registry.
void TestConfirmWidget::initTestCase()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QFAIL("pdftotext (poppler-utils) is needed");
    useAreaCatalogue();
    PdfProjectManager::registerWithFileRegistry(PluginsManager::instance());
    m_startFolder = CurrentFolder::path();
}

// Undoes the setup in reverse: the report manager factory is emptied first, then the earlier
// catalogue comes back.
void TestConfirmWidget::cleanupTestCase()
{
    FileAreaManager::setReportManagerFactory(FileAreaManager::ReportManagerFactory());
    restoreCatalogue();
}

// Each data row gets a new empty folder too, which lets the tests compare the whole folder listing
// with the one file they expect.
void TestConfirmWidget::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
}

// A saved report leaves the current folder inside the temporary one. Going back before init()
// deletes that folder keeps the next test from starting in a folder that no longer exists.
void TestConfirmWidget::cleanup()
{
    CurrentFolder::set(m_startFolder);
}

// Two ways to start are covered: a new page, whose Function tab is already enabled, and a page
// after resetTabs(), whose Function tab stays disabled until enableFunctionTab(). In both, the
// Area tab opens only once the Function sheet has been shown.
void TestConfirmWidget::walkReachesTheAreaOnlyThroughTheFunction()
{
    ConfirmWidget page;
    ConfirmWalk walk(page);
    QCOMPARE(walk.shownSheet(), 0);
    QVERIFY(walk.tab("general")->isChecked());
    QVERIFY(walk.tab("function")->isEnabled());
    QVERIFY(!page.isAreaTabEnabled());

    // Entering the step again with the Area tab checked from an earlier visit.
    page.resetTabs();
    page.enableFunctionTab();
    walk.tab("function")->click();
    walk.tab("areaConfig")->click();
    QCOMPARE(walk.shownSheet(), 2);
    // Cleared so that the last entry read below can come only from resetTabs() and not from the
    // clicks before it.
    walk.emitted.clear();
    page.resetTabs();
    QCOMPARE(walk.shownSheet(), 0);
    QVERIFY(walk.tab("general")->isChecked());
    QVERIFY(!walk.tab("function")->isEnabled());
    QVERIFY(!page.isAreaTabEnabled());
    QCOMPARE(walk.emitted.last(), QStringLiteral("insufficient"));

    page.enableFunctionTab();
    QVERIFY(walk.tab("function")->isEnabled());
    QVERIFY(!page.isAreaTabEnabled());
    // From here the list holds two clicks with two entries each. General off and Function on give
    // insufficient twice; Function off gives a third, and Area on gives confirmed. A receiver that
    // acts on the latest signal thus ends on the right state.
    walk.emitted.clear();
    walk.tab("function")->click();
    QCOMPARE(walk.shownSheet(), 1);
    QVERIFY(page.isAreaTabEnabled());
    walk.tab("areaConfig")->click();
    QCOMPARE(walk.shownSheet(), 2);
    // The unchecked button reports first; the newly checked one has the last word.
    QCOMPARE(walk.emitted,
             QStringList({ "insufficient", "insufficient", "insufficient", "confirmed" }));
    walk.tab("general")->click();
    QCOMPARE(walk.shownSheet(), 0);
    QCOMPARE(walk.emitted.last(), QStringLiteral("insufficient"));
}

// Being on the Area tab is not enough for verification: the areas have to be stepped through with
// the sheet's next button. With the area at index 2 disabled, the first press leaves the answer
// false and the second makes it true.
void TestConfirmWidget::verificationStartsAgainWithEachWalk()
{
    SheetAreas areas(4, 0);
    areas.area(2)->setEnabled(false);
    ConfirmWidget page;
    page.setVersionType(shippedVersion(0), SensorTypeInformation::VN);
    page.areaSheet()->areaModel()->setRegionCount(3);
    SafetyData::SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
    page.setSensorSettings(&settings);
    page.setAllAreas(areas.areas());

    page.resetTabs();
    page.enableFunctionTab();
    QVERIFY(!page.allAreasVerified());
    page.areaSheet()->nextButton()->click();
    QVERIFY(!page.allAreasVerified());
    page.areaSheet()->nextButton()->click();
    QVERIFY(page.allAreasVerified());

    // A new walk forgets what the last one showed.
    page.resetTabs();
    page.enableFunctionTab();
    QVERIFY(!page.allAreasVerified());
}

// The sheets are made when first shown or asked for. Made late, each shows what a sheet made
// with the page shows after the same hand-over, and a walk started before the area sheet existed
// still asks for every area.
void TestConfirmWidget::sheetsMadeLateEqualSheetsMadeAtOnce()
{
    SheetAreas areas(4, 0);
    areas.area(2)->setEnabled(false);
    SafetyData::SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
    GeneralSetting info;
    info.setSensorModel(QStringLiteral("ZEB-05VN"));
    info.setSerialNumber(QStringLiteral("SN4711"));
    // One hand-over for every page, so a difference between two pages can come only from when
    // their sheets were made. It ends with resetTabs() and enableFunctionTab(), which start the
    // walk before a late page has an area sheet.
    const auto handOver = [&](ConfirmWidget &page) {
        page.setVersionType(shippedVersion(0), SensorTypeInformation::VN);
        page.setProtectionCount(2);
        page.setSensorSettings(&settings);
        page.setWidgetModel(QJsonArray({ QJsonObject({ { "widget_name", "GeneralModel" } }) }));
        page.changeVersionInfo(info);
        page.setSensorRotation(90);
        page.setSensorFlipped(true);
        page.setZoomLevel(70);
        page.setAllAreas(areas.areas());
        page.resetTabs();
        page.enableFunctionTab();
    };
    ConfirmWidget early;
    // Called for their side effect: asking for a sheet creates it, so this page receives every
    // value of the hand-over with all three sheets in place.
    early.generalSheet();
    early.functionSheet();
    early.areaSheet();
    handOver(early);
    ConfirmWidget late;
    handOver(late);
    // Guards the comparison below. If the hand-over itself created a sheet, both pages would take
    // the same path and the test would prove nothing about late creation.
    QVERIFY(!late.findChild<GeneralReportWidget *>());
    QVERIFY(!late.findChild<FunctionReportWidget *>());
    QVERIFY(!late.findChild<AreaReportWidget *>());
    // The late page's sheet is created by this very call, from the values the page has kept since
    // the hand-over.
    QCOMPARE(widgetFace(late.generalSheet()), widgetFace(early.generalSheet()));
    QCOMPARE(widgetFace(late.functionSheet()), widgetFace(early.functionSheet()));
    QCOMPARE(widgetFace(late.areaSheet()), widgetFace(early.areaSheet()));
    // Checks the plot's values directly, in addition to the faces compared above. Neither page may
    // count as verified yet, although the late one got its area sheet after the walk had started.
    for (ConfirmWidget *page : { &early, &late }) {
        const PlotAreaForm *plot = page->areaSheet()->plot();
        QCOMPARE(plot->sensorRotation(), 90.0);
        QVERIFY(plot->isSensorFlipped());
        QCOMPARE(plot->zoomLevel(), 70);
        QVERIFY(!page->allAreasVerified());
    }
    // An interlock and a muting entry for each of the two protection zones handed over.
    for (const char *entry : { "interlock0", "interlock1", "muting0", "muting1" }) {
        // isVisibleTo() asks whether the box would show if the sheet did. Plain isVisible() would
        // be false here, since neither the sheet nor its page is on screen.
        const auto *box = late.functionSheet()->findChild<QGroupBox *>(QLatin1String(entry));
        QVERIFY2(box && box->isVisibleTo(late.functionSheet()), entry);
    }

    // Shown, the page makes the sheet it shows, and the walk asks for every area.
    ConfirmWidget page;
    handOver(page);
    page.resize(900, 700);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    auto *general = page.findChild<GeneralReportWidget *>();
    QVERIFY(general && general->isVisible());
    // The ethernet group appears because the hand-over names GeneralModel as a widget; without
    // that entry it stays hidden.
    QVERIFY(!general->findChild<QGroupBox *>(QStringLiteral("ethernet"))->isHidden());
    QVERIFY(!page.findChild<FunctionReportWidget *>());
    QVERIFY(!page.findChild<AreaReportWidget *>());
    ConfirmWalk walk(page);
    walk.tab("function")->click();
    auto *function = page.findChild<FunctionReportWidget *>();
    QVERIFY(function && function->isVisible());
    QVERIFY(!general->isVisible());
    walk.tab("areaConfig")->click();
    auto *sheet = page.findChild<AreaReportWidget *>();
    QVERIFY(sheet && sheet->isVisible());
    // The signal and the verification are separate: confirmed is emitted as soon as the Area tab
    // is checked, while allAreasVerified() still waits for the two presses of the next button.
    QCOMPARE(walk.emitted.last(), QStringLiteral("confirmed"));
    QVERIFY(!page.allAreasVerified());
    sheet->nextButton()->click();
    QVERIFY(!page.allAreasVerified());
    sheet->nextButton()->click();
    QVERIFY(page.allAreasVerified());
}

// The ethernet group of the general sheet serves as the visible sign that the general model was
// chosen. isHidden() reads the group's own flag, so the page needn't be shown.
void TestConfirmWidget::sheetModelsChosenByWidgetName()
{
    SafetyData::SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
    ConfirmWidget page;
    page.setSensorSettings(&settings);
    auto *ethernet = page.generalSheet()->findChild<QGroupBox *>(QStringLiteral("ethernet"));
    QVERIFY(ethernet && ethernet->isHidden());

    // None of the three entries may count: another widget's name, the right sort of name under the
    // wrong key, and a number where an object belongs. The last also shows that a malformed entry
    // is passed over without harm.
    page.setWidgetModel(QJsonArray({ QJsonObject({ { "widget_name", "functionmodel" } }),
                                     QJsonObject({ { "name", "generalmodel" } }), 3 }));
    QVERIFY(ethernet->isHidden());
    // Spaces around the name are ignored, so this entry does match.
    page.setWidgetModel(QJsonArray({ QJsonObject({ { "widget_name", "  GeneralModel " } }) }));
    QVERIFY(!ethernet->isHidden());
}

// The page reads the settings object at the time of each question and keeps no copy, so an edit
// made after setSensorSettings() shows without a second call.
void TestConfirmWidget::settingsAreShownNotCopied()
{
    ConfirmWidget page;
    QCOMPARE(page.configurationID(), QString());
    QScopedPointer<SafetyData::SafetySensorSettings> settings(
        new SafetyData::SafetySensorSettings(nullptr, SensorTypeInformation::VN));
    settings->generalSetting()->setConfigurationID(QStringLiteral("12345678"));
    settings->generalSetting()->setConfigurationIDNotFull(QStringLiteral("1234"));
    page.setSensorSettings(settings.data());
    QCOMPARE(page.configurationID(), QStringLiteral("12345678"));
    QCOMPARE(page.configurationIDNotFull(), QStringLiteral("1234"));
    settings->generalSetting()->setConfigurationID(QStringLiteral("87654321"));
    QCOMPARE(page.configurationID(), QStringLiteral("87654321"));

    // A configuration deleted by its owner leaves the page showing its own defaults.
    settings.reset();
    QVERIFY(page.sensorSettings());
    QCOMPARE(page.configurationID(), QString());
    // Makes the function sheet after its settings are gone. It has to be built from the page's
    // defaults, and any use of the deleted object would show here.
    page.findChild<QToolButton *>(QStringLiteral("function"))->click();
}

namespace {
// Marks every text of the page's own context.
class ConfirmMarkingTranslator : public QTranslator
{
public:
    // A QTranslator without loaded data reports itself as empty, and installTranslator() then
    // sends no language change. Returning false makes the installation take effect.
    bool isEmpty() const override { return false; }
    // Brackets mark a text that went through translation: General becomes [General]. For other
    // contexts the null string tells Qt to go on looking and finally use the source text.
    QString translate(const char *context, const char *source, const char * = nullptr,
                      int = -1) const override
    {
        return QByteArray(context) == "ConfirmWidget"
            ? QStringLiteral("[") + QString::fromUtf8(source) + QStringLiteral("]")
            : QString();
    }
};
} // namespace

void TestConfirmWidget::languageChangeRenamesTheButtons()
{
    ConfirmWidget page;
    ConfirmMarkingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    // The application posts the language change to its top-level widgets instead of sending it
    // directly, so the queue has to be emptied before the button texts are read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QStringList texts;
    for (const char *name : { "general", "function", "areaConfig" })
        texts << page.findChild<QToolButton *>(QLatin1String(name))->text();
    texts << page.findChild<QPushButton *>(QStringLiteral("outputPDF"))->text();
    // Removed before the comparison, because a failing QCOMPARE returns at once and would leave a
    // translator that is about to be destroyed installed for the tests that follow.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(texts, QStringList({ "[General]", "[Function]", "[Area]", "[Output PDF]" }));
}

// Follows one report from the click to the file: the dialog's proposal, the suffix added to the
// chosen name, the closing message, the text in the PDF, and the state the page keeps afterwards.
void TestConfirmWidget::outputPdfWritesTheReport()
{
    SheetAreas areas(3, 0);
    ConfirmWidget page;
    page.setVersionType(shippedVersion(0), SensorTypeInformation::VN);
    SafetyData::SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
    page.setSensorSettings(&settings);
    page.setAllAreas(areas.areas());
    page.setProtectionCount(2);
    GeneralSetting info;
    info.setSensorModel(QStringLiteral("ZEB-05VN"));
    info.setFirmwareVersion(QStringLiteral("02.04.05"));
    info.setSerialNumber(QStringLiteral("SN4711"));
    page.changeVersionInfo(info);

    ScriptedPrompter prompter;
    // Chosen without a suffix, so the page has to add .pdf: report becomes report.pdf.
    prompter.answerFile(m_dir->filePath(QStringLiteral("report")));
    page.findChild<QPushButton *>(QStringLiteral("outputPDF"))->click();
    QVERIFY(reportEnded(page.reportProgress()));

    const QString written = m_dir->filePath(QStringLiteral("report.pdf"));
    QCOMPARE(prompter.savesAsked().size(), 1);
    QCOMPARE(prompter.savesAsked().at(0).caption, QStringLiteral("Save project report"));
    QCOMPARE(prompter.savesAsked().at(0).folder,
             m_startFolder + QStringLiteral("/Report file.pdf"));
    QCOMPARE(prompter.savesAsked().at(0).filter, QStringLiteral("Report File (*.pdf)"));
    QCOMPARE(prompter.askedTexts(), QStringList({ "Report file was saved." }));
    QVERIFY(confirmFileContent(written).startsWith("%PDF-"));
    // changeVersionInfo() came after setSensorSettings(), and its values end up in the caller's
    // own settings object, since the page works on that object.
    QCOMPARE(settings.generalSetting()->sensorModel(), QStringLiteral("ZEB-05VN"));
    QCOMPARE(settings.generalSetting()->firmwareVersion(), QStringLiteral("02.04.05"));
    QCOMPARE(settings.generalSetting()->serialNumber(), QStringLiteral("SN4711"));
    QVERIFY(confirmPdfText(written).contains(QStringLiteral("SN4711")));
    // The report's writer is made for the first report: what the page was given before reaches it.
    const auto *writer = page.findChild<FileAreaManager *>();
    QVERIFY(writer);
    for (const ProjectManager *manager : writer->managers()) {
        QCOMPARE(manager->protectionCount(), 2);
        QCOMPARE(manager->allAreas(), areas.areas());
    }
    QCOMPARE(page.windowFilePath(), written);
    // The folder of the saved report becomes the current folder, which is why cleanup() has to set
    // it back.
    QCOMPARE(CurrentFolder::path(), QFileInfo(written).absolutePath());
    // Hidden files are listed as well, so a temporary file left by the writer would make the
    // comparison fail.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden),
             QStringList({ "report.pdf" }));
}

// Cancel on the progress panel while the pictures arrive: the earlier report stays as it was,
// nothing else is left in the folder, and no message follows (the user asked for it).
void TestConfirmWidget::cancelledReportKeepsTheEarlierFile()
{
    SheetAreas areas(3, 0);
    ConfirmWidget page;
    page.setVersionType(shippedVersion(0), SensorTypeInformation::VN);
    SafetyData::SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
    page.setSensorSettings(&settings);
    page.setAllAreas(areas.areas());
    const QString path = m_dir->filePath(QStringLiteral("report.pdf"));
    QFile earlier(path);
    QVERIFY(earlier.open(QIODevice::WriteOnly));
    earlier.write("%PDF-earlier");
    earlier.close();

    bool clicked = false;
    // Presses Cancel once, at the first progress strictly between 0 and 90. At 0 the work has not
    // got going, and from 90 on it may be too late for a cancel to matter; a step to 35, for
    // example, triggers it.
    connect(page.reportProgress(), &ReportSaveProgress::progressChanged, this, [&](int percent) {
        if (clicked || percent == 0 || percent >= 90)
            return;
        clicked = true;
        page.reportProgress()
            ->panel()
            ->findChild<QPushButton *>(QStringLiteral("CancelBtn"))
            ->click();
    });
    ScriptedPrompter prompter;
    prompter.answerFile(path);
    page.findChild<QPushButton *>(QStringLiteral("outputPDF"))->click();
    QVERIFY(reportEnded(page.reportProgress()));
    // Without this check the test could pass with no cancel at all, if progress jumped from 0
    // straight to 90 or more.
    QVERIFY(clicked);
    QVERIFY(page.reportProgress()->wasCanceled());
    QCOMPARE(prompter.askedTexts(), QStringList());
    QCOMPARE(confirmFileContent(path), QByteArray("%PDF-earlier"));
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden),
             QStringList({ "report.pdf" }));
}

// Paths are relative to the temporary folder. An empty chosen name stands for a dismissed dialog,
// a trailing slash in existing asks for a folder, 0 as the answer means no question is expected,
// and an empty written means no report may appear.
void TestConfirmWidget::outputPdfTargets_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("existing");
    QTest::addColumn<int>("replaceAnswer");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QStringList>("texts");
    // The page's file path afterwards: the name the report was meant for.
    QTest::addColumn<QString>("target");

    const QString saved = QStringLiteral("Report file was saved.");
    const QString failed = QStringLiteral("Report file could not be saved.");
    const QString replace = QStringLiteral("%1 already exists.\nDo you want to replace it?");
    QTest::newRow("cancelled") << QString() << QString() << 0 << QString() << QStringList()
                               << QString();
    // The suffix is compared without regard to case, so r.PDF does not become r.PDF.pdf.
    QTest::newRow("suffix in capitals kept")
        << "r.PDF" << QString() << 0 << "r.PDF" << QStringList({ saved }) << "r.PDF";
    // The page asks nothing here, since the chosen name already is the file's full name and
    // replacing it is left to the file dialog.
    QTest::newRow("chosen file replaced")
        << "r.pdf"
        << "r.pdf" << 0 << "r.pdf" << QStringList({ saved }) << "r.pdf";
    // The dialog saw only r, so the page has to ask about r.pdf itself. After No the file stays,
    // yet r.pdf is still the page's file path.
    QTest::newRow("appended name hits a file, kept")
        << "r"
        << "r.pdf" << int(QMessageBox::No) << QString() << QStringList({ replace }) << "r.pdf";
    // Only .pdf counts as a suffix: r.txt is extended to r.txt.pdf and not turned into r.pdf.
    QTest::newRow("appended name hits a file, replaced")
        << "r.txt"
        << "r.txt.pdf" << int(QMessageBox::Yes) << "r.txt.pdf" << QStringList({ replace, saved })
        << "r.txt.pdf";
    QTest::newRow("target is a folder")
        << "d.pdf"
        << "d.pdf/" << 0 << QString() << QStringList({ failed }) << "d.pdf";
    QTest::newRow("missing folder")
        << "none/r.pdf" << QString() << 0 << QString() << QStringList({ failed }) << "none/r.pdf";
}

// What the dialog's answer writes; an existing file changes only when the new report is
// complete and the user agreed to replace it.
void TestConfirmWidget::outputPdfTargets()
{
    QFETCH(QString, chosen);
    QFETCH(QString, existing);
    QFETCH(int, replaceAnswer);
    QFETCH(QString, written);
    QFETCH(QStringList, texts);
    QFETCH(QString, target);

    const QByteArray old("old report");
    if (existing.endsWith(QLatin1Char('/'))) {
        QVERIFY(QDir(m_dir->path()).mkpath(existing));
        // A file inside the folder, looked for again at the end, shows that the failed save left
        // the folder and its content alone.
        QFile kept(m_dir->filePath(existing + "kept"));
        QVERIFY(kept.open(QIODevice::WriteOnly));
    } else if (!existing.isEmpty()) {
        QFile file(m_dir->filePath(existing));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(old);
    }
    SheetAreas areas(2, 0);
    ConfirmWidget page;
    page.setVersionType(shippedVersion(0), SensorTypeInformation::VN);
    page.setAllAreas(areas.areas());
    ScriptedPrompter prompter;
    prompter.answerFile(chosen.isEmpty() ? QString() : m_dir->filePath(chosen));
    // Queued only for rows that expect the question.
    if (replaceAnswer)
        prompter.answerMessage(QMessageBox::StandardButton(replaceAnswer));
    page.findChild<QPushButton *>(QStringLiteral("outputPDF"))->click();
    QVERIFY(reportEnded(page.reportProgress()));

    // The expected question contains the full path, which is known only now that the temporary
    // folder exists. Texts without a placeholder stay as they are.
    for (QString &text : texts) {
        if (text.contains(QLatin1String("%1")))
            text = text.arg(m_dir->filePath(existing));
    }
    QCOMPARE(prompter.askedTexts(), texts);
    // A row that replaces a file is checked here by its new content; where existing and written
    // differ, the old bytes are compared below instead.
    if (!written.isEmpty())
        QVERIFY(confirmFileContent(m_dir->filePath(written)).startsWith("%PDF-"));
    if (existing.endsWith(QLatin1Char('/')))
        QVERIFY(QFileInfo(m_dir->filePath(existing + "kept")).isFile());
    else if (!existing.isEmpty() && existing != written)
        QCOMPARE(confirmFileContent(m_dir->filePath(existing)), old);
    // The path is set even when the save failed or the user refused to replace the file; only a
    // dismissed dialog leaves it empty.
    QCOMPARE(page.windowFilePath(), target.isEmpty() ? QString() : m_dir->filePath(target));
    // Nothing is left behind beside the report.
    QStringList files = QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden);
    // What remains after taking out the prepared file and the report must be nothing. The folder
    // row needs no removal, because the listing holds files only.
    files.removeAll(existing);
    files.removeAll(written);
    QCOMPARE(files, QStringList());
}

// The test class is declared in a source file, so its moc output has to be included here, after
// the full declaration, for the slots to be known to Qt.
VAROLAN_TEST(TestConfirmWidget)
#include "tst_confirmwidget.moc"
