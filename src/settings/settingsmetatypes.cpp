/*
 * Gives Qt's meta-type system the names under which the setting records, their enumerations and
 * their list types are looked up at run time. registerSettingsMetaTypes is the entry point and
 * runs registerAll once per process, however many settings are constructed. A queued connection
 * finds its argument types by the text of the signal's signature, so the name strings here matter
 * as much as the types.
 */
#include "settingsmetatypes.h"

#include "areasequencesetting.h"
#include "encoderinputsetting.h"
#include "generalsetting.h"
#include "interlocksetting.h"
#include "mutingsetting.h"
#include "referencemonitorsetting.h"
#include "safetysensorsettings.h"
#include "sensingsetting.h"
#include "udpcommunicationsetting.h"

#include <QMetaType>

namespace {
// Enumerations travel under their qualified name and, as signal signatures name them inside
// their class, under their short name too.
template<typename T> void registerEnum(const char *qualifiedName, const char *shortName)
{
    // The first call creates the type id, or finds the existing one; the second adds the short
    // name as an alias of the same id.
    qRegisterMetaType<T>(qualifiedName);
    qRegisterMetaType<T>(shortName);
}

void registerAll()
{
    qRegisterMetaType<GeneralSetting>("GeneralSetting");
    qRegisterMetaType<InterlockSetting>("InterlockSetting");
    qRegisterMetaType<MutingSetting>("MutingSetting");
    qRegisterMetaType<AreaSequenceDestination>("AreaSequenceDestination");
    qRegisterMetaType<AreaSequenceSetting>("AreaSequenceSetting");
    qRegisterMetaType<EncoderSpeedArgs>("EncoderSpeedArgs");
    qRegisterMetaType<EncoderPatternSetting>("EncoderPatternSetting");

    qRegisterMetaType<SafetyData::ProtectionType>("ProtectionType");
    qRegisterMetaType<UseType>("UseType");
    qRegisterMetaType<QList<UseType>>("QList<UseType>");
    registerEnum<SensingSetting::SensorType>("SensingSetting::SensorType", "SensorType");
    registerEnum<SensingSetting::InputModeType>("SensingSetting::InputModeType", "InputModeType");
    registerEnum<InterlockSetting::SRMode>("InterlockSetting::SRMode", "SRMode");
    registerEnum<ReferenceMonitorSetting::ResponseTimeType>(
        "ReferenceMonitorSetting::ResponseTimeType", "ResponseTimeType");
    registerEnum<UdpCommunicationSetting::CommunicationModeType>(
        "UdpCommunicationSetting::CommunicationModeType", "CommunicationModeType");
    registerEnum<UdpCommunicationSetting::CommunicationDataType>(
        "UdpCommunicationSetting::CommunicationDataType", "CommunicationDataType");
    registerEnum<EncoderInputSetting::EncoderAreaSwitchingType>(
        "EncoderInputSetting::EncoderAreaSwitchingType", "EncoderAreaSwitchingType");

    // Containers carried by the change signals.
    qRegisterMetaType<QList<bool>>("QList<bool>");
    // To Qt, QList<long> and QList<QList<long>> are unrelated types, so a new container in a
    // signal needs a line of its own, spelled as in the signature.
    qRegisterMetaType<QList<long>>("QList<long>");
    qRegisterMetaType<QList<QList<long>>>("QList<QList<long>>");
    qRegisterMetaType<QList<QList<int>>>("QList<QList<int>>");
    qRegisterMetaType<QVector<int>>("QVector<int>");
    qRegisterMetaType<QVector<EncoderSpeedArgs>>("QVector<EncoderSpeedArgs>");
    qRegisterMetaType<QVector<QVector<EncoderSpeedArgs>>>("QVector<QVector<EncoderSpeedArgs>>");
    qRegisterMetaType<QList<QList<EncoderSpeedArgs>>>("QList<QList<EncoderSpeedArgs>>");
    qRegisterMetaType<QVector<EncoderPatternSetting>>("QVector<EncoderPatternSetting>");
    qRegisterMetaType<QVector<AreaSequenceDestination>>("QVector<AreaSequenceDestination>");
}
} // namespace

void registerSettingsMetaTypes()
{
    // The comma expression runs registerAll for its effect and yields true. A local static is
    // initialised once, even when several threads arrive together.
    static const bool registered = (registerAll(), true);
    Q_UNUSED(registered)
}
