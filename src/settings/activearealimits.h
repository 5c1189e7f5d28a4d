#ifndef ACTIVEAREALIMITS_H
#define ACTIVEAREALIMITS_H

namespace SafetyData {
class SafetySensorSettings;
}

// How many areas the area switching inputs can select, and how many inputs a count of areas
// takes, for the two area input modes.
namespace ActiveAreaLimits {

// The fewest and the most areas a configuration holds.
constexpr int SmallestAreaCount = 1;
constexpr int LargestAreaCount = 128;

// The functions that take area switching inputs away (or, for the encoder, free the count).
struct InputUse
{
    bool encoderMaximumCheck = false; // the model lets an encoder configuration use 128 areas
    bool encoderUsed = false;
    bool edmUsed = false;
    bool mutingUsed = false;
    bool dualProtection = false;
};

// The functions of a configuration that take area switching inputs.
InputUse inputUseOf(const SafetyData::SafetySensorSettings &settings, bool encoderMaximumCheck);
// The most areas a configuration can switch between in its input mode.
int maximumOf(const SafetyData::SafetySensorSettings &settings, bool encoderMaximumCheck);

// Pair input mode: each area has its own input pair.
int pairModeMaximum(const InputUse &use);
// Fixed input mode: the number of inputs left for area switching, and the areas they select.
int fixedModeFreeInputs(const InputUse &use);
int fixedModeMaximum(const InputUse &use);
// The inputs a fixed-mode count of areas needs (half of them switched on per area); 0 for one
// area or less.
int fixedModeInputCount(int areaCount);

} // namespace ActiveAreaLimits

#endif // ACTIVEAREALIMITS_H
