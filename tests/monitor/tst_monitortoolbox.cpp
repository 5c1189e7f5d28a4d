/*
 * Drives a MonitorToolBox through its recorder, event recorder and player pages. The first two
 * tests need no link and look at which pages and start buttons are enabled. The last one streams
 * scripted scans over a simulated TCP link into addData(), has the recorder write them to a log
 * and opens that log in the player. Scans are compared as pairs of first range and area number:
 * seen live, read from the file and replayed. A ScriptedPrompter stands in for the file dialogs,
 * so an answer must be queued before the call that asks for it.
 */
#include "logs/eventlogrecorderwidget.h"
#include "logs/logplayerwidget.h"
#include "logs/logrecorderwidget.h"
#include "logs/measurementmanager.h"
#include "monitor/monitortoolbox.h"
#include "platform/currentfolder.h"
#include "scriptedprompter.h"
#include "simsensorlink.h"
#include "testregistry.h"
#include "waituntil.h"

#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// The scans of a log as (first range, area number) pairs.
QList<QPair<int, int>> toolBoxLogScans(const QString &path)
{
    MeasurementManager reader(nullptr, FirmwareProfile());
    QList<QPair<int, int>> scans;
    // A log that can't be opened gives an empty list, which the caller's size check turns into a
    // test failure.
    if (!reader.open(path, true))
        return scans;
    MeasurementResponse response;
    SafetyData::SafetyOperatingStatus status;
    // A negative result ends the loop; zero still counts as a scan that was read.
    while (reader.readNext(&response, &status) >= 0)
        scans.append({ response.distances().value(0), status.areaNumber() });
    return scans;
}
} // namespace

// The tool box: its page locks and forwarding, and a recording of live scans from the
// simulated sensor replayed by its player.
class TestMonitorToolBox : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void eventRecorderLocksTheOtherPages();
    void nullSensorChangesNothing();
    void recordsAndReplaysLiveScans();
};

void TestMonitorToolBox::eventRecorderLocksTheOtherPages()
{
    QTemporaryDir dir;
    SafetySensor sensor;
    MonitorToolBox box;
    QCOMPARE(box.currentIndex(), 1);
    QCOMPARE(box.itemText(0), QStringLiteral("Recorder"));
    box.setSensor(&sensor);
    QSignalSpy started(&box, &MonitorToolBox::recordStarted);
    QSignalSpy stopped(&box, &MonitorToolBox::recordStopped);
    ScriptedPrompter prompter;
    prompter.answerFile(dir.path());
    box.eventRecorder()->startRecordProcess();
    QCOMPARE(started.size(), 1);
    QVERIFY(box.isRecording());
    QVERIFY(!box.recorder()->isEnabled());
    QVERIFY(!box.player()->isEnabled());
    box.setRecordersEnabled(false);
    box.stopRecording();
    // The stop is waited for rather than expected at once. The spy has counted since before the
    // start, and the wait ends only when it holds exactly two signals, so isRecording() is checked
    // after the second one.
    QTRY_COMPARE_WITH_TIMEOUT(stopped.size(), 2, HangGuardMs);
    QVERIFY(!box.isRecording());
    // Its stop gives both pages back, even after the recorders were disabled meanwhile.
    QVERIFY(box.recorder()->isEnabled());
    QVERIFY(box.player()->isEnabled());
    box.setRecordersEnabled(true);

    // The recorder locks only the event recorder.
    prompter.answerFile(dir.filePath(QStringLiteral("r.dsx")));
    // Calls the slot by name through the meta-object system. The recorder lives in this thread, so
    // the call is direct and its effect can be checked on the next line.
    QMetaObject::invokeMethod(box.recorder(), "recordStartPressed");
    QVERIFY(box.isRecording());
    QVERIFY(!box.eventRecorder()->isEnabled());
    QVERIFY(box.player()->isEnabled());
    box.stopRecording();
    QVERIFY(box.eventRecorder()->isEnabled());
    QVERIFY(!box.isRecording());
}

void TestMonitorToolBox::nullSensorChangesNothing()
{
    SafetySensor sensor;
    MonitorToolBox box;
    // Looks the buttons up again at each call and returns the recorder's state first, then the
    // event recorder's.
    auto startButtons = [&box] {
        return QList<bool> { box.recorder()
                                 ->findChild<QPushButton *>(QStringLiteral("recordStartButton"))
                                 ->isEnabled(),
                             box.eventRecorder()
                                 ->findChild<QPushButton *>(QStringLiteral("startButton"))
                                 ->isEnabled() };
    };
    QCOMPARE(startButtons(), (QList<bool> { false, false }));
    box.setSensor(nullptr);
    QCOMPARE(startButtons(), (QList<bool> { false, false }));
    box.setSensor(&sensor);
    QCOMPARE(startButtons(), (QList<bool> { true, true }));
    box.setSensor(nullptr);
    // Null doesn't detach the sensor set before: the buttons stay enabled, just as they stayed
    // disabled when null came first.
    QCOMPARE(startButtons(), (QList<bool> { true, true }));
}

void TestMonitorToolBox::recordsAndReplaysLiveScans()
{
    // Three kinds of scan in a loop, 1 ms apart.
    SimFixture fixture = SimFixture::withDefaults();
    fixture.scanScript.periodMs = 1;
    for (int kind = 0; kind < 3; ++kind) {
        SimScan scan;
        // Gives the pairs 1000/1, 1500/2 and 2000/3, so the kind of a scan can be told from its
        // first range or its area alone.
        scan.range = 1000 + 500 * kind;
        scan.area = kind + 1;
        fixture.scanScript.scans.append(scan);
    }
    SimSensorLink link(SimLink::Tcp, fixture, 7, SensorTypeInformation::VN);
    QVERIFY2(link.open(), qPrintable(link.failure()));
    SafetySensor *sensor = link.sensor();

    QTemporaryDir dir;
    CurrentFolder::set(dir.path());
    MonitorToolBox box;
    box.setSensor(sensor);
    box.setSerialNumber(QStringLiteral("SIM00000001"));
    QList<QPair<int, int>> live;
    // Connected before the measurement starts, so that no scan is missed. isRecording() is asked
    // before addData(), so a scan is still listed as live if handing it over ends the recording.
    connect(sensor, &SafetySensor::measurmentContinuousReady, &box, [&](const SafetyLogData &log) {
        if (box.isRecording())
            live.append({ log.response.distances().value(0), log.status.areaNumber() });
        box.addData(log);
    });
    sensor->startMeasurement();

    box.recorder()->findChild<QSpinBox *>(QStringLiteral("recordLimitBox"))->setValue(5);
    QSignalSpy started(&box, &MonitorToolBox::recordStarted);
    QSignalSpy stopped(&box, &MonitorToolBox::recordStopped);
    QSignalSpy information(box.recorder(), &LogRecorderWidget::information);
    QSignalSpy progress(box.recorder(), &LogRecorderWidget::recorderProgress);
    ScriptedPrompter prompter;
    // A cancelled dialog first, to learn the proposed name; then that name.
    QMetaObject::invokeMethod(box.recorder(), "recordStartPressed");
    QCOMPARE(prompter.savesAsked().size(), 1);
    // The folder field holds the whole proposed path here, file name included, which is why it can
    // serve as the answer to the second dialog.
    const QString proposed = prompter.savesAsked().at(0).folder;
    // Four digits, five groups of two and one of three, as in /0000_11_22_33_44_55_666.dsx.
    QVERIFY2(QRegularExpression(QStringLiteral("/\\d{4}(_\\d\\d){5}_\\d{3}\\.dsx$"))
                 .match(proposed)
                 .hasMatch(),
             qPrintable(proposed));
    QCOMPARE(started.size(), 0); // cancelled: nothing started
    prompter.answerFile(proposed);
    QMetaObject::invokeMethod(box.recorder(), "recordStartPressed");
    QCOMPARE(started.size(), 1);
    QVERIFY(waitUntil([&] { return !stopped.isEmpty() && !box.isRecording(); }));
    sensor->pauseMeasurement();
    QVERIFY(information.isEmpty());
    QVERIFY(!progress.isEmpty());
    QVERIFY(progress.last().at(0).toInt() >= 100);
    QVERIFY(box.recorder()
                ->findChild<QLineEdit *>(QStringLiteral("recordFilenameLine"))
                ->text()
                .isEmpty());

    // The live list may run on past the log, so the comparison below takes a slice of it: from the
    // first live scan equal to the log's first, as long as the log. The script repeats its three
    // kinds in a fixed order, so any start at the same kind gives the same sequence.
    const QList<QPair<int, int>> recorded = toolBoxLogScans(proposed);
    QVERIFY(recorded.size() >= 5);
    // What was recorded is what came live, in order, from the scan script.
    QCOMPARE(recorded, live.mid(live.indexOf(recorded.first()), recorded.size()));
    // Recording can begin at any point of the script's loop, so each of the three kinds may come
    // first.
    QVERIFY(recorded.at(0).first == 1000 || recorded.at(0).first == 1500
            || recorded.at(0).first == 2000);

    // The player replays the same scans with the log's geometry.
    QSignalSpy replayed(&box, &MonitorToolBox::playerMeasurementReady);
    // The spies and the replay pause are set up before openFile(), because opening the log also
    // starts its replay: no other call is made before the end is awaited.
    QSignalSpy ended(&box, &MonitorToolBox::measurementStopped);
    QSignalSpy serial(&box, &MonitorToolBox::serialNumberChanged);
    box.player()->setReplayPause(1);
    QVERIFY(box.openFile(proposed));
    QCOMPARE(serial.size(), 1);
    QCOMPARE(serial.at(0).at(0).toString(), QStringLiteral("SIM00000001"));
    QVERIFY(waitUntil([&] { return !ended.isEmpty(); }));
    QCOMPARE(replayed.size(), recorded.size());
    for (int i = 0; i < replayed.size(); ++i) {
        const auto response = replayed.at(i).at(0).value<MeasurementResponse>();
        const auto status = replayed.at(i).at(1).value<SafetyData::SafetyOperatingStatus>();
        QCOMPARE(qMakePair(response.distances().value(0), status.areaNumber()), recorded.at(i));
        QCOMPARE(response.distances().size(), 1081);
        // Steps 0 to 1080 make the 1081 distances checked above, and the front step 540 lies
        // midway between them.
        QCOMPARE(response.converter().frontStep(), 540);
        QCOMPARE(response.converter().totalSteps(), 1440);
        QCOMPARE(response.converter().lastStep(), 1080);
    }
    box.stopLogReplay();
}

VAROLAN_TEST(TestMonitorToolBox)
#include "tst_monitortoolbox.moc"
