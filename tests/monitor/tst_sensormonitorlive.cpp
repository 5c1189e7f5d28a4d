#include "areaedit/areaview.h"
#include "areaedit/measurementplotwidget.h"
#include "areaedit/plotareaform.h"
#include "areas/areaobject.h"
#include "diagnostics/contaminationdiagnosticwidget.h"
#include "diagnostics/displayratepacer.h"
#include "logs/logplayerwidget.h"
#include "logs/logrecorderwidget.h"
#include "monitor/detectiontablemodel.h"
#include "monitor/functionmodel.h"
#include "monitor/inputoutputwidget.h"
#include "monitor/monitortoolbox.h"
#include "monitorpagelink.h"
#include "protocol/safetysensor.h"
#include "scriptedprompter.h"
#include "settings/generalsetting.h"
#include "settings/safetysensorsettings.h"
#include "simfirstvnconfiguration.h"
#include "simwiredconfiguration.h"
#include "testregistry.h"
#include "waituntil.h"

#include <QGraphicsPathItem>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeView>
#include <QtTest>

namespace {
// The whole VN 2.4 configuration (four areas of one protection and two warning zones,
// reference monitoring on) with this scan script played 1 ms apart.
SimFixture liveMonitorFixture(const QList<SimScan> &scans)
{
    SimFixture fixture = SimWiredConfiguration::vn(7);
    fixture.product = "ZEB-05VN";
    fixture.firmware = "02.04.05";
    fixture.scanScript.periodMs = 1;
    fixture.scanScript.scans = scans;
    return fixture;
}

// A scan in user area 1 or above; the sensor counts its user areas from 0. The two channels of
// its warning output are the panel's two warning lamps.
SimScan liveScan(int area, bool protectionOff, bool warningOff)
{
    SimScan scan;
    scan.area = area - 1;
    scan.protectionOff[0] = protectionOff;
    scan.warningOff[0] = warningOff;
    return scan;
}

// A detection row without its history, as "type:number:state".
QStringList liveRows(const SensorMonitorWidget &page)
{
    QStringList rows;
    for (const DetectionStatusItem &item : page.detectionModel()->detectionList())
        rows << QStringLiteral("%1:%2:%3").arg(item.type).arg(item.index).arg(int(item.status));
    return rows;
}

// What the I/O panel shows: the area number, the error number box and the three output lamps.
QString liveIoPanel(const SensorMonitorWidget &page)
{
    const InputOutputWidget *panel = page.ioPanel();
    QStringList parts;
    parts << panel->findChild<QLabel *>(QStringLiteral("areaNumber"))->text();
    const QWidget *error = panel->findChild<QWidget *>(QStringLiteral("errorNumberWidget"));
    parts << (error->isVisibleTo(panel)
                  ? panel->findChild<QLabel *>(QStringLiteral("errorNumber"))->text()
                  : QStringLiteral("-"));
    for (const char *name : { "output0", "output1", "output2" }) {
        const QLabel *lamp = panel->findChild<QLabel *>(QLatin1String(name));
        parts << lamp->accessibleName().simplified() + QLatin1Char('=')
                + lamp->property("lampColour").toString();
    }
    return parts.join(QLatin1Char('|'));
}

// Every text of the function tree, depth first.
QStringList liveFunctionTexts(const QAbstractItemModel *model, const QModelIndex &parent = {})
{
    QStringList texts;
    for (int row = 0; row < model->rowCount(parent); ++row) {
        for (int column = 0; column < model->columnCount(parent); ++column)
            texts << model->index(row, column, parent).data().toString();
        texts << liveFunctionTexts(model, model->index(row, 0, parent));
    }
    return texts;
}

// The rows of the function tree that have rows under them, or only those the view shows
// expanded, as "parent/row" paths.
QStringList liveTreeGroups(const QTreeView &view, bool expandedOnly, const QModelIndex &parent = {},
                           const QString &path = {})
{
    QStringList groups;
    const QAbstractItemModel *model = view.model();
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        if (model->rowCount(index) == 0)
            continue;
        const QString name = path + index.data().toString();
        if (!expandedOnly || view.isExpanded(index))
            groups << name;
        groups << liveTreeGroups(view, expandedOnly, index, name + QLatin1Char('/'));
    }
    return groups;
}

QQueue<qint64> liveSamples(int from, int to, const std::function<bool(int)> &on)
{
    QQueue<qint64> samples;
    for (int i = from; i < to; ++i)
        samples.enqueue(on(i) ? 1 : 0);
    return samples;
}

// The page with its docks in a window, monitoring a simulated sensor as the program does: the
// shown page takes each live scan from the sensor itself.
struct LiveMonitor : MonitorPageLink
{
    explicit LiveMonitor(const QList<SimScan> &scans) : MonitorPageLink(liveMonitorFixture(scans))
    {
        page.createDocks(&window, &menu);
        window.show();
    }
    // Linked; a test's own handlers, connected after the page's, see each scan once the page
    // has handled it.
    bool begin()
    {
        if (!open())
            return false;
        page.setVersionType(7, SensorTypeInformation::VN);
        return true;
    }

    QMainWindow window;
    QMenu menu;
};

const int LiveAreaTwoScans = 150;
} // namespace

// The monitor page fed by the simulated sensor's scan script: area switches, zone histories,
// the detection table, the I/O panel, lockout, reference monitoring; and a recording of live
// scans replayed into the page.
class TestSensorMonitorLive : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void liveScansDriveThePage();
    void functionTreeKeepsItsExpandedRows();
    void recordedScansReplayIntoThePage();
    void plotDrawsTheLatestScanOncePerFrame();
};

void TestSensorMonitorLive::liveScansDriveThePage()
{
    const auto protection = [](int i) { return i % 7 == 0; };
    const auto warning = [](int i) { return i % 3 == 1; };
    QList<SimScan> scans;
    SimScan first = liveScan(1, true, true);
    first.repeat = 5;
    scans << first;
    for (int i = 0; i < LiveAreaTwoScans; ++i)
        scans << liveScan(2, protection(i), warning(i));
    SimScan lockout = liveScan(2, true, true);
    lockout.lockout = true;
    lockout.errorStatus = true;
    // The sensor's number; the program shows it 64 higher.
    lockout.errorNumber = 177 - 64;
    scans << lockout;
    LiveMonitor s(scans);
    QVERIFY2(s.begin(), qPrintable(s.link.failure()));

    // What the page shows at three moments: the first scan in area 2, the 150th, the lockout.
    QSignalSpy toBoxes(s.page.toolBox(), &MonitorToolBox::dataAdded);
    int inAreaTwo = 0;
    bool sawAreaOne = false;
    bool done = false;
    QList<int> historySizesAtSwitch;
    QStringList rowsAtSwitch;
    QString ioAtSwitch;
    QList<QQueue<qint64>> historiesAt150;
    QString errorText;
    bool contaminationShown = false;
    QList<int> levelsLive;
    connect(
        s.link.sensor(), &SafetySensor::measurmentContinuousReady, this,
        [&](const SafetyLogData &log) {
            if (done)
                return;
            const int area = log.status.monitorAreaNumber();
            sawAreaOne = sawAreaOne || area == 1;
            if (!sawAreaOne || area != 2)
                return;
            if (log.status.lockoutStatus()) {
                const PlotAreaForm *plot = s.page.plotForm();
                const auto *picture = plot->findChild<QLabel *>(QStringLiteral("contamiLabel"));
                contaminationShown = !picture->pixmap(Qt::ReturnByValue).isNull()
                    && plot->findChild<QWidget *>(QStringLiteral("contamiWidget"))
                           ->isVisibleTo(plot);
                errorText
                    = s.page.ioPanel()->findChild<QLabel *>(QStringLiteral("errorMessage"))->text();
                rowsAtSwitch << liveRows(s.page).mid(3);
                ioAtSwitch += QLatin1Char('/') + liveIoPanel(s.page);
                done = true;
                s.link.sensor()->pauseMeasurement();
                return;
            }
            if (++inAreaTwo == 1) {
                for (int kind = 0; kind < 2; ++kind) {
                    for (int zone = 0; zone < 2; ++zone)
                        historySizesAtSwitch
                            << s.page
                                   .detectionHistory(SensorMonitorWidget::DetectionKind(kind), zone)
                                   .size();
                }
                rowsAtSwitch = liveRows(s.page);
                ioAtSwitch = liveIoPanel(s.page);
                const QVector<int> levels = s.page.contaminationPanel()->levels();
                levelsLive = QList<int>(levels.begin(), levels.end());
            } else if (inAreaTwo == LiveAreaTwoScans) {
                historiesAt150 = {
                    s.page.detectionHistory(SensorMonitorWidget::OssdHistory, 0),
                    s.page.detectionHistory(SensorMonitorWidget::WarningHistory, 0),
                    s.page.detectionHistory(SensorMonitorWidget::WarningHistory, 1),
                };
            }
        });
    QVERIFY(s.run(false, false));
    QVERIFY(waitUntil([&] { return done; }));

    QCOMPARE(s.page.shownArea(), 2);
    // The switch emptied the area 1 histories: one sample for each of the two OSSD and the two
    // warning outputs.
    QCOMPARE(historySizesAtSwitch, QList<int>({ 1, 1, 1, 1 }));
    // Area 2's protection zone and two warning zones; then lockout at the lockout scan.
    const QString ossd = QString::number(DetectionTableModel::OSSDStatusType);
    const QString warn = QString::number(DetectionTableModel::WARNStatusType);
    const QString lock = QString::number(DetectionTableModel::LockoutStatusType);
    QCOMPARE(rowsAtSwitch,
             QStringList({ ossd + ":1:1", warn + ":1:0", warn + ":2:0", lock + ":0:1" }));
    // Lamps: 0 red (output off), 1 green.
    QCOMPARE(ioAtSwitch,
             QStringLiteral("2|-|OSSD 1/2=0|WARN 1=1|WARN 2=1"
                            "/2|B1|OSSD 1/2=0|WARN 1=0|WARN 2=0"));
    // The latest 100 samples of each zone.
    QCOMPARE(historiesAt150.size(), 3);
    QCOMPARE(historiesAt150.at(0), liveSamples(50, 150, protection));
    QCOMPARE(historiesAt150.at(1), liveSamples(50, 150, warning));
    QCOMPARE(historiesAt150.at(2), liveSamples(50, 150, warning));
    // A VN sensor reports no contamination levels: eight zeros.
    QCOMPARE(levelsLive, QVector<int>(8, 0).toList());

    // Lockout 177: its number, its text and the window picture on the plot.
    QVERIFY(!errorText.isEmpty());
    QCOMPARE(errorText, s.link.sensor()->errorDetails().value(177));
    QVERIFY(contaminationShown);

    // The recorders got every scan with the zone counts of the area switched to last.
    QVERIFY(toBoxes.size() >= LiveAreaTwoScans + 2);
    const QSharedPointer<AreaObject> areaTwo = s.link.sensor()->areaAt(2);
    QVERIFY(areaTwo);
    QVERIFY(areaTwo->protectionCount() > 0 && areaTwo->warningCount() > 0);
    const auto status = toBoxes.last().at(0).value<SafetyLogData>().status;
    QCOMPARE(status.monitorAreaNumber(), 2);
    QCOMPARE(status.logLastAreaUseProtectionCount(), areaTwo->protectionCount());
    QCOMPARE(status.valueText(QStringLiteral("LogLastAreaUseWarningCount")),
             QString::number(areaTwo->warningCount()));

    // Reference monitoring: area 0 under the zones, with the configured tolerance.
    const QSharedPointer<AreaObject> reference = s.link.sensor()->areaAt(0);
    QCOMPARE(s.page.areaView()->backgroundArea(), reference.data());
    QCOMPARE(reference->tolerance(), SimFirstVnConfiguration::Tolerance);
    QVERIFY(s.page.referMonitorEnable());

    // Settings handed on from Monitor mode: this program's version, never the password.
    s.page.sensorSettings()->generalSetting()->setPassword(QStringLiteral("12345678"));
    SafetyData::SafetySensorSettings *settings = s.page.sensorSettings();
    QCOMPARE(settings->generalSetting()->appVersion(), QStringLiteral("Ver_4.2.0:Rev_3787"));
    QVERIFY(settings->generalSetting()->password().isEmpty());
}

void TestSensorMonitorLive::functionTreeKeepsItsExpandedRows()
{
    QList<SimScan> scans;
    SimScan areaOne = liveScan(1, false, false);
    areaOne.repeat = 200;
    SimScan areaTwo = liveScan(2, false, true);
    areaTwo.repeat = 200;
    scans << areaOne << areaTwo;
    LiveMonitor s(scans);
    QVERIFY2(s.begin(), qPrintable(s.link.failure()));
    QTreeView *view = nullptr;
    for (QTreeView *candidate : s.window.findChildren<QTreeView *>()) {
        if (candidate->model() == s.page.functionModel())
            view = candidate;
    }
    QVERIFY(view);

    // The tree as the user sees it at the first scan in area 1, after 100 more in it (the user
    // having folded "Function" up) and at the first scan in area 2.
    int inAreaOne = 0;
    bool done = false;
    QStringList groupsAtFirst, expandedAtFirst, expandedAt100, groupsAtSwitch, expandedAtSwitch;
    QSignalSpy resets(s.page.functionModel(), &QAbstractItemModel::modelReset);
    QSignalSpy inserted(s.page.functionModel(), &QAbstractItemModel::rowsInserted);
    int changesDuringAreaOne = -1;
    int insertionsAtSwitch = 0;
    connect(s.link.sensor(), &SafetySensor::measurmentContinuousReady, this,
            [&](const SafetyLogData &log) {
                const int area = log.status.monitorAreaNumber();
                if (done || (area == 2 && inAreaOne == 0))
                    return;
                if (area == 1) {
                    if (++inAreaOne == 1) {
                        groupsAtFirst = liveTreeGroups(*view, false);
                        expandedAtFirst = liveTreeGroups(*view, true);
                        resets.clear();
                        inserted.clear();
                        view->collapse(s.page.functionModel()->index(1, 0));
                    } else if (inAreaOne == 101) {
                        expandedAt100 = liveTreeGroups(*view, true);
                        changesDuringAreaOne = resets.size() + inserted.size();
                    }
                    return;
                }
                insertionsAtSwitch = inserted.size();
                groupsAtSwitch = liveTreeGroups(*view, false);
                expandedAtSwitch = liveTreeGroups(*view, true);
                done = true;
                s.link.sensor()->pauseMeasurement();
            });
    QVERIFY(s.run(false, false));
    QVERIFY(waitUntil([&] { return done; }));
    QVERIFY(inAreaOne > 101);

    QVERIFY(groupsAtFirst.contains(QStringLiteral("Area configuration/Protection1")));
    QCOMPARE(expandedAtFirst, groupsAtFirst);
    // Scans in the same area change nothing of the tree: the folded row stays folded, the
    // others open.
    QCOMPARE(changesDuringAreaOne, 0);
    QStringList unfolded = groupsAtFirst;
    unfolded.removeAll(QStringLiteral("Function"));
    QCOMPARE(expandedAt100, unfolded);
    // The new area's rows come expanded, as the whole tree is when the area changes.
    QVERIFY(insertionsAtSwitch > 0);
    QVERIFY(groupsAtSwitch.contains(QStringLiteral("Area configuration/Protection1")));
    QCOMPARE(expandedAtSwitch, groupsAtSwitch);
}

void TestSensorMonitorLive::recordedScansReplayIntoThePage()
{
    QList<SimScan> scans;
    for (int i = 0; i < 12; ++i)
        scans << liveScan(1 + i / 6, i % 4 == 0, i % 3 == 0);
    LiveMonitor s(scans);
    QVERIFY2(s.begin(), qPrintable(s.link.failure()));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("live.dsx"));
    MonitorToolBox *box = s.page.toolBox();
    box->recorder()->findChild<QSpinBox *>(QStringLiteral("recordLimitBox"))->setValue(20);
    // The panels after each live scan, by the scan's time stamp.
    QHash<qint64, QPair<QStringList, QString>> live;
    connect(s.link.sensor(), &SafetySensor::measurmentContinuousReady, this,
            [&](const SafetyLogData &log) {
                live.insert(log.status.timestamp(), { liveRows(s.page), liveIoPanel(s.page) });
            });
    QVERIFY(s.run(false, false));
    const QStringList functionTexts = liveFunctionTexts(s.page.functionModel());
    QVERIFY(functionTexts.size() > 10);
    s.page.setRecordersEnabled(true);
    QSignalSpy recordStopped(&s.page, &SensorMonitorWidget::recordStopped);
    ScriptedPrompter prompter;
    prompter.answerFile(path);
    QMetaObject::invokeMethod(box->recorder(), "recordStartPressed");
    QVERIFY(box->isRecording());
    QVERIFY(waitUntil([&] { return !recordStopped.isEmpty() && !box->isRecording(); }));

    // The link goes; the monitor is cleared as on a lost connection.
    s.link.link().addFault(QStringLiteral("cmd=AR,drop"));
    QVERIFY(waitUntil([&] { return !s.link.sensor()->isConnected(); }));
    s.page.setRecordersEnabled(false);
    s.page.clearMonitor();
    const QStringList clearedTexts = liveFunctionTexts(s.page.functionModel());
    QVERIFY(clearedTexts != functionTexts);

    QSignalSpy toBoxes(box, &MonitorToolBox::dataAdded);
    QSignalSpy playStarted(&s.page, &SensorMonitorWidget::measurementPlayStarted);
    QSignalSpy playEnded(&s.page, &SensorMonitorWidget::measurementPlayEnded);
    box->player()->setReplayPause(1);
    QList<QPair<QStringList, QString>> replayed;
    QList<qint64> stamps;
    connect(box, &MonitorToolBox::playerMeasurementReady, this,
            [&](const MeasurementResponse &, const SafetyData::SafetyOperatingStatus &status) {
                stamps << status.timestamp();
                replayed.append({ liveRows(s.page), liveIoPanel(s.page) });
            });
    QSignalSpy replayEnded(box, &MonitorToolBox::measurementStopped);
    QVERIFY(s.page.openLogFile(path));
    QCOMPARE(box->currentIndex(), 2);
    // The log's settings reach the function tree.
    QCOMPARE(liveFunctionTexts(s.page.functionModel()), functionTexts);
    QVERIFY(waitUntil([&] { return !replayEnded.isEmpty(); }));
    QCOMPARE(playStarted.size(), 1);
    // At least the limit: scans queued when it is reached are written too.
    QVERIFY(replayed.size() >= 20);
    for (int i = 0; i < replayed.size(); ++i) {
        QVERIFY2(live.contains(stamps.at(i)), qPrintable(QString::number(stamps.at(i))));
        QCOMPARE(replayed.at(i), live.value(stamps.at(i)));
    }
    QVERIFY(toBoxes.isEmpty());
    QVERIFY(!box->isRecording());

    // Stop clears the monitor.
    QVERIFY(s.page.shownArea() >= 1);
    box->player()->findChild<QToolButton *>(QStringLiteral("stopButton"))->click();
    QVERIFY(!playEnded.isEmpty());
    QCOMPARE(s.page.shownArea(), -1);
    QVERIFY(s.page.detectionModel()->detectionList().isEmpty());
    QCOMPARE(liveFunctionTexts(s.page.functionModel()), clearedTexts);
    QVERIFY(!box->player()->isReplaying());

    // Leaving the player page without a sensor stops a replay and clears as well.
    playEnded.clear();
    replayed.clear();
    box->player()->setReplayPause(20);
    QVERIFY(s.page.openLogFile(path));
    QVERIFY(waitUntil([&] { return !replayed.isEmpty(); }));
    box->setCurrentIndex(0);
    QVERIFY(!box->player()->isReplaying());
    QVERIFY(!playEnded.isEmpty());
    QCOMPARE(s.page.shownArea(), -1);
    QVERIFY(s.page.detectionModel()->detectionList().isEmpty());
}

// The sensor answers far faster than a screen shows: the plot draws a scan when a frame is due,
// the latest one, while every scan still reaches the panels and the recorders.
void TestSensorMonitorLive::plotDrawsTheLatestScanOncePerFrame()
{
    QList<SimScan> scans;
    for (int i = 0; i < 40; ++i) {
        SimScan scan = liveScan(1, false, false);
        scan.range = 1000 + 100 * i;
        scans << scan;
    }
    LiveMonitor s(scans);
    // No frame ends while the scans stream: only the first one is drawn at once.
    s.page.plotPacer()->setFrameInterval(3600 * 1000);
    QSignalSpy toBoxes(s.page.toolBox(), &MonitorToolBox::dataAdded);
    QVERIFY2(s.begin(), qPrintable(s.link.failure()));
    // The ranges drawn where they were measured, none pulled in to the plot's range.
    s.page.scanLayer()->setMaxRange(20000);
    const int streamed = 30;
    int handed = 0;
    const int recordedBefore = toBoxes.size();
    connect(s.link.sensor(), &SafetySensor::measurmentContinuousReady, this,
            [&](const SafetyLogData &) {
                if (++handed == streamed)
                    s.link.sensor()->pauseMeasurement();
            });
    QVERIFY(s.run(false, false));
    QVERIFY(waitUntil([&] { return handed >= streamed; }));

    QCOMPARE(toBoxes.size() - recordedBefore, handed);
    const auto scanAt
        = [&](int index) { return toBoxes.at(index).at(0).value<SafetyLogData>().response; };
    const MeasurementResponse first = scanAt(0);
    const MeasurementResponse last = scanAt(toBoxes.size() - 1);
    QVERIFY(first.distances() != last.distances());
    const auto drawn = [&] { return s.page.scanLayer()->detection()->scanPoints(); };
    QCOMPARE(drawn(), first.toPoints(0, 0, 0, 0, 0));
    QCOMPARE(s.page.scanLayer()->rangesPath()->path().elementCount(), 1081 + 2);

    // The frame ends: the latest scan is drawn, none of those between.
    s.page.plotPacer()->flush();
    QCOMPARE(drawn(), last.toPoints(0, 0, 0, 0, 0));
    QVERIFY(!s.page.plotPacer()->isPending());

    // A cleared monitor does not draw a scan gathered before it.
    SafetyLogData again;
    again.response = first;
    again.status.setMonitorAreaNumber(1);
    s.page.measurementReady(again);
    QVERIFY(s.page.plotPacer()->isPending());
    s.page.clearMonitor();
    QVERIFY(!s.page.plotPacer()->isPending());
    QVERIFY(drawn().isEmpty());
}

VAROLAN_TEST(TestSensorMonitorLive)
#include "tst_sensormonitorlive.moc"
