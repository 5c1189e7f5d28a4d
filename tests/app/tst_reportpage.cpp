/*
 * Drives a report page against a simulated sensor, over TCP and over a pty, and checks the
 * buttons, labels and tables of its error and detection log tabs. The page is given the sensor and
 * its version, the sensor's log signals are connected to the page's slots, and a JSON profile sets
 * whether Clear is allowed. Selecting a tab then starts a read, whose reply comes back as a sensor
 * signal that fills the tables. Replies arrive only while the event loop runs, so the checks made
 * before a wait see the page with its request still pending. A second test selects the same tabs
 * on a page without a sensor.
 */
#include "protocol/safetysensor.h"
#include "reportmode/abstractdetectionlogmodel.h"
#include "reportmode/detectionlogview.h"
#include "reportwidget.h"
#include "simsensorlink.h"
#include "testregistry.h"

#include <QAbstractItemModel>
#include <QJsonDocument>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>

// The report page's log tabs against the simulated sensor: what entering a tab sets up for the
// link, the reads it starts and the clears it asks for.
class TestReportPage : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void logTabsFollowTheLink_data();
    void logTabsFollowTheLink();
    void withoutASensorNothingIsRead();
};

namespace {
struct ReportPageOnSim
{
    explicit ReportPageOnSim(SimLink::Kind kind)
        : link(kind, fixture(), 7, SensorTypeInformation::VN)
    { }

    // The tests count on these numbers: two RAM errors must give two rows in the first error
    // table, where the single flash error would give one, and two detections must give more than
    // one row in the detection view.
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
        // The same event is changed and appended again, so the second detection keeps distance
        // 1500 and differs only in area and age.
        event.own.area = 2;
        event.age = 50;
        made.logs.detections.append(event);
        return made;
    }

    // Returns false before the page is touched if the link does not open; the caller then prints
    // link.failure(). The sensor is fetched only after a successful open.
    bool open()
    {
        if (!link.open())
            return false;
        SafetySensor *sensor = link.sensor();
        page.setSensor(sensor);
        // The same version and model the link was built with, so page and simulated sensor agree.
        page.setVersionType(7, SensorTypeInformation::VN);
        // Wired as the main window wires them.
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

    // The name must be an object name set inside the page: findChild gives null for an unknown
    // one, and callers use the result directly.
    template<typename T> T *child(const char *name) const
    {
        return page.findChild<T *>(QLatin1String(name));
    }
    QTabWidget *tabs() const { return child<QTabWidget>("reportTabs"); }

    // Declared before page, so it is built first and destroyed last: the page is gone before the
    // link is taken down.
    SimSensorLink link;
    ReportWidget page;
};
} // namespace

void TestReportPage::logTabsFollowTheLink_data()
{
    // Carried as an int, so the enum needs no metatype declaration; the test casts it back.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("profile");
    QTest::addColumn<bool>("clearAllowed");
    // An absent flag or one that is not a bool keeps Clear off over TCP.
    QTest::newRow("tcp, no flag") << int(SimLink::Tcp) << "[{\"widget_name\": \" ErrorLog \"}]"
                                  << false;
    // Neither value is a JSON bool: the error tab gets the string "true", the detection tab the
    // number 1.
    QTest::newRow("tcp, string flag")
        << int(SimLink::Tcp)
        << "[{\"widget_name\": \"errorlog\", \"isClearEnableByEtherConnected\": \"true\"},"
           " {\"widget_name\": \"DetectionLog\", \"isClearEnableByEtherConnected\": 1}]"
        << false;
    QTest::newRow("tcp, allowed")
        << int(SimLink::Tcp)
        << "[{\"widget_name\": \"errorlog\", \"isClearEnableByEtherConnected\": true},"
           " {\"widget_name\": \"DetectionLog\", \"isClearEnableByEtherConnected\": true}]"
        << true;
    // The profile has no entry at all, yet Clear is expected to work: the flag holds back TCP
    // only.
    QTest::newRow("pty") << int(SimLink::Pty) << "[]" << true;
}

void TestReportPage::logTabsFollowTheLink()
{
    QFETCH(int, kind);
    QFETCH(QString, profile);
    QFETCH(bool, clearAllowed);
    ReportPageOnSim on(static_cast<SimLink::Kind>(kind));
    QVERIFY2(on.open(), qPrintable(on.link.failure()));
    on.page.applyReportModel(QJsonDocument::fromJson(profile.toUtf8()).array());
    // Must outlast the checks that Refresh is still disabled just after a clear, and end within
    // the default five seconds of the QTRY_VERIFY that waits for it to return.
    on.page.setRefreshDelay(50);
    SafetySensor *sensor = on.link.sensor();

    // Error tab: the read starts at once, Refresh waits for its reply.
    QSignalSpy errors(sensor, &SafetySensor::errorLogReady);
    auto *refreshErrors = on.child<QPushButton>("refreshErrorLog");
    auto *clearErrors = on.child<QPushButton>("clearErrorLog");
    // The spy exists before the tab is selected, so the reply to the read cannot be missed.
    on.tabs()->setCurrentIndex(2);
    // isHidden() is asked because the page is never shown: isVisible() would be false for the
    // label in either case.
    QCOMPARE(on.child<QLabel>("errorClearDisabledMessage")->isHidden(), clearAllowed);
    QCOMPARE(clearErrors->isEnabled(), clearAllowed);
    QVERIFY(!refreshErrors->isEnabled());
    QVERIFY(errors.wait(5000));
    QVERIFY(refreshErrors->isEnabled());
    // The first error table holds the errors since power-on.
    const QAbstractItemModel *ram = nullptr;
    // Keeps the first match in child order. The model is recognised by its class name as text, so
    // renaming that class would leave ram null.
    for (const QTableView *table : on.page.findChildren<QTableView *>()) {
        if (!ram && table->model()->inherits("ErrorLogModel"))
            ram = table->model();
    }
    QVERIFY(ram);
    QCOMPARE(ram->rowCount(), 2);

    // Detection tab likewise.
    QSignalSpy detections(sensor, &SafetySensor::detectionLogReady);
    auto *refreshDetections = on.child<QPushButton>("refreshDetectionLog");
    auto *clearDetections = on.child<QPushButton>("clearDetectionLog");
    on.tabs()->setCurrentIndex(3);
    QCOMPARE(on.child<QLabel>("detectionClearDisabledMessage")->isHidden(), clearAllowed);
    QCOMPARE(clearDetections->isEnabled(), clearAllowed);
    QVERIFY(detections.wait(5000));
    QVERIFY(refreshDetections->isEnabled());
    // Kept as the baseline for the clear below; with more than one row, a drop can be seen even if
    // a cleared log still shows a row.
    const int detectionRows = on.page.findChild<DetectionLogView *>()->logModel()->rowCount();
    QVERIFY2(detectionRows > 1, qPrintable(QString::number(detectionRows)));
    // Clear is disabled in these rows, and click() does nothing on a disabled button, so there is
    // no clear to wait for.
    if (!clearAllowed)
        return;

    // A confirmed clear: Clear comes back at once, Refresh only after the delay.
    QSignalSpy detectionsCleared(sensor, &SafetySensor::detectionLogCleared);
    clearDetections->click();
    // No events have been processed since the click, so the button must be disabled within the
    // click itself.
    QVERIFY(!clearDetections->isEnabled());
    QVERIFY(detectionsCleared.wait(5000));
    QVERIFY(clearDetections->isEnabled());
    QVERIFY(!refreshDetections->isEnabled());
    // The report keeps no entry of the cleared log.
    QVERIFY(on.page.findChild<DetectionLogView *>()->logModel()->rowCount() < detectionRows);
    QTRY_VERIFY(refreshDetections->isEnabled());

    // Coming back to the tab starts a second read. wait() returns true only for a new signal, so
    // the first reply does not count, and the clear starts after this read has been answered.
    on.tabs()->setCurrentIndex(2);
    QVERIFY(errors.wait(5000));
    QSignalSpy errorsCleared(sensor, &SafetySensor::errorLogCleared);
    clearErrors->click();
    QVERIFY(errorsCleared.wait(5000));
    // An emptied error log keeps one row for its "No Errors" text. ram is still the pointer found
    // earlier, so the page must refill its model and not replace it.
    QCOMPARE(ram->rowCount(), 1);
    QCOMPARE(ram->index(0, 0).data().toString(), QStringLiteral("No Errors"));
    QVERIFY(clearErrors->isEnabled());
    QVERIFY(!refreshErrors->isEnabled());
    QTRY_VERIFY(refreshErrors->isEnabled());
}

void TestReportPage::withoutASensorNothingIsRead()
{
    ReportWidget page;
    auto *tabs = page.findChild<QTabWidget *>(QStringLiteral("reportTabs"));
    // Tab 2 gives errorClearDisabledMessage and tab 3 detectionClearDisabledMessage. Without a
    // link there is no reason to show either.
    for (int tab : { 2, 3 }) {
        tabs->setCurrentIndex(tab);
        const char *name = tab == 2 ? "error" : "detection";
        QVERIFY(page.findChild<QLabel *>(QString::fromLatin1(name)
                                         + QStringLiteral("ClearDisabledMessage"))
                    ->isHidden());
    }
    for (const char *name :
         { "clearErrorLog", "refreshErrorLog", "clearDetectionLog", "refreshDetectionLog" })
        QVERIFY2(!page.findChild<QPushButton *>(QLatin1String(name))->isEnabled(), name);
}

VAROLAN_TEST(TestReportPage)
#include "tst_reportpage.moc"
