#ifndef PATTERNCOUNTLIMITS_H
#define PATTERNCOUNTLIMITS_H

class EncoderInputSetting;
class MasterSlaveSetting;

// How many encoder patterns the area switching inputs of a sensor can select.
namespace PatternCountLimits {

// Inputs A, B and E select up to eight patterns. Encoders 3 and 4 in use take input E or the
// reset input, which leaves four; one of them on input B leaves input A alone, two patterns.
int selectedBy(bool encoders34Used, bool encoder34OnInputB);

// VNQ: inputs A, B and E select up to eight patterns. Encoders 3 and 4 in use take input E or
// the reset input, which leaves four; one of them on input B leaves a master input A alone, two
// patterns. A slave switches as its master does, its own inputs free. With the encoder input
// off the encoders take no input, and the sensor keeps the count it had.
int vnqMaximum(const EncoderInputSetting &encoder, const MasterSlaveSetting *masterSlave);

} // namespace PatternCountLimits

#endif // PATTERNCOUNTLIMITS_H
