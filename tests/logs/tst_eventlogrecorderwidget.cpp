#include "logs/eventlogrecorderwidget.h"
#include "logwidgettesting.h"
#include "protocol/safetysensor.h"
#include "scriptedprompter.h"
#include "simsensorlink.h"
#include "testregistry.h"
#include "waituntil.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace LogWidgetTesting;

namespace {
// Feeds scans numbered from `first` on, one per scan period of the driven clock.
class EventFeed
{
public:
    EventFeed(EventLogRecorderWidget &recorder, DrivenClock *clock, int periodMs = 30)
        : m_recorder(recorder), m_clock(clock), m_period(periodMs)
    { }
    // `count` scans with the protection output on (false) or off (true); returns the number of
    // the first.
    int feed(int count, bool off)
    {
        const int first = m_next;
        for (int i = 0; i < count; ++i) {
            m_clock->advance(m_period);
            m_recorder.addData(numberedScan(m_next++, off));
        }
        return first;
    }

private:
    EventLogRecorderWidget &m_recorder;
    DrivenClock *m_clock;
    int m_period;
    int m_next = 0;
};

QList<int> run(int first, int last)
{
    QList<int> numbers;
    for (int n = first; n <= last; ++n)
        numbers << n;
    return numbers;
}
} // namespace

// The event recorder with a driven clock: the pre-trigger buffer, the post-trigger window,
// overlapping events, stopping, the elapsed display and the chosen folder.
class TestEventLogRecorderWidget : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void eventFileHoldsTheWindowAroundTheTrigger();
    void secondOffSwitchingExtendsTheFile();
    void outputOffFromTheStartGivesNoFile();
    void stopWhileDisconnectedEndsTheFileAtOnce();
    void stopWithoutEventReturnsToIdle();
    void elapsedDisplayCountsDays();
    void languageChangeKeepsTheFolder();
    void destroyingWhileWritingJoinsBothThreads();
    void eventFromTheSimulatedSensorFinishesAfterStop();

private:
    DrivenClock *start(EventLogRecorderWidget &recorder, SafetySensor *sensor, int seconds = 1);

    QTemporaryDir m_dir;
    QString m_folder;
    SafetySensor m_sensor;
};

void TestEventLogRecorderWidget::init()
{
    static int round = 0;
    m_folder = m_dir.filePath(QStringLiteral("events%1").arg(++round));
    QVERIFY(QDir().mkpath(m_folder));
}

DrivenClock *TestEventLogRecorderWidget::start(EventLogRecorderWidget &recorder,
                                               SafetySensor *sensor, int seconds)
{
    auto *clock = new DrivenClock;
    recorder.setClock(clock);
    recorder.setPollInterval(1);
    recorder.setSensor(sensor);
    auto *box = recorder.findChild<QComboBox *>(QStringLiteral("secondsBox"));
    box->setCurrentIndex(box->findData(seconds));
    ScriptedPrompter prompter;
    prompter.answerFile(m_folder);
    recorder.startRecordProcess();
    return clock;
}

void TestEventLogRecorderWidget::eventFileHoldsTheWindowAroundTheTrigger()
{
    EventLogRecorderWidget recorder;
    QSignalSpy started(&recorder, &EventLogRecorderWidget::recordStarted);
    EventFeed feed(recorder, start(recorder, &m_sensor));
    QCOMPARE(started.size(), 1);
    QVERIFY(recorder.isRecording());
    feed.feed(100, false);
    // The buffer holds the first second's worth of scans and no more.
    QCOMPARE(recorder.queuedScans(), 35);
    const int trigger = feed.feed(1, true);
    QVERIFY(recorder.isWritingEvent());
    // The 34th scan after the trigger is past the window and dropped; none follow it here, so
    // nothing is left over for the next buffer however soon the file ends.
    feed.feed(34, true);
    QVERIFY(waitUntil([&] { return !recorder.isWritingEvent(); }));
    const QStringList files = logsIn(m_folder);
    QCOMPARE(files.size(), 1);
    // 34 scans before the trigger, the trigger, 33 scans (one second) after it.
    QCOMPARE(recordedNumbers(m_folder + QLatin1Char('/') + files.first()),
             run(trigger - 34, trigger + 33));
    QVERIFY(recorder.isRecording());
    // A new buffer fills from empty.
    feed.feed(3, false);
    QCOMPARE(recorder.queuedScans(), 3);
}

void TestEventLogRecorderWidget::secondOffSwitchingExtendsTheFile()
{
    EventLogRecorderWidget recorder;
    EventFeed feed(recorder, start(recorder, &m_sensor));
    feed.feed(50, false);
    const int first = feed.feed(1, true);
    feed.feed(16, false);
    // 17 scans, about half a second, after the first.
    const int second = feed.feed(1, true);
    feed.feed(60, true);
    QVERIFY(waitUntil([&] { return !recorder.isWritingEvent(); }));
    const QStringList files = logsIn(m_folder);
    QCOMPARE(files.size(), 1);
    QCOMPARE(recordedNumbers(m_folder + QLatin1Char('/') + files.first()),
             run(first - 34, second + 33));
}

void TestEventLogRecorderWidget::outputOffFromTheStartGivesNoFile()
{
    EventLogRecorderWidget recorder;
    EventFeed feed(recorder, start(recorder, &m_sensor));
    feed.feed(200, true);
    QVERIFY(!recorder.isWritingEvent());
    QVERIFY(logsIn(m_folder).isEmpty());
    // A protection count of 0 tests no output at all.
    EventLogRecorderWidget other;
    EventFeed otherFeed(other, start(other, &m_sensor));
    SafetyLogData on = numberedScan(1, false);
    SafetyLogData off = numberedScan(2, true);
    off.status.setLogLastAreaUseProtectionCount(0);
    other.addData(on);
    other.addData(off);
    QVERIFY(!other.isWritingEvent());
}

void TestEventLogRecorderWidget::stopWhileDisconnectedEndsTheFileAtOnce()
{
    EventLogRecorderWidget recorder;
    QSignalSpy stopped(&recorder, &EventLogRecorderWidget::recordStopped);
    EventFeed feed(recorder, start(recorder, &m_sensor));
    feed.feed(40, false);
    const int trigger = feed.feed(1, true);
    feed.feed(5, true);
    QVERIFY(waitUntil([&] { return recorder.queuedScans() == 0; }));
    recorder.stopRecordProcess();
    QVERIFY(!recorder.isWritingEvent());
    QVERIFY(waitUntil([&] { return !stopped.isEmpty(); }));
    QVERIFY(waitUntil([&] { return !recorder.isRecording(); }));
    const QStringList files = logsIn(m_folder);
    QCOMPARE(files.size(), 1);
    QCOMPARE(recordedNumbers(m_folder + QLatin1Char('/') + files.first()),
             run(trigger - 34, trigger + 5));
    QVERIFY(recorder.findChild<QLineEdit *>(QStringLiteral("folderEdit"))->text().isEmpty());
}

void TestEventLogRecorderWidget::stopWithoutEventReturnsToIdle()
{
    EventLogRecorderWidget recorder;
    QSignalSpy stopped(&recorder, &EventLogRecorderWidget::recordStopped);
    EventFeed feed(recorder, start(recorder, &m_sensor));
    feed.feed(10, false);
    recorder.stopRecordProcess();
    QCOMPARE(stopped.size(), 1);
    QVERIFY(!recorder.isRecording());
    QCOMPARE(recorder.queuedScans(), 0);
    feed.feed(10, false);
    QCOMPARE(recorder.queuedScans(), 0);
    QVERIFY(recorder.findChild<QComboBox *>(QStringLiteral("secondsBox"))->isEnabled());
    // A cancelled folder dialog starts nothing.
    ScriptedPrompter prompter;
    recorder.startRecordProcess();
    QCOMPARE(prompter.fileDialogs(), 1);
    QVERIFY(!recorder.isRecording());
}

void TestEventLogRecorderWidget::elapsedDisplayCountsDays()
{
    EventLogRecorderWidget recorder;
    DrivenClock *clock = start(recorder, &m_sensor);
    auto *label = recorder.findChild<QLabel *>(QStringLiteral("elapsedLabel"));
    clock->advance(3725000);
    QVERIFY(waitUntil([&] { return label->text() == QStringLiteral("01:02:05"); }));
    clock->advance(ElapsedClock::Day - 3725000 - 1000);
    QVERIFY(waitUntil([&] { return label->text() == QStringLiteral("23:59:59"); }));
    clock->advance(2000);
    QVERIFY(waitUntil([&] { return label->text() == QStringLiteral(" 1 00:00:01"); }));
    recorder.stopRecordProcess();
    QVERIFY(waitUntil([&] { return label->text() == QStringLiteral("00:00:00"); }));
}

void TestEventLogRecorderWidget::languageChangeKeepsTheFolder()
{
    EventLogRecorderWidget recorder;
    EventFeed feed(recorder, start(recorder, &m_sensor, 2));
    auto *box = recorder.findChild<QComboBox *>(QStringLiteral("secondsBox"));
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(&recorder, &change);
    QCOMPARE(box->count(), 15);
    QCOMPARE(box->currentData().toInt(), 2);
    QCOMPARE(box->currentText(), QStringLiteral("2 [sec]"));
    feed.feed(80, false);
    const int trigger = feed.feed(1, true);
    feed.feed(80, true);
    QVERIFY(waitUntil([&] { return !recorder.isWritingEvent(); }));
    const QStringList files = logsIn(m_folder);
    QCOMPARE(files.size(), 1);
    // Two seconds either side.
    QCOMPARE(recordedNumbers(m_folder + QLatin1Char('/') + files.first()),
             run(trigger - 67, trigger + 66));
}

void TestEventLogRecorderWidget::destroyingWhileWritingJoinsBothThreads()
{
    {
        EventLogRecorderWidget recorder;
        EventFeed feed(recorder, start(recorder, &m_sensor));
        feed.feed(40, false);
        feed.feed(3, true);
        QVERIFY(recorder.isWritingEvent());
    }
    const QStringList files = logsIn(m_folder);
    QCOMPARE(files.size(), 1);
    // The file was closed whole, with what had been written.
    MeasurementManager reader(nullptr, FirmwareProfile());
    QVERIFY(reader.open(m_folder + QLatin1Char('/') + files.first(), true));
}

void TestEventLogRecorderWidget::eventFromTheSimulatedSensorFinishesAfterStop()
{
    // 50 scans with the protection output on, then 100 off, in a loop, 1 ms apart.
    SimFixture fixture = SimFixture::withDefaults();
    fixture.scanScript.periodMs = 1;
    SimScan on;
    on.repeat = 50;
    on.range = 4000;
    SimScan off = on;
    off.repeat = 100;
    off.range = 1500;
    off.protectionOff[0] = true;
    fixture.scanScript.scans = { on, off };
    SimSensorLink link(SimLink::Tcp, fixture, 7, SensorTypeInformation::VN);
    QVERIFY2(link.open(), qPrintable(link.failure()));

    EventLogRecorderWidget recorder;
    DrivenClock *clock = start(recorder, link.sensor());
    QSignalSpy stopped(&recorder, &EventLogRecorderWidget::recordStopped);
    QList<int> firstRanges;
    int stopAt = -1;
    int received = 0;
    // As the monitor page hands scans over: the monitored area's protection count first.
    connect(link.sensor(), &SafetySensor::measurmentContinuousReady, &recorder,
            [&](SafetyLogData log) {
                clock->advance(30);
                log.status.setLogLastAreaUseProtectionCount(1);
                recorder.addData(log);
                ++received;
                if (recorder.isWritingEvent() && stopAt < 0) {
                    // Stopped just after the trigger: the event goes on while connected.
                    stopAt = received;
                    recorder.stopRecordProcess();
                }
            });
    link.sensor()->startMeasurement();
    QVERIFY(waitUntil([&] { return !stopped.isEmpty(); }));
    link.sensor()->pauseMeasurement();
    QVERIFY(stopAt > 0);
    QVERIFY(received >= stopAt + 33);
    const QStringList files = logsIn(m_folder);
    QCOMPARE(files.size(), 1);

    MeasurementManager reader(nullptr, FirmwareProfile());
    QVERIFY(reader.open(m_folder + QLatin1Char('/') + files.first(), true));
    MeasurementResponse response;
    SafetyData::SafetyOperatingStatus status;
    QList<int> ranges;
    QList<int> lamps;
    while (reader.readNext(&response, &status) >= 0) {
        ranges << response.distances().value(0);
        lamps << status.ossdStatus().value(0);
    }
    // The stop emptied the buffer; the scans of the second after the trigger were written,
    // each the off run's.
    QCOMPARE(ranges.size(), 33);
    QCOMPARE(ranges.count(1500), ranges.size());
    QCOMPARE(lamps.count(1), lamps.size());
}

VAROLAN_TEST(TestEventLogRecorderWidget)
#include "tst_eventlogrecorderwidget.moc"
