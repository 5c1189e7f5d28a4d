/*
 * Feeds small XML documents to the import and checks the resulting table together with the errors,
 * warnings and corrections counted in ImportResult. A test prepares a table for one model, builds
 * areas with normalArea and document, calls importXml and then reads zones and areas back. The
 * expectations show that unusable values are replaced and reported while the import goes on, and
 * that what is accepted depends on the model and partly on its version. Zones are addressed from 0
 * in the table but numbered from 1 in the file, so "Protection3" is id 2.
 */
#include "../areas/areatabletesting.h"
#include "testregistry.h"
#include "xmltesting.h"

#include <QtTest>

using namespace XmlTesting;
using namespace AreaTableTesting;

namespace {
// A table of 4 rows of the model with areas 1 to 3 enabled.
void setUp(AreaTableModel &table, int model, int version = -1)
{
    // A negative version stands for the usual one of the model. Tests that depend on a certain
    // version pass its index, and 0 is a valid index.
    setUpTable(table, 4, model, version < 0 ? versionOf(model) : version);
    for (int row = 1; row < 4; ++row)
        table.setEnabled(row, true);
}

// Full-field points at `range` mm with the given exceptions by step, and vertices at the
// given steps.
QString fieldPoints(int range, const QHash<int, int> &exceptions, const QString &vertices)
{
    QStringList values;
    // Writes one value for each of the 1081 file steps, taking the exception where there is one.
    // With range 1200 and the exception 500 to 30000, the value at position 500 is 30000 and its
    // neighbours stay 1200.
    for (int step = 0; step < 1081; ++step)
        values.append(QString::number(exceptions.value(step, range)));
    return QStringLiteral("<Points>%1</Points><Vertices>%2</Vertices>")
        .arg(values.join(QLatin1Char(',')), vertices);
}

int vertexFlag(RegionObject *zone, int step)
{
    // Given as an int because QCOMPARE wants the same type on both sides and the tests compare
    // with plain 0 and 1.
    return zone->pointAt(step).isVertex ? 1 : 0;
}
} // namespace

// What the import applies to the table and how it corrects what a model cannot take.
class TestXmlImport : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanupTestCase();
    void rangesAreLimitedToTheZone();
    void missingStepsAreZeroAndExtraStepsDropped();
    void commentIsFilteredByModel_data();
    void commentIsFilteredByModel();
    void scanSkipCountIsCorrected_data();
    void scanSkipCountIsCorrected();
    void detectionWidthIsCorrectedWhereTheModelTakesIt_data();
    void detectionWidthIsCorrectedWhereTheModelTakesIt();
    void unofferedDelayIsReported();
    void vnqWarningsFollowTheFirstProtectionZone();
    void coarseZonesKeepEveryOtherStep();
    void ethercatAreasGetTheFileZones();
    void areasTheFileLeavesOutEndEmpty();
    void tableWithoutRowOneImportsAsSingleProtection();
};

void TestXmlImport::cleanupTestCase()
{
    PluginsManager::instance()->setModelAndVersion(0, 0);
}

void TestXmlImport::rangesAreLimitedToTheZone()
{
    AreaTableModel table;
    setUp(table, 0);
    table.setMinDetectionWidth(2);
    const ImportResult result
        = importXml(table,
                    document(normalArea(1,
                                        { QStringLiteral("Protection1 ")
                                          + fieldPoints(1200, { { 500, 30000 }, { 501, -40 } },
                                                        QStringLiteral("0,1080")) })));
    QCOMPARE(result.errors, 0);
    RegionObject *protection = zone(table.localArea(1), 0);
    // The limit is checked first because the next results rest on it: 30000 at step 500 is cut to
    // 5300, -40 at step 501 is raised to 0, and step 499 keeps its 1200.
    QCOMPARE(protection->maxRange(), 5300.0);
    QCOMPARE(protection->pointAt(499).range, 1200);
    QCOMPARE(protection->pointAt(500).range, 5300);
    QCOMPARE(protection->pointAt(501).range, 0);
}

void TestXmlImport::missingStepsAreZeroAndExtraStepsDropped()
{
    AreaTableModel table;
    setUp(table, 3);
    table.localArea(1)->setProtectionCount(2);
    // Old content at 800 mm makes the zeros below meaningful: steps the file does not give are
    // overwritten with 0 and do not keep what the zone held before.
    drawEdge(table.localArea(1), 0, 800);
    const ImportResult result
        = importXml(table,
                    document(normalArea(1,
                                        { QStringLiteral("Protection1 ") + points(541, 1500),
                                          QStringLiteral("Protection2 ")
                                              + points(1200, 1700, QStringLiteral("0,1080")) })));
    QCOMPARE(result.warnings, 1);
    RegionObject *first = zone(table.localArea(1), 0);
    // The file gives 541 values, steps 0 to 540, so 540 is the last one taken from it and 541 the
    // first one filled with 0.
    QCOMPARE(first->pointAt(540).range, 1500);
    QCOMPARE(first->pointAt(541).range, 0);
    QCOMPARE(first->pointAt(1080).range, 0);
    // region() gives a more general type, so the cast can yield null. QVERIFY ends the test then,
    // before the pointer is used.
    RegionObject *second = qobject_cast<RegionObject *>(
        table.localArea(1)->region(RegionType::ProtectionRegionType, 1));
    QVERIFY(second);
    // Of the 1200 values in the file the first 1081 are kept, and those from 1081 to 1199 have no
    // step to go to.
    QCOMPARE(second->pointCount(), 1081);
    QCOMPARE(second->pointAt(1080).range, 1700);
}

void TestXmlImport::commentIsFilteredByModel_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QString>("imported");
    QTest::addColumn<int>("corrections");
    const QString bracketed = QStringLiteral("Gate (left) 2");
    const QString seventy = QString(70, QLatin1Char('k'));
    for (int model = 0; model < 4; ++model) {
        // VNQ and RTVQ keep blanks and brackets, while for VN and RTV "Gate (left) 2" shrinks to
        // "Gateleft2". The limit of 64 characters holds for the four models alike, and both kinds
        // of change are reported as 4.
        const bool extended = model == 2 || model == 3;
        const QByteArray name = QByteArray::number(model);
        QTest::newRow("blanks and brackets, model " + name)
            << model << bracketed << (extended ? bracketed : QStringLiteral("Gateleft2"))
            << (extended ? 0 : 4);
        QTest::newRow("70 letters, model " + name) << model << seventy << seventy.left(64) << 4;
    }
}

void TestXmlImport::commentIsFilteredByModel()
{
    QFETCH(int, model);
    QFETCH(QString, comment);
    QFETCH(QString, imported);
    QFETCH(int, corrections);
    AreaTableModel table;
    setUp(table, model);
    // The comment is placed inside XML, so it has to be escaped. The present rows hold no markup
    // characters, but a new row with & or < would otherwise make the document malformed.
    const QString escaped = comment.toHtmlEscaped();
    const ImportResult result = importXml(
        table,
        document(normalArea(2, {}, QStringLiteral("<AreaComment>%1</AreaComment>").arg(escaped))));
    QCOMPARE(result.errors, 0);
    QCOMPARE(table.localArea(2)->comment(), imported);
    QCOMPARE(result.corrections, corrections);
}

void TestXmlImport::scanSkipCountIsCorrected_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("imported");
    QTest::addColumn<int>("corrections");
    // The second number is the version index that goes with the name, such as 7 for VN 2.4. Where
    // a count can be set, one outside the range becomes 0 and is reported as 8. VN 0.9 and 1.0
    // also end at 0 but report 1, and a count of 0 in VN 1.0 needs no correction at all.
    QTest::newRow("VN 2.4, 5") << 0 << 7 << 5 << 0 << 8;
    QTest::newRow("VN 2.4, 3") << 0 << 7 << 3 << 3 << 0;
    QTest::newRow("VN 0.9, 2") << 0 << 0 << 2 << 0 << 1;
    QTest::newRow("VN 1.0, 5") << 0 << 1 << 5 << 0 << 1;
    QTest::newRow("VN 1.0, 0") << 0 << 1 << 0 << 0 << 0;
    QTest::newRow("RTV, 5") << 1 << 1 << 5 << 0 << 8;
    QTest::newRow("VNQ, -1") << 2 << 1 << -1 << 0 << 8;
    QTest::newRow("RTVQ, 5") << 3 << 1 << 5 << 0 << 8;
}

void TestXmlImport::scanSkipCountIsCorrected()
{
    QFETCH(int, model);
    QFETCH(int, version);
    QFETCH(int, count);
    QFETCH(int, imported);
    QFETCH(int, corrections);
    AreaTableModel table;
    // The version is passed on here because the same VN count is judged differently by version: 5
    // is reported as 8 in 2.4 and as 1 in 1.0.
    setUp(table, model, version);
    const ImportResult result
        = importXml(table,
                    document(normalArea(
                        1, {}, QStringLiteral("<ScanSkipCount>%1</ScanSkipCount>").arg(count))));
    QCOMPARE(result.errors, 0);
    QCOMPARE(table.localArea(1)->scanSkipCount(), imported);
    QCOMPARE(result.corrections, corrections);
}

void TestXmlImport::detectionWidthIsCorrectedWhereTheModelTakesIt_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("imported");
    QTest::addColumn<int>("corrections");
    // A width that is not accepted becomes 2 and is reported as 16, whereas 0 is accepted as it
    // is. An imported value of -1 means that the zone must keep the width it had.
    QTest::newRow("VNQ 7") << 2 << 7 << 2 << 16;
    QTest::newRow("VNQ 4") << 2 << 4 << 4 << 0;
    QTest::newRow("RTVQ 7") << 3 << 7 << 2 << 16;
    QTest::newRow("RTVQ 0") << 3 << 0 << 0 << 0;
    // VN and RTV zones do not take the file's width.
    QTest::newRow("VN 4") << 0 << 4 << -1 << 0;
    QTest::newRow("RTV 7") << 1 << 7 << -1 << 0;
}

void TestXmlImport::detectionWidthIsCorrectedWhereTheModelTakesIt()
{
    QFETCH(int, model);
    QFETCH(int, width);
    QFETCH(int, imported);
    QFETCH(int, corrections);
    AreaTableModel table;
    setUp(table, model);
    // Read before the import, since the VN and RTV rows compare with the width the zone started
    // with and not with a fixed number.
    const int before = zone(table.localArea(1), 0)->minDetectionWidth();
    const ImportResult result
        = importXml(table,
                    document(normalArea(1,
                                        { QStringLiteral("Protection1 <MinDetectionWidth>%1"
                                                         "</MinDetectionWidth>")
                                              .arg(width) })));
    QCOMPARE(result.errors, 0);
    QCOMPARE(zone(table.localArea(1), 0)->minDetectionWidth(), imported < 0 ? before : imported);
    QCOMPARE(result.corrections, corrections);
}

void TestXmlImport::unofferedDelayIsReported()
{
    AreaTableModel table;
    setUp(table, 1);
    RegionObject *protection = zone(table.localArea(1), 0);
    const QVariantList offered
        = protection->parametersManager()->allowedValues(QStringLiteral("OnDelay"));
    // Protects the call to first() below, which must not be made on an empty list.
    QVERIFY(offered.size() >= 2);
    // The first value the model does not offer above its first.
    int unlisted = offered.first().toInt() + 1;
    // Stops at the first gap, so the value just below is one the model offers. If it offered 2, 3,
    // 4 and 6, the loop would end at 5 and the import would have to fall back to 4.
    while (offered.contains(unlisted))
        ++unlisted;
    const ImportResult result
        = importXml(table,
                    document(normalArea(
                        1, { QStringLiteral("Protection1 <OnDelay>%1</OnDelay>").arg(unlisted) })));
    QCOMPARE(result.corrections, 2);
    QCOMPARE(zone(table.localArea(1), 0)->onDelay(), unlisted - 1);
}

void TestXmlImport::vnqWarningsFollowTheFirstProtectionZone()
{
    AreaTableModel table;
    setUp(table, 2);
    const ImportResult result
        = importXml(table,
                    document(normalArea(
                        1,
                        { QStringLiteral("Protection1 <MinDetectionWidth>4</MinDetectionWidth>"),
                          QStringLiteral("Warning1 <MinDetectionWidth>1</MinDetectionWidth>"),
                          QStringLiteral("Warning2 ") })));
    QCOMPARE(result.errors, 0);
    const QSharedPointer<AreaObject> area = table.localArea(1);
    // Warning1 asks for 1 and Warning2 gives nothing, yet both must end with the 4 of Protection1.
    // A width of its own in a VNQ warning zone has no effect.
    for (int id : { 0, 1 })
        QCOMPARE(area->region(RegionType::WarningRegionType, id)->minDetectionWidth(), 4);
}

void TestXmlImport::coarseZonesKeepEveryOtherStep()
{
    AreaTableModel table;
    setUp(table, 0);
    // The resolution has to be set before the import, because it decides that the zone takes 541
    // steps from the 1081 in the file.
    table.setResolution(1);
    const ImportResult result = importXml(
        table,
        document(normalArea(1,
                            { QStringLiteral("Protection1 ")
                              + fieldPoints(1000, { { 6, 1100 }, { 12, 80 }, { 20, 2000 } },
                                            QStringLiteral("5,11,20,1080")) })));
    QCOMPARE(result.errors, 0);
    RegionObject *protection = zone(table.localArea(1), 0);
    QCOMPARE(protection->pointCount(), 541);
    // Output k is file step 2k.
    QCOMPARE(protection->pointAt(3).range, 1100);
    // File step 20 is even, so it is kept as step 10 with its range and, further down, its vertex.
    QCOMPARE(protection->pointAt(10).range, 2000);
    // A vertex on a dropped step marks both kept neighbours, unless they lie within 90 mm.
    QCOMPARE(vertexFlag(protection, 2), 1);
    // File step 5 is dropped, and its vertex goes to file steps 4 and 6, which are steps 2 and 3
    // here with ranges 1000 and 1100.
    QCOMPARE(vertexFlag(protection, 3), 1);
    QCOMPARE(protection->pointAt(5).range, 1000);
    QCOMPARE(vertexFlag(protection, 5), 1);
    // The vertex at file step 11 lies between steps 10 and 12. Step 12 has a range of 80, below 90
    // mm, so it comes in as 0 and without a mark, while step 10 at 1000 is marked as step 5.
    QCOMPARE(protection->pointAt(6).range, 0);
    QCOMPARE(vertexFlag(protection, 6), 0);
    QCOMPARE(vertexFlag(protection, 10), 1);
    QCOMPARE(vertexFlag(protection, 4), 0);
}

void TestXmlImport::ethercatAreasGetTheFileZones()
{
    AreaTableModel table;
    setUp(table, 1);
    // Area 2 starts with two warning zones that its part of the file does not mention, so the
    // count of 0 at the end shows that zones are also taken away.
    table.localArea(2)->setWarningCount(2);
    const ImportResult result
        = importXml(table,
                    document(normalArea(1,
                                        { QStringLiteral("Protection1 ") + points(1081, 900),
                                          QStringLiteral("Protection3 ") + points(1081, 1300),
                                          QStringLiteral("Warning1 ") + points(1081, 2000) })
                             + normalArea(2, { QStringLiteral("Protection1 ") })));
    QCOMPARE(result.errors, 0);
    const QSharedPointer<AreaObject> first = table.localArea(1);
    // The highest number in the file decides: Protection1 and Protection3 give three zones, with
    // an empty one in between at id 1.
    QCOMPARE(first->regionCount(RegionType::ProtectionRegionType), 3);
    QCOMPARE(first->regionCount(RegionType::WarningRegionType), 1);
    // Reads step 540, the middle of the 1081 steps. The cast result is used directly, so the
    // counts above have to be checked before this is called.
    auto range = [&](RegionType::RegionTypeEnum type, int id) {
        return qobject_cast<RegionObject *>(first->region(type, id))->pointAt(540).range;
    };
    QCOMPARE(range(RegionType::ProtectionRegionType, 2), 1300);
    // The zone the reader numbered up to has no steps.
    QCOMPARE(range(RegionType::ProtectionRegionType, 1), 0);
    QCOMPARE(range(RegionType::WarningRegionType, 0), 2000);
    QCOMPARE(table.localArea(2)->regionCount(RegionType::WarningRegionType), 0);
}

void TestXmlImport::areasTheFileLeavesOutEndEmpty()
{
    AreaTableModel table;
    setUp(table, 0);
    for (int row = 1; row < 4; ++row) {
        table.localArea(row)->setComment(QStringLiteral("old"));
        drawEdge(table.localArea(row), 0, 1000);
    }
    // The remote area of row 1 gets a comment of its own to show that the import clears and fills
    // the local areas and leaves this one alone.
    table.remoteArea(1)->setComment(QStringLiteral("sensor"));
    const ImportResult result
        = importXml(table,
                    document(normalArea(2, { QStringLiteral("Protection1 ") + points(1081, 600) },
                                        QStringLiteral("<AreaComment>new</AreaComment>"))));
    QCOMPARE(result.errors, 0);
    // Rows 1 and 3 are not in the file, and the import empties them instead of leaving the old
    // comment and edge in place. Importing is a replacement of the local areas, not a merge.
    for (int row : { 1, 3 }) {
        QCOMPARE(table.localArea(row)->comment(), QString());
        QVERIFY(zone(table.localArea(row), 0)->isEmpty());
    }
    QCOMPARE(table.localArea(2)->comment(), QStringLiteral("new"));
    QCOMPARE(zone(table.localArea(2), 0)->pointAt(100).range, 600);
    QCOMPARE(table.remoteArea(1)->comment(), QStringLiteral("sensor"));
}

void TestXmlImport::tableWithoutRowOneImportsAsSingleProtection()
{
    AreaTableModel table;
    // With a single row the table holds the reference area and no area 1, so an import must not
    // count on row 1 being there. Two protection zones in the reference area are given as well,
    // and neither may cause an error.
    setUpTable(table, 1, 0, versionOf(0));
    table.setEnabled(0, true);
    const ImportResult result = importXml(
        table,
        document(QStringLiteral("<Area Type=\"ReferenceArea\"><Regions>"
                                "<Region Type=\"Protection1\"/><Region Type=\"Protection2\"/>"
                                "</Regions></Area>")));
    QCOMPARE(result.errors, 0);
}

VAROLAN_TEST(TestXmlImport)
#include "tst_xmlimport.moc"
