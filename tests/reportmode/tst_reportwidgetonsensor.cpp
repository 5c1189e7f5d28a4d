/*
 * Drives the report page's log tabs against a simulated sensor and checks what the widgets, models
 * and prompts show. Each test builds its own link and page, and open() connects the sensor's log
 * signals to the page's slots. From there a tab change or button click sends a request, and the
 * test waits for the sensor's signal before it looks at the rows. The page must be opened before
 * it is used, and a spy or prompter must exist before the action it is to record. The last test
 * also covers a page that was never given a sensor.
 */
#include "catalogue/pluginsmanager.h"
#include "files/fileareamanager.h"
#include "pdfreport/pdfprojectmanager.h"
#include "pdfreport/reportsaveprogress.h"
#include "protocol/safetysensor.h"
#include "reportended.h"
#include "reportmode/abstractdetectionlogmodel.h"
#include "reportmode/detectionlogreportwidget.h"
#include "reportmode/errorlogmodel.h"
#include "reportmode/reportwidget.h"
#include "scriptedprompter.h"
#include "simsensorlink.h"
#include "testregistry.h"
#include "waituntil.h"

#include <QJsonDocument>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

namespace {
// The report page on a simulated VN sensor, wired to it as the main window wires it.
struct ReportPageOnSim
{
    // Version 7 and VN must agree with the pair given to the page in open(), so that the simulator
    // and the page start with the same protocol.
    explicit ReportPageOnSim(SimLink::Kind kind)
        : link(kind, fixture(), 7, SensorTypeInformation::VN)
    { }

    // The tests' expected numbers come from here: two RAM errors, one flash error and two
    // detections. Changing an entry means changing the row counts and the printed codes checked
    // below.
    static SimFixture fixture()
    {
        SimFixture made = SimFixture::withDefaults();
        made.product = "ZEB-05VN";
        made.firmware = "02.04.05";
        made.logs.ram = { { 0x05, 60 }, { 0x3E, 30 } };
        made.logs.flash = { { 0x12 } };
        SimLogs::Detection event;
        event.own.area = 1;
        event.own.distance = 1500;
        event.age = 100;
        made.logs.detections.append(event);
        // The list holds a copy of the first event, so the same object is reused. The second
        // detection differs in area and age and keeps the distance of 1500.
        event.own.area = 2;
        event.age = 50;
        made.logs.detections.append(event);
        return made;
    }

    // Returns false when the link does not open, and the page is then left without sensor and
    // connections. Callers check the result first and print link.failure().
    bool open()
    {
        if (!link.open())
            return false;
        SafetySensor *sensor = link.sensor();
        page.setSensor(sensor);
        page.setVersionType(7, SensorTypeInformation::VN);
        page.setRefreshDelay(50);
        // These four connections carry the sensor's answers to the page. They are made before any
        // test creates its spies, so the page's slot is connected ahead of the spy on the same
        // signal.
        QObject::connect(sensor, &SafetySensor::errorLogReady, &page,
                         &ReportWidget::updateErrorLog);
        QObject::connect(sensor, &SafetySensor::errorLogCleared, &page,
                         &ReportWidget::clearErrorLog);
        QObject::connect(sensor, &SafetySensor::detectionLogReady, &page,
                         &ReportWidget::updateDetectionLog);
        QObject::connect(sensor, &SafetySensor::detectionLogCleared, &page,
                         &ReportWidget::clearDetectionLog);
        return true;
    }

    // Looks a widget up by its object name, at any depth below the page. An unknown name gives
    // null, and the tests use the result unchecked, so the names have to match those set in the
    // page.
    template<typename T> T *child(const char *name) const
    {
        return page.findChild<T *>(QLatin1String(name));
    }
    QPushButton *button(const char *name) const { return child<QPushButton>(name); }
    // The count is of the model's rows, which need not equal the number of detections. The tests
    // therefore compare it with a bound or with an earlier count.
    int detectionRows() const { return page.detectionLogReport()->view()->logModel()->rowCount(); }

    // The link is declared before the page, so it is built first and destroyed last. The page
    // never outlives the sensor it points to.
    SimSensorLink link;
    ReportWidget page;
};

// Marks every text of the page's own context, so that a retranslation shows.
class MarkingTranslator : public QTranslator
{
public:
    // A QTranslator without a loaded file counts as empty, and installTranslator() sends no
    // language change for an empty one. Without this override the page would not be told to
    // retranslate.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        // A null string means that there is no translation here, so Qt goes on to the next
        // translator or to the source text. Texts of other contexts thus stay unmarked.
        if (qstrcmp(context, "ReportWidget") != 0)
            return QString();
        return QStringLiteral("~") + QString::fromUtf8(source);
    }
};
} // namespace

// The report page's log tabs against the simulated sensor over TCP and a pseudo-terminal:
// what entering a tab sets up for the link, the reads it starts, the clears it asks for and
// what a refused request shows.
class TestReportWidgetOnSensor : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs the private slots as tests in the order of declaration. The slot ending in
    // _data is not a test itself but supplies the rows for the one that follows.
    void logTabsFollowTheLink_data();
    void logTabsFollowTheLink();
    void confirmedClearsEmptyTheLogs();
    void refusedRequestsAreShownAndKeepTheButtonOff();
    void languageChangeRereadsTheShownLog();
    void pdfReportHoldsTheLogsRead();
    void withoutAConnectionNothingIsRead();
};

void TestReportWidgetOnSensor::logTabsFollowTheLink_data()
{
    // The link kind travels as an int, so the enum needs no metatype declaration. The test casts
    // it back.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("profile");
    QTest::addColumn<bool>("clearAllowed");
    // A flag that is absent, not a bool, or in an entry without a name keeps Clear off.
    QTest::newRow("tcp, no flag")
        << int(SimLink::Tcp)
        << "[{\"isClearEnableByEtherConnected\": true}, {\"widget_name\": \" ErrorLog \"}]"
        << false;
    // The string "true" and the number 1 are both present under the right names, but neither is a
    // JSON bool, so Clear has to stay off.
    QTest::newRow("tcp, flag not a bool")
        << int(SimLink::Tcp)
        << "[{\"widget_name\": \"errorlog\", \"isClearEnableByEtherConnected\": \"true\"},"
           " {\"widget_name\": \"DetectionLog\", \"isClearEnableByEtherConnected\": 1}]"
        << false;
    // Blanks around a name and its letter case do not matter: " ErrorLog " and "DETECTIONLOG" must
    // both be matched.
    QTest::newRow("tcp, allowed")
        << int(SimLink::Tcp)
        << "[{\"widget_name\": \" ErrorLog \", \"isClearEnableByEtherConnected\": true},"
           " {\"widget_name\": \"DETECTIONLOG\", \"isClearEnableByEtherConnected\": true}]"
        << true;
    // The flag concerns the TCP link alone. Over the pseudo-terminal Clear is allowed even with an
    // empty profile.
    QTest::newRow("pty") << int(SimLink::Pty) << "[]" << true;
}

void TestReportWidgetOnSensor::logTabsFollowTheLink()
{
    QFETCH(int, kind);
    QFETCH(QString, profile);
    QFETCH(bool, clearAllowed);
    ReportPageOnSim on(static_cast<SimLink::Kind>(kind));
    QVERIFY2(on.open(), qPrintable(on.link.failure()));
    on.page.applyReportModel(QJsonDocument::fromJson(profile.toUtf8()).array());
    // isVisible() is true only when all parents are shown too, so the page must be shown before
    // the messages and the plot are checked.
    on.page.show();
    SafetySensor *sensor = on.link.sensor();

    // Error tab: the message by the rule, the read starts at once and Refresh waits for it.
    QSignalSpy errors(sensor, &SafetySensor::errorLogReady);
    // Entering the tab starts the read. The checks up to wait() run no event loop, so they see the
    // page while the answer is still outstanding.
    on.page.setCurrentIndex(ReportWidget::ErrorTab);
    QCOMPARE(on.child<QLabel>("errorClearDisabledMessage")->isVisible(), !clearAllowed);
    QCOMPARE(on.button("clearErrorLog")->isEnabled(), clearAllowed);
    QVERIFY(!on.button("refreshErrorLog")->isEnabled());
    // wait() counts only signals that arrive after it is called, so the log must come in through
    // the event loop and not during the tab change.
    QVERIFY(errors.wait(HangGuardMs));
    QVERIFY(on.button("refreshErrorLog")->isEnabled());
    QCOMPARE(on.page.ramErrorModel()->rowCount(), 2);
    QCOMPARE(on.page.flashErrorModel()->rowCount(), 1);
    QVERIFY(
        on.child<QLabel>("updateTimeLabel")->text().startsWith(QStringLiteral("Update time: ")));

    // Detection tab likewise.
    QSignalSpy detections(sensor, &SafetySensor::detectionLogReady);
    on.page.setCurrentIndex(ReportWidget::DetectionTab);
    QCOMPARE(on.child<QLabel>("detectionClearDisabledMessage")->isVisible(), !clearAllowed);
    QCOMPARE(on.button("clearDetectionLog")->isEnabled(), clearAllowed);
    QVERIFY(!on.button("refreshDetectionLog")->isEnabled());
    QVERIFY(detections.wait(HangGuardMs));
    QVERIFY(on.button("refreshDetectionLog")->isEnabled());
    QVERIFY(on.detectionRows() > 1);
    QVERIFY(on.page.detectionLogReport()->plot()->isVisible());

    // No entry of the profile hides a tab.
    QCOMPARE(on.page.count(), 3);
    for (int tab = 0; tab < 3; ++tab)
        QVERIFY(on.page.isTabEnabled(tab));
}

void TestReportWidgetOnSensor::confirmedClearsEmptyTheLogs()
{
    ReportPageOnSim on(SimLink::Tcp);
    QVERIFY2(on.open(), qPrintable(on.link.failure()));
    // Over TCP both flags must be true, otherwise the Clear buttons stay disabled and a click on
    // them does nothing.
    on.page.applyReportModel(QJsonDocument::fromJson(R"([
        { "widget_name": "ErrorLog", "isClearEnableByEtherConnected": true },
        { "widget_name": "DetectionLog", "isClearEnableByEtherConnected": true } ])")
                                 .array());
    on.page.show();
    SafetySensor *sensor = on.link.sensor();
    QSignalSpy errors(sensor, &SafetySensor::errorLogReady);
    on.page.setCurrentIndex(ReportWidget::ErrorTab);
    QVERIFY(errors.wait(HangGuardMs));

    QSignalSpy errorsCleared(sensor, &SafetySensor::errorLogCleared);
    on.button("clearErrorLog")->click();
    // Clear goes off with the click and comes back with the sensor's answer, so one request cannot
    // be followed by a second while it is pending.
    QVERIFY(!on.button("clearErrorLog")->isEnabled());
    QVERIFY(errorsCleared.wait(HangGuardMs));
    // An emptied error model does not drop to zero rows: it holds one row with the text "No
    // Errors", in RAM and flash alike.
    for (const ErrorLogModel *model : { on.page.ramErrorModel(), on.page.flashErrorModel() }) {
        QCOMPARE(model->rowCount(), 1);
        QCOMPARE(model->index(0, 0).data().toString(), QStringLiteral("No Errors"));
    }
    QVERIFY(on.button("clearErrorLog")->isEnabled());
    // Refresh comes back only after the re-enable time.
    QVERIFY(!on.button("refreshErrorLog")->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(on.button("refreshErrorLog")->isEnabled(), HangGuardMs);
    // The sensor's log is really empty now.
    on.button("refreshErrorLog")->click();
    QVERIFY(errors.wait(HangGuardMs));
    // This text results from a new read through updateErrorLog, whereas the one seen after the
    // clear was set by clearErrorLog without asking the sensor again.
    QCOMPARE(on.page.ramErrorModel()->index(0, 0).data().toString(), QStringLiteral("No Errors"));

    QSignalSpy detections(sensor, &SafetySensor::detectionLogReady);
    on.page.setCurrentIndex(ReportWidget::DetectionTab);
    QVERIFY(detections.wait(HangGuardMs));
    // Kept for comparison, because the cleared detection model is only required to have fewer
    // rows, not none.
    const int rows = on.detectionRows();
    QSignalSpy detectionsCleared(sensor, &SafetySensor::detectionLogCleared);
    on.button("clearDetectionLog")->click();
    QVERIFY(detectionsCleared.wait(HangGuardMs));
    QVERIFY(on.detectionRows() < rows);
    QVERIFY(!on.page.detectionLogReport()->plot()->isVisible());
    QVERIFY(on.button("clearDetectionLog")->isEnabled());
    QVERIFY(!on.button("refreshDetectionLog")->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(on.button("refreshDetectionLog")->isEnabled(), HangGuardMs);
}

// Only the sensor object is switched to the unknown pair, while the page keeps version 7. The page
// therefore still offers its buttons and sends requests, and the sensor turns them down.
void TestReportWidgetOnSensor::refusedRequestsAreShownAndKeepTheButtonOff()
{
    ReportPageOnSim on(SimLink::Pty);
    QVERIFY2(on.open(), qPrintable(on.link.failure()));
    on.page.show();
    // The prompter is not handed to the page, but it must exist before the first refused request
    // so that the warning is recorded.
    ScriptedPrompter prompter;
    // A pair the sensor object has no protocol for: every log operation is refused.
    on.link.sensor()->setVersionType(99, SensorTypeInformation::VN);
    on.page.setCurrentIndex(ReportWidget::ErrorTab);
    // There is no wait here: the refusal has to be reported before setCurrentIndex() returns.
    QCOMPARE(prompter.askedTexts(), QStringList { "Sensor couldn't read the error log." });
    QCOMPARE(prompter.asked().first().kind, IPrompter::Warning);
    QVERIFY(!on.button("refreshErrorLog")->isEnabled());
    QVERIFY(on.button("clearErrorLog")->isEnabled());
    on.button("clearErrorLog")->click();
    QVERIFY(!on.button("clearErrorLog")->isEnabled());
    on.page.setCurrentIndex(ReportWidget::DetectionTab);
    on.button("clearDetectionLog")->click();
    // askedTexts() accumulates, so the list holds the four warnings in the order of the actions:
    // read and clear of the error log, then read and clear of the detection log.
    QCOMPARE(
        prompter.askedTexts(),
        QStringList({ "Sensor couldn't read the error log.", "Sensor couldn't clear the error log.",
                      "Sensor couldn't read the detection log.",
                      "Sensor couldn't clear the detection log." }));
    QVERIFY(!on.button("refreshDetectionLog")->isEnabled());
    QVERIFY(!on.button("clearDetectionLog")->isEnabled());
}

void TestReportWidgetOnSensor::languageChangeRereadsTheShownLog()
{
    ReportPageOnSim on(SimLink::Tcp);
    QVERIFY2(on.open(), qPrintable(on.link.failure()));
    QSignalSpy errors(on.link.sensor(), &SafetySensor::errorLogReady);
    // This first read brings the spy's count to 1. The count of 2 awaited below therefore stands
    // for one further read, caused by the language change.
    on.page.setCurrentIndex(ReportWidget::ErrorTab);
    QVERIFY(errors.wait(HangGuardMs));

    MarkingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    // The application posts the change to its windows.
    QTRY_COMPARE_WITH_TIMEOUT(on.page.tabText(ReportWidget::ErrorTab),
                              QStringLiteral("~Error report"), HangGuardMs);
    // The button is retranslated together with the tab title, so once the title has changed its
    // text needs no wait of its own.
    QCOMPARE(on.button("refreshErrorLog")->text(), QStringLiteral("~Refresh"));
    // The log read again may already be in while the texts were awaited.
    QTRY_COMPARE_WITH_TIMEOUT(errors.count(), 2, HangGuardMs);
    // Removing the translator is another language change and may start another read, so the count
    // had to be checked before this.
    QCoreApplication::removeTranslator(&translator);
    QTRY_COMPARE_WITH_TIMEOUT(on.page.tabText(ReportWidget::ErrorTab),
                              QStringLiteral("Error report"), HangGuardMs);
}

// Reads the error log, saves it as a PDF and searches the extracted text for the codes. They are
// expected in hex, 0x40 above the fixture's values: 0x05 gives 45, 0x3E gives 7E and 0x12 gives
// 52.
void TestReportWidgetOnSensor::pdfReportHoldsTheLogsRead()
{
    // A missing tool fails the test instead of skipping it, so a setup without pdftotext does not
    // pass unnoticed.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QFAIL("pdftotext (poppler-utils) is needed");
    PluginsManager::instance()->setModelAndVersion(0, 7);
    PdfProjectManager::registerWithFileRegistry(PluginsManager::instance());
    ReportPageOnSim on(SimLink::Tcp);
    QVERIFY2(on.open(), qPrintable(on.link.failure()));
    QSignalSpy errors(on.link.sensor(), &SafetySensor::errorLogReady);
    on.page.setCurrentIndex(ReportWidget::ErrorTab);
    QVERIFY(errors.wait(HangGuardMs));

    QTemporaryDir dir;
    ScriptedPrompter prompter;
    const QString path = dir.filePath(QStringLiteral("logs.pdf"));
    // The answer must be in place before the click. It has no extension, while the file is looked
    // for as logs.pdf, so saving has to add the ".pdf".
    prompter.answerFile(dir.filePath(QStringLiteral("logs")));
    on.page.findChild<QPushButton *>(QStringLiteral("outputErrorPDF"))->click();
    // The report has to be finished before the prompt is compared and the file is read.
    QVERIFY(reportEnded(on.page.reportProgress()));
    // The factory is static and would outlast this test, so an empty one is put back.
    FileAreaManager::setReportManagerFactory(FileAreaManager::ReportManagerFactory());
    QCOMPARE(prompter.askedTexts(), QStringList { "Report file was saved." });
    QProcess text;
    // The "-" makes pdftotext write to its standard output, so no text file is needed.
    text.start(QStringLiteral("pdftotext"), { path, QStringLiteral("-") });
    QVERIFY(text.waitForFinished(30000));
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    QVERIFY2(printed.contains(QStringLiteral("Error logs")), qPrintable(printed));
    // Both RAM entries and the flash entry, by their codes.
    for (const char *code : { "45", "7E", "52" })
        QVERIFY2(printed.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(code))), code);
}

void TestReportWidgetOnSensor::withoutAConnectionNothingIsRead()
{
    // No sensor at all, then a sensor whose link has gone.
    ReportWidget page;
    ReportPageOnSim on(SimLink::Tcp);
    QVERIFY2(on.open(), qPrintable(on.link.failure()));
    // The page keeps its sensor pointer, but the sensor has no connection any more. This is a
    // different case from the first page, which never had a sensor.
    on.link.sensor()->setConnection(nullptr);
    for (ReportWidget *shown : { &page, &on.page }) {
        shown->show();
        for (int tab : { ReportWidget::ErrorTab, ReportWidget::DetectionTab }) {
            shown->setCurrentIndex(tab);
            // Going back to the project tab makes the next setCurrentIndex() a real change, so
            // both log tabs are entered from the same state.
            shown->setCurrentIndex(ReportWidget::ProjectTab);
        }
        // isHidden() asks whether the label itself is hidden. isVisible() would be false for any
        // label on a tab that is not current and would prove nothing here.
        for (const char *name : { "errorClearDisabledMessage", "detectionClearDisabledMessage" })
            QVERIFY2(shown->findChild<QLabel *>(QLatin1String(name))->isHidden(), name);
        for (const char *name :
             { "clearErrorLog", "refreshErrorLog", "clearDetectionLog", "refreshDetectionLog" })
            QVERIFY2(!shown->findChild<QPushButton *>(QLatin1String(name))->isEnabled(), name);
    }
}

VAROLAN_TEST(TestReportWidgetOnSensor)
#include "tst_reportwidgetonsensor.moc"
