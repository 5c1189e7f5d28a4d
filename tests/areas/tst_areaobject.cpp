/*
 * Tests AreaObject together with the zones it owns. Most tests build a laid-out area, change it
 * through the area's setters and read the result back from the zones, either value by value or as
 * a short layout string in which a lower-case letter marks a disabled zone. Signal spies check
 * that a change reaching several zones is announced once. Later tests cover the parameter models
 * taken from the catalogue, the detection width shared by protection zones, copying between areas,
 * and a zone that outlives its area.
 */
#include "areatesting.h"
#include "regiontesting.h"
#include "testregistry.h"

#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <iterator>

using namespace AreaTesting;
using namespace RegionTesting;

namespace {
// A rectangle 1000 by 600, symmetric about y = 0 and clear of the origin.
const QPolygonF Square({ { 500, -300 }, { 1500, -300 }, { 1500, 300 }, { 500, 300 } });

// Which zones of a laid-out area hold a value after an area setter.
QString zonesWith(const AreaObject &area, const std::function<bool(RegionObject *)> &holds)
{
    // Codes come in the area's own zone order, and an empty string means that no zone matched. The
    // cast result goes to holds() unchecked, so this suits areas made up of RegionObject zones.
    QStringList codes;
    for (const auto &region : area) {
        auto *zone = qobject_cast<RegionObject *>(region.data());
        if (holds(zone))
            codes.append(zoneCode(zone));
    }
    return codes.join(QLatin1Char(' '));
}

// Setters that each change the area once.
const struct
{
    // Also the name of the test's data row.
    const char *name;
    // A plain function pointer, so the lambdas below cannot capture anything. Their values must
    // differ from those a laid-out area starts with, since setting an unchanged value may announce
    // nothing.
    void (*set)(AreaObject &);
} areaSetters[] = {
    { "maximum range", [](AreaObject &a) { a.setMaxRange(6000); } },
    { "tolerance", [](AreaObject &a) { a.setTolerance(120); } },
    { "steps factor", [](AreaObject &a) { a.setStepsFactor(4); } },
    { "detection width", [](AreaObject &a) { a.setMinDetectionWidth(3); } },
    { "scan skip count", [](AreaObject &a) { a.setScanSkipCount(2); } },
    { "comment", [](AreaObject &a) { a.setComment(QStringLiteral("c")); } },
    { "area type", [](AreaObject &a) { a.setAreaType(AreaObject::ReferenceArea); } },
    { "master/slave", [](AreaObject &a) { a.setMasterSlaveEnabled(true); } },
};
} // namespace

class TestAreaObject : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Zones get their parameter models from the catalogue, so the fixture has to be in place
    // before an area is laid out.
    void initTestCase() { useFixtureCatalogue(); }
    void cleanupTestCase() { restoreCatalogue(); }
    void newArea();
    void labelAndColours();
    void settersReachZones();
    void referenceZoneRainFilterIsNotUsed();
    void oneChangePerSetter_data();
    void oneChangePerSetter();
    void unchangedValuesAndBatchesAnnounceLess();
    void zoneEnabling();
    void pagesSkipMutingZones();
    void parameterModelFollowsSkipCount();
    void detectionWidthAgreement_data();
    void detectionWidthAgreement();
    void assignmentCopiesVersion();
    void removedAreaReleasesZones();
};

// Fixes the defaults of an area built without a zone factory, which other tests and the table
// start from.
void TestAreaObject::newArea()
{
    AreaObject area(nullptr, nullptr);
    QCOMPARE(area.id(), 0);
    QCOMPARE(area.areaType(), AreaObject::SafetyArea);
    QVERIFY(!area.isEnabled());
    QCOMPARE(area.regionCount(), 0);
    // Without a label of its own an area shows its id.
    QCOMPARE(area.label(), QStringLiteral("0"));
    QCOMPARE(area.tolerance(), 100);
    QCOMPARE(area.totalSteps(), 1440.0);
    QCOMPARE(area.stepsCount(), 1081.0);
    QCOMPARE(area.stepsFactor(), 1);
    QCOMPARE(area.onDelay(), 9);
    QCOMPARE(area.offDelay(), 2);
    QCOMPARE(area.noLaserAreaNumber(), -1);
    QVERIFY(area.isSlaveOutputsUsed());
    QVERIFY(!area.isNoLaserArea());
    // The stored number is -1 as well, but -1 means that no laser-off area is set and must not
    // count as a match.
    QVERIFY(!area.isNoLaserAreaNumber(-1));
    QVERIFY(area.isEmptyArea());
    QVERIFY(area.isValid());
    QVERIFY(!area.regionAt(0) && !area.region(RegionType::ProtectionRegionType, 0));
    // A new area takes no snapshot: there is nothing in it.
    area.setComment(QStringLiteral("x"));
    QVERIFY(area.undoSnapshots().isEmpty());

    // An area is the laser-off one when its id equals the stored number, so both are set to 4.
    area.setId(4);
    area.setNoLaserAreaNumber(4);
    QVERIFY(area.isNoLaserArea());
    QVERIFY(area.isNoLaserAreaNumber(4));
}

void TestAreaObject::labelAndColours()
{
    LaidOutArea area(0, 3, 3);
    QSignalSpy label(area.area.data(), &AreaObject::onLabelChanged);
    area->setLabel(QStringLiteral("Dock"));
    QCOMPARE(area->label(), QStringLiteral("Dock"));
    area->setLabel(QStringLiteral("Dock"));
    // An empty label brings back the id. Three calls give two signals, because repeating "Dock"
    // changes nothing.
    area->setLabel(QString());
    QCOMPARE(area->label(), QStringLiteral("3"));
    QCOMPARE(label.count(), 2);

    const QColor first = area.zone(0)->color();
    // The colour of zone 0 is fixed: neither its own position nor position 3 may change it, while
    // position 2 takes the new colour below.
    area->setRegionColor(0, Qt::magenta);
    area->setRegionColor(3, Qt::magenta);
    QCOMPARE(area.zone(0)->color(), first);
    area->setRegionColor(2, Qt::magenta);
    QCOMPARE(area.zone(2)->color(), QColor(Qt::magenta));
}

void TestAreaObject::settersReachZones()
{
    LaidOutArea area(1, 1, 3, true, false);
    // One warning and one protection zone remain beside the muting zone, so the expected strings
    // name one zone of each kind.
    area->setRegionsCount(RegionType::WarningRegionType, 1);
    area->setRegionsCount(RegionType::ProtectionRegionType, 1);
    QCOMPARE(layoutOf(*area.area), QStringLiteral("P0 M0 W0"));

    area->setWarningRange(3000);
    QCOMPARE(zonesWith(*area.area, [](RegionObject *z) { return z->maxRange() == 3000; }),
             QStringLiteral("W0"));
    QSignalSpy changed(area.area.data(), &AreaObject::areaChanged);
    // The protection range reaches the muting zone too, while the warning range above stops at the
    // warning zone.
    area->setProtectionRange(4000);
    QCOMPARE(zonesWith(*area.area, [](RegionObject *z) { return z->maxRange() == 4000; }),
             QStringLiteral("P0 M0"));
    // The ranges the zones have already change nothing.
    area->setProtectionRange(4000);
    area->setWarningRange(3000);
    // The single change is the first setProtectionRange(); the spy was created after the first
    // setWarningRange().
    QCOMPARE(changed.count(), 1);
    area->setMaxRange(5000);
    QCOMPARE(zonesWith(*area.area, [](RegionObject *z) { return z->maxRange() == 5000; }),
             QStringLiteral("P0 M0 W0"));
    // The muting zone is left out here, and again for the on-delay further down.
    area->setMinDetectionWidth(1);
    QCOMPARE(zonesWith(*area.area, [](RegionObject *z) { return z->minDetectionWidth() == 1; }),
             QStringLiteral("P0 W0"));
    area->setRainFilterEnable(true);
    QVERIFY(area->isRainFilterUsed());
    area->setRainFilterEnable(false);
    QVERIFY(!area->isRainFilterUsed());
    area->setTolerance(250);
    QCOMPARE(zonesWith(*area.area, [](RegionObject *z) { return z->tolerance() == 250; }),
             QStringLiteral("P0 M0 W0"));
    area->setStepsFactor(2);
    QCOMPARE(zonesWith(*area.area, [](RegionObject *z) { return z->stepsFactor() == 2; }),
             QStringLiteral("P0 M0 W0"));
    area->setOnDelay(100);
    QCOMPARE(zonesWith(*area.area, [](RegionObject *z) { return z->onDelay() == 100; }),
             QStringLiteral("P0 W0"));

    // Zones added later take the area's values.
    const auto added = area->addRegion(RegionType::WarningRegionType);
    // Reads back three values set above: width 1, steps factor 2 and on-delay 100. Without this
    // step a new zone would differ from its neighbours until the next setter call.
    QCOMPARE(added->minDetectionWidth(), 1);
    QCOMPARE(qobject_cast<RegionObject *>(added.data())->stepsFactor(), 2);
    QCOMPARE(qobject_cast<RegionObject *>(added.data())->onDelay(), 100);
}

void TestAreaObject::referenceZoneRainFilterIsNotUsed()
{
    // The area switch cannot reach a reference zone, so its flag must not count as in use.
    LaidOutArea reference(1, 0, 1);
    RegionObject *zone = reference.zone(0);
    QVERIFY(zone);
    QCOMPARE(zone->zoneType(), RegionType::ReferenceRegionType);
    // Set on the zone itself, past the area's own switch.
    zone->setRainFilterEnable(true);
    QVERIFY(!reference->isRainFilterUsed());
}

void TestAreaObject::oneChangePerSetter_data()
{
    QTest::addColumn<int>("setter");
    // The column holds an index into areaSetters, so a new entry in that table becomes a data row
    // without further work.
    for (int setter = 0; setter < int(std::size(areaSetters)); ++setter)
        QTest::newRow(areaSetters[setter].name) << setter;
}

void TestAreaObject::oneChangePerSetter()
{
    QFETCH(int, setter);
    LaidOutArea area(0, 1, 3);
    // The area has several zones and the setters may touch more than one of them, yet listeners
    // must hear of a single change.
    QSignalSpy changed(area.area.data(), &AreaObject::areaChanged);
    areaSetters[setter].set(*area.area);
    QCOMPARE(changed.count(), 1);
}

void TestAreaObject::unchangedValuesAndBatchesAnnounceLess()
{
    LaidOutArea area(0, 1, 3);
    // Set before the spies exist, so that the same values count as unchanged further down.
    area->setMaxRange(6000);
    area->setStepsFactor(4);
    QSignalSpy changed(area.area.data(), &AreaObject::areaChanged);
    QSignalSpy factor(area.area.data(), &AreaObject::onStepsFactorChanged);
    QSignalSpy enabled(area.area.data(), &AreaObject::enabledChanged);
    // Unchanged values announce nothing; a change inside an open batch waits for its end.
    area->setMaxRange(6000);
    area->setStepsFactor(4);
    // Two different values change inside the batch, and its end announces them together as one
    // change.
    area->beginUpdate();
    area->setResponseTime(2);
    area->setOffDelay(40);
    area->endUpdate();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(factor.count(), 0);

    area->setEnabled(true);
    area->setEnabled(true);
    // Enabling is announced on each call, even when the area is enabled already; listeners must
    // cope with a repeated value.
    QCOMPARE(enabled.count(), 2);
}

void TestAreaObject::zoneEnabling()
{
    LaidOutArea area(0, 1, 3, true);
    QCOMPARE(layoutOf(*area.area), QStringLiteral("P0 M0 W0 W1"));
    // The type decides which zones can be active: a reference area switches off protection, muting
    // and warning zones. They still exist, but regionCount() for a type leaves out disabled ones
    // and gives 0.
    area->setAreaType(AreaObject::ReferenceArea);
    QCOMPARE(layoutOf(*area.area), QStringLiteral("p0 m0 w0 w1"));
    QCOMPARE(area->regionCount(RegionType::ProtectionRegionType), 0);
    area->setRegionsEnabled(true);
    area->setAreaType(AreaObject::SafetyArea);
    area->setRegionsEnabled(false);
    area->setEnabled(false);
    QCOMPARE(layoutOf(*area.area), QStringLiteral("p0 m0 w0 w1"));
    // Enabling the area switches its zones on again, even after setRegionsEnabled(false).
    area->setEnabled(true);
    QCOMPARE(layoutOf(*area.area), QStringLiteral("P0 M0 W0 W1"));

    // The reverse case: a lone reference zone is off while the area is a safety area and comes on
    // with the type.
    LaidOutArea reference(1, 0, 1);
    QCOMPARE(layoutOf(*reference.area), QStringLiteral("r0"));
    reference->setAreaType(AreaObject::ReferenceArea);
    QCOMPARE(layoutOf(*reference.area), QStringLiteral("R0"));
}

void TestAreaObject::pagesSkipMutingZones()
{
    LaidOutArea area(0, 1, 3, true, true);
    area->setRegionsCount(RegionType::WarningRegionType, 2);
    QCOMPARE(layoutOf(*area.area), QStringLiteral("P0 P1 M0 M1 W0 W1"));
    QVector<int> positions;
    // Pages count protection and warning zones. The muting zones sit at positions 2 and 3, so page
    // 2 has to jump to W0 at position 4 and page 3 to W1 at 5.
    for (int page = 0; page < 4; ++page)
        positions.append(area->regionIndexForPage(page));
    QCOMPARE(positions, QVector<int>({ 0, 1, 4, 5 }));

    LaidOutArea noWarnings(0, 1, 2, true, true);
    // In this area page 2 gives position 2, the page number itself, where the area above gave 4.
    QCOMPARE(noWarnings->regionIndexForPage(2), 2);
}

void TestAreaObject::parameterModelFollowsSkipCount()
{
    LaidOutArea area(1, 1, 3);
    area->setRegionsCount(RegionType::WarningRegionType, 1);
    PluginsManager *catalogue = PluginsManager::instance();
    const QJsonArray skip0 = catalogue->responseTimeData(0);
    const QJsonArray skip2 = catalogue->responseTimeData(2);
    // Guards the comparisons below: if the catalogue had equal or empty models for 0 and 2, they
    // would pass without the area doing anything.
    QVERIFY(!skip0.isEmpty() && !skip2.isEmpty() && skip0 != skip2);
    QCOMPARE(area.zone(1)->parametersModel(), skip0);

    area->setScanSkipCount(2);
    QCOMPARE(area.zone(0)->parametersModel(), skip2);
    QCOMPARE(area.zone(1)->parametersModel(), skip2);
    // The value 300 comes with the model for skip count 2, so the parameter content is replaced
    // along with the model.
    QCOMPARE(area.zone(0)->parametersManager()->value(QStringLiteral("OnDelay")).toInt(), 300);
    // A skip count the catalogue has no model for keeps the models as they are.
    area->setScanSkipCount(5);
    QCOMPARE(area.zone(0)->parametersModel(), skip2);
    area->setScanSkipCount(0);
    QCOMPARE(area.zone(0)->parametersModel(), skip0);

    // The parameter content of the first zone spreads to the others.
    area.zone(0)->parametersManager()->setValue(QStringLiteral("OnDelay"), 200);
    // The handler is called directly after the value was written to the manager of zone 0; zone 1
    // must then show the same 200.
    area->onParametersChanged();
    QCOMPARE(area.zone(1)->parametersManager()->value(QStringLiteral("OnDelay")).toInt(), 200);
}

void TestAreaObject::detectionWidthAgreement_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("protections");
    QTest::addColumn<int>("secondWidth");
    QTest::addColumn<bool>("laserOff");
    QTest::addColumn<bool>("agree");
    QTest::addColumn<int>("width");
    // A width of -1 means there is none to report, which still counts as agreement. When two zones
    // differ, the width of the first is reported, so 2 and 3 give 2 with agree false.
    QTest::newRow("no protection zone") << 1 << 0 << 0 << false << true << -1;
    QTest::newRow("one zone") << 1 << 1 << 0 << false << true << 2;
    QTest::newRow("two agreeing") << 0 << 2 << 2 << false << true << 2;
    QTest::newRow("two differing") << 0 << 2 << 3 << false << false << 2;
    QTest::newRow("laser-off area") << 0 << 2 << 3 << true << true << -1;
}

void TestAreaObject::detectionWidthAgreement()
{
    QFETCH(int, model);
    QFETCH(int, protections);
    QFETCH(int, secondWidth);
    QFETCH(bool, laserOff);
    LaidOutArea area(model, 1, protections, false, protections == 2);
    // Gives the zones width 2 first; with two protection zones the second then gets the width of
    // the data row.
    area->setMinDetectionWidth(2);
    if (protections == 2)
        area.zone(1)->setMinDetectionWidth(secondWidth);
    // The area's id is 1, so this number makes it the laser-off area, whose differing widths no
    // longer matter.
    if (laserOff)
        area->setNoLaserAreaNumber(1);
    // 99 is not among the expected widths, so a result that is never written fails the test.
    int width = 99;
    QTEST(area->commonMinDetectionWidth(&width), "agree");
    QTEST(width, "width");
}

void TestAreaObject::assignmentCopiesVersion()
{
    LaidOutArea local(0, 2, 3);
    local->setLabel(QStringLiteral("Gate"));
    local->setEnabled(true);
    local->setMaxRange(7000);
    local->setComment(QStringLiteral("local"));
    local.zone(0)->addPolygon(Square);

    AreaObject remote(nullptr, nullptr);
    remote.setComment(QStringLiteral("remote"));
    remote.setScanSkipCount(2);
    // Created after the setters above, so the single change counted at the end belongs to the
    // assignment.
    QSignalSpy changed(&remote, &AreaObject::areaChanged);
    remote = *local.area;
    QCOMPARE(remote.id(), 2);
    QCOMPARE(remote.label(), QStringLiteral("Gate"));
    QVERIFY(remote.isEnabled());
    QCOMPARE(remote.maxRange(), 7000.0);
    // The target had no factory and takes over the source's, which it needs for zones of its own.
    QCOMPARE(remote.regionFactory(), local.factory.data());
    QCOMPARE(layoutOf(remote), layoutOf(*local.area));
    QCOMPARE(remote.regionAt(0)->content(), local.zone(0)->content());
    // Equal content but different objects: the zones are copied, not shared, so editing one area
    // leaves the other alone.
    QVERIFY(remote.regionAt(0) != local->regionAt(0));
    // The history comes along, followed by the copy's own state.
    QCOMPARE(remote.undoSnapshots().mid(0, local->undoSnapshots().size()), local->undoSnapshots());
    QCOMPARE(remote.undoSnapshots().last(), remote.content());
    // What belongs to the version itself stays.
    QCOMPARE(remote.comment(), QStringLiteral("remote"));
    QCOMPARE(remote.scanSkipCount(), 2);
    QCOMPARE(changed.count(), 1);

    // Through the batch base the history stays the target's own.
    AreaObject other(nullptr, nullptr);
    // Even through a base reference the zones arrive, so the copying follows the object's real
    // type. The choice of base decides whether the undo history comes along.
    BatchUpdateSupport &batch = other;
    batch = static_cast<const BatchUpdateSupport &>(*local.area);
    QCOMPARE(layoutOf(other), layoutOf(*local.area));
    QVERIFY(other.undoSnapshots() != local->undoSnapshots());
}

void TestAreaObject::removedAreaReleasesZones()
{
    QSharedPointer<AbstractRegionObject> kept;
    {
        LaidOutArea area(0, 1, 3);
        // The shared pointer keeps the zone alive when the area and its factory go at the end of
        // this block.
        kept = area->sharedRegionAt(0);
    }
    // The zone outlives its area without calling back into it.
    qobject_cast<RegionObject *>(kept.data())->addPolygon(Square);
    QVERIFY(!qobject_cast<RegionObject *>(kept.data())->isEmpty());
}

VAROLAN_TEST(TestAreaObject)
#include "tst_areaobject.moc"
