#include "decoderrig.h"
#include "settings/sensortypeinformation.h"
#include "testregistry.h"

#include <QtTest>

namespace {
constexpr int NoSpeed = 0x7FFF;
using Speeds = QMap<int, int>; // area -> speed; every other area 7FFF

QByteArray speedBlock(const Speeds &speeds)
{
    QByteArray block;
    for (int area = 0; area < 32; ++area)
        block += SafetyCommandGenerator::hexNumber(speeds.value(area, NoSpeed), 4);
    return block;
}

struct Pattern
{
    int checkSpeed = 0;
    int type = 0;
    int staticArea = 0xFF;
    Speeds low;
    Speeds high;
};

// An encoder reply of n patterns (8 with the input-E field).
QByteArray encoderReply(const QList<Pattern> &given, int n, const QByteArray &inputE = QByteArray())
{
    QList<Pattern> patterns = given;
    while (patterns.size() < n)
        patterns.append(Pattern());
    QByteArray data = "01" + inputE + "0064" + "00C8" + "0A";
    for (const Pattern &p : patterns)
        data += SafetyCommandGenerator::hexNumber(p.checkSpeed, 2);
    for (const Pattern &p : patterns)
        data += SafetyCommandGenerator::hexNumber(p.type, 2);
    for (const Pattern &p : patterns)
        data += SafetyCommandGenerator::hexNumber(p.staticArea, 2);
    for (const Pattern &p : patterns)
        data += speedBlock(p.low);
    for (const Pattern &p : patterns)
        data += speedBlock(p.high);
    return data;
}

using Row = QList<int>; // from, to, area

QList<Row> rowsOf(const EncoderPatternSetting &pattern)
{
    QList<Row> rows;
    for (const EncoderSpeedArgs &band : pattern.speeds())
        rows.append({ int(band.fromSpeed()), int(band.toSpeed()), band.area() });
    return rows;
}
} // namespace

class TestEncoderDecoders : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void disabledKeepsItsFields();
    void staticPattern();
    void bands_data();
    void bands();
    void builderPatternReadsBack();
    void extendedReply();
};

// Switched off, the input keeps the pulses, tolerance and patterns its reply carries; a reply
// of the flag alone leaves the defaults.
void TestEncoderDecoders::disabledKeepsItsFields()
{
    DecoderRig rig;
    EncoderInputSetting *encoder = rig.settings().encoderInputSetting();
    Pattern fixed;
    fixed.checkSpeed = 1;
    fixed.type = StaticInput;
    fixed.staticArea = 5;
    fixed.low = { { 5, 100 } };
    fixed.high = { { 5, 200 } };
    const QByteArray reply = "00" + encoderReply({ fixed }, 4).mid(2);
    QCOMPARE(reply.size(), 1060);
    emit rig.judge->encInputReadCommandDone(reply);
    QCOMPARE(encoderFields(*encoder), (QList<int> { 0, 100, 200, 10, 4 }));
    QCOMPARE(patternFields(encoder->patterns().at(0)),
             (QList<long> { StaticInput, 1, 5, 100, 200 }));
    QCOMPARE(rig.recorder.count("encoderInputReady"), 1);

    emit rig.judge->encInputReadCommandDone("00");
    EncoderInputSetting defaults(SensorTypeInformation::VN);
    defaults.setModel(SensorTypeInformation::VN);
    defaults.init();
    QCOMPARE(encoderFields(*encoder), encoderFields(defaults));
}

// A static pattern's area is the one its field names, and its band the cells of that area;
// cells of other areas are not the pattern's, and an area without a band keeps none (7FFF).
void TestEncoderDecoders::staticPattern()
{
    DecoderRig rig;
    Pattern fixed;
    fixed.checkSpeed = 1;
    fixed.type = StaticInput;
    fixed.staticArea = 9;
    fixed.low = { { 5, 100 }, { 9, 150 }, { 20, -30 } };
    fixed.high = { { 9, 250 }, { 17, 200 } };
    Pattern unused; // use type 0 consumes its tables
    unused.low = { { 1, 300 } };
    Pattern bandless;
    bandless.type = StaticInput;
    bandless.staticArea = 2;
    bandless.low = { { 1, -100 }, { 3, 100 } };
    bandless.high = { { 1, 100 }, { 3, 200 } };
    emit rig.judge->encInputReadCommandDone(encoderReply({ fixed, unused, bandless }, 4));

    const EncoderInputSetting *encoder = rig.settings().encoderInputSetting();
    QCOMPARE(encoderFields(*encoder), (QList<int> { 1, 100, 200, 10, 4 }));
    const QVector<EncoderPatternSetting> patterns = encoder->patterns();
    QCOMPARE(patternFields(patterns.at(0)), (QList<long> { StaticInput, 1, 9, 150, 250 }));
    QCOMPARE(int(patterns.at(1).type()), int(NotUsed));
    QCOMPARE(rowsOf(patterns.at(1)), rowsOf(EncoderPatternSetting()));
    QCOMPARE(patternFields(patterns.at(2)),
             (QList<long> { StaticInput, 0, 2, NoSpeed, NoSpeed }));
}

void TestEncoderDecoders::bands_data()
{
    QTest::addColumn<Speeds>("low");
    QTest::addColumn<Speeds>("high");
    QTest::addColumn<QList<Row>>("rows");
    QTest::newRow("two bands") << Speeds { { 3, -1000 }, { 1, 1000 } }
                               << Speeds { { 3, 0 }, { 1, 2000 } }
                               << QList<Row> { { -1000, 0, 3 }, { 1000, 2000, 1 } };
    // A band's two speeds are the cells of its area; an area with one of them holds a row with
    // the other unset (7FFF), as the sensor keeps it. Rows run by lower speed.
    QTest::newRow("highs at other areas")
        << Speeds { { 3, -1000 }, { 1, 1000 } } << Speeds { { 0, 2000 }, { 20, 0 } }
        << QList<Row> { { -1000, NoSpeed, 3 }, { 1000, NoSpeed, 1 }, { NoSpeed, 2000, 0 },
                        { NoSpeed, 0, 20 } };
    // Equal low speeds keep both areas, in area order.
    QTest::newRow("equal low speeds")
        << Speeds { { 6, 500 }, { 2, 500 }, { 4, -500 } }
        << Speeds { { 2, 900 }, { 6, 700 }, { 4, 500 } }
        << QList<Row> { { -500, 500, 4 }, { 500, 900, 2 }, { 500, 700, 6 } };
    QTest::newRow("more highs than bands")
        << Speeds { { 5, -100 } } << Speeds { { 9, 300 }, { 1, 50 } }
        << QList<Row> { { -100, NoSpeed, 5 }, { NoSpeed, 50, 1 }, { NoSpeed, 300, 9 } };
    QTest::newRow("band without high speed")
        << Speeds { { 7, -20 } } << Speeds() << QList<Row> { { -20, NoSpeed, 7 } };
    QTest::newRow("high speed alone")
        << Speeds() << Speeds { { 3, 100 } } << QList<Row> { { NoSpeed, 100, 3 } };
    // No speed at all: the pattern holds no band, as the sensor holds none.
    QTest::newRow("no band") << Speeds() << Speeds() << QList<Row>();
}

void TestEncoderDecoders::bands()
{
    QFETCH(Speeds, low);
    QFETCH(Speeds, high);
    DecoderRig rig;
    Pattern bands;
    bands.type = EncoderInput;
    bands.low = low;
    bands.high = high;
    emit rig.judge->encInputReadCommandDone(encoderReply({ Pattern(), bands }, 4));
    QTEST(rowsOf(rig.settings().encoderInputSetting()->patterns().at(1)), "rows");
}

// A pattern as the editor makes it (ordered bands, areas in any order) survives its own payload.
void TestEncoderDecoders::builderPatternReadsBack()
{
    DecoderRig rig;
    EncoderInputSetting *encoder = rig.settings().encoderInputSetting();
    encoder->setEnabled(true);
    EncoderPatternSetting bands(nullptr, UseType::EncoderInput);
    const QVector<EncoderSpeedArgs> table
        = { EncoderSpeedArgs(-2000, -501, 7), EncoderSpeedArgs(-500, 0, 2),
            EncoderSpeedArgs(1, 1500, 30) };
    bands.setSpeeds(table);
    encoder->setPatterns({ EncoderPatternSetting(), bands });
    const QByteArray payload = rig.protocol.commandGenerator()->writeCommand(
        SafetyCommandGenerator::EncoderInput, &rig.settings(), {}, true);
    QCOMPARE(payload.size(), 6 + 1060);

    encoder->init();
    emit rig.judge->encInputReadCommandDone(payload.mid(6));
    QCOMPARE(rowsOf(encoder->patterns().at(1)), rowsOf(bands));
}

void TestEncoderDecoders::extendedReply()
{
    DecoderRig rig;
    Pattern fixed;
    fixed.type = StaticInput;
    fixed.staticArea = 4;
    fixed.low = { { 4, -50 } };
    fixed.high = { { 4, 50 } };
    QList<Pattern> patterns
        = { Pattern(), Pattern(), Pattern(), Pattern(), Pattern(), Pattern(), Pattern(), fixed };
    const QByteArray reply = encoderReply(patterns, 8, "01");
    QCOMPARE(reply.size(), 2110);
    emit rig.judge->extendedEncoderReadCommandDone(reply);
    const EncoderInputSetting *encoder = rig.settings().encoderInputSetting();
    QVERIFY(encoder->inputEEnabled());
    QCOMPARE(encoder->encoderPulse(0), 100);
    QCOMPARE(encoder->patterns().size(), 8);
    QCOMPARE(encoder->patterns().at(7).staticArea(), 4);
    QCOMPARE(encoder->patterns().at(7).independ1_or_Static12_FromSpeed_2Input(), -50L);
    QCOMPARE(rig.recorder.count("encoderInputReady"), 1);
}

VAROLAN_TEST(TestEncoderDecoders)
#include "tst_encoderdecoders.moc"
