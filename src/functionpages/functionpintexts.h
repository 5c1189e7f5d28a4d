#ifndef FUNCTIONPINTEXTS_H
#define FUNCTIONPINTEXTS_H

#include <QString>
#include <QStringList>

// The signal on each of the 18 wires of the hard-wired cable while the functions are being
// edited, from the state of the function page's controls. Unlike the wire table of a finished
// configuration, a later rule overwrites an earlier one.
namespace FunctionPinTexts {

enum Wire {
    Ossd1,
    Ossd2,
    Warning1,
    Warning2,
    InA,
    InB,
    InC,
    InD,
    InE,
    InAInverted,
    InBInverted,
    InCInverted,
    InDInverted,
    InEInverted,
    Reset1,
    Reset2,
    ResetRequest1,
    ResetRequest2,
    WireCount
};

struct Controls
{
    bool dualProtection = false;
    int activeAreas = 1;
    bool fixedInputMode = false;
    bool auxiliaryDefined = false;
    int auxOutput1 = 0;
    int auxOutput2 = 0;
    QString auxOutput1Text;
    QString auxOutput2Text;

    bool edmOn = false;
    bool mutingOn = false;
    bool interlockOn = false;
    bool encoderOn = false;
    bool masterSlaveOn = false;

    bool edm1Group = false;
    bool edm2Group = false;
    bool muting1 = false;
    bool muting2 = false;
    bool interlock1 = false;
    bool interlock2 = false;

    bool ownOutputsUsed = true;
    bool slave = false;

    int patternCount = 0;
    bool inputEUsed = false;
    int inputCombination3 = 0;
    int inputCombination4 = 0;
    bool combinationInput2Used = false;
    bool encoder34Checked = false;
};

// The translated text of an inverted area input (pair 0 = A to 4 = E).
QString invertedText(int pair);

// The 18 texts in wire order.
QStringList texts(const Controls &controls);

} // namespace FunctionPinTexts

#endif // FUNCTIONPINTEXTS_H
