#ifndef SETTINGNUMBER_H
#define SETTINGNUMBER_H

#include "settings/edmsetting.h"
#include "settings/encoderinputsetting.h"
#include "settings/generalsetting.h"
#include "settings/interlocksetting.h"
#include "settings/ipaddresssetting.h"
#include "settings/laseroffmodesetting.h"
#include "settings/masterslavesetting.h"
#include "settings/mutingsetting.h"
#include "settings/referencemonitorsetting.h"
#include "settings/sensingsetting.h"
#include "settings/udpcommunicationsetting.h"

#include <QList>

#include <variant>

namespace SafetyData {
class SafetySensorSettings;
}

// Where a number of a configuration lies, as data: the part that holds it, found by the part's
// type (a part each protection channel has by the field's channel), and the part's getter and
// setter of the number, which take one type of value (a pair that disagrees does not build).
template<typename Part, typename Value> struct PartNumber
{
    Value (Part::*get)() const;
    void (Part::*set)(Value);
};

// An item of a list a part holds, the item by the field's channel (1 and up); a part whose list
// is shorter lacks it.
template<typename Part> struct PartListItem
{
    QList<int> (Part::*list)() const;
    void (Part::*set)(int, int);
};

// The numbers of a configuration that are bounded, by the part and type of value of each. A
// number of another part or type is added here, and the part's accessor to partOf().
using SettingNumber = std::variant<
    PartNumber<InterlockSetting, int>, PartNumber<InterlockSetting, InterlockSetting::SRMode>,
    PartNumber<MutingSetting, int>, PartNumber<EDMSetting, int>, PartNumber<GeneralSetting, int>,
    PartNumber<MasterSlaveSetting, int>, PartNumber<UdpCommunicationSetting, int>,
    PartNumber<UdpCommunicationSetting, UdpCommunicationSetting::CommunicationModeType>,
    PartNumber<UdpCommunicationSetting, UdpCommunicationSetting::CommunicationDataType>,
    PartNumber<IPAddressSetting, int>, PartNumber<SensingSetting, int>,
    PartNumber<LaserOffModeSetting, int>, PartNumber<ReferenceMonitorSetting, int>,
    PartNumber<ReferenceMonitorSetting, ReferenceMonitorSetting::ResponseTimeType>,
    PartNumber<EncoderInputSetting, int>,
    PartNumber<EncoderInputSetting, EncoderInputSetting::EncoderAreaSwitchingType>,
    PartListItem<EncoderInputSetting>>;

// A switch of a part: whether a function of the configuration is on.
using PartSwitch
    = std::variant<bool (MasterSlaveSetting::*)() const, bool (LaserOffModeSetting::*)() const,
                   bool (EncoderInputSetting::*)() const>;

namespace SettingNumbers {
// The number at `number` (of `channel`, 1 and up; 0 for a part of its own) in `settings`;
// false: the configuration lacks it.
bool read(const SettingNumber &number, int channel,
          const SafetyData::SafetySensorSettings &settings, int *value);
// Through the part's setter; nothing where the configuration lacks the part.
void write(const SettingNumber &number, int channel, SafetyData::SafetySensorSettings &settings,
           int value);
// Whether the switch is on; false where the configuration lacks its part.
bool isOn(const PartSwitch &partSwitch, const SafetyData::SafetySensorSettings &settings);
} // namespace SettingNumbers

#endif // SETTINGNUMBER_H
