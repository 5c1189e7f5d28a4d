#ifndef UNTOUCHEDSETTINGS_H
#define UNTOUCHEDSETTINGS_H

namespace SafetyData {
class SafetySensorSettings;
}

// The editors of a configuration cannot show every value a sensor or a file may hold (a combo
// without that entry, a spin box that clamps, a setting hidden or disabled by another one), so
// what they give back can differ from what they were given although the user changed nothing.
// A field whose edited value is still the one the editors gave back right after the load was
// not touched by the user: it takes the value that was loaded.
namespace UntouchedSettings {

// For every stored property of every part: where edited equals shown, edited takes loaded.
void keepLoaded(SafetyData::SafetySensorSettings *edited,
                const SafetyData::SafetySensorSettings &shown,
                const SafetyData::SafetySensorSettings &loaded);

// Whether every stored property and every value kept without a property is the same in both.
bool sameValues(const SafetyData::SafetySensorSettings &one,
                const SafetyData::SafetySensorSettings &other);

} // namespace UntouchedSettings

#endif // UNTOUCHEDSETTINGS_H
