/*
 * Reduces the encoder and master/slave settings to two flags in vnqMaximum, from which selectedBy
 * looks up the pattern count.
 */
#include "patterncountlimits.h"

#include "settings/encoderinputsetting.h"
#include "settings/masterslavesetting.h"

namespace {
// The patterns the inputs select, by what encoders 3 and 4 take of them.
enum EncoderInputs { NoInput, InputEOrReset, InputB };
// Indexed by EncoderInputs, so the two lists must keep the same order.
constexpr int SelectedPatterns[] = { EncoderInputSetting::ENCODER_PATTERN_EXTENDED_SIZE,
                                     EncoderInputSetting::ENCODER_PATTERN_SIZE, 2 };
} // namespace

int PatternCountLimits::selectedBy(bool encoders34Used, bool encoder34OnInputB)
{
    // Input B matters only while encoders 3 and 4 are used: (false, true) still gives the extended
    // size.
    const EncoderInputs taken
        = !encoders34Used ? NoInput : (encoder34OnInputB ? InputB : InputEOrReset);
    return SelectedPatterns[taken];
}

int PatternCountLimits::vnqMaximum(const EncoderInputSetting &encoder,
                                   const MasterSlaveSetting *masterSlave)
{
    const bool onInputB = encoder.encoder3Tarminal() == EncoderInputSetting::USE_INPUT_B
        || encoder.encoder4Tarminal() == EncoderInputSetting::USE_INPUT_B;
    // Without master/slave settings the sensor is no slave, so input B still limits it.
    const bool slave = masterSlave && masterSlave->enabled() && !masterSlave->isMaster();
    return selectedBy(encoder.enabled() && encoder.encoder34Use(), onInputB && !slave);
}
