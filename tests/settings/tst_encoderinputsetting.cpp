/*
 * Checks the encoder input setting: its accessors by index and by whole value, the speed limit
 * derived from pulse counts, the search for speed bounds too close to zero, and the rules on areas
 * within patterns. Small builders make one pattern of each kind: static, 2-input band list and
 * 4-input grid. What a check reads depends on the model and on the switch for encoders 3 and 4,
 * and usedAreas also on the number of patterns in use, so tests set these before asking. The
 * PluginsManager singleton is shared state and is deleted after each test.
 */
#include "catalogue/pluginsmanager.h"
#include "settings/encoderinputsetting.h"
#include "settings/encoderspeedchecks.h"
#include "settings/encoderspeedtabledescendingchecker.h"
#include "settings/sensortypeinformation.h"
#include "signalcounter.h"
#include "testregistry.h"

#include <functional>
#include <QtTest>

using Table = QVector<EncoderSpeedArgs>;
using Grid = QVector<QVector<EncoderSpeedArgs>>;
using Patterns = QVector<EncoderPatternSetting>;
// addColumn and QFETCH pass pattern lists through Qt's metatype system, which has to know the
// type.
Q_DECLARE_METATYPE(Patterns)

namespace {
// Fills the 2-input range only. Other ranges keep what the constructor gave them, so a test that
// needs 4-input or independent speeds sets those itself.
EncoderPatternSetting staticPattern(long from, long to, int area = 0)
{
    EncoderPatternSetting pattern;
    pattern.setType(StaticInput);
    pattern.setStaticArea(area);
    pattern.setIndepend1_or_Static12_FromSpeed_2Input(from);
    pattern.setIndepend1_or_Static12_ToSpeed_2Input(to);
    return pattern;
}

// An empty argument leaves the constructor's value in place, so a caller can test speeds without
// choosing areas, or areas without speeds.
EncoderPatternSetting bandPattern(const QList<int> &areas, const Table &speeds = Table())
{
    EncoderPatternSetting pattern;
    pattern.setType(EncoderInput);
    if (!speeds.isEmpty())
        pattern.setSpeeds(speeds);
    if (!areas.isEmpty())
        pattern.setSelectAreas(areas);
    return pattern;
}

// The outer list of the grid holds the velocity rows, the inner one the entries of a row. The grid
// is set even when empty, whereas an empty speed table keeps the default.
EncoderPatternSetting gridPattern(const Grid &grid, const Table &speeds4Input = Table())
{
    EncoderPatternSetting pattern;
    pattern.setType(EncoderInput);
    pattern.setSelectAreas4InputList(grid);
    if (!speeds4Input.isEmpty())
        pattern.setSpeeds4Input(speeds4Input);
    return pattern;
}

// The area checks pass 0, 0 as speeds, since only the third value matters there.
EncoderSpeedArgs band(long from, long to, int area = 0)
{
    return EncoderSpeedArgs(from, to, area);
}
} // namespace

class TestEncoderInputSetting : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // QtTest calls this after each test function and each data row, so a model set in one test
    // does not reach the next.
    void cleanup() { PluginsManager::deleteInstance(); }
    void initFollowsItsModel();
    void perIndexGettersPastTheEnd();
    void perIndexSettersPadAndKeep();
    void wholeValueSetters();
    void maximumEncoderSpeed_data();
    void maximumEncoderSpeed();
    void speedTableWarnings_data();
    void speedTableWarnings();
    void deadBandOfDownwardTable_data();
    void deadBandOfDownwardTable();
    void checkSpeedRanges_data();
    void checkSpeedRanges();
    void areaChecks();
};

// The pattern count per model is walked with the container; here one model shows that init()
// replaces what the constructor left empty.
void TestEncoderInputSetting::initFollowsItsModel()
{
    // The pair in force is another model's: the setting follows the model it was made for.
    PluginsManager::instance()->setModelAndVersion(SensorTypeInformation::VN, -1);
    EncoderInputSetting setting(SensorTypeInformation::RTV);
    // Before init() the lists are empty and the count is 4; init() brings the 32 patterns of this
    // model.
    QVERIFY(setting.patterns().isEmpty());
    QVERIFY(setting.encoderPulse().isEmpty());
    QCOMPARE(setting.patternCount(), 4);
    // Written before init() to show that init() overwrites it: all four pulses are 50 afterwards.
    setting.setEncoderPulse(0, 10);
    setting.init();
    QCOMPARE(setting.patternCount(), 32);
    QCOMPARE(setting.patterns(), Patterns(32));
    QCOMPARE(setting.encoderPulse(), (QList<int> { 50, 50, 50, 50 }));
    QCOMPARE(setting.devidedCount(), 176);
}

void TestEncoderInputSetting::perIndexGettersPastTheEnd()
{
    EncoderInputSetting setting(SensorTypeInformation::VN);
    // Only two of the four pulses are stored, so index 1 is read from the list, while 4 and -1 get
    // the fallback 50.
    setting.setEncoderPulse(QList<int> { 60, 70 });
    QCOMPARE(setting.encoderPulse(1), 70);
    QCOMPARE(setting.encoderPulse(4), 50);
    QCOMPARE(setting.encoderPulse(-1), 50);
    QCOMPARE(setting.staticArea(0), 255);
    QCOMPARE(setting.speedMonitorChecked(3), false);
    // These are fallbacks for reading only. Padding on a write uses 32767 instead, as the next
    // test shows for the maximum.
    QCOMPARE(setting.encoder2SpeedMin(3), -2000L);
    QCOMPARE(setting.encoder2SpeedMax(3), 2000L);
    QCOMPARE(setting.independentCheck(-2), false);
    QVERIFY(setting.speedLow(0).isEmpty());
    QVERIFY(setting.speedHigh(-1).isEmpty());
}

void TestEncoderInputSetting::perIndexSettersPadAndKeep()
{
    EncoderInputSetting setting(SensorTypeInformation::VN);
    SignalCounter counter(&setting);

    setting.setEncoderPulse(QList<int> { 40, 40 });
    QCOMPARE(counter.count, 1);
    // The list is first padded to four entries with 50 and then index 2 is written, which gives
    // 40, 40, 60, 50.
    setting.setEncoderPulse(2, 60);
    QCOMPARE(setting.encoderPulse(), (QList<int> { 40, 40, 60, 50 }));
    setting.setEncoderPulse(1, 61);
    QCOMPARE(setting.encoderPulse(), (QList<int> { 40, 61, 60, 50 }));
    // There are four encoders, so -1 and 4 are out of range and dropped without growing the list.
    setting.setEncoderPulse(-1, 1);
    setting.setEncoderPulse(4, 1);
    QCOMPARE(setting.encoderPulse(), (QList<int> { 40, 61, 60, 50 }));

    // One write to an empty table creates all 8 patterns with 128 bands each, filled with 32767.
    // That leaves 127 fillers in pattern 0 and 128 in the others.
    setting.setSpeedLow(0, 5, 100);
    QCOMPARE(setting.speedLow().size(), 8);
    for (int pattern = 0; pattern < 8; ++pattern) {
        const QList<long> bands = setting.speedLow(pattern);
        QCOMPARE(bands.size(), 128);
        QCOMPARE(bands.count(32767L), pattern == 0 ? 127 : 128);
    }
    QCOMPARE(setting.speedLow(0).at(5), 100L);
    setting.setSpeedLow(0, 6, 200);
    QCOMPARE(setting.speedLow(0).at(5), 100L);

    setting.setSpeedHigh(QList<QList<long>> { { 7 } });
    QCOMPARE(counter.count, 2);
    // Setting one pattern's list pads the outer list to 8 with empty lists but takes the inner
    // list as it is, with two entries.
    setting.setSpeedHigh(1, QList<long> { 1, 2 });
    QCOMPARE(setting.speedHigh(), (QList<QList<long>> { { 7 }, { 1, 2 }, {}, {}, {}, {}, {}, {} }));
    // Writing a single band does pad the inner list to 128, and the 7 already at index 0 survives.
    setting.setSpeedHigh(0, 3, 9);
    QCOMPARE(setting.speedHigh(0).size(), 128);
    QCOMPARE(setting.speedHigh(0).first(), 7L);
    QCOMPARE(setting.speedHigh(0).at(3), 9L);
    setting.setSpeedHigh(-1, 0, 9);
    // Index 128 is one past the last band and is ignored.
    setting.setSpeedHigh(0, 128, 9);
    QCOMPARE(setting.speedHigh(0).size(), 128);

    setting.setStaticArea(QList<int> { 1 });
    // This list grows to the index written, even beyond 8: the gap from 1 to 8 is filled with 255,
    // giving ten entries.
    setting.setStaticArea(9, 3);
    QCOMPARE(setting.staticArea(), (QList<int> { 1, 255, 255, 255, 255, 255, 255, 255, 255, 3 }));
    // A nonzero number counts as checked.
    setting.setIndependentCheck(0, 5L);
    QCOMPARE(setting.independentCheck(0), true);
    QCOMPARE(setting.independentCheck().size(), 8);
    setting.setUseType(2, EncoderInput);
    QCOMPARE(setting.useType().value(2), EncoderInput);
    QCOMPARE(setting.useType().value(0), NotUsed);
    setting.setEncoder2SpeedMax(1, 5);
    QCOMPARE(setting.encoder2SpeedMax(),
             (QList<long> { 32767, 5, 32767, 32767, 32767, 32767, 32767, 32767 }));
    setting.setEncoderAreas(40, QList<int> { 1 });
    QVERIFY(setting.encoderAreas().isEmpty());
    // Only the three whole-list setters (pulses, high speeds, static areas) were announced. The
    // setters by index stay silent, so a listener cannot rely on signals for them.
    QCOMPARE(counter.count, 3);
}

void TestEncoderInputSetting::wholeValueSetters()
{
    EncoderInputSetting setting(SensorTypeInformation::VN);
    setting.init();
    QSignalSpy patternsSpy(&setting, &EncoderInputSetting::patternsChanged);
    // init() already holds this many default patterns, so an equal list is no change.
    setting.setPatterns(Patterns(setting.patternCount()));
    QCOMPARE(patternsSpy.count(), 0);
    Patterns patterns = setting.patterns();
    // A different comment on one pattern is enough to make the lists unequal.
    patterns[1].setPatternComment(QStringLiteral("loading bay"));
    setting.setPatterns(patterns);
    QCOMPARE(patternsSpy.count(), 1);

    // The counter starts here, so it sees only the setters below, none of which sends a signal.
    SignalCounter counter(&setting);
    setting.setInputPattern(8);
    setting.setEncoder34Use(true);
    setting.setBaseLine(120);
    setting.setAreaSwitchType(EncoderInputSetting::FSoEAgvVelocity);
    setting.setFSoEErrorTolerance34(3);
    QCOMPARE(counter.count, 0);
    // The number of input patterns set above is what patternCount() now returns.
    QCOMPARE(setting.patternCount(), 8);
    QCOMPARE(setting.baseLine(), 120);
    QCOMPARE(setting.areaSwitchType(), EncoderInputSetting::FSoEAgvVelocity);
    QCOMPARE(setting.fsoeErrorTolerance34(), 3);
}

void TestEncoderInputSetting::maximumEncoderSpeed_data()
{
    QTest::addColumn<int>("pulse1");
    QTest::addColumn<int>("pulse2");
    QTest::addColumn<qint64>("speed");
    // The limit is 100000 divided by the larger pulse count, cut to a whole number: 100000 / 50 =
    // 2000, and with 70 it is 1428.57, so 1428.
    QTest::newRow("defaults") << 50 << 50 << qint64(2000);
    QTest::newRow("larger second") << 30 << 70 << qint64(1428);
    QTest::newRow("larger first") << 100 << 1 << qint64(1000);
    QTest::newRow("one") << 1 << 1 << qint64(100000);
    // With no positive count there is nothing to divide by, and the result is 2000, as for the
    // default 50.
    QTest::newRow("zero counts") << 0 << 0 << qint64(2000);
    QTest::newRow("negative counts") << -5 << -1 << qint64(2000);
}

void TestEncoderInputSetting::maximumEncoderSpeed()
{
    QFETCH(int, pulse1);
    QFETCH(int, pulse2);
    QFETCH(qint64, speed);
    // The leading :: is needed because the test method of the same name hides the free function.
    QCOMPARE(::maximumEncoderSpeed(pulse1, pulse2), speed);
}

void TestEncoderInputSetting::speedTableWarnings_data()
{
    QTest::addColumn<Table>("table");
    QTest::addColumn<int>("flags");
    QTest::newRow("empty") << Table() << 0;
    // Flag 1 stands for the outer ends of the table, the first From and the last To; flag 2 for a
    // bound between two bands.
    QTest::newRow("first from") << Table { band(-9, 100) } << 1;
    QTest::newRow("last to") << Table { band(-2000, 1000), band(1001, 9) } << 1;
    QTest::newRow("inner 5") << Table { band(-2000, 5), band(5, 2000) } << 2;
    // An inner bound of -10 still counts as too close to zero, while -11 in the next row does not.
    QTest::newRow("inner -10") << Table { band(-2000, -10), band(-10, 2000) } << 2;
    QTest::newRow("inner -11") << Table { band(-2000, -11), band(-11, 2000) } << 0;
    // The flags add up: From 0 at the outer end gives 1, the inner bound at 5 gives 2, together 3.
    QTest::newRow("both") << Table { band(0, 5), band(6, 2000) } << 3;
}

void TestEncoderInputSetting::speedTableWarnings()
{
    QFETCH(Table, table);
    QFETCH(int, flags);
    QCOMPARE(::speedTableWarnings(table), flags);
}

// These tables run from high to low speed. The row is that of the first bound found between -9 and
// 9, or -1 if there is none. In the rows here a hit on the last band gives flag 1 and a hit on an
// earlier band gives 2.
void TestEncoderInputSetting::deadBandOfDownwardTable_data()
{
    QTest::addColumn<Table>("table");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("flags");
    QTest::newRow("empty") << Table() << -1 << 0;
    QTest::newRow("default") << Table { band(2000, -2000) } << -1 << 0;
    QTest::newRow("first from") << Table { band(5, -1), band(-2, -2000) } << 0 << 2;
    QTest::newRow("second to") << Table { band(100, 20), band(19, -5) } << 1 << 1;
    // The 9 stands in the second band, yet row 0 is reported: a bound shared by two bands belongs
    // to the one before.
    QTest::newRow("from names band before") << Table { band(2000, 10), band(9, -2000) } << 0 << 2;
    QTest::newRow("last of three")
        << Table { band(2000, 100), band(99, 50), band(49, 0) } << 2 << 1;
    // 10 and -10 lie just outside the range searched.
    QTest::newRow("clear") << Table { band(2000, 10), band(-10, -2000) } << -1 << 0;
}

void TestEncoderInputSetting::deadBandOfDownwardTable()
{
    QFETCH(Table, table);
    QFETCH(int, row);
    QFETCH(int, flags);
    EncoderSpeedTableDescendingChecker checker;
    QCOMPARE(checker.rowOfArgsBound(table, -9, 9), row);
    QCOMPARE(speedRangeDeadBandFlags(table), flags);
}

void TestEncoderInputSetting::checkSpeedRanges_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<bool>("encoder34Use");
    QTest::addColumn<Patterns>("patterns");
    QTest::addColumn<int>("result");
    const int VN = SensorTypeInformation::VN;
    const int RTVQ = SensorTypeInformation::RTVQ;

    QTest::newRow("defaults") << VN << false << Patterns(4) << 0;
    // A To of 9 is a finding and 10 is not, while a From of -10 still is one.
    QTest::newRow("static to 9") << VN << false << Patterns { staticPattern(-2000, 9) } << 2;
    QTest::newRow("static to 10") << VN << false << Patterns { staticPattern(-2000, 10) } << 0;
    QTest::newRow("static from -10") << VN << false << Patterns { staticPattern(-10, 2000) } << 2;
    QTest::newRow("unused skipped")
        << VN << false
        << Patterns { EncoderPatternSetting(nullptr, NotUsed, 0, true, false, false, 0, 0) } << 0;
    // Each row stores a copy, so the pattern can be altered between rows. The To of 3 for encoder
    // 2 counts only once its independent check is on.
    EncoderPatternSetting encoder2 = staticPattern(-2000, 2000);
    encoder2.setIndepend2_ToSpeed_2Input(3);
    QTest::newRow("encoder 2 unchecked") << VN << false << Patterns { encoder2 } << 0;
    encoder2.setCheckIndepend(true);
    QTest::newRow("encoder 2 checked") << VN << false << Patterns { encoder2 } << 2;

    // With encoders 3 and 4 in use the 4-input range is read, so the 2-input range of 0 to 0
    // causes no finding.
    EncoderPatternSetting four = staticPattern(0, 0);
    four.setStatic1234_FromSpeed_4Input(-2000);
    four.setStatic1234_ToSpeed_4Input(2000);
    QTest::newRow("4-input static clear") << VN << true << Patterns { four } << 0;
    four.setIndepend4_FromSpeed_4Input(-1);
    QTest::newRow("encoder 4 unchecked") << VN << true << Patterns { four } << 0;
    four.setCheckIndepend(true);
    QTest::newRow("encoder 4 checked") << VN << true << Patterns { four } << 2;

    // For RTVQ only the switched-on checks count.
    EncoderPatternSetting rtvq = staticPattern(0, 0);
    // The ranges below are all put at 0, which would be a finding wherever one is read. Each copy
    // made from this pattern then switches on a single check to show which range it brings in.
    rtvq.setCheckSpeed(false);
    rtvq.setStatic1234_FromSpeed_4Input(0);
    rtvq.setIndepend1_FromSpeed_4Input(0);
    rtvq.setFSoEVelocityMonitoring_MainDevice_To(0);
    rtvq.setFSoEIndepend_Encoder3_From(0);
    QTest::newRow("RTVQ all off") << RTVQ << true << Patterns { rtvq } << 0;
    EncoderPatternSetting mainDevice = rtvq;
    mainDevice.setFSoEVelocityMonitoringMainDeviceCheck(true);
    QTest::newRow("RTVQ main device") << RTVQ << false << Patterns { mainDevice } << 2;
    EncoderPatternSetting channel3 = rtvq;
    channel3.setFSoEIndependMonitoringCheck(true);
    // The check is on, but channel 3 counts only while encoders 3 and 4 are in use.
    QTest::newRow("RTVQ channel 3 without 3/4") << RTVQ << false << Patterns { channel3 } << 0;
    QTest::newRow("RTVQ channel 3 with 3/4") << RTVQ << true << Patterns { channel3 } << 2;
    EncoderPatternSetting staticRange = rtvq;
    staticRange.setCheckSpeed(true);
    QTest::newRow("RTVQ static range") << RTVQ << false << Patterns { staticRange } << 2;

    QTest::newRow("band table") << VN << false
                                << Patterns { bandPattern({}, { band(-2000, 5), band(6, 2000) }) }
                                << 2;
    // The 4-input table runs downward; its last To of -5 is an outer end, hence 1.
    QTest::newRow("downward table")
        << VN << true << Patterns { gridPattern({}, { band(100, 20), band(19, -5) }) } << 1;
    // Every pattern counts, and the first finding wins.
    QTest::newRow("first finding")
        << VN << false
        << Patterns { EncoderPatternSetting(), bandPattern({}, { band(-9, 2000) }),
                      staticPattern(-2000, 0) }
        << 1;
}

void TestEncoderInputSetting::checkSpeedRanges()
{
    QFETCH(int, model);
    QFETCH(bool, encoder34Use);
    QFETCH(Patterns, patterns);
    QFETCH(int, result);
    EncoderInputSetting setting(model);
    setting.setEncoder34Use(encoder34Use);
    setting.setPatterns(patterns);
    // One pattern is in use, yet the "first finding" row takes its result from the second: a first
    // From of -9 gives 1, ahead of the 2 that the third pattern's To of 0 would give. So the check
    // walks the whole list, not just the patterns in use.
    setting.setInputPattern(1);
    QCOMPARE(setting.checkSpeedRanges(), result);
}

void TestEncoderInputSetting::areaChecks()
{
    EncoderInputSetting setting(SensorTypeInformation::VN);
    // 255 stands for "no area". While encoders 3 and 4 are off this grid is not what counts, so
    // the same pattern is reported only after the switch below.
    setting.setPatterns({ gridPattern({ { band(0, 0, 255) } }) });
    QVERIFY(setting.hasEncoderPattern());
    QVERIFY(!setting.hasPatternWithoutArea());
    setting.setEncoder34Use(true);
    QVERIFY(setting.hasPatternWithoutArea());
    // One real area next to a 255 is enough.
    setting.setPatterns({ gridPattern({ { band(0, 0, 255), band(0, 0, 4) } }) });
    QVERIFY(!setting.hasPatternWithoutArea());

    // The grid skips "no area"; the 2-input band list does not.
    setting.setPatterns(
        { gridPattern({ { band(0, 0, 255), band(0, 0, 255) }, { band(0, 0, 2) } }) });
    QVERIFY(!setting.hasDuplicateAreaAssignment());
    // One rule with the encoder page: the same area in two velocity rows of the grid is
    // allowed, twice in one row is not, and the pattern and area are named.
    setting.setPatterns({ gridPattern({ { band(0, 0, 2) }, { band(0, 0, 2) } }) });
    QVERIFY(!setting.hasDuplicateAreaAssignment());
    setting.setPatterns({ staticPattern(0, 0, 1),
                          gridPattern({ { band(0, 0, 1) }, { band(0, 0, 2), band(0, 0, 2) } }) });
    // The result is the index of the pattern, and the area comes back through the pointer. Area 1
    // in both the static pattern and the grid is no conflict; the second grid row holds 2 twice,
    // so the answer is pattern 1, area 2.
    int twice = -1;
    QCOMPARE(setting.patternSelectingAreaTwice(&twice), 1);
    QCOMPARE(twice, 2);
    setting.setEncoder34Use(false);
    setting.setPatterns({ bandPattern({ 1, 2, 1 }) });
    QVERIFY(setting.hasDuplicateAreaAssignment());
    QCOMPARE(setting.patternSelectingAreaTwice(&twice), 0);
    QCOMPARE(twice, 1);
    // Duplicates are looked for within one pattern, so area 1 may appear in two of them.
    setting.setPatterns({ bandPattern({ 1, 2 }), bandPattern({ 1, 3 }) });
    QVERIFY(!setting.hasDuplicateAreaAssignment());
    setting.setPatterns({ bandPattern({ 255, 255 }) });
    QVERIFY(setting.hasDuplicateAreaAssignment());
    setting.setPatterns({ staticPattern(0, 0, 1), staticPattern(0, 0, 1) });
    QVERIFY(!setting.hasDuplicateAreaAssignment());
    QVERIFY(!setting.hasEncoderPattern());

    setting.setPatterns(
        { staticPattern(-2000, 2000, 5), bandPattern({ 5, 7 }), bandPattern({ 9 }) });
    // Only the first two patterns are in use, so 9 is left out. Area 5 occurs in both but is
    // listed once.
    setting.setInputPattern(2);
    QCOMPARE(setting.usedAreas(), (QList<int> { 5, 7 }));
    // A count beyond the list stops at its end.
    setting.setInputPattern(40);
    QCOMPARE(setting.usedAreas(), (QList<int> { 5, 7, 9 }));
    setting.setEncoder34Use(true);
    setting.setPatterns({ gridPattern({ { band(0, 0, 3), band(0, 0, 255) }, { band(0, 0, 1) } }),
                          EncoderPatternSetting() });
    // Areas keep the order in which they are met, 3 before 1, and 255 is skipped.
    QCOMPARE(setting.usedAreas(), (QList<int> { 3, 1 }));
    // A negative count means no pattern is in use, so the result is empty.
    setting.setInputPattern(-1);
    QVERIFY(setting.usedAreas().isEmpty());
}

VAROLAN_TEST(TestEncoderInputSetting)
#include "tst_encoderinputsetting.moc"
