/*
 * Checks how safety commands are put into text and which builder the factory hands out for a
 * sensor. Number formatting and padding are tested through static functions, while requests, sizes
 * and code lookups are read from a fresh builder, so no test depends on another. Several tests run
 * over a table of rows whose columns are fetched by name. The factory tests create a builder per
 * sensor pair and compare its guard request or its runtime class name.
 */
#include "buildertesting.h"
#include "testregistry.h"

#include "protocol/commands/safetycommandgenerator_t05_v01.h"
#include "protocol/commands/safetycommandgeneratorfactory.h"

#include <QtTest>

using namespace BuilderTesting;

// The number and text rules, the fixed requests and the code lookups every builder shares.
class TestCommandRules : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs each private slot as a test. A slot with the same name plus _data fills the
    // rows first, and the plain one then runs once per row, so the two names must change together.
    void hexNumber_data();
    void hexNumber();
    void padTextFillsAndCuts();
    void fixedRequests();
    void generationRequests_data();
    void generationRequests();
    void segmentSize();
    void writeGuardNeedsAConfiguredCode();
    void factoryHandsTheConfiguredCodes_data();
    void factoryHandsTheConfiguredCodes();
    void lookups_data();
    void lookups();
    void correctionDataFillsTo4096();
    void factoryPairs();
};

// The rows fix three rules: negatives are written in two's complement, short results are filled
// with zeros on the left, and long ones keep their last digits. For example -2000 is FFFFF830 in
// 32 bits, and a width of 4 leaves F830.
void TestCommandRules::hexNumber_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("width");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("10 in 2") << 10 << 2 << QByteArray("0A");
    QTest::newRow("-1 in 4") << -1 << 4 << QByteArray("FFFF");
    QTest::newRow("300 in 2 loses its leading digit") << 300 << 2 << QByteArray("2C");
    QTest::newRow("-2000 in 4") << -2000 << 4 << QByteArray("F830");
    QTest::newRow("-1 in 2") << -1 << 2 << QByteArray("FF");
    QTest::newRow("32767 in 4") << 32767 << 4 << QByteArray("7FFF");
    QTest::newRow("0 in 1") << 0 << 1 << QByteArray("0");
    // The sign stops at 32 bits: -1 gives eight F digits, and the two places beyond them are
    // filled with zeros, not with more F.
    QTest::newRow("-1 in 10 keeps the leading zeros") << -1 << 10 << QByteArray("00FFFFFFFF");
    QTest::newRow("0x12345678 in 8") << 0x12345678 << 8 << QByteArray("12345678");
    // A width of 0 leaves no digit whatever the value. QByteArray compares a null and an empty
    // array as equal, so either result passes.
    QTest::newRow("nothing in 0") << 5 << 0 << QByteArray();
}

void TestCommandRules::hexNumber()
{
    QFETCH(int, value);
    QFETCH(int, width);
    QFETCH(QByteArray, text);
    QCOMPARE(SafetyCommandGenerator::hexNumber(value, width), text);
}

void TestCommandRules::padTextFillsAndCuts()
{
    // The fill goes before the text, so the two letters end up right-aligned behind three spaces.
    QCOMPARE(SafetyCommandGenerator::padText("ab", 5, ' '), QByteArray("   ab"));
    QCOMPARE(SafetyCommandGenerator::padText("", 3, '\x08'), QByteArray("\x08\x08\x08"));
    // A longer text keeps its start and no more than the field.
    const QByteArray long130 = QByteArray(100, 'a') + QByteArray(30, 'b');
    // The 130 characters lose their last two, which leaves 100 times a and 28 times b. Cutting is
    // thus the reverse of hexNumber, which drops from the front.
    const QByteArray cut = SafetyCommandGenerator::padText(long130, 128, ' ');
    QCOMPARE(cut.size(), 128);
    QCOMPARE(cut, long130.left(128));
}

void TestCommandRules::fixedRequests()
{
    SafetyCommandGenerator_t05_v01 builder;
    // The argument follows the two letters as two hex digits, so 255 becomes FF.
    QCOMPARE(builder.flashEndCommand(0), QByteArray("FE00"));
    QCOMPARE(builder.flashEndCommand(2), QByteArray("FE02"));
    QCOMPARE(builder.flashEndCommand(255), QByteArray("FEFF"));
    QCOMPARE(builder.flashStartCommand(), QByteArray("FS00"));
    QCOMPARE(builder.normalModeCommand(), QByteArray("NM00"));
    QCOMPARE(builder.contaminationVersionCommand(), QByteArray("CV00"));
    QCOMPARE(builder.errorClearCommand(), QByteArray("EC00"));
    QCOMPARE(builder.crcCalculationCommand(), QByteArray("CC00"));
    QCOMPARE(builder.detectionLogClearCommand(), QByteArray("DC00"));
    QCOMPARE(builder.detectionLogReadCommand(0), QByteArray("DL00"));
    // This builder has a log request for index 0 but none for index 1, and it answers with an
    // empty array instead of a request.
    QCOMPARE(builder.detectionLogReadCommand(1), QByteArray());
    QCOMPARE(builder.referenceZoneReadCommand(SafetyCommandGenerator::Max), QByteArray("RR02"));
}

void TestCommandRules::generationRequests_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("errorLog");
    QTest::addColumn<QByteArray>("reboot");
    for (const SensorPair &pair : vnAndVnqPairs()) {
        const QString name = QString::fromLatin1(pair.name);
        const bool vnq = pair.model == SensorTypeInformation::VNQ;
        // Every VNQ version and any VN from version 5 on expects ER02. VN 4 therefore still
        // expects ER01, and VN 5 is the first to change.
        const bool secondLog = vnq || pair.version >= 5;
        // The reboot column is empty for VN, which means that those builders have no reboot
        // request.
        QTest::newRow(pair.name) << name << QByteArray(secondLog ? "ER02" : "ER01")
                                 << QByteArray(vnq ? "SB00" : "");
    }
}

void TestCommandRules::generationRequests()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, errorLog);
    QFETCH(QByteArray, reboot);
    // The temporary array from toLatin1() lives until the end of this statement, so the pointer is
    // valid during the call. Storing the pointer in a variable first would leave it dangling.
    const auto builder = makeBuilder(name.toLatin1().constData());
    QVERIFY(builder);
    QCOMPARE(builder->errorLogReadCommand(), errorLog);
    QCOMPARE(builder->rebootCommand(), reboot);
}

void TestCommandRules::segmentSize()
{
    SafetyCommandGenerator_t05_v01 builder;
    // Each pair is the argument and the expected size. Adding 8 to an argument keeps its size: 2
    // and 10 give 4, 3 and 11 give 8, 8 and 16 give 28. The remaining arguments give 0, among them
    // 1 and its partner 9.
    const QVector<QPair<int, int>> cases = { { 2, 4 },   { 10, 4 }, { 3, 8 }, { 11, 8 }, { 8, 28 },
                                             { 16, 28 }, { 9, 0 },  { 1, 0 }, { 17, 0 }, { 0, 0 } };
    for (const auto &entry : cases)
        QCOMPARE(builder.segmentSize(entry.first), entry.second);
}

void TestCommandRules::writeGuardNeedsAConfiguredCode()
{
    SafetyCommandGenerator_t05_v01 builder;
    // Without a code there is no request at all, not a bare SX.
    QCOMPARE(builder.writeGuardCommand(), QByteArray());
    QVERIFY(builder.setWriteGuardCode("01234567"));
    QCOMPARE(builder.writeGuardCommand(), QByteArray("SX01234567"));
    // Anything but eight digits leaves no code rather than a malformed request.
    for (const QByteArray &bad :
         { QByteArray("1234567"), QByteArray("123456789"), QByteArray("1234567A"), QByteArray() }) {
        // A refused code also clears the one held before. The first pass shows this, because
        // 01234567 is still set when the seven-digit text arrives.
        QVERIFY(!builder.setWriteGuardCode(bad));
        QCOMPARE(builder.writeGuardCommand(), QByteArray());
    }
}

void TestCommandRules::factoryHandsTheConfiguredCodes_data()
{
    QTest::addColumn<QByteArray>("rtv");
    QTest::addColumn<QByteArray>("rtvq");
    QTest::addColumn<QByteArray>("rtvGuard");
    QTest::addColumn<QByteArray>("rtvqGuard");
    QTest::newRow("none configured")
        << QByteArray() << QByteArray() << QByteArray() << QByteArray();
    // Blanks and line ends around a configured code are dropped: the second text has a space in
    // front and a newline behind, yet gives SX87654321.
    QTest::newRow("both") << QByteArray("12345678") << QByteArray(" 87654321\n")
                          << QByteArray("SX12345678") << QByteArray("SX87654321");
    // The two codes are independent, so a missing RTV code does not disturb the RTVQ one. The code
    // is handled as text and keeps its leading zeros.
    QTest::newRow("one of them") << QByteArray() << QByteArray("00000001") << QByteArray()
                                 << QByteArray("SX00000001");
    QTest::newRow("not a code") << QByteArray("1234567") << QByteArray("1234567X") << QByteArray()
                                << QByteArray();
}

// The codes come from the environment (this build sets none) to the RTV and RTVQ builders
// only; a text that is no code gives none.
void TestCommandRules::factoryHandsTheConfiguredCodes()
{
    QFETCH(QByteArray, rtv);
    QFETCH(QByteArray, rtvq);
    QFETCH(QByteArray, rtvGuard);
    QFETCH(QByteArray, rtvqGuard);
    // A failing QVERIFY or QCOMPARE returns from the function at once, so the cleanup sits in a
    // destructor. Otherwise a code set for one row would still be in the environment for later
    // tests in the same process.
    struct Restore
    {
        ~Restore()
        {
            qunsetenv("VAROLAN_WRITE_GUARD_RTV");
            qunsetenv("VAROLAN_WRITE_GUARD_RTVQ");
        }
    } restore;
    // Both variables are set before the factory exists, so the test holds whether the factory
    // reads them when it is constructed or in create().
    qputenv("VAROLAN_WRITE_GUARD_RTV", rtv);
    qputenv("VAROLAN_WRITE_GUARD_RTVQ", rtvq);
    SafetyCommandGeneratorFactory factory;
    for (const SensorPair &pair : allSensorPairs()) {
        // No parent is passed here, so the unique_ptr is the sole owner and deletes the builder at
        // the end of each pass.
        std::unique_ptr<SafetyCommandGenerator> builder(factory.create(pair.version, pair.model));
        QVERIFY(builder);
        const QByteArray guard = pair.model == SensorTypeInformation::RTV ? rtvGuard
            : pair.model == SensorTypeInformation::RTVQ                   ? rtvqGuard
                                                                          : QByteArray();
        QCOMPARE(builder->writeGuardCommand(), guard);
    }
}

// Each row is used in both directions, so an index and its code must map to each other. A lookup
// name must be a key of the map in lookups(), because a missing key yields an empty std::function,
// and calling that throws.
void TestCommandRules::lookups_data()
{
    QTest::addColumn<QString>("lookup");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("code");
    QTest::newRow("area input delay 3") << "areaInputDelay" << 3 << 34;
    QTest::newRow("EDM on 2") << "edmOn" << 2 << 10;
    QTest::newRow("EDM off 1") << "edmOff" << 1 << 11;
    QTest::newRow("on delay 19") << "onDelay" << 19 << 28;
    QTest::newRow("off delay 0") << "offDelay" << 0 << 2;
    QTest::newRow("restart delay 5") << "restartDelay" << 5 << 200;
    QTest::newRow("input time difference 3") << "inputTimeDifference" << 3 << 334;
    // Code 0 is a real setting here and must come back as index 3, so 0 cannot be read as "no
    // code" for this lookup.
    QTest::newRow("muting period 3") << "mutingPeriod" << 3 << 0;
    QTest::newRow("override period 2") << "overridePeriod" << 2 << 24000;
}

void TestCommandRules::lookups()
{
    QFETCH(QString, lookup);
    QFETCH(int, index);
    QFETCH(int, code);
    SafetyCommandGenerator_t05_v01 b;
    using Lookup = std::function<int(int, int)>;
    // The lambdas give member functions a common signature so that a row can choose one by name.
    // They hold the builder by reference, so it must be declared before the map and outlive it.
    const QMap<QString, Lookup> lookups = {
        { "areaInputDelay", [&](int v, int d) { return b.areaInputDelayCode(v, d); } },
        { "edmOn", [&](int v, int d) { return b.edmOnDelayCode(v, d); } },
        { "edmOff", [&](int v, int d) { return b.edmOffDelayCode(v, d); } },
        { "onDelay", [&](int v, int d) { return b.onDelayCode(v, d); } },
        { "offDelay", [&](int v, int d) { return b.offDelayCode(v, d); } },
        { "restartDelay", [&](int v, int d) { return b.restartDelayCode(v, d); } },
        { "inputTimeDifference", [&](int v, int d) { return b.inputTimeDifferenceCode(v, d); } },
        { "mutingPeriod", [&](int v, int d) { return b.maximumMutingPeriodCode(v, d); } },
        { "overridePeriod", [&](int v, int d) { return b.maximumOverridePeriodCode(v, d); } },
    };
    const Lookup convert = lookups.value(lookup);
    const int toSensor = SafetyCommandGenerator::Application_To_Sensor;
    const int toApplication = SafetyCommandGenerator::Sensor_To_Application;
    QCOMPARE(convert(index, toSensor), code);
    QCOMPARE(convert(code, toApplication), index);
    // An unknown index gives the code of index 0; an unknown setting code no index (-1),
    // which a load brings into range and names, an unknown zone delay 0; another direction 0.
    QCOMPARE(convert(77, toSensor), convert(0, toSensor));
    // The on and off delays need a case of their own because their fallback index for an unknown
    // code is 0 where the other lookups give -1.
    const bool zoneDelay
        = lookup == QLatin1String("onDelay") || lookup == QLatin1String("offDelay");
    QCOMPARE(convert(-5, toApplication), zoneDelay ? 0 : -1);
    QCOMPARE(convert(index, 7), 0);
}

void TestCommandRules::correctionDataFillsTo4096()
{
    SafetyCommandGenerator_t05_v01 builder;
    // Each value takes four hex digits after CW and the given text 14: 1 becomes 0001, 0xABCD
    // stays ABCD and -1 becomes FFFF.
    const QByteArray request = builder.correctionDataWriteCommand("14", { 1, 0xABCD, -1 });
    QCOMPARE(request.left(16), QByteArray("CW140001ABCDFFFF"));
    // Four characters of head come before a data part of fixed size. The three values use 12 of
    // its 4096 digits, so 4084 zeros must follow.
    QCOMPARE(request.size(), 4 + 4096);
    QCOMPARE(request.mid(16), QByteArray(4096 - 12, '0'));
}

void TestCommandRules::factoryPairs()
{
    using S = SensorTypeInformation;
    SafetyCommandGeneratorFactory factory;
    QObject owner;
    auto className = [&](int version, S::SensorModel model) {
        // The builder has both a parent and a scoped pointer. Deleting a QObject removes it from
        // its parent's children, so the owner does not delete it again later.
        QScopedPointer<SafetyCommandGenerator> builder(factory.create(version, model, &owner));
        return builder ? QByteArray(builder->metaObject()->className()) : QByteArray();
    };
    // The strings are the class names as declared, so renaming a builder class means changing them
    // here too. Versions may share a class, as 1 and 2 do.
    QCOMPARE(className(1, S::VN), QByteArray("SafetyCommandGenerator_t05_v02"));
    QCOMPARE(className(2, S::VN), QByteArray("SafetyCommandGenerator_t05_v02"));
    QCOMPARE(className(4, S::VN), QByteArray("SafetyCommandGenerator_t05_Ver2_1_X"));
    QCOMPARE(className(6, S::VN), QByteArray("SafetyCommandGenerator_t05_Ver2_3_X_Lowcost"));
    QCOMPARE(className(3, S::VNQ), QByteArray("SafetyVexCommandGenerator_t05_Ver1_2_X"));
    QCOMPARE(className(4, S::VNQ), QByteArray("SafetyVexCommandGenerator_t05_Ver1_2_X"));
    QCOMPARE(className(5, S::VNQ), QByteArray("SafetyVexCommandGenerator_t05_Ver1_2_X"));
    QCOMPARE(className(1, S::RTV), QByteArray("SafetyCatCommnadGenerator"));
    QCOMPARE(className(1, S::RTVQ), QByteArray("SafetyCommandGenerator_RTVQ_Ver1_0_X"));
    // These pairs lie outside the accepted versions, such as 0 and 2 around RTV 1, or name an
    // unknown model. The factory returns null for them, which the helper turns into an empty name.
    for (const auto &pair : QVector<QPair<int, S::SensorModel>> { { 9, S::VN },
                                                                  { -1, S::VN },
                                                                  { 0, S::VNQ },
                                                                  { 6, S::VNQ },
                                                                  { 0, S::RTV },
                                                                  { 2, S::RTV },
                                                                  { 0, S::RTVQ },
                                                                  { 2, S::RTVQ },
                                                                  { 1, S::UnknownModel } })
        QCOMPARE(className(pair.first, pair.second), QByteArray());
    // The protocol that passes itself as parent takes its builder with it.
    QPointer<SafetyCommandGenerator> owned = factory.create(7, S::VN, &owner);
    // The owner keeps this builder and deletes it when the function ends, so there is no delete
    // here.
    QCOMPARE(owned->parent(), &owner);
}

// The class is declared in a .cpp file, so the generated .moc file must be included after it, or
// the code behind Q_OBJECT is missing at link time.
VAROLAN_TEST(TestCommandRules)
#include "tst_commandrules.moc"
