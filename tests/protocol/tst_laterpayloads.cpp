/*
 * Checks, character by character, the command texts that the later VN generators build from a
 * SafetySensorSettings. Each case changes the settings, calls writeCommand for one parameter group
 * and compares fields at fixed offsets, with numbers written as upper-case hexadecimal. The
 * settings are made anew before each test function and data row, while the 2.4 generator is a
 * member that the cases share. Offsets in the cases that use dataOf count from the start of the
 * data, after the six-character command head.
 */
#include "buildertesting.h"
#include "settings/sensortypeinformation.h"
#include "testregistry.h"

#include "protocol/commands/safetycommandgenerator_t05_ver2_3_x.h"
#include "protocol/commands/safetycommandgenerator_t05_ver2_4_x.h"

#include <QtTest>

using namespace BuilderTesting;
using SafetyData::SafetySensorSettings;
using Group = SafetyCommandGenerator::SensorParamType;

namespace {
EncoderPatternSetting staticPattern(int area, long from, long to)
{
    // A static pattern carries its speeds in the first pair of fields, which a non-static pattern
    // uses for its first independent range; hence the setter names.
    EncoderPatternSetting pattern(nullptr, StaticInput, area, true);
    pattern.setIndepend1_or_Static12_FromSpeed_2Input(from);
    pattern.setIndepend1_or_Static12_ToSpeed_2Input(to);
    return pattern;
}
} // namespace

// What the VN 2.x generations change: extended functions, eight encoder patterns, the split
// 128-area groups, interlock with communication-error records, the configuration ID.
class TestLaterPayloads : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void extendedFunctionsTailByGeneration_data();
    void extendedFunctionsTailByGeneration();
    void extendedFunctionsScanSkipCounts();
    void eightPatternsNeedInputE();
    void splitEncoderTables();
    void areaSequenceBlocks();
    void areaSequenceOpensAreasNoPatternUses();
    void interlockStartAndRestartFields_data();
    void interlockStartAndRestartFields();
    void interlockRecordsOfShortLists();
    void configurationIdIsItsLastEightCharacters();
    void projectTextBlocksAndAuxiliaryOutputs();

private:
    QScopedPointer<SafetySensorSettings> m_settings;
    SafetyCommandGenerator_t05_Ver2_4_X m_vn24;
};

void TestLaterPayloads::init()
{
    // QtTest calls init before every test function and every data row, so no case sees settings
    // changed by another.
    m_settings.reset(new SafetySensorSettings(nullptr, SensorTypeInformation::VN));
}

void TestLaterPayloads::extendedFunctionsTailByGeneration_data()
{
    QTest::addColumn<QString>("generation");
    QTest::addColumn<QByteArray>("tail");
    // The same response time is set for all rows, yet this generation sends only zeros in the
    // tail; the later ones send 01.
    QTest::newRow("v02") << "VN 2" << QByteArray(16, '0');
    QTest::newRow("2.1") << "VN 3"
                         << "01" + QByteArray(14, '0');
    QTest::newRow("2.3") << "VN 5"
                         << "01" + QByteArray(14, '0');
    // Here the field closes the command, with no zeros after it, so the tail is just two
    // characters.
    QTest::newRow("2.4") << "VN 7" << QByteArray("01");
}

void TestLaterPayloads::extendedFunctionsTailByGeneration()
{
    QFETCH(QString, generation);
    QFETCH(QByteArray, tail);
    const auto builder = makeBuilder(generation.toLatin1().constData());
    m_settings->referenceMonitorSetting()->setResponseTime(
        ReferenceMonitorSetting::ActiveResponseTime);
    // The 2.4 generation sends these functions under another group, which also changes the command
    // number in the head from 0A to 14.
    const Group group = generation == "VN 7" ? Group::ExtendedFunctions2 : Group::ExtendedFunctions;
    const QByteArray reply = builder->writeCommand(group, m_settings.data(), userAreas(1), true);
    QVERIFY(reply.startsWith(generation == "VN 7" ? "SR1400" : "SR0A00"));
    QVERIFY(reply.endsWith(tail));
    if (generation != "VN 7")
        QCOMPARE(reply.size(), 90);
}

void TestLaterPayloads::extendedFunctionsScanSkipCounts()
{
    m_settings->nanoSegDisplaySetting()->setEnabled(true);
    m_settings->laserOffModeSetting()->setEnabled(true);
    m_settings->laserOffModeSetting()->setAreaNumber(-1);
    m_settings->sensingSetting()->setActiveAreas(3);
    SafetyCommandGenerator::AreaList areas = userAreas(4);
    // The counts are 11 to 14, so each area's value can be told apart: area 1 gives 0B and area 3
    // gives 0D. Area 4 has a count too, but lies beyond the three active areas and must come out
    // as 00.
    for (int n = 1; n <= 4; ++n)
        areas[n]->setScanSkipCount(n + 10);
    areas[2].clear();
    const QByteArray data
        = dataOf(m_vn24.writeCommand(Group::ExtendedFunctions2, m_settings.data(), areas, false));
    // Flags, laser-off area (0 for a negative one), areas 1 and 3 (2 is absent), none beyond.
    QCOMPARE(data.left(10),
             QByteArray("11"
                        "00"
                        "0B"
                        "00"
                        "0D"));
    // Four characters of flags and laser-off area plus 128 counts of two characters reach offset
    // 260. The last two of the 262 are not compared here; the 2.4 row of the tail test reads them.
    QCOMPARE(data.mid(10, 250), QByteArray(250, '0'));
    QCOMPARE(data.size(), 262);
}

void TestLaterPayloads::eightPatternsNeedInputE()
{
    SafetyCommandGenerator_t05_Ver2_3_X vn23;
    EncoderInputSetting *encoder = m_settings->encoderInputSetting();
    encoder->setPatterns(QVector<EncoderPatternSetting>(8, staticPattern(9, -100, 200)));
    // Captures by reference, so each call writes the settings as they are at that moment; the
    // second call below sees input E switched on.
    auto payload = [&] {
        return dataOf(vn23.writeCommand(Group::EncoderInput, m_settings.data(), {}, false));
    };
    QByteArray data = payload();
    // 62 characters of leading fields, then eight rows of lower and eight of upper speeds, each
    // with 32 areas of four digits: 62 + 16 * 128 = 2110.
    QCOMPARE(data.size(), 2110);
    QCOMPARE(data.left(4), QByteArray("0000"));
    // Speed checks, types and static areas: four patterns in use, four written as unused.
    QCOMPARE(data.mid(14, 48),
             QByteArray("01010101"
                        "00000000"
                        "01010101"
                        "00000000"
                        "09090909"
                        "FFFFFFFF"));
    // Lower speeds of patterns five to eight. All eight are configured alike, but without input E
    // the last four rows hold only 7FFF, the entry for no speed.
    QCOMPARE(data.mid(62 + 4 * 128, 4 * 128), QByteArray(4 * 128, 'F').replace("FFFF", "7FFF"));
    encoder->setInputEEnabled(true);
    data = payload();
    QCOMPARE(data.mid(2, 2), QByteArray("01"));
    QCOMPARE(data.mid(14 + 32, 16), QByteArray("0909090909090909"));
    // Eighth pattern, column of area 9: -100 as a 16-bit two's complement number is FF9C.
    QCOMPARE(data.mid(62 + 7 * 128 + 9 * 4, 4), QByteArray("FF9C"));
    // The upper speeds start eight rows after the lower ones; 200 is 00C8.
    QCOMPARE(data.mid(62 + 8 * 128 + 7 * 128 + 9 * 4, 4), QByteArray("00C8"));
}

void TestLaterPayloads::splitEncoderTables()
{
    EncoderInputSetting *encoder = m_settings->encoderInputSetting();
    encoder->setEnabled(true);
    EncoderPatternSetting independent = staticPattern(100, -50, 50);
    // Makes this pattern carry a second speed range besides its first one, which staticPattern has
    // set to -50 and 50.
    independent.setCheckIndepend(true);
    independent.setIndepend2_FromSpeed_2Input(-70);
    independent.setIndepend2_ToSpeed_2Input(70);
    EncoderPatternSetting bands(nullptr, UseType::EncoderInput);
    // One speed band, 10 to 20, assigned to area 127, the last column of a row.
    bands.setSpeeds({ EncoderSpeedArgs(10, 20, 127) });
    encoder->setPatterns({ staticPattern(100, -50, 50), independent, bands });
    auto part = [&](Group group) {
        return dataOf(m_vn24.writeCommand(group, m_settings.data(), {}, false));
    };
    const QByteArray head = part(Group::ExtendedEncoderInput1);
    // One two-digit flag for each of eight patterns; only the second pattern is marked
    // independent.
    QCOMPARE(head.mid(62, 16), QByteArray("0001000000000000"));
    // Second ranges are sent with the head, lower speeds first: -70 is FFBA in the second place.
    // The other seven places hold 7FFF, also those of patterns that do not exist.
    QCOMPARE(head.mid(78, 32), "7FFFFFBA" + QByteArray("7FFF").repeated(6));
    QCOMPARE(head.mid(110, 32), "7FFF0046" + QByteArray("7FFF").repeated(6));
    const QByteArray lower = part(Group::ExtendedEncoderInput2);
    const QByteArray upper = part(Group::ExtendedEncoderInput3);
    // The split tables have no leading fields. An entry starts at (pattern * 128 + area) * 4, with
    // the pattern counted from zero, so area 100 of the first pattern is at 400; FFCE is -50.
    QCOMPARE(lower.mid((0 * 128 + 100) * 4, 4), QByteArray("FFCE"));
    QCOMPARE(upper.mid((1 * 128 + 100) * 4, 4), QByteArray("0032"));
    QCOMPARE(upper.mid((2 * 128 + 127) * 4, 4), QByteArray("0014"));
    // Area 126 has no band in the third pattern, so its lower speed is the empty entry.
    QCOMPARE(lower.mid((2 * 128 + 126) * 4, 4), QByteArray("7FFF"));
}

void TestLaterPayloads::areaSequenceBlocks()
{
    AreaSequenceSetting *sequence = m_settings->areaSequenceSetting();
    sequence->setEnabled(true);
    // Records are found by their area number here, in whatever order they come.
    sequence->setDestination({ AreaSequenceDestination(nullptr, 40, { 0, 127 }),
                               AreaSequenceDestination(nullptr, 1, { 2 }) });
    auto block = [&](Group group) {
        return dataOf(m_vn24.writeCommand(group, m_settings.data(), {}, false));
    };
    const QByteArray first = block(Group::AreaSequence1);
    const QByteArray second = block(Group::AreaSequence2);
    // A two-digit field and 32 rows of 128 areas, one character each: 2 + 32 * 128 = 4098.
    QCOMPARE(first.size(), 4098);
    QCOMPARE(first.left(2), QByteArray("01"));
    // The sequence is on, but only the first block says so; the second sends 00 in the same place.
    QCOMPARE(second.left(2), QByteArray("00"));
    // The second block covers areas 32 to 63. Each row holds a 1 in the column of its own area,
    // and row 40, at offset 2 + 8 * 128, also has its two destinations at the very ends.
    for (int l = 32; l < 64; ++l) {
        QByteArray row(128, '0');
        row[l] = '1';
        if (l == 40)
            row[0] = row[127] = '1';
        QCOMPARE(second.mid(2 + (l - 32) * 128, 128), row);
    }
    // Row of area 1: column 1 is the area itself, column 2 its destination.
    QCOMPARE(first.mid(2 + 128, 4), QByteArray("0110"));
    // The sequence switched off still sends its matrix; only the first field tells.
    sequence->setEnabled(false);
    QCOMPARE(block(Group::AreaSequence1).mid(2), first.mid(2));
    QCOMPARE(block(Group::AreaSequence1).left(2), QByteArray("00"));
}

// Encoder switching on, the check on or off: the row of an area no pattern uses is open to
// every area, also one that holds destinations of its own; a pattern's area keeps its row.
// Encoder switching off, every row goes out as the configuration holds it.
void TestLaterPayloads::areaSequenceOpensAreasNoPatternUses()
{
    EncoderInputSetting *encoder = m_settings->encoderInputSetting();
    encoder->setEnabled(true);
    encoder->setPatterns({ staticPattern(3, -10, 10) });
    AreaSequenceSetting *sequence = m_settings->areaSequenceSetting();
    // Area 7 is no pattern's, but holds a destination.
    sequence->setDestination(
        { AreaSequenceDestination(nullptr, 3, { 5 }), AreaSequenceDestination(nullptr, 7, { 1 }) });
    // Area 3 is the only one a pattern uses, so it is the only row that stays restricted while the
    // encoder is on.
    QCOMPARE(m_vn24.encoderAreaNumbers(encoder), QVector<int>({ 3 }));
    // Runs through all four combinations of encoder and check. The rows depend on the encoder
    // alone; the check changes just the leading field.
    for (const bool encoderOn : { true, false }) {
        encoder->setEnabled(encoderOn);
        for (const bool checked : { true, false }) {
            sequence->setEnabled(checked);
            const QByteArray data
                = dataOf(m_vn24.writeCommand(Group::AreaSequence1, m_settings.data(), {}, false));
            QCOMPARE(data.left(2), QByteArray(checked ? "01" : "00"));
            for (int l = 0; l < 32; ++l) {
                // With the encoder on, row 7 is already all ones and its destination adds nothing;
                // with it off, the row holds only columns 1 and 7.
                QByteArray row(128, encoderOn && l != 3 ? '1' : '0');
                row[l] = '1';
                if (l == 3 || l == 7)
                    row[l == 3 ? 5 : 1] = '1';
                QCOMPARE(data.mid(2 + l * 128, 128), row);
            }
        }
    }
}

void TestLaterPayloads::interlockStartAndRestartFields_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("communicationError");
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QByteArray>("errorRecord");
    // The communication-error record has a flag of its own, kept while the interlock is off;
    // an interlock that is off keeps the restart field of its mode.
    QTest::newRow("disabled") << false << 2 << true << QByteArray("000222") << QByteArray("0101");
    QTest::newRow("disabled without communication error")
        << false << 1 << false << QByteArray("000122") << QByteArray("0000");
    QTest::newRow("disabled, manual start and auto restart")
        << false << 0 << false << QByteArray("000022") << QByteArray("0000");
    QTest::newRow("manual start, auto restart")
        << true << 0 << false << QByteArray("010022") << QByteArray("0000");
    QTest::newRow("manual start and restart")
        << true << 1 << false << QByteArray("010122") << QByteArray("0000");
    QTest::newRow("auto with communication error")
        << true << 2 << true << QByteArray("020222") << QByteArray("0101");
    QTest::newRow("auto without communication error")
        << true << 2 << false << QByteArray("020222") << QByteArray("0000");
    // A mode outside the known ones yields the same start and restart fields as mode 0.
    QTest::newRow("unknown mode") << true << 5 << true << QByteArray("010022")
                                  << QByteArray("0101");
}

void TestLaterPayloads::interlockStartAndRestartFields()
{
    QFETCH(bool, enabled);
    QFETCH(int, mode);
    QFETCH(bool, communicationError);
    QFETCH(QByteArray, record);
    QFETCH(QByteArray, errorRecord);
    InterlockSetting *interlock = m_settings->interlockSetting(0);
    interlock->setEnabled(enabled);
    // The cast lets the table pass a number that is no named mode, which the unknown mode row
    // needs.
    interlock->setStartRestartMode(InterlockSetting::SRMode(mode));
    interlock->setCommunicationError(communicationError);
    // Set in every row, but the error record shows it only together with its flag: 0101 with a
    // communication error, 0000 without.
    interlock->setCommErrRestartMode(2);
    const QByteArray data
        = dataOf(m_vn24.writeCommand(Group::Interlock, m_settings.data(), {}, false));
    // Both interlock records come first, then both error records. Only interlock 0 was changed, so
    // the second of each pair keeps its default text.
    QCOMPARE(data, record + "000022" + errorRecord + "0000");
}

void TestLaterPayloads::interlockRecordsOfShortLists()
{
    InterlockSetting only(nullptr, true, InterlockSetting::StartAutoRestartAuto, 1, false, true, 0);
    m_settings->setInterlockSettings({ &only });
    // The list has one entry, yet two records of each kind are written; the absent interlock is
    // filled in with 000022 and 0000, so the length stays at 20 characters.
    QCOMPARE(dataOf(m_vn24.writeCommand(Group::Interlock, m_settings.data(), {}, false)),
             QByteArray("020243"
                        "000022"
                        "0100"
                        "0000"));
    // An empty list gives the same filler for both interlocks rather than a shorter command.
    m_settings->setInterlockSettings({});
    QCOMPARE(dataOf(m_vn24.writeCommand(Group::Interlock, m_settings.data(), {}, false)),
             QByteArray("000022"
                        "000022"
                        "0000"
                        "0000"));
}

void TestLaterPayloads::configurationIdIsItsLastEightCharacters()
{
    GeneralSetting *general = m_settings->generalSetting();
    general->setConfigurationID(QStringLiteral("AB"));
    general->setConfigurationIDNotFull(QStringLiteral("0123456789"));
    // The ten-character text loses its first two characters to fit the field, and "AB" appears
    // nowhere in the command. The field before it stays zero.
    QCOMPARE(m_vn24.writeCommand(Group::ConfigurationID, m_settings.data(), {}, true),
             QByteArray("SR1800"
                        "00000000"
                        "23456789"));
}

void TestLaterPayloads::projectTextBlocksAndAuxiliaryOutputs()
{
    // Area 41 exists in the list below but is not active, which separates a stored comment from
    // one that is sent.
    m_settings->sensingSetting()->setActiveAreas(40);
    SafetyCommandGenerator::AreaList areas = userAreas(41);
    areas[33]->setComment(QStringLiteral("Ramp"));
    areas[41]->setComment(QStringLiteral("Spare"));
    const QByteArray block
        = dataOf(m_vn24.writeCommand(Group::ProjectInfo2, m_settings.data(), areas, false));
    // 32 comments of 128 characters, beginning with area 33. Area n therefore starts at (n - 33) *
    // 128, which puts area 41 at 8 * 128.
    QCOMPARE(block.size(), 4096);
    // Comments are padded on the left: 124 blanks, then the four letters.
    QCOMPARE(block.left(128), QByteArray(124, ' ') + "Ramp");
    // An active area without a comment sends blanks, not the number its label shows.
    QCOMPARE(block.mid(128, 128), QByteArray(128, ' '));
    // Area 41 lies beyond the active areas.
    QCOMPARE(block.mid(8 * 128, 128), QByteArray(128, ' '));
    const QByteArray first
        = dataOf(m_vn24.writeCommand(Group::ProjectInfo, m_settings.data(), areas, false));
    // The first block is 384 characters longer than the second; only its size is checked here.
    QCOMPARE(first.size(), 4480);

    m_settings->sensingSetting()->setAuxOutput1(3);
    m_settings->sensingSetting()->setAuxOutput2(17);
    // With false as the last argument the command starts with SW, where true gives SR. The outputs
    // follow as two hexadecimal digits each: 3 is 03 and 17 is 11.
    QCOMPARE(m_vn24.writeCommand(Group::AuxiliaryOutput, m_settings.data(), areas, false),
             QByteArray("SW0C0311"));
}

VAROLAN_TEST(TestLaterPayloads)
#include "tst_laterpayloads.moc"
