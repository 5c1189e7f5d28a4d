#include "testregistry.h"

#include "pdfreport/safetyprojectreport05.h"

#include "areas/abstractregionfactory.h"
#include "areas/areaobject.h"
#include "catalogue/pluginsmanager.h"
#include "settings/encoderinputsetting.h"
#include "settings/encoderpatternsetting.h"
#include "settings/safetysensorsettings.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// The process's peak resident memory in MB (Linux: VmHWM).
double peakMemoryMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return -1;
}
} // namespace

// A full VN report: 128 area pictures of 500 x 500, 8 pattern pages and 30 detection-log
// entries, printed to a PDF (target 2 s and 300 MB).
class BenchPdfReport : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void fullVnReport();
};

void BenchPdfReport::fullVnReport()
{
    PluginsManager::instance()->setModelAndVersion(0, 0);
    QScopedPointer<AbstractRegionFactory> factory(
        PluginsManager::instance()->createRegionFactory(nullptr));
    QVector<QSharedPointer<AreaObject>> areas;
    QVector<QPixmap> pictures;
    for (int id = 0; id <= 128; ++id) {
        QSharedPointer<AreaObject> area(new AreaObject(nullptr, factory.data()));
        area->setId(id);
        area->setRegionCount(1);
        area->setComment(QStringLiteral("Area comment %1").arg(id));
        area->setEnabled(true);
        areas << area;
        if (id == 0)
            continue;
        QPixmap picture(500, 500);
        picture.fill(QColor::fromHsv((id * 7) % 360, 120, 230));
        pictures << picture;
    }
    SafetyData::SafetySensorSettings settings;
    EncoderInputSetting *encoder = settings.encoderInputSetting();
    QVector<EncoderPatternSetting> patterns(8);
    for (int i = 0; i < patterns.size(); ++i) {
        patterns[i].setType(i % 2 ? EncoderInput : StaticInput);
        patterns[i].setStaticArea(i);
        patterns[i].setCheckSpeed(true);
    }
    encoder->setPatterns(patterns);
    encoder->setInputPattern(8);
    encoder->setEnabled(true);
    QVector<DetectionLogData> logs(30);
    for (int i = 0; i < logs.size(); ++i) {
        logs[i].readTime = QDateTime::currentDateTime();
        logs[i].age = i * 60;
        logs[i].detail.areaNumber = i + 1;
    }
    const double before = peakMemoryMb();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    QBENCHMARK
    {
        SafetyProjectReport05 report;
        report.setSensorSettings(&settings);
        report.setAllAreas(areas);
        report.setAreaImages(pictures);
        report.setDetectionLogs(logs);
        QVERIFY(report.generate(path));
    }
    qInfo("peak memory %.0f MB (%.0f MB before the report, its 128 pictures included), PDF %lld kB",
          peakMemoryMb(), before, QFileInfo(path).size() / 1024);
}

VAROLAN_TEST(BenchPdfReport)
#include "bench_pdfreport.moc"
