/*
 * Checks which zones an area holds, in what order and with what ids, as its counts, switches and
 * type change. Layouts are compared as short strings such as "P0 M0 W0": letter for the zone type,
 * number for its id within that type, lower case for disabled zones. The order is protection, then
 * muting, then warning, and muting zone i follows protection zone i. Shared pointers taken before
 * a change show whether zones were kept or made anew. Adding or removing muting partners also
 * restarts the undo history.
 */
#include "areatesting.h"
#include "regiontesting.h"
#include "testregistry.h"

#include <QSignalSpy>
#include <QtTest>

using namespace AreaTesting;
using namespace RegionTesting;

namespace {
// A factory that cannot make zones.
class BarrenFactory : public AbstractRegionFactory
{
public:
    // Returns null whatever is asked for and counts the requests, so a test can see how often an
    // area tried.
    RegionObject *createRegion(int, const RegionType::RegionTypeEnum &) override
    {
        ++calls;
        return nullptr;
    }
    void initRegion(int, QVector<QSharedPointer<AbstractRegionObject>> &) override { }
    int calls = 0;
};

const QPolygonF Square({ { 500, -300 }, { 1500, -300 }, { 1500, 300 }, { 500, 300 } });
} // namespace

class TestAreaLayout : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { useFixtureCatalogue(); }
    void cleanupTestCase() { restoreCatalogue(); }
    void layoutPerModel_data();
    void layoutPerModel();
    void shrinkKeepsFirstZones();
    void dualProtectionSwitch();
    void removingProtectionTakesMutingPartner();
    void regionCountsPerType();
    void mutingSwitch();
    void shorterReachKeepsMutingMarks_data();
    void shorterReachKeepsMutingMarks();
    void noZoneCanBeMade();
    void addRegionReusesDisabledProtection();
    void resetEmptiesArea();
};

void TestAreaLayout::layoutPerModel_data()
{
    QTest::addColumn<int>("model");
    // The id matters to the layout: area 0 gets a single reference zone where other ids of the
    // same model get protection zones.
    QTest::addColumn<int>("areaId");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("muting");
    QTest::addColumn<bool>("dual");
    QTest::addColumn<QString>("layout");
    QTest::newRow("VN area 1") << 0 << 1 << 3 << false << false << "P0 W0 W1";
    QTest::newRow("VN area 1 muting") << 0 << 1 << 3 << true << false << "P0 M0 W0 W1";
    QTest::newRow("VN area 1 dual") << 0 << 1 << 2 << false << true << "P0 P1";
    // Three zones are asked for, but with dual protection the second protection zone takes the
    // place of the warnings, and the muting partners come on top of the count.
    QTest::newRow("VN area 1 dual muting") << 0 << 1 << 3 << true << true << "P0 P1 M0 M1";
    QTest::newRow("VN area 0") << 0 << 0 << 1 << false << false << "r0";
    QTest::newRow("VNQ area 4") << 2 << 4 << 3 << false << false << "P0 W0 W1";
    QTest::newRow("RTV area 2") << 1 << 2 << 1 << false << false << "P0";
    QTest::newRow("RTV area 0") << 1 << 0 << 1 << false << false << "r0";
    QTest::newRow("RTVQ area 2 muting") << 3 << 2 << 2 << true << false << "P0 M0";
    // A model number not in the catalogue gives an area without zones, so the count and partner
    // checks run on zeros.
    QTest::newRow("unknown model") << 7 << 1 << 3 << false << false << "";
}

void TestAreaLayout::layoutPerModel()
{
    QFETCH(int, model);
    QFETCH(int, areaId);
    QFETCH(int, count);
    QFETCH(bool, muting);
    QFETCH(bool, dual);
    QFETCH(QString, layout);
    LaidOutArea area(model, areaId, count, muting, dual);
    QCOMPARE(layoutOf(*area.area), layout);
    // updateRegionCount counts the zones again and returns the result, which must agree with
    // regionCount; the cached counts are compared just after.
    for (auto type : { RegionType::ProtectionRegionType, RegionType::WarningRegionType,
                       RegionType::MutingRegionType })
        QCOMPARE(area->updateRegionCount(type), area->regionCount(type));
    QCOMPARE(area->protectionCount(), area->regionCount(RegionType::ProtectionRegionType));
    QCOMPARE(area->warningCount(), area->regionCount(RegionType::WarningRegionType));
    // Muting zone i follows protection zone i.
    for (int i = 0; i < area->regionCount(RegionType::MutingRegionType); ++i) {
        auto *partner = qobject_cast<RegionObject *>(area->region(RegionType::MutingRegionType, i));
        QCOMPARE(partner->masterRegion(), area->sharedRegion(RegionType::ProtectionRegionType, i));
    }
    // Laying out again to the same size changes nothing.
    QSignalSpy changed(area.area.data(), &AreaObject::areaChanged);
    // Setting the count it already has must not rebuild zones or announce a change, or views would
    // refresh for nothing.
    area->setRegionCount(area->regionCount());
    QCOMPARE(changed.count(), 0);
}

void TestAreaLayout::shrinkKeepsFirstZones()
{
    LaidOutArea area(0, 1, 3);
    // Holding the pointer keeps the zone alive, so equality after shrinking proves it is the same
    // object and not a new one at the same address.
    const auto first = area->sharedRegionAt(0);
    area->setRegionCount(1);
    QCOMPARE(layoutOf(*area.area), QStringLiteral("P0"));
    QCOMPARE(area->sharedRegionAt(0), first);
    QCOMPARE(area->warningCount(), 0);
    area->setRegionCount(0);
    QCOMPARE(area->regionCount(), 0);

    // Laid out again with dual protection on, each pass adds two protection zones.
    LaidOutArea dual(0, 1, 2, true, true);
    dual->setRegionCount(0);
    dual->setRegionCount(2);
    // A count of 2 gives four zones here, since the two protection zones bring their muting
    // partners with them.
    QCOMPARE(layoutOf(*dual.area), QStringLiteral("P0 P1 M0 M1"));
}

void TestAreaLayout::dualProtectionSwitch()
{
    LaidOutArea area(0, 1, 3);
    // These two settings differ from a new zone's, so they can be recognised later in the
    // warnings.
    area.zone(0)->setMinDetectionWidth(3);
    area.zone(0)->setRainFilterEnable(true);
    area->setDualProtectionEnabled(true);
    QVERIFY(area->isDualProtectionEnabled());
    QCOMPARE(layoutOf(*area.area), QStringLiteral("P0 P1"));
    area->setDualProtectionEnabled(false);
    QCOMPARE(layoutOf(*area.area), QStringLiteral("P0 W0 W1"));
    // The warnings were removed by dual protection and made again when it went off. The new ones
    // take width 3 and the rain filter from the first protection zone.
    for (int i = 1; i < 3; ++i) {
        QCOMPARE(area.zone(i)->minDetectionWidth(), 3);
        QVERIFY(area.zone(i)->isRainFilterEnable());
    }

    LaidOutArea rtv(1, 1, 1);
    QSignalSpy changed(rtv.area.data(), &AreaObject::areaChanged);
    // An RTV area with its single zone refuses dual protection outright: the switch stays off, the
    // layout stays and no change is announced.
    rtv->setDualProtectionEnabled(true);
    QVERIFY(!rtv->isDualProtectionEnabled());
    QCOMPARE(layoutOf(*rtv.area), QStringLiteral("P0"));
    QCOMPARE(changed.count(), 0);
}

void TestAreaLayout::removingProtectionTakesMutingPartner()
{
    LaidOutArea area(0, 1, 3, true, true);
    QCOMPARE(layoutOf(*area.area), QStringLiteral("P0 P1 M0 M1"));
    // Two changes give the history something to lose, so the later check that nothing can be
    // undone means something.
    area->setComment(QStringLiteral("one"));
    area->setComment(QStringLiteral("two"));
    QVERIFY(area->canUndo());
    const auto removed = area->sharedRegionAt(0);
    const auto secondProtection = area->sharedRegionAt(1);
    const auto secondMuting = area->sharedRegionAt(3);

    // Position 0 is P0 and its partner M0 sits at position 2; both go. P1 and M1 remain as the
    // same objects, become P0 and M0, and keep their link.
    area->removeRegion(0);
    QCOMPARE(layoutOf(*area.area), QStringLiteral("P0 M0"));
    QCOMPARE(area->sharedRegionAt(0), secondProtection);
    QCOMPARE(area->sharedRegionAt(1), secondMuting);
    QCOMPARE(qobject_cast<RegionObject *>(secondMuting.data())->masterRegion(), secondProtection);
    QCOMPARE(area->protectionCount(), 1);
    QCOMPARE(area->mutingCount(), 1);
    // The history starts again at the area as it is now.
    QVERIFY(!area->canUndo());
    QCOMPARE(area->undoSnapshots(), QStringList(area->content()));
    // The removed zone no longer speaks for the area.
    QSignalSpy changed(area.area.data(), &AreaObject::areaChanged);
    // The removed zone is still alive through the pointer held here. Drawing into it must not
    // reach the area's signal, so the area has to disconnect from zones it drops.
    qobject_cast<RegionObject *>(removed.data())->addPolygon(Square);
    QCOMPARE(changed.count(), 0);
    // Positions and ids outside the list do nothing.
    area->removeRegion(7);
    area->removeRegion(RegionType::WarningRegionType, 0);
    // Protection id 1 existed before the removal, but the remaining zone was renumbered to 0, so
    // this id now finds nothing.
    area->removeRegion(RegionType::ProtectionRegionType, 1);
    QCOMPARE(layoutOf(*area.area), QStringLiteral("P0 M0"));
}

void TestAreaLayout::regionCountsPerType()
{
    LaidOutArea area(0, 1, 3);
    // Sets the number for one type and leaves the others alone. Shrinking to one below removes
    // from the end, so the first warning stays the same object.
    area->setRegionsCount(RegionType::WarningRegionType, 3);
    QCOMPARE(layoutOf(*area.area), QStringLiteral("P0 W0 W1 W2"));
    const auto firstWarning = area->sharedRegionAt(1);
    area->setRegionsCount(RegionType::WarningRegionType, 1);
    QCOMPARE(layoutOf(*area.area), QStringLiteral("P0 W0"));
    QCOMPARE(area->sharedRegionAt(1), firstWarning);
    QCOMPARE(area->warningCount(), 1);

    // The new protection zone goes in before the warning, not at the end of the list, so the
    // warning moves from position 1 to 2.
    area->setProtectionCount(2);
    QCOMPARE(layoutOf(*area.area), QStringLiteral("P0 P1 W0"));
    area->setWarningCount(0);
    QCOMPARE(layoutOf(*area.area), QStringLiteral("P0 P1"));
    QCOMPARE(area->warningCount(), 0);

    // Removing a warning in the middle closes the gap in the ids.
    area->setRegionsCount(RegionType::WarningRegionType, 3);
    // Position 4 in P0 P1 W0 W1 W2 is the third warning. Once W1 is removed it moves to position 3
    // with id 1.
    const auto lastWarning = area->sharedRegionAt(4);
    area->removeRegion(RegionType::WarningRegionType, 1);
    QCOMPARE(layoutOf(*area.area), QStringLiteral("P0 P1 W0 W1"));
    QCOMPARE(area->sharedRegionAt(3), lastWarning);
    // The label counts from one, so id 1 reads "Warning 2"; it must be renewed with the id.
    QCOMPARE(qobject_cast<RegionObject *>(lastWarning.data())->label(),
             QStringLiteral("Warning 2"));
}

void TestAreaLayout::mutingSwitch()
{
    LaidOutArea area(0, 1, 2, false, true);
    QSignalSpy changed(area.area.data(), &AreaObject::areaChanged);
    // There is no muting zone yet, so the item switch finds nothing and announces nothing.
    area->setMutingItemEnabled(0, false);
    QCOMPARE(changed.count(), 0);

    area->setMutingEnabled(true);
    QCOMPARE(layoutOf(*area.area), QStringLiteral("P0 P1 M0 M1"));
    QCOMPARE(qobject_cast<RegionObject *>(area->regionAt(3))->masterRegion(),
             area->sharedRegionAt(1));
    // Two partners are added but the change is announced once, and switching on what is already on
    // adds neither zones nor signals.
    QCOMPARE(changed.count(), 1);
    QVERIFY(!area->canUndo());
    area->setMutingEnabled(true);
    QCOMPARE(layoutOf(*area.area), QStringLiteral("P0 P1 M0 M1"));
    QCOMPARE(changed.count(), 1);

    // A muting zone that is switched off is emptied.
    area.zone(0)->addPolygon(Square);
    // Position 2 is M0. Its polygon lies inside the Square drawn into its protection zone, so the
    // zone really holds a shape before it is switched off.
    area.zone(2)->addPolygon(
        QPolygonF({ { 600, -100 }, { 900, -100 }, { 900, 100 }, { 600, 100 } }));
    QVERIFY(!area.zone(2)->isEmpty());
    // Switched on first so that the next call is a real change from on to off, which is what
    // empties the zone.
    area->setMutingItemEnabled(0, true);
    area->setMutingItemEnabled(0, false);
    QVERIFY(area.zone(2)->isEmpty());

    area->setMutingEnabled(false);
    QCOMPARE(layoutOf(*area.area), QStringLiteral("P0 P1"));
    QCOMPARE(area->mutingCount(), 0);
}

void TestAreaLayout::shorterReachKeepsMutingMarks_data()
{
    QTest::addColumn<bool>("wholeArea");
    QTest::newRow("protective zones' reach") << false;
    QTest::newRow("area's reach") << true;
}

// A muting zone cut to a shorter reach with its protection zone keeps its own vertex marks
// and gives up no step: the steps beyond the new reach are at it in both zones.
void TestAreaLayout::shorterReachKeepsMutingMarks()
{
    QFETCH(bool, wholeArea);
    LaidOutArea area(0, 1, 3, true);
    QCOMPARE(layoutOf(*area.area), QStringLiteral("P0 M0 W0 W1"));
    area->setMaxRange(6000);
    // A copy of the steps, changed freely here and handed back through setPoints; the muting steps
    // start from the same copy.
    RegionSteps protection = area.zone(0)->steps();
    RegionSteps muting = protection;
    // The loop below writes steps 100 to 200, so the zone must have more than 200.
    QVERIFY(protection.size() > 200);
    for (int step = 100; step <= 200; ++step) {
        protection[step].setRange(5000);
        protection[step].setVertex(step % 50 == 0);
        muting[step].setRange(step == 150 ? 5000 : 4900);
        // The marks differ on purpose: step 150 is a vertex in the protection zone alone and step
        // 140 in the muting zone alone, which shows whose marks survive.
        muting[step].setVertex(step == 100 || step == 140 || step == 200);
    }
    area.zone(0)->setPoints(protection);
    area.zone(1)->setPoints(muting);
    // Makes sure the muting zone holds its steps as given before the cut, so a later difference
    // comes from the cut.
    QCOMPARE(area.zone(1)->steps(), muting);

    if (wholeArea)
        area->setMaxRange(3300);
    else
        area->setProtectionRange(3300);
    const RegionSteps cut = area.zone(1)->steps();
    for (int step = 100; step <= 200; ++step) {
        // Ranges of 4900 and 5000 both lie beyond 3300, so all these steps end at the same reach;
        // what still tells the zones apart is the vertex marks.
        QCOMPARE(cut.at(step).range, 3300);
        QCOMPARE(cut.at(step).isVertex, step == 100 || step == 140 || step == 200);
    }
}

void TestAreaLayout::noZoneCanBeMade()
{
    // Without a factory addRegion returns null and both count setters leave the area empty, as a
    // layout that cannot grow must stop by itself.
    AreaObject withoutFactory(nullptr, nullptr);
    withoutFactory.setId(1);
    QVERIFY(!withoutFactory.addRegion(RegionType::ProtectionRegionType));
    withoutFactory.setRegionsCount(RegionType::WarningRegionType, 3);
    withoutFactory.setRegionCount(3);
    QCOMPARE(withoutFactory.regionCount(), 0);

    BarrenFactory factory;
    AreaObject barren(nullptr, &factory);
    barren.setId(1);
    barren.setRegionsCount(RegionType::ProtectionRegionType, 2);
    barren.setRegionCount(3);
    QCOMPARE(barren.regionCount(), 0);
    // Two and then three zones were wanted, yet the factory was asked twice in all, so a null
    // result ends the attempt instead of being retried until the count is met.
    QCOMPARE(factory.calls, 2);

    // Muting on without partners: the position rule misses the warning, the id finds it.
    LaidOutArea area(0, 1, 3);
    const auto firstWarning = area->sharedRegionAt(1);
    // Swapping the factory after the layout keeps the three zones but makes it impossible to add
    // muting partners.
    area->setRegionFactory(&factory);
    area->setMutingEnabled(true);
    QCOMPARE(layoutOf(*area.area), QStringLiteral("P0 W0 W1"));
    // With partners in place W1 would be at position 3; without them it is at 2. Removal must
    // therefore take the zone with that id and leave W0 alone.
    area->removeRegion(RegionType::WarningRegionType, 1);
    QCOMPARE(layoutOf(*area.area), QStringLiteral("P0 W0"));
    QCOMPARE(area->sharedRegionAt(1), firstWarning);
}

void TestAreaLayout::addRegionReusesDisabledProtection()
{
    LaidOutArea area(0, 1, 3);
    area->setAreaType(AreaObject::ReferenceArea);
    // Muting is on, but the protection zone is disabled, so no partner is added yet.
    area->setMutingEnabled(true);
    QCOMPARE(layoutOf(*area.area), QStringLiteral("p0 w0 w1"));
    const auto disabled = area->sharedRegionAt(0);

    // Enables the existing protection zone and returns it instead of making a second one. Its
    // muting partner is made at the same time, while the warnings stay disabled.
    const auto added = area->addRegion(RegionType::ProtectionRegionType);
    QCOMPARE(added, disabled);
    QCOMPARE(layoutOf(*area.area), QStringLiteral("P0 M0 w0 w1"));
    QCOMPARE(qobject_cast<RegionObject *>(area->regionAt(1))->masterRegion(), added);
}

void TestAreaLayout::resetEmptiesArea()
{
    LaidOutArea area(0, 3, 3);
    // Changes the sensor type without laying out again. The reset then uses the new type and
    // leaves one protection zone, where a VN area keeps three.
    area->setVersionType(4, SensorTypeInformation::RTV);
    area->setMinDetectionWidth(2);
    area.zone(0)->addPolygon(Square);
    // The zone's width of 3 differs from the area's 2, so the value found after the reset tells
    // that the zone takes the area's setting again.
    area.zone(0)->setMinDetectionWidth(3);
    area->setComment(QStringLiteral("dock"));
    area->setScanSkipCount(2);
    // Clears the change flag, so finding it set afterwards shows that the reset itself counts as a
    // change.
    area->setChangeState(false);
    QVERIFY(!area->isEmptyArea());

    area->reset();
    QCOMPARE(layoutOf(*area.area), QStringLiteral("P0"));
    QVERIFY(area->comment().isEmpty());
    QCOMPARE(area->scanSkipCount(), 0);
    QCOMPARE(area.zone(0)->minDetectionWidth(), 2);
    QVERIFY(area.zone(0)->isEmpty());
    QVERIFY(area->isRegionChanged());
    QVERIFY(area->isEmptyArea());

    // VN areas keep their layout.
    LaidOutArea vn(0, 3, 3);
    vn->reset();
    QCOMPARE(layoutOf(*vn.area), QStringLiteral("P0 W0 W1"));
}

VAROLAN_TEST(TestAreaLayout)
#include "tst_arealayout.moc"
