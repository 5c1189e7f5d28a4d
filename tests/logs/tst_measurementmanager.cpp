/*
 * Exercises the scan log manager and the worker thread class with Qt Test. A log of 5000 records
 * is written once before the tests, and three of them read it back, through the blocking open() or
 * through startOpen(), which counts on a worker, emits scanDone and keeps the log pending until
 * finishOpen() shows it or discardOpen() drops it. Smaller logs go into the same temporary
 * directory as tests need them. The thread tests share a probe of atomics between the test and the
 * worker loop, which spins until wait() requests the stop.
 */
#include "areas/areaobject.h"
#include "files/projectfilelines.h"
#include "files/projectfilesuffixes.h"
#include "logs/measurementmanager.h"
#include "logs/thread.h"
#include "logtesting.h"
#include "platform/inputfile.h"
#include "protocol/measurementresponse.h"
#include "settings/safetysensorsettings.h"
#include "testregistry.h"
#include "waituntil.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace LogTesting;

class TestMeasurementManager : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void countsAndSeeks();
    void countsAnEmptyLog();
    void refusesPositionsWithoutALog();
    void abortEndsTheOpen();
    void earlierLogStaysUntilTheNextIsShown();
    void refusesLogsOverTheirBounds_data();
    void refusesLogsOverTheirBounds();
    void skipsScansWithoutDistances();

private:
    QTemporaryDir m_dir;
    // Written by initTestCase() and only read afterwards, so tests may rely on record k holding
    // timestamp k and distances k and k + 1.
    QString m_bigLog;
};

void TestMeasurementManager::initTestCase()
{
    // 5000 short records, scrambled as the application writes them.
    m_bigLog = m_dir.filePath(QStringLiteral("big.dsx"));
    MeasurementManager writer(nullptr, FirmwareProfile());
    QVERIFY(writer.save(m_bigLog, true));
    // Every value follows from n, so a reader can tell which record it landed on: record 4321 has
    // timestamp 4321, distances 4321 and 4322, and area 4321 % 3 = 1.
    for (int n = 0; n < 5000; ++n) {
        SafetyLogData scan;
        scan.response.setDistances({ n, n + 1 });
        scan.response.setLogTime(QStringLiteral("t"));
        scan.status.setTimestamp(n);
        scan.status.setAreaNumber(n % 3);
        writer.writeScan(scan);
    }
    QCOMPARE(writer.writtenCount(), 5000);
    // 5000 scans use three areas; each number is listed once, in ascending order.
    QCOMPARE(writer.usedAreaNumbers(), (QVector<int> { 0, 1, 2 }));
}

void TestMeasurementManager::countsAndSeeks()
{
    MeasurementManager reader(nullptr, FirmwareProfile());
    QSignalSpy progress(&reader, &MeasurementManager::loadProgress);
    QSignalSpy errors(&reader, &MeasurementManager::measFileErrorDetected);
    QSignalSpy done(&reader, &MeasurementManager::scanDone);
    int announced = 0;
    connect(&reader, &MeasurementManager::sensorSettingsChanged, this, [&] { ++announced; });
    QVERIFY(reader.startOpen(m_bigLog, true));
    // The log is read through on a worker, then announced when the caller shows it.
    QVERIFY(reader.isOpening());
    // wait() only notices signals that arrive during the call, so this relies on scanDone coming
    // through the event loop and not from inside startOpen().
    QVERIFY(done.wait(60000));
    QCOMPARE(done.at(0).at(0).toBool(), true);
    QVERIFY(!reader.isOpening());
    // Between scanDone(true) and finishOpen() the log is counted but not shown: no longer opening,
    // not yet open, and nothing announced.
    QCOMPARE(announced, 0);
    QVERIFY(!reader.isOpen(MeasurementManager::ReadFile));
    QVERIFY(reader.finishOpen());
    QCOMPARE(announced, 1);
    // Shown once.
    QVERIFY(!reader.finishOpen());
    QCOMPARE(announced, 1);
    QCOMPARE(reader.totalRecords(), 5000);
    QCOMPARE(reader.position(), 0);
    QVERIFY(!progress.isEmpty());
    QCOMPARE(progress.last().at(0).toInt(), 100);
    QCOMPARE(progress.last().at(1).toLongLong(), -1LL);

    MeasurementResponse response;
    Status status;
    // The jumps go backwards and forwards and include both ends, so no read can succeed merely by
    // continuing from the one before. setPosition() and readNext() both return the record's index.
    for (qint64 k : { 4321, 0, 4999, 17 }) {
        QCOMPARE(reader.setPosition(k), int(k));
        QCOMPARE(reader.readNext(&response, &status), int(k));
        QCOMPARE(response.timestamp(), k);
        QCOMPARE(response.distances(), (QVector<int> { int(k), int(k) + 1 }));
    }
    // Valid positions run from 0 to 4999, so the record count itself is refused.
    QCOMPARE(reader.setPosition(5000), -1);
    QCOMPARE(reader.setPosition(4999), 4999);
    QCOMPARE(reader.readNext(&response, &status), 4999);
    // Reading the last record is not an error; only the read after it returns -1 and reports one.
    QVERIFY(errors.isEmpty());
    QCOMPARE(reader.readNext(&response, &status), -1);
    // Polled, as the signal need not have arrived by the time readNext() returns.
    QTRY_COMPARE_WITH_TIMEOUT(errors.size(), 1, HangGuardMs);
    const FileErrorResponse error = errors.at(0).at(0).value<FileErrorResponse>();
    QCOMPARE(error.message(), QStringLiteral("MeasurementData"));
    QCOMPARE(error.code(), 2);
}

void TestMeasurementManager::countsAnEmptyLog()
{
    const QString path = m_dir.filePath(QStringLiteral("empty.dsx"));
    {
        // The inner scope destroys the writer before the reader opens the same file.
        MeasurementManager writer(nullptr, FirmwareProfile());
        QVERIFY(writer.save(path, true));
    }
    MeasurementManager reader(nullptr, FirmwareProfile());
    QVERIFY(reader.open(path, true));
    // A log without records opens successfully; only the attempt to read from it gives -1.
    QCOMPARE(reader.totalRecords(), 0);
    MeasurementResponse response;
    Status status;
    QCOMPARE(reader.readNext(&response, &status), -1);
}

void TestMeasurementManager::refusesPositionsWithoutALog()
{
    MeasurementManager reader(nullptr, FirmwareProfile());
    // With no log open even position 0 is out of range, and errorString() holds the reason.
    QCOMPARE(reader.setPosition(0), -1);
    QCOMPARE(reader.errorString(), QStringLiteral("Target position is out of range."));
    QVERIFY(!reader.open(m_dir.filePath(QStringLiteral("missing.dsx")), true));
    QVERIFY(!reader.open(m_dir.filePath(QStringLiteral("log.txt")), true));
}

void TestMeasurementManager::abortEndsTheOpen()
{
    MeasurementManager reader(nullptr, FirmwareProfile());
    QSignalSpy done(&reader, &MeasurementManager::scanDone);
    QSignalSpy progress(&reader, &MeasurementManager::loadProgress);
    int announced = 0;
    connect(&reader, &MeasurementManager::allAreasChanged, this, [&] { ++announced; });
    QVERIFY(reader.startOpen(m_bigLog, true));
    // One log at a time; an abort ends the open, also when the count has already ended.
    QVERIFY(!reader.startOpen(m_bigLog, true));
    QVERIFY(!reader.save(m_dir.filePath(QStringLiteral("other.dsx")), true));
    // The abort is still answered by scanDone, with false, so code waiting for that signal is
    // released.
    reader.abort();
    QVERIFY(done.wait(60000));
    QCOMPARE(done.at(0).at(0).toBool(), false);
    QCOMPARE(announced, 0);
    // A cancelled open never reads as done.
    QVERIFY(progress.isEmpty());
    // An empty problem tells a cancelled open from a refused one, which leaves its reason there.
    QVERIFY(reader.problem().isEmpty());
    QVERIFY(!reader.isOpening());
    QVERIFY(!reader.isOpen(MeasurementManager::ReadFile));
    QCOMPARE(reader.setPosition(0), -1);
    QVERIFY(!reader.finishOpen());
    // The manager serves the next open as usual.
    QVERIFY(reader.open(m_bigLog, true));
    QCOMPARE(reader.totalRecords(), 5000);
}

// A log read beside the one open for replay replaces it only when shown: an aborted or
// discarded read leaves the replay where it stood.
void TestMeasurementManager::earlierLogStaysUntilTheNextIsShown()
{
    const QString small = m_dir.filePath(QStringLiteral("small.dsx"));
    {
        MeasurementManager writer(nullptr, FirmwareProfile());
        QVERIFY(writer.save(small, true));
        for (int n = 0; n < 10; ++n) {
            SafetyLogData scan;
            // Distances start at 100 so the two logs can't be confused: record 7 reads 107 here
            // but 7 in the big log.
            scan.response.setDistances({ 100 + n, 100 + n });
            scan.response.setLogTime(QStringLiteral("t"));
            scan.status.setTimestamp(n);
            writer.writeScan(scan);
        }
    }
    MeasurementManager reader(nullptr, FirmwareProfile());
    QSignalSpy done(&reader, &MeasurementManager::scanDone);
    int announced = 0;
    connect(&reader, &MeasurementManager::allAreasChanged, this, [&] { ++announced; });
    QVERIFY(reader.open(small, true));
    QCOMPARE(reader.setPosition(7), 7);
    // Reads record 7 and then seeks back to it, because readNext() moves on. The seek must stay
    // last in the chain: it leaves the reader as it was found, so the check can be repeated.
    const auto stillAtTheEarlierLog = [&] {
        MeasurementResponse response;
        Status status;
        return reader.isOpen(MeasurementManager::ReadFile) && reader.totalRecords() == 10
            && reader.readNext(&response, &status) == 7 && response.distances().value(0) == 107
            && reader.setPosition(7) == 7;
    };
    QVERIFY(stillAtTheEarlierLog());
    // The first round aborts the read and expects scanDone(false); the second lets it complete and
    // discards the result. Either way finishOpen() has nothing left to show.
    for (const bool abort : { true, false }) {
        // Drops signals of earlier opens, so that at(0) below belongs to this round.
        done.clear();
        QVERIFY(reader.startOpen(m_bigLog, true));
        QVERIFY(stillAtTheEarlierLog());
        if (abort)
            reader.abort();
        QVERIFY(done.wait(60000));
        QCOMPARE(done.at(0).at(0).toBool(), !abort);
        if (!abort)
            reader.discardOpen();
        QVERIFY(!reader.finishOpen());
        QVERIFY(stillAtTheEarlierLog());
    }
    // The one announcement is from opening the small log; neither dropped read added any. The open
    // below makes it two and starts at 0 instead of keeping position 7.
    QCOMPARE(announced, 1);
    QVERIFY(reader.open(m_bigLog, true));
    QCOMPARE(reader.totalRecords(), 5000);
    QCOMPARE(reader.position(), 0);
    QCOMPARE(announced, 2);
}

// Supplies one row per run of the test. An empty problem means the log must open; otherwise the
// text selects the message expected.
void TestMeasurementManager::refusesLogsOverTheirBounds_data()
{
    // A project part as the application writes it, then one further line before the header.
    QTest::addColumn<QByteArray>("projectLine");
    QTest::addColumn<QString>("problem");
    // Exactly the longest line allowed, without its ending. Both rows that open show that neither
    // CR LF nor LF counts towards the bound, while one more character is refused.
    const QByteArray bound(int(ProjectFileLines::LargestLine), 'x');
    QTest::newRow("project line of the bound, CR LF") << bound + "\r\n" << QString();
    QTest::newRow("project line of the bound, LF") << bound + "\n" << QString();
    QTest::newRow("project line over the bound") << bound + "x\r\n"
                                                 << "line";
    // Nothing past what a project file takes is a project.
    QByteArray large;
    const QByteArray line = QByteArray(1000 * 1000, 'y') + "\r\n";
    // Adds lines of 1000002 bytes until the total passes the bound. For a bound of 32 MiB,
    // 33554432 bytes, that takes 34 lines.
    while (large.size() <= largestFileOfSuffix(QStringLiteral("kzx")))
        large += line;
    QTest::newRow("project part over the bound") << large << "project";
}

void TestMeasurementManager::refusesLogsOverTheirBounds()
{
    QFETCH(QByteArray, projectLine);
    QFETCH(QString, problem);
    const QString source = m_dir.filePath(QStringLiteral("plain.dsx"));
    {
        MeasurementManager writer(nullptr, FirmwareProfile());
        writer.setSerialNumber(QStringLiteral("S1"));
        // Saved unscrambled, so the header can be found in the bytes and text inserted before it;
        // the reader has to open it with false as well.
        QVERIFY(writer.save(source, false));
        SafetyLogData scan;
        scan.response.setDistances({ 7, 8 });
        scan.response.setLogTime(QStringLiteral("t"));
        writer.writeScan(scan);
        writer.close(MeasurementManager::WriteFile);
    }
    QByteArray text = readAll(source);
    const int header = text.indexOf("[appVersion]");
    // indexOf() gives -1 when the header is missing, and 0 would mean that no project part
    // precedes it.
    QVERIFY(header > 0);
    // The inserted text ends with a line end, so the header still begins its own line and the
    // addition counts as part of the project.
    text.insert(header, projectLine);
    const QString path = m_dir.filePath(QStringLiteral("bounds.dsx"));
    QVERIFY(writeAll(path, text));

    MeasurementManager reader(nullptr, FirmwareProfile());
    QSignalSpy serial(&reader, &MeasurementManager::serialNumberChanged);
    const bool opened = reader.open(path, false);
    QCOMPARE(opened, problem.isEmpty());
    if (opened) {
        QCOMPARE(reader.totalRecords(), 1);
        QCOMPARE(serial.size(), 1);
        return;
    }
    // Refused with the reason, nothing of it announced: not played with no areas and another
    // user's settings.
    QVERIFY(serial.isEmpty());
    QVERIFY(!reader.isOpen(MeasurementManager::ReadFile));
    const QString name = QDir::toNativeSeparators(path);
    if (problem == QLatin1String("line"))
        QCOMPARE(reader.problem(),
                 InputFile::overlongLineText(path, ProjectFileLines::LargestLine));
    else
        QCOMPARE(reader.problem(),
                 name
                     + QStringLiteral(" was not opened: the sensor settings and areas at its "
                                      "start take more than 32.0 MiB, more than any scan log "
                                      "holds, so the file is damaged."));
}

// A scan without distances is skipped with 0, even though no log is open; one with distances gets
// as far as needing a log and returns -1. Neither is counted.
void TestMeasurementManager::skipsScansWithoutDistances()
{
    MeasurementManager writer(nullptr, FirmwareProfile());
    SafetyLogData scan;
    QCOMPARE(writer.writeScan(scan), 0);
    scan.response.setDistances({ 1 });
    QCOMPARE(writer.writeScan(scan), -1);
    QCOMPARE(writer.writtenCount(), 0);
}

class TestWorkerThread : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void waitsForNothingBeforeStart();
    void restartsAfterARun();
    void startWhileRunningOnlyClearsTheRequest();
    void workerWaitingOnItselfEndsAtItsNextTest();
};

namespace {

// Shared by the test and the worker, hence the atomics. The Thread takes the probe's address when
// constructed, so its own pointer is filled in afterwards, and that must happen before start().
struct ThreadProbe
{
    Thread *thread = nullptr;
    std::atomic<int> runs { 0 };
    std::atomic<bool> selfWait { false };
    std::atomic<bool> sawRequestCleared { false };
};

// Returns the run's number when a stop request ends the loop, so the value from wait() tells which
// run it belongs to. A worker that waits on itself returns 100 plus that number, or -2 if the wait
// left no stop request.
int probeLoop(void *data)
{
    auto *probe = static_cast<ThreadProbe *>(data);
    const int run = ++probe->runs;
    if (probe->selfWait) {
        // Called on the worker's own thread, this has to return instead of blocking for an end
        // that could never come.
        probe->thread->wait();
        return probe->thread->isStopRequested() ? 100 + run : -2;
    }
    while (!probe->thread->isStopRequested())
        QThread::yieldCurrentThread();
    return run;
}

} // namespace

void TestWorkerThread::waitsForNothingBeforeStart()
{
    ThreadProbe probe;
    Thread thread(probeLoop, &probe);
    probe.thread = &thread;
    // With no run to wait for, the result is -1, yet the stop request is still set.
    QCOMPARE(thread.wait(), -1);
    QVERIFY(thread.isStopRequested());
    QVERIFY(!thread.isRunning());
    QCOMPARE(probe.runs.load(), 0);
}

void TestWorkerThread::restartsAfterARun()
{
    ThreadProbe probe;
    Thread thread(probeLoop, &probe);
    probe.thread = &thread;
    QSignalSpy finished(&thread, &Thread::finished);
    thread.start();
    // wait() requests the stop itself. The run is counted before the loop's first test, so the
    // result is 1 even if the request arrives early.
    QCOMPARE(thread.wait(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, HangGuardMs);
    thread.start();
    // start() has to clear the request left by the first wait(), or the second loop would end at
    // once.
    QVERIFY(!thread.isStopRequested());
    QCOMPARE(thread.wait(), 2);
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 2, HangGuardMs);
}

void TestWorkerThread::startWhileRunningOnlyClearsTheRequest()
{
    ThreadProbe probe;
    Thread thread(probeLoop, &probe);
    probe.thread = &thread;
    thread.start();
    // Makes sure the worker is inside its function, so the second start() meets a running thread.
    QTRY_COMPARE_WITH_TIMEOUT(probe.runs.load(), 1, HangGuardMs);
    thread.start();
    QVERIFY(thread.isRunning());
    QVERIFY(!thread.isStopRequested());
    // Still the first run's number: the second start() neither began nor queued another run.
    QCOMPARE(thread.wait(), 1);
    QCOMPARE(probe.runs.load(), 1);
}

void TestWorkerThread::workerWaitingOnItselfEndsAtItsNextTest()
{
    ThreadProbe probe;
    probe.selfWait = true;
    Thread thread(probeLoop, &probe);
    probe.thread = &thread;
    QSignalSpy finished(&thread, &Thread::finished);
    thread.start();
    // The test requests no stop before this point, so the end must come from the worker's own
    // wait().
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, HangGuardMs);
    // The result stays available after the run has ended: 100 plus run 1.
    QCOMPARE(thread.wait(), 101);
}

VAROLAN_TEST(TestMeasurementManager)
VAROLAN_TEST(TestWorkerThread)
#include "tst_measurementmanager.moc"
