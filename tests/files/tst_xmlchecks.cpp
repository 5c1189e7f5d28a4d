/*
 * Runs XmlCheckManager over fixture files and compares its error and warning values with those
 * expected. For each case a table is set up with the given model, row count, muting and dual
 * protection, the file is read, and the details are checked against that table. The check may only
 * judge, so the table content is compared before and after. Some cases repeat a file with a single
 * setting changed, so that this setting alone explains the different result.
 */
#include "../areas/areatabletesting.h"
#include "testregistry.h"
#include "xmltesting.h"

#include <QtTest>

using namespace XmlTesting;
using namespace AreaTableTesting;

// The checks of an XML area file against the table it is to replace: one table of cases over
// small fixture files.
class TestXmlChecks : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanupTestCase();
    void checksJudgeTheFileAgainstTheTable_data();
    void checksJudgeTheFileAgainstTheTable();
    void tableWithoutModelPassesEverything();
};

void TestXmlChecks::cleanupTestCase()
{
    PluginsManager::instance()->setModelAndVersion(0, 0);
}

// Models 0 to 3 are VN, RTV, VNQ and RTVQ, as the row titles show. The last two numbers of a row
// are the exact error and warning values.
void TestXmlChecks::checksJudgeTheFileAgainstTheTable_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("muting");
    QTest::addColumn<bool>("dual");
    QTest::addColumn<int>("errors");
    QTest::addColumn<int>("warnings");
    const QString ids = QStringLiteral("ids_to_16.xml");
    const QString muting = QStringLiteral("muting1.xml");
    const QString ninety = QStringLiteral("ninety_zones.xml");
    const QString layout = QStringLiteral("dual_then_warning.xml");
    // Row 0 counts too: 16 rows end at id 15, so id 16 needs 17 rows.
    QTest::newRow("id 16 into 16 rows") << ids << 0 << 16 << false << false << 1 << 0;
    QTest::newRow("id 16 into 17 rows") << ids << 0 << 17 << false << false << 0 << 0;
    QTest::newRow("muting zone, muting off") << muting << 0 << 2 << false << false << 2 << 0;
    QTest::newRow("muting zone, muting on") << muting << 0 << 2 << true << false << 0 << 0;
    QTest::newRow("other document element")
        << QStringLiteral("other_root.xml") << 0 << 2 << false << false << 4 << 0;
    QTest::newRow("area inside area")
        << QStringLiteral("area_in_area.xml") << 1 << 3 << false << false << 4 << 0;
    QTest::newRow("reference zone, reference area off")
        << QStringLiteral("reference_zone.xml") << 2 << 2 << false << false << 2 << 0;
    QTest::newRow("RTV: 3 protection and 3 warning zones in one area")
        << QStringLiteral("three_and_three.xml") << 1 << 2 << false << false << 8 << 0;
    QTest::newRow("RTV: 90 zones, muting on") << ninety << 1 << 19 << true << false << 8 << 0;
    QTest::newRow("RTV: 90 zones, muting off") << ninety << 1 << 19 << false << false << 0 << 0;
    // Rows the file leaves out keep a protection zone each, doubled by muting.
    QTest::newRow("RTVQ: 99 rows with muting") << muting << 3 << 100 << true << false << 8 << 0;
    // Without row 0 these are 87 rows, or 174 zones at two each, against 198 for the 99 rows
    // above.
    QTest::newRow("RTVQ: 87 rows with muting") << muting << 3 << 88 << true << false << 0 << 0;
    QTest::newRow("541 steps, one ranged")
        << QStringLiteral("short_zone.xml") << 0 << 2 << false << false << 0 << 1;
    QTest::newRow("541 zero steps, no steps")
        << QStringLiteral("short_empty_zones.xml") << 3 << 2 << false << false << 0 << 0;
    // A warning does not end the check: the later error is still found, and both values are
    // reported.
    QTest::newRow("warning found before an error")
        << QStringLiteral("short_zone_then_two_protections.xml") << 0 << 2 << false << false << 2
        << 1;
    QTest::newRow("VN dual protection, file with warning")
        << layout << 0 << 4 << false << true << 2 << 0;
    QTest::newRow("VNQ single protection, file with warning")
        << layout << 2 << 4 << false << false << 0 << 0;
}

void TestXmlChecks::checksJudgeTheFileAgainstTheTable()
{
    QFETCH(QString, file);
    QFETCH(int, model);
    QFETCH(int, rows);
    QFETCH(bool, muting);
    QFETCH(bool, dual);
    QFETCH(int, errors);
    QFETCH(int, warnings);
    AreaTableModel table;
    setUpTable(table, rows, model, versionOf(model));
    table.setEnabled(0, false);
    table.setEnabled(0, false);
    table.setMutingEnabled(muting);
    if (dual) {
        table.setDualProtectionEnabled(true);
        // Confirms that the setting took hold; otherwise the case would judge the file against a
        // single-protection table.
        QCOMPARE(table.localArea(1)->protectionCount(), 2);
    }
    const QString before = table.localContent();
    bool parsed = false;
    const XmlAreaDetails details = readFile(fixture(file), &parsed);
    // A fixture that does not parse fails here and is not mistaken for one the checks have judged.
    QVERIFY(parsed);
    XmlCheckManager checks;
    checks.check(&table, details);
    QCOMPARE(checks.errors(), errors);
    QCOMPARE(checks.warnings(), warnings);
    QCOMPARE(table.localContent(), before);
}

// The table never goes through setUpTable. The file that gives error 4 against a table with a
// model then gives none.
void TestXmlChecks::tableWithoutModelPassesEverything()
{
    AreaTableModel table;
    XmlCheckManager checks;
    checks.check(&table, readFile(fixture(QStringLiteral("other_root.xml"))));
    QCOMPARE(checks.errors(), 0);
}

VAROLAN_TEST(TestXmlChecks)
#include "tst_xmlchecks.moc"
