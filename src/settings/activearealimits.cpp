/*
 * Works out area limits from small tables. inputUseOf reduces the settings to a few flags, and
 * maximumOf passes them to the calculation for the configured input mode. In fixed mode the flags
 * give the free inputs, and these give the area count; fixedModeInputCount reads the same table
 * the other way.
 */
#include "activearealimits.h"

#include "safetysensorsettings.h"

#include <algorithm>

namespace ActiveAreaLimits {
namespace {

// Null entries are skipped, and an empty list counts as not in use.
template<class List> bool anyEntryEnabled(const List &entries)
{
    return std::any_of(entries.cbegin(), entries.cend(),
                       [](const auto *entry) { return entry && entry->enabled(); });
}

// Pair input mode: the first row whose functions are all in use gives the maximum.
struct PairModeLimit
{
    bool needsEncoder; // also needs the model's encoder maximum check
    bool needsMuting;
    bool needsDualProtection;
    bool needsEdm;
    int maximum;
};
// Order matters, as the first match wins: the encoder row outranks all others, and muting with
// dual protection (2) must precede muting alone (4). Muting with EDM but no dual protection gives
// 4, since the EDM row comes later. The last row needs nothing and catches the rest.
constexpr PairModeLimit pairModeLimits[] = {
    { true, false, false, false, 128 }, { false, true, true, false, 2 },
    { false, true, false, false, 4 },   { false, false, false, true, 16 },
    { false, false, false, false, 32 },
};

// Fixed input mode: inputs n select C(n, n/2) areas, capped at 128.
struct FixedModeInputs
{
    int inputs;
    int areas;
};
// Both columns must rise, because both lookups rely on it. Eight inputs give C(8, 4) = 70; ten
// would give 252, hence the cap.
constexpr FixedModeInputs fixedModeInputTable[] = {
    { 0, 1 }, { 2, 2 }, { 4, 6 }, { 6, 20 }, { 8, 70 }, { 10, LargestAreaCount },
};

// Fixed input mode: the inputs muting and EDM leave; dualProtection -1 is either.
struct FixedModeFreeInputs
{
    bool muting;
    bool edm;
    int dualProtection;
    int inputs;
};
// Covers each combination of the three flags once, so row order is free. EDM takes 2 of the 10
// inputs and muting 4; dual protection takes 2 more, but only together with muting.
constexpr FixedModeFreeInputs fixedModeFreeInputTable[] = {
    { false, false, -1, 10 }, { false, true, -1, 8 }, { true, false, 0, 6 },
    { true, false, 1, 4 },    { true, true, 0, 4 },   { true, true, 1, 2 },
};

} // namespace

InputUse inputUseOf(const SafetyData::SafetySensorSettings &settings, bool encoderMaximumCheck)
{
    InputUse use;
    use.encoderMaximumCheck = encoderMaximumCheck;
    use.encoderUsed = settings.encoderInputSetting() && settings.encoderInputSetting()->enabled();
    use.edmUsed = anyEntryEnabled(settings.edmSettings());
    use.mutingUsed = anyEntryEnabled(settings.mutingSettings());
    use.dualProtection
        = settings.auxiliarySetting() && settings.auxiliarySetting()->dualProtectionEnabled();
    return use;
}

int maximumOf(const SafetyData::SafetySensorSettings &settings, bool encoderMaximumCheck)
{
    const InputUse use = inputUseOf(settings, encoderMaximumCheck);
    const SensingSetting *sensing = settings.sensingSetting();
    // Without a sensing setting, pair mode applies.
    return sensing && sensing->inputModeType() == SensingSetting::FixedInputMode
        ? fixedModeMaximum(use)
        : pairModeMaximum(use);
}

int pairModeMaximum(const InputUse &use)
{
    for (const PairModeLimit &row : pairModeLimits) {
        // The encoder counts only when it is in use and the model check is on.
        if (row.needsEncoder && !(use.encoderMaximumCheck && use.encoderUsed))
            continue;
        if ((row.needsMuting && !use.mutingUsed) || (row.needsEdm && !use.edmUsed)
            || (row.needsDualProtection && !use.dualProtection))
            continue;
        return row.maximum;
    }
    return 32;
}

int fixedModeFreeInputs(const InputUse &use)
{
    for (const FixedModeFreeInputs &row : fixedModeFreeInputTable) {
        if (row.muting == use.mutingUsed && row.edm == use.edmUsed
            && (row.dualProtection < 0 || (row.dualProtection == 1) == use.dualProtection))
            return row.inputs;
    }
    return 10;
}

int fixedModeMaximum(const InputUse &use)
{
    const int inputs = fixedModeFreeInputs(use);
    int maximum = 1;
    // Keeps the last row that fits: muting alone leaves 6 inputs, so the result is 20 areas. The
    // encoder flags play no part in this mode.
    for (const FixedModeInputs &row : fixedModeInputTable) {
        if (row.inputs <= inputs)
            maximum = row.areas;
    }
    return maximum;
}

int fixedModeInputCount(int areaCount)
{
    // Takes the first row large enough: 6 areas need 4 inputs, 7 need 6.
    for (const FixedModeInputs &row : fixedModeInputTable) {
        if (areaCount <= row.areas)
            return row.inputs;
    }
    // Counts above the largest table entry get the last row's 10 inputs.
    return fixedModeInputTable[sizeof(fixedModeInputTable) / sizeof(fixedModeInputTable[0]) - 1]
        .inputs;
}

} // namespace ActiveAreaLimits
