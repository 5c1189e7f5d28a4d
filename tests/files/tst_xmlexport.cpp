/*
 * Checks the XML text that the area export produces, by reading it back as a DOM tree and by
 * feeding it to the import. A test fills an AreaTableModel, turns it into text with exportXml and
 * picks zones out of the parsed document by area id and zone type. The models are numbered 0 to 3
 * for VN, RTV, VNQ and RTVQ, and they differ in which elements a zone carries and in how many
 * steps are written. The round trip compares two tables through localContent instead of looking at
 * the XML. Model and version are shared state, so they are put back at the end.
 */
#include "../areas/areatabletesting.h"
#include "areas/regionparams.h"
#include "testregistry.h"
#include "xmltesting.h"

#include <QDomDocument>
#include <QtTest>

using namespace XmlTesting;
using namespace AreaTableTesting;

namespace {
QDomDocument parse(const QByteArray &text)
{
    QDomDocument document;
    document.setContent(text);
    return document;
}

// The "Region" element of that type in the area with that id, null when there is none.
QDomElement zoneElement(const QDomDocument &document, int areaId, const QString &type)
{
    const QDomNodeList areas = document.elementsByTagName(QStringLiteral("Area"));
    for (int a = 0; a < areas.size(); ++a) {
        const QDomElement area = areas.at(a).toElement();
        // The reference area is written without an Id, so a missing one reads as 0 and that area
        // can be looked up as id 0.
        if (area.attribute(QStringLiteral("Id"), QStringLiteral("0")).toInt() != areaId)
            continue;
        // elementsByTagName searches at any depth, so the Regions element between an Area and its
        // zones need not be stepped through.
        const QDomNodeList zones = area.elementsByTagName(QStringLiteral("Region"));
        for (int z = 0; z < zones.size(); ++z) {
            if (zones.at(z).toElement().attribute(QStringLiteral("Type")) == type)
                return zones.at(z).toElement();
        }
    }
    return QDomElement();
}

// Lists the direct child elements in document order, passing over text and comments. A null
// element gives an empty list, so a zone missing from the export fails the comparison in the
// caller.
QStringList childNames(const QDomElement &element)
{
    QStringList names;
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement())
        names.append(child.tagName());
    return names;
}

// The last value the zone's parameter model offers for a delay.
int lastOffered(RegionObject *zone, const QString &key)
{
    // last() must not be called on an empty list, so a key without offered values gives -1.
    const QVariantList values = zone->parametersManager()->allowedValues(key);
    return values.isEmpty() ? -1 : values.last().toInt();
}
} // namespace

// The XML area export: document frame, what each model writes, and export followed by import
// giving the same areas back.
class TestXmlExport : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanupTestCase();
    void documentHoldsTheEnabledAreas();
    // Qt Test calls the _data function first and then runs the test of the same name once for each
    // row it added, so the two names have to stay in step.
    void zoneElementsFollowTheModel_data();
    void zoneElementsFollowTheModel();
    void vnZonesAreWrittenAtFullResolution();
    void otherModelsKeepTheStoredSteps();
    void exportThenImportRestoresTheAreas_data();
    void exportThenImportRestoresTheAreas();
};

void TestXmlExport::cleanupTestCase()
{
    // The plugins manager is reached through a shared instance, so the model a test chose last
    // would otherwise carry over into whatever runs next in the process.
    PluginsManager::instance()->setModelAndVersion(0, 0);
}

void TestXmlExport::documentHoldsTheEnabledAreas()
{
    AreaTableModel table;
    setUpTable(table, 4, 0, versionOf(0));
    table.setEnabled(0, true);
    table.setEnabled(1, true);
    // The gap at row 2 is deliberate: rows 0, 1 and 3 give three Area elements, and the last one
    // must keep id 3 instead of being numbered 2.
    table.setEnabled(2, false);
    table.setEnabled(3, true);
    drawEdge(table.localArea(3), 0, 1500);
    const QByteArray text = exportXml(table, 0);
    QVERIFY(text.startsWith("<?xml version=\"1.0\""));
    const QDomDocument document = parse(text);
    const QDomElement root = document.documentElement();
    QCOMPARE(root.tagName(), QStringLiteral("Varolan"));
    QCOMPARE(childNames(root), QStringList({ QStringLiteral("Areas") }));
    const QDomNodeList areas = document.elementsByTagName(QStringLiteral("Area"));
    QCOMPARE(areas.size(), 3);
    const QDomElement reference = areas.at(0).toElement();
    QCOMPARE(reference.attribute(QStringLiteral("Type")), QStringLiteral("ReferenceArea"));
    // Without an Id the reference area is told apart by its Type alone. It also has no comment or
    // scan skip count, as the next comparison shows.
    QVERIFY(!reference.hasAttribute(QStringLiteral("Id")));
    QCOMPARE(childNames(reference), QStringList({ QStringLiteral("Regions") }));
    // A disabled area is left out, so the ids need not run on.
    QCOMPARE(areas.at(1).toElement().attribute(QStringLiteral("Id")), QStringLiteral("1"));
    QCOMPARE(areas.at(2).toElement().attribute(QStringLiteral("Type")),
             QStringLiteral("NormalArea"));
    QCOMPARE(areas.at(2).toElement().attribute(QStringLiteral("Id")), QStringLiteral("3"));
    QCOMPARE(childNames(areas.at(2).toElement()),
             QStringList({ QStringLiteral("AreaComment"), QStringLiteral("ScanSkipCount"),
                           QStringLiteral("Regions") }));
    const QDomElement zone = zoneElement(document, 3, QStringLiteral("Protection1"));
    QVERIFY(!zone.isNull());
    // At full resolution the steps run from 0 to 1080, which makes 1081 comma-separated ranges.
    QCOMPARE(zone.firstChildElement(QStringLiteral("Points")).text().split(QLatin1Char(',')).size(),
             1081);
}

void TestXmlExport::zoneElementsFollowTheModel_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QStringList>("protection");
    QTest::addColumn<QStringList>("warning");
    const QStringList steps = { QStringLiteral("Points"), QStringLiteral("Vertices") };
    const QStringList delays = { QStringLiteral("OnDelay"), QStringLiteral("OffDelay") };
    const QStringList width = { QStringLiteral("MinDetectionWidth") };
    // The lists are compared with their order, so they state the sequence of elements as well as
    // the set. For VNQ a protection zone must give OnDelay, OffDelay, MinDetectionWidth, Points,
    // Vertices, while its warning zone goes without the width.
    QTest::newRow("VN") << 0 << delays + steps << steps;
    QTest::newRow("RTV") << 1 << delays + steps << delays + steps;
    QTest::newRow("VNQ") << 2 << delays + width + steps << delays + steps;
    QTest::newRow("RTVQ") << 3 << delays + width + steps << delays + width + steps;
}

void TestXmlExport::zoneElementsFollowTheModel()
{
    QFETCH(int, model);
    QFETCH(QStringList, protection);
    QFETCH(QStringList, warning);
    AreaTableModel table;
    setUpTable(table, 2, model, versionOf(model));
    table.setEnabled(1, true);
    table.setMutingEnabled(true);
    const QSharedPointer<AreaObject> area = table.localArea(1);
    // Two warning zones are needed because the test looks at Warning2. The count is confirmed
    // first, so a model that refused it fails here and not as a puzzling empty element list.
    area->setWarningCount(2);
    QCOMPARE(area->regionCount(RegionType::WarningRegionType), 2);
    const QDomDocument document = parse(exportXml(table, model));
    QCOMPARE(childNames(zoneElement(document, 1, QStringLiteral("Protection1"))), protection);
    QCOMPARE(childNames(zoneElement(document, 1, QStringLiteral("Warning2"))), warning);
    // Muting zones carry steps only.
    QCOMPARE(childNames(zoneElement(document, 1, QStringLiteral("Muting1"))),
             QStringList({ QStringLiteral("Points"), QStringLiteral("Vertices") }));
}

void TestXmlExport::vnZonesAreWrittenAtFullResolution()
{
    AreaTableModel table;
    setUpTable(table, 2, 0, versionOf(0));
    table.setResolution(1);
    table.setEnabled(1, true);
    RegionObject *protection = zone(table.localArea(1), 0);
    QCOMPARE(protection->pointCount(), 541);
    // Each step gets its own range, step k holding 1000 + k, so a written value tells which stored
    // step it came from. The angle is kept as it was.
    for (int step = 0; step < 541; ++step)
        protection->pointRef(step).setPolar(1000 + step, protection->pointAt(step).angle);
    // The flag is set straight on the point, so the vertex indexes of the zone are brought up to
    // date in a call of their own before the export.
    protection->pointRef(10).setVertex(true);
    protection->updateVertexIndexes();

    // From here on this local hides the helper function zone(), so calls to the helper have to
    // come before it.
    const QDomElement zone
        = zoneElement(parse(exportXml(table, 0)), 1, QStringLiteral("Protection1"));
    const QStringList points
        = zone.firstChildElement(QStringLiteral("Points")).text().split(QLatin1Char(','));
    // The 541 stored steps become 2 * 540 + 1 = 1081 written ones, stored step k landing on file
    // step 2k. Step 10 with range 1010 is therefore found at 20, and step 540 with range 1540 at
    // 1080.
    QCOMPARE(points.size(), 1081);
    QCOMPARE(points.at(20), QStringLiteral("1010"));
    // Interpolated steps lie between their neighbours.
    QCOMPARE(points.at(21).toInt() >= 1010 && points.at(21).toInt() <= 1011, true);
    QCOMPARE(points.at(1080), QStringLiteral("1540"));
    QCOMPARE(zone.firstChildElement(QStringLiteral("Vertices")).text(), QStringLiteral("20"));
}

void TestXmlExport::otherModelsKeepTheStoredSteps()
{
    // With the same coarse table as in the VN test, these three models write 541 values for 541
    // stored steps, so nothing is interpolated.
    for (int model : { 1, 2, 3 }) {
        AreaTableModel table;
        setUpTable(table, 2, model, versionOf(model));
        table.setResolution(1);
        table.setEnabled(1, true);
        QCOMPARE(zone(table.localArea(1), 0)->pointCount(), 541);
        const QDomElement zone
            = zoneElement(parse(exportXml(table, model)), 1, QStringLiteral("Protection1"));
        QCOMPARE(
            zone.firstChildElement(QStringLiteral("Points")).text().split(QLatin1Char(',')).size(),
            541);
    }
}

void TestXmlExport::exportThenImportRestoresTheAreas_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QString>("comment");
    QTest::newRow("VN") << 0 << QStringLiteral("Front2");
    QTest::newRow("RTV") << 1 << QStringLiteral("Dock7");
    // The VNQ and RTVQ comments carry markup characters, which come back intact only if the writer
    // escapes them. The VN and RTV rows keep to letters and digits, because the import drops
    // blanks and brackets for those models.
    QTest::newRow("VNQ") << 2 << QStringLiteral("A & B <gate>");
    QTest::newRow("RTVQ") << 3 << QStringLiteral("x<y & \"z\"");
}

void TestXmlExport::exportThenImportRestoresTheAreas()
{
    QFETCH(int, model);
    QFETCH(QString, comment);
    const bool ethercat = model == 1 || model == 3;
    AreaTableModel source;
    setUpTable(source, 4, model, versionOf(model));
    for (int row = 1; row < 4; ++row) {
        source.setEnabled(row, true);
        const QSharedPointer<AreaObject> area = source.localArea(row);
        // Just the RTV and RTVQ tables are given other zone counts. The target table is not, so
        // its zones have to come from the file.
        if (ethercat) {
            area->setProtectionCount(2);
            area->setWarningCount(1);
        }
        area->setComment(comment + QString::number(row));
        area->setScanSkipCount(row);
        // The range differs for each pair of row and zone, so swapped zones would be noticed: row
        // 2, zone 1 gets 900 + 300 + 100 = 1300.
        for (int index = 0; index < area->regionCount(); ++index)
            drawEdge(area, index, 900 + 300 * index + 50 * row);
        RegionObject *protection = zone(area, 0);
        // The delays are taken from what the model offers, since the import corrects a value that
        // is not offered and the test expects no corrections.
        QVERIFY(protection->setOnDelay(lastOffered(protection, QStringLiteral("OnDelay"))));
        QVERIFY(protection->setOffDelay(lastOffered(protection, QStringLiteral("OffDelay"))));
        // VNQ warning zones take the width of the first protection zone.
        if (model >= 2)
            area->setMinDetectionWidth(row);
    }
    const QByteArray text = exportXml(source, model);

    // The target gets the same model, version and enabled rows but none of the content, so
    // whatever matches afterwards was carried by the XML.
    AreaTableModel target;
    setUpTable(target, 4, model, versionOf(model));
    for (int row = 1; row < 4; ++row)
        target.setEnabled(row, true);
    const ImportResult result = importXml(target, text);
    QCOMPARE(result.errors, 0);
    QCOMPARE(result.warnings, 0);
    QCOMPARE(result.corrections, 0);
    for (int row = 0; row < 4; ++row) {
        const QStringList expected = source.localContent(row).split(QLatin1Char('\n'));
        const QStringList imported = target.localContent(row).split(QLatin1Char('\n'));
        QCOMPARE(imported.size(), expected.size());
        // The lines are compared first without what follows "Points=", so a failure names the
        // differing field instead of being lost in a long list of steps. The full comparison below
        // then covers the points too.
        for (int line = 0; line < expected.size(); ++line)
            QCOMPARE(imported.at(line).section(QLatin1String("Points="), 0, 0),
                     expected.at(line).section(QLatin1String("Points="), 0, 0));
        QCOMPARE(target.localContent(row), source.localContent(row));
    }
    // Equal tables could also both have lost the comment, so one is checked against the known
    // text: for VN, "Front2" and row 2 make "Front22".
    QCOMPARE(target.localArea(2)->comment(), comment + QLatin1Char('2'));
}

VAROLAN_TEST(TestXmlExport)
#include "tst_xmlexport.moc"
