/*
 * Checks that detections held by a simulated sensor come out, in order, in the text of a saved
 * PDF. Both tests fetch the log through a TCP session, hand it to a FileAreaManager together with
 * locally built settings, save a report and search the text extracted from it. The report factory
 * is static state, so registration comes before the registry is built, and an empty factory is set
 * after the registry's block.
 */
#include "reporttesting.h"
#include "sensorsession.h"
#include "sensortables.h"
#include "settings/sensortypeinformation.h"
#include "testregistry.h"

#include "catalogue/pluginsmanager.h"
#include "pdfreport/pdfprojectmanager.h"

#include "files/fileareamanager.h"
#include "settings/auxiliarysetting.h"
#include "settings/masterslavesetting.h"
#include "settings/safetysensorsettings.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace ReportTesting;
using SafetyData::SafetySensorSettings;

namespace {
// The detection log the simulated sensor of the pair holds, read over TCP.
QVector<DetectionLogData> detectionLogOf(const SensorPair &pair)
{
    SimFixture fixture;
    fixture.product = pair.product;
    fixture.firmware = pair.firmware;
    fixture.logs.detections = SimLogs::reportDetections();
    SensorSession session(pair, SimLink::Tcp, protocolTableForTests(), fixture);
    // Failures return an empty vector because QVERIFY expands to a plain return, which does not
    // fit a function with a result. The callers' check for two entries turns that into a test
    // failure.
    if (!session.open())
        return {};
    // The spy is connected before the request goes out, so the answer cannot arrive unobserved.
    // wait() counts only signals emitted after it starts, so the reply has to come in through the
    // event loop, within five seconds.
    QSignalSpy ready(&session.sensor(), &SafetySensor::detectionLogReady);
    if (!session.sensor().readDetectionLog(0) || !ready.wait(5000))
        return {};
    // First emission, first argument; a QVariant holding some other type would give an empty
    // vector here.
    return ready.first().first().value<QVector<DetectionLogData>>();
}
} // namespace

// A detection log read from the sensor reaches the printed report entry by entry.
class TestReportDetectionLogOnSensor : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void readLogPrintsEachEntry();
    void masterPrintsItsSlaves();
};

void TestReportDetectionLogOnSensor::readLogPrintsEachEntry()
{
    const QVector<DetectionLogData> logs = detectionLogOf(sensorPair("VN 0"));
    QCOMPARE(logs.size(), 2);
    QTemporaryDir dir;
    SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
    // The expected text below names both Protection1 and Protection2.
    settings.auxiliarySetting()->setDualProtectionEnabled(true);
    PdfProjectManager::registerWithFileRegistry(PluginsManager::instance());
    {
        // The inner block destroys the registry before the settings whose address it was given,
        // and before the factory is replaced.
        FileAreaManager registry;
        registry.setVersionType(0, SensorTypeInformation::VN);
        registry.setSensorSettings(&settings);
        registry.setDetectionLogs(logs);
        // Single-digit values make the zero padding visible: the 2nd of January at 3:04:05 must
        // print as 2025/01/02 03:04:05.
        registry.setDetectionLogUpdateTime(QDateTime(QDate(2025, 1, 2), QTime(3, 4, 5)));
        const QString path = dir.filePath(QStringLiteral("logs.pdf"));
        QVERIFY(savedReport(registry, path));
        const QString text = pdfText(path);
        QStringList expected { "5. Detection logs", "Update time: 2025/01/02 03:04:05" };
        // Index 0 is printed as "Log1", followed by its time and its area number, then index 1 as
        // "Log2" and so on.
        for (int i = 0; i < logs.size(); ++i) {
            const DetectionLogData &entry = logs.at(i);
            expected << QStringLiteral("Log%1").arg(i + 1)
                     << entry.detectionTime().toString(QStringLiteral("yyyy/MM/dd hh:mm:ss"))
                     << QString::number(entry.detail.areaNumber);
        }
        QVERIFY2(inOrder(text, expected), qPrintable(text));
        // Entry 1: output 1 ON, its distance undefined; output 2 OFF beyond 20000 mm.
        QVERIFY2(inOrder(text, { "Log1",         "Protection1",  "ON",          "Protection2",
                                 "OFF",          "Min distance", "Protection1", "-- [mm]",
                                 "Protection2",  "-- [mm]",      "Step",        "Protection1",
                                 "--",           "Log2",         "Protection1", "OFF",
                                 "Min distance", "Protection1",  "1500 [mm]",   "Protection2",
                                 "1600 [mm]" }),
                 qPrintable(text));
    }
    FileAreaManager::setReportManagerFactory(FileAreaManager::ReportManagerFactory());
}

void TestReportDetectionLogOnSensor::masterPrintsItsSlaves()
{
    const QVector<DetectionLogData> logs = detectionLogOf(sensorPair("VN 7"));
    QCOMPARE(logs.size(), 2);
    QTemporaryDir dir;
    SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
    settings.masterSlaveSetting()->setEnabled(true);
    // Two slaves give each log entry a master block followed by "Slave 1" and "Slave 2" blocks.
    settings.masterSlaveSetting()->setSlaveCount(2);
    PdfProjectManager::registerWithFileRegistry(PluginsManager::instance());
    {
        FileAreaManager registry;
        // The version number 7 goes with the "VN 7" pair the log was read from.
        registry.setVersionType(7, SensorTypeInformation::VN);
        registry.setSensorSettings(&settings);
        registry.setDetectionLogs(logs);
        const QString path = dir.filePath(QStringLiteral("slaves.pdf"));
        QVERIFY(savedReport(registry, path));
        const QString text = pdfText(path);
        // Entry 1 was seen ON by slave 1 and OFF by slave 2; entry 2 by neither.
        QVERIFY2(inOrder(text, { "Log1",        "Master",  "IO",          "Area",        "3",
                                 "Step",        "Slave 1", "IO",          "Protection1", "ON",
                                 "Slave 2",     "IO",      "Protection1", "OFF",         "Log2",
                                 "Master",      "Slave 1", "Protection1", "OFF",         "Slave 2",
                                 "Protection1", "OFF" }),
                 qPrintable(text));
    }
    FileAreaManager::setReportManagerFactory(FileAreaManager::ReportManagerFactory());
}

VAROLAN_TEST(TestReportDetectionLogOnSensor)
#include "tst_reportdetectionlog.moc"
