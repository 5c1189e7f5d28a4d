/*
 * Checks that an area with its zones keeps its meaning when it is written as text and read back,
 * copied from held state, or stepped through undo and redo. The text is one area line of key=value
 * parameters followed by one line for each zone in position order, and the area line can itself
 * reshape the zones. Tests build LaidOutArea objects, change them through the area or its zones,
 * and compare texts, layouts or step buffers. They share the sensor catalogue, swapped for a
 * fixture before the first test and restored after the last, so a test that changes it must put it
 * back.
 */
#include "areas/stepsloadmemo.h"
#include "areatesting.h"
#include "regiontesting.h"
#include "testregistry.h"

#include <QPointer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QtTest>

using namespace AreaTesting;
using namespace RegionTesting;

namespace {
// Wide encloses Square on all sides (x 400 to 2500 against 500 to 1500, y up to 900 against 300),
// so zones drawn from the two have different texts and a mix-up between zones shows.
const QPolygonF Square({ { 500, -300 }, { 1500, -300 }, { 1500, 300 }, { 500, 300 } });
const QPolygonF Wide({ { 400, -900 }, { 2500, -900 }, { 2500, 900 }, { 400, 900 } });
} // namespace

class TestAreaContent : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { useFixtureCatalogue(); }
    void cleanupTestCase() { restoreCatalogue(); }
    void areaLineOfDefaultArea();
    void newAreaIsItsAreaLine();
    void freshAreaReadsBackItsOwnText_data();
    void freshAreaReadsBackItsOwnText();
    void roundTripThroughFreshArea_data();
    void roundTripThroughFreshArea();
    void commentsReadBackUnchanged_data();
    void commentsReadBackUnchanged();
    void stateReadsAsItsText_data();
    void stateReadsAsItsText();
    void looseTexts_data();
    void looseTexts();
    void regionLinesByPosition();
    void areaLineShapesLayout();
    void zonesSwappingMutingTypeEndWithTheArea_data();
    void zonesSwappingMutingTypeEndWithTheArea();
    void undoRedoStepThroughChanges();
    void dragTakesNoSnapshot();
    void zonesReadAlikeShareStepsUntilEdited();
};

void TestAreaContent::areaLineOfDefaultArea()
{
    // The arguments are model, id and zone count. Muting and dual protection are left at their
    // defaults, which the area line shows as Muting=0 and DualProtection=0.
    LaidOutArea area(0, 1, 3);
    area->setEnabled(true);
    const QStringList lines = area->content().split(QLatin1Char('\n'));
    // The separator stands between lines and not after the last zone, so three zones give 1 + 3 =
    // 4 pieces and no empty fifth one.
    QCOMPARE(lines.size(), 4);
    // The counts 1 and 2 add up to the three zones laid out. Keys, their order and the closing bar
    // are compared literally, so a new area parameter has to be added here as well.
    QCOMPARE(lines.at(0),
             QStringLiteral("Area=1|Type=2|Enabled=1|Comment=|ScanSkipCount=0|Muting=0|"
                            "TotalSteps=1440|StepsCount=1081|StepsFactor=1|MinRange=0|"
                            "MaxRange=0|ProtectionCount=1|WarningCount=2|DualProtection=0|"));
    for (int i = 0; i < 3; ++i)
        QCOMPARE(lines.at(i + 1), area->regionAt(i)->content());
}

void TestAreaContent::newAreaIsItsAreaLine()
{
    // With no factory there are no zones, so both counts are 0 and the text is the area line
    // alone. It still ends with the field separator.
    AreaObject area(nullptr, nullptr);
    QCOMPARE(area.content(),
             QStringLiteral("Area=0|Type=2|Enabled=0|Comment=|ScanSkipCount=0|Muting=0|"
                            "TotalSteps=1440|StepsCount=1081|StepsFactor=1|MinRange=0|"
                            "MaxRange=0|ProtectionCount=0|WarningCount=0|DualProtection=0|\n"));
    // Other separators are used throughout.
    area.setFieldSeparator(QStringLiteral("#"));
    // The two separators are set independently, and both must appear in the text below; the equals
    // sign between key and value stays the same.
    area.setParamSeparator(QStringLiteral(";"));
    area.setMaxRange(20000);
    // A fractional range is written as 75.5 while the whole one stays 20000, with no decimals and
    // no exponent.
    area.setMinRange(75.5);
    QCOMPARE(area.content(),
             QStringLiteral("Area=0;Type=2;Enabled=0;Comment=;ScanSkipCount=0;Muting=0;"
                            "TotalSteps=1440;StepsCount=1081;StepsFactor=1;MinRange=75.5;"
                            "MaxRange=20000;ProtectionCount=0;WarningCount=0;DualProtection=0;#"));
}

void TestAreaContent::freshAreaReadsBackItsOwnText_data()
{
    QTest::addColumn<bool>("shipped");
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("count");
    // Five layouts for each of the two catalogues give ten rows, so the read-back is tried against
    // the real sensor data as well as the fixture.
    for (const bool shipped : { false, true }) {
        const char *catalogue = shipped ? "shipped" : "fixture";
        QTest::addRow("%s VN", catalogue) << shipped << 0 << 1 << 3;
        QTest::addRow("%s RTV", catalogue) << shipped << 1 << 1 << 1;
        QTest::addRow("%s RTV reference area", catalogue) << shipped << 1 << 0 << 1;
        QTest::addRow("%s VNQ", catalogue) << shipped << 2 << 4 << 3;
        QTest::addRow("%s RTVQ", catalogue) << shipped << 3 << 1 << 3;
    }
}

void TestAreaContent::freshAreaReadsBackItsOwnText()
{
    // An untouched area must not look changed after its own text is read back (the table
    // compares these texts to tell the project's and the sensor's versions apart).
    QFETCH(bool, shipped);
    QFETCH(int, model);
    QFETCH(int, id);
    QFETCH(int, count);
    if (shipped)
        restoreCatalogue();
    // The guard also runs when a failed QCOMPARE returns early, so the next row starts with the
    // fixture again. It is declared before the area and therefore runs after the area is
    // destroyed, which keeps one catalogue in place for the area's whole life.
    const auto backToFixture = qScopeGuard([shipped] {
        if (shipped)
            useFixtureCatalogue();
    });
    LaidOutArea area(model, id, count);
    const QString text = area->content();
    area->setContent(text);
    QCOMPARE(area->content(), text);
}

void TestAreaContent::roundTripThroughFreshArea_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("muting");
    QTest::addColumn<bool>("dual");
    QTest::newRow("VN") << 0 << 3 << false << false;
    QTest::newRow("VN muting") << 0 << 3 << true << false;
    QTest::newRow("VNQ dual muting") << 2 << 3 << true << true;
    QTest::newRow("RTV") << 1 << 1 << false << false;
}

void TestAreaContent::roundTripThroughFreshArea()
{
    QFETCH(int, model);
    QFETCH(int, count);
    QFETCH(bool, muting);
    QFETCH(bool, dual);
    // Id 2 and the same muting and dual switches are used for source and target, so the difference
    // between them lies in what is set below and not in the layout.
    LaidOutArea source(model, 2, count, muting, dual);
    source->setEnabled(true);
    source->setComment(QStringLiteral("Loading bay"));
    source->setScanSkipCount(2);
    source.zone(0)->addPolygon(Wide);
    // The last zone is drawn too. With a single zone, as in the RTV row, it is the same zone as
    // the first and receives both polygons.
    source.zone(source->regionCount() - 1)->addPolygon(Square);
    source.zone(0)->setMinDetectionWidth(3);
    const QString text = source->content();

    LaidOutArea target(model, 2, count, muting, dual);
    // Shows that the target starts out different; without this the comparison after reading would
    // also pass if setContent did nothing.
    QVERIFY(target->content() != text);
    target->setContent(text);
    QCOMPARE(target->content(), text);
    QVERIFY(target->isEnabled());
    QCOMPARE(target->comment(), QStringLiteral("Loading bay"));
    QCOMPARE(target->scanSkipCount(), 2);

    // Reading its own text back changes nothing.
    source->setContent(text);
    // The source already holds these values, so this catches a reader that adds to the existing
    // polygons or comment instead of replacing them.
    QCOMPARE(source->content(), text);
}

void TestAreaContent::commentsReadBackUnchanged_data()
{
    QTest::addColumn<QString>("comment");
    QTest::newRow("plain") << "Gate 2 east";
    // Unescaped, this would read back as the comment "a" followed by a Muting=1 parameter, which
    // is why the test also checks that muting is still off.
    QTest::newRow("parameter separator") << "a|Muting=1";
    QTest::newRow("value separator") << "x=y";
    // Unescaped, the line break would end the area line early and push "lines" into the place of
    // the first zone's line.
    QTest::newRow("field separator") << "two\nlines";
    // The text %7C is what a bar looks like when percent-encoded. The user typed it literally, so
    // it must come back as these three characters and not as a bar.
    QTest::newRow("percent") << "100% %7C";
}

void TestAreaContent::commentsReadBackUnchanged()
{
    QFETCH(QString, comment);
    LaidOutArea source(0, 1, 3);
    source->setComment(comment);
    LaidOutArea target(0, 1, 3);
    target->setContent(source->content());
    QCOMPARE(target->comment(), comment);
    QVERIFY(!target->isMutingEnabled());
    // Comparing whole texts as well shows that the special characters did not spill into other
    // parameters or zone lines.
    QCOMPARE(target->content(), source->content());
}

void TestAreaContent::stateReadsAsItsText_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("muting");
    QTest::addColumn<bool>("dual");
    QTest::addColumn<double>("totalSteps");
    QTest::addColumn<double>("maxRange");
    QTest::newRow("VN muting") << 0 << 2 << 3 << true << false << 1440.0 << 0.0;
    QTest::newRow("VNQ dual muting") << 2 << 3 << 3 << true << true << 1440.0 << 0.0;
    QTest::newRow("RTV reference area") << 1 << 0 << 1 << false << false << 1440.0 << 0.0;
    QTest::newRow("coarser steps") << 0 << 2 << 3 << false << false << 720.0 << 0.0;
    QTest::newRow("fractional range") << 0 << 2 << 3 << false << false << 1440.0 << 4000.5;
    // A range of 2e6 is large enough for default number formatting to switch to an exponent, so
    // the text and the state have to agree on that form too.
    QTest::newRow("range written with an exponent")
        << 3 << 2 << 3 << false << false << 1440.0 << 2e6;
}

void TestAreaContent::stateReadsAsItsText()
{
    // A copy from the held state must come out exactly as a copy through the text: the sheets
    // show such copies and compare them with what the sensor holds.
    QFETCH(int, model);
    QFETCH(int, id);
    QFETCH(int, count);
    QFETCH(bool, muting);
    QFETCH(bool, dual);
    QFETCH(double, totalSteps);
    QFETCH(double, maxRange);
    // The source gets muting and dual protection, while both copies below are built without them.
    // The copies must therefore take their layout from what they read.
    LaidOutArea source(model, id, count, muting, dual);
    if (id == 0)
        source->setAreaType(AreaObject::ReferenceArea);
    source->setEnabled(true);
    // The comment holds both parameter and value separators, a line break and a percent sequence,
    // so the state copy is compared with a text that needs escaping.
    const QString comment = QStringLiteral("Bay|2=east\n100% %7C");
    source->setComment(comment);
    source->setScanSkipCount(2);
    source->setTotalSteps(totalSteps);
    source.zone(0)->addPolygon(Wide);
    // In the reference area row there is one zone, so this is zone 0 again and the later settings
    // land on the same object.
    RegionObject *last = source.zone(source->regionCount() - 1);
    last->addPolygon(Square);
    // Only some zone types read their ranges from the text.
    last->setMinRange(200);
    source.zone(0)->setOnDelay(4);
    // A step placed at a point off its own ray, as a sensor read may leave it.
    source.zone(0)->pointRef(source.zone(0)->pointCount() / 2).setPoint(QPointF(1234.5, 10.25));
    // The point was changed through a reference, behind the zone's back, so its vertex indexes are
    // refreshed by hand before the zone is written or copied.
    source.zone(0)->updateVertexIndexes();
    if (maxRange > 0)
        source.zone(0)->setMaxRange(maxRange);

    LaidOutArea byText(model, id, count);
    byText->setContent(source->content());
    LaidOutArea byState(model, id, count);
    byState->setContentState(source->contentState());
    QCOMPARE(byState->comment(), comment);
    // Guards against a hollow pass in which both copies are empty and so compare equal.
    QVERIFY(!byState.zone(0)->isEmpty());
    QCOMPARE(byState->content(), byText->content());
    QCOMPARE(layoutOf(*byState.area), layoutOf(*byText.area));
    QCOMPARE(byState->isValid(), byText->isValid());
    // The text does not show everything a zone holds, so ranges, vertex indexes, path and points
    // are compared directly, zone by zone.
    for (int i = 0; i < byText->regionCount(); ++i) {
        const RegionObject *read = byText.zone(i);
        const RegionObject *taken = byState.zone(i);
        QCOMPARE(taken->minRange(), read->minRange());
        QCOMPARE(taken->maxRange(), read->maxRange());
        QCOMPARE(taken->vertexIndexes(), read->vertexIndexes());
        QVERIFY(taken->path() == read->path());
        // The points too, which step equality leaves out.
        for (int step = 0; step < read->pointCount(); ++step)
            QCOMPARE(taken->pointAt(step).point, read->pointAt(step).point);
    }

    // Steps that read back as they are held are shared, not copied.
    LaidOutArea again(model, id, count);
    // The state is taken from byText because its steps already came out of a text. The source
    // would not do, as one of its points was moved off its ray.
    again->setContentState(byText->contentState());
    QCOMPARE(again->content(), byText->content());
    // Equal data pointers mean one implicitly shared buffer; equal values alone would not tell
    // sharing from copying.
    QCOMPARE(again.zone(0)->steps().constData(), byText.zone(0)->steps().constData());
}

void TestAreaContent::looseTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<int>("skipCount");
    QTest::addColumn<double>("totalSteps");
    QTest::addColumn<QString>("layout");
    // The columns after the text are the expected comment, skip count, total steps and layout. A
    // missing Comment key leaves "old" in place, while the next two rows clear it, with or without
    // an equals sign.
    QTest::newRow("empty") << ""
                           << "old" << 0 << 1440.0 << "P0 W0 W1";
    QTest::newRow("empty comment") << "Comment=|"
                                   << "" << 0 << 1440.0 << "P0 W0 W1";
    QTest::newRow("bare comment key") << "Comment|ScanSkipCount=2|"
                                      << "" << 2 << 1440.0 << "P0 W0 W1";
    // An unknown key, a key without a value, a value without a key and a value that is no number
    // are passed over one by one; none of them stops the reading or touches the comment.
    QTest::newRow("unknown keys and no values") << "Colour=red|Muting|=1|ScanSkipCount=abc|"
                                                << "old" << 0 << 1440.0 << "P0 W0 W1";
    // Step counts must be written as plain whole numbers: 720.5 and 1e3 are both refused, so the
    // area stays at 1440 and 1081, while 720 in the next row is taken.
    QTest::newRow("fractional steps") << "TotalSteps=720.5|StepsCount=1e3|"
                                      << "old" << 0 << 1440.0 << "P0 W0 W1";
    QTest::newRow("whole steps") << "TotalSteps=720|"
                                 << "old" << 0 << 720.0 << "P0 W0 W1";
    QTest::newRow("unknown area type") << "Type=9|"
                                       << "old" << 0 << 1440.0 << "P0 W0 W1";
    // A lower-case letter in the layout marks a disabled zone. Turning the area into a reference
    // area disables its zones but keeps their number and order.
    QTest::newRow("reference type") << "Type=1|"
                                    << "old" << 0 << 1440.0 << "p0 w0 w1";
    QTest::newRow("negative count") << "WarningCount=-4|"
                                    << "old" << 0 << 1440.0 << "P0 W0 W1";
    // A count out of range leaves the layout as it is; it is neither clamped nor used to build
    // zones.
    QTest::newRow("huge count") << "ProtectionCount=100000|"
                                << "old" << 0 << 1440.0 << "P0 W0 W1";
}

void TestAreaContent::looseTexts()
{
    QFETCH(QString, text);
    QFETCH(QString, comment);
    QFETCH(int, skipCount);
    QFETCH(double, totalSteps);
    QFETCH(QString, layout);
    LaidOutArea area(0, 1, 3);
    area->setComment(QStringLiteral("old"));
    // The spy is attached after the comment is set, so it counts the signals of setContent alone.
    QSignalSpy changed(area.area.data(), &AreaObject::areaChanged);
    area->setContent(text);
    QCOMPARE(area->comment(), comment);
    QCOMPARE(area->scanSkipCount(), skipCount);
    QCOMPARE(area->totalSteps(), totalSteps);
    QCOMPARE(layoutOf(*area.area), layout);
    QCOMPARE(area->stepsCount(), 1081.0);
    // The number of signals does not depend on the text: the empty one gives two, just like those
    // that change several values.
    QCOMPARE(changed.count(), 2);
}

void TestAreaContent::regionLinesByPosition()
{
    LaidOutArea source(0, 1, 3);
    source.zone(0)->addPolygon(Wide);
    source.zone(2)->addPolygon(Square);
    // Entry 0 is the area line and entries 1 to 3 are the zones at positions 0 to 2.
    QStringList lines = source->content().split(QLatin1Char('\n'));

    // Fewer lines leave the remaining zones as they were.
    LaidOutArea fewer(0, 1, 3);
    fewer.zone(2)->addPolygon(Wide);
    const QString lastZone = fewer.zone(2)->content();
    // Keeps the area line and the first zone's line. The area line still says two warnings, so all
    // three zones remain although two have no line.
    fewer->setContent(lines.mid(0, 2).join(QLatin1Char('\n')));
    QCOMPARE(fewer.zone(0)->content(), source.zone(0)->content());
    QCOMPARE(fewer.zone(2)->content(), lastZone);

    // Surplus lines are ignored and make no zones.
    lines.append(lines.at(1));
    LaidOutArea more(0, 1, 3);
    more->setContent(lines.join(QLatin1Char('\n')));
    QCOMPARE(more->regionCount(), 3);
    QCOMPARE(more->content(), source->content());
}

void TestAreaContent::areaLineShapesLayout()
{
    LaidOutArea source(0, 1, 3, true, true);
    LaidOutArea target(0, 1, 3);
    // The target starts with one protection and two warning zones and must drop the warnings, add
    // a second protection zone and give both protection zones muting partners.
    target->setContent(source->content());
    QCOMPARE(layoutOf(*target.area), layoutOf(*source.area));
    QVERIFY(target->isMutingEnabled());
    QVERIFY(target->isDualProtectionEnabled());
    // Position 2 is the first muting zone, after the two protection zones, and it must be linked
    // to the zone at position 0 of the target itself.
    QCOMPARE(qobject_cast<RegionObject *>(target->regionAt(2))->masterRegion(),
             target->sharedRegionAt(0));

    // A count equal to the cached one leaves disabled zones where they are.
    LaidOutArea reference(0, 1, 3);
    reference->setAreaType(AreaObject::ReferenceArea);
    // Recounts after the zones were disabled, which brings the cached count to 0. The
    // ProtectionCount=0 read next then matches it and removes nothing.
    reference->updateRegionCount(RegionType::ProtectionRegionType);
    reference->setContent(QStringLiteral("ProtectionCount=0|"));
    QCOMPARE(layoutOf(*reference.area), QStringLiteral("p0 w0 w1"));
}

void TestAreaContent::zonesSwappingMutingTypeEndWithTheArea_data()
{
    QTest::addColumn<int>("model");
    QTest::newRow("VN") << 0;
    QTest::newRow("RTV") << 1;
}

void TestAreaContent::zonesSwappingMutingTypeEndWithTheArea()
{
    QFETCH(int, model);
    // The protection zone's line makes it a muting zone, its muting partner's a protection
    // zone; read twice, the second read links the new muting zone to the new protection zone.
    const QString swapped = QStringLiteral("0\nType=19:\nType=3:");
    // QPointer watches an object without owning it and turns null when the object is destroyed, so
    // this list can outlive the area without keeping its zones alive.
    QVector<QPointer<AbstractRegionObject>> zones;
    {
        LaidOutArea area(model, 12, 1, true);
        area->setContent(swapped);
        area->setContent(swapped);
        QCOMPARE(area.zone(0)->zoneType(), RegionType::MutingRegionType);
        QCOMPARE(area.zone(1)->zoneType(), RegionType::ProtectionRegionType);
        // A zone that is no longer muting follows no master; the muting one follows the other.
        QVERIFY(!area.zone(1)->masterRegion());
        QCOMPARE(area.zone(0)->masterRegion(), area->sharedRegionAt(1));
        for (const auto &zone : *area.area)
            zones.append(zone.data());
    }
    // The area went out of scope above; a zone still reachable here would be kept alive by another
    // zone.
    for (const auto &zone : qAsConst(zones))
        QVERIFY(zone.isNull());
}

void TestAreaContent::undoRedoStepThroughChanges()
{
    LaidOutArea area(0, 1, 3);
    // Makes the present state the single snapshot, so the layout steps before it cannot be undone
    // into.
    area->resetUndoState();
    QSignalSpy stack(area.area.data(), &AreaObject::undoStackChanged);
    area->setComment(QStringLiteral("first"));
    area.zone(0)->addPolygon(Square);
    const QString drawn = area->content();
    area->setMutingEnabled(true);
    // Adding muting partners restarts the history.
    QCOMPARE(area->undoSnapshots(), QStringList(area->content()));
    area->setMutingEnabled(false);
    // Starts a new history at the state with comment "first", the drawn polygon and no muting,
    // which is the text saved in drawn.
    area->resetUndoState();

    area->setComment(QStringLiteral("second"));
    area->setScanSkipCount(2);
    // The starting state plus one snapshot for each of the two changes. Undo walks back from the
    // third to the first, after which canUndo is false.
    QCOMPARE(area->undoSnapshots().size(), 3);
    QVERIFY(stack.count() > 0);
    area->undo();
    QCOMPARE(area->scanSkipCount(), 0);
    QCOMPARE(area->comment(), QStringLiteral("second"));
    area->undo();
    QCOMPARE(area->comment(), QStringLiteral("first"));
    QCOMPARE(area->content(), drawn);
    QVERIFY(!area->canUndo());
    area->redo();
    area->redo();
    QCOMPARE(area->scanSkipCount(), 2);
    QVERIFY(!area->canRedo());

    // The laser-off area keeps no history.
    area->setNoLaserAreaNumber(1);
    // The number matches this area's id. The undo that follows must do nothing, so the skip count
    // stays at 2.
    QVERIFY(!area->canUndo());
    area->undo();
    QCOMPARE(area->scanSkipCount(), 2);
}

void TestAreaContent::dragTakesNoSnapshot()
{
    LaidOutArea area(0, 1, 3);
    area.zone(0)->addPolygon(Wide);
    area->resetUndoState();
    const QString beforeDrag = area->content();
    RegionObject *zone = area.zone(0);
    QSignalSpy changed(area.area.data(), &AreaObject::areaChanged);
    zone->setContinuousOperation(true);
    // Both drag positions are offsets from this starting point, not from the previous position, so
    // the vertex goes to +100, +200 and finally +250.
    const QPointF start = zone->vertex(0);
    QCOMPARE(zone->setVertex(0, start + QPointF(100, 0)), 0);
    QCOMPARE(zone->setVertex(0, start + QPointF(200, 0)), 0);
    // Changes are still announced during the drag, so views can follow it; just the snapshots are
    // held back.
    QCOMPARE(changed.count(), 2);
    QCOMPARE(area->undoSnapshots().size(), 1);
    // Continuous operation has to end before the last move, because that move takes the snapshot
    // for the whole drag.
    zone->setContinuousOperation(false);
    zone->setVertex(0, start + QPointF(250, 0));
    QCOMPARE(area->undoSnapshots().size(), 2);
    QVERIFY(area->content() != beforeDrag);
    // The whole drag is one step back.
    area->undo();
    QCOMPARE(area->content(), beforeDrag);
}

void TestAreaContent::zonesReadAlikeShareStepsUntilEdited()
{
    LaidOutArea source(0, 1, 3);
    source.zone(0)->addPolygon(Square);
    source.zone(1)->addPolygon(Wide);
    const QString text = source->content();

    // Two areas loaded from the same text, as a file's remote and local copies are.
    LaidOutArea kept(0, 1, 3);
    LaidOutArea edited(0, 1, 3);
    {
        // The scope spans both loads, so zone lines read for the second area can reuse the steps
        // already built for the first.
        const StepsLoadMemo::Scope load;
        for (const LaidOutArea *area : { &kept, &edited }) {
            (*area)->beginLoad();
            (*area)->setContent(text, QStringList());
            (*area)->endLoad();
            (*area)->resetUndoState();
        }
    }
    // Zones 0 and 1 are the drawn ones. Comparing addresses shows that the areas share one buffer,
    // not merely equal steps.
    for (int i = 0; i < 2; ++i)
        QVERIFY(kept.zone(i)->steps().constData() == edited.zone(i)->steps().constData());
    QCOMPARE(kept->content(), text);
    QCOMPARE(edited->content(), text);

    // Drawing into one, and moving one of its vertices, leaves the other's steps as read.
    edited.zone(0)->addPolygon(Wide);
    // Both edits must detach the shared buffer first. Writing in place would change the kept area
    // without any signal from it.
    edited.zone(1)->setVertex(0, edited.zone(1)->vertex(0) + QPointF(200, 0));
    QVERIFY(edited->content() != text);
    QCOMPARE(kept->content(), text);
    QCOMPARE(kept.zone(0)->steps(), source.zone(0)->steps());
    QCOMPARE(kept.zone(1)->steps(), source.zone(1)->steps());

    // Undone, the edited area is what was read; the other stays as it was.
    edited->undo();
    // Two edits followed the reset of the history, so two undos lead back to the text as read, and
    // the single redo below brings back the first edit alone.
    edited->undo();
    QCOMPARE(edited->content(), text);
    QCOMPARE(edited.zone(0)->steps(), kept.zone(0)->steps());
    QCOMPARE(kept->content(), text);
    edited->redo();
    QVERIFY(edited->content() != text);
    QCOMPARE(kept->content(), text);
}

VAROLAN_TEST(TestAreaContent)
#include "tst_areacontent.moc"
