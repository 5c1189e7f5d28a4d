/*
 * Reads and writes one bounded number of a configuration, its place given as a variant of member
 * pointers. std::visit picks the readAt or writeAt overload for the alternative stored, and partOf
 * finds the part by its type, in ChannelParts or else in OwnParts. Nothing is kept between calls,
 * as the tuples are constant.
 */
#include "settingnumber.h"

#include "settings/safetysensorsettings.h"

#include <tuple>
#include <type_traits>

namespace {
using Settings = SafetyData::SafetySensorSettings;

// The accessors of the parts, found by their type: a part without one does not build.
const auto OwnParts = std::make_tuple(
    &Settings::generalSetting, &Settings::sensingSetting, &Settings::referenceMonitorSetting,
    &Settings::encoderInputSetting, &Settings::ipAddressSetting, &Settings::laserOffModeSetting,
    &Settings::udpCommunicationSetting, &Settings::masterSlaveSetting);
// The parts each protection channel has, by the channel's index.
const auto ChannelParts
    = std::make_tuple(&Settings::interlockSetting, &Settings::mutingSetting, &Settings::edmSetting);

template<typename Part> using ChannelAccessor = Part *(Settings::*)(const SafetyData::ProtectionType &) const;
template<typename Part> using OwnAccessor = Part *(Settings::*)() const;

template<typename Part, typename Tuple> struct HasAccessor;
// True when one accessor in the tuple has exactly the channel signature for Part; an own part
// matches none, which sends partOf to its other branch.
template<typename Part, typename... Accessors>
struct HasAccessor<Part, std::tuple<Accessors...>>
    : std::disjunction<std::is_same<ChannelAccessor<Part>, Accessors>...>
{
};

template<typename Part> Part *partOf(const Settings &settings, int channel)
{
    // Only the chosen branch is instantiated, since std::get by type does not build on a tuple
    // without that type. Channels count from 1 and the accessors from 0, so channel 2 asks for
    // index 1.
    if constexpr (HasAccessor<Part, std::decay_t<decltype(ChannelParts)>>::value)
        return (settings.*std::get<ChannelAccessor<Part>>(ChannelParts))(channel - 1);
    else
        return (settings.*std::get<OwnAccessor<Part>>(OwnParts))();
}

template<typename Part, typename Value>
bool readAt(const PartNumber<Part, Value> &number, int channel, const Settings &settings,
            int *value)
{
    const Part *part = partOf<Part>(settings, channel);
    // Without the part, *value stays as the caller left it.
    if (part)
        *value = int((part->*number.get)());
    return part != nullptr;
}

template<typename Part>
bool readAt(const PartListItem<Part> &item, int channel, const Settings &settings, int *value)
{
    const Part *part = partOf<Part>(settings, 0);
    // Channel 1 is item 0. With a list of two, channel 3 gives index 2 and returns false, as
    // channel 0 does with index -1.
    const int index = channel - 1;
    if (!part || index < 0 || index >= (part->*item.list)().size())
        return false;
    *value = (part->*item.list)().at(index);
    return true;
}

template<typename Part, typename Value>
void writeAt(const PartNumber<Part, Value> &number, int channel, Settings &settings, int value)
{
    // The cast gives the setter its own value type back, an enum for some alternatives, and checks
    // no range.
    if (Part *part = partOf<Part>(settings, channel))
        (part->*number.set)(static_cast<std::decay_t<Value>>(value));
}

template<typename Part>
void writeAt(const PartListItem<Part> &item, int channel, Settings &settings, int value)
{
    if (Part *part = partOf<Part>(settings, 0))
        (part->*item.set)(channel - 1, value);
}
template<typename Part> bool switchedOn(bool (Part::*get)() const, const Settings &settings)
{
    const Part *part = partOf<Part>(settings, 0);
    return part && (part->*get)();
}
} // namespace

bool SettingNumbers::read(const SettingNumber &number, int channel, const Settings &settings,
                          int *value)
{
    return std::visit([&](const auto &place) { return readAt(place, channel, settings, value); },
                      number);
}

void SettingNumbers::write(const SettingNumber &number, int channel, Settings &settings, int value)
{
    std::visit([&](const auto &place) { writeAt(place, channel, settings, value); }, number);
}

bool SettingNumbers::isOn(const PartSwitch &partSwitch, const Settings &settings)
{
    return std::visit([&settings](auto get) { return switchedOn(get, settings); }, partSwitch);
}
