/*
 * Compares the texts of the 18 wires with a full expected row for each state of the controls. The
 * state is a plain struct, so no page or catalogue takes part. Many rows build on the one before:
 * a struct is changed step by step and copied into each row, and a fresh one starts where a new
 * function is looked at.
 */
#include "functionpages/functionpintexts.h"
#include "testregistry.h"

#include <QtTest>

using FunctionPinTexts::Controls;
Q_DECLARE_METATYPE(Controls)

namespace {
// The 18 wires in order: OSSD1, OSSD2, warning 1 and 2, IN_A to IN_E, their inverted wires,
// reset 1 and 2, reset request 1 and 2.
QStringList pinTextRow(const char *texts)
{
    // Commas part the wires, so a row needs exactly 18 entries and no comma inside a text.
    return QString::fromLatin1(texts).split(QLatin1Char(','));
}

const char *const pinTextsAllOff = "OSSD1,OSSD2,WARNING1,WARNING2,NC,NC,NC,NC,NC,"
                                   "NC,NC,NC,NC,NC,NC,NC,NC,NC";
} // namespace

class TestFunctionPinTexts : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void wiresFollowTheControls_data();
    void wiresFollowTheControls();
};

void TestFunctionPinTexts::wiresFollowTheControls_data()
{
    QTest::addColumn<Controls>("controls");
    QTest::addColumn<QStringList>("texts");
    Controls c;
    QTest::newRow("everything off") << c << pinTextRow(pinTextsAllOff);

    // Five areas take three input pairs, IN_A to IN_C with their inverted wires; the other inputs
    // read NC.
    c.activeAreas = 5;
    QTest::newRow("pair mode, 5 areas")
        << c
        << pinTextRow("OSSD1,OSSD2,WARNING1,WARNING2,IN_A,IN_B,IN_C,NC,NC,"
                      "IN_A(Inv),IN_B(Inv),IN_C(Inv),NC,NC,NC,NC,NC,NC");

    c.fixedInputMode = true;
    c.activeAreas = 7;
    QTest::newRow("fixed mode, 7 areas")
        << c
        << pinTextRow("OSSD1,OSSD2,WARNING1,WARNING2,IN_A,IN_B,IN_C,NC,NC,"
                      "IN_A(Inv),IN_B(Inv),IN_C(Inv),NC,NC,NC,NC,NC,NC");
    // The fixed mode takes a fourth pair at 21 areas and a fifth at 71.
    c.activeAreas = 21;
    QTest::newRow("fixed mode, 21 areas")
        << c
        << pinTextRow("OSSD1,OSSD2,WARNING1,WARNING2,IN_A,IN_B,IN_C,IN_D,NC,"
                      "IN_A(Inv),IN_B(Inv),IN_C(Inv),IN_D(Inv),NC,NC,NC,NC,NC");
    c.activeAreas = 71;
    QTest::newRow("fixed mode, 71 areas")
        << c
        << pinTextRow("OSSD1,OSSD2,WARNING1,WARNING2,IN_A,IN_B,IN_C,IN_D,IN_E,"
                      "IN_A(Inv),IN_B(Inv),IN_C(Inv),IN_D(Inv),IN_E(Inv),NC,NC,NC,NC");
    c.activeAreas = 7;
    // Seven areas still take three pairs, but muting uses the wires of C and D, so the third pair
    // moves to E.
    c.mutingOn = true;
    c.muting1 = true;
    c.auxiliaryDefined = true;
    QTest::newRow("fixed mode, 7 areas, muting")
        << c
        << pinTextRow("OSSD1,OSSD2,WARNING1,WARNING2,IN_A,IN_B,OVERRIDE1,MUTING1,IN_E,"
                      "IN_A(Inv),IN_B(Inv),NC,MUTING2,IN_E(Inv),RESET1,NC,Muting Output1,NC");

    Controls il;
    il.auxiliaryDefined = true;
    il.interlockOn = true;
    il.interlock1 = true;
    QTest::newRow("interlock 1") << il
                                 << pinTextRow("OSSD1,OSSD2,WARNING1,WARNING2,NC,NC,NC,NC,NC,"
                                               "NC,NC,NC,NC,NC,RESET1,NC,Reset Request1,NC");
    // Both functions together expect the row of everything off, so neither the reset nor an output
    // text may remain.
    il.mutingOn = true;
    il.muting1 = true;
    QTest::newRow("interlock 1 and muting") << il << pinTextRow(pinTextsAllOff);

    // The caller supplies the output texts. Without muting or interlock they appear on the last
    // two wires as given.
    Controls aux;
    aux.auxiliaryDefined = true;
    aux.auxOutput1 = 2;
    aux.auxOutput1Text = QStringLiteral("Window contamination error");
    aux.auxOutput2 = 3;
    aux.auxOutput2Text = QStringLiteral("Window contamination warning");
    QTest::newRow("auxiliary output 1 at 2, single protection")
        << aux
        << pinTextRow("OSSD1,OSSD2,WARNING1,WARNING2,NC,NC,NC,NC,NC,NC,NC,NC,NC,NC,NC,NC,"
                      "Window contamination error,Window contamination warning");

    Controls encoder;
    encoder.encoderOn = true;
    encoder.patternCount = 8;
    encoder.inputEUsed = true;
    encoder.activeAreas = 32;
    QTest::newRow("encoder, 8 patterns")
        << encoder
        << pinTextRow("OSSD1,OSSD2,WARNING1,WARNING2,IN_A,IN_B,ENC1_A,ENC1_B,IN_E,"
                      "IN_A(Inv),IN_B(Inv),ENC2_A,ENC2_B,IN_E(Inv),NC,NC,NC,NC");
    encoder.patternCount = 16;
    // With input E free, EDM1 takes its wire.
    encoder.inputEUsed = false;
    encoder.edmOn = true;
    QTest::newRow("encoder, 16 patterns, EDM")
        << encoder
        << pinTextRow("OSSD1,OSSD2,WARNING1,WARNING2,NC,NC,ENC1_A,ENC1_B,EDM1,"
                      "NC,NC,ENC2_A,ENC2_B,NC,NC,NC,NC,NC");
    encoder.patternCount = 8;
    encoder.inputEUsed = true;
    encoder.encoder34Checked = true;
    // edmOn is still true from the row above, yet encoder 3 has the E wire and EDM1 does not
    // appear. Combination 1 puts encoder 3 on the E pair, combination 2 puts encoder 4 on the
    // reset wires.
    encoder.combinationInput2Used = true;
    encoder.inputCombination3 = 1;
    encoder.inputCombination4 = 2;
    QTest::newRow("encoders 3 and 4 on the E and reset wires")
        << encoder
        << pinTextRow("OSSD1,OSSD2,WARNING1,WARNING2,IN_A,IN_B,ENC1_A,ENC1_B,ENC3_A,"
                      "IN_A(Inv),IN_B(Inv),ENC2_A,ENC2_B,ENC3_B,ENC4_A,ENC4_B,NC,NC");

    Controls slave;
    slave.masterSlaveOn = true;
    slave.slave = true;
    // Such a slave drives none of the first four wires, and the 32 areas name no input wire. EDM1
    // and EDM2 share the E pair.
    slave.ownOutputsUsed = false;
    slave.dualProtection = true;
    slave.edmOn = true;
    slave.edm1Group = true;
    slave.edm2Group = true;
    slave.activeAreas = 32;
    slave.auxiliaryDefined = true;
    slave.auxOutput1 = 1;
    slave.auxOutput1Text = QStringLiteral("Error");
    QTest::newRow("slave without own outputs, both EDM groups")
        << slave << pinTextRow("NC,NC,NC,NC,NC,NC,NC,NC,EDM1,NC,NC,NC,NC,EDM2,NC,NC,Error,NC");
}

void TestFunctionPinTexts::wiresFollowTheControls()
{
    QFETCH(Controls, controls);
    QFETCH(QStringList, texts);
    QCOMPARE(FunctionPinTexts::texts(controls), texts);
}

VAROLAN_TEST(TestFunctionPinTexts)
#include "tst_functionpintexts.moc"
