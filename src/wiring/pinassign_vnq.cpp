#include "pinassign_vnq.h"

#include "settings/safetysensorsettings.h"

using namespace SafetyData;

PinAssign_VNQ::PinAssign_VNQ(QTableWidget *table, QObject *parent) : PinAssign_VN(table, parent)
{ }

QString PinAssign_VNQ::invertedText(int pair)
{
    switch (pair) {
    case 0:
        return tr("IN_A(Inv)");
    case 1:
        return tr("IN_B(Inv)");
    case 2:
        return tr("IN_C(Inv)");
    case 3:
        return tr("IN_D(Inv)");
    default:
        return tr("IN_E(Inv)");
    }
}

void PinAssign_VNQ::setEncoderTerminal(int terminal, const char *keyA, const char *keyB)
{
    // The terminal is the input pair the encoder takes: B, E or the reset inputs.
    static const int terminalRows[3][2] = { { 5, 10 }, { 8, 13 }, { 14, 15 } };
    if (terminal < 0 || terminal > 2)
        return;
    setSignal(terminalRows[terminal][0], keyA);
    setSignal(terminalRows[terminal][1], keyB);
}

void PinAssign_VNQ::updateEncoderRows(SafetySensorSettings *settings)
{
    const EncoderInputSetting *encoder = settings->encoderInputSetting();
    if (!encoder || !encoder->enabled())
        return;
    setSignal(6, "encA1");
    setSignal(11, "encA2");
    setSignal(7, "encB1");
    setSignal(12, "encB2");
    if (encoder->encoder34Use()) {
        setEncoderTerminal(encoder->encoder3Tarminal(), "encA3", "encB3");
        setEncoderTerminal(encoder->encoder4Tarminal(), "encA4", "encB4");
    }
    const int patterns = encoder->patterns().size();
    setPair(0, patterns != 1, invertedText(0));
    setPair(1, patterns > 2, invertedText(1));
    setPair(4, patterns > 4, invertedText(4));
}

void PinAssign_VNQ::updateInputRows(SafetySensorSettings *settings)
{
    const SensingSetting *sensing = settings->sensingSetting();
    if (!sensing)
        return;
    if (sensing->inputModeType() == SensingSetting::PairInputMode) {
        PinAssign_VN::updateInputRows(settings);
        return;
    }
    // Fixed input mode: B above 2, C above 6, D above 20 and E above 70 areas; a B or C pair
    // whose wire another function took moves to the E wires.
    const int areas = sensing->activeAreas();
    setPair(0, areas != 1, invertedText(0));
    // Whether a pair moves depends on what the rules before this one took.
    const int bPair = isAssigned(5) ? 4 : 1;
    if (areas > 2)
        setPair(bPair, true, invertedText(bPair));
    else
        setPair(1, false, QString());
    const int cPair = isAssigned(6) ? 4 : 2;
    if (areas > 6)
        setPair(cPair, true, invertedText(cPair));
    else
        setPair(2, false, QString());
    setPair(3, areas > 20, invertedText(3));
    setPair(4, areas > 70, invertedText(4));
}
