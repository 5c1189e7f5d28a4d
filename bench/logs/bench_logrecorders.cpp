#include "link/kconnection.h"
#include "logs/elapsedclock.h"
#include "logs/eventlogrecorderwidget.h"
#include "logs/logrecorderwidget.h"
#include "protocol/safetysensor.h"
#include "scriptedprompter.h"
#include "testregistry.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Scans of one measured pass: the figures below are the pass divided by it.
const int BenchScans = 2000;

// A clock moved by the benchmark, one scan period per scan.
class BenchClock : public ElapsedClock
{
public:
    void restart() override { m_base = m_now.load(); }
    int elapsed() const override { return int((m_now - m_base) % Day); }
    void advance(int ms) { m_now += ms; }

private:
    std::atomic<qint64> m_now { 0 };
    std::atomic<qint64> m_base { 0 };
};

void reportPerScan(qint64 nanoseconds)
{
    qInfo("%.2f us a scan", double(nanoseconds) / BenchScans / 1000.0);
}

SafetyLogData benchLiveScan(int n)
{
    SafetyLogData log;
    QVector<int> distances;
    for (int step = 0; step <= 1080; ++step)
        distances.append(1000 + (step * 7 + n) % 5000);
    log.response.setDistances(distances);
    log.status.setTimestamp(n * 30);
    log.status.setOssdStatus({ false, false });
    log.status.setMonitorProtectionLamp({ 0, 0 });
    log.status.setLogLastAreaUseProtectionCount(2);
    log.status.setProtectionDetectionStepDetail({ { 10, 20 }, { 30, 40 } });
    return log;
}
} // namespace

// What the GUI thread pays per live scan for each recorder while it records: a full 1081-step
// scan handed to addData, measured over one pass of 2000 scans. The event recorder keeps a 15 s
// pre-trigger buffer (500 scans at 30 ms), so every scan also drops the oldest.
//
// Figures on the shared 8-core development machine (Release -O1, other builds running):
//   recorderAddData        0.05 to 0.15 us a scan (the scan period is 30 ms)
//   eventRecorderAddData   8 to 15 us a scan, most of it the log time text of the scan
class BenchLogRecorders : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void recorderAddData();
    void eventRecorderAddData();

private:
    QTemporaryDir m_dir;
    SafetySensor m_sensor;
};

void BenchLogRecorders::recorderAddData()
{
    LogRecorderWidget recorder;
    recorder.setSensor(&m_sensor);
    recorder.findChild<QSpinBox *>()->setValue(100000);
    ScriptedPrompter prompter;
    prompter.answerFile(m_dir.filePath(QStringLiteral("bench.dsx")));
    QMetaObject::invokeMethod(&recorder, "recordStartPressed");
    QVERIFY(recorder.isRecording());
    const SafetyLogData scan = benchLiveScan(1);
    // One measured pass: the writer drains the queue meanwhile, and the stop waits for what
    // is left, so the queue must stay bounded.
    QElapsedTimer timer;
    timer.start();
    QBENCHMARK_ONCE
    {
        for (int i = 0; i < BenchScans; ++i)
            recorder.addData(scan);
    }
    reportPerScan(timer.nsecsElapsed());
    recorder.recordStopPressed();
}

void BenchLogRecorders::eventRecorderAddData()
{
    EventLogRecorderWidget recorder;
    auto *clock = new BenchClock;
    recorder.setClock(clock);
    recorder.setSensor(&m_sensor);
    auto *seconds = recorder.findChild<QComboBox *>();
    seconds->setCurrentIndex(seconds->findData(15));
    ScriptedPrompter prompter;
    prompter.answerFile(m_dir.path());
    recorder.startRecordProcess();
    const SafetyLogData scan = benchLiveScan(2);
    // Fill the pre-trigger buffer first.
    for (int i = 0; i < 600; ++i) {
        clock->advance(30);
        recorder.addData(scan);
    }
    QCOMPARE(recorder.queuedScans(), 502);
    QElapsedTimer timer;
    timer.start();
    QBENCHMARK_ONCE
    {
        for (int i = 0; i < BenchScans; ++i) {
            clock->advance(30);
            recorder.addData(scan);
        }
    }
    reportPerScan(timer.nsecsElapsed());
    QCOMPARE(recorder.queuedScans(), 502);
    recorder.stopRecordProcess();
}

VAROLAN_TEST(BenchLogRecorders)
#include "bench_logrecorders.moc"
