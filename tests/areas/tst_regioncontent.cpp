#include "areas/regionobject.h"
#include "areas/stepsloadmemo.h"
#include "regiontesting.h"
#include "testregistry.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

#include <cstring>

using namespace RegionTesting;

namespace {
// A protection region as an area sets it up, with a zone, parameters and every field changed.
QSharedPointer<RegionObject> configuredProtection()
{
    QSharedPointer<RegionObject> region(new RegionObject);
    region->setId(1);
    region->setZoneType(RegionType::ProtectionRegionType);
    region->setParametersModel(PluginsManager::instance()->responseTimeData(0));
    region->setParametersManager(new RegionParams);
    region->setEnabled(true);
    region->setRainFilterEnable(true);
    region->setMinDetectionWidth(2);
    region->setMinRange(150);
    region->setTolerance(120);
    region->setResponseTime(3);
    region->setOnDelay(200);
    region->setOffDelay(110);
    region->addLine(QLineF(1000, -500, 1000, 500));
    region->addVertex(QPointF(1500, 0));
    return region;
}

QSharedPointer<RegionObject> emptyRegion(RegionType::RegionTypeEnum type, int id)
{
    QSharedPointer<RegionObject> region(new RegionObject);
    region->setId(id);
    region->setZoneType(type);
    region->setParametersModel(PluginsManager::instance()->responseTimeData(0));
    region->setParametersManager(new RegionParams);
    return region;
}
// The text an empty protection zone writes after reading the given one outside a load.
QString contentReadAlone(const QString &content)
{
    QSharedPointer<RegionObject> region = emptyRegion(RegionType::ProtectionRegionType, 0);
    region->setContent(content);
    return region->content();
}

// Without the rain filter and with the narrowest width the zone reaches 2100 mm only.
QString narrowed(QString text)
{
    text.replace(QLatin1String("RainFilter=1"), QLatin1String("RainFilter=0"))
        .replace(QLatin1String("MinDetectionWidth=2"), QLatin1String("MinDetectionWidth=0"));
    return text;
}
} // namespace

class TestRegionContent : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { useFixtureCatalogue(); }
    void cleanupTestCase() { restoreCatalogue(); }
    void textListsFieldsInOrder();
    void contentRoundTripsThroughFreshRegion();
    void preserveKeepsIdentityAndRanges();
    void warningTextLeavesRanges();
    void pointsFillTheCurrentLayout();
    void pointEntriesReadAsWritten();
    void readStepsAreTheZonesOwn();
    void readStepsLieOnTheirRanges_data();
    void readStepsLieOnTheirRanges();
    void hostileTextStaysBounded();
    void loadShareStepsOfAlikeZones();
    void loadKeysListsWhereLentLinesHoldThem_data();
    void loadKeysListsWhereLentLinesHoldThem();
};

void TestRegionContent::textListsFieldsInOrder()
{
    const QSharedPointer<RegionObject> region = configuredProtection();
    const QString text = region->content();
    QVERIFY2(text.startsWith(QStringLiteral(
                 "Type=3:Id=1:Enabled=1:OnDelay=200:OffDelay=110:Tolerance=120:TotalSteps=1440:"
                 "StepCount=1081:StepsFactor=1:MinRange=150:MaxRange=2500:ResponseTime=3:"
                 "RainFilter=1:MinDetectionWidth=2:Points=|0,0|0,0|")),
             qPrintable(text.left(220)));
    QVERIFY(text.contains(QStringLiteral("|0,0|1,1117|0,")));
    QVERIFY(text.endsWith(QStringLiteral("|0,0")));
    QVERIFY(!text.contains(QLatin1Char('\n')));
    QCOMPARE(text.count(QLatin1Char('|')), 1081);

    const QSharedPointer<RegionObject> reference = emptyRegion(RegionType::ReferenceRegionType, 0);
    QVERIFY(!reference->content().contains(QStringLiteral("RainFilter")));
    QVERIFY(reference->content().startsWith(
        QStringLiteral("Type=2:Id=0:Enabled=0:OnDelay=0:OffDelay=50:")));

    reference->setFieldSeparator(QStringLiteral(";"));
    QVERIFY(reference->content().startsWith(QStringLiteral("Type=2;Id=0;")));
}

void TestRegionContent::contentRoundTripsThroughFreshRegion()
{
    const QSharedPointer<RegionObject> source = configuredProtection();
    RegionObject fresh;
    fresh.setParametersModel(PluginsManager::instance()->responseTimeData(0));
    fresh.setParametersManager(new RegionParams);
    QSignalSpy changed(&fresh, &AbstractRegionObject::regionChanged);
    fresh.setContent(source->content());
    QCOMPARE(changed.count(), 1);

    QCOMPARE(fresh.steps(), source->steps());
    QCOMPARE(fresh.vertexIndexes(), source->vertexIndexes());
    QCOMPARE(fresh.id(), 1);
    QCOMPARE(fresh.zoneType(), RegionType::ProtectionRegionType);
    QCOMPARE(fresh.tolerance(), 120);
    QCOMPARE(fresh.responseTime(), 3);
    QVERIFY(fresh.isEnabled());
    QCOMPARE(fresh.minRange(), 150.0);
    QCOMPARE(fresh.maxRange(), 2500.0);
    QCOMPARE(fresh.onDelay(), 200);
    QCOMPARE(fresh.offDelay(), 110);
    QCOMPARE(fresh.content(), source->content());

    // A strategy-less text: no zone, but its steps are still read.
    RegionObject none;
    none.setContent(QStringLiteral("Type=7:Points=|1,500|1,600"));
    QVERIFY(!none.regionType());
    QCOMPARE(none.pointAt(1).range, 600);
    QVERIFY(none.content().isEmpty());
}

void TestRegionContent::preserveKeepsIdentityAndRanges()
{
    const QSharedPointer<RegionObject> source = configuredProtection();
    const QSharedPointer<RegionObject> target = emptyRegion(RegionType::ProtectionRegionType, 4);
    target->setMinRange(80);
    target->setMaxRange(7000);
    target->setContent(source->content(), { QStringLiteral("preserve") });

    QCOMPARE(target->id(), 4);
    QCOMPARE(target->zoneType(), RegionType::ProtectionRegionType);
    QCOMPARE(target->minRange(), 80.0);
    QCOMPARE(target->tolerance(), 120);
    QCOMPARE(target->responseTime(), 3);
    QCOMPARE(target->onDelay(), 200);
    QCOMPARE(target->offDelay(), 110);
    QVERIFY(target->isEnabled());
    QVERIFY(target->isRainFilterEnable());
    QCOMPARE(target->minDetectionWidth(), 2);
    // The maximum range of a protection zone follows the width code and rain filter read.
    QCOMPARE(target->maxRange(), 2500.0);
    QCOMPARE(target->pointAt(540).range, 1500);
    QCOMPARE(target->vertexIndexes(), source->vertexIndexes());
}

void TestRegionContent::warningTextLeavesRanges()
{
    const QSharedPointer<RegionObject> warning = emptyRegion(RegionType::WarningRegionType, 0);
    warning->setMaxRange(8000);
    warning->addLine(QLineF(1000, -500, 1000, 500));
    const QSharedPointer<RegionObject> target = emptyRegion(RegionType::WarningRegionType, 0);
    target->setMinRange(70);
    target->setMaxRange(3000);
    QString text = warning->content();
    text.replace(QStringLiteral("MinRange=0"), QStringLiteral("MinRange=999"));
    target->setContent(text);
    QCOMPARE(target->minRange(), 70.0);
    QCOMPARE(target->maxRange(), 3000.0);
    QCOMPARE(target->steps(), warning->steps());
}

void TestRegionContent::pointsFillTheCurrentLayout()
{
    RegionObject coarse;
    coarse.setTotalSteps(720);
    QStringList entries;
    for (int i = 0; i < 541; ++i)
        entries << QStringLiteral("0,%1").arg(i + 1);
    const QString points = QStringLiteral("Points=|") + entries.join(QLatin1Char('|'));

    coarse.setContent(points);
    QCOMPARE(coarse.pointCount(), 541);
    QCOMPARE(coarse.pointAt(540).range, 541);

    RegionObject empty;
    empty.setTotalSteps(720);
    empty.setContent(QStringLiteral("TotalSteps=1440:") + points);
    QCOMPARE(empty.pointCount(), 1081);
    QCOMPARE(empty.resolution(), 0.25);
    QCOMPARE(empty.pointAt(540).range, 541);
    QCOMPARE(empty.pointAt(540).angle, 0.0);
    QCOMPARE(empty.pointAt(541).range, 0);
}

void TestRegionContent::pointEntriesReadAsWritten()
{
    RegionObject region;
    region.setContent(QStringLiteral("Points=|1,0|1,10|0,12.9|1|1,-5|1,x|1,,7|,0,0012|1,+20"
                                     "|1,0000000012|11,5|1,12,3|0,5x|1,99999"));
    QCOMPARE(region.pointAt(0).range, 0);
    QVERIFY(!region.pointAt(0).isVertex);
    QCOMPARE(region.pointAt(1).range, 10);
    QVERIFY(region.pointAt(1).isVertex);
    QCOMPARE(region.pointAt(2).range, 12);
    QCOMPARE(region.pointAt(3).range, 0);
    QCOMPARE(region.pointAt(5).range, 0);
    QVERIFY(!region.pointAt(5).isVertex);
    // Empty parts are skipped; other number forms read as numbers do.
    QCOMPARE(region.pointAt(6).range, 7);
    QCOMPARE(region.pointAt(7).range, 12);
    QVERIFY(!region.pointAt(7).isVertex);
    QCOMPARE(region.pointAt(8).range, 20);
    // Items close to the written form: more digits than an int's nine, a longer flag, a third
    // part, a digit run with a tail, a range beyond the sensor's.
    QCOMPARE(region.pointAt(9).range, 12);
    QCOMPARE(region.pointAt(10).range, 5);
    QVERIFY(!region.pointAt(10).isVertex);
    QCOMPARE(region.pointAt(11).range, 12);
    QCOMPARE(region.pointAt(12).range, 0);
    QCOMPARE(region.pointAt(13).range, 20000);
    QCOMPARE(region.vertexIndexes(), (QVector<int> { 1, 6, 8, 9, 11, 13 }));
}

void TestRegionContent::readStepsAreTheZonesOwn()
{
    // Empty zones of one geometry hold one array of steps: what a zone reads goes into steps
    // of its own, whole, and the other empty zones stay empty.
    RegionObject read;
    read.setContent(QStringLiteral("Points=|0,0|1,10|0,20"));
    RegionObject readEmpty;
    readEmpty.setContent(QStringLiteral("Points=|0,0|0,0|1,0"));
    RegionObject fresh;
    QCOMPARE(read.pointCount(), fresh.pointCount());
    QCOMPARE(read.pointAt(1).range, 10);
    QCOMPARE(read.pointAt(2).range, 20);
    for (const int i : { 0, 3, fresh.pointCount() - 1 })
        QCOMPARE(read.pointAt(i), fresh.pointAt(i));
    for (const RegionObject *empty : { &readEmpty, &fresh }) {
        QVERIFY(empty->isEmpty());
        QCOMPARE(empty->pointCount(), read.pointCount());
        for (int i = 0; i < empty->pointCount(); ++i) {
            QCOMPARE(empty->pointAt(i).range, 0);
            QCOMPARE(empty->pointAt(i).angle, read.pointAt(i).angle);
        }
    }
}

void TestRegionContent::readStepsLieOnTheirRanges_data()
{
    QTest::addColumn<bool>("ownSteps");
    QTest::addColumn<QString>("points");
    QTest::addColumn<int>("secondRange");
    QTest::newRow("within the range") << false << "Points=|0,0|1,1500|1,1600|0,1700|1,1800" << 1500;
    QTest::newRow("beyond the range")
        << false << "Points=|1,1500|1,9000|0,15000|1,2000|1,1900" << 2100;
    QTest::newRow("vertex without range") << false << "Points=|1,0|1,-5|1,800|0,900|1,1000" << 0;
    QTest::newRow("over steps of its own")
        << true << "Points=|1,1500|1,9000|1,-5|1,2000|1,400" << 2100;
}

void TestRegionContent::readStepsLieOnTheirRanges()
{
    QFETCH(bool, ownSteps);
    QFETCH(QString, points);
    QFETCH(int, secondRange);
    // A read range beyond the narrowed zone's reach is clamped after the read placed the step.
    const QString text = narrowed(configuredProtection()->content())
                             .replace(QRegularExpression(QStringLiteral("Points=[^:]*")), points);
    const QSharedPointer<RegionObject> region
        = ownSteps ? configuredProtection() : emptyRegion(RegionType::ProtectionRegionType, 1);
    region->setContent(text);
    QCOMPARE(region->maxRange(), 2100.0);
    QCOMPARE(region->pointAt(1).range, secondRange);
    const RegionSteps steps = region->steps();
    for (int i = 0; i < steps.size(); ++i) {
        const RegionPoint &step = steps.at(i);
        QVERIFY2(step.range >= 0 && step.range <= 2100 && (step.range >= 1 || !step.isVertex),
                 qPrintable(QString::number(i)));
        // Bit for bit: what is saved and drawn follows from range and angle alone.
        const QPointF placed = RegionPoint::polarPoint(step.range, step.angle);
        QVERIFY2(std::memcmp(&placed, &step.point, sizeof placed) == 0,
                 qPrintable(QStringLiteral("step %1 at %2, %3")
                                .arg(i)
                                .arg(step.point.x())
                                .arg(step.point.y())));
    }
}

void TestRegionContent::hostileTextStaysBounded()
{
    RegionObject region;
    region.setContent(QStringLiteral(
        "Type=3:Type=99999:Type=3:TotalSteps=2147483647:StepsFactor=100000:StepCount=-4:"
        "MinRange=-7:Id=a=b:Points=|1,1e300|1,nan|1,inf|0,-1e300|1,2000"));
    QCOMPARE(region.pointCount(), 1081);
    QCOMPARE(region.stepsFactor(), 1);
    QCOMPARE(region.zoneType(), RegionType::ProtectionRegionType);
    QCOMPARE(region.pointAt(0).range, 20000);
    QCOMPARE(region.pointAt(1).range, 0);
    QCOMPARE(region.pointAt(4).range, 2000);
    QVERIFY(!region.path().isEmpty());

    // Ranges are held to the sensor's range where they are read: a step count after the points
    // lays the steps out anew from ranges that no arithmetic can overflow.
    RegionObject late;
    late.setContent(QStringLiteral("TotalSteps=2:T=3:Points=|1,1e30,nl:TotalSteps=21"));
    const RegionSteps steps = late.steps();
    QVERIFY(steps.size() > 2);
    QCOMPARE(steps.first().range, 20000);
    for (const RegionPoint &step : steps)
        QVERIFY2(step.range >= 0 && step.range <= 20000, qPrintable(QString::number(step.range)));
}

void TestRegionContent::loadShareStepsOfAlikeZones()
{
    const QSharedPointer<RegionObject> source = configuredProtection();
    source->addLine(QLineF(-200, 2300, 200, 2300));
    const QString text = source->content();
    const QString narrowText = narrowed(text);
    QVERIFY(narrowText != text);
    const QString alone = contentReadAlone(text);
    const QString narrowAlone = contentReadAlone(narrowText);

    QSharedPointer<RegionObject> first = emptyRegion(RegionType::ProtectionRegionType, 0);
    QSharedPointer<RegionObject> second = emptyRegion(RegionType::ProtectionRegionType, 0);
    QSharedPointer<RegionObject> narrow = emptyRegion(RegionType::ProtectionRegionType, 0);
    QSharedPointer<RegionObject> byState = emptyRegion(RegionType::ProtectionRegionType, 0);
    QSharedPointer<RegionObject> narrowByState = emptyRegion(RegionType::ProtectionRegionType, 0);
    RegionContentState narrowState;
    {
        const StepsLoadMemo::Scope load;
        first->setContent(text);
        second->setContent(text);
        // Another maximum range clamps the same list differently: never the shared steps.
        narrow->setContent(narrowText);
        // A zone given the steps another one made normal takes them as they are, unless its
        // own ranges clamp them otherwise.
        byState->setContentState(first->contentState());
        narrowState = first->contentState();
        narrowState.rainFilter = false;
        narrowState.minDetectionWidth = 0;
        narrowByState->setContentState(narrowState);
    }
    QVERIFY(first->steps().constData() == second->steps().constData());
    QCOMPARE(second->content(), alone);
    QVERIFY(byState->steps().constData() == first->steps().constData());
    QCOMPARE(byState->content(), alone);
    QSharedPointer<RegionObject> narrowAloneByState
        = emptyRegion(RegionType::ProtectionRegionType, 0);
    narrowAloneByState->setContentState(narrowState);
    QCOMPARE(narrowByState->steps(), narrowAloneByState->steps());
    QCOMPARE(narrowByState->content(), narrowAlone);
    QVERIFY(narrowByState->steps() != first->steps());
    QCOMPARE(second->vertexIndexes(), first->vertexIndexes());
    QCOMPARE(narrow->content(), narrowAlone);
    QVERIFY(narrow->steps() != first->steps());

    // An edit of one copy leaves the other as read.
    second->addVertex(QPointF(0, 1800));
    QCOMPARE(first->content(), alone);

    // After the load nothing is kept.
    QSharedPointer<RegionObject> later = emptyRegion(RegionType::ProtectionRegionType, 0);
    later->setContent(text);
    QVERIFY(later->steps().constData() != first->steps().constData());
    QCOMPARE(later->content(), alone);
}

void TestRegionContent::loadKeysListsWhereLentLinesHoldThem_data()
{
    QTest::addColumn<bool>("scrambled");
    QTest::newRow("a line each zone") << false;
    QTest::newRow("one line for the area") << true;
}

void TestRegionContent::loadKeysListsWhereLentLinesHoldThem()
{
    QFETCH(bool, scrambled);
    const QSharedPointer<RegionObject> source = configuredProtection();
    const QString text = source->content();
    // A line of the same length whose list differs in one digit.
    QString otherText = text;
    otherText.replace(QLatin1String(",1500"), QLatin1String(",1400"));
    QVERIFY(otherText != text && otherText.size() == text.size());
    const QString alone = contentReadAlone(text);
    const QString otherAlone = contentReadAlone(otherText);
    QVERIFY(alone != otherAlone);

    const StepsLoadMemo::Scope load;
    QList<QByteArray> lines { "Area=1|Type=1", text.toLatin1(), otherText.toLatin1() };
    if (scrambled)
        lines = QList<QByteArray> { lines.join('\t') };
    QSharedPointer<RegionObject> first = emptyRegion(RegionType::ProtectionRegionType, 0);
    QSharedPointer<RegionObject> other = emptyRegion(RegionType::ProtectionRegionType, 0);
    QSharedPointer<RegionObject> second = emptyRegion(RegionType::ProtectionRegionType, 0);
    {
        StepsLoadMemo::LentLines lent;
        lent.lend(lines);
        // Each zone reads its own copy of its text, as an area hands it on; the lists of the
        // same length are met in an order where a list taken from the wrong place would key
        // the other list's steps.
        other->setContent(otherText);
        first->setContent(text);
        second->setContent(text);
    }
    QCOMPARE(first->content(), alone);
    QCOMPARE(second->content(), alone);
    QCOMPARE(other->content(), otherAlone);
    QVERIFY(second->steps().constData() == first->steps().constData());
    QVERIFY(other->steps().constData() != first->steps().constData());

    // The lists keyed where the lines held them go with the lines: a zone of the same load
    // read afterwards reads its list itself.
    lines.clear();
    QSharedPointer<RegionObject> later = emptyRegion(RegionType::ProtectionRegionType, 0);
    later->setContent(text);
    QVERIFY(later->steps().constData() != first->steps().constData());
    QCOMPARE(later->content(), alone);
}

VAROLAN_TEST(TestRegionContent)
#include "tst_regioncontent.moc"
