#ifndef UNTOUCHEDSETTINGS_H
#define UNTOUCHEDSETTINGS_H

#include <QVector>

#include <functional>

namespace SafetyData {
class SafetySensorSettings;
}

// The editors of a configuration cannot show every value a sensor or a file may hold (a combo
// without that entry, a spin box that clamps, a setting hidden or disabled by another one), so
// what they give back can differ from what they were given although the user changed nothing.
// This keeps, for each field the editors showed otherwise right after a load, the value they
// showed in its place: while a field still reads so, the user has not touched it and it takes
// the value that was loaded. Every other field the editors showed as loaded.
class UntouchedSettings
{
public:
    using Settings = SafetyData::SafetySensorSettings;

    // Nothing loaded yet, or a load the editors showed whole.
    UntouchedSettings() = default;
    // What the editors gave back (`shown`) right after `loaded` was put into them.
    UntouchedSettings(const Settings &shown, const Settings &loaded);

    // Every field of `edited` still at the value the editors showed in place of the loaded one
    // takes the loaded value.
    void keepLoaded(Settings *edited, const Settings &loaded) const;
    // What the editors showed right after the load, given the configuration as loaded: puts
    // what they showed into the fields they showed otherwise.
    void showIn(Settings *loaded) const;
    // How many fields the editors could not show as loaded.
    int size() const { return m_unshown.size(); }

private:
    // One field the editors showed otherwise.
    struct Unshown
    {
        // Puts the loaded value back while the field still holds what they showed.
        std::function<void(Settings &edited, const Settings &loaded)> keep;
        // Puts what they showed into the field.
        std::function<void(Settings &settings)> show;
    };
    QVector<Unshown> m_unshown;
};

#endif // UNTOUCHEDSETTINGS_H
