/*
 * Feeds hand-built reply payloads to the encoder decoders and checks what they leave in the rig's
 * encoder settings. The helpers compose fixed-width hex text: General the 462-character general
 * reply, list and twoInputPattern the speed tables, while rows builds the tables to expect. The
 * table tests choose the two-input or four-input layout before they deliver a reply, because a
 * table reply changes the patterns only in its own layout. Afterwards the patterns are read back
 * from the settings, and several tests also count the encoderInputReady notifications on the
 * recorder.
 */
#include "generationrig.h"
#include "testregistry.h"

#include <QtTest>

namespace {
using G = SafetyCommandGenerator;
using Pattern = EncoderPatternSetting;
using Table = QVector<EncoderSpeedArgs>;

// Every field must fill its full width, since the decoders find fields by position; the size
// assertion in General::text counts on that padding.
QByteArray hex(int value, int width)
{
    return G::hexNumber(value, width);
}

// The general encoder reply: header, per-pattern fields and twelve speed blocks of one signed
// speed per pattern (7FFF: none).
struct General
{
    // By position: enabled, four-input flag, pattern count, side, terminals of encoders 3 and 4,
    // base line (0064 is 100), four pulses (10 to 13) and the two tolerances. That makes 30
    // characters. Tests patch head[0] to switch the input off and head[1] to select four inputs.
    QByteArray head = "1"
                      "0"
                      "8"
                      "0"
                      "1"
                      "2"
                      "0064"
                      "000A000B000C000D"
                      "05"
                      "06";
    QByteArray types = "11120000"; // pattern 3 by speed
    // Two digits per pattern, unlike the one-digit fields around it. Pattern 1 therefore reads 02,
    // and FF means no area.
    QByteArray staticAreas = "010203FFFFFFFFFF";
    QByteArray speedChecks = "10100000";
    QByteArray angularChecks = "00000000";
    QByteArray independentChecks = "00100000";
    // Indexed by block first, then by pattern. Blocks come in from/to pairs: 0 and 1 static, 2 and
    // 3 angular, then one pair for each of encoders 1 to 4, so 11 is the to-speed of encoder 4.
    QVector<QVector<int>> blocks = QVector<QVector<int>>(12, QVector<int>(8, 0x7FFF));

    QByteArray text() const
    {
        QByteArray data
            = head + types + staticAreas + speedChecks + angularChecks + independentChecks;
        // Speeds are laid out block by block, so the speeds of one pattern lie 32 characters apart
        // (8 patterns of 4 digits).
        for (const QVector<int> &block : blocks) {
            for (int speed : block)
                data += hex(speed, 4);
        }
        // 30 for the head, 48 for the per-pattern fields and 12 * 8 * 4 = 384 for the speeds. A
        // test that patches a field with a text of another length stops here in a debug build
        // instead of shifting all later fields.
        Q_ASSERT(data.size() == 462);
        return data;
    }
};

// count speeds or areas: the given values first, then the absent marker.
QByteArray list(const QList<int> &values, int count, int width)
{
    QByteArray data;
    // The width also selects the marker: 7FFF for four-digit speeds, FF otherwise. For example,
    // list({ 5 }, 3, 2) gives 05FFFF. Values past count are dropped.
    for (int i = 0; i < count; ++i)
        data += hex(i < values.size() ? values.at(i) : (width == 4 ? 0x7FFF : 0xFF), width);
    return data;
}

QByteArray twoInputPattern(const QList<int> &from, const QList<int> &to, const QList<int> &areas)
{
    // One pattern takes 512 + 512 + 256 = 1280 characters. A two-input reply carries two patterns,
    // so tests join two of these into 2560.
    return list(from, 128, 4) + list(to, 128, 4) + list(areas, 128, 2);
}

Table rows(const QList<std::tuple<long, long, int>> &entries)
{
    Table table;
    for (const auto &entry : entries)
        table.append(EncoderSpeedArgs(std::get<0>(entry), std::get<1>(entry), std::get<2>(entry)));
    return table;
}

// Encoder input on, in the given layout, with eight default patterns.
void enable(GenerationRig &rig, bool fourInput)
{
    EncoderInputSetting *encoder = rig.settings.encoderInputSetting();
    encoder->setEnabled(true);
    encoder->setEncoder34Use(fourInput);
    // This replaces the whole vector, so a test that wants other patterns has to set them after
    // calling enable.
    encoder->setPatterns(QVector<Pattern>(8));
}
} // namespace

// The four encoder decoders of the VNQ generations.
class TestVnqEncoderDecoders : public QObject
{
    Q_OBJECT
private slots:
    void commentsStartThePatternsAfresh();
    void disabledGeneralKeepsItsFields();
    void generalTwoInput();
    void generalFourInput();
    void twoInputTables();
    void tablesOutsideTheirLayoutChangeNothing_data();
    void tablesOutsideTheirLayoutChangeNothing();
    void fourInputGrid();
    void patternsTheVectorLacks();
};

void TestVnqEncoderDecoders::commentsStartThePatternsAfresh()
{
    GenerationRig rig("VNQ 1");
    QVector<Pattern> before(8);
    // Patterns 0 and 3 are made to differ from new ones, so the comparisons below fail if the
    // decoder only fills in comments and leaves the rest.
    before[0].setType(EncoderInput);
    before[3].setSpeeds(rows({ { 1, 2, 3 } }));
    rig.settings.encoderInputSetting()->setPatterns(before);
    // Each comment is 128 characters wide: 6 of text and 122 of the fill byte 8. The decoder has
    // to remove the fill, as the expected comment is just the word.
    QByteArray data = "Pallet" + QByteArray(122, 0x08);
    data += QByteArray(7 * 128, 0x08);
    rig->onEncoderPatternCommentReadDone(data);

    const QVector<Pattern> patterns = rig.settings.encoderInputSetting()->patterns();
    QCOMPARE(patterns.size(), 8);
    Pattern expected;
    expected.setPatternComment("Pallet");
    QCOMPARE(patterns.at(0), expected);
    for (int index = 1; index < 8; ++index)
        QCOMPARE(patterns.at(index), Pattern());
    QCOMPARE(rig.recorder->count("encoderInputReady"), 1);
}

// Switched off, the input keeps every field its reply carries, and the comments read before
// it; a reply of the flag alone leaves everything else as it stands.
void TestVnqEncoderDecoders::disabledGeneralKeepsItsFields()
{
    GenerationRig rig("VNQ 2");
    EncoderInputSetting *encoder = rig.settings.encoderInputSetting();
    enable(rig, true);
    encoder->setErrorTolerance(7);
    QVector<Pattern> patterns = encoder->patterns();
    // The loop edits a local copy, which takes effect only through the setPatterns call after it.
    for (Pattern &pattern : patterns) {
        pattern.setPatternComment("note");
        pattern.setType(StaticInput);
    }
    encoder->setPatterns(patterns);
    // A reply one character long. The four-input flag, the tolerance of 7 and the pattern types
    // set above must survive it.
    rig->onGeneralEncoderInputSettingReadDone("0");
    QVERIFY(!encoder->enabled());
    QVERIFY(encoder->encoder34Use());
    QCOMPARE(encoder->errorTolerance(), 7);
    for (const Pattern &pattern : encoder->patterns())
        QCOMPARE(pattern.type(), StaticInput);

    General reply;
    // Only the enabled flag is cleared. The rest of the record stays complete, so its four-input
    // flag of 0, its tolerance of 5 and its speeds have to replace the values held.
    reply.head[0] = '0';
    reply.blocks[0][0] = 100;
    rig->onGeneralEncoderInputSettingReadDone(reply.text());
    QVERIFY(!encoder->enabled());
    QVERIFY(!encoder->encoder34Use());
    QCOMPARE(encoder->patternCount(), 8);
    QCOMPARE(encoder->encoderPulse(3), 13);
    QCOMPARE(encoder->errorTolerance(), 5);
    const QVector<Pattern> read = encoder->patterns();
    QCOMPARE(read.at(0).independ1_or_Static12_FromSpeed_2Input(), 100L);
    // Every pattern was StaticInput before the reply; type digit 2 at index 3 shows that the types
    // are taken over while the input is off.
    QCOMPARE(read.at(3).type(), EncoderInput);
    // A general reply keeps the pattern comments, whereas a comment reply resets the patterns.
    // Reading them in the opposite order would therefore lose the general fields.
    for (const Pattern &pattern : read)
        QCOMPARE(pattern.patternComment(), QString("note"));
    QCOMPARE(rig.recorder->count("encoderInputReady"), 2);
}

void TestVnqEncoderDecoders::generalTwoInput()
{
    GenerationRig rig("VNQ 3");
    enable(rig, false);
    General reply;
    // Pattern 0: speed check without independent check; pattern 1: neither; pattern 2: both.
    reply.blocks[0][0] = 100;
    // Indexes here count from 0, while the remark further down counts blocks from 1, so this is
    // its block 5. Pattern 0 has no independent check, so the 300 must not replace the 100 in the
    // shared pair.
    reply.blocks[4][0] = 300;
    reply.blocks[0][1] = 150;
    reply.blocks[1][1] = 250;
    // Pattern 2 has the independent check, so its shared from-speed comes from index 4 and not
    // from index 0, which still holds the absent marker.
    reply.blocks[4][2] = -500;
    reply.blocks[6][2] = -600;
    reply.blocks[10][2] = 42; // four-input limits are stored whatever the layout
    rig->onGeneralEncoderInputSettingReadDone(reply.text());

    const EncoderInputSetting *encoder = rig.settings.encoderInputSetting();
    QVERIFY(encoder->enabled());
    QVERIFY(!encoder->encoder34Use());
    QCOMPARE(encoder->patternCount(), 8);
    // The terminals, base line and second tolerance are stored although the reply selects the
    // two-input layout.
    QCOMPARE(encoder->encoder3Tarminal(), 1);
    QCOMPARE(encoder->encoder4Tarminal(), 2);
    QCOMPARE(encoder->baseLine(), 100);
    QCOMPARE(encoder->encoderPulse(3), 13);
    QCOMPARE(encoder->errorTolerance(), 5);
    QCOMPARE(encoder->errorTolerance34(), 6);

    const QVector<Pattern> patterns = encoder->patterns();
    QCOMPARE(patterns.at(3).type(), EncoderInput);
    QCOMPARE(patterns.at(1).staticArea(), 2);
    QVERIFY(patterns.at(0).checkSpeed());
    QVERIFY(patterns.at(2).checkIndepend());
    // Blocks 1 and 2 carry the shared pair without the independent check, blocks 5 and 6
    // with it; the other pair's value stays in the record held.
    QCOMPARE(patterns.at(0).independ1_or_Static12_FromSpeed_2Input(), 100L);
    QCOMPARE(patterns.at(1).independ1_or_Static12_FromSpeed_2Input(), 150L);
    QCOMPARE(patterns.at(1).independ1_or_Static12_ToSpeed_2Input(), 250L);
    // Block 2 still writes the four-input to-speed; block 1 leaves the from-speed.
    QCOMPARE(patterns.at(1).static1234_ToSpeed_4Input(), 250L);
    QCOMPARE(patterns.at(1).static1234_FromSpeed_4Input(), long(Pattern::DefaultLowSpeed));
    QCOMPARE(patterns.at(2).independ1_or_Static12_FromSpeed_2Input(), -500L);
    QCOMPARE(patterns.at(2).independ2_FromSpeed_2Input(), -600L);
    QCOMPARE(patterns.at(2).independ4_FromSpeed_4Input(), 42L);
}

void TestVnqEncoderDecoders::generalFourInput()
{
    GenerationRig rig("VNQ 4");
    enable(rig, true);
    General reply;
    reply.head[1] = '1';
    reply.angularChecks = "10000000";
    // Block b carries 10 * (b + 1), so a value names its block: 80 can only come from block 7.
    // Pattern 0 has no independent check, yet in this layout its encoder limits are stored all the
    // same.
    for (int block = 0; block < 12; ++block)
        reply.blocks[block][0] = 10 * (block + 1);
    rig->onGeneralEncoderInputSettingReadDone(reply.text());

    const Pattern pattern = rig.settings.encoderInputSetting()->patterns().at(0);
    QVERIFY(pattern.checkAngularSpeed());
    QCOMPARE(pattern.static1234_FromSpeed_4Input(), 10L);
    QCOMPARE(pattern.static1234_ToSpeed_4Input(), 20L);
    QCOMPARE(pattern.staticAngularFromSpeed_4Input(), 30);
    QCOMPARE(pattern.staticAngularToSpeed_4Input(), 40);
    QCOMPARE(pattern.independ1_FromSpeed_4Input(), 50L);
    QCOMPARE(pattern.independ2_ToSpeed_4Input(), 80L);
    QCOMPARE(pattern.independ4_ToSpeed_4Input(), 120L);
    // The two-input limits stay as they were.
    QCOMPARE(pattern.independ1_or_Static12_FromSpeed_2Input(), long(Pattern::DefaultLowSpeed));
}

void TestVnqEncoderDecoders::twoInputTables()
{
    GenerationRig rig("VNQ 5");
    enable(rig, false);
    // A speed marker leaves no gap; an area FF before the last area is its band's: no area,
    // as the sensor holds it. The second pattern of the reply has no values at all.
    rig->onEncoder2InputSettingReadDone(
        twoInputPattern({ 0x64, 0x7FFF, 0xC8 }, { 0xC8, 0x12C }, { 0xFF, 5 })
            + twoInputPattern({}, {}, {}),
        0);
    // The last argument is the index of the first pattern in the reply, so this one fills patterns
    // 6 and 7 and the one before filled 0 and 1.
    rig->onEncoder2InputSettingReadDone(
        twoInputPattern({ -10 }, {}, {}) + twoInputPattern({ 7, 8, 9 }, {}, { 1 }), 6);

    const QVector<Pattern> patterns = rig.settings.encoderInputSetting()->patterns();
    // The from-speeds 100, marker, 200 close up to 100, 200 and pair with the to-speeds 200, 300.
    // Areas keep their position, so the first band takes the FF and the second takes 5.
    QCOMPARE(patterns.at(0).speeds(), rows({ { 100, 200, Pattern::NoArea }, { 200, 300, 5 } }));
    // A pattern the reply gives no band holds none, as the sensor holds none.
    QCOMPARE(patterns.at(1).speeds(), Pattern::SpeedTable());
    // Bands beyond the areas have none; a speed the row lacks stays unset, as the sensor holds
    // it.
    QCOMPARE(patterns.at(6).speeds(), rows({ { -10, 0x7FFF, Pattern::NoArea } }));
    QCOMPARE(patterns.at(7).speeds(),
             rows({ { 7, 0x7FFF, 1 }, { 8, 0x7FFF, Pattern::NoArea },
                    { 9, 0x7FFF, Pattern::NoArea } }));
    QCOMPARE(rig.recorder->count("encoderInputReady"), 2);
}

void TestVnqEncoderDecoders::tablesOutsideTheirLayoutChangeNothing_data()
{
    // In each row fourInput equals twoInputReply, which is exactly the mismatch: the reply always
    // belongs to the other layout. The last two rows repeat this with the encoder switched off.
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("fourInput");
    QTest::addColumn<bool>("twoInputReply");
    QTest::newRow("two-input reply, four-input layout") << true << true << true;
    QTest::newRow("four-input reply, two-input layout") << true << false << false;
    QTest::newRow("two-input reply, four-input layout, encoder off") << false << true << true;
    QTest::newRow("four-input reply, two-input layout, encoder off") << false << false << false;
}

void TestVnqEncoderDecoders::tablesOutsideTheirLayoutChangeNothing()
{
    QFETCH(bool, enabled);
    QFETCH(bool, fourInput);
    QFETCH(bool, twoInputReply);
    GenerationRig rig("VNQ 5");
    enable(rig, fourInput);
    EncoderInputSetting *encoder = rig.settings.encoderInputSetting();
    encoder->setEnabled(enabled);
    const QVector<Pattern> before = encoder->patterns();
    // The lengths are right and each field holds a valid number (1111 or 11), so a decoder that
    // did not look at the layout would visibly change the patterns.
    if (twoInputReply)
        rig->onEncoder2InputSettingReadDone(QByteArray(2560, '1'), 0);
    else
        rig->onEncoder4InputSettingReadDone(QByteArray(4984, '1'), 0);
    QCOMPARE(encoder->patterns(), before);
    // The notification is still sent when the reply changes nothing, so whoever waits for it is
    // not left hanging.
    QCOMPARE(rig.recorder->count("encoderInputReady"), 1);
}

void TestVnqEncoderDecoders::fourInputGrid()
{
    GenerationRig rig("VNQ 5");
    enable(rig, true);
    // Order of the record: 128 to-speeds, 128 from-speeds, 15 angular from-speeds, 15 angular
    // to-speeds, then the area grid. The lists differ in length on purpose, leaving the third band
    // without a to-speed.
    QByteArray data = list({ 500, 400 }, 128, 4) + list({ 100, 200, 300 }, 128, 4)
        + list({ -90 }, 15, 4) + list({ 90, 180 }, 15, 4);
    // The grid travels row by row, 15 areas to a row. The largest value is 127 + 14 = 141 (8D),
    // which stays clear of the FF marker.
    for (int row = 0; row < 128; ++row) {
        for (int column = 0; column < 15; ++column)
            data += hex((row + column) % 200, 2);
    }
    QCOMPARE(data.size(), 4984);
    rig->onEncoder4InputSettingReadDone(data, 2);

    const Pattern pattern = rig.settings.encoderInputSetting()->patterns().at(2);
    // The to-speeds come first; the default row is overwritten in both columns.
    QCOMPARE(pattern.speeds4Input(), rows({ { 100, 500, 0 }, { 200, 400, 0 }, { 300, 2000, 0 } }));
    QCOMPARE(pattern.angularSpeeds4Input().at(0).fromSpeed(), -90L);
    QCOMPARE(pattern.angularSpeeds4Input().at(1).toSpeed(), 180L);
    // In memory the column comes first, grid[column][row], the reverse of the order in the reply.
    // A decoder that mixed up the two would fail the size checks or the sums below.
    const QList<QList<EncoderSpeedArgs>> grid = pattern.selectAreas4InputList();
    QVERIFY(grid.size() >= 15);
    for (int column = 0; column < 15; ++column) {
        QVERIFY(grid.at(column).size() >= 128);
        for (int row : { 0, 1, 64, 127 })
            QCOMPARE(grid.at(column).at(row).area(), (row + column) % 200);
    }
    // A four-input reply carries a single pattern, so the neighbour must still equal a new one.
    QCOMPARE(rig.settings.encoderInputSetting()->patterns().at(1), Pattern());

    // A reply without bands: the pattern holds none, not the band of a new pattern.
    rig->onEncoder4InputSettingReadDone(
        QByteArray("7FFF").repeated(2 * 128 + 2 * 15) + QByteArray("FF").repeated(128 * 15), 3);
    const Pattern empty = rig.settings.encoderInputSetting()->patterns().at(3);
    QCOMPARE(empty.speeds4Input(), Pattern::SpeedTable());
    QCOMPARE(empty.angularSpeeds4Input(), Pattern::SpeedTable());
}

void TestVnqEncoderDecoders::patternsTheVectorLacks()
{
    GenerationRig rig("VNQ 5");
    enable(rig, false);
    EncoderInputSetting *encoder = rig.settings.encoderInputSetting();
    encoder->setPatterns(QVector<Pattern>(3));
    // The reply covers patterns 2 and 3, but the vector ends at 2. The second half is dropped and
    // the vector does not grow.
    rig->onEncoder2InputSettingReadDone(
        twoInputPattern({ 1 }, {}, {}) + twoInputPattern({ 2 }, {}, {}), 2);
    QCOMPARE(encoder->patterns().size(), 3);
    QCOMPARE(encoder->patterns().at(2).speeds(), rows({ { 1, 0x7FFF, Pattern::NoArea } }));

    // The layout has to match here; otherwise the reply would be turned away for its layout and
    // the missing index 3 would not be tested.
    encoder->setEncoder34Use(true);
    const QVector<Pattern> before = encoder->patterns();
    rig->onEncoder4InputSettingReadDone(QByteArray(4984, '1'), 3);
    QCOMPARE(encoder->patterns(), before);
}

// The test class is declared in this source file, so the moc include below has to stay: it
// supplies the meta-object code that Q_OBJECT declares.
VAROLAN_TEST(TestVnqEncoderDecoders)
#include "tst_vnqencoderdecoders.moc"
