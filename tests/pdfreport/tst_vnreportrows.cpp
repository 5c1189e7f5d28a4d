/*
 * Checks the rows and the document body of the VN report for its first firmware, with settings
 * made for each case. VnReport ties a configuration to a report; a test changes the settings or
 * sets logs and areas afterwards, so the report has to read them when rows are asked for and not
 * when they are connected. Most checks compare row texts, while section headings, their order and
 * HTML escaping are looked up in the body. Many expected values fix how stored numbers become
 * printed ones.
 */
#include "reporttesting.h"
#include "settings/sensortypeinformation.h"
#include "testregistry.h"

#include "pdfreport/createpdf.h"
#include "pdfreport/safetyprojectreport05.h"

#include "settings/areasequencedestination.h"
#include "settings/areasequencesetting.h"
#include "settings/auxiliarysetting.h"
#include "settings/edmsetting.h"
#include "settings/encoderinputsetting.h"
#include "settings/interlocksetting.h"
#include "settings/masterslavesetting.h"
#include "settings/mutingsetting.h"
#include "settings/safetysensorsettings.h"

#include <QtTest>

using namespace ReportTesting;
using SafetyData::SafetySensorSettings;

namespace {
// The report of the first VN firmware over a configuration of its own.
struct VnReport
{
    // Hands over the address of a member, so a copied VnReport would leave its report pointing at
    // the settings of the original.
    VnReport() { report.setSensorSettings(&settings); }

    // Builds a fresh document at every call, so a test can change the report and compare the body
    // again.
    QString body() const
    {
        CreatePDF document(QStringLiteral("unused.pdf"));
        report.buildDocument(document);
        return document.body();
    }

    // Declared before the report that points at it, so it is built first and destroyed last.
    SafetySensorSettings settings { nullptr, SensorTypeInformation::VN };
    SafetyProjectReport05 report;
};

// One bit for each function, so that a data row can join them with |. Edm, Muting, Sequence and
// Encoder give 1 + 4 + 8 + 32 = 45, and 45 & Interlock is 0.
enum Function { Edm = 1, Interlock = 2, Muting = 4, Sequence = 8, MasterSlave = 16, Encoder = 32 };
} // namespace

// The rows of the VN report, read without printing.
class TestVnReportRows : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void subSectionsNumberedInUse_data();
    void subSectionsNumberedInUse();
    void operationMode_data();
    void operationMode();
    void areaSequenceDestinations();
    void errorLogWithoutDetails();
    void projectDataOnly();
    void areaPicturesGoWithEnabledAreas();
    void detectionLogDistances();
};

void TestVnReportRows::subSectionsNumberedInUse_data()
{
    QTest::addColumn<int>("functions");
    QTest::addColumn<QStringList>("headings");
    const QStringList all { "3-1. EDM settings",          "3-2. Interlock settings",
                            "3-3. Muting settings",       "3-4. Area sequence settings",
                            "3-5. Master slave settings", "3-6. Encoder input settings" };
    QTest::newRow("all") << (Edm | Interlock | Muting | Sequence | MasterSlave | Encoder) << all;
    // Numbers are given to the enabled functions alone and leave no gap: without interlock, muting
    // moves up from 3-3 to 3-2.
    QTest::newRow("no interlock, no master/slave")
        << (Edm | Muting | Sequence | Encoder)
        << QStringList { "3-1. EDM settings", "3-2. Muting settings", "3-3. Area sequence settings",
                         "3-4. Encoder input settings" };
    QTest::newRow("none") << 0 << QStringList();
}

void TestVnReportRows::subSectionsNumberedInUse()
{
    QFETCH(int, functions);
    QFETCH(QStringList, headings);
    VnReport vn;
    SafetySensorSettings &s = vn.settings;
    // The result of & becomes a bool, true for any bit that is set, whatever its value.
    s.edmSetting(0)->setEnabled(functions & Edm);
    s.interlockSetting(0)->setEnabled(functions & Interlock);
    s.mutingSetting(0)->setEnabled(functions & Muting);
    s.areaSequenceSetting()->setEnabled(functions & Sequence);
    s.masterSlaveSetting()->setEnabled(functions & MasterSlave);
    s.encoderInputSetting()->setEnabled(functions & Encoder);
    const QString body = vn.body();
    QStringList found;
    int at = 0;
    // Sub-headings are found by the two spaces in front of their number. Adding 12 skips both
    // entities, 6 characters each, and lands on the "3-". The title runs from there to the next
    // tag, and the following search starts past this match, so the loop moves on.
    while ((at = body.indexOf(QStringLiteral("&nbsp;&nbsp;3-"), at)) >= 0) {
        at += 12;
        found << body.mid(at, body.indexOf(QLatin1Char('<'), at) - at);
    }
    QCOMPARE(found, headings);
    // Every enabled function also reads Enabled in the summary.
    const QStringList summary
        = block(rowTexts(vn.report.functionSettingRows()), "# Function settings");
    // With no function on, both counts must be 0.
    QCOMPARE(summary.filter(QStringLiteral("| Enabled")).size(), headings.size());
}

void TestVnReportRows::operationMode_data()
{
    QTest::addColumn<bool>("warning1");
    QTest::addColumn<bool>("warning2");
    QTest::addColumn<bool>("dual");
    QTest::addColumn<QString>("mode");
    QTest::newRow("both warnings, dual") << true << true << true << "Protection1 + Warning1, 2";
    QTest::newRow("both warnings") << true << true << false << "Protection1 + Warning1, 2";
    // Dual protection shows in the mode here, with one warning on, but not in the first row, where
    // both warnings are on.
    QTest::newRow("one warning, dual") << true << false << true << "Protection1, 2";
    QTest::newRow("no warning") << false << false << false << "Protection1 + Warning1, 2";
}

void TestVnReportRows::operationMode()
{
    QFETCH(bool, warning1);
    QFETCH(bool, warning2);
    QFETCH(bool, dual);
    VnReport vn;
    vn.settings.auxiliarySetting()->setWarning1Enabled(warning1);
    vn.settings.auxiliarySetting()->setWarning2Enabled(warning2);
    vn.settings.auxiliarySetting()->setDualProtectionEnabled(dual);
    const QStringList rows = rowTexts(vn.report.functionSettingRows());
    // section() cuts off the label: "Operation mode | Protection1, 2" becomes "Protection1, 2".
    // value(0) gives an empty string if the row is missing, so the comparison fails and nothing
    // reads out of range.
    QTEST(
        rows.filter(QStringLiteral("Operation mode | ")).value(0).section(QStringLiteral(" | "), 1),
        "mode");
    // The first firmware has no laser-off or display rows.
    QCOMPARE(block(rows, "# Sensing settings").size(), 5);
}

void TestVnReportRows::areaSequenceDestinations()
{
    VnReport vn;
    AreaSequenceSetting *sequence = vn.settings.areaSequenceSetting();
    // While the function is off, the destinations table is left out altogether.
    QCOMPARE(rowTexts(vn.report.areaSequenceRows()),
             (QStringList { "# Area sequence settings", "Status | Disabled" }));
    sequence->setEnabled(true);
    // Areas are stored from 0 and printed from 1: 3, 4, 5, 9 become 4, 5, 6, 10, and the run is
    // drawn together as "4-6, 10". A source without destinations keeps its row with an empty right
    // side.
    sequence->setDestination({ AreaSequenceDestination(nullptr, 0, { 3, 4, 5, 9 }),
                               AreaSequenceDestination(nullptr, 2, {}) });
    QCOMPARE(rowTexts(vn.report.areaSequenceRows()),
             (QStringList { "# Area sequence settings", "Status | Enabled",
                            "# From areas | To areas", "From area1 | 4-6, 10", "From area3 | " }));
}

void TestVnReportRows::errorLogWithoutDetails()
{
    VnReport vn;
    // A log that was not set gives no rows at all, which differs from a log without errors below.
    QVERIFY(vn.report.ramErrorLogRows().isEmpty());
    SafetyErrorData log;
    // The first entry has no details, and the whole log is then expected to read "No Errors"
    // although the second entry has some.
    log.entries = { { "1", "", "" }, { "2", "Window contamination", "" } };
    vn.report.setRamErrorData(log);
    vn.report.setFlashErrorData(log);
    const QStringList noErrors { "# Details", "No Errors" };
    QCOMPARE(rowTexts(vn.report.ramErrorLogRows()), noErrors);
    QCOMPARE(rowTexts(vn.report.flashErrorLogRows()), noErrors);
    // With the empty entry gone the other is printed. Its number stays 2, so it comes from the
    // entry and not from its place in the list.
    log.entries.removeFirst();
    vn.report.setRamErrorData(log);
    QCOMPARE(rowTexts(vn.report.ramErrorLogRows()),
             (QStringList { "# No. | Details", "2 | Window contamination" }));
}

void TestVnReportRows::projectDataOnly()
{
    VnReport vn;
    // Type 2 reads as Ethernet and type 1 as serial further down, but with project data only the
    // interface must read "--".
    vn.report.setConnectionType(2);
    vn.report.setProductName(QStringLiteral("Given product"));
    vn.report.setProjectDataOnly(true);
    // A log is given so that the missing section below is due to the project-only flag and not to
    // a lack of data.
    vn.report.setDetectionLogs({ DetectionLogData() });
    QCOMPARE(rowTexts(vn.report.applicationInformationRows()).last(),
             QStringLiteral("Interface | --"));
    const QString body = vn.body();
    QVERIFY(body.contains(QStringLiteral("Settings Report")));
    QVERIFY(body.contains(QStringLiteral("Given product")));
    QVERIFY(!body.contains(QStringLiteral("Sensor Report")));
    QVERIFY(!body.contains(QStringLiteral("Error logs")));
    QVERIFY(!body.contains(QStringLiteral("Detection logs")));

    // The same report is switched back, so nothing of the earlier mode may stick to it.
    vn.report.setProjectDataOnly(false);
    QCOMPARE(rowTexts(vn.report.applicationInformationRows()).last(),
             QStringLiteral("Interface | Ethernet connection"));
    vn.report.setConnectionType(1);
    QCOMPARE(rowTexts(vn.report.applicationInformationRows()).last(),
             QStringLiteral("Interface | Serial connection"));
    // No error log was set, yet its section heading is still expected in its place.
    QVERIFY(
        inOrder(vn.body(),
                { "Sensor Report", "3. Function settings", "4. Error logs", "5. Detection logs" }));
}

void TestVnReportRows::areaPicturesGoWithEnabledAreas()
{
    ReportAreas areas(0);
    // The disabled area takes no picture and no table. The single picture therefore belongs to the
    // second area, which is at index 0 but keeps its own number, Area2.
    areas.add(false, QStringLiteral("first"));
    areas.add(true, QStringLiteral("second <b>"));
    VnReport vn;
    vn.report.setAllAreas(areas.areas);
    vn.report.setAreaImages({ QPixmap(8, 8) });
    const QList<ReportTable> tables = vn.report.areaTables(0);
    QCOMPARE(tables.size(), 2);
    // The rows carry the comment as it was typed. Escaping is left to the document, as the last
    // check shows, so a builder that escaped as well would do it twice.
    QCOMPARE(rowTexts(tables.first().rows),
             (QStringList { "# Area2", "Area comment | second <b>" }));
    QCOMPARE(tables.at(1).columns, 3);
    QCOMPARE(rowTexts(tables.at(1).rows).first(),
             QStringLiteral("# Zone | On Response time | Off Response time"));
    // An index past the last enabled area gives an empty list.
    QVERIFY(vn.report.areaTables(1).isEmpty());
    const QString body = vn.body();
    QCOMPARE(body.count(QStringLiteral("Area comment")), 1);
    QVERIFY(body.contains(QStringLiteral("second &lt;b&gt;")));
}

void TestVnReportRows::detectionLogDistances()
{
    DetectionLogData entry;
    entry.readTime = QDateTime(QDate(2024, 3, 5), QTime(10, 0, 30));
    // Taken off the read time in seconds: 10:00:30 less 30 gives the printed 10:00:00.
    entry.age = 30;
    // Printed as it stands, unlike the area sequence numbers, which are raised by one.
    entry.detail.areaNumber = 7;
    entry.detail.outputStates = { { 0, true }, { 1, false } };
    // Both distances are expected as "--": 1200 for the output that is on, and 25000 for the one
    // that is off.
    entry.detail.minimumDistances = { { 0, 1200 }, { 1, 25000 } };
    // The output that is on reads "--" in spite of its 12 steps, while the other, which has no
    // entry, reads 0.
    entry.detail.detectionSteps = { { 0, 12 } };
    VnReport vn;
    vn.settings.auxiliarySetting()->setDualProtectionEnabled(true);
    vn.report.setDetectionLogs({ entry });
    QCOMPARE(rowTexts(vn.report.detectionLogRows(0)),
             (QStringList { "# Log1", "Timestamp | 2024/03/05 10:00:00", "# IO [1]", "Area | 7",
                            "Protection1 | ON", "Protection2 | OFF", "# Min distance",
                            "Protection1 | -- [mm]", "Protection2 | -- [mm]", "# Step",
                            "Protection1 | --", "Protection2 | 0 [2]" }));
    QVERIFY(vn.report.detectionLogRows(1).isEmpty());
}

// The class is declared in a source file, so its moc output must be included after the
// declaration, as the next line does.
VAROLAN_TEST(TestVnReportRows)
#include "tst_vnreportrows.moc"
