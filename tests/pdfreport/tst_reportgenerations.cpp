/*
 * Checks which report builder the table returns for a pair of sensor model and version, and what
 * the VN builders put out for versions 0 to 8. Settings are filled first, handed to a builder
 * together with areas, pictures or logs, and then read back as row texts or as the body of a built
 * document. Each test takes its cases from the data function of the same name, which Qt Test calls
 * beforehand. The expectations hang on version thresholds, so a new VN version needs rows in the
 * table and a look at those thresholds.
 */
#include "reporttesting.h"
#include "settings/sensortypeinformation.h"
#include "testregistry.h"

#include "pdfreport/createpdf.h"
#include "pdfreport/reportbuildertable.h"
#include "pdfreport/safetyprojectreport05.h"

#include "settings/encoderinputsetting.h"
#include "settings/encoderpatternsetting.h"
#include "settings/interlocksetting.h"
#include "settings/masterslavesetting.h"
#include "settings/mutingsetting.h"
#include "settings/referencemonitorsetting.h"
#include "settings/safetysensorsettings.h"

#include <QtTest>

using namespace ReportTesting;
using SafetyData::SafetySensorSettings;

namespace {
// Created without a parent, so the shared pointer is the one owner. The cast gives null for a
// builder not derived from SafetyProjectReport05, so callers must pass a pair that gets such a
// builder; both callers here use model 0.
QSharedPointer<SafetyProjectReport05> builderOf(int model, int version)
{
    return QSharedPointer<SafetyProjectReport05>(
        qobject_cast<SafetyProjectReport05 *>(ReportBuilderTable::create(model, version, nullptr)));
}

// Everything a VN generation may print: every function on, a static pattern, an error log with
// times and one area.
void fillEveryFunction(SafetySensorSettings &settings)
{
    settings.interlockSetting(0)->setEnabled(true);
    // Set so that the interlock row about communication errors can read Enabled, which
    // vnPresence() expects from version 7 on.
    settings.interlockSetting(0)->setCommunicationError(true);
    settings.masterSlaveSetting()->setEnabled(true);
    settings.referenceMonitorSetting()->setEnabled(true);
    EncoderInputSetting *encoder = settings.encoderInputSetting();
    QVector<EncoderPatternSetting> patterns(1);
    patterns[0].setType(StaticInput);
    patterns[0].setCheckSpeed(true);
    encoder->setPatterns(patterns);
    encoder->setInputPattern(1);
    encoder->setEnabled(true);
}

// The text is taken from body() after the report has filled the document; the file name is needed
// for the constructor alone.
QString documentOf(const SafetyProjectReport &report)
{
    CreatePDF document(QStringLiteral("unused.pdf"));
    report.buildDocument(document);
    return document.body();
}
} // namespace

// Which builder each pair gets, and what each VN firmware generation prints.
class TestReportGenerations : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void builderTable_data();
    void builderTable();
    void vnPresence_data();
    void vnPresence();
    void vnSlaveBlocks_data();
    void vnSlaveBlocks();
};

void TestReportGenerations::builderTable_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("className");
    QTest::addColumn<int>("versionType");
    const struct
    {
        int model;
        int version;
        // An empty name marks a pair that must get no builder at all.
        const char *className;
        // Need not equal the version asked for: model 0 version 4 shares the class of version 3
        // and reports 3, and the first firmware reports -1.
        int versionType;
    } pairs[] = {
        { 0, 0, "SafetyProjectReport05", -1 },
        { 0, 1, "SafetyProjectReport05", -1 },
        { 0, 2, "SafetyProjectReport05_ver2_0", 2 },
        { 0, 3, "SafetyProjectReport05_ver2_1", 3 },
        { 0, 4, "SafetyProjectReport05_ver2_1", 3 },
        { 0, 5, "SafetyProjectReport05_ver2_3", 5 },
        { 0, 6, "SafetyProjectReport05_ver2_3_Lowcost", 6 },
        { 0, 7, "SafetyProjectReport05_ver2_4", 7 },
        { 0, 8, "SafetyProjectReport05_ver2_4_Lowcost", 8 },
        { 1, 1, "SafetyCatProjectReport", 1 },
        { 1, 7, "SafetyCatProjectReport", 1 },
        { 2, 0, "SafetyVexProjectReport_V12X", 1 },
        { 2, 1, "SafetyVexProjectReport_V10X", 1 },
        { 2, 2, "SafetyVexProjectReport_V11X", 1 },
        { 2, 3, "SafetyVexProjectReport_V12X", 1 },
        { 2, 5, "SafetyVexProjectReport_V12X", 1 },
        { 3, 1, "SafetyProjectReport_RTVQ10X", 1 },
        { 0, 9, "", 0 },
        { 0, -1, "", 0 },
        { 4, 1, "", 0 },
    };
    for (const auto &pair : pairs)
        QTest::addRow("model %d version %d", pair.model, pair.version)
            << pair.model << pair.version << QString::fromLatin1(pair.className)
            << pair.versionType;
}

void TestReportGenerations::builderTable()
{
    QFETCH(int, model);
    QFETCH(int, version);
    QFETCH(QString, className);
    // Owns the report, so it is deleted when the function returns, also when a failed check
    // returns early.
    QObject parent;
    SafetyProjectReport *report = ReportBuilderTable::create(model, version, &parent);
    if (className.isEmpty()) {
        QVERIFY(!report);
        return;
    }
    QVERIFY(report);
    QCOMPARE(report->parent(), &parent);
    // The meta-object names the class really created, not the pointer's type. A subclass without
    // Q_OBJECT would show up here under the name of its base.
    QCOMPARE(QString::fromLatin1(report->metaObject()->className()), className);
    // QTEST looks the expected value up in the data column of that name, so it needs no QFETCH.
    QTEST(report->versionType(), "versionType");
    QCOMPARE(report->sensorModel(), model);
}

void TestReportGenerations::vnPresence_data()
{
    QTest::addColumn<int>("version");
    for (int version = 0; version <= 8; ++version)
        QTest::addRow("VN %d", version) << version;
}

void TestReportGenerations::vnPresence()
{
    QFETCH(int, version);
    // The thresholds add up: version 6 has from20, from21 and from23 true and from24 false, while
    // versions 0 and 1 have all four false.
    const bool from20 = version >= 2;
    const bool from21 = version >= 3;
    const bool from23 = version >= 5;
    const bool from24 = version >= 7;
    // Compared by equality because it does not grow with the version: 6 and 8 are low cost, 7
    // between them is not.
    const bool lowCost = version == 6 || version == 8;

    ReportAreas areas(0, version);
    areas.add(true);
    SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
    fillEveryFunction(settings);
    // Declared after the settings, whose address it receives, so the report is destroyed before
    // them.
    QSharedPointer<SafetyProjectReport05> report = builderOf(0, version);
    report->setSensorSettings(&settings);
    report->setAllAreas(areas.areas);
    report->setAreaImages({ QPixmap(4, 4) });
    SafetyErrorData log;
    log.entries = { { "1", "Window contamination", "2024/01/01 00:00:00" } };
    report->setRamErrorData(log);

    const QStringList functions = rowTexts(report->functionSettingRows());
    // contains() on a string list wants the whole row, while filter() below counts the rows that
    // hold the text anywhere.
    QCOMPARE(functions.contains("Laser off mode | Disabled"), from20);
    QCOMPARE(functions.contains("7 segment display | Normal"), from20);
    QCOMPARE(functions.filter("Auxiliary output").size(), from24 ? 2 : 0);
    QCOMPARE(functions.filter("Encoder input settings |").size(), lowCost ? 0 : 1);

    // value() gives an empty table where one is missing, so a short list makes the checks below
    // fail instead of reading out of range.
    const QStringList area = rowTexts(report->areaTables(0).value(0).rows)
        + rowTexts(report->areaTables(0).value(1).rows);
    QCOMPARE(area.filter("Scan skip count").size(), from20 ? 1 : 0);
    QCOMPARE(area.contains("# Zone | On | Off"), from20);
    QCOMPARE(area.contains("# Zone | On Response time | Off Response time"), !from20);

    QCOMPARE(rowTexts(report->referenceMonitorRows()).filter("Response time |").size(),
             from21 ? 1 : 0);
    // The entry has a time in every run, so a missing Timestamp column before version 5 comes from
    // the builder and not from the data.
    QCOMPARE(rowTexts(report->ramErrorLogRows()).first(),
             QString(from23 ? "# No. | Details | Timestamp" : "# No. | Details"));
    // No flash log was set, which must give no rows even though the RAM log has an entry.
    QCOMPARE(rowTexts(report->flashErrorLogRows()), QStringList());

    const QStringList general = rowTexts(report->generalSettingRows());
    QCOMPARE(general.contains("# Ethernet information"), !lowCost);
    const QStringList interlock = rowTexts(report->interlockTables().value(0));
    QCOMPARE(
        interlock.contains("Independent setting for master/slave communication error | Enabled"),
        from24);

    const QString body = documentOf(*report);
    // The encoder was enabled for every version, so its absence from the low-cost documents is the
    // builder's choice.
    QCOMPARE(body.contains("Pattern 1"), !lowCost);
    QCOMPARE(body.contains("Independent check"), from24 && !lowCost);
    // Versions 3 and 4 get the same class from the table, so equal input must give the same body
    // to the last character. A setter added above has to be repeated here, or the two could differ
    // for that reason alone.
    if (version == 4) {
        QSharedPointer<SafetyProjectReport05> version3 = builderOf(0, 3);
        version3->setSensorSettings(&settings);
        version3->setAllAreas(areas.areas);
        version3->setAreaImages({ QPixmap(4, 4) });
        version3->setRamErrorData(log);
        QCOMPARE(body, documentOf(*version3));
    }
}

// Blocks are wanted when master/slave is on, the device is 0 and the version is past the first
// firmware. The three rows ending in false each break one of these conditions.
void TestReportGenerations::vnSlaveBlocks_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("device");
    QTest::addColumn<bool>("blocks");
    QTest::newRow("2.0 master") << 2 << true << 0 << true;
    QTest::newRow("2.4 master") << 7 << true << 0 << true;
    QTest::newRow("2.4 slave") << 7 << true << 1 << false;
    QTest::newRow("2.4 without master/slave") << 7 << false << 0 << false;
    QTest::newRow("first firmware master") << 0 << true << 0 << false;
}

void TestReportGenerations::vnSlaveBlocks()
{
    QFETCH(int, version);
    QFETCH(bool, enabled);
    QFETCH(int, device);
    QFETCH(bool, blocks);
    SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
    settings.masterSlaveSetting()->setEnabled(enabled);
    // Two slaves, while the entry below has data for one: the second must still get its block.
    settings.masterSlaveSetting()->setSlaveCount(2);
    settings.masterSlaveSetting()->setCurrentDevice(device);
    DetectionLogData entry;
    entry.detail.outputStates = { { 0, true } };
    // Key 1 stands for the first slave, with output 0 on. Slave 1 is therefore expected to read ON
    // and Slave 2, which has no data, OFF.
    entry.devices.insert(1, DetectionLogDeviceDetail { 1, { { 0, true } }, 0, 0 });
    QSharedPointer<SafetyProjectReport05> report = builderOf(0, version);
    report->setSensorSettings(&settings);
    // The same entry twice, so the loop shows that the second log is laid out like the first.
    report->setDetectionLogs({ entry, entry });
    for (int i = 0; i < 2; ++i) {
        const QStringList rows = rowTexts(report->detectionLogRows(i));
        QCOMPARE(rows.contains("# Master"), blocks);
        QCOMPARE(rows.contains("# Slave 1"), blocks);
        if (!blocks) {
            QVERIFY(rows.last().startsWith("Protection1 | ") && rows.last().endsWith("[2]"));
            continue;
        }
        // Three rows for each of two slaves make the last six, which also fixes their order after
        // the master's rows.
        QCOMPARE(rows.mid(rows.size() - 6),
                 (QStringList { "# Slave 1", "# IO [1]", "Protection1 | ON [2]", "# Slave 2",
                                "# IO [1]", "Protection1 | OFF [2]" }));
    }
}

VAROLAN_TEST(TestReportGenerations)
#include "tst_reportgenerations.moc"
