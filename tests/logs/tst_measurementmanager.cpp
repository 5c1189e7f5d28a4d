#include "logs/measurementmanager.h"
#include "logs/thread.h"
#include "logtesting.h"
#include "protocol/measurementresponse.h"
#include "testregistry.h"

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
    void abortEndsTheCount();
    void skipsScansWithoutDistances();

private:
    QTemporaryDir m_dir;
    QString m_bigLog;
};

void TestMeasurementManager::initTestCase()
{
    // 5000 short records, scrambled as the application writes them.
    m_bigLog = m_dir.filePath(QStringLiteral("big.dsx"));
    MeasurementManager writer(nullptr, FirmwareProfile());
    QVERIFY(writer.save(m_bigLog, true));
    for (int n = 0; n < 5000; ++n) {
        SafetyLogData scan;
        scan.response.setDistances({ n, n + 1 });
        scan.response.setLogTime(QStringLiteral("t"));
        scan.status.setTimestamp(n);
        scan.status.setAreaNumber(n % 3);
        writer.writeScan(scan);
    }
    QCOMPARE(writer.writtenCount(), 5000);
    QCOMPARE(writer.usedAreaNumbers(), (QVector<int> { 0, 1, 2 }));
}

void TestMeasurementManager::countsAndSeeks()
{
    MeasurementManager reader(nullptr, FirmwareProfile());
    QSignalSpy progress(&reader, &MeasurementManager::loadProgress);
    QSignalSpy errors(&reader, &MeasurementManager::measFileErrorDetected);
    QVERIFY(reader.open(m_bigLog, true));
    QCOMPARE(reader.totalRecords(), 5000);
    QCOMPARE(reader.position(), 0);
    QVERIFY(!progress.isEmpty());
    QCOMPARE(progress.last().at(0).toInt(), 100);
    QCOMPARE(progress.last().at(1).toLongLong(), -1LL);

    MeasurementResponse response;
    Status status;
    for (qint64 k : { 4321, 0, 4999, 17 }) {
        QCOMPARE(reader.setPosition(k), int(k));
        QCOMPARE(reader.readNext(&response, &status), int(k));
        QCOMPARE(response.timestamp(), k);
        QCOMPARE(response.distances(), (QVector<int> { int(k), int(k) + 1 }));
    }
    QCOMPARE(reader.setPosition(5000), -1);
    QCOMPARE(reader.setPosition(4999), 4999);
    QCOMPARE(reader.readNext(&response, &status), 4999);
    QVERIFY(errors.isEmpty());
    QCOMPARE(reader.readNext(&response, &status), -1);
    QTRY_COMPARE(errors.size(), 1);
    const FileErrorResponse error = errors.at(0).at(0).value<FileErrorResponse>();
    QCOMPARE(error.message(), QStringLiteral("MeasurementData"));
    QCOMPARE(error.code(), 2);
}

void TestMeasurementManager::countsAnEmptyLog()
{
    const QString path = m_dir.filePath(QStringLiteral("empty.dsx"));
    {
        MeasurementManager writer(nullptr, FirmwareProfile());
        QVERIFY(writer.save(path, true));
    }
    MeasurementManager reader(nullptr, FirmwareProfile());
    QVERIFY(reader.open(path, true));
    QCOMPARE(reader.totalRecords(), 0);
    MeasurementResponse response;
    Status status;
    QCOMPARE(reader.readNext(&response, &status), -1);
}

void TestMeasurementManager::refusesPositionsWithoutALog()
{
    MeasurementManager reader(nullptr, FirmwareProfile());
    QCOMPARE(reader.setPosition(0), -1);
    QCOMPARE(reader.errorString(), QStringLiteral("Target position is out of range."));
    QVERIFY(!reader.open(m_dir.filePath(QStringLiteral("missing.dsx")), true));
    QVERIFY(!reader.open(m_dir.filePath(QStringLiteral("log.txt")), true));
}

void TestMeasurementManager::abortEndsTheCount()
{
    MeasurementManager reader(nullptr, FirmwareProfile());
    bool reentered = true;
    QMetaObject::Connection connection;
    connection = connect(&reader, &MeasurementManager::loadProgress, &reader, [&](int progress) {
        if (progress >= 100 || !reader.isCounting())
            return;
        disconnect(connection);
        // Another open while counting is refused; an abort ends the count.
        reentered = reader.open(m_bigLog, true);
        reader.abort();
    });
    QVERIFY(!reader.open(m_bigLog, true));
    QVERIFY(!reentered);
    QVERIFY(!reader.isCounting());
    QVERIFY(!reader.isOpen(MeasurementManager::ReadFile));
    // The manager serves the next open as usual.
    QVERIFY(reader.open(m_bigLog, true));
    QCOMPARE(reader.totalRecords(), 5000);
}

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

struct ThreadProbe
{
    Thread *thread = nullptr;
    std::atomic<int> runs { 0 };
    std::atomic<bool> selfWait { false };
    std::atomic<bool> sawRequestCleared { false };
};

int probeLoop(void *data)
{
    auto *probe = static_cast<ThreadProbe *>(data);
    const int run = ++probe->runs;
    if (probe->selfWait) {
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
    QCOMPARE(thread.wait(), 1);
    QTRY_COMPARE(finished.size(), 1);
    thread.start();
    QVERIFY(!thread.isStopRequested());
    QCOMPARE(thread.wait(), 2);
    QTRY_COMPARE(finished.size(), 2);
}

void TestWorkerThread::startWhileRunningOnlyClearsTheRequest()
{
    ThreadProbe probe;
    Thread thread(probeLoop, &probe);
    probe.thread = &thread;
    thread.start();
    QTRY_COMPARE(probe.runs.load(), 1);
    thread.start();
    QVERIFY(thread.isRunning());
    QVERIFY(!thread.isStopRequested());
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
    QTRY_COMPARE(finished.size(), 1);
    QCOMPARE(thread.wait(), 101);
}

VAROLAN_TEST(TestMeasurementManager)
VAROLAN_TEST(TestWorkerThread)
#include "tst_measurementmanager.moc"
