#include "settingfieldranges.h"

#include "jsonvalues.h"
#include "settings/safetysensorsettings.h"

#include <QJsonArray>

#include <type_traits>

namespace {
using Settings = SafetyData::SafetySensorSettings;

// The bounds of the editors for the fields the catalogue describes nowhere.
constexpr int ReferenceToleranceMinimum = 100; // mm
constexpr int ReferenceToleranceMaximum = 10000;
constexpr int InterlockDelayCount = 6; // 1 to 6 seconds
constexpr int FsoeAddressMinimum = 1;
constexpr int FsoeAddressMaximum = 65535;
constexpr int UdpPortMaximum = 65535;
constexpr int UdpIntervalMaximum = 255;
// What a hidden FSoE address holds.
constexpr int FsoeAddressDefault = 1;
// A text longer than this is shown shortened in a correction.
constexpr int ShownTextLength = 24;

using Interlock = InterlockSetting;

// A number of a setting part the configuration may lack (then it is not read).
template<typename PartOf, typename Part, typename Value>
std::function<bool(const Settings &, int *)> partField(PartOf partOf, Value (Part::*get)() const)
{
    return [partOf, get](const Settings &s, int *value) {
        const Part *part = partOf(s);
        if (part)
            *value = int((part->*get)());
        return part != nullptr;
    };
}

template<typename PartOf, typename Part, typename Value>
std::function<void(Settings &, int)> partSetter(PartOf partOf, void (Part::*set)(Value))
{
    return [partOf, set](Settings &s, int value) {
        if (Part *part = partOf(s))
            (part->*set)(static_cast<std::decay_t<Value>>(value));
    };
}

struct ChoiceRange
{
    bool found = false;
    int minimum = 0;
    int maximum = 0;
};

// The codes a field description offers: the values of a choice, or a spin box's bounds.
ChoiceRange descriptionRange(const QJsonObject &description)
{
    ChoiceRange range;
    const QJsonArray values = jsonArrayValue(description, QStringLiteral("values"), QJsonArray());
    const bool spinBox = jsonStringValue(description, QStringLiteral("widget_type"), QString())
        == QLatin1String("SpinBox");
    bool hasMinimum = false;
    bool hasMaximum = false;
    for (const QJsonValue &entry : values) {
        const QJsonObject item = entry.toObject();
        if (spinBox) {
            if (item.value(QStringLiteral("min")).isDouble()) {
                range.minimum = item.value(QStringLiteral("min")).toInt();
                hasMinimum = true;
            }
            if (item.value(QStringLiteral("max")).isDouble()) {
                range.maximum = item.value(QStringLiteral("max")).toInt();
                hasMaximum = true;
            }
            continue;
        }
        const QJsonValue value = item.value(QStringLiteral("value"));
        if (!value.isDouble())
            continue;
        const int code = value.toInt();
        range.minimum = range.found ? qMin(range.minimum, code) : code;
        range.maximum = range.found ? qMax(range.maximum, code) : code;
        range.found = true;
    }
    if (spinBox)
        range.found = hasMinimum && hasMaximum && range.minimum <= range.maximum;
    return range;
}

QJsonObject memberObject(const QJsonObject &object, const char *key)
{
    return jsonObjectValue(object, QLatin1String(key), QJsonObject());
}

// The item of that name in a list of field descriptions.
QJsonObject namedItem(const QJsonObject &object, const char *list, const char *name)
{
    for (const QJsonValue &entry : jsonArrayValue(object, QLatin1String(list), QJsonArray())) {
        const QJsonObject item = entry.toObject();
        if (item.value(QStringLiteral("name")).toString() == QLatin1String(name))
            return item;
    }
    return QJsonObject();
}

// A value of a shown correction: a number, or a text in quotes with its length.
QString shownText(const QString &text)
{
    const QString shown
        = text.size() > ShownTextLength ? text.left(ShownTextLength) + QStringLiteral("...") : text;
    QString visible;
    for (const QChar c : shown)
        visible += c.isPrint() ? c : QChar(0xFFFD);
    return QStringLiteral("\"%1\" (%2)")
        .arg(visible, SettingFieldRanges::tr("%1 characters").arg(text.size()));
}
} // namespace

SettingFieldRanges::SettingFieldRanges(const QJsonObject &settingEditionModel)
{
    if (settingEditionModel.isEmpty())
        return;
    addChannelFields(settingEditionModel);
    addFieldsOfTheirOwn(settingEditionModel);
}

void SettingFieldRanges::addChannelFields(const QJsonObject &model)
{
    const QJsonObject interlock = memberObject(model, "interlock");
    const ChoiceRange startRestart
        = descriptionRange(memberObject(interlock, "start_restart_model"));
    const ChoiceRange restartAfterError = descriptionRange(namedItem(
        memberObject(interlock, "comm_error_model"), "items", "communication_error_start_restart"));
    const QJsonObject muting = memberObject(model, "muting");
    const QJsonObject mutingDefaults = memberObject(muting, "widget_default_settings");
    const struct
    {
        const char *item;
        const char *name;
        int (MutingSetting::*get)() const;
        void (MutingSetting::*set)(int);
    } mutingFields[] = {
        { "input_sequence", QT_TR_NOOP("Muting %1 input sequence"), &MutingSetting::inputSequence,
          &MutingSetting::setInputSequence },
        { "time_interval_between_inputs", QT_TR_NOOP("Muting %1 time interval between inputs"),
          &MutingSetting::inputTimeDifference, &MutingSetting::setInputTimeDifference },
        { "maximum_muting_period", QT_TR_NOOP("Muting %1 maximum muting period"),
          &MutingSetting::maximumMutingPeriod, &MutingSetting::setMaximumMutingPeriod },
        { "maximum_override_period", QT_TR_NOOP("Muting %1 maximum override period"),
          &MutingSetting::maximumOverridePeriod, &MutingSetting::setMaximumOverridePeriod },
    };

    for (int index = 0; index < Settings::ProtectionCount; ++index) {
        const auto interlock = [index](const Settings &s) { return s.interlockSetting(index); };
        m_numbers.append(
            { QT_TR_NOOP("Interlock %1 delay"), index + 1, partField(interlock, &Interlock::delay),
              partSetter(interlock, &Interlock::setDelay), 0, InterlockDelayCount - 1 });
        if (startRestart.found)
            m_numbers.append({ QT_TR_NOOP("Interlock %1 start/restart mode"), index + 1,
                               partField(interlock, &Interlock::startRestartMode),
                               partSetter(interlock, &Interlock::setStartRestartMode),
                               startRestart.minimum, startRestart.maximum });
        if (restartAfterError.found)
            m_numbers.append({ QT_TR_NOOP("Interlock %1 restart after a communication error"),
                               index + 1, partField(interlock, &Interlock::commErrRestartMode),
                               partSetter(interlock, &Interlock::setCommErrRestartMode),
                               restartAfterError.minimum, restartAfterError.maximum });

        // A channel's own description, where the catalogue gives one, before the common one.
        const QJsonObject own
            = memberObject(muting, qPrintable(QStringLiteral("Muting%1_setting").arg(index + 1)));
        for (const auto &field : mutingFields) {
            const QLatin1String item(field.item);
            const ChoiceRange range
                = descriptionRange(own.contains(item) ? own.value(item).toObject()
                                                      : memberObject(mutingDefaults, field.item));
            if (!range.found)
                continue;
            const auto muting = [index](const Settings &s) { return s.mutingSetting(index); };
            m_numbers.append({ field.name, index + 1, partField(muting, field.get),
                               partSetter(muting, field.set), range.minimum, range.maximum });
        }
    }
}

void SettingFieldRanges::addFieldsOfTheirOwn(const QJsonObject &model)
{
    const auto general = [](const Settings &s) { return s.generalSetting(); };
    const auto masterSlave = [](const Settings &s) { return s.masterSlaveSetting(); };
    const auto udp = [](const Settings &s) { return s.udpCommunicationSetting(); };
    m_numbers.append({ QT_TR_NOOP("Reference monitor tolerance"), 0,
                       partField([](const Settings &s) { return s.referenceMonitorSetting(); },
                                 &ReferenceMonitorSetting::tolerance),
                       partSetter([](const Settings &s) { return s.referenceMonitorSetting(); },
                                  &ReferenceMonitorSetting::setTolerance),
                       ReferenceToleranceMinimum, ReferenceToleranceMaximum });
    // The definitions that hide the address leave it at its default.
    const bool fsoe
        = jsonBoolValue(memberObject(model, "general"), QStringLiteral("FSoeInformation"), false);
    m_numbers.append({ QT_TR_NOOP("FSoE address"), 0,
                       partField(general, &GeneralSetting::slaveAddress),
                       partSetter(general, &GeneralSetting::setSlaveAddress),
                       fsoe ? FsoeAddressMinimum : FsoeAddressDefault,
                       fsoe ? FsoeAddressMaximum : FsoeAddressDefault });
    const ChoiceRange slaves
        = descriptionRange(memberObject(memberObject(model, "master_slave"), "slave_count"));
    if (slaves.found)
        m_numbers.append({ QT_TR_NOOP("Slave count"), 0,
                           partField(masterSlave, &MasterSlaveSetting::slaveCount),
                           partSetter(masterSlave, &MasterSlaveSetting::setSlaveCount),
                           slaves.minimum, slaves.maximum });
    m_numbers.append(
        { QT_TR_NOOP("UDP port number"), 0, partField(udp, &UdpCommunicationSetting::portNumber),
          partSetter(udp, &UdpCommunicationSetting::setPortNumber), 0, UdpPortMaximum });
    m_numbers.append(
        { QT_TR_NOOP("UDP send interval"), 0, partField(udp, &UdpCommunicationSetting::interval),
          partSetter(udp, &UdpCommunicationSetting::setInterval), 0, UdpIntervalMaximum });
    m_texts.append({ QT_TR_NOOP("Product identity"), &GeneralSetting::productID,
                     &GeneralSetting::setProductID });
    m_texts.append(
        { QT_TR_NOOP("User name"), &GeneralSetting::userName, &GeneralSetting::setUserName });
}

QString SettingFieldRanges::fieldName(const char *name, int channel)
{
    const QString text = tr(name);
    return channel > 0 ? text.arg(channel) : text;
}

QVector<SettingFieldRanges::Correction> SettingFieldRanges::bringIntoRange(Settings *settings) const
{
    QVector<Correction> corrections;
    if (!settings)
        return corrections;
    for (const NumberField &field : m_numbers) {
        int found = 0;
        if (!field.read(*settings, &found))
            continue;
        const int now = qBound(field.minimum, found, field.maximum);
        if (now == found)
            continue;
        field.write(*settings, now);
        corrections.append(
            { fieldName(field.name, field.channel), QString::number(found), QString::number(now) });
    }
    GeneralSetting *general = settings->generalSetting();
    for (const TextField &field : m_texts) {
        if (!general)
            break;
        const QString found = (general->*field.get)();
        const QString now = sensorText(found);
        if (now == found)
            continue;
        (general->*field.set)(now);
        corrections.append({ fieldName(field.name, 0), shownText(found), shownText(now) });
    }
    return corrections;
}

QString SettingFieldRanges::correctionText(const Correction &correction)
{
    //: A value of a file or of the sensor outside what the field takes: field, value found,
    //: value now.
    return tr("%1: %2 is modified to %3.").arg(correction.field, correction.found, correction.now);
}

QString SettingFieldRanges::sensorText(const QString &text, int width)
{
    QString kept;
    kept.reserve(qMin(text.size(), width));
    for (const QChar c : text) {
        const ushort code = c.unicode();
        if (code < 0x20 || code == 0x7F || (code >= 0x80 && code < 0xA0))
            continue;
        if (kept.size() == width)
            break;
        kept.append(c);
    }
    return kept;
}
