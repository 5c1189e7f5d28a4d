/*
 * Holds the fixed pairs of connector pin and signal text for interlock, muting and encoders. The
 * texts are only marked for translation here, so the user of a table has to translate them in the
 * context named beside them.
 */
#include "connectorpins.h"

#include <QtGlobal>

namespace ConnectorPins {

const PinText Interlock[2][2] = {
    { { 7, QT_TRANSLATE_NOOP("PinAssign_RTV", "RESET1") },
      { 11, QT_TRANSLATE_NOOP("PinAssign_RTV", "RES_REQ1") } },
    { { 8, QT_TRANSLATE_NOOP("PinAssign_RTV", "RESET2") },
      { 12, QT_TRANSLATE_NOOP("PinAssign_RTV", "RES_REQ2") } },
};

// The two rows share no pin, but pins 3 to 6 are also those of Encoder12, and 7 to 10 those of
// Encoder34.
const PinText Muting[2][5] = {
    { { 3, QT_TRANSLATE_NOOP("PinAssign_RTV", "P1_MUT_IN1") },
      { 4, QT_TRANSLATE_NOOP("PinAssign_RTV", "P1_MUT_IN2") },
      { 7, QT_TRANSLATE_NOOP("PinAssign_RTV", "RESET1") },
      { 9, QT_TRANSLATE_NOOP("PinAssign_RTV", "OVERRIDE1") },
      { 11, QT_TRANSLATE_NOOP("PinAssign_RTV", "MUT_OUT1") } },
    { { 5, QT_TRANSLATE_NOOP("PinAssign_RTV", "P2_MUT_IN1") },
      { 6, QT_TRANSLATE_NOOP("PinAssign_RTV", "P2_MUT_IN2") },
      { 8, QT_TRANSLATE_NOOP("PinAssign_RTV", "RESET2") },
      { 10, QT_TRANSLATE_NOOP("PinAssign_RTV", "OVERRIDE2") },
      { 12, QT_TRANSLATE_NOOP("PinAssign_RTV", "MUT_OUT2") } },
};

const PinText Encoder12[4] = {
    { 3, QT_TRANSLATE_NOOP("PinAssign_RTV", "ENC1_A") },
    { 4, QT_TRANSLATE_NOOP("PinAssign_RTV", "ENC1_B") },
    { 5, QT_TRANSLATE_NOOP("PinAssign_RTV", "ENC2_A") },
    { 6, QT_TRANSLATE_NOOP("PinAssign_RTV", "ENC2_B") },
};

// The context differs from the tables above; a lookup under PinAssign_RTV would not match these
// entries.
const PinText Encoder34[4] = {
    { 7, QT_TRANSLATE_NOOP("PinAssign_RTVQ", "ENC3_A") },
    { 8, QT_TRANSLATE_NOOP("PinAssign_RTVQ", "ENC3_B") },
    { 9, QT_TRANSLATE_NOOP("PinAssign_RTVQ", "ENC4_A") },
    { 10, QT_TRANSLATE_NOOP("PinAssign_RTVQ", "ENC4_B") },
};

} // namespace ConnectorPins
