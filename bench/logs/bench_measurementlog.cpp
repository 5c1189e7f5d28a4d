#include "logs/measurementmanager.h"
#include "protocol/measurementresponse.h"
#include "protocol/safetylogdata.h"
#include "testregistry.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

// Scan logs as the application writes them: scrambled records of full 1081-step scans with
// second values and an RTVQ status (detection steps and model tags).
//
// Figures on the shared 8-core development machine (Release -O1, other builds running):
//   writeRecord    0.44 ms a record (the scan period is 30 ms)
//   openLargeLog   1.0 s for the header, project section and count of a 100 MB log
//   readRecords    0.96 ms a record, about 1 000 records a second
class BenchMeasurementLog : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void writeRecord();
    void openLargeLog();
    void readRecords();

private:
    static SafetyLogData fullScan(int n);
    QTemporaryDir m_dir;
    QString m_largeLog;
};

SafetyLogData BenchMeasurementLog::fullScan(int n)
{
    SafetyLogData log;
    QVector<int> distances;
    QVector<int> seconds;
    for (int step = 0; step <= 1080; ++step) {
        distances.append(1000 + (step * 7 + n) % 5000);
        seconds.append((step + n) % 900);
    }
    log.response.setDistances(distances);
    log.response.setIntensities(seconds);
    log.response.setLogTime(QStringLiteral("2026-12-13 10:00:00.000"));
    log.status.setTimestamp(4000000000LL + n * 30);
    log.status.setOssdStatus({ true, false, true, false, true });
    log.status.setWarningStatus({ true, false, true, false });
    log.status.setMutingInput(QList<bool>() << true << false << true);
    log.status.setProtectionDetectionStepDetail({ { 10, 20 }, { 30, 40 } });
    return log;
}

void BenchMeasurementLog::initTestCase()
{
    m_largeLog = m_dir.filePath(QStringLiteral("large.dsx"));
    MeasurementManager writer(nullptr, FirmwareProfile());
    writer.setFileVariant(3, 0);
    QVERIFY(writer.save(m_largeLog, true));
    const SafetyLogData scan = fullScan(1);
    qint64 size = 0;
    for (int i = 0; size < 100LL * 1024 * 1024; ++i) {
        writer.writeScan(scan);
        if (i % 100 == 0)
            size = QFileInfo(m_largeLog).size();
    }
    writer.close(MeasurementManager::WriteFile);
}

void BenchMeasurementLog::writeRecord()
{
    MeasurementManager writer(nullptr, FirmwareProfile());
    writer.setFileVariant(3, 0);
    QVERIFY(writer.save(m_dir.filePath(QStringLiteral("write.dsx")), true));
    const SafetyLogData scan = fullScan(2);
    QBENCHMARK
    {
        writer.writeScan(scan);
    }
}

void BenchMeasurementLog::openLargeLog()
{
    MeasurementManager reader(nullptr, FirmwareProfile());
    reader.setFileVariant(3, 0);
    QBENCHMARK_ONCE
    {
        QVERIFY(reader.open(m_largeLog, true));
    }
    QVERIFY(reader.totalRecords() > 4000);
}

void BenchMeasurementLog::readRecords()
{
    MeasurementManager reader(nullptr, FirmwareProfile());
    reader.setFileVariant(3, 0);
    QVERIFY(reader.open(m_largeLog, true));
    MeasurementResponse response;
    SafetyData::SafetyOperatingStatus status;
    QElapsedTimer timer;
    timer.start();
    int records = 0;
    QBENCHMARK
    {
        if (reader.readNext(&response, &status) < 0)
            reader.setPosition(0);
        ++records;
    }
    qInfo("%d records read in %lld ms", records, timer.elapsed());
}

VAROLAN_TEST(BenchMeasurementLog)
#include "bench_measurementlog.moc"
