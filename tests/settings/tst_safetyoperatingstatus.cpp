/*
 * Checks that a safety operating status record keeps its values as text under fixed keys and reads
 * them back as numbers, flags, lists and step pairs. Tests write either through the typed setters,
 * to pin the text produced, or through setValueText, to pin how given text is parsed. Two macro
 * tables expand into set and check statements for their rows, and a map of named wrappers lets one
 * data-driven test call accessors chosen by text. The last tests cover copying and delivery
 * through a queued signal.
 */
#include "settings/safetyoperatingstatus.h"
#include "testregistry.h"
#include "waituntil.h"

#include <functional>
#include <QtTest>

using SafetyData::SafetyOperatingStatus;
using StepPair = SafetyOperatingStatus::StepPair;
using StepPairs = QList<StepPair>;

// QTest columns hold values by meta type, so this must precede the StepPairs column in
// listText_data.
Q_DECLARE_METATYPE(StepPairs)

// Sends a record through the short type name, as the log and monitor signals spell it.
class StatusSender : public QObject
{
    Q_OBJECT
Q_SIGNALS:
    void statusReady(SafetyOperatingStatus status);
};

// The slot spells its argument with the namespace while the sender omits it, so a string-based
// connection between them depends on both names being registered for one type.
class StatusReceiver : public QObject
{
    Q_OBJECT
public:
    SafetyOperatingStatus received;
    // Stays 0 until the event loop delivers, which tells a queued call from a direct one.
    int count = 0;
public Q_SLOTS:
    void takeStatus(const SafetyData::SafetyOperatingStatus &status)
    {
        received = status;
        ++count;
    }
};

// QTest runs a slot ending in _data first to fill a table, then the slot of the same name once per
// row, so the two must agree on column names and types.
class TestSafetyOperatingStatus : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void newRecordAnswersDefaults();
    void everyKeyRoundTripsUnderItsText();
    void storedTextForms();
    void flagText_data();
    void flagText();
    void integerText_data();
    void integerText();
    void listText_data();
    void listText();
    void indexedAccessors_data();
    void indexedAccessors();
    void copiesAreIndependent();
    void travelsThroughQueuedSignalsUnderBothNames();
};

namespace {

// The key texts exactly as log files carry them.
const QStringList AllKeys = {
    "AreaNumber",
    "OperationMode",
    "ErrorStatus",
    "LastErrorNumber",
    "LockoutStatus",
    "EncoderSpeed",
    "EncoderAngluarSpeed",
    "PatternNumber",
    "ContaminationErrorStatus",
    "ContaminationWarningStatus",
    "ContaminationLevelStatus",
    "Timestamp",
    "LaserOffStatus",
    "MaxProtectionCount",
    "ProtectionDetectionStepDetail",
    "WarningDetectionStepDetail",
    "OssdStatus",
    "WarningStatus",
    "MutingStatus",
    "ResetRequest",
    "ReferenceErrorStatus",
    "Encoder1VelocityHardwareInput",
    "Encoder2VelocityHardwareInput",
    "Encoder3VelocityHardwareInput",
    "Encoder4VelocityHardwareInput",
    "EncoderHWLinearVelocity",
    "EncoderHWAngularVelocity",
    "EncoderFSoEChannelLinearVelocity",
    "EncoderFSoEChannelAngularVelocity",
    "Encoder1FSoEchannelVelocity",
    "Encoder2FSoEchannelVelocity",
    "Encoder3FSoEchannelVelocity",
    "Encoder4FSoEchannelVelocity",
    "EncoderFSoElinearvelocity",
    "EncoderFSoEangularvelocity",
    "OtherInput",
    "MutingInput",
    "ResetInput",
    "AreaEncoderPatternInput",
    "OutputSignalStateAsSeenFromUser",
    "Encoder1DirectionHardwareInput",
    "Encoder2DirectionHardwareInput",
    "Encoder3DirectionHardwareInput",
    "Encoder4DirectionHardwareInput",
    "Encoder1PulsecountHardwareInput",
    "Encoder2PulsecountHardwareInput",
    "Encoder3PulsecountHardwareInput",
    "Encoder4PulsecountHardwareInput",
    "InputSignalStateAsSeenFromUser",
    "InputSignalStability",
    "MonitorProtectionLamp",
    "MonitorWarningLamp",
    "MonitorAreaNumber",
    "MonitorEncoderPatternNumber",
    "MonitorErrorNumber",
    "LogLastAreaUseProtectionCount",
    "LogLastAreaUseWarningCount",
};

// A flag-list text of count items with only item `on` true.
QString oneFlag(int on, int count)
{
    // Each item ends in a comma, as the list setters write it: oneFlag(1, 3) gives "0,1,0,".
    QString text;
    for (int i = 0; i < count; ++i)
        text += i == on ? QStringLiteral("1,") : QStringLiteral("0,");
    return text;
}

// Only the specialisations below have a body. A table row with another item type needs its own, or
// everyKeyRoundTripsUnderItsText does not build.
template<typename T> QList<T> sampleList();
template<> QList<bool> sampleList<bool>()
{
    return { true, false, true };
}
template<> QList<int> sampleList<int>()
{
    return { 7, -2, 0 };
}
template<> StepPairs sampleList<StepPair>()
{
    // The step accessors also answer 65535 for a missing pair, yet a stored pair of this value
    // must survive as an ordinary entry.
    return { { 100, 140 }, { 65535, 65535 } };
}

// Samples must differ from what an unset key answers (0, false, or -1 for the pattern number), or
// a setter that stored nothing would pass. The seed keeps numeric samples apart, so two numeric
// rows sharing a key are noticed.
template<typename T> T sampleValue(int seed);
template<> int sampleValue<int>(int seed)
{
    return 1000 + seed;
}
template<> qint64 sampleValue<qint64>(int seed)
{
    // Lies above the 32-bit range, so narrowing to int anywhere on the way would show.
    return Q_INT64_C(5000000000) + seed;
}
template<> bool sampleValue<bool>(int)
{
    return true;
}

using Accessor = std::function<int(const SafetyOperatingStatus &, int)>;

// Wrappers turn flags into 0 or 1 to give one signature for numbers and flags, and those whose
// accessor has no index ignore the int. Names ending in Start or End must stand for step
// accessors, because newRecordAnswersDefaults derives the expected default from the ending.
const QMap<QString, Accessor> &accessors()
{
    static const QMap<QString, Accessor> map = {
        { "contaminationLevel", [](auto &s, int i) { return s.contaminationLevel(i); } },
        { "resetRequestAt", [](auto &s, int i) { return int(s.resetRequestAt(i)); } },
        { "mutingStatusAt", [](auto &s, int i) { return int(s.mutingStatusAt(i)); } },
        { "ossdStatusAt", [](auto &s, int i) { return int(s.ossdStatusAt(i)); } },
        { "warningStatusAt", [](auto &s, int i) { return int(s.warningStatusAt(i)); } },
        { "protectionStart", [](auto &s, int i) { return s.protectionDetectionStartStep(i); } },
        { "protectionEnd", [](auto &s, int i) { return s.protectionDetectionEndStep(i); } },
        { "warningStart", [](auto &s, int i) { return s.warningDetectionStartStep(i); } },
        { "warningEnd", [](auto &s, int i) { return s.warningDetectionEndStep(i); } },
        { "laserOffModeInput", [](auto &s, int) { return int(s.laserOffModeInput()); } },
        { "restartSafetyDeviceInput",
          [](auto &s, int) { return int(s.restartSafetyDeviceInput()); } },
        { "mutingInput1", [](auto &s, int i) { return int(s.mutingInput1(i)); } },
        { "mutingInput2", [](auto &s, int i) { return int(s.mutingInput2(i)); } },
        { "overrideInput", [](auto &s, int i) { return int(s.overrideInput(i)); } },
        { "resetInputAt", [](auto &s, int i) { return int(s.resetInputAt(i)); } },
        { "resetRequestOutput1", [](auto &s, int) { return int(s.resetRequestOutput1State()); } },
        { "resetRequestOutput2", [](auto &s, int) { return int(s.resetRequestOutput2State()); } },
        { "resetTerminal", [](auto &s, int i) { return int(s.resetTerminalState(i)); } },
        { "mutingInput1Terminal",
          [](auto &s, int i) { return int(s.mutingInput1TerminalState(i)); } },
        { "mutingInput2Terminal",
          [](auto &s, int i) { return int(s.mutingInput2TerminalState(i)); } },
        { "overrideTerminal", [](auto &s, int i) { return int(s.overrideTerminalState(i)); } },
    };
    return map;
}

} // namespace

void TestSafetyOperatingStatus::newRecordAnswersDefaults()
{
    const SafetyOperatingStatus status;
    QVERIFY(status.keys().isEmpty());
    // Every scalar answers zero or false, except the pattern number, which answers -1.
#define CHECK_DEFAULT(Type, getter, setter, key, missing)                                          \
    QCOMPARE(status.getter(), Type(qstrcmp(#getter, "patternNumber") == 0 ? -1 : 0));
    // The getter's name is turned into text to single out the pattern number. The row's own
    // missing column is unused, so the expected value does not come from the table being tested.
    VAROLAN_OPERATING_STATUS_SCALARS(CHECK_DEFAULT)
#undef CHECK_DEFAULT
#define CHECK_EMPTY(Item, getter, setter, key) QVERIFY(status.getter().isEmpty());
    VAROLAN_OPERATING_STATUS_LISTS(CHECK_EMPTY)
#undef CHECK_EMPTY
    for (const auto &name : accessors().keys()) {
        // An absent step reads as 65535, an absent level or flag as 0.
        const bool step = name.endsWith("Start") || name.endsWith("End");
        QCOMPARE(accessors()[name](status, 0), step ? 65535 : 0);
    }
    QVERIFY(!status.lockoutStatus());
}

void TestSafetyOperatingStatus::everyKeyRoundTripsUnderItsText()
{
    SafetyOperatingStatus status;
    // Raised before each use, so a first row of type int stores 1001.
    int seed = 0;
#define SET_SAMPLE(Type, getter, setter, key, missing) status.setter(sampleValue<Type>(++seed));
    VAROLAN_OPERATING_STATUS_SCALARS(SET_SAMPLE)
#undef SET_SAMPLE
#define SET_LIST(Item, getter, setter, key) status.setter(sampleList<Item>());
    VAROLAN_OPERATING_STATUS_LISTS(SET_LIST)
#undef SET_LIST
    status.setMaxProtectionCount(3);
    // This count and the one above are set by hand because the tables do not cover them; without
    // them the key list would be two short.
    status.setLogLastAreaUseWarningCount(2);

    // keys() answers in sorted order, so the expected list is sorted too. Letter case must match
    // exactly, irregular forms such as EncoderFSoElinearvelocity included.
    QStringList expected = AllKeys;
    expected.sort();
    QCOMPARE(status.keys(), expected);
    QCOMPARE(AllKeys.size(), 57);

    // Restarting the seed gives each row the number it was written with, provided the table is
    // walked in the same order. Reading begins after the whole table is written, so a row that
    // overwrote another's number fails here.
    seed = 0;
#define CHECK_SAMPLE(Type, getter, setter, key, missing)                                           \
    QCOMPARE(status.getter(), sampleValue<Type>(++seed));
    VAROLAN_OPERATING_STATUS_SCALARS(CHECK_SAMPLE)
#undef CHECK_SAMPLE
#define CHECK_LIST(Item, getter, setter, key) QCOMPARE(status.getter(), sampleList<Item>());
    VAROLAN_OPERATING_STATUS_LISTS(CHECK_LIST)
#undef CHECK_LIST
    QCOMPARE(status.valueText("MaxProtectionCount"), QString("3"));
    QCOMPARE(status.valueText("LogLastAreaUseWarningCount"), QString("2"));
}

// Pins the exact text: flags as 1 or 0, numbers in plain decimal, a comma after each list item,
// and a step pair as two consecutive items.
void TestSafetyOperatingStatus::storedTextForms()
{
    SafetyOperatingStatus status;
    status.setPatternNumber(5);
    status.setAreaNumber(-3);
    status.setTimestamp(Q_INT64_C(-9000000000));
    status.setErrorStatus(true);
    status.setLockoutStatus(false);
    status.setOssdStatus({ true, false, true });
    status.setContaminationLevelStatus({ 12, -1, 0 });
    status.setProtectionDetectionStepDetail({ { 100, 140 }, { 65535, 65535 } });
    status.setWarningStatus({});

    QCOMPARE(status.valueText("PatternNumber"), QString("5"));
    QCOMPARE(status.valueText("AreaNumber"), QString("-3"));
    QCOMPARE(status.valueText("Timestamp"), QString("-9000000000"));
    QCOMPARE(status.valueText("ErrorStatus"), QString("1"));
    QCOMPARE(status.valueText("LockoutStatus"), QString("0"));
    QCOMPARE(status.valueText("OssdStatus"), QString("1,0,1,"));
    QCOMPARE(status.valueText("ContaminationLevelStatus"), QString("12,-1,0,"));
    QCOMPARE(status.valueText("ProtectionDetectionStepDetail"), QString("100,140,65535,65535,"));
    // An empty list is stored as a present, empty text.
    QVERIFY(status.keys().contains("WarningStatus"));
    // QString compares null and empty texts as equal, so only the keys check above proves that the
    // entry is present.
    QCOMPARE(status.valueText("WarningStatus"), QString(""));
    QVERIFY(status.warningStatus().isEmpty());
    QVERIFY(!status.warningStatusAt(0));

    // Writing again replaces the text.
    status.setOssdStatus({ false });
    QCOMPARE(status.valueText("OssdStatus"), QString("0,"));
    QCOMPARE(status.keys().count("OssdStatus"), 1);
}

// Only the exact text "1" reads as true; there is no trimming, number conversion or word matching.
void TestSafetyOperatingStatus::flagText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("expected");
    QTest::newRow("one") << "1" << true;
    QTest::newRow("zero") << "0" << false;
    QTest::newRow("word true") << "true" << false;
    QTest::newRow("leading zero") << "01" << false;
    QTest::newRow("leading space") << " 1" << false;
    QTest::newRow("empty") << "" << false;
}

void TestSafetyOperatingStatus::flagText()
{
    QFETCH(QString, text);
    QFETCH(bool, expected);
    SafetyOperatingStatus status;
    // Raw text bypasses the typed setter, which could not produce rows such as "01".
    status.setValueText("ErrorStatus", text);
    QCOMPARE(status.errorStatus(), expected);
}

void TestSafetyOperatingStatus::integerText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");
    QTest::addColumn<qint64>("expected64");
    QTest::newRow("positive") << "42" << 42 << Q_INT64_C(42);
    QTest::newRow("negative") << "-7" << -7 << Q_INT64_C(-7);
    // A present but unreadable text reads as 0, not as the getter's default.
    QTest::newRow("empty") << "" << 0 << Q_INT64_C(0);
    QTest::newRow("letter") << "x" << 0 << Q_INT64_C(0);
    QTest::newRow("hexadecimal") << "0x10" << 0 << Q_INT64_C(0);
    // The int conversion fails as a whole and gives 0, where cutting off the upper bits would have
    // given 705032704.
    QTest::newRow("beyond 32 bits") << "5000000000" << 0 << Q_INT64_C(5000000000);
}

void TestSafetyOperatingStatus::integerText()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    QFETCH(qint64, expected64);
    SafetyOperatingStatus status;
    // PatternNumber answers -1 when its key is absent, so the rows expecting 0 separate an
    // unreadable text from a missing one.
    status.setValueText("PatternNumber", text);
    status.setValueText("Timestamp", text);
    QCOMPARE(status.patternNumber(), expected);
    QCOMPARE(status.timestamp(), expected64);
}

// Gives each text with its reading as flags, integers and step pairs. Empty parts vanish and later
// items move up, while an unreadable part keeps its place as 0 or false.
void TestSafetyOperatingStatus::listText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<bool>>("flags");
    QTest::addColumn<QList<int>>("integers");
    QTest::addColumn<StepPairs>("pairs");
    QTest::newRow("empty") << "" << QList<bool>() << QList<int>() << StepPairs();
    QTest::newRow("commas only") << ",,," << QList<bool>() << QList<int>() << StepPairs();
    QTest::newRow("empty part") << "1,,0," << QList<bool> { true, false } << QList<int> { 1, 0 }
                                << StepPairs { { 1, 0 } };
    QTest::newRow("no trailing comma")
        << "1,0" << QList<bool> { true, false } << QList<int> { 1, 0 } << StepPairs { { 1, 0 } };
    // The x becomes 0 at place 1, so the 1 stays at place 2. The pair takes 5 and 0, and the third
    // item is dropped for want of a partner. As a flag, 5 is false.
    QTest::newRow("unreadable item") << "5,x,1," << QList<bool> { false, false, true }
                                     << QList<int> { 5, 0, 1 } << StepPairs { { 5, 0 } };
    QTest::newRow("two pairs") << "100,140,65535,65535,"
                               << QList<bool> { false, false, false, false }
                               << QList<int> { 100, 140, 65535, 65535 }
                               << StepPairs { { 100, 140 }, { 65535, 65535 } };
}

void TestSafetyOperatingStatus::listText()
{
    QFETCH(QString, text);
    QFETCH(QList<bool>, flags);
    QFETCH(QList<int>, integers);
    QFETCH(StepPairs, pairs);
    SafetyOperatingStatus status;
    status.setValueText("MutingStatus", text);
    status.setValueText("MonitorWarningLamp", text);
    status.setValueText("WarningDetectionStepDetail", text);
    QCOMPARE(status.mutingStatus(), flags);
    // The same flags as bits, read without the list.
    const SafetyOperatingStatus::Flags bits = status.mutingStatusFlags();
    // Counts the items whether set or not, so "5,x,1," gives 3 although one flag is true.
    QCOMPARE(bits.count, flags.size());
    // Runs one step beyond either end, where the bits must answer false just as QList::value falls
    // back to false. An empty list is still tested at -1 and 0.
    for (int i = -1; i <= flags.size(); ++i)
        QCOMPARE(bits.at(i), flags.value(i, false));
    QCOMPARE(status.monitorWarningLamp(), integers);
    QCOMPARE(status.warningDetectionStepDetail(), pairs);
}

// Flags are expected as 0 or 1, and accessors without an index get an ignored 0. Several rows fill
// the list with ones yet expect 0, which proves that the index is refused rather than the data
// being unset.
void TestSafetyOperatingStatus::indexedAccessors_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("accessor");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("expected");

    // clang-format off
    const QString pairs = "100,140,65535,65535,";
    QTest::newRow("level in list") << "ContaminationLevelStatus" << "10,20,30," << "contaminationLevel" << 2 << 30;
    QTest::newRow("level past list") << "ContaminationLevelStatus" << "10,20,30," << "contaminationLevel" << 3 << 0;
    QTest::newRow("level negative") << "ContaminationLevelStatus" << "10,20,30," << "contaminationLevel" << -1 << 0;
    QTest::newRow("reset request") << "ResetRequest" << "0,1," << "resetRequestAt" << 1 << 1;
    QTest::newRow("reset request past") << "ResetRequest" << "1,1," << "resetRequestAt" << 2 << 0;
    QTest::newRow("muting status") << "MutingStatus" << "0,0,1," << "mutingStatusAt" << 2 << 1;
    QTest::newRow("ossd status") << "OssdStatus" << "1," << "ossdStatusAt" << 0 << 1;
    QTest::newRow("ossd negative") << "OssdStatus" << "1," << "ossdStatusAt" << -1 << 0;
    QTest::newRow("warning status") << "WarningStatus" << "0,1," << "warningStatusAt" << 1 << 1;

    QTest::newRow("protection start") << "ProtectionDetectionStepDetail" << pairs << "protectionStart" << 0 << 100;
    QTest::newRow("protection end") << "ProtectionDetectionStepDetail" << pairs << "protectionEnd" << 0 << 140;
    QTest::newRow("protection none") << "ProtectionDetectionStepDetail" << pairs << "protectionStart" << 1 << 65535;
    QTest::newRow("protection past") << "ProtectionDetectionStepDetail" << pairs << "protectionEnd" << 2 << 65535;
    QTest::newRow("warning start") << "WarningDetectionStepDetail" << "12,40," << "warningStart" << 0 << 12;
    QTest::newRow("warning end") << "WarningDetectionStepDetail" << "12,40," << "warningEnd" << 0 << 40;
    QTest::newRow("warning past") << "WarningDetectionStepDetail" << "12,40," << "warningStart" << 1 << 65535;
    // Each zone kind reads its own list.
    QTest::newRow("protection ignores warning") << "WarningDetectionStepDetail" << "12,40," << "protectionStart" << 0 << 65535;
    QTest::newRow("warning ignores protection") << "ProtectionDetectionStepDetail" << pairs << "warningEnd" << 0 << 65535;
    // The 7 has no partner, so 12 and 40 form the only pair and index 1 is past the end.
    QTest::newRow("unpaired last part") << "WarningDetectionStepDetail" << "12,40,7," << "warningStart" << 1 << 65535;

    // The laser-off input is item 0 but counts only when item 1 is present too: "1," answers 0 and
    // "1,0," answers 1. The restart input is item 1.
    QTest::newRow("laser off needs pair") << "OtherInput" << "1," << "laserOffModeInput" << 0 << 0;
    QTest::newRow("laser off") << "OtherInput" << "1,0," << "laserOffModeInput" << 0 << 1;
    QTest::newRow("restart device") << "OtherInput" << "0,1," << "restartSafetyDeviceInput" << 0 << 1;

    // Muting 1 lies at item 2 * zone, muting 2 right after it, and the overrides start at item 10.
    // Zone 2 therefore reads items 4, 5 and 12.
    QTest::newRow("muting 1 zone 2") << "MutingInput" << oneFlag(4, 15) << "mutingInput1" << 2 << 1;
    QTest::newRow("muting 2 zone 2") << "MutingInput" << oneFlag(5, 15) << "mutingInput2" << 2 << 1;
    QTest::newRow("muting 1 not item 5") << "MutingInput" << oneFlag(5, 15) << "mutingInput1" << 2 << 0;
    QTest::newRow("override zone 2") << "MutingInput" << oneFlag(12, 15) << "overrideInput" << 2 << 1;
    QTest::newRow("override zone 0") << "MutingInput" << oneFlag(10, 15) << "overrideInput" << 0 << 1;
    // Zones end at 4. Sixteen ones make items 10 (2 * 5) and 15 (10 + 5) present and set, so only
    // a limit on the zone gives 0. Without it, muting 1 of zone 5 would read the override of zone
    // 0.
    QTest::newRow("muting 1 zone 5") << "MutingInput" << "1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1," << "mutingInput1" << 5 << 0;
    QTest::newRow("override zone 5") << "MutingInput" << "1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1," << "overrideInput" << 5 << 0;
    QTest::newRow("muting 2 negative") << "MutingInput" << "1,1,1," << "mutingInput2" << -1 << 0;
    QTest::newRow("reset input zone 4") << "ResetInput" << "1,1,1,1,1,1," << "resetInputAt" << 4 << 1;
    QTest::newRow("reset input zone 5") << "ResetInput" << "1,1,1,1,1,1," << "resetInputAt" << 5 << 0;

    // Items run against the names: item 0 belongs to reset output 2 and item 1 to reset output 1.
    // Output 2 still needs both items, as the lone "1," shows.
    QTest::newRow("reset output 1") << "OutputSignalStateAsSeenFromUser" << "0,1," << "resetRequestOutput1" << 0 << 1;
    QTest::newRow("reset output 2") << "OutputSignalStateAsSeenFromUser" << "1,0," << "resetRequestOutput2" << 0 << 1;
    QTest::newRow("reset output needs pair") << "OutputSignalStateAsSeenFromUser" << "1," << "resetRequestOutput2" << 0 << 0;

    const QString input = "InputSignalStateAsSeenFromUser";
    // Terminals count down through eight items. Indexes 0 and 1 read items 7 and 6 for reset, 5
    // and 3 for muting 1, 4 and 2 for muting 2, and 1 and 0 for override.
    QTest::newRow("reset terminal 0") << input << oneFlag(7, 8) << "resetTerminal" << 0 << 1;
    QTest::newRow("reset terminal 0 short") << input << "1,1,1,1,1,1,1," << "resetTerminal" << 0 << 0;
    QTest::newRow("reset terminal 1") << input << oneFlag(6, 8) << "resetTerminal" << 1 << 1;
    // Counting down from 7 would reach item 5, which is set, so the 0 comes from the limit on the
    // index.
    QTest::newRow("reset terminal 2") << input << "1,1,1,1,1,1,1,1," << "resetTerminal" << 2 << 0;
    QTest::newRow("muting 1 terminal 0") << input << oneFlag(5, 8) << "mutingInput1Terminal" << 0 << 1;
    QTest::newRow("muting 1 terminal 1") << input << oneFlag(3, 8) << "mutingInput1Terminal" << 1 << 1;
    QTest::newRow("muting 2 terminal 0") << input << oneFlag(4, 8) << "mutingInput2Terminal" << 0 << 1;
    QTest::newRow("muting 2 terminal 1") << input << oneFlag(2, 8) << "mutingInput2Terminal" << 1 << 1;
    QTest::newRow("override terminal 0") << input << oneFlag(1, 8) << "overrideTerminal" << 0 << 1;
    QTest::newRow("override terminal 1") << input << oneFlag(0, 8) << "overrideTerminal" << 1 << 1;
    // Index -1 would land on item 2, which is set, so a negative index must be refused as such.
    QTest::newRow("override terminal -1") << input << "1,1,1,1,1,1,1,1," << "overrideTerminal" << -1 << 0;
    // clang-format on
}

void TestSafetyOperatingStatus::indexedAccessors()
{
    QFETCH(QString, key);
    QFETCH(QString, text);
    QFETCH(QString, accessor);
    QFETCH(int, index);
    QFETCH(int, expected);
    // On the const map, operator[] answers an empty function for an unknown name, and calling that
    // throws. This check reports a misspelt row by name instead.
    QVERIFY2(accessors().contains(accessor), qPrintable(accessor));
    SafetyOperatingStatus status;
    status.setValueText(key, text);
    QCOMPARE(accessors()[accessor](status, index), expected);
}

// Writing to a copied or assigned record must leave the source unchanged, both for a replaced key
// and for a newly added one.
void TestSafetyOperatingStatus::copiesAreIndependent()
{
    SafetyOperatingStatus first;
    first.setAreaNumber(4);
    first.setOssdStatus({ true });
    SafetyOperatingStatus copy(first);
    copy.setAreaNumber(9);
    copy.setOssdStatus({ false, false });
    SafetyOperatingStatus assigned;
    assigned = first;
    assigned.setLockoutStatus(true);

    QCOMPARE(first.areaNumber(), 4);
    QCOMPARE(first.ossdStatus(), QList<bool> { true });
    QVERIFY(!first.lockoutStatus());
    QCOMPARE(copy.areaNumber(), 9);
    QCOMPARE(assigned.areaNumber(), 4);
    QVERIFY(assigned.lockoutStatus());
}

void TestSafetyOperatingStatus::travelsThroughQueuedSignalsUnderBothNames()
{
    // Must run before the connection is made, because signatures carry the type name as spelled
    // and both spellings have to lead to this one id.
    const int id = SafetyOperatingStatus::registerMetaTypes();
    QCOMPARE(id, qMetaTypeId<SafetyOperatingStatus>());
    QCOMPARE(QMetaType::type("SafetyData::SafetyOperatingStatus"), id);
    QCOMPARE(QMetaType::type("SafetyOperatingStatus"), id);

    // A string-based queued connection resolves the argument by the names in the signatures.
    StatusSender sender;
    StatusReceiver receiver;
    QVERIFY(connect(&sender, SIGNAL(statusReady(SafetyOperatingStatus)), &receiver,
                    SLOT(takeStatus(SafetyData::SafetyOperatingStatus)), Qt::QueuedConnection));
    SafetyOperatingStatus status;
    status.setMonitorErrorNumber(133);
    // A queued emission stores a copy of the record, so the change to 0 that follows must not
    // reach the receiver.
    Q_EMIT sender.statusReady(status);
    status.setMonitorErrorNumber(0);
    QCOMPARE(receiver.count, 0);
    // Runs the event loop until the slot has been called or the time limit ends.
    QTRY_COMPARE_WITH_TIMEOUT(receiver.count, 1, HangGuardMs);
    QCOMPARE(receiver.received.monitorErrorNumber(), 133);
}

// The moc output included below supplies the meta-objects of the classes declared in this source
// file; without it the program does not link.
VAROLAN_TEST(TestSafetyOperatingStatus)
#include "tst_safetyoperatingstatus.moc"
