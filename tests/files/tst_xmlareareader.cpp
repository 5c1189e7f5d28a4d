/*
 * Feeds small XML texts to the area file reader and checks the XmlAreaDetails it returns. The
 * helpers document and normalArea supply the surrounding elements, read parses the bytes, and the
 * tests look zones up by area type, area id, zone kind and index. Two results are kept apart: the
 * parse flag tells whether the text is well-formed XML, and the complete field whether its
 * elements have the structure of an area file. Unknown types and unusable values are left out
 * without failing either. The slots build their own input, so no state passes between them.
 */
#include "testregistry.h"
#include "xmltesting.h"

#include <QtTest>

using namespace XmlTesting;

// What the reader collects from an XML area file, what it leaves out, and how it completes the
// zone numbering.
class TestXmlAreaReader : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void readsTextsAndZones();
    void textInPiecesArrivesWhole();
    void listItemsThatDoNotParseAreDropped();
    void zoneNumberingIsCompleted();
    void hugeZoneIndexIsLeftOutAtOnce();
    void repeatedElementsContinueOrReplace();
    void unrecognisedTypesAreLeftOut_data();
    void unrecognisedTypesAreLeftOut();
    void brokenStructureLeavesTheDocumentIncomplete_data();
    void brokenStructureLeavesTheDocumentIncomplete();
    void notXmlFailsTheParse();
};

// Each string given to normalArea opens with the region type and a space, followed by the child
// elements. A type such as Protection1 is split into the zone kind and the index 1, which serve as
// the two lookup keys.
void TestXmlAreaReader::readsTextsAndZones()
{
    const XmlAreaDetails details = read(document(
        QStringLiteral("<Area Type=\"ReferenceArea\"><Regions><Region Type=\"Reference\">"
                       "<Points>5,6</Points><Vertices>1</Vertices></Region></Regions></Area>")
        + normalArea(2,
                     { QStringLiteral("Protection1 <OnDelay>12</OnDelay><OffDelay>7</OffDelay>"
                                      "<MinDetectionWidth>4</MinDetectionWidth>"
                                      "<Points>100,200</Points><Vertices/>"),
                       QStringLiteral("Warning1 <Points>300</Points>") },
                     QStringLiteral("<AreaComment>front</AreaComment>"
                                    "<ScanSkipCount>3</ScanSkipCount>"))));
    QCOMPARE(details.complete, 1);
    QCOMPARE(details.areas.value(XmlAreaDetail::ReferenceType).size(), 1);
    // The reference area has no Id and its region type no number; both are then filed under 0.
    const XmlAreaDetail reference = details.area(XmlAreaDetail::ReferenceType, 0);
    QCOMPARE(reference.id, 0);
    QCOMPARE(reference.zones.value(XmlZoneDetail::ReferenceKind).value(0).vertices,
             QList<int>({ 1 }));

    const XmlAreaDetail area = details.area(XmlAreaDetail::NormalType, 2);
    QCOMPARE(area.id, 2);
    QCOMPARE(area.comment, QStringLiteral("front"));
    QCOMPARE(area.scanSkipCount, 3);
    const XmlZoneDetail protection = area.zones.value(XmlZoneDetail::ProtectionKind).value(1);
    QCOMPARE(protection.type, int(XmlZoneDetail::ProtectionKind));
    QCOMPARE(protection.onDelay, 12);
    QCOMPARE(protection.offDelay, 7);
    QCOMPARE(protection.minDetectionWidth, 4);
    QCOMPARE(protection.points, QList<int>({ 100, 200 }));
    QVERIFY(protection.vertices.isEmpty());
    // Parameters the file leaves out keep their defaults.
    const XmlZoneDetail warning = area.zones.value(XmlZoneDetail::WarningKind).value(1);
    QCOMPARE(warning.onDelay, 9);
    QCOMPARE(warning.offDelay, 5);
    QCOMPARE(warning.minDetectionWidth, 2);
    // value() hands back a default-built zone for a missing key, so it is the points that prove
    // this zone was read.
    QCOMPARE(warning.points, QList<int>({ 300 }));
}

// Both references stand for the digit 0, which is 48 in decimal and 30 in hex, so the list reads
// 100,200. A reader that parsed each piece by itself, or kept only the last, would get other
// numbers; the text has to be collected up to the end tag.
void TestXmlAreaReader::textInPiecesArrivesWhole()
{
    // The parser hands text around entities and character references over in pieces.
    const XmlAreaDetails details = read(
        document(normalArea(1, { QStringLiteral("Protection1 <Points>1&#48;0,2&#x30;0</Points>") },
                            QStringLiteral("<AreaComment>A &amp; B &lt;C&gt;</AreaComment>"))));
    const XmlAreaDetail area = details.area(XmlAreaDetail::NormalType, 1);
    QCOMPARE(area.comment, QStringLiteral("A & B <C>"));
    QCOMPARE(area.zones.value(XmlZoneDetail::ProtectionKind).value(1).points,
             QList<int>({ 100, 200 }));
}

// A bad item does not end its list: from 100,,200,x7,300 the empty item and x7 go, and three
// numbers stay.
void TestXmlAreaReader::listItemsThatDoNotParseAreDropped()
{
    const XmlAreaDetails details = read(document(normalArea(
        1,
        { QStringLiteral("Protection1 <Points>100,,200,x7,300</Points><Points>400</Points>"
                         "<Vertices>2,,y,0</Vertices><OnDelay>z</OnDelay>") })));
    const XmlZoneDetail zone = details.area(XmlAreaDetail::NormalType, 1)
                                   .zones.value(XmlZoneDetail::ProtectionKind)
                                   .value(1);
    // Two "Points" elements add up to one list.
    QCOMPARE(zone.points, QList<int>({ 100, 200, 300, 400 }));
    // The real 0 stays while the empty item and y go, so a failed conversion has to be told apart
    // from the value zero.
    QCOMPARE(zone.vertices, QList<int>({ 2, 0 }));
    // A single value that does not parse leaves the default standing.
    QCOMPARE(zone.onDelay, 9);
}

// Zones of a kind are numbered from 1 up to the highest index present, and gaps get zones with
// default values. Area 1 has Protection 1 and 3 and gains 2, area 2 has only Warning 2 and gains
// 1, and area 3 gains Muting 1 to 175.
void TestXmlAreaReader::zoneNumberingIsCompleted()
{
    const XmlAreaDetails details = read(
        document(normalArea(1,
                            { QStringLiteral("Protection1 <Points>1</Points>"),
                              QStringLiteral("Protection3 <Points>3</Points>") })
                 + normalArea(2, { QStringLiteral("Warning2 ") })
                 + normalArea(3, { QStringLiteral("Warning0 "), QStringLiteral("Muting176 ") })));
    const XmlAreaDetail first = details.area(XmlAreaDetail::NormalType, 1);
    QCOMPARE(first.zoneCount(XmlZoneDetail::ProtectionKind), 3);
    const XmlZoneDetail filler = first.zones.value(XmlZoneDetail::ProtectionKind).value(2);
    // The filler carries its own index, not just the key it is stored under.
    QCOMPARE(filler.index, 2);
    QVERIFY(filler.points.isEmpty());
    QCOMPARE(filler.onDelay, 9);
    QCOMPARE(details.area(XmlAreaDetail::NormalType, 2)
                 .zones.value(XmlZoneDetail::WarningKind)
                 .keys()
                 .size(),
             2);
    const XmlAreaDetail third = details.area(XmlAreaDetail::NormalType, 3);
    // Index 0 is never numbered up to; 176 is the highest index kept.
    QCOMPARE(third.zoneCount(XmlZoneDetail::WarningKind), 1);
    QCOMPARE(third.zoneCount(XmlZoneDetail::MutingKind), 176);
}

// Numbering up to two thousand million zones would take minutes and all memory: the read ends,
// with the zone left out. (Its speed is measured by the XML benchmark.)
void TestXmlAreaReader::hugeZoneIndexIsLeftOutAtOnce()
{
    // 2000000000 still fits a 32-bit int, so the conversion succeeds and it takes a limit on the
    // index to turn it away. 177 is the first index above the highest one kept. Neither spoils the
    // rest of the area: Warning2 is read and gains Warning 1 as its filler.
    const XmlAreaDetails details
        = read(document(normalArea(1,
                                   { QStringLiteral("Protection2000000000 <Points>1</Points>"),
                                     QStringLiteral("Protection177 <Points>1</Points>"),
                                     QStringLiteral("Warning2 <Points>1</Points>") })));
    const XmlAreaDetail area = details.area(XmlAreaDetail::NormalType, 1);
    QCOMPARE(area.zoneCount(XmlZoneDetail::ProtectionKind), 0);
    QCOMPARE(area.zoneCount(XmlZoneDetail::WarningKind), 2);
}

// Repetition acts differently at each level. A second Areas discards what the first held, so area
// 5 is gone. A second Area with the same Id continues the first, so Warning 1 survives beside
// Warning 2. A second region of the same type replaces the earlier one, so the points are 9 and
// not 1,9.
void TestXmlAreaReader::repeatedElementsContinueOrReplace()
{
    // One arg call fills all three places in a single pass, so a percent sign inside an area text
    // could not be taken for a place.
    const XmlAreaDetails details
        = read(QStringLiteral("<Varolan><Areas>%1</Areas><Areas>%2%3</Areas></Varolan>")
                   .arg(normalArea(5, { QStringLiteral("Protection1 ") }),
                        normalArea(1,
                                   { QStringLiteral("Protection1 <Points>1</Points>"),
                                     QStringLiteral("Warning1 <Points>2</Points>") }),
                        normalArea(1,
                                   { QStringLiteral("Protection1 <Points>9</Points>"),
                                     QStringLiteral("Warning2 <Points>3</Points>") },
                                   QStringLiteral("<AreaComment>second</AreaComment>")))
                   .toUtf8());
    // Only the last "Areas" counts.
    QCOMPARE(details.areas.value(XmlAreaDetail::NormalType).keys(), QList<int>({ 1 }));
    const XmlAreaDetail area = details.area(XmlAreaDetail::NormalType, 1);
    QCOMPARE(area.comment, QStringLiteral("second"));
    QCOMPARE(area.zones.value(XmlZoneDetail::ProtectionKind).value(1).points, QList<int>({ 9 }));
    QCOMPARE(area.zoneCount(XmlZoneDetail::WarningKind), 2);
    QCOMPARE(area.zones.value(XmlZoneDetail::WarningKind).value(1).points, QList<int>({ 2 }));
}

// In the rows written out in full the region is a valid Protection1, so its absence from the
// result can only come from the elements around it.
void TestXmlAreaReader::unrecognisedTypesAreLeftOut_data()
{
    QTest::addColumn<QString>("area");
    QTest::newRow("area without type") << QStringLiteral(
        "<Area Id=\"1\"><Regions><Region Type=\"Protection1\"/></Regions></Area>");
    QTest::newRow("normal area without id")
        << QStringLiteral("<Area Type=\"NormalArea\"><Regions><Region Type=\"Protection1\"/>"
                          "</Regions></Area>");
    QTest::newRow("id not a number")
        << QStringLiteral("<Area Type=\"NormalArea\" Id=\"one\"><Regions>"
                          "<Region Type=\"Protection1\"/></Regions></Area>");
    // Here normalArea supplies a valid area, which leaves the region type as the only thing wrong:
    // lower case, no number, a trailing letter, an unknown kind, a sign without digits.
    for (const char *type : { "protection1", "Protection", "Protection1x", "Zone1", "Muting-" })
        QTest::newRow(type) << normalArea(1, { QString::fromLatin1(type) + QLatin1Char(' ') });
    QTest::newRow("region outside regions")
        << QStringLiteral("<Area Type=\"NormalArea\" Id=\"1\"><Region Type=\"Protection1\"/>"
                          "</Area>");
}

// Zones are counted over all areas instead of looked up, so one filed under an unexpected type or
// id is noticed too. Whether the area itself is listed is not checked.
void TestXmlAreaReader::unrecognisedTypesAreLeftOut()
{
    QFETCH(QString, area);
    const XmlAreaDetails details = read(document(area));
    QCOMPARE(details.complete, 1);
    int zones = 0;
    details.forEachArea([&](const XmlAreaDetail &found) {
        for (const auto &byIndex : found.zones)
            zones += byIndex.size();
    });
    QCOMPARE(zones, 0);
}

// These texts are all well-formed, so the parse succeeds and only the complete field tells them
// apart. A bare document element counts as complete although it holds no area.
void TestXmlAreaReader::brokenStructureLeavesTheDocumentIncomplete_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("complete");
    QTest::newRow("empty document element") << QByteArray("<Varolan/>") << 1;
    QTest::newRow("other document element")
        << QByteArray("<Other><Areas><Area Type=\"NormalArea\" Id=\"1\"/></Areas></Other>") << 0;
    QTest::newRow("area inside area")
        << QByteArray("<Varolan><Areas><Area Type=\"NormalArea\" Id=\"1\"><Area/></Area>"
                      "</Areas></Varolan>")
        << 0;
}

void TestXmlAreaReader::brokenStructureLeavesTheDocumentIncomplete()
{
    QFETCH(QByteArray, text);
    QFETCH(int, complete);
    // Starts as the opposite of what is expected, so the check below passes only if read sets it.
    bool parsed = false;
    const XmlAreaDetails details = read(text, &parsed);
    QVERIFY(parsed);
    QCOMPARE(details.complete, complete);
    // This holds for the nested case too: the outer area was opened correctly, yet nothing of it
    // is kept.
    QVERIFY(details.areas.isEmpty());
}

void TestXmlAreaReader::notXmlFailsTheParse()
{
    bool parsed = true;
    read(QByteArray("Area=1|Type=2|\nnot xml <"), &parsed);
    QVERIFY(!parsed);
    // The Area is never closed, so the next end tag does not match. That breaks the XML itself,
    // unlike an area inside an area, which still parses.
    read(document(QStringLiteral("<Area Type=\"NormalArea\" Id=\"1\">")), &parsed);
    QVERIFY(!parsed);
}

VAROLAN_TEST(TestXmlAreaReader)
#include "tst_xmlareareader.moc"
