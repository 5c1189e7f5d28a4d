/*
 * Checks how a RegionObject behaves as its zone type, settings, geometry, master and catalogue
 * version change. Setting a zone type installs a RegionType strategy, and the edits, label and
 * colour tested here depend on it, so tests set up the id, model or master before the type where
 * that matters. The catalogue and the selected model live in the shared PluginsManager; the
 * fixture is installed once per run and the model is put back to 0 before each test. Signal spies
 * count what one step sends, so they are created after the preparing calls.
 */
#include "areas/regionobject.h"
#include "regiontesting.h"
#include "testregistry.h"

#include <QImage>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

using namespace RegionTesting;

namespace {
using RegionPointer = QSharedPointer<RegionObject>;

// The id goes in before the type, so the label and colour are chosen for the right zone when the
// strategy is installed. Labels count from one: id 0 gives "Protection 1", id 2 gives "Protection
// 3".
RegionPointer makeRegion(RegionType::RegionTypeEnum type, int id = 0)
{
    RegionPointer region(new RegionObject);
    region->setId(id);
    region->setZoneType(type);
    return region;
}

// Every signal a region may send, counted by name.
class RegionSignals
{
public:
    // Counting starts at construction, so a test makes a second object when it needs counts from
    // zero again.
    explicit RegionSignals(RegionObject *region)
        : changed(region, &AbstractRegionObject::regionChanged),
          zoneType(region, &RegionObject::onZoneTypeChanged),
          label(region, &RegionObject::onLabelChanged),
          color(region, &AbstractRegionObject::colorChanged),
          id(region, &AbstractRegionObject::idChanged)
    { }
    // A total of 0 shows that none of the five signals was sent, which is stronger than checking
    // regionChanged alone.
    int total() const
    {
        return changed.count() + zoneType.count() + label.count() + color.count() + id.count();
    }

    QSignalSpy changed, zoneType, label, color, id;
};
} // namespace

// QtTest runs the private slots in the order of declaration. A slot whose name ends in _data fills
// the table for the slot of the same name, which then runs once per row.
class TestRegionObject : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs once before the first test; cleanupTestCase runs once after the last, so the fixture
    // catalogue stays in place for the whole class.
    void initTestCase() { useFixtureCatalogue(); }
    void cleanupTestCase() { restoreCatalogue(); }
    // Runs before each test and each data row. Some tests select another model or version in the
    // shared manager, and without this reset their choice would leak into the tests after them.
    void init() { PluginsManager::instance()->setModelAndVersion(0, 0); }
    void newRegionHasNoZone();
    void zoneTypeInstallsStrategyOnce();
    void zoneTypesLabelAndColour_data();
    void zoneTypesLabelAndColour();
    void warningColourFollowsModel_data();
    void warningColourFollowsModel();
    void detectionWidthSetsProtectionRange_data();
    void detectionWidthSetsProtectionRange();
    void geometrySettersAnnounceAfterBatch();
    void strategyTakesRegionSettings();
    void parameterSetFollowsRegion();
    void mutingRegionFollowsMaster();
    void copyTakesZoneButNotGeometry();
    void brushesShowZoneNumber();
    void resetFollowsCatalogue();
    void defaultsAndLargestRange();
};

void TestRegionObject::newRegionHasNoZone()
{
    RegionObject region;
    // The scan covers 270 degrees in steps of 0.25 degrees: 1080 steps plus the closing end point
    // give 1081 points. Angles fall from 135 at index 0 to -135 at index 1080, which puts straight
    // ahead at index 540.
    QCOMPARE(region.pointCount(), 1081);
    QCOMPARE(region.pointAt(0).angle, 135.0);
    QCOMPARE(region.pointAt(1080).angle, -135.0);
    QCOMPARE(region.pointAt(540).angle, 0.0);
    QVERIFY(region.isEmpty());
    QCOMPARE(region.vertexCount(), 0);
    QCOMPARE(region.zoneType(), RegionType::NoRegionType);
    QCOMPARE(region.id(), -1);
    QVERIFY(region.label().isEmpty());
    QVERIFY(!region.color().isValid());
    // Indexes past the end give default-built values, so a caller can ask for a missing point or
    // vertex without checking the count first.
    QCOMPARE(region.pointAt(5000), RegionPoint());
    QCOMPARE(region.vertex(3), QPointF());

    // Without a zone type nothing can be edited, written or validated.
    region.addLine(QLineF(1000, -500, 1000, 500));
    QVERIFY(region.isEmpty());
    QVERIFY(region.content().isEmpty());
    QStringList errors;
    QVERIFY(!region.validate(&errors));
}

void TestRegionObject::zoneTypeInstallsStrategyOnce()
{
    RegionObject region;
    region.setId(1);
    RegionSignals spies(&region);
    region.setZoneType(RegionType::ProtectionRegionType);
    // The label shows the id plus one, so id 1 reads "Protection 2".
    QCOMPARE(region.label(), QStringLiteral("Protection 2"));
    QCOMPARE(region.color(), QColor(Qt::red));
    QVERIFY(region.regionType());
    QCOMPARE(region.regionType()->type(), RegionType::ProtectionRegionType);
    QCOMPARE(spies.zoneType.count(), 1);
    QCOMPARE(spies.label.count(), 1);

    const QSharedPointer<RegionType> strategy = region.regionType();
    // Fresh spies are needed because the first set already counted the installation above.
    RegionSignals again(&region);
    region.setZoneType(RegionType::ProtectionRegionType);
    QCOMPARE(again.total(), 0);
    // The strategy pointer is the same as before: setting the current type again neither rebuilds
    // the strategy nor sends a signal, so holders of the old pointer still see the region's live
    // strategy.
    QCOMPARE(region.regionType(), strategy);

    // A type without strategy leaves the zone as it is, but not editable.
    region.addLine(QLineF(1000, -500, 1000, 500));
    // A copy is taken before the type changes, so the comparison at the end can tell whether the
    // drawn points survived the loss of the strategy.
    const RegionSteps steps = region.steps();
    region.setZoneType(RegionType::PolygonRegionType);
    QVERIFY(!region.regionType());
    // The requested type is not kept. Without a strategy the region reports NoRegionType, a black
    // colour and an empty label, just as if no type had been chosen.
    QCOMPARE(region.zoneType(), RegionType::NoRegionType);
    QCOMPARE(region.color(), QColor(Qt::black));
    QVERIFY(region.label().isEmpty());
    QCOMPARE(region.steps(), steps);
}

void TestRegionObject::zoneTypesLabelAndColour_data()
{
    // The type travels as int and is cast back in the test, so the column needs no metatype for
    // the enum. Values streamed into a row must have the column's own type, which is why colours
    // are wrapped in QColor.
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QColor>("color");
    QTest::newRow("reference") << int(RegionType::ReferenceRegionType) << "Reference area"
                               << QColor(170, 255, 127);
    QTest::newRow("protection") << int(RegionType::ProtectionRegionType) << "Protection 1"
                                << QColor(Qt::red);
    QTest::newRow("warning") << int(RegionType::WarningRegionType) << "Warning 1"
                             << QColor(255, 170, 0);
    // A muting zone has a colour but no label text, even though its id is 0 like that of the other
    // rows.
    QTest::newRow("muting") << int(RegionType::MutingRegionType) << "" << QColor(255, 170, 255);
}

void TestRegionObject::zoneTypesLabelAndColour()
{
    QFETCH(int, type);
    QFETCH(QString, label);
    QFETCH(QColor, color);
    const RegionPointer region = makeRegion(RegionType::RegionTypeEnum(type));
    QCOMPARE(region->zoneType(), RegionType::RegionTypeEnum(type));
    QCOMPARE(region->label(), label);
    QCOMPARE(region->color(), color);
}

void TestRegionObject::warningColourFollowsModel_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("id");
    QTest::addColumn<QColor>("color");
    const QColor orange(255, 170, 0);
    const QColor yellow(Qt::yellow);
    // On models 0 and 2 the colour depends on the id: ids 0 and 2 are orange and id 1 is yellow.
    // On models 1 and 3 the zone with id 0 is already yellow.
    QTest::newRow("VN first") << 0 << 0 << orange;
    QTest::newRow("VN second") << 0 << 1 << yellow;
    QTest::newRow("VNQ third") << 2 << 2 << orange;
    QTest::newRow("RTV first") << 1 << 0 << yellow;
    QTest::newRow("RTVQ first") << 3 << 0 << yellow;
}

void TestRegionObject::warningColourFollowsModel()
{
    QFETCH(int, model);
    QFETCH(int, id);
    QFETCH(QColor, color);
    // The model is selected before the region is made, because the warning colour depends on it.
    // The next row starts from model 0 again through init().
    PluginsManager::instance()->setModelAndVersion(model, 0);
    QCOMPARE(makeRegion(RegionType::WarningRegionType, id)->color(), color);
}

void TestRegionObject::detectionWidthSetsProtectionRange_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("rain");
    QTest::addColumn<double>("range");
    // The position in each list is the width code. The rain filter changes the range in both
    // directions: code 0 goes from 2100 to 5300, while code 2 goes from 5300 to 2500.
    const QList<double> plain { 2100, 3300, 5300, 5300, 2800, 5300 };
    const QList<double> rain { 5300, 5300, 2500, 2500, 5300, 5300 };
    // Each of the six codes gives one row without and one with the rain filter, twelve rows in
    // all.
    for (int width = 0; width < 6; ++width) {
        QTest::addRow("width %d", width) << width << false << plain.at(width);
        QTest::addRow("width %d, rain filter", width) << width << true << rain.at(width);
    }
}

void TestRegionObject::detectionWidthSetsProtectionRange()
{
    QFETCH(int, width);
    QFETCH(bool, rain);
    QFETCH(double, range);
    const RegionPointer protection = makeRegion(RegionType::ProtectionRegionType);
    // The filter is set before the width, so the range checked below has to reflect both. For
    // width 0 the width setter changes nothing, and the range must already be right: 2100 without
    // the filter, 5300 with it.
    protection->setRainFilterEnable(rain);
    QSignalSpy widths(protection.data(), &AbstractRegionObject::onMinDetectionWidthChanged);
    protection->setMinDetectionWidth(width);
    QCOMPARE(protection->maxRange(), range);
    QCOMPARE(protection->minDetectionWidth(), width);
    // Code 0 is the starting value, so setting it announces nothing; any other code is announced
    // once.
    QCOMPARE(widths.count(), width == 0 ? 0 : 1);
    // A negative code is refused and the width set before stays.
    protection->setMinDetectionWidth(-1);
    QCOMPARE(protection->minDetectionWidth(), width);

    const RegionPointer warning = makeRegion(RegionType::WarningRegionType);
    warning->setMinDetectionWidth(width);
    QCOMPARE(warning->minDetectionWidth(), width);
    // A warning zone stores the width but takes no range from it; 0 means that the region has no
    // maximum of its own.
    QCOMPARE(warning->maxRange(), 0.0);
    const RegionPointer reference = makeRegion(RegionType::ReferenceRegionType);
    reference->setMinDetectionWidth(width);
    // A reference zone does not take the width at all and stays at code 0.
    QCOMPARE(reference->minDetectionWidth(), 0);
    QCOMPARE(reference->maxRange(), 0.0);
}

void TestRegionObject::geometrySettersAnnounceAfterBatch()
{
    const RegionPointer region = makeRegion(RegionType::ProtectionRegionType);
    QStringList order;
    // The handlers write into one shared list because separate spies would give counts but not the
    // order in which different signals arrive.
    connect(region.data(), &AbstractRegionObject::regionChanged, [&] { order << "region"; });
    connect(region.data(), &RegionObject::onTotalStepsChanged,
            [&](double steps) { order << QStringLiteral("total %1").arg(steps); });
    connect(region.data(), &RegionObject::resolutionChanged, [&] { order << "resolution"; });
    // Total steps count a full circle: 360 / 720 gives 0.5 degrees, and 270 / 0.5 + 1 gives 541
    // points. The general regionChanged arrives first and the detailed signal after it.
    region->setTotalSteps(720);
    QCOMPARE(order, QStringList({ "region", "total 720" }));
    QCOMPARE(region->resolution(), 0.5);
    QCOMPARE(region->pointCount(), 541);

    order.clear();
    // One degree per step leaves 270 + 1 = 271 points. Setting the resolution does not rewrite the
    // total steps, so no "total" entry appears and totalSteps() still gives 720 below.
    region->setResolution(1.0);
    QCOMPARE(order, QStringList({ "region", "resolution" }));
    QCOMPARE(region->pointCount(), 271);

    // Nothing finer than the sensor's own step, nothing without steps.
    for (double steps : { 0.0, -720.0, 2880.0, 1e12 })
        region->setTotalSteps(steps);
    region->setResolution(0.0);
    region->setResolution(1e-9);
    region->setStepsFactor(1000);
    QCOMPARE(region->pointCount(), 271);
    QCOMPARE(region->totalSteps(), 720.0);
    QCOMPARE(region->stepsFactor(), 1);

    order.clear();
    QSignalSpy ids(region.data(), &AbstractRegionObject::idChanged);
    // Setting the same id still sends regionChanged, but idChanged is kept for a real change.
    region->setId(region->id());
    QCOMPARE(order, QStringList { "region" });
    QCOMPARE(ids.count(), 0);

    order.clear();
    // The tolerance is passed on to the installed strategy, so editing and validation work with
    // the same value as the region.
    region->setTolerance(150);
    QCOMPARE(order, QStringList { "region" });
    QCOMPARE(region->regionType()->tolerance(), 150);
}

void TestRegionObject::strategyTakesRegionSettings()
{
    RegionObject region;
    // All settings come before the type here, so there is no strategy yet to receive them. The
    // region has to hold them and hand them over when the strategy is created.
    region.setTotalSteps(720);
    region.setStepsFactor(2);
    region.setTolerance(250);
    region.setMaxRange(3000);
    region.setZoneType(RegionType::ReferenceRegionType);
    const QSharedPointer<RegionType> strategy = region.regionType();
    QCOMPARE(strategy->resolution(), 0.5);
    QCOMPARE(strategy->stepsFactor(), 2);
    QCOMPARE(strategy->tolerance(), 250);
    QCOMPARE(strategy->maxRange(), 3000.0);

    // At 0.5 degrees a vertex clicked at 10 degrees lands on step 250.
    region.addVertex(QLineF::fromPolar(1000, 10).p2());
    QCOMPARE(region.vertexIndexes(), QVector<int> { 250 });

    // A region without maximum range leaves its strategy the sensor's limit.
    RegionObject open;
    open.setZoneType(RegionType::WarningRegionType);
    QCOMPARE(open.regionType()->maxRange(), 20000.0);
    // Each entry is a step index and its range. The range of 1500 survives because the strategy
    // limits at 20000 and not at the region's own 0.
    open.setContent(QStringLiteral("Points=|0,0|1,1500"));
    QCOMPARE(open.pointAt(1).range, 1500);
}

void TestRegionObject::parameterSetFollowsRegion()
{
    const RegionPointer region = makeRegion(RegionType::ProtectionRegionType);
    // With no parameter set attached, delays read as -1 and setting one reports success without
    // storing anything.
    QCOMPARE(region->onDelay(), -1);
    QCOMPARE(region->offDelay(), -1);
    QVERIFY(region->setOnDelay(12345));
    QVERIFY(region->parametersContent().isEmpty());

    const QJsonArray model = PluginsManager::instance()->responseTimeData(0);
    QVERIFY(!model.isEmpty());
    // The model is given to the region before a set exists; attaching the set then fills it with
    // this model and its defaults.
    region->setParametersModel(model);
    QSignalSpy changed(region.data(), &AbstractRegionObject::regionChanged);
    QSignalSpy managers(region.data(), &RegionObject::parametersManagerChanged);
    RegionParams *params = new RegionParams;
    region->setParametersManager(params);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(managers.count(), 1);
    QCOMPARE(params->model(), model);
    QCOMPARE(region->offDelay(), 50);
    QCOMPARE(region->parametersContent(),
             QStringList({ "OnDelay=0", "OffDelay=50", "Hysteresis=64" }));

    QVERIFY(region->setOnDelay(200));
    QCOMPARE(changed.count(), 2);
    // 100 is not an allowed off delay, so the next lower allowed value, 80, is stored and the call
    // returns false. False therefore means "adjusted", not "unchanged".
    QVERIFY(!region->setOffDelay(100));
    QCOMPARE(region->offDelay(), 80);
    region->setParametersContent({ QStringLiteral("OffDelay=140") });
    QCOMPARE(region->offDelay(), 140);

    // A new model reaches the set through the region.
    QJsonArray narrower = model;
    // Dropping the last parameter makes a model that differs from the first but still allows the
    // on delay of 200, so that value has to survive.
    narrower.removeLast();
    region->setParametersModel(narrower);
    QCOMPARE(params->model(), narrower);
    QCOMPARE(region->onDelay(), 200);

    // Detaching the set brings back the -1 answers of a region without parameters.
    region->setParametersManager(nullptr);
    QCOMPARE(region->onDelay(), -1);
}

void TestRegionObject::mutingRegionFollowsMaster()
{
    const RegionPointer master = makeRegion(RegionType::ProtectionRegionType);
    master->setMinDetectionWidth(1);
    master->addLine(QLineF(1000, -500, 1000, 500));
    const RegionPointer muting(new RegionObject);
    // The master is linked before the type is set, so the new muting zone starts with the master's
    // points: 1000 straight ahead at index 540. While it matches the master it has no path of its
    // own to draw.
    muting->setMasterRegion(master);
    muting->setZoneType(RegionType::MutingRegionType);
    QVERIFY(muting->isMutingWithMaster());
    QCOMPARE(muting->steps().at(540).range, 1000);
    QVERIFY(muting->path().isEmpty());

    // A zone read covering part of its master, marked at its own ends only, is left as read
    // by an edit of the master that keeps it inside.
    RegionSteps read = master->steps();
    for (int i = 0; i < read.size(); ++i)
        read[i].isVertex = false;
    // Steps 500 to 580 reach 10 degrees to either side of straight ahead. Pulling them in by 50
    // keeps them inside the master, while the other steps lie exactly on it.
    for (int i = 500; i <= 580; ++i)
        read[i].setPolar(read.at(i).range - 50, read.at(i).angle);
    read[500].isVertex = read[580].isVertex = true;
    muting->setPoints(read);
    // This line lies about 18 to 27 degrees off centre, clear of steps 500 to 580. The master
    // grows there, so nothing of the muting zone falls outside and no step of it may be rewritten.
    master->addLine(QLineF(1200, 400, 1200, 600));
    QCOMPARE(muting->steps(), read);

    muting->addCircle(QPointF(1000, 0), 200);
    // The circle's near edge lies at 1000 - 200 = 800 straight ahead. One unit of slack allows for
    // rounding to whole ranges.
    QVERIFY(qAbs(muting->pointAt(540).range - 800) <= 1);
    QVERIFY(!muting->path().isEmpty());

    // When the master shrinks, the muting zone follows it.
    QSignalSpy changed(muting.data(), &AbstractRegionObject::regionChanged);
    // The cut at x = 600 brings the master below the muting zone's 800 straight ahead, so the
    // muting zone has to shrink as well. Every step is compared, since a single one left outside
    // breaks the rule.
    master->removeLine(QLineF(600, -600, 600, 600));
    QVERIFY(changed.count() >= 1);
    for (int i = 0; i < muting->pointCount(); ++i)
        QVERIFY(muting->pointAt(i).range <= master->pointAt(i).range);

    // The muting zone is checked with its master's detection width (code 1: 18 steps).
    QStringList errors;
    QVERIFY(muting->validate(&errors));
    QVERIFY(errors.isEmpty());

    // Regions that follow each other stop after one round.
    const RegionPointer other = makeRegion(RegionType::MutingRegionType);
    other->setMasterRegion(muting);
    muting->setMasterRegion(other);
    // Each of the two is now the other's master, so an update that was passed on without a stop
    // would never return from this call.
    muting->setDirty();
    // A region cannot be its own master: the call is ignored and the earlier master stays.
    muting->setMasterRegion(muting);
    QCOMPARE(muting->masterRegion(), other.staticCast<AbstractRegionObject>());
    muting->setMasterRegion(nullptr);
    other->setMasterRegion(nullptr);

    // Only a muting zone follows a master.
    other->setMasterRegion(master);
    other->setZoneType(RegionType::WarningRegionType);
    QVERIFY(!other->masterRegion());

    // A master link owns nothing: zones naming each other end with their last owner.
    QPointer<RegionObject> first;
    QPointer<RegionObject> second;
    {
        // The shared pointers live only in this block. QPointer turns null when its object is
        // destroyed, so strong master links would show up here as two regions that keep each other
        // alive.
        const RegionPointer a = makeRegion(RegionType::MutingRegionType);
        const RegionPointer b = makeRegion(RegionType::MutingRegionType);
        a->setMasterRegion(b);
        b->setMasterRegion(a);
        first = a.data();
        second = b.data();
    }
    QVERIFY(first.isNull());
    QVERIFY(second.isNull());
}

void TestRegionObject::copyTakesZoneButNotGeometry()
{
    const RegionPointer source = makeRegion(RegionType::ProtectionRegionType, 2);
    source->setMaxRange(4000);
    source->setTolerance(300);
    source->setParametersModel(PluginsManager::instance()->responseTimeData(0));
    source->setParametersManager(new RegionParams);
    source->setOnDelay(100);
    source->addLine(QLineF(1000, -500, 1000, 500));
    source->setRangePoints({ qMakePair(QPointF(1, 2), QPointF(3, 4)) });

    // The target differs in type and id and has its own parameter set, so each value checked below
    // must come from the copy or have been kept on purpose.
    const RegionPointer target = makeRegion(RegionType::WarningRegionType, 0);
    target->setParametersModel(PluginsManager::instance()->responseTimeData(0));
    target->setParametersManager(new RegionParams);
    QSignalSpy changed(target.data(), &AbstractRegionObject::regionChanged);
    target->copyFrom(source.staticCast<AbstractRegionObject>().data());
    QVERIFY(changed.count() >= 1);
    QCOMPARE(target->steps(), source->steps());
    // The line's ends lie 26.57 degrees off centre: (135 - 26.57) / 0.25 rounds to 434, and (135 +
    // 26.57) / 0.25 rounds to 646.
    QCOMPARE(target->vertexIndexes(), QVector<int>({ 434, 646 }));
    // The strategy takes the source's type, while zoneType() still reports the target's own. Code
    // that needs the type of the copied zone has to ask the strategy.
    QCOMPARE(target->regionType()->type(), RegionType::ProtectionRegionType);
    QCOMPARE(target->zoneType(), RegionType::WarningRegionType);
    QCOMPARE(target->id(), 2);
    QCOMPARE(target->label(), QStringLiteral("Protection 3"));
    QCOMPARE(target->maxRange(), 4000.0);
    QCOMPARE(target->onDelay(), 100);
    QCOMPARE(target->rangePoints(), source->rangePoints());
    // The source's tolerance of 300 is not taken over; the target keeps its 100.
    QCOMPARE(target->tolerance(), 100);
    QCOMPARE(target->path().boundingRect(), source->path().boundingRect());

    // A region without a strategy gets neither a zone nor a strategy from a copy, so a type must
    // be set first.
    RegionObject plain;
    plain.copyFrom(source.data());
    QVERIFY(plain.isEmpty());
    QVERIFY(!plain.regionType());

    // Assigning through the batch base copies the base fields only.
    const RegionPointer assigned = makeRegion(RegionType::ProtectionRegionType, 0);
    // The cast selects the base class's assignment, which knows nothing of the zone's points.
    // Range limit and id arrive, but the zone stays empty.
    static_cast<BatchUpdateSupport &>(*assigned) = *source;
    QCOMPARE(assigned->maxRange(), 4000.0);
    QCOMPARE(assigned->id(), 2);
    QVERIFY(assigned->isEmpty());
}

void TestRegionObject::brushesShowZoneNumber()
{
    const RegionPointer protection = makeRegion(RegionType::ProtectionRegionType, 0);
    QCOMPARE(protection->brush().style(), Qt::SolidPattern);
    QCOMPARE(protection->brush().color().alpha(), 100);
    QCOMPARE(protection->activeBrush().style(), Qt::TexturePattern);
    // darker(150) divides the brightness by 1.5, so red falls from 255 to 170. The alpha is then
    // set to the 100 that the normal brush also uses.
    QColor active = QColor(Qt::red).darker(150);
    active.setAlpha(100);
    QCOMPARE(protection->activeBrush().color(), active);
    QCOMPARE(protection->inactiveBrush().color().alpha(), 30);

    const RegionPointer reference = makeRegion(RegionType::ReferenceRegionType);
    // A reference zone shows no number, so its active brush is solid and not a texture.
    QCOMPARE(reference->activeBrush().style(), Qt::SolidPattern);
    QCOMPARE(reference->inactiveBrush().style(), Qt::SolidPattern);

    // Pixmaps are turned into images because only images can be compared pixel by pixel.
    const QImage one = AbstractRegionObject::numberPattern(1).toImage();
    const QImage two = AbstractRegionObject::numberPattern(2).toImage();
    QCOMPARE(one.size(), QSize(32, 32));
    QVERIFY(one != two);
    QVERIFY(one != QImage(32, 32, one.format()));
}

void TestRegionObject::resetFollowsCatalogue()
{
    for (int version : { 0, 1 }) {
        // The version is selected before the region is made and changed, so the whole round runs
        // under one catalogue version.
        PluginsManager::instance()->setModelAndVersion(0, version);
        const RegionPointer region = makeRegion(RegionType::ReferenceRegionType);
        region->setTolerance(300);
        region->setResponseTime(2);
        region->setRainFilterEnable(true);
        region->addLine(QLineF(1000, -500, 1000, 500));
        QSignalSpy changed(region.data(), &AbstractRegionObject::regionChanged);
        region->reset();
        // The reset touches points, filter and settings but announces them as one change.
        QCOMPARE(changed.count(), 1);
        QVERIFY(region->isEmpty());
        QVERIFY(!region->isRainFilterEnable());
        // Version 1 keeps the reference settings in the area: the region drops its own.
        QCOMPARE(region->tolerance(), version == 1 ? 100 : 300);
        QCOMPARE(region->responseTime(), version == 1 ? 0 : 2);
    }
}

void TestRegionObject::defaultsAndLargestRange()
{
    const RegionPointer region = makeRegion(RegionType::ReferenceRegionType);
    QVERIFY(region->isDefault());
    region->addLine(QLineF(1000, -500, 1000, 500));
    QVERIFY(!region->isDefault());
    // The outermost step of the line, at 26.5 degrees, has range 1000 / cos(26.5) = 1117. The
    // default tolerance of 100 is added on top.
    QCOMPARE(region->maxStepRange(), 1117 + 100);
    region->setMaxRange(1150);
    // The region's own maximum caps the sum: 1217 is cut to 1150.
    QCOMPARE(region->maxStepRange(), 1150);
    region->clear();
    // An empty zone alone does not make a region default; its settings count too.
    region->setTolerance(120);
    QVERIFY(!region->isDefault());
}

// The moc file included next must follow the class, because a Q_OBJECT class declared in a source
// file gets its meta-object code from there.
VAROLAN_TEST(TestRegionObject)
#include "tst_regionobject.moc"
