#include "reportencoderpatterns.h"
#include "testregistry.h"

#include "pdfreport/reportbuildertable.h"
#include "pdfreport/safetyprojectreport.h"
#include "pdfreport/reportpdfoutput.h"

#include "areas/abstractregionfactory.h"
#include "areas/areaobject.h"
#include "areas/regionobject.h"
#include "catalogue/pluginsmanager.h"
#include "settings/safetysensorsettings.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <ctime>

namespace {
// The process's resident and peak resident memory in MB (Linux: VmRSS, VmHWM).
double statusMb(const QByteArray &key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return -1;
}

// The CPU time the calling thread has used, in milliseconds.
double threadCpuMs()
{
    timespec used {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
    return used.tv_sec * 1000.0 + used.tv_nsec / 1.0e6;
}

// Peak memory is a high-water mark of the whole process: each model runs in a process of its
// own (bench_pdfreport fullReport:VN) to read its own peak.
int rangeOfStep(int area, int zone, int step)
{
    // Jagged zones as a scanned room gives them: a different range every few steps.
    return 1500 + zone * 1200 + ((step * 7 + area * 13) % 9) * 250;
}
} // namespace

// The full report of a 128-area configuration of each model, with the area pictures drawn as
// the report and confirmation pages draw them: every area with its zones jagged over all 1081
// steps, 8 pattern pages and 30 detection-log entries (target 3 s and 150 MB over the memory
// before the report).
class BenchPdfReport : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void fullReport_data();
    void fullReport();
};

void BenchPdfReport::fullReport_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("version");
    QTest::newRow("VN") << 0 << 7;
    QTest::newRow("RTV") << 1 << 1;
    QTest::newRow("VNQ") << 2 << 3;
    QTest::newRow("RTVQ") << 3 << 1;
}

void BenchPdfReport::fullReport()
{
    QFETCH(int, model);
    QFETCH(int, version);
    PluginsManager::instance()->setModelAndVersion(model, version);
    QScopedPointer<AbstractRegionFactory> factory(
        PluginsManager::instance()->createRegionFactory(nullptr));
    QVector<QSharedPointer<AreaObject>> areas;
    for (int id = 0; id <= 128; ++id) {
        QSharedPointer<AreaObject> area(new AreaObject(nullptr, factory.data()));
        area->setId(id);
        area->setRegionCount(id == 0 ? 1 : 2);
        for (int z = 0; z < area->regionCount(); ++z) {
            auto *zone = qobject_cast<RegionObject *>(area->regionAt(z));
            if (!zone)
                continue;
            RegionSteps steps = zone->steps();
            for (int i = 0; i < steps.size(); ++i)
                steps[i].setPolar(rangeOfStep(id, z, i), steps.at(i).angle);
            zone->setPoints(steps);
            zone->setEnabled(true);
        }
        area->setComment(QStringLiteral("Area comment %1").arg(id));
        area->setEnabled(true);
        areas << area;
    }
    SafetyData::SafetySensorSettings settings(nullptr, model);
    useReportEncoderPatterns(settings.encoderInputSetting());
    QVector<DetectionLogData> logs(30);
    for (int i = 0; i < logs.size(); ++i) {
        logs[i].readTime = QDateTime::currentDateTime();
        logs[i].age = i * 60;
        logs[i].detail.areaNumber = i + 1;
    }
    const double before = statusMb("VmRSS:");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    qint64 copiesMs = 0;
    // The longest time the event loop did not turn while the report was made.
    qint64 longestStallMs = 0;
    QTimer ticks;
    ticks.setInterval(5);
    QElapsedTimer sinceTick;
    QObject::connect(&ticks, &QTimer::timeout,
                     [&] { longestStallMs = qMax(longestStallMs, sinceTick.restart()); });
    double mainCpuMs = 0;
    QBENCHMARK_ONCE
    {
        const double cpuBefore = threadCpuMs();
        longestStallMs = 0;
        sinceTick.start();
        ticks.start();
        QElapsedTimer copies;
        copies.start();
        const QVector<AreaPicture> pictures = ReportPdfOutput::areaPictures(areas, false);
        copiesMs = copies.elapsed();
        QScopedPointer<SafetyProjectReport> report(
            ReportBuilderTable::create(model, version, nullptr));
        QVERIFY(report);
        report->setSensorSettings(&settings);
        report->setAllAreas(areas);
        report->setAreaPictures(pictures);
        report->setDetectionLogs(logs);
        QSignalSpy done(report.data(), &SafetyProjectReport::generateDone);
        report->generate(path);
        QVERIFY(done.wait(600000));
        QVERIFY(done.first().first().toBool());
        longestStallMs = qMax(longestStallMs, sinceTick.elapsed());
        ticks.stop();
        mainCpuMs = threadCpuMs() - cpuBefore;
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    qInfo("%s: picture copies %lld ms, longest stall of the event loop %lld ms, main thread CPU "
          "%.0f ms; memory %.0f MB before, peak %.0f MB (+%.0f), %.0f MB after; PDF %lld kB",
          QTest::currentDataTag(), copiesMs, longestStallMs, mainCpuMs, before, statusMb("VmHWM:"),
          statusMb("VmHWM:") - before, statusMb("VmRSS:"), QFileInfo(path).size() / 1024);
}

VAROLAN_TEST(BenchPdfReport)
#include "bench_pdfreport.moc"
