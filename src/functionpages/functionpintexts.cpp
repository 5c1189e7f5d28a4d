/*
 * Works out the signal text of each wire from the state of the controls. The list starts as not
 * connected, and the rules then write over it in sequence through PinTextRows: area inputs, dual
 * protection, EDM, interlock, encoder or muting, master/slave and last the auxiliary outputs.
 * Several rules claim the same wires, so the order of the steps decides the result and moving one
 * changes it. Nothing is stored between calls.
 */
#include "functionpintexts.h"

#include "wiring/hardwiredcable.h"

#include <QCoreApplication>

namespace FunctionPinTexts {
namespace {

// The input and inverted wire of each area input pair, A to E.
constexpr Wire pinTextInputs[5] = { InA, InB, InC, InD, InE };
// Parallel to the input wires and the keys: one pair index selects the matching entry in all three
// arrays.
constexpr Wire pinTextInverted[5]
    = { InAInverted, InBInverted, InCInverted, InDInverted, InEInverted };
const char *const pinTextInputKeys[5] = { "inA", "inB", "inC", "inD", "inE" };
enum Pair { PairA, PairB, PairC, PairD, PairE };

// Fixed input mode: a further input pair needs more areas than its threshold.
constexpr int fixedModePairThresholds[4] = { 2, 6, 20, 70 };

QString pinTextSignal(const char *key)
{
    return HardwiredCable::signalText(QLatin1String(key));
}

} // namespace

// The literals are only marked for translation here and looked up on each call, so the result
// follows the current language. An index out of range is clamped: -1 gives the text of A, 7 that
// of E.
QString invertedText(int pair)
{
    static const char *const texts[5] = { QT_TRANSLATE_NOOP("FunctionSelector", "IN_A(Inv)"),
                                          QT_TRANSLATE_NOOP("FunctionSelector", "IN_B(Inv)"),
                                          QT_TRANSLATE_NOOP("FunctionSelector", "IN_C(Inv)"),
                                          QT_TRANSLATE_NOOP("FunctionSelector", "IN_D(Inv)"),
                                          QT_TRANSLATE_NOOP("FunctionSelector", "IN_E(Inv)") };
    return QCoreApplication::translate("FunctionSelector", texts[qBound(0, pair, 4)]);
}

namespace {

// Writes into the caller's list by wire index. The list has to outlive this object and already
// hold WireCount entries, because assigning by index does not extend it.
class PinTextRows
{
public:
    explicit PinTextRows(QStringList &texts) : m_texts(texts) { }
    void set(Wire wire, const char *key) { m_texts[wire] = pinTextSignal(key); }
    void setText(Wire wire, const QString &text) { m_texts[wire] = text; }
    void pair(int pair)
    {
        set(pinTextInputs[pair], pinTextInputKeys[pair]);
        m_texts[pinTextInverted[pair]] = invertedText(pair);
    }
    void pairNotConnected(int pair)
    {
        set(pinTextInputs[pair], "nc");
        set(pinTextInverted[pair], "nc");
    }
    void pairSignals(int pair, const char *input, const char *inverted)
    {
        set(pinTextInputs[pair], input);
        set(pinTextInverted[pair], inverted);
    }

private:
    QStringList &m_texts;
};

// Counts the binary digits of a value: 5 is 101 and gives 3, while 0 gives 0.
int binaryDigits(int value)
{
    int digits = 0;
    for (; value > 0; value >>= 1)
        ++digits;
    return digits;
}

void pinTextAreaInputs(const Controls &c, PinTextRows &rows)
{
    // One area needs no selection, so pair A, set beforehand by texts, is taken off again.
    const int n = c.activeAreas;
    if (n == 1)
        rows.pairNotConnected(PairA);
    if (!c.fixedInputMode) {
        // Pair input mode: each pair doubles the areas the inputs select.
        const int thresholds[5] = { 0, 2, 4, 8, 16 };
        // With 5 areas, B (5 > 2) and C (5 > 4) are connected, but D (5 > 8) is not. The first
        // threshold is not read, as the loop starts at B.
        for (int pair = PairB; pair <= PairE; ++pair) {
            if (n > thresholds[pair])
                rows.pair(pair);
        }
        return;
    }
    // k counts the further pairs assigned so far and selects the threshold the next one must
    // exceed. With 25 areas and no muting, B, C and D are taken, k reaches 3, and E is left out
    // because 25 is not above 70.
    int k = 0;
    if (!(c.dualProtection && c.mutingOn)) {
        if (n > 2) {
            rows.pair(PairB);
            k = 1;
        }
        // Muting uses the wires of C and D for its own signals, so E follows B directly: 7 areas
        // with single protection give B and then E, as 7 > 6. With dual protection B is needed for
        // muting as well, and E comes first, from 3 areas on.
        if (!c.mutingOn) {
            if (n > fixedModePairThresholds[k]) {
                rows.pair(PairC);
                ++k;
            }
            if (n > fixedModePairThresholds[k]) {
                rows.pair(PairD);
                ++k;
            }
        }
    }
    if (n > fixedModePairThresholds[k])
        rows.pair(PairE);
}

// Replaces what the area inputs wrote. Pairs C and D carry the first two encoders, so patterns are
// selected through A, B and, for three digits, E.
void pinTextEncoder(const Controls &c, bool edm1, bool edm2, PinTextRows &rows)
{
    rows.pairNotConnected(PairA);
    rows.pairNotConnected(PairB);
    // The highest pattern index sets the number of inputs: 3 patterns give index 2, two digits,
    // and so A and B. One pattern needs none, and more than 8 also leave the pairs unset.
    switch (binaryDigits(qMax(c.patternCount - 1, 0))) {
    case 1:
        rows.pair(PairA);
        break;
    case 2:
        rows.pair(PairB);
        rows.pair(PairA);
        break;
    case 3:
        rows.pair(PairE);
        rows.pair(PairB);
        rows.pair(PairA);
        break;
    default:
        break;
    }
    rows.pairSignals(PairC, "encA1", "encA2");
    rows.pairSignals(PairD, "encB1", "encB2");
    // Without inputEUsed the EDM signals or nc overwrite pair E, even if the pattern selection has
    // just set it.
    if (c.inputEUsed) {
        rows.pair(PairE);
        // A combination value of 1 puts the encoder on pair E, 2 on the reset wires and 0 on pair
        // B. If encoders 3 and 4 have the same value, encoder 4 is written later and stays.
        if (!c.slave) {
            if (c.inputCombination3 == 1)
                rows.pairSignals(PairE, "encA3", "encB3");
            if (c.inputCombination4 == 1)
                rows.pairSignals(PairE, "encA4", "encB4");
        }
    } else {
        rows.set(InE, edm1 ? "edm1" : "nc");
        rows.set(InEInverted, edm2 ? "edm2" : "nc");
    }
    if (c.combinationInput2Used && !c.slave) {
        if (c.inputCombination3 == 2) {
            rows.set(Reset1, "encA3");
            rows.set(Reset2, "encB3");
        }
        if (c.inputCombination4 == 2) {
            rows.set(Reset1, "encA4");
            rows.set(Reset2, "encB4");
        }
    }
    // Runs after the pattern selection, so an encoder placed on pair B replaces the pattern input
    // there.
    if (!c.slave && c.encoder34Checked) {
        if (c.inputCombination3 == 0)
            rows.pairSignals(PairB, "encA3", "encB3");
        if (c.inputCombination4 == 0)
            rows.pairSignals(PairB, "encA4", "encB4");
    }
}

} // namespace

QStringList texts(const Controls &c)
{
    QStringList result;
    // Fills the list to full length first, so that each later write by index finds an entry.
    for (int wire = 0; wire < WireCount; ++wire)
        result << pinTextSignal("nc");
    PinTextRows rows(result);
    rows.set(Ossd1, "ossd1");
    rows.set(Ossd2, "ossd2");
    rows.set(Warning1, "warning1");
    rows.set(Warning2, "warning2");
    rows.pair(PairA);

    // With a single output edmOn is enough and edm1Group is ignored; the second channel of each
    // function needs dual protection.
    const bool edm1 = c.edmOn && (!c.dualProtection || c.edm1Group);
    const bool edm2 = c.edmOn && c.dualProtection && c.edm2Group;
    const bool mut1 = c.mutingOn && c.muting1;
    const bool mut2 = c.mutingOn && c.dualProtection && c.muting2;
    const bool il1 = c.interlockOn && c.interlock1;
    const bool il2 = c.interlockOn && c.dualProtection && c.interlock2;

    pinTextAreaInputs(c, rows);
    if (c.dualProtection) {
        rows.set(Warning1, "ossd3");
        rows.set(Warning2, "ossd4");
    }
    // Written after the area inputs, so EDM takes its wire even when pair E was connected.
    if (edm1)
        rows.set(InE, "edm1");
    if (edm2)
        rows.set(InEInverted, "edm2");
    // The interlock writes its reset wires only while muting is off; the muting signals below need
    // both the interlock and the encoder off.
    if (!c.mutingOn) {
        if (il1) {
            rows.set(Reset1, "reset1");
            if (c.auxiliaryDefined)
                rows.set(ResetRequest1, "resReq1");
        }
        if (il2) {
            rows.set(Reset2, "reset2");
            if (c.auxiliaryDefined)
                rows.set(ResetRequest2, "resReq2");
        }
    }
    if (c.encoderOn) {
        // The EDM states are passed on because the encoder step rewrites both wires of pair E.
        pinTextEncoder(c, edm1, edm2, rows);
    } else if (!c.interlockOn) {
        if (mut1) {
            rows.set(Reset1, "reset1");
            if (c.auxiliaryDefined)
                rows.set(ResetRequest1, "mutOut1");
            rows.pairSignals(PairD, "muting1", "muting2");
            rows.set(InC, "override1");
        }
        if (mut2) {
            rows.set(Reset2, "reset2");
            if (c.auxiliaryDefined)
                rows.set(ResetRequest2, "mutOut2");
            rows.pairSignals(PairB, "muting3", "muting4");
            rows.set(InCInverted, "override2");
        }
    }
    if (c.masterSlaveOn) {
        // Applies to master and slave alike when the own outputs are unused.
        if (!c.ownOutputsUsed) {
            for (Wire wire : { Ossd1, Ossd2, Warning1, Warning2, InE, Reset1, ResetRequest1 })
                rows.set(wire, "nc");
        }
        // A slave drops pairs A to D, including any encoder signals on them. InE is set again
        // here, so EDM 1 reappears on a slave even if the step above cleared it.
        if (c.slave) {
            for (int pair = PairA; pair <= PairD; ++pair)
                rows.pairNotConnected(pair);
            rows.set(InE, edm1 ? "edm1" : "nc");
            rows.set(InEInverted, edm2 ? "edm2" : "nc");
        }
    }
    // Comes last, so a chosen auxiliary output also replaces an nc left by unused own outputs. An
    // active interlock or muting channel keeps its wire, and selection 0 changes nothing.
    if (c.auxiliaryDefined) {
        if (!il1 && !mut1 && c.auxOutput1 > 0)
            rows.setText(ResetRequest1, c.auxOutput1Text);
        if (!il2 && !mut2 && c.auxOutput2 > 0)
            rows.setText(ResetRequest2, c.auxOutput2Text);
    }
    return result;
}

} // namespace FunctionPinTexts
