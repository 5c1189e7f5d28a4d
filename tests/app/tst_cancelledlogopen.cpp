#include "monitorsession.h"
#include "simethercatconfiguration.h"
#include "simwiredconfiguration.h"
#include "testregistry.h"

#include "areaedit/areaview.h"
#include "areaedit/qgraphicsselectablepathitem.h"
#include "areaedit/regionview.h"
#include "catalogue/firmwareprofile.h"
#include "catalogue/pluginsmanager.h"
#include "edition/arrowprocesswidget.h"
#include "edition/confirmwidget.h"
#include "edition/editiontransmission.h"
#include "edition/sensoreditionwidget.h"
#include "edition/sensortransmitwidget.h"
#include "edition/transmitwidget.h"
#include "logs/logplayerwidget.h"
#include "monitor/functionmodel.h"
#include "monitor/monitortoolbox.h"
#include "monitor/sensormonitorwidget.h"
#include "platform/userinifile.h"
#include "reportmode/reportwidget.h"
#include "sheets/areareportwidget.h"
#include "sheets/functionreportwidget.h"
#include "sheets/reportsensingwidget.h"

#include "../sheets/sheettesting.h"

#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

namespace {
void cancelledOpenDockLines(const QAbstractItemModel &model, const QModelIndex &parent, int depth,
                            QStringList *lines)
{
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex name = model.index(row, FunctionModel::FunctionName, parent);
        const QVariant value = model.index(row, FunctionModel::FunctionValue, parent).data();
        QString line = QString(depth * 2, QLatin1Char(' ')) + name.data().toString();
        if (value.isValid())
            line += QLatin1Char('=') + value.toString();
        lines->append(line);
        cancelledOpenDockLines(model, name, depth + 1, lines);
    }
}

// The Function dock's rows as indented "name=value" lines.
QStringList dockRows(SensorMonitorWidget *monitor)
{
    QStringList lines;
    cancelledOpenDockLines(*monitor->functionModel(), QModelIndex(), 0, &lines);
    return lines;
}

QStringList auxiliaryRows(const QStringList &dock)
{
    QStringList rows;
    for (const QString &line : dock) {
        if (line.trimmed().startsWith(QLatin1String("Auxiliary output")) && line.contains('='))
            rows << line.trimmed();
    }
    return rows;
}

// The area the plot shows, its zones' outlines and the reference contour under them.
QStringList zonesShown(SensorMonitorWidget *monitor)
{
    AreaView *view = monitor->areaView();
    QStringList lines { QStringLiteral("area %1").arg(monitor->shownArea()) };
    if (view->backgroundArea())
        lines << QStringLiteral("reference contour");
    for (int i = 0; view->area() && i < view->area()->regionCount(); ++i) {
        const RegionView *zone = view->regionView(i);
        if (!zone || !zone->region())
            continue;
        const QRectF box = zone->outlineItem()->path().boundingRect();
        lines << QStringLiteral("zone %1: %2 %3 %4 %5")
                     .arg(i)
                     .arg(box.x())
                     .arg(box.y())
                     .arg(box.width())
                     .arg(box.height());
    }
    return lines;
}

bool monitorShowsAnArea(SensorMonitorWidget *monitor)
{
    return waitUntil(
        [monitor] {
            return !monitor->isMonitorRunPending() && monitor->shownArea() >= 0
                && monitor->areaView()->regionView(0)
                && monitor->areaView()->regionView(0)->region();
        },
        SensorWaitMs);
}

// The auxiliary output rows of the Report mode's Function sheet.
QStringList sheetAuxiliaryRows(MainWindow &window)
{
    auto *report = WindowForm(window)->stackedMode->findChild<ReportWidget *>();
    if (!report)
        return {};
    report->findChild<QToolButton *>(QStringLiteral("function"))->click();
    QStringList rows;
    for (AbstractReportSettingWidget *sheet : report->functionSheet()->sheets()) {
        if (auto *sensing = qobject_cast<ReportSensingWidget *>(sheet)) {
            for (const QStringList &row : SheetTesting::tableTexts(sensing->table())) {
                if (row.value(0).trimmed().startsWith(QLatin1String("Auxiliary output")))
                    rows << row.value(0).trimmed() + QLatin1Char('=') + row.value(1).trimmed();
            }
        }
    }
    return rows;
}
} // namespace

// The log player's Open while a sensor is connected asks to disconnect first. An open that ends
// without a log, by any way out, leaves what the monitor shows as it was: kept while the link
// is kept, and once the link is let go, the monitor shows no configuration at all (no defaults
// beside zones or a reference contour of the sensor that was connected); the sensor connected
// again shows its configuration as before, the Function sheet naming it as the dock does.
class TestCancelledLogOpen : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void monitorKeepsTheConfiguration_data();
    void monitorKeepsTheConfiguration();
    void laterWriteGivesTheRecordsAsRead();

private:
    QTemporaryDir m_settings;
};

void TestCancelledLogOpen::initTestCase()
{
    useSessionSettings(m_settings.path(), QStringLiteral("CancelledLogOpen"));
    PluginsManager::setDefaultPluginsFolder(QString());
    QFile::remove(UserIniFile::path());
}

enum WayOut { AnsweredNo, Cancelled, DialogCancelled, EmptyLog };
Q_DECLARE_METATYPE(WayOut)

void TestCancelledLogOpen::monitorKeepsTheConfiguration_data()
{
    QTest::addColumn<bool>("rtv");
    QTest::addColumn<WayOut>("way");
    for (const bool rtv : { true, false }) {
        // RTV: interlock 1, muting 1, reference monitoring and auxiliary outputs that are not
        // the defaults; VN 2.4 with zones of its own in its first areas.
        const char *pair = rtv ? "RTV" : "VN 2.4";
        QTest::addRow("%s, No", pair) << rtv << AnsweredNo;
        QTest::addRow("%s, box closed", pair) << rtv << Cancelled;
        QTest::addRow("%s, Yes, file dialog cancelled", pair) << rtv << DialogCancelled;
        QTest::addRow("%s, Yes, empty log", pair) << rtv << EmptyLog;
    }
}

void TestCancelledLogOpen::monitorKeepsTheConfiguration()
{
    QFETCH(bool, rtv);
    QFETCH(WayOut, way);
    SimFixture fixture
        = rtv ? SimEtherCatConfiguration::fixture(true) : SimWiredConfiguration::vn(7);
    if (!rtv)
        fixture.firmware = "02.04.03";
    MonitorSession run(fixture);
    QVERIFY(run.connect());
    SensorMonitorWidget *monitor = pagesOf(run.window)->madeMonitor();
    QVERIFY(monitor);
    QVERIFY(monitorShowsAnArea(monitor));
    const QStringList rows = dockRows(monitor);
    const QStringList zones = zonesShown(monitor);
    if (rtv) {
        QVERIFY(zones.contains(QStringLiteral("reference contour")));
        QVERIFY(!auxiliaryRows(rows).isEmpty());
        QVERIFY(!auxiliaryRows(rows).join(' ').contains(QLatin1String("=None")));
    }

    QTemporaryDir folder;
    const QString emptyLog = folder.filePath(QStringLiteral("empty.dsx"));
    {
        // An empty log: refused with its reason before anything reads it.
        QFile file(emptyLog);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const bool disconnects = way == DialogCancelled || way == EmptyLog;
    run.prompter.answerMessage(way == AnsweredNo      ? QMessageBox::No
                                   : way == Cancelled ? QMessageBox::Cancel
                                                      : QMessageBox::Yes);
    if (way == EmptyLog)
        run.prompter.answerFile(emptyLog);
    LogPlayerWidget *player = monitor->toolBox()->player();
    auto *open = player->findChild<QToolButton *>(QStringLiteral("openButton"));
    QVERIFY(open && open->isEnabled());
    open->click();
    SafetySensor *sensor = sessionOf(run.window)->sensor();
    QVERIFY(waitUntil([&] { return open->isEnabled() && sensor->isConnected() != disconnects; },
                      SensorWaitMs));
    QStringList asked = run.prompter.askedTexts();
    QCOMPARE(asked.takeFirst(),
             QStringLiteral("Log replay requires disconnecting from sensor.\n\n"
                            "Do you want to disconnect?"));
    if (way == EmptyLog) {
        // The refusal names the file.
        QCOMPARE(asked.size(), 1);
        QVERIFY2(asked.first().contains(QLatin1String("empty.dsx")), qPrintable(asked.first()));
    } else {
        QVERIFY2(asked.isEmpty(), qPrintable(asked.join('\n')));
    }
    // No configuration page was made for an open that did not happen.
    QVERIFY(!pagesOf(run.window)->madeEdition());

    if (disconnects) {
        // The link let go: no configuration, neither the sensor's zones nor its reference
        // contour beside the dock's rows of none.
        QVERIFY(sessionSettled(run.window));
        QCOMPARE(zonesShown(monitor), QStringList { QStringLiteral("area -1") });
        FunctionModel none;
        none.setVersionType(sensor->versionType(), sensor->model());
        none.setWidgetModel(FirmwareProfile::current()
                                .monitorModel()
                                .value(QStringLiteral("FunctionModel"))
                                .toObject());
        none.clear();
        QStringList noRows;
        cancelledOpenDockLines(none, QModelIndex(), 0, &noRows);
        QCOMPARE(dockRows(monitor), noRows);
        // The same sensor connected again.
        emit WindowForm(run.window)
            ->welcome->connectToEthernetSensor(QStringLiteral("127.0.0.1"), run.sim.tcpPort());
        QVERIFY(waitUntil([sensor] { return sensor->isConnected(); }, SensorWaitMs));
        QVERIFY(monitorShowsAnArea(monitor));
    }
    QCOMPARE(dockRows(monitor), rows);
    QCOMPARE(zonesShown(monitor), zones);

    // The Report mode reads the sensor: its Function sheet names the configuration in force as
    // the dock does.
    QVERIFY(run.press("report"));
    QVERIFY(waitUntil([&] { return !sheetAuxiliaryRows(run.window).isEmpty(); }, SensorWaitMs));
    QCOMPARE(sheetAuxiliaryRows(run.window), auxiliaryRows(rows));
}

// After an open answered No, the configuration mode entered and the configuration read written
// unedited: the sensor gets every record as it held it, but for the date and the identifiers the
// write stamps.
void TestCancelledLogOpen::laterWriteGivesTheRecordsAsRead()
{
    SimFixture fixture = SimEtherCatConfiguration::fixture(true);
    fixture.restartOfflineMs = 50;
    MonitorSession run(fixture);
    // The RTV takes settings over its serial link only.
    QVERIFY(run.connectOverSerial());
    SensorMonitorWidget *monitor = pagesOf(run.window)->madeMonitor();
    QVERIFY(monitor);
    QVERIFY(monitorShowsAnArea(monitor));
    auto *open
        = monitor->toolBox()->player()->findChild<QToolButton *>(QStringLiteral("openButton"));
    run.prompter.answerMessage(QMessageBox::No);
    open->click();
    QVERIFY(waitUntil([open] { return open->isEnabled(); }, SensorWaitMs));

    // The configuration mode reads the sensor.
    QVERIFY(run.enterSettingMode(QMessageBox::Yes));
    SensorEditionWidget *page = pagesOf(run.window)->edition();
    page->transmitPage()->sensorPage()->setRestartWaitInterval(5);
    ArrowProcessWidget *bar = page->stepBar();
    QVERIFY(waitUntil([bar] { return bar->isEnabled(); }, SensorWaitMs));
    bar->setFunctionChecked(true, false);
    bar->setAreaChecked(true, false);
    bar->setConfirmChecked(true, false);
    ConfirmWidget *confirmation = page->confirmPage();
    confirmation->findChild<QToolButton *>(QStringLiteral("function"))->click();
    confirmation->findChild<QToolButton *>(QStringLiteral("areaConfig"))->click();
    for (int i = 0; i < 8 && !confirmation->allAreasVerified(); ++i)
        confirmation->areaSheet()->nextButton()->click();
    auto *transmit = bar->findChild<QPushButton *>(QStringLiteral("transmitButton"));
    QVERIFY(transmit && transmit->isEnabled());
    const QByteArray day = EditionTransmission::stampDate().toLatin1();
    const int told = run.prompter.asked().size();
    run.prompter.answerMessage(QMessageBox::Yes);
    transmit->click();
    const QString succeeded = QStringLiteral("Transmission succeeded.");
    QVERIFY(waitUntil([&] { return run.prompter.askedTexts().mid(told).contains(succeeded); },
                      SensorWaitMs));

    // The identifiers record holds those the Confirm step named.
    const QByteArray identifiers
        = (confirmation->configurationID().mid(2) + confirmation->configurationIDNotFull().mid(2))
              .toLatin1();
    QStringList changed;
    for (auto it = fixture.records.cbegin(); it != fixture.records.cend(); ++it) {
        QByteArray expected = it.key() == "SR18" ? identifiers : it.value();
        expected.replace(SimEtherCatConfiguration::date(), day);
        const QByteArray written = run.sim.sensor()->record(it.key());
        if (written != expected)
            changed << QString::fromLatin1(it.key() + ": " + expected + " -> " + written);
    }
    QVERIFY2(changed.isEmpty(), qPrintable(changed.join('\n')));
}

VAROLAN_TEST(TestCancelledLogOpen)
#include "tst_cancelledlogopen.moc"
