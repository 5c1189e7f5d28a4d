/*
 * Drives whole report pages without a sensor and checks what they show, save and hand on. A
 * factory set once makes the PDF output use RecordingPdfManager; its records are static, so a slot
 * can read them after the save without holding the manager. A slot that saves creates a
 * ScriptedPrompter and queues its answer before the click, then waits with reportEnded before it
 * checks anything. The record and the temporary folder are renewed for each run, and the current
 * folder is put back after it. The closing slots give the same calls to pages whose sheet or tab
 * comes into being at different times, and compare the results.
 */
#include "areaedit/plotareaform.h"
#include "areas/abstractregionfactory.h"
#include "areas/areaactionmenu.h"
#include "areas/areatablemodel.h"
#include "areas/areatableview.h"
#include "catalogue/pluginsmanager.h"
#include "files/fileareamanager.h"
#include "pdfreport/reportsaveprogress.h"
#include "platform/currentfolder.h"
#include "reportended.h"
#include "reportmode/abstractdetectionlogmodel.h"
#include "reportmode/detectionlogreportwidget.h"
#include "reportmode/detectionlogview.h"
#include "reportmode/reportwidget.h"
#include "scriptedprompter.h"
#include "settings/encoderinputsetting.h"
#include "settings/generalsetting.h"
#include "settings/ipaddresssetting.h"
#include "settings/referencemonitorsetting.h"
#include "settings/safetysensorsettings.h"
#include "settings/sensortypeinformation.h"
#include "sheets/areareportwidget.h"
#include "sheets/generalreportwidget.h"
#include "sheets/reportvariabletableview.h"
#include "testregistry.h"
#include "waituntil.h"
#include "widgetface.h"
#include "widgets/operationprogress.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

namespace {
// Four VN areas of `source`, each named after its row.
QVector<QSharedPointer<AreaObject>> namedVnAreas(AreaTableModel &source)
{
    source.setProfile(FirmwareProfile::of(7, SensorTypeInformation::VN));
    source.setItemCount(4);
    QVector<QSharedPointer<AreaObject>> areas;
    for (int row = 0; row < 4; ++row) {
        // A text of its own for each area lets a mix-up of rows show in the comparisons.
        source.localArea(row)->setComment(QStringLiteral("Area %1").arg(row));
        // The list shares the areas with `source` and does not copy them, so a later change
        // through the list also changes the model's area.
        areas << source.localArea(row);
    }
    return areas;
}

// Stands in for the ".pdf" manager: records what reaches it, in order, and writes a small file
// or fails after writing half of one.
class RecordingPdfManager : public ProjectManager
{
public:
    QString extension() const override { return QStringLiteral("pdf"); }
    // Creates the file in both outcomes and writes "half" before reporting a failure, so a test
    // can tell whether a partly written file ever reaches the chosen name.
    int save(const QString &fileName, bool remoteAreas) override
    {
        calls << QStringLiteral("save");
        savedRemote = remoteAreas;
        // The page's progress panel is up, and modal, while the report is written.
        const QWidget *modal = QApplication::activeModalWidget();
        // This has to be read during the save, as the panel is hidden again afterwards. Without a
        // modal widget the name stays empty and cannot match the expected one.
        panelDuringSave = modal ? modal->objectName() : QString();
        QFile file(fileName);
        if (!file.open(QIODevice::WriteOnly))
            return FileAccessError;
        file.write(succeed ? "new report" : "half");
        return succeed ? NoError : FileAccessError;
    }
    // This setter and setSensorSettings also call the base class; the other setters just record,
    // so their data goes no further.
    void setVersionType(int type, SensorTypeInformation::SensorModel model) override
    {
        calls << QStringLiteral("setVersionType");
        ProjectManager::setVersionType(type, model);
    }
    void setRamErrorData(const SafetyErrorData &data) override
    {
        calls << QStringLiteral("setRamErrorData");
        ram = data;
    }
    void setFlashErrorData(const SafetyErrorData &data) override
    {
        calls << QStringLiteral("setFlashErrorData");
        flash = data;
    }
    // Neither the logs nor the two update times below are kept: for these calls the order is what
    // gets checked.
    void setDetectionLogs(const QVector<DetectionLogData> &) override
    {
        calls << QStringLiteral("setDetectionLogs");
    }
    void setErrorLogUpdateTime(const QDateTime &) override
    {
        calls << QStringLiteral("setErrorLogUpdateTime");
    }
    void setDetectionLogUpdateTime(const QDateTime &) override
    {
        calls << QStringLiteral("setDetectionLogUpdateTime");
    }
    void setSensorSettings(SafetyData::SafetySensorSettings *settings) override
    {
        calls << QStringLiteral("setSensorSettings");
        // The number is copied now, so the check after the save does not depend on what becomes of
        // the settings object. With null the earlier number stays.
        if (settings)
            serialNumber = settings->generalSetting()->serialNumber();
        ProjectManager::setSensorSettings(settings);
    }
    void setAreaPictures(const QVector<AreaPicture> &pictures) override
    {
        calls << QStringLiteral("setAreaPictures");
        imageCount = pictures.size();
    }

    // Static because the manager is made through the factory and the test never sees the object.
    // The records therefore carry over between slots unless init clears them.
    static QStringList calls;
    static bool succeed;
    static bool savedRemote;
    static SafetyErrorData ram;
    static SafetyErrorData flash;
    static QString serialNumber;
    static int imageCount;
    static QString panelDuringSave;
};
QStringList RecordingPdfManager::calls;
bool RecordingPdfManager::succeed = true;
// Starts as the opposite of what the test expects, like imageCount with -1, so that a save that
// never ran does not pass the check.
bool RecordingPdfManager::savedRemote = true;
SafetyErrorData RecordingPdfManager::ram;
SafetyErrorData RecordingPdfManager::flash;
QString RecordingPdfManager::serialNumber;
int RecordingPdfManager::imageCount = -1;
QString RecordingPdfManager::panelDuringSave;

QByteArray reportFileText(const QString &path)
{
    QFile file(path);
    // The marker keeps an unreadable file apart from an empty one when a comparison fails.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// An age of -1 stands for no age. Otherwise it is in seconds, counted back from the update time.
// The flash entry has no age in either case.
ErrorLogData reportErrorLog(qint64 ramAge)
{
    ErrorLogData data;
    data.updateTime = QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7));
    data.logs[ErrorLogData::RamLog] = { { 0x45, ramAge }, { 0x7E, ramAge } };
    data.logs[ErrorLogData::FlashLog] = { { 0x52, -1 } };
    return data;
}
} // namespace

// The report page without a sensor: the sheet buttons, the blank configuration, the PDF output
// through a stand-in ".pdf" manager and the data that output gets from the tables and areas.
class TestReportWidget : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // QtTest calls initTestCase and cleanupTestCase once around the whole class, but init and
    // cleanup around each slot, and for table-driven slots around each data row.
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void sheetButtonsShowOneSheet();
    void blankConfigurationUntilOneIsHanded();
    void blankConfigurationFollowsThePair();
    void pdfIsSavedUnderItsName_data();
    void pdfIsSavedUnderItsName();
    void cancelledDialogChangesNothing();
    void failedReportKeepsTheExistingFile();
    void reportGetsTheLogsAsTheTablesShowThem();
    void areaPicturesFollowReferenceMonitoring();
    void areaSheetTakesTheAreasWhenShown();
    void areaSheetShownLateEqualsOneShownAtOnce_data();
    void areaSheetShownLateEqualsOneShownAtOnce();
    void detectionTabMadeLateEqualsOneMadeAtOnce();

private:
    // The current folder before the first save. The dialog's suggested path is checked against it.
    QString m_startFolder;
    // Replaced for each run, so a slot finds an empty folder whatever the one before it left.
    QScopedPointer<QTemporaryDir> m_dir;
};

void TestReportWidget::initTestCase()
{
    // Has to be read before a slot runs, since a save moves the current folder to that of the
    // report.
    m_startFolder = CurrentFolder::path();
    FileAreaManager::setReportManagerFactory([] { return new RecordingPdfManager; });
}

void TestReportWidget::init()
{
    m_dir.reset(new QTemporaryDir);
    // The call list, the outcome and the panel name start afresh; the other records keep what the
    // last save left, so a slot that reads them needs a save of its own.
    RecordingPdfManager::calls.clear();
    RecordingPdfManager::succeed = true;
    RecordingPdfManager::panelDuringSave.clear();
}

void TestReportWidget::cleanup()
{
    // Without this the next run would start in the last report's temporary folder, and its check
    // of the suggested path would fail.
    CurrentFolder::set(m_startFolder);
}

void TestReportWidget::cleanupTestCase()
{
    // A default-constructed factory replaces the recording one, so tests that run later in the
    // same program do not get it.
    FileAreaManager::setReportManagerFactory(FileAreaManager::ReportManagerFactory());
}

void TestReportWidget::sheetButtonsShowOneSheet()
{
    ReportWidget page;
    auto *stack = page.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    // findChild returns null for a name it does not find, so the names used here have to match the
    // object names in the page.
    auto button
        = [&](const char *name) { return page.findChild<QToolButton *>(QLatin1String(name)); };
    QCOMPARE(page.currentIndex(), int(ReportWidget::ProjectTab));
    QVERIFY(button("general")->isChecked());
    QCOMPARE(stack->currentWidget(), static_cast<QWidget *>(page.generalSheet()));
    button("areaConfig")->click();
    // The stack's order is general 0, function 1, areaConfig 2; the test visits the last one first
    // so that a mere step to the next sheet would not pass.
    QCOMPARE(stack->currentIndex(), 2);
    button("function")->click();
    QCOMPARE(stack->currentIndex(), 1);
    QVERIFY(!button("general")->isChecked() && !button("areaConfig")->isChecked());
    // Checked already: a second click keeps it.
    button("function")->click();
    QVERIFY(button("function")->isChecked());

    // The function sheet is still chosen here, so showFirstTab has two things to undo: the tab and
    // the sheet inside it.
    page.setCurrentIndex(ReportWidget::DetectionTab);
    page.showFirstTab();
    QCOMPARE(page.currentIndex(), int(ReportWidget::ProjectTab));
    QVERIFY(button("general")->isChecked() && !button("function")->isChecked());
    QCOMPARE(stack->currentIndex(), 0);
}

void TestReportWidget::blankConfigurationUntilOneIsHanded()
{
    const QDate before = QDate::currentDate();
    ReportWidget page;
    // The page keeps this object while another configuration is in use. The pointer stays good to
    // the end of the slot and serves to recognise the fallback.
    SafetyData::SafetySensorSettings *own = page.sensorSettings();
    const GeneralSetting *general = own->generalSetting();
    // The day it was made, which a run over midnight may have left.
    const QDate made = QDate::fromString(general->date(), QStringLiteral("yyyy/MM/dd"));
    QVERIFY2(made >= before && made <= QDate::currentDate(), qPrintable(general->date()));
    QCOMPARE(general->productID(), QStringLiteral("Undefined"));
    QCOMPARE(general->userName(), QStringLiteral("Undefined"));
    QCOMPARE(own->ipAddressSetting()->ipAddress(), QStringLiteral("192.168.0.10"));

    auto *handed = new SafetyData::SafetySensorSettings(nullptr, SensorTypeInformation::VN);
    handed->generalSetting()->setUserName(QStringLiteral("Operator"));
    page.setSensorSettings(handed);
    QCOMPARE(page.sensorSettings(), handed);
    page.setSensorSettings(nullptr); // ignored
    QCOMPARE(page.sensorSettings(), handed);
    // A configuration that goes leaves the page on its own one, not on a dangling pointer.
    delete handed;
    // No call tells the page about the deletion. It has to notice by itself and return the same
    // object it started with, not a newly made one.
    QCOMPARE(page.sensorSettings(), own);
    // Nothing is compared after these two calls. They run while the handed configuration is gone,
    // and so must work on the page's own.
    page.setProtectionCount(2);
    page.setSensorRotation(90);

    own->generalSetting()->setUserName(QStringLiteral("Someone"));
    // The reset also has to overwrite edits made to the page's own configuration, not just drop a
    // handed one.
    page.initSensorSettings();
    QCOMPARE(page.sensorSettings()->generalSetting()->userName(), QStringLiteral("Undefined"));
}

// A page made while a project of one model was open, then shown for a sensor of another:
// its blank configuration is the second model's, from the pair's hand-over and from a reset.
void TestReportWidget::blankConfigurationFollowsThePair()
{
    using S = SensorTypeInformation;
    // Mind the argument order: the plugin manager takes the model first and then the version,
    // while the page's setVersionType takes the version first.
    PluginsManager::instance()->setModelAndVersion(S::VN, 7);
    ReportWidget page;
    page.setVersionType(7, S::VN);
    QCOMPARE(page.sensorSettings()->encoderInputSetting()->patternCount(),
             EncoderInputSetting::initialPatternCount(S::VN));
    {
        // The project lives just inside this block. At its end the page is back on its own
        // configuration, which was made for the first model.
        SafetyData::SafetySensorSettings project(nullptr, int(S::VN));
        page.setSensorSettings(&project);
    }
    PluginsManager::instance()->setModelAndVersion(S::RTV, 1);
    page.setVersionType(1, S::RTV);
    const int rtvPatterns = EncoderInputSetting::initialPatternCount(S::RTV);
    // Guards the test itself: with equal pattern counts for both models, the checks below could
    // not tell a stale configuration from a new one.
    QVERIFY(rtvPatterns != EncoderInputSetting::initialPatternCount(S::VN));
    // The first round checks what setVersionType alone has done, the second what an explicit reset
    // makes of it.
    for (const bool reset : { false, true }) {
        if (reset)
            page.initSensorSettings();
        const EncoderInputSetting *encoder = page.sensorSettings()->encoderInputSetting();
        QCOMPARE(encoder->model(), int(S::RTV));
        QCOMPARE(encoder->patternCount(), rtvPatterns);
        QCOMPARE(encoder->patterns().size(), rtvPatterns);
    }
    // The plugin manager is one object for the whole program, so the pair is taken back before the
    // next slot runs.
    PluginsManager::instance()->setModelAndVersion(0, 0);
}

void TestReportWidget::pdfIsSavedUnderItsName_data()
{
    // `typed` is what the dialog answers, `saved` the file name that must result, and `existing`
    // puts an older report there first.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved");
    QTest::addColumn<bool>("existing");
    QTest::newRow("no suffix") << "x"
                               << "x.pdf" << false;
    QTest::newRow("capital suffix") << "x.PDF"
                                    << "x.PDF" << false;
    QTest::newRow("replaces a report") << "Report file.pdf"
                                       << "Report file.pdf" << true;
}

void TestReportWidget::pdfIsSavedUnderItsName()
{
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    QFETCH(bool, existing);
    const QString target = m_dir->filePath(saved);
    if (existing) {
        QFile old(target);
        QVERIFY(old.open(QIODevice::WriteOnly));
        // The old text differs from what the manager writes, so a save that leaves the old file in
        // place is noticed.
        old.write("old report");
    }
    ReportWidget page;
    // The serial number goes in through a separate object. The last two checks follow it to the
    // general sheet and to the configuration the report receives.
    GeneralSetting identity;
    identity.setSerialNumber(QStringLiteral("SN-42"));
    page.setVersionInfo(identity);
    ScriptedPrompter prompter;
    prompter.answerFile(m_dir->filePath(typed));
    // The slots use different output buttons, here the error log's; elsewhere outputPDF and
    // outputDetectionPDF. All three must lead to the same save.
    page.findChild<QPushButton *>(QStringLiteral("outputErrorPDF"))->click();
    // The checks have to wait for the end of the save and cannot rely on the click having finished
    // it.
    QVERIFY(reportEnded(page.reportProgress()));

    QCOMPARE(prompter.savesAsked().size(), 1);
    const ScriptedPrompter::FileAsked asked = prompter.savesAsked().first();
    QCOMPARE(asked.caption, QStringLiteral("Save project report"));
    // The suggestion combines the current folder with a fixed name; it is not taken from an
    // earlier report.
    QCOMPARE(asked.folder, m_startFolder + QStringLiteral("/Report file.pdf"));
    QCOMPARE(asked.filter, QStringLiteral("Report File (*.pdf)"));
    QCOMPARE(prompter.askedTexts(), QStringList { "Report file was saved." });
    QCOMPARE(prompter.asked().first().kind, IPrompter::Information);
    QCOMPARE(reportFileText(target), QByteArray("new report"));
    // The resulting name must be the one file in the folder. A leftover temporary file, or
    // x.PDF.pdf beside x.PDF, would fail here.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList(saved));
    QCOMPARE(page.windowFilePath(), target);
    // The temporary folder may be reached through a symbolic link, so its canonical path is the
    // one to compare with.
    QCOMPARE(CurrentFolder::path(), QDir(m_dir->path()).canonicalPath());

    // The whole list is compared, so a missing, repeated or additional call fails as well as a
    // wrong order. The version pair comes first, and save comes last because it needs the data set
    // before it.
    QCOMPARE(RecordingPdfManager::calls,
             QStringList({ "setVersionType", "setRamErrorData", "setFlashErrorData",
                           "setDetectionLogs", "setErrorLogUpdateTime", "setDetectionLogUpdateTime",
                           "setSensorSettings", "setAreaPictures", "save" }));
    QVERIFY(!RecordingPdfManager::savedRemote);
    QCOMPARE(RecordingPdfManager::panelDuringSave, QStringLiteral("reportProgress"));
    QVERIFY(!page.reportProgress()->panel()->isVisible());
    // The identity the general sheet shows is in the configuration the report gets.
    QCOMPARE(RecordingPdfManager::serialNumber, page.generalSheet()->serialNumber());
    QCOMPARE(RecordingPdfManager::serialNumber, QStringLiteral("SN-42"));
}

void TestReportWidget::cancelledDialogChangesNothing()
{
    ReportWidget page;
    // An earlier path is set so that the check below can tell an untouched path from one that was
    // cleared.
    page.setWindowFilePath(QStringLiteral("/earlier/report.pdf"));
    ScriptedPrompter prompter; // no answer: the dialog is cancelled
    page.findChild<QPushButton *>(QStringLiteral("outputPDF"))->click();
    QCOMPARE(prompter.fileDialogs(), 1);
    QVERIFY(prompter.asked().isEmpty());
    QCOMPARE(CurrentFolder::path(), m_startFolder);
    QCOMPARE(page.windowFilePath(), QStringLiteral("/earlier/report.pdf"));
    // Not even setVersionType may reach the manager: the question about the file comes before the
    // report data is handed over.
    QVERIFY(RecordingPdfManager::calls.isEmpty());
}

void TestReportWidget::failedReportKeepsTheExistingFile()
{
    const QString target = m_dir->filePath(QStringLiteral("kept.pdf"));
    {
        QFile old(target);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old report");
    }
    // The manager now writes "half" and returns FileAccessError, so the old text can survive only
    // if the writing went to another path.
    RecordingPdfManager::succeed = false;
    ReportWidget page;
    ScriptedPrompter prompter;
    prompter.answerFile(target);
    page.findChild<QPushButton *>(QStringLiteral("outputDetectionPDF"))->click();
    QVERIFY(reportEnded(page.reportProgress()));
    QCOMPARE(prompter.askedTexts(), QStringList { "Report file could not be saved." });
    QCOMPARE(prompter.asked().first().kind, IPrompter::Warning);
    QCOMPARE(reportFileText(target), QByteArray("old report"));
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden),
             QStringList(QStringLiteral("kept.pdf")));
    // The chosen path becomes the window's file path even though the save failed, unlike after a
    // cancelled dialog.
    QCOMPARE(page.windowFilePath(), target);
}

void TestReportWidget::reportGetsTheLogsAsTheTablesShowThem()
{
    using Entry = SafetyErrorEntry;
    ReportWidget page;
    // Without ages (as the RTV gives them) the tables have two columns and the RAM log carries
    // the update-time line.
    page.updateErrorLog(reportErrorLog(-1));
    const QString line = QStringLiteral("Update time: 2026/03/04 05:06:07");
    QCOMPARE(page.findChild<QLabel *>(QStringLiteral("updateTimeLabel"))->text(), line);
    // The codes in this log share one text here, so it is the code column, the hexadecimal digits
    // of 0x45, 0x7E and 0x52, that tells the rows apart.
    const QString unknown = QStringLiteral("System Error");
    SafetyErrorData ram = page.ramErrorData();
    QCOMPARE(ram.entries, QVector<Entry>({ { "45", unknown, "" }, { "7E", unknown, "" } }));
    QCOMPARE(ram.text, line);
    const SafetyErrorData flash = page.flashErrorData();
    QCOMPARE(flash.entries, QVector<Entry>({ { "52", unknown, "" } }));
    QVERIFY(flash.text.isEmpty());

    // With ages each entry has its time and the line stays empty.
    page.updateErrorLog(reportErrorLog(60));
    ram = page.ramErrorData();
    // The time is the update time less the age: 05:06:07 minus 60 seconds is 05:05:07.
    QCOMPARE(ram.entries.first(), Entry({ "45", unknown, "2026/03/04 05:05:07" }));
    QVERIFY(ram.text.isEmpty());

    // A cleared log still gives the report one row.
    page.clearErrorLog();
    // The cleared table shows its message in the first cell, and the report takes that cell as the
    // code, with text and time empty.
    QCOMPARE(page.flashErrorData().entries, QVector<Entry>({ { "No Errors", "", "" } }));

    ScriptedPrompter prompter;
    prompter.answerFile(m_dir->filePath(QStringLiteral("logs")));
    page.findChild<QPushButton *>(QStringLiteral("outputPDF"))->click();
    QVERIFY(reportEnded(page.reportProgress()));
    // The manager's copies are compared with the page's getters, which ties the checks above to
    // what a click on the button really hands over.
    QCOMPARE(RecordingPdfManager::ram, page.ramErrorData());
    QCOMPARE(RecordingPdfManager::flash, page.flashErrorData());
}

void TestReportWidget::areaPicturesFollowReferenceMonitoring()
{
    PluginsManager::instance()->setModelAndVersion(0, 7);
    // Declared before the areas and the page: locals go in reverse order, so the factory outlives
    // the areas, which were given its bare pointer.
    QScopedPointer<AbstractRegionFactory> factory(
        PluginsManager::instance()->createRegionFactory(nullptr));
    QVector<QSharedPointer<AreaObject>> areas;
    for (int id = 0; id < 4; ++id) {
        QSharedPointer<AreaObject> area(new AreaObject(nullptr, factory.data()));
        area->setId(id);
        area->setRegionCount(1);
        // Area 0 is the reference area, 1 and 3 are enabled safety areas and 2 is disabled.
        // Without reference monitoring areas 1 and 3 give two pictures; with it area 0 makes
        // three.
        area->setAreaType(id == 0 ? AreaObject::ReferenceArea : AreaObject::SafetyArea);
        area->setEnabled(id != 2);
        areas << area;
    }
    SafetyData::SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
    ReportWidget page;
    page.setVersionType(7, SensorTypeInformation::VN);
    page.setSensorSettings(&settings);
    page.setAllAreas(areas);
    // The settings are changed after the page has received them, so areaPictures has to read the
    // flag at the time of the call and may not remember it.
    settings.referenceMonitorSetting()->setEnabled(false);
    QCOMPARE(page.areaPictures().size(), 2);
    settings.referenceMonitorSetting()->setEnabled(true);
    const QVector<AreaPicture> pictures = page.areaPictures();
    QCOMPARE(pictures.size(), 3);
    QVERIFY(!pictures.first().isNull());
    // The reference area's own flag does not count.
    areas.first()->setEnabled(false);
    QCOMPARE(page.areaPictures().size(), 3);

    ScriptedPrompter prompter;
    prompter.answerFile(m_dir->filePath(QStringLiteral("areas.pdf")));
    page.findChild<QPushButton *>(QStringLiteral("outputPDF"))->click();
    QVERIFY(reportEnded(page.reportProgress()));
    QCOMPARE(RecordingPdfManager::imageCount, 3);
}

// The area sheet copies the areas handed over when the user first shows it, and then shows
// them as the page's entry had left it: verification restarted on the first enabled area.
void TestReportWidget::areaSheetTakesTheAreasWhenShown()
{
    PluginsManager::instance()->setModelAndVersion(0, 7);
    AreaTableModel source;
    const QVector<QSharedPointer<AreaObject>> areas = namedVnAreas(source);
    SafetyData::SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
    ReportWidget page;
    page.setVersionType(7, SensorTypeInformation::VN);
    page.setSensorSettings(&settings);
    page.setAllAreas(areas);
    page.refreshLogs(); // no sensor: nothing read, the sheet's verification restarts
    AreaReportWidget *sheet = page.areaSheet();
    // Fewer rows than areas means the sheet has not taken them yet; otherwise the check after the
    // click would prove nothing.
    QVERIFY(sheet->areaModel()->rowCount() < areas.size());
    page.show();
    // A sheet inside a hidden window does not count as shown, so the window has to be up before
    // the button is clicked.
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.findChild<QToolButton *>(QStringLiteral("areaConfig"))->click();
    QCOMPARE(sheet->areaModel()->rowCount(), areas.size());
    QCOMPARE(sheet->areaModel()->localContent(2), areas.at(2)->content());
    // Index 1, not 0: area 0 does not count as the first enabled area here, and the check starts
    // on the one after it.
    QCOMPARE(sheet->areaView()->currentSelectedIndex(), 1);
    QVERIFY(sheet->areaModel()->isForceValid(1));
}

void TestReportWidget::areaSheetShownLateEqualsOneShownAtOnce_data()
{
    // a: areas handed, r: logs refreshed, c: area 1 turned off and renamed, v: the pair again.
    QTest::addColumn<QString>("steps");
    QTest::newRow("entry") << QStringLiteral("ar");
    // The sheet shown at once lives through both states of area 1, while the late one meets just
    // the second. Both must end up the same.
    QTest::newRow("two entries, areas changed between") << QStringLiteral("arcar");
    QTest::newRow("areas without a refresh") << QStringLiteral("a");
    QTest::newRow("areas after a refresh") << QStringLiteral("arca");
    // Nothing is handed over, so the late sheet must not invent a change when it is first shown.
    QTest::newRow("refresh without areas") << QStringLiteral("r");
    // The pair is handed over again between two entries, so what the page holds back for a late
    // sheet has to get through that call as well.
    QTest::newRow("entry after the pair again") << QStringLiteral("arvcar");
}

// The area sheet takes the areas when it is first shown: shown after the page's calls, it shows
// what a sheet shown before them shows, the checks restarted on the same area.
void TestReportWidget::areaSheetShownLateEqualsOneShownAtOnce()
{
    QFETCH(QString, steps);
    PluginsManager::instance()->setModelAndVersion(0, 7);
    AreaTableModel source;
    const QVector<QSharedPointer<AreaObject>> areas = namedVnAreas(source);
    SafetyData::SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
    ReportWidget atOnce;
    ReportWidget late;
    // Both pages get the same settings and are both on screen; the moment at which the area sheet
    // is first shown is the one difference left.
    for (ReportWidget *page : { &atOnce, &late }) {
        page->setVersionType(7, SensorTypeInformation::VN);
        page->setSensorSettings(&settings);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page));
    }
    const auto showAreaSheet = [](ReportWidget &page) {
        page.findChild<QToolButton *>(QStringLiteral("areaConfig"))->click();
    };
    showAreaSheet(atOnce);
    bool changed = false;
    for (const QChar step : steps) {
        // The pages share these areas, so the change is made once and outside the page loop;
        // `continue` also keeps the sheet from being shown again for this step.
        if (step == QLatin1Char('c') && !changed) {
            areas.at(1)->setEnabled(false);
            areas.at(1)->setComment(QStringLiteral("Off"));
            changed = true;
            continue;
        }
        for (ReportWidget *page : { &atOnce, &late }) {
            if (step == QLatin1Char('a'))
                page->setAllAreas(areas);
            else if (step == QLatin1Char('r'))
                page->refreshLogs();
            else if (step == QLatin1Char('v'))
                page->setVersionType(7, SensorTypeInformation::VN);
            // The refresh shows the first sheet: the sheet shown at once is shown again.
            if (page == &atOnce)
                showAreaSheet(atOnce);
        }
    }
    // The first showing of this sheet, after the whole string has been played: here it has to
    // catch up on the steps.
    showAreaSheet(late);
    AreaReportWidget *shown = late.areaSheet();
    AreaReportWidget *expected = atOnce.areaSheet();
    // What the sheet shows: the strip, the area's tables, the arrows and the muting note.
    const auto face = [](const AreaReportWidget *sheet) {
        QStringList texts { QString::number(sheet->areaView()->currentSelectedIndex()) };
        // The casts give the list elements one common type, without which it could not be deduced.
        // From widgetFace just the lines with a "[" are kept.
        for (const QAbstractItemView *view :
             { static_cast<const QAbstractItemView *>(sheet->areaView()),
               static_cast<const QAbstractItemView *>(sheet->areaTable()),
               static_cast<const QAbstractItemView *>(sheet->zoneTable()) })
            texts << widgetFace(view).filter(QStringLiteral("["));
        for (const QWidget *part : { static_cast<const QWidget *>(sheet->backButton()),
                                     static_cast<const QWidget *>(sheet->nextButton()),
                                     static_cast<const QWidget *>(sheet->mutingNote()) })
            texts << QStringLiteral("%1 %2").arg(part->isVisible()).arg(part->isEnabled());
        texts << sheet->mutingNote()->text();
        return texts;
    };
    QCOMPARE(face(shown), face(expected));
    const AreaTableModel *table = shown->areaModel();
    const AreaTableModel *expectedTable = expected->areaModel();
    // Comparing the counts first keeps the row index valid for both tables in the loop, as a
    // failed QCOMPARE leaves the slot.
    QCOMPARE(table->rowCount(), expectedTable->rowCount());
    for (int row = 0; row < table->rowCount(); ++row) {
        QCOMPARE(table->localContent(row), expectedTable->localContent(row));
        QCOMPARE(table->isForceValid(row), expectedTable->isForceValid(row));
    }
    QCOMPARE(shown->allAreasVerified(), expected->allAreasVerified());
}

// The detection log's tab is made when first shown or asked for. Made late, it shows what a tab
// made with the page shows after the same steps: the log, the plot's turn and flip, the update
// time of its own page (each page's clock reading, which two pages need not share to the
// second); a clear before it hides the plot again.
void TestReportWidget::detectionTabMadeLateEqualsOneMadeAtOnce()
{
    QVector<DetectionLogData> logs(2);
    // The two entries differ in area number, 1 and 2, and in time, 12:00 and 12:01, so swapped
    // rows would show.
    for (int i = 0; i < logs.size(); ++i) {
        logs[i].detail.areaNumber = i + 1;
        logs[i].detail.outputStates.insert(0, true);
        logs[i].readTime = QDateTime(QDate(2026, 12, 13), QTime(12, i, 0));
    }
    SafetyData::SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
    // One lambda for the pages keeps the calls and their order identical, so a difference can come
    // from the moment the tab is made and from nothing else.
    const auto steps = [&](ReportWidget &page) {
        page.setSensorSettings(&settings);
        page.setProtectionCount(2);
        page.setSensorRotation(90);
        page.setSensorFlipped(true);
        page.updateDetectionLog(logs);
    };
    ReportWidget early;
    // Called for its side effect: asking for the tab makes it, here before the page has data.
    early.detectionLogReport();
    steps(early);
    ReportWidget late;
    steps(late);
    // Shows that the steps did not make the tab themselves; if they had, both pages would take the
    // same way and the comparison would be empty.
    QVERIFY(!late.findChild<DetectionLogReportWidget *>());
    DetectionLogReportWidget *tab = late.detectionLogReport();
    const auto updateTime = [](const ReportWidget &page) {
        return QStringLiteral("Update time: ")
            + page.detectionLogUpdateTime().toString(QStringLiteral("yyyy/MM/dd hh:mm:ss"));
    };
    QCOMPARE(tab->updateTimeText(), updateTime(late));
    QCOMPARE(early.detectionLogReport()->updateTimeText(), updateTime(early));
    const auto withoutTime = [](const DetectionLogReportWidget *shown) {
        QStringList face = widgetFace(shown);
        // Each page's time was checked against its own clock reading above, so it is masked here
        // before the remaining texts are compared.
        face.replaceInStrings(shown->updateTimeText(), QStringLiteral("<update time>"));
        return face;
    };
    QCOMPARE(withoutTime(tab), withoutTime(early.detectionLogReport()));
    QCOMPARE(tab->view()->logModel()->rowCount(), 2);
    // Turn and flip were set before there was a plot, so the page must have kept them for the tab.
    QCOMPARE(tab->plot()->sensorRotation(), 90.0);
    QVERIFY(tab->plot()->isSensorFlipped());

    ReportWidget page;
    steps(page);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.setCurrentIndex(ReportWidget::DetectionTab);
    // findChild looks without creating, unlike detectionLogReport, so this proves that choosing
    // the tab has made it.
    QVERIFY(page.findChild<DetectionLogReportWidget *>());
    // The plot may appear just after further events have run, so the check repeats until the time
    // limit.
    QTRY_VERIFY_WITH_TIMEOUT(page.detectionLogReport()->plot()->isVisible(), HangGuardMs);

    ReportWidget cleared;
    cleared.updateDetectionLog(logs);
    // Log and clear both come before the tab exists. A tab that simply took over the last log
    // would show the plot again.
    cleared.clearDetectionLog();
    cleared.show();
    QVERIFY(QTest::qWaitForWindowExposed(&cleared));
    cleared.setCurrentIndex(ReportWidget::DetectionTab);
    // A page that never had a log supplies the expected row count, so the test need not say how
    // many rows an empty view has.
    ReportWidget blank;
    QCOMPARE(cleared.detectionLogReport()->view()->logModel()->rowCount(),
             blank.detectionLogReport()->view()->logModel()->rowCount());
    // The window is up and the detection tab chosen, so a hidden plot here comes from the clear
    // and not from a hidden parent.
    QVERIFY(!cleared.detectionLogReport()->plot()->isVisible());
}

VAROLAN_TEST(TestReportWidget)
#include "tst_reportwidget.moc"
