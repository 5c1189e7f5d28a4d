#include "patterncountlimits.h"

#include "settings/encoderinputsetting.h"
#include "settings/masterslavesetting.h"

int PatternCountLimits::vnqMaximum(const EncoderInputSetting &encoder,
                                   const MasterSlaveSetting *masterSlave)
{
    if (!encoder.enabled() || !encoder.encoder34Use())
        return EncoderInputSetting::ENCODER_PATTERN_EXTENDED_SIZE;
    const bool onInputB = encoder.encoder3Tarminal() == EncoderInputSetting::USE_INPUT_B
        || encoder.encoder4Tarminal() == EncoderInputSetting::USE_INPUT_B;
    const bool slave = masterSlave && masterSlave->enabled() && !masterSlave->isMaster();
    return onInputB && !slave ? 2 : int(EncoderInputSetting::ENCODER_PATTERN_SIZE);
}
