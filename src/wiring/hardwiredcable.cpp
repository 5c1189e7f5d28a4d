/*
 * Describes the wires of a cable and the signals they can carry. A wire names its signal by key,
 * and signalText turns such a key into the display text by searching the signal table.
 */
#include "hardwiredcable.h"

namespace HardwiredCable {

const SignalText Signals[SignalCount] = {
    { "edm1", "EDM1" },
    { "edm2", "EDM2" },
    { "nc", "NC" },
    { "muting1", "MUTING1" },
    { "muting2", "MUTING2" },
    { "muting3", "MUTING3" },
    { "muting4", "MUTING4" },
    { "mutOut1", "Muting Output1" },
    { "mutOut2", "Muting Output2" },
    { "resReq1", "Reset Request1" },
    { "resReq2", "Reset Request2" },
    { "encA1", "ENC1_A" },
    { "encA2", "ENC2_A" },
    { "encA3", "ENC3_A" },
    { "encA4", "ENC4_A" },
    { "encB1", "ENC1_B" },
    { "encB2", "ENC2_B" },
    { "encB3", "ENC3_B" },
    { "encB4", "ENC4_B" },
    { "reset1", "RESET1" },
    { "reset2", "RESET2" },
    { "override1", "OVERRIDE1" },
    { "override2", "OVERRIDE2" },
    { "warning1", "WARNING1" },
    { "warning2", "WARNING2" },
    { "ossd1", "OSSD1" },
    { "ossd2", "OSSD2" },
    { "ossd3", "OSSD3" },
    { "ossd4", "OSSD4" },
    { "inA", "IN_A" },
    { "inB", "IN_B" },
    { "inC", "IN_C" },
    { "inD", "IN_D" },
    { "inE", "IN_E" },
};

// An entry has either a signal key and -1, or a null key and a number from 0 to 4, as
// "purpleBlack" has 0. A key used here must also stand in Signals, or signalText finds no text for
// it.
const Wire Wires[WireCount] = {
    { "red", "ossd1", -1 },          { "yellow", "ossd2", -1 },
    { "redBlack", "warning1", -1 },  { "yellowBlack", "warning2", -1 },
    { "purple", "inA", -1 },         { "gray", "inB", -1 },
    { "white", "inC", -1 },          { "pink", "inD", -1 },
    { "green", "inE", -1 },          { "purpleBlack", nullptr, 0 },
    { "grayBlack", nullptr, 1 },     { "whiteBlack", nullptr, 2 },
    { "pinkBlack", nullptr, 3 },     { "greenBlack", nullptr, 4 },
    { "yellowGreen", "reset1", -1 }, { "yellowBlue", "reset2", -1 },
    { "orange", "resReq1", -1 },     { "orangeBlack", "resReq2", -1 },
};

QString signalText(const QString &key)
{
    for (const SignalText &signal : Signals) {
        // The match is exact and case-sensitive: "mutOut1" gives "Muting Output1", while "mutout1"
        // falls through to the null string.
        if (key == QLatin1String(signal.key))
            return QString::fromLatin1(signal.text);
    }
    return QString();
}

} // namespace HardwiredCable
