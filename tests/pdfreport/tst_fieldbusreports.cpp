/*
 * Checks the text rows that the report builders for models 1, 2 and 3 produce, without printing a
 * PDF. Each test builds a Report, which ties a builder to its own settings object, changes
 * settings, areas or logs, then asks the builder for rows and compares them as short texts. The
 * builder keeps a pointer to the settings, so a change shows up the next time rows are requested,
 * while rows already fetched stay as they were. The expected strings are exact, so a changed
 * label, unit or row order in the builders has to be matched here.
 */
#include "reporttesting.h"
#include "settings/sensortypeinformation.h"
#include "testregistry.h"

#include "pdfreport/createpdf.h"
#include "pdfreport/reportbuildertable.h"
#include "pdfreport/safetyprojectreport05.h"

#include "areas/regionobject.h"
#include "settings/edmsetting.h"
#include "settings/encoderinputsetting.h"
#include "settings/encoderpatternsetting.h"
#include "settings/generalsetting.h"
#include "settings/interlocksetting.h"
#include "settings/masterslavesetting.h"
#include "settings/mutingsetting.h"
#include "settings/referencemonitorsetting.h"
#include "settings/safetysensorsettings.h"
#include "settings/sensingsetting.h"
#include "settings/udpcommunicationsetting.h"

#include <QtTest>

using namespace ReportTesting;
using SafetyData::SafetySensorSettings;

namespace {
// Holds one builder together with the settings it reads. The model and version pair selects the
// builder; the settings object is constructed as VN for every pair.
struct Report
{
    // The pair must yield a builder derived from SafetyProjectReport05, since the cast gives null
    // for any other class and the body uses the pointer at once.
    Report(int model, int version)
        : report(qobject_cast<SafetyProjectReport05 *>(
            ReportBuilderTable::create(model, version, nullptr)))
    {
        report->setSensorSettings(&settings);
    }
    // Builds the whole document into a fresh CreatePDF and returns its markup, for checks that a
    // section is missing everywhere and not just from one table.
    QString body() const
    {
        CreatePDF document(QStringLiteral("unused.pdf"));
        report->buildDocument(document);
        return document.body();
    }
    // Sets the zone count and writes the switches of all eight zones, so those beyond the count
    // are explicitly off. With a count of 7 and interlocks on, indexes 0 to 6 are enabled and
    // index 7 is disabled.
    void setZones(int count, bool interlocks, bool mutings)
    {
        report->setProtectionCount(count);
        for (int zone = 0; zone < 8; ++zone) {
            settings.interlockSetting(zone)->setEnabled(interlocks && zone < count);
            settings.mutingSetting(zone)->setEnabled(mutings && zone < count);
        }
    }
    // The number of "Protection" blocks of each table.
    static QList<int> blocksPerTable(const QList<ReportRows> &tables)
    {
        // Only header rows carry the "# " prefix, so data rows naming a protection zone are not
        // counted. Two tables holding five and two zone headers give { 5, 2 }, which checks both
        // the number of tables and the split.
        QList<int> blocks;
        for (const ReportRows &table : tables)
            blocks << rowTexts(table).filter(QRegularExpression("^# Protection\\d")).size();
        return blocks;
    }

    // Declared before the report so that it is constructed first and destroyed last; the report
    // holds a raw pointer to it.
    SafetySensorSettings settings { nullptr, SensorTypeInformation::VN };
    QScopedPointer<SafetyProjectReport05> report;
};

// Returns the data rows below a heading. block() includes the heading itself, which is dropped
// here, so the heading has to be present: removeFirst() needs a non-empty list.
QStringList zoneRows(const QStringList &rows, const QString &heading)
{
    QStringList zones = block(rows, heading);
    zones.removeFirst();
    return zones;
}

// A static input pattern for area 2 with everything else left at its defaults, shared by the RTVQ
// and VNQ pattern tests.
EncoderPatternSetting staticPattern()
{
    EncoderPatternSetting pattern;
    pattern.setType(StaticInput);
    pattern.setStaticArea(2);
    return pattern;
}
} // namespace

// The RTVQ, RTV and VNQ reports: per-zone functions, FSoE and encoder rows, zone tables.
class TestFieldbusReports : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void rtvqZoneTables_data();
    void rtvqZoneTables();
    void rtvqSettingsRows();
    void rtvqStaticPatternVelocities();
    void rtvDetectionZones_data();
    void rtvDetectionZones();
    void rtvFunctionsAndReference();
    void vnqGenerations();
    void vnqZoneWidthsAndDevices();
    void vnqStaticPatternTable();
};

// Each list gives the expected zone headers per table. Enabled zones take more rows and spread
// out: seven split into 5 and 2 for interlocks, 4 and 3 for mutings. Six disabled zones fit into a
// single table.
void TestFieldbusReports::rtvqZoneTables_data()
{
    QTest::addColumn<int>("zones");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QList<int>>("interlockBlocks");
    QTest::addColumn<QList<int>>("mutingBlocks");
    QTest::newRow("seven on") << 7 << true << QList<int> { 5, 2 } << QList<int> { 4, 3 };
    QTest::newRow("six off") << 6 << false << QList<int> { 6 } << QList<int> { 6 };
    QTest::newRow("one on") << 1 << true << QList<int> { 1 } << QList<int> { 1 };
}

void TestFieldbusReports::rtvqZoneTables()
{
    QFETCH(int, zones);
    QFETCH(bool, enabled);
    Report rtvq(3, 1);
    rtvq.setZones(zones, enabled, enabled);
    QTEST(Report::blocksPerTable(rtvq.report->interlockTables()), "interlockBlocks");
    QTEST(Report::blocksPerTable(rtvq.report->mutingTables()), "mutingBlocks");
    QCOMPARE(rtvq.report->isInterlockUsed(), enabled);
    // Only the "seven on" row goes further: the checks below need a third zone, enabled blocks and
    // a second interlock table.
    if (zones < 3 || !enabled)
        return;
    // The reset-signal row belongs to zones 1 and 2 only.
    const QStringList interlocks = rowTexts(rtvq.report->interlockTables().first());
    QCOMPARE(interlocks.mid(0, 3),
             (QStringList { "# Interlock settings", "# Protection1 [1]", "Status | Enabled" }));
    QCOMPARE(interlocks.filter("Reset/RES_REQ signal | Use EtherCAT communication").size(), 2);
    QCOMPARE(block(interlocks, "# Protection3").filter("Reset/RES_REQ").size(), 0);
    // A continuation table repeats the section heading before its remaining zones.
    QCOMPARE(rowTexts(rtvq.report->interlockTables().at(1)).first(),
             QString("# Interlock settings"));
}

void TestFieldbusReports::rtvqSettingsRows()
{
    Report rtvq(3, 1);
    rtvq.settings.generalSetting()->setSlaveAddress(255);
    // The address is printed as four hexadecimal digits with leading zeros, so 255 becomes 0x00FF.
    QVERIFY(rowTexts(rtvq.report->generalSettingRows()).contains("FSoE address | 0x00FF"));
    QVERIFY(!rowTexts(rtvq.report->generalSettingRows()).contains("# Ethernet information"));
    QCOMPARE(block(rowTexts(rtvq.report->functionSettingRows()), "# UDP settings"),
             (QStringList { "# UDP settings", "Communication mode | Deactivate" }));
    UdpCommunicationSetting *udp = rtvq.settings.udpCommunicationSetting();
    udp->setEnabled(true);
    udp->setCommunicationMode(UdpCommunicationSetting::OnRequestMode);
    // On-request mode adds rows to the block, which now has the heading and three data rows, but
    // neither an IP address nor a port number is among them.
    QStringList rows = block(rowTexts(rtvq.report->functionSettingRows()), "# UDP settings");
    QCOMPARE(rows.size(), 4);
    QVERIFY(rows.filter("IP address").isEmpty() && rows.filter("Port number").isEmpty());
    const QStringList sensing = block(rowTexts(rtvq.report->functionSettingRows()), "# Sensing");
    QCOMPARE(sensing.filter("LCD | ").size(), 1);
    QCOMPARE(sensing.filter("Min detection width").size(), 0);
    QCOMPARE(sensing.filter("Operation mode").size(), 0);
    QCOMPARE(sensing.last().section(" | ", 0, 0), QString("Contamination warning"));
    // The summary is cut out with block() so that the EDM and master-slave checks look at this
    // section alone.
    const QStringList summary
        = block(rowTexts(rtvq.report->functionSettingRows()), "# Function settings");
    QVERIFY(summary.filter("EDM").isEmpty() && summary.filter("Master slave").isEmpty());
}

// Compares the independent-check table of a static pattern with and without the hardware encoder
// input. The FSoE velocity row is there in both cases; the ZEB row depends on the hardware input.
void TestFieldbusReports::rtvqStaticPatternVelocities()
{
    Report rtvq(3, 1);
    EncoderInputSetting *encoder = rtvq.settings.encoderInputSetting();
    encoder->setPatterns({ staticPattern() });
    encoder->setInputPattern(1);
    encoder->setHardwareInputUsed(false);
    // value(1) picks the second table and yields an empty one if it is missing, so the comparison
    // fails instead of the index running out of range.
    const QStringList withoutHardware = rowTexts(rtvq.report->patternTables(0).value(1).rows);
    QVERIFY(withoutHardware.filter("ZEB").isEmpty());
    QVERIFY(withoutHardware.contains("FSoE Encoder1,2 Velocity | Disabled | -- | --"));
    QCOMPARE(rtvq.report->patternTables(0).value(1).columns, 4);

    encoder->setHardwareInputUsed(true);
    const QStringList withHardware = rowTexts(rtvq.report->patternTables(0).value(1).rows);
    QCOMPARE(
        withHardware.mid(0, 3),
        (QStringList { "# Independent check | Status | From velocity[cm/sec] | To velocity[cm/sec]",
                       "ZEB Encoder1,2 Velocity | Disabled | -- | --",
                       "FSoE Encoder1,2 Velocity | Disabled | -- | --" }));
    QVERIFY(withHardware.filter("angular").isEmpty());
    QVERIFY(rowTexts(rtvq.report->encoderInputRows()).contains("# ZEB settings"));
}

void TestFieldbusReports::rtvDetectionZones_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("zones");
    QTest::newRow("3") << 3 << 3;
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("6") << 6 << 6;
    QTest::newRow("9 gives the 8 the lists hold") << 9 << 8;
}

// Checks that a detection log lists the same number of zones under each of its three headings, and
// that a count above eight is cut to eight.
void TestFieldbusReports::rtvDetectionZones()
{
    QFETCH(int, count);
    QFETCH(int, zones);
    Report rtv(1, 1);
    rtv.report->setProtectionCount(count);
    DetectionLogData entry;
    // The state's key is a zero-based zone index: key 1 appears as "Protection2 | ON", and a zone
    // without an entry, such as Protection6, prints OFF.
    entry.detail.outputStates = { { 1, true } };
    rtv.report->setDetectionLogs({ entry });
    const QStringList rows = rowTexts(rtv.report->detectionLogRows(0));
    for (const QString &heading : QStringList { "# IO", "# Min distance", "# Step" })
        QCOMPARE(zoneRows(rows, heading).filter(QRegularExpression("^Protection\\d")).size(),
                 zones);
    // Group mark 2 sits on the final row only. A count of 9 therefore ends with "Protection8 | 0
    // [2]", and a count of 0 leaves no marked row.
    QCOMPARE(rows.filter(" [2]").size(), zones > 0 ? 1 : 0);
    if (zones > 0)
        QCOMPARE(rows.last(), QString("Protection%1 | 0 [2]").arg(zones));
    if (zones >= 6)
        QVERIFY(rows.contains("Protection6 | OFF"));
    // With no zones there is no state row to look for, so the check is that the headings are still
    // printed.
    QVERIFY(rows.contains(zones > 1 ? "Protection2 | ON" : "# Min distance"));
}

void TestFieldbusReports::rtvFunctionsAndReference()
{
    Report rtv(1, 1);
    rtv.settings.edmSetting(0)->setEnabled(true);
    rtv.settings.masterSlaveSetting()->setEnabled(true);
    // Index 2 is the third zone. It makes the summary say Enabled while the count is 3, and no
    // longer matters once the count drops to 2, although its own switch stays on.
    rtv.settings.interlockSetting(2)->setEnabled(true);
    rtv.report->setProtectionCount(3);
    QVERIFY(rowTexts(rtv.report->functionSettingRows()).contains("Interlock settings | Enabled"));
    rtv.report->setProtectionCount(2);
    QVERIFY(rowTexts(rtv.report->functionSettingRows()).contains("Interlock settings | Disabled"));
    // EDM and master-slave were both enabled above, so their absence comes from the report kind
    // and not from the settings.
    QVERIFY(rowTexts(rtv.report->functionSettingRows()).filter("EDM").isEmpty());
    QVERIFY(rowTexts(rtv.report->functionSettingRows()).filter("Master slave").isEmpty());
    const QString body = rtv.body();
    QVERIFY(!body.contains("EDM settings") && !body.contains("Master slave settings"));

    rtv.settings.referenceMonitorSetting()->setEnabled(true);
    ReportAreas areas(1, 1);
    // Entry 0 is the reference area. The pointer belongs to that area, so it is valid only as long
    // as the areas object lives.
    auto *reference = qobject_cast<RegionObject *>(areas.areas.first()->regionAt(0));
    QVERIFY(reference);
    reference->setEnabled(false);
    rtv.report->setAllAreas(areas.areas);
    // The enabled setting alone is not enough: while the reference region is off, just the heading
    // is printed.
    QCOMPARE(rowTexts(rtv.report->referenceMonitorRows()),
             QStringList { "# Reference monitor settings" });
    reference->setEnabled(true);
    reference->setTolerance(150);
    QCOMPARE(rowTexts(rtv.report->referenceMonitorRows()).value(1),
             QString("Tolerance | 150 [mm]"));

    // An entry has three texts, but the expected row shows only the number and the detail; the
    // date is left out.
    SafetyErrorData log;
    log.entries = { { "1", "Error", "2024/01/01" } };
    rtv.report->setRamErrorData(log);
    QCOMPARE(rowTexts(rtv.report->ramErrorLogRows()),
             (QStringList { "# No. | Details", "1 | Error" }));
}

// The three listed rows must be absent in version 1 and appear exactly once in versions 2 and 3.
// The rows of three sections are joined first, so a row printed in two of them would fail as well.
void TestFieldbusReports::vnqGenerations()
{
    const char *rows[] = { "Area Input Mode", "TCP Retransmission time out", "Compatibility Mode" };
    for (int version : { 1, 2, 3 }) {
        Report vnq(2, version);
        vnq.settings.masterSlaveSetting()->setEnabled(true);
        const QStringList texts = rowTexts(vnq.report->generalSettingRows())
            + rowTexts(vnq.report->functionSettingRows()) + rowTexts(vnq.report->masterSlaveRows());
        for (const char *row : rows)
            QVERIFY2(texts.filter(row).size() == (version >= 2 ? 1 : 0), row);
        QVERIFY(texts.filter("Min detection width").isEmpty());
        QCOMPARE(block(texts, "# Sensing settings").last().section(" | ", 0, 0),
                 QString("Contamination warning"));
    }
}

// Checks the zone table's columns for one device and for a master-slave pair. The delay texts are
// "t" plus the code, so each cell reveals which code it came from: codes 3 and 4 given to add()
// must print as t3 and t4.
void TestFieldbusReports::vnqZoneWidthsAndDevices()
{
    ReportAreas areas(2, 3);
    QSharedPointer<AreaObject> area = areas.add(true, QStringLiteral("lane"), 1, 3, 4, 2);
    const int protections = area->regionCount(RegionType::ProtectionRegionType);
    const int warnings = area->regionCount(RegionType::WarningRegionType);
    QVERIFY(protections >= 1 && warnings >= 1);
    QHash<int, QString> texts;
    for (int code = 0; code < 10; ++code)
        texts.insert(code, QStringLiteral("t%1").arg(code));

    Report v11(2, 2);
    v11.report->setAllAreas(areas.areas);
    v11.report->setResponseTimeTexts(texts);
    // The first table index describes the added area, although the reference area is entry 0 of
    // the list handed in.
    const ReportTable zones11 = v11.report->areaTables(0).value(1);
    QCOMPARE(zones11.columns, 4);
    QStringList rows = rowTexts(zones11.rows);
    QCOMPARE(rows.first(), QString("# Zone | On | Off | Min detection width"));
    QCOMPARE(rows.value(1),
             QString("Protection1 | t3 | t4 | 70 [mm] [Max protection distance: 5.3 m]"));
    // Row 0 is the heading and the protection zones follow it, so the first warning zone is at 1 +
    // protections. The VNQ prints "--" for its width.
    QCOMPARE(rows.value(1 + protections), QString("Warning1 | t3 | t4 | --"));
    QCOMPARE(rows.size(), 1 + protections + warnings);

    Report v12(2, 3);
    v12.report->setAllAreas(areas.areas);
    v12.report->setResponseTimeTexts(texts);
    // A coupling that is off keeps the flag for when it is switched on again: one device's
    // delays.
    v12.settings.masterSlaveSetting()->setSendSlaveOssd(true);
    QCOMPARE(rowTexts(v12.report->areaTables(0).value(1).rows).first(),
             QString("# Zone | On | Off | Min detection width"));
    v12.settings.masterSlaveSetting()->setEnabled(true);
    rows = rowTexts(v12.report->areaTables(0).value(1).rows);
    QCOMPARE(
        rows.first(),
        QString("# Zone | Slave On | Slave Off | Master On | Master Off | Min detection width"));
    // The area's own delays land in the slave columns and different codes in the master columns,
    // so swapped pairs would show.
    QCOMPARE(rows.value(1),
             QString("Protection1 | t3 | t4 | t5 | t6 | 70 [mm] [Max protection distance: 5.3 m]"));
    QCOMPARE(rows.value(1 + protections), QString("Warning1 | t3 | t4 | t5 | t6 | --"));
    v12.settings.masterSlaveSetting()->setCurrentDevice(1);
    v12.settings.masterSlaveSetting()->setSlaveOutputsUsed(true);
    QCOMPARE(rowTexts(v12.report->masterSlaveRows()).mid(4),
             (QStringList { "Transmit slave's output state to master | Enabled",
                            "Compatibility Mode | Disabled" }));

    // The RTVQ prints a warning zone's own width.
    ReportAreas rtvqAreas(3, 1);
    rtvqAreas.add(true, QString(), 2, 1, 1, 0);
    Report rtvq(3, 1);
    rtvq.report->setAllAreas(rtvqAreas.areas);
    const QStringList rtvqRows = rowTexts(rtvq.report->areaTables(0).value(1).rows);
    // The pattern is anchored at the end, so 30 mm must be the last cell. An area without warning
    // regions is expected to give no such row.
    QVERIFY(rtvqRows.filter(QRegularExpression("^Warning1 .*\\| 30 \\[mm\\]$")).size()
            == (rtvqAreas.areas.last()->regionCount(RegionType::WarningRegionType) > 0 ? 1 : 0));
}

// Follows a static pattern's tables from two encoders to four, which adds the angular velocity row
// and the rows of the further encoders.
void TestFieldbusReports::vnqStaticPatternTable()
{
    Report vnq(2, 2);
    EncoderInputSetting *encoder = vnq.settings.encoderInputSetting();
    EncoderPatternSetting pattern = staticPattern();
    pattern.setCheckSpeed(true);
    pattern.setCheckIndepend(true);
    pattern.setPatternComment(QStringLiteral("dock"));
    // The braces copy the pattern into the list, so it has to be complete before this call.
    encoder->setPatterns({ pattern });
    encoder->setInputPattern(1);
    QList<ReportTable> tables = vnq.report->patternTables(0);
    QStringList page = rowTexts(tables.value(0).rows);
    QVERIFY(page.contains("Pattern comment | dock"));
    QVERIFY(page.filter("Angular Velocity").isEmpty());
    QCOMPARE(rowTexts(tables.value(1).rows).value(1).section(" | ", 0, 0),
             QString("Encoder1 Velocity"));
    // The heading and two velocity rows, the first of them for encoder 1.
    QCOMPARE(rowTexts(tables.value(1).rows).size(), 3);

    encoder->setEncoder34Use(true);
    // The tables fetched earlier do not follow the setting, so they are requested again.
    tables = vnq.report->patternTables(0);
    QVERIFY(rowTexts(tables.value(0).rows).contains("Angular Velocity | Disabled"));
    // The per-encoder table: encoders 1 to 4 behind the four-input pair.
    const QStringList velocities = rowTexts(tables.value(1).rows);
    QCOMPARE(velocities.value(1).section(" | ", 0, 0), QString("Encoder1,2,3,4 Velocity"));
    // One digit must be followed directly by a space, which keeps the combined "Encoder1,2,3,4
    // Velocity" row out of the count.
    QCOMPARE(velocities.filter(QRegularExpression("^Encoder\\d Velocity")).size(), 4);
    QVERIFY(rowTexts(vnq.report->patternListRows()).contains("Pattern 1 | Static input | dock"));
}

VAROLAN_TEST(TestFieldbusReports)
#include "tst_fieldbusreports.moc"
