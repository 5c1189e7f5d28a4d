#include "settingfieldranges.h"

#include "editorrange.h"
#include "jsonvalues.h"
#include "patterncountlimits.h"
#include "sensoraddressrule.h"
#include "sensortextrule.h"
#include "zonecountlimits.h"

#include "areas/abstractregionobject.h"
#include "areas/areaobject.h"
#include "areas/clearedsteps.h"
#include "areas/regionobject.h"
#include "areas/regionsteplayout.h"
#include "settings/activearealimits.h"
#include "settings/fieldbounds.h"
#include "settings/fieldunittexts.h"
#include "settings/referencemonitorsetting.h"
#include "settings/safetysensorsettings.h"
#include "settings/sensortypeinformation.h"

#include <algorithm>
#include <limits>
#include <QJsonArray>
#include <QStringList>

namespace {
using Settings = SafetyData::SafetySensorSettings;
using Range = SettingFieldRanges::Range;
using NumberField = SettingFieldRanges::NumberField;

using Interlock = InterlockSetting;

// A field of the number the getter and setter of a part reach (of the part of `channel`).
template<typename Part, typename Value>
NumberField partNumber(const char *name, int channel, Value (Part::*get)() const,
                       void (Part::*set)(Value))
{
    return { name, channel, PartNumber<Part, Value> { get, set }, {}, {}, {} };
}

Range boundsRange(const FieldBounds::Bounds &bounds)
{
    return { bounds.minimum, bounds.maximum, {}, {} };
}

Range onlyValue(int value)
{
    return { value, value, {}, {} };
}

// A number of a description: an integer, or a text of one ("0x" hexadecimal).
bool descriptionNumber(const QJsonValue &value, int *number)
{
    if (value.isDouble()) {
        *number = value.toInt();
        return true;
    }
    bool parsed = false;
    const int parsedNumber = value.toString().toInt(&parsed, 0);
    if (value.isString() && parsed)
        *number = parsedNumber;
    return value.isString() && parsed;
}

// The codes a field description offers: the values of a choice (of every list of a choice
// whose lists follow other settings), or the bounds a spin box or slider of a new page shows.
// False: it offers none.
bool descriptionRange(const QJsonObject &description, Range *range)
{
    const QString type
        = jsonStringValue(description, QStringLiteral("widget_type"), QString()).toLower();
    const QJsonValue values = description.value(QStringLiteral("values"));
    if (type == QLatin1String("spinbox") || type == QLatin1String("slider")) {
        EditorRange shown = EditorRange::unconfigured();
        if (!shown.apply(values))
            return false;
        *range = { shown.minimum, shown.maximum, {}, {} };
        return true;
    }
    QVector<int> codes;
    const auto addItems = [&codes](const QJsonArray &items) {
        for (const QJsonValue &entry : items) {
            int code = 0;
            if (descriptionNumber(entry.toObject().value(QStringLiteral("value")), &code))
                codes.append(code);
        }
    };
    for (const QJsonValue &entry : values.toArray()) {
        const QJsonObject item = entry.toObject();
        if (item.value(QStringLiteral("model")).isArray())
            addItems(item.value(QStringLiteral("model")).toArray());
    }
    addItems(values.toArray());
    if (codes.isEmpty())
        return false;
    std::sort(codes.begin(), codes.end());
    codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
    *range = { codes.first(), codes.last(), codes, {} };
    return true;
}

// The description at a path of keys; a key after a list names the item of that "name".
QJsonObject describedAt(const QJsonObject &model, const QString &path)
{
    QJsonValue at = model;
    for (const QString &key : path.split(QLatin1Char('/'))) {
        if (at.isArray()) {
            QJsonValue found;
            for (const QJsonValue &entry : at.toArray()) {
                if (entry.toObject().value(QStringLiteral("name")).toString() == key)
                    found = entry;
            }
            at = found;
        } else {
            at = at.toObject().value(key);
        }
    }
    return at.toObject();
}

QJsonObject memberObject(const QJsonObject &object, const char *key)
{
    return jsonObjectValue(object, QLatin1String(key), QJsonObject());
}

// An address a sensor holds as four numbers, a text of one part of the configuration.
struct RangedAddressField
{
    const char *name; // a source text of SettingFieldRanges
    // False: the configuration lacks the part.
    bool (*read)(const Settings &settings, QString *address);
    void (*write)(Settings &settings, const QString &address);
};

// The row of an address: `part` the accessor of the part that holds it, `get` and `set` the
// part's getter and setter of it.
template<auto part, auto get, auto set> RangedAddressField rangedAddressField(const char *name)
{
    return { name,
             [](const Settings &settings, QString *address) {
                 const auto *held = (settings.*part)();
                 if (held)
                     *address = (held->*get)();
                 return held != nullptr;
             },
             [](Settings &settings, const QString &address) {
                 if (auto *held = (settings.*part)())
                     (held->*set)(address);
             } };
}
} // namespace

QString SettingFieldRanges::NumberField::title() const
{
    const QString text = tr(name);
    return channel > 0 ? text.arg(channel) : text;
}

bool SettingFieldRanges::NumberField::read(const Settings &settings, int *value) const
{
    return SettingNumbers::read(number, channel, settings, value);
}

void SettingFieldRanges::NumberField::write(Settings &settings, int value) const
{
    SettingNumbers::write(number, channel, settings, value);
}

bool SettingFieldRanges::NumberField::keptAsHeld(const Settings &settings) const
{
    return follows.keptAsHeldWhileOff
        && std::any_of(follows.inUseWhile.cbegin(), follows.inUseWhile.cend(),
                       [&settings](const PartSwitch &partSwitch) {
                           return !SettingNumbers::isOn(partSwitch, settings);
                       });
}

SettingFieldRanges::Range SettingFieldRanges::NumberField::rangeIn(const Settings &settings) const
{
    Range now = range;
    if (follows.maximum)
        now.maximum = follows.maximum(settings);
    if (follows.countedBy) {
        // Any count a file gives, also the smallest int, leaves at least one to pick.
        int count = 1;
        SettingNumbers::read(*follows.countedBy, 0, settings, &count);
        now.maximum = qMax(1, count) - 1;
    }
    const MasterSlaveSetting *masterSlave = settings.masterSlaveSetting();
    if (follows.minimumWhileSlave && masterSlave && masterSlave->enabled()
        && !masterSlave->isMaster())
        return onlyValue(now.minimum);
    for (const PartSwitch &partSwitch : follows.inUseWhile) {
        if (!SettingNumbers::isOn(partSwitch, settings))
            now.none = { follows.offValue };
    }
    return now;
}

SettingFieldRanges::SettingFieldRanges(const QJsonObject &settingEditionModel, int modelAreas,
                                       int model)
{
    if (settingEditionModel.isEmpty())
        return;
    addChannelFields(settingEditionModel);
    addFieldsOfTheirOwn(settingEditionModel);
    const int areas = modelAreas > 0 ? modelAreas : ActiveAreaLimits::LargestAreaCount;
    addSensingFields(settingEditionModel, areas);
    addFunctionFields(settingEditionModel, model);
    addEncoderFields(settingEditionModel);
    addAreaFields(settingEditionModel);
    m_patterns = EncoderPatternRanges::bounded(model);
    m_held = HeldRecordRanges::bounded(model);
    addPatternCountField(model);
    m_sequence = AreaSequenceRanges(areas);
    m_mostProtectionZones = ZoneCountLimits::mostProtectionZones(model);
    m_mostWarningZones = ZoneCountLimits::mostWarningZones(model);
    const QString zones = QStringLiteral("area_edition/minimum_detection_width");
    const QJsonObject zoneWidths = describedAt(settingEditionModel, zones);
    if (descriptionRange(zoneWidths, &m_zoneWidths)) {
        m_zoneWidthsDescription = zones;
        m_zoneWidthTexts = FieldValueTexts::described(zoneWidths);
    }
    // The VNQ and RTVQ zone records carry each zone's own width.
    m_zonesFollowSensingWidth = model != SensorTypeInformation::VNQ
        && model != SensorTypeInformation::RTVQ && m_zoneWidths.isOpen()
        && !describedAt(settingEditionModel, QStringLiteral("sensing/minimum_detection_width"))
                .isEmpty();
}

QStringList SettingFieldRanges::describedPaths() const
{
    QStringList paths;
    for (const NumberField &field : m_numbers) {
        if (!field.description.isEmpty())
            paths << field.description;
    }
    if (!m_zoneWidthsDescription.isEmpty())
        paths << m_zoneWidthsDescription;
    paths.removeDuplicates();
    return paths;
}

bool SettingFieldRanges::addDescribed(NumberField field, const QJsonObject &model,
                                      const QString &path)
{
    const QJsonObject description = describedAt(model, path);
    if (!descriptionRange(description, &field.range))
        return false;
    field.description = path;
    field.texts = FieldValueTexts::described(description);
    m_numbers.append(field);
    return true;
}

void SettingFieldRanges::addChannelFields(const QJsonObject &model)
{
    const QJsonObject muting = memberObject(model, "muting");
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
        NumberField delay = partNumber(QT_TR_NOOP("Interlock %1 delay"), index + 1,
                                       &Interlock::delay, &Interlock::setDelay);
        delay.range = boundsRange(FieldBounds::of(FieldBounds::InterlockDelay));
        delay.texts = FieldValueTexts::ofChoice(FieldBounds::InterlockDelay);
        m_numbers.append(delay);
        addDescribed(partNumber(QT_TR_NOOP("Interlock %1 start/restart mode"), index + 1,
                                &Interlock::startRestartMode, &Interlock::setStartRestartMode),
                     model, QStringLiteral("interlock/start_restart_model"));
        addDescribed(
            partNumber(QT_TR_NOOP("Interlock %1 restart after a communication error"), index + 1,
                       &Interlock::commErrRestartMode, &Interlock::setCommErrRestartMode),
            model,
            QStringLiteral("interlock/comm_error_model/items/communication_error_start_restart"));

        // A channel's own description, where the catalogue gives one, before the common one.
        const QString own = QStringLiteral("Muting%1_setting").arg(index + 1);
        for (const auto &field : mutingFields) {
            const QLatin1String item(field.item);
            const QString group = memberObject(muting, qPrintable(own)).contains(item)
                ? own
                : QStringLiteral("widget_default_settings");
            addDescribed(partNumber(field.name, index + 1, field.get, field.set), model,
                         QStringLiteral("muting/%1/%2").arg(group, item));
        }
    }
}

void SettingFieldRanges::addFieldsOfTheirOwn(const QJsonObject &model)
{
    using Udp = UdpCommunicationSetting;

    NumberField tolerance
        = partNumber(QT_TR_NOOP("Reference monitor tolerance"), 0,
                     &ReferenceMonitorSetting::tolerance, &ReferenceMonitorSetting::setTolerance);
    tolerance.range = boundsRange(FieldBounds::of(FieldBounds::ReferenceTolerance));
    tolerance.texts = FieldValueTexts::ofUnit(FieldBounds::ReferenceTolerance);
    m_numbers.append(tolerance);
    // The definitions that hide the address leave it at the editor's first value.
    const FieldBounds::Bounds fsoeBounds = FieldBounds::of(FieldBounds::FsoeAddress);
    NumberField fsoe = partNumber(QT_TR_NOOP("FSoE address"), 0, &GeneralSetting::slaveAddress,
                                  &GeneralSetting::setSlaveAddress);
    fsoe.range
        = jsonBoolValue(memberObject(model, "general"), QStringLiteral("FSoeInformation"), false)
        ? boundsRange(fsoeBounds)
        : onlyValue(fsoeBounds.minimum);
    m_numbers.append(fsoe);
    // A sensor never coupled holds no slaves: 0 while the coupling is off.
    if (addDescribed(partNumber(QT_TR_NOOP("Slave count"), 0, &MasterSlaveSetting::slaveCount,
                                &MasterSlaveSetting::setSlaveCount),
                     model, QStringLiteral("master_slave/slave_count")))
        m_numbers.last().follows.inUseWhile = { &MasterSlaveSetting::enabled };
    const struct
    {
        const char *name;
        int (Udp::*get)() const;
        void (Udp::*set)(int);
        FieldBounds::Field bounds;
    } udpFields[] = {
        { QT_TR_NOOP("UDP port number"), &Udp::portNumber, &Udp::setPortNumber,
          FieldBounds::UdpPort },
        { QT_TR_NOOP("UDP send interval"), &Udp::interval, &Udp::setInterval,
          FieldBounds::UdpInterval },
    };
    for (const auto &field : udpFields) {
        NumberField number = partNumber(field.name, 0, field.get, field.set);
        number.range = boundsRange(FieldBounds::of(field.bounds));
        m_numbers.append(number);
    }
    NumberField mode = partNumber(QT_TR_NOOP("UDP output mode"), 0, &Udp::communicationMode,
                                  &Udp::setCommunicationMode);
    mode.range = { Udp::OnRequestMode, Udp::TargetMode, {}, {} };
    mode.texts = FieldValueTexts::shownBy([](qint64 value) {
        return value == Udp::OnRequestMode || value == Udp::TargetMode
            ? Udp::communicationModeTitle(Udp::CommunicationModeType(value))
            : QString();
    });
    m_numbers.append(mode);
    addDescribed(partNumber(QT_TR_NOOP("UDP data type"), 0, &Udp::communicationData,
                            &Udp::setCommunicationData),
                 model, QStringLiteral("udp"));
    addDescribed(partNumber(QT_TR_NOOP("Master/slave device"), 0,
                            &MasterSlaveSetting::currentDevice,
                            &MasterSlaveSetting::setCurrentDevice),
                 model, QStringLiteral("master_slave/current_device"));
    addDescribed(partNumber(QT_TR_NOOP("TCP retransmission time"), 0,
                            &IPAddressSetting::tcpReTransmissionTime,
                            &IPAddressSetting::setTCPReTransmissonTime),
                 model, QStringLiteral("general/EtherReTransmitTime"));
    m_texts.append({ QT_TR_NOOP("Product identity"), &GeneralSetting::productID,
                     &GeneralSetting::setProductID, FieldBounds::ProductIdentityWidth });
    m_texts.append({ QT_TR_NOOP("User name"), &GeneralSetting::userName,
                     &GeneralSetting::setUserName, FieldBounds::UserNameWidth });
}

void SettingFieldRanges::addSensingFields(const QJsonObject &model, int modelAreas)
{
    using Sensing = SensingSetting;
    const QJsonObject sensingModel = memberObject(model, "sensing");
    addDescribed(partNumber(QT_TR_NOOP("Minimum detection width"), 0,
                            &Sensing::minimumDetectionWidth, &Sensing::setMinimumDetectionWidth),
                 model, QStringLiteral("sensing/minimum_detection_width"));
    // A slave device switches areas as its master does: while the coupling is on, the page
    // holds its first delay. A coupling held off keeps the device it had, and the sensor its
    // own delay.
    NumberField delay = partNumber(QT_TR_NOOP("Area input delay"), 0, &Sensing::areaInputDelay,
                                   &Sensing::setAreaInputDelay);
    delay.range = boundsRange(FieldBounds::of(FieldBounds::AreaInputDelay));
    delay.texts = FieldValueTexts::ofChoice(FieldBounds::AreaInputDelay);
    delay.follows.minimumWhileSlave
        = !describedAt(model, QStringLiteral("master_slave/current_device")).isEmpty();
    m_numbers.append(delay);
    addDescribed(partNumber(QT_TR_NOOP("Auxiliary output 1"), 0, &Sensing::auxOutput1,
                            &Sensing::setAuxOutput1),
                 model, QStringLiteral("sensing/auxiliary_output1"));
    addDescribed(partNumber(QT_TR_NOOP("Auxiliary output 2"), 0, &Sensing::auxOutput2,
                            &Sensing::setAuxOutput2),
                 model, QStringLiteral("sensing/auxiliary_output2"));
    // The window shows the warning level on a tab of its own, the pages in the sensing group.
    const bool contaminationShown
        = jsonBoolValue(sensingModel, QStringLiteral("contamiWarningVisible"), false)
        || jsonBoolValue(memberObject(memberObject(model, "functionSettingWindow"), "createTab"),
                         QStringLiteral("contamiWarning"), false);
    NumberField contamination
        = partNumber(QT_TR_NOOP("Contamination warning"), 0, &Sensing::contamiWarning,
                     &Sensing::setContamiWarningValue);
    contamination.range = contaminationShown
        ? boundsRange(FieldBounds::of(FieldBounds::ContaminationWarning))
        : onlyValue(FieldBounds::of(FieldBounds::ContaminationWarning).minimum);
    contamination.texts = FieldValueTexts::ofChoice(FieldBounds::ContaminationWarning);
    m_numbers.append(contamination);

    // As many areas as the inputs the functions leave can switch between.
    const bool encoderMaximumCheck
        = jsonBoolValue(sensingModel, QStringLiteral("maxAreaEncoderEnableCheck"), false);
    NumberField areas = partNumber(QT_TR_NOOP("Active areas"), 0, &Sensing::activeAreas,
                                   &Sensing::setActiveAreas);
    areas.countsAreas = true;
    // A model that shows no count (its areas are switched over the fieldbus) is bound by the
    // areas it holds alone, not by the switching inputs.
    const bool countShown = jsonBoolValue(sensingModel, QStringLiteral("activeAreaVisible"), true);
    areas.range = { ActiveAreaLimits::SmallestAreaCount, modelAreas, {}, {} };
    if (countShown) {
        areas.follows.maximum = [encoderMaximumCheck](const Settings &s) {
            return ActiveAreaLimits::maximumOf(s, encoderMaximumCheck);
        };
    }
    m_numbers.append(areas);
    // The laser-off area is one of the active areas, counted from 0; with the mode off, -1
    // says that there is none.
    NumberField laserOff
        = partNumber(QT_TR_NOOP("Laser off area"), 0, &LaserOffModeSetting::areaNumber,
                     &LaserOffModeSetting::setAreaNumber);
    laserOff.follows.countedBy
        = PartNumber<SensingSetting, int> { &Sensing::activeAreas, &Sensing::setActiveAreas };
    laserOff.follows.inUseWhile = { &LaserOffModeSetting::enabled };
    laserOff.follows.offValue = -1;
    laserOff.texts = FieldValueTexts::ofArea(laserOff.follows.offValue);
    m_numbers.append(laserOff);
}

void SettingFieldRanges::addFunctionFields(const QJsonObject &model, int sensorModel)
{
    NumberField response = partNumber(QT_TR_NOOP("Reference monitor response time"), 0,
                                      &ReferenceMonitorSetting::responseTime,
                                      &ReferenceMonitorSetting::setResponseTime);
    const int before = m_numbers.size();
    addDescribed(response, model, QStringLiteral("reference_monitor/response_time"));
    if (m_numbers.size() == before) {
        // The VN line's records carry the kind alone: one second or the operating area's.
        response.range = sensorModel == SensorTypeInformation::VN
            ? Range { ReferenceMonitorSetting::OneSecond,
                      ReferenceMonitorSetting::ActiveResponseTime,
                      {},
                      {} }
            : boundsRange(FieldBounds::of(FieldBounds::ReferenceResponseTime));
        // The pages name the codes by their times: one second, the off response time, or
        // milliseconds.
        response.texts = FieldValueTexts::shownBy([sensorModel](qint64 value) {
            return value >= 0 && value <= std::numeric_limits<int>::max()
                ? ReferenceMonitorSetting::responseTimeText(int(value), sensorModel)
                : QString();
        });
        m_numbers.append(response);
    }
    for (int index = 0; index < Settings::EdmCount; ++index) {
        NumberField on = partNumber(QT_TR_NOOP("EDM %1 on delay"), index + 1, &EDMSetting::onDelay,
                                    &EDMSetting::setOnDelay);
        on.range = boundsRange(FieldBounds::of(FieldBounds::EdmOnDelay));
        on.texts = FieldValueTexts::ofChoice(FieldBounds::EdmOnDelay);
        NumberField off = partNumber(QT_TR_NOOP("EDM %1 off delay"), index + 1,
                                     &EDMSetting::offDelay, &EDMSetting::setOffDelay);
        off.range = boundsRange(FieldBounds::of(FieldBounds::EdmOffDelay));
        off.texts = FieldValueTexts::ofChoice(FieldBounds::EdmOffDelay);
        m_numbers << on << off;
    }
}

int SettingFieldRanges::encoderToleranceMaximum(const QJsonObject &encoderInput, int fallback)
{
    return jsonIntValue(encoderInput, QStringLiteral("tolerance_max"), fallback);
}

// The encoder fields, where the catalogue gives the encoder input a tolerance of its own. The
// pages hide them while the encoder input (or encoders 3 and 4) is off, and the sensor keeps
// them and shows them again when it is on: they are bounded all the same.
void SettingFieldRanges::addEncoderFields(const QJsonObject &model)
{
    using E = EncoderInputSetting;
    const QJsonObject encoderInput = memberObject(model, "encoder_input");
    const bool ownTolerance = encoderInput.value(QStringLiteral("tolerance_max")).isDouble();
    // Every generation's encoder record carries the tolerance of encoders 1 and 2, also where
    // the catalogue describes no encoder input (VN 0.9 and 1.0): there it is bounded by the
    // limit of those firmwares, the one their firmware rule brings a file's tolerance to.
    const FieldBounds::Bounds tolerance = FieldBounds::of(FieldBounds::EncoderTolerance);
    NumberField tolerance12 = partNumber(QT_TR_NOOP("Encoder 1/2 tolerance"), 0, &E::errorTolerance,
                                         &E::setErrorTolerance);
    tolerance12.range = { tolerance.minimum,
                          ownTolerance ? encoderToleranceMaximum(encoderInput, tolerance.maximum)
                                       : int(E::MAX_ERROR_TOLERANCE_VER_1_0_X),
                          {},
                          {} };
    tolerance12.texts = FieldValueTexts::ofUnit(FieldBounds::EncoderTolerance);
    m_numbers.append(tolerance12);
    if (!ownTolerance) {
        addEncoderPulseFields();
        return;
    }
    struct EncoderField
    {
        const char *name;
        int (E::*get)() const;
        void (E::*set)(int);
    };
    const EncoderField fixedTolerances[] = {
        { QT_TR_NOOP("Encoder 3/4 tolerance"), &E::errorTolerance34, &E::setErrorTolerance34 },
        { QT_TR_NOOP("FSoE encoder 1/2 tolerance"), &E::fsoeErrorTolerance12,
          &E::setFSoEErrorTolerance12 },
        { QT_TR_NOOP("FSoE encoder 3/4 tolerance"), &E::fsoeErrorTolerance34,
          &E::setFSoEErrorTolerance34 },
    };
    for (const auto &field : fixedTolerances) {
        NumberField number = partNumber(field.name, 0, field.get, field.set);
        number.range = boundsRange(tolerance);
        number.texts = FieldValueTexts::ofUnit(FieldBounds::EncoderTolerance);
        m_numbers.append(number);
    }
    addEncoderPulseFields();
    addDescribed(partNumber(QT_TR_NOOP("Encoder area switching type"), 0, &E::areaSwitchType,
                            &E::setAreaSwitchType),
                 model, QStringLiteral("encoder_input/areaSwitchingCombobox"));
    // Without encoders 3 and 4 the sensors hold no vehicle width: 0. The general encoder
    // record carries the width only while they are used; otherwise a write gives back what the
    // sensor held there.
    NumberField width = partNumber(QT_TR_NOOP("AGV width"), 0, &E::baseLine, &E::setBaseLine);
    const Range widths = boundsRange(FieldBounds::of(FieldBounds::AgvWidth));
    width.range = boundsRange(FieldBounds::of(FieldBounds::AgvWidth));
    width.follows.inUseWhile = { &E::encoder34Use };
    width.texts = FieldValueTexts::ofUnit(FieldBounds::AgvWidth);
    width.follows.keptAsHeldWhileOff = true;
    m_numbers.append(width);
    const EncoderField terminals[] = {
        { QT_TR_NOOP("Encoder 3 input"), &E::encoder3Tarminal, &E::setEncoder3Tarminal },
        { QT_TR_NOOP("Encoder 4 input"), &E::encoder4Tarminal, &E::setEncoder4Tarminal },
    };
    for (const auto &terminal : terminals)
        addDescribed(partNumber(terminal.name, 0, terminal.get, terminal.set), model,
                     QStringLiteral("encoder_input/input_combination"));
}

// The pulse counts: every generation's encoder record carries them, also where the catalogue
// describes no encoder input (VN 0.9 and 1.0), so they are bounded on every model.
void SettingFieldRanges::addEncoderPulseFields()
{
    using E = EncoderInputSetting;
    // Only the counts the configuration lists: a missing one reads as the default.
    for (int index = 0; index < E::EncoderCount; ++index) {
        NumberField pulse { QT_TR_NOOP("Encoder %1 pulse count"),
                            index + 1,
                            PartListItem<E> { &E::encoderPulse, &E::setEncoderPulse },
                            boundsRange(FieldBounds::of(FieldBounds::EncoderPulse)),
                            {},
                            {} };
        // A count the builders have nothing to write for goes as 0: a sensor whose encoder
        // (or whose encoders 3 and 4) are not in use may hold that.
        pulse.follows.inUseWhile = { &E::enabled };
        pulse.texts = FieldValueTexts::ofUnit(FieldBounds::EncoderPulse);
        if (index >= 2)
            pulse.follows.inUseWhile.append(&E::encoder34Use);
        m_numbers.append(pulse);
    }
}

// Which pair drives the right side, where the general encoder record holds it (VNQ, RTVQ), as
// the vehicle width: the record carries the configuration's choice only while encoders 3 and 4
// are used, and otherwise what the sensor held there. The pages offer encoders 1 and 2 or
// encoders 3 and 4 (they show any other value as the first).
void SettingFieldRanges::addRightSideField(int model)
{
    if (model != SensorTypeInformation::VNQ && model != SensorTypeInformation::RTVQ)
        return;
    using E = EncoderInputSetting;
    NumberField rightSide
        = partNumber(QT_TR_NOOP("Right side encoders"), 0, &E::rightSide, &E::setRightSide);
    rightSide.range = { E::ENCODER_12_ARE_RIGHT, E::ENCODER_34_ARE_RIGHT, {}, {} };
    rightSide.follows.inUseWhile = { &E::encoder34Use };
    rightSide.follows.keptAsHeldWhileOff = true;
    m_numbers.append(rightSide);
}

// The pattern count, where the pages edit it: one pattern at least, and at most the patterns
// the records hold (RTV, RTVQ) or the inputs left select (VNQ). The VN line counts its patterns
// by input E; the firmware rules set that count. The RTV's two digits hold counts its patterns
// do not, and a file any: such a count is named, not written cut.
void SettingFieldRanges::addPatternCountField(int model)
{
    addRightSideField(model);
    if (model != SensorTypeInformation::VNQ && model != SensorTypeInformation::RTVQ
        && model != SensorTypeInformation::RTV)
        return;
    using E = EncoderInputSetting;
    NumberField count
        = partNumber(QT_TR_NOOP("Encoder pattern count"), 0, &E::patternCount, &E::setInputPattern);
    count.range = { 1, m_patterns.patternRows(), {}, {} };
    if (model == SensorTypeInformation::VNQ) {
        count.follows.maximum = [](const Settings &s) {
            const E *encoder = s.encoderInputSetting();
            return encoder ? PatternCountLimits::vnqMaximum(*encoder, s.masterSlaveSetting())
                           : int(E::ENCODER_PATTERN_EXTENDED_SIZE);
        };
    }
    m_numbers.append(count);
}

// The numbers each area holds: its scan skip count, where the area page edits it.
void SettingFieldRanges::addAreaFields(const QJsonObject &model)
{
    const bool skipShown = jsonBoolValue(memberObject(model, "area_edition"),
                                         QStringLiteral("scanSkipComboBoxVisible"), false);
    const Range skips = boundsRange(FieldBounds::of(FieldBounds::ScanSkipCount));
    m_areaFields.append({ QT_TR_NOOP("Area %1 scan skip count"), &AreaObject::scanSkipCount,
                          &AreaObject::setScanSkipCount,
                          skipShown ? skips : onlyValue(skips.minimum) });
}

void SettingFieldRanges::boundHeldAreaRecords(const QJsonArray &zoneParameters, int model)
{
    Range skips = Range::open();
    for (const AreaField &field : qAsConst(m_areaFields)) {
        if (field.get == &AreaObject::scanSkipCount)
            skips = field.range;
    }
    m_heldAreas = HeldAreaRecordRanges::bounded(model, zoneParameters, skips);
}

QVector<SettingFieldRanges::Outside>
SettingFieldRanges::valuesOutside(const Settings &settings) const
{
    QVector<Outside> outside;
    for (int index = 0; index < m_numbers.size(); ++index) {
        const NumberField &field = m_numbers.at(index);
        int value = 0;
        if (field.read(settings, &value) && !field.rangeIn(settings).contains(value))
            outside.append({ index, value });
    }
    return outside;
}

QVector<SettingFieldRanges::Correction>
SettingFieldRanges::bringIntoRange(Settings *settings, const QVector<Outside> &before,
                                   int areas) const
{
    QVector<Correction> corrections;
    if (!settings)
        return corrections;
    for (int index = 0; index < m_numbers.size(); ++index) {
        const NumberField &field = m_numbers.at(index);
        int found = 0;
        if (!field.read(*settings, &found) || field.keptAsHeld(*settings))
            continue;
        Range range = field.rangeIn(*settings);
        if (field.countsAreas && areas >= range.minimum)
            range.maximum = qMin(range.maximum, areas);
        const int now = range.contains(found) ? found : range.nearest(found);
        if (now != found)
            field.write(*settings, now);
        const auto earlier = std::find_if(before.cbegin(), before.cend(),
                                          [index](const Outside &o) { return o.field == index; });
        if (earlier != before.cend())
            found = earlier->value;
        if (now != found)
            corrections.append({ field.title(), field.texts.text(found), field.texts.text(now) });
    }
    GeneralSetting *general = settings->generalSetting();
    for (const TextField &field : m_texts) {
        if (!general)
            break;
        QString text = (general->*field.get)();
        if (SensorTextRule::bringIntoRange(&text, field.width, tr(field.name), &corrections))
            (general->*field.set)(text);
    }
    using Udp = UdpCommunicationSetting;
    using Ip = IPAddressSetting;
    static const RangedAddressField addresses[] = {
        rangedAddressField<&Settings::udpCommunicationSetting, &Udp::ipAddress, &Udp::setIpAddress>(
            QT_TR_NOOP("UDP IP address")),
        rangedAddressField<&Settings::udpCommunicationSetting, &Udp::subnetMask,
                           &Udp::setSubnetMask>(QT_TR_NOOP("UDP subnet mask")),
        rangedAddressField<&Settings::udpCommunicationSetting, &Udp::gateway, &Udp::setGateway>(
            QT_TR_NOOP("UDP gateway")),
        rangedAddressField<&Settings::ipAddressSetting, &Ip::ipAddress, &Ip::setIpAddress>(
            QT_TR_NOOP("IP address")),
        rangedAddressField<&Settings::ipAddressSetting, &Ip::subnetMask, &Ip::setSubnetMask>(
            QT_TR_NOOP("Subnet mask")),
        rangedAddressField<&Settings::ipAddressSetting, &Ip::defaultGateway,
                           &Ip::setDefaultGateway>(QT_TR_NOOP("Default gateway")),
    };
    for (const RangedAddressField &field : addresses) {
        QString address;
        if (field.read(*settings, &address)
            && SensorAddressRule::bringIntoRange(&address, tr(field.name), &corrections))
            field.write(*settings, address);
    }
    const SensingSetting *sensing = settings->sensingSetting();
    const int activeAreas = sensing ? sensing->activeAreas() : 1;
    if (general) {
        corrections += bringHeldAreaCommentsIntoRange(general);
        // The records kept for the areas a write does not take from the configuration.
        corrections += m_heldAreas.bringIntoRange(general, activeAreas);
    }
    corrections += cutTables(settings);
    corrections += m_patterns.bringIntoRange(settings->encoderInputSetting(), activeAreas);
    // The records kept for the fields a write does not take from the configuration.
    corrections += m_held.bringIntoRange(settings->encoderInputSetting(), activeAreas);
    return corrections;
}

QVector<SettingFieldRanges::Correction> SettingFieldRanges::cutTables(Settings *settings) const
{
    if (!settings)
        return {};
    return m_patterns.cutRows(settings->encoderInputSetting())
        + m_sequence.bringIntoRange(settings->areaSequenceSetting());
}

QVector<SettingFieldRanges::Correction>
SettingFieldRanges::bringAreasIntoRange(const QVector<QSharedPointer<AreaObject>> &areas,
                                        const Settings *configuration) const
{
    QVector<Correction> corrections;
    // An area's own fields are set once its zones are measured and cut: a change of the area
    // links its muting zones to their protection zones again, which cuts them to that reach
    // at once, without a word.
    QVector<std::function<void()>> areaChanges;
    for (int number = 0; number < areas.size(); ++number) {
        AreaObject *area = areas.at(number).data();
        for (const AreaField &field : m_areaFields) {
            const int found = area ? (area->*field.get)() : 0;
            if (!area || field.range.contains(found))
                continue;
            const int now = field.range.nearest(found);
            areaChanges.append([area, field, now] { (area->*field.set)(now); });
            corrections.append(
                { tr(field.name).arg(number), QString::number(found), QString::number(now) });
        }
        QString comment = area ? area->comment() : QString();
        if (SensorTextRule::bringIntoRange(&comment, -1, tr("Area %1 comment").arg(number),
                                           &corrections))
            areaChanges.append([area, comment] { area->setComment(comment); });
    }
    // Before the zones are measured: a zone cut off is not named for its steps.
    corrections += bringZoneCountsIntoRange(areas);
    // The zones a read or an open gives may still hold the reach of the width as found; the
    // page sets the reach of the width as it is now, brought into range above, and would cut
    // what lies beyond it without a word.
    const int sharedWidth
        = m_zonesFollowSensingWidth && configuration && configuration->sensingSetting()
        ? configuration->sensingSetting()->minimumDetectionWidth()
        : -1;
    // Steps the area model cannot hold go first: what lies outside the marks is not measured
    // against the reach.
    CutSteps emptied;
    corrections += bringZoneStepsWithinMarks(areas, configuration, &emptied);
    // The steps are cut before a zone's own width is brought into range, to the reach that
    // width will give: setting the width sets the zone's reach, which cuts its steps at once,
    // without a word and without the care a muting zone needs.
    const QVector<Correction> reached
        = bringZonesWithinReach(areas, configuration, sharedWidth, m_zoneWidths, emptied);
    if (!m_zoneWidths.isOpen())
        corrections += bringZoneWidthsIntoRange(areas);
    for (const std::function<void()> &change : qAsConst(areaChanges))
        change();
    return corrections + reached;
}

QVector<SettingFieldRanges::Correction>
SettingFieldRanges::bringZoneWidthsIntoRange(const QVector<QSharedPointer<AreaObject>> &areas) const
{
    QVector<Correction> corrections;
    for (int number = 0; number < areas.size(); ++number) {
        const QSharedPointer<AreaObject> &area = areas.at(number);
        int zone = 0;
        for (int index = 0; area && index < area->regionCount(); ++index) {
            AbstractRegionObject *region = area->regionAt(index);
            if (!region || region->zoneType() != RegionType::ProtectionRegionType)
                continue;
            ++zone;
            const int found = region->minDetectionWidth();
            if (m_zoneWidths.contains(found))
                continue;
            const int now = m_zoneWidths.nearest(found);
            region->setMinDetectionWidth(now);
            corrections.append(
                { tr("Area %1 protection zone %2 minimum detection width").arg(number).arg(zone),
                  m_zoneWidthTexts.text(found), m_zoneWidthTexts.text(now) });
        }
    }
    return corrections;
}

QVector<SettingFieldRanges::Correction>
SettingFieldRanges::bringZoneCountsIntoRange(const QVector<QSharedPointer<AreaObject>> &areas) const
{
    QVector<Correction> corrections;
    if (m_mostProtectionZones <= 0)
        return corrections;
    const struct
    {
        RegionType::RegionTypeEnum type;
        int most;
        const char *name;
    } kinds[] = {
        { RegionType::ProtectionRegionType, m_mostProtectionZones,
          QT_TR_NOOP("Area %1 protection zone count") },
        { RegionType::WarningRegionType, m_mostWarningZones,
          QT_TR_NOOP("Area %1 warning zone count") },
    };
    for (int number = 1; number < areas.size(); ++number) {
        AreaObject *area = areas.at(number).data();
        if (!area || area->isReferenceArea())
            continue;
        for (const auto &kind : kinds) {
            const int found = area->regionCount(kind.type);
            if (found <= kind.most)
                continue;
            area->setRegionsCount(kind.type, kind.most);
            corrections.append(
                { tr(kind.name).arg(number), QString::number(found), QString::number(kind.most) });
        }
        // A muting zone belongs to the protection zone of its number.
        const int protections = area->regionCount(RegionType::ProtectionRegionType);
        if (area->regionCount(RegionType::MutingRegionType) > protections)
            area->setRegionsCount(RegionType::MutingRegionType, protections);
    }
    return corrections;
}

namespace {
// The zones whose steps the catalogue's reach bounds, with the name of each in a correction.
struct ReachedZone
{
    RegionType::RegionTypeEnum type;
    const char *name; // a source text of SettingFieldRanges; %1 the area, %2 the zone of its kind
    bool numbered; // the name takes the zone's number
};
const ReachedZone reachedZones[] = {
    { RegionType::ReferenceRegionType,
      QT_TRANSLATE_NOOP("SettingFieldRanges", "Area %1 reference zone range"), false },
    { RegionType::ProtectionRegionType,
      QT_TRANSLATE_NOOP("SettingFieldRanges", "Area %1 protection zone %2 range"), true },
    { RegionType::WarningRegionType,
      QT_TRANSLATE_NOOP("SettingFieldRanges", "Area %1 warning zone %2 range"), true },
    { RegionType::MutingRegionType,
      QT_TRANSLATE_NOOP("SettingFieldRanges", "Area %1 muting zone %2 range"), true },
};

// The zone's entry among reachedZones; none for a zone the reach does not bound.
const ReachedZone *reachedZoneOf(const AbstractRegionObject &region)
{
    const auto kind = std::find_if(
        std::begin(reachedZones), std::end(reachedZones),
        [&region](const ReachedZone &zone) { return zone.type == region.zoneType(); });
    return kind == std::end(reachedZones) ? nullptr : kind;
}

// Whether a write of the configuration carries the zone, as the zone writers decide: a zone
// of an enabled area; the reference zone of the reference area while the reference is
// monitored; a muting zone while a muting entry is on (the page turns the areas' muting on
// and off with the entries, whatever the areas held when they were loaded).
bool writeCarriesZone(const AreaObject &area, const RegionObject &zone,
                      const SafetyData::SafetySensorSettings *configuration)
{
    if (!area.isEnabled())
        return false;
    if (area.isReferenceArea()) {
        const ReferenceMonitorSetting *reference
            = configuration ? configuration->referenceMonitorSetting() : nullptr;
        return zone.zoneType() == RegionType::ReferenceRegionType
            && (configuration ? reference && reference->enabled() : zone.isEnabled());
    }
    if (area.areaType() != AreaObject::SafetyArea)
        return false;
    if (zone.zoneType() != RegionType::MutingRegionType)
        return zone.isEnabled();
    return configuration ? ActiveAreaLimits::inputUseOf(*configuration, false).mutingUsed
                         : area.isMutingEnabled();
}

// How far a zone reaches once the load is done: a protection zone as far as the width it will
// have (the configuration's where the zones follow it, `sharedWidth` not negative; else its
// own, brought into `zoneWidths`), any other zone as far as it reaches now.
double reachOnceInRange(const AbstractRegionObject &zone, int sharedWidth, const Range &zoneWidths)
{
    if (zone.zoneType() != RegionType::ProtectionRegionType)
        return zone.maxRange();
    int width = sharedWidth;
    if (width < 0 && !zoneWidths.isOpen() && !zoneWidths.contains(zone.minDetectionWidth()))
        width = zoneWidths.nearest(zone.minDetectionWidth());
    return width >= 0 ? AbstractRegionObject::protectionRange(width, zone.isRainFilterEnable())
                      : zone.maxRange();
}
} // namespace

QVector<SettingFieldRanges::Correction>
SettingFieldRanges::bringZoneStepsWithinMarks(const QVector<QSharedPointer<AreaObject>> &areas,
                                              const Settings *configuration, CutSteps *emptied)
{
    // A sensor may hold ranges on steps outside a zone's vertex marks; the area model keeps a
    // zone's outline between its first and last mark and empties the rest as soon as the zone
    // is copied or edited, so the write would send them empty. They are emptied here, where the
    // warning names each stretch with its farthest range. A muting zone keeps its own steps
    // (an empty step of it follows its protection zone).
    QVector<Correction> corrections;
    for (int number = 0; number < areas.size(); ++number) {
        const QSharedPointer<AreaObject> &area = areas.at(number);
        int counts[std::size(reachedZones)] = {};
        for (int index = 0; area && index < area->regionCount(); ++index) {
            auto *region = qobject_cast<RegionObject *>(area->regionAt(index));
            if (!region || region->zoneType() == RegionType::MutingRegionType)
                continue;
            const ReachedZone *kind = reachedZoneOf(*region);
            if (!kind)
                continue;
            const int zone = ++counts[kind - std::begin(reachedZones)];
            RegionSteps steps = region->steps();
            if (ClearedSteps::isShared(steps) || !writeCarriesZone(*area, *region, configuration))
                continue;
            const int factor = qMax(1, region->stepsFactor());
            int firstMark = int(steps.size());
            int lastMark = -1;
            for (int step = 0; step < steps.size(); ++step) {
                if (steps.at(step).isVertex) {
                    firstMark = qMin(firstMark, step);
                    lastMark = step;
                }
            }
            // The stretch before the first mark (all steps without one), then after the last.
            const QPair<int, int> stretches[]
                = { { 0, firstMark }, { qMax(lastMark + 1, firstMark), int(steps.size()) } };
            bool emptiedAny = false;
            for (const auto &stretch : stretches) {
                int first = -1;
                int last = -1;
                int farthest = 0;
                for (int step = stretch.first; step < stretch.second; ++step) {
                    if (steps.at(step).range == 0)
                        continue;
                    first = first < 0 ? step : first;
                    last = step;
                    farthest = qMax(farthest, steps.at(step).range);
                    steps[step].clear();
                }
                if (first < 0)
                    continue;
                emptiedAny = true;
                // Steps are named as the zone's full turn counts them, as every other line and
                // the zone checks do, also for a zone held at a coarser resolution.
                first *= factor;
                last *= factor;
                const QString name = region->zoneType() == RegionType::ReferenceRegionType
                    ? tr("Area %1 reference zone outside its vertex marks (steps %2 to %3)")
                          .arg(number)
                          .arg(first)
                          .arg(last)
                    : region->zoneType() == RegionType::ProtectionRegionType
                    ? tr("Area %1 protection zone %2 outside its vertex marks (steps %3 to %4)")
                          .arg(number)
                          .arg(zone)
                          .arg(first)
                          .arg(last)
                    : tr("Area %1 warning zone %2 outside its vertex marks (steps %3 to %4)")
                          .arg(number)
                          .arg(zone)
                          .arg(first)
                          .arg(last);
                corrections.append({ name, FieldUnitTexts::distanceText(farthest),
                                     FieldUnitTexts::distanceText(0) });
            }
            if (emptiedAny)
                emptied->insert(region, steps);
        }
    }
    return corrections;
}

QVector<SettingFieldRanges::Correction>
SettingFieldRanges::bringZonesWithinReach(const QVector<QSharedPointer<AreaObject>> &areas,
                                          const Settings *configuration, int sharedWidth,
                                          const Range &zoneWidths, const CutSteps &emptied)
{
    // A sensor or a file may hold steps beyond a zone's reach; the write would cut them. They are
    // cut here, where the warning names the zone, so that what is written is what is shown. A
    // zone no write carries is left as held: naming it would name a change the sensor never
    // sees.
    struct Beyond
    {
        RegionObject *region;
        QString name;
        int found;
        double reach;
    };
    QVector<Correction> corrections;
    for (int number = 0; number < areas.size(); ++number) {
        const QSharedPointer<AreaObject> &area = areas.at(number);
        // Every zone of the area is measured before any is cut: a muting zone follows its
        // protection zone, and cutting that one cuts it too.
        QVector<Beyond> beyond;
        int counts[std::size(reachedZones)] = {};
        for (int index = 0; area && index < area->regionCount(); ++index) {
            auto *region = qobject_cast<RegionObject *>(area->regionAt(index));
            const ReachedZone *kind = region ? reachedZoneOf(*region) : nullptr;
            if (!kind)
                continue;
            const int zone = ++counts[kind - std::begin(reachedZones)];
            // A muting zone reaches as far as its protection zone, whose reach it takes when
            // the page turns muting on.
            const AreaObject::RegionPointer partner
                = region->zoneType() == RegionType::MutingRegionType
                ? area->sharedRegion(RegionType::ProtectionRegionType, zone - 1)
                : AreaObject::RegionPointer();
            const AbstractRegionObject *bounding = partner ? partner.data() : region;
            const double reach = reachOnceInRange(*bounding, sharedWidth, zoneWidths);
            const RegionSteps steps = emptied.value(region, region->steps());
            if (reach <= 0.0 || ClearedSteps::isShared(steps)
                || !writeCarriesZone(*area, *region, configuration))
                continue;
            int found = 0;
            for (const RegionPoint &step : steps)
                found = qMax(found, step.range);
            if (found <= int(qMin(reach, double(std::numeric_limits<int>::max()))))
                continue;
            QString name = tr(kind->name).arg(number);
            if (kind->numbered)
                name = name.arg(zone);
            beyond.append({ region, name, found, reach });
        }
        for (const Beyond &zone : qAsConst(beyond)) {
            const int now = int(qMin(zone.reach, double(std::numeric_limits<int>::max())));
            corrections.append({ zone.name, FieldUnitTexts::distanceText(zone.found),
                                 FieldUnitTexts::distanceText(now) });
        }
        // The muting zones are cut first, and brought within their protection zones as those
        // will be once cut: cut after their protection zone, they would find their steps
        // beyond it and give them up to it, with vertex marks nobody set.
        std::stable_partition(beyond.begin(), beyond.end(), [](const Beyond &zone) {
            return zone.region->zoneType() == RegionType::MutingRegionType;
        });
        // The zones emptied outside their marks are set with the others, after the muting
        // zones are measured against them.
        CutSteps cut;
        for (int index = 0; area && index < area->regionCount(); ++index) {
            const auto *region = qobject_cast<const RegionObject *>(area->regionAt(index));
            if (region && emptied.contains(region))
                cut.insert(region, emptied.value(region));
        }
        for (const Beyond &zone : qAsConst(beyond)) {
            RegionSteps steps = cut.value(zone.region, zone.region->steps());
            RegionStepLayout::clampRanges(steps, zone.reach);
            if (zone.region->zoneType() == RegionType::MutingRegionType)
                zone.region->setPoints(steps);
            else
                cut.insert(zone.region, steps);
        }
        if (area)
            corrections += bringMutingZonesWithinProtection(*area, number, configuration, cut);
        for (int index = 0; area && index < area->regionCount(); ++index) {
            auto *region = qobject_cast<RegionObject *>(area->regionAt(index));
            if (region && cut.contains(region))
                region->setPoints(cut.value(region));
        }
    }
    return corrections;
}

QVector<SettingFieldRanges::Correction> SettingFieldRanges::bringMutingZonesWithinProtection(
    const AreaObject &area, int number, const Settings *configuration, const CutSteps &cut)
{
    // A muting zone lies inside its protection zone. A sensor or a file may hold steps beyond
    // it; as soon as the zone follows its protection zone (at the latest when the write links
    // them) it would give those steps up, marking the steps beside them as vertices nobody
    // set. They are brought to the protection zone's range here, each keeping its own mark,
    // and the warning names the zone with the farthest of them.
    QVector<Correction> corrections;
    for (int id = 0; id < area.regionCount(RegionType::MutingRegionType); ++id) {
        auto *muting = qobject_cast<RegionObject *>(area.region(RegionType::MutingRegionType, id));
        const AreaObject::RegionPointer partner
            = area.sharedRegion(RegionType::ProtectionRegionType, id);
        const auto *protection = qobject_cast<const RegionObject *>(partner.data());
        if (!muting || !protection || !writeCarriesZone(area, *muting, configuration))
            continue;
        RegionSteps steps = muting->steps();
        const RegionSteps bound = cut.value(protection, protection->steps());
        if (ClearedSteps::isShared(steps) || steps.size() != bound.size())
            continue;
        int first = -1;
        int last = -1;
        int farthest = -1;
        for (int step = 0; step < steps.size(); ++step) {
            if (steps.at(step).range <= bound.at(step).range)
                continue;
            first = first < 0 ? step : first;
            last = step;
            if (farthest < 0 || steps.at(step).range > steps.at(farthest).range)
                farthest = step;
        }
        if (first < 0)
            continue;
        corrections.append(
            { tr("Area %1 muting zone %2 beyond its protection zone (steps %3 to %4)")
                  .arg(number)
                  .arg(id + 1)
                  .arg(first)
                  .arg(last),
              FieldUnitTexts::distanceText(steps.at(farthest).range),
              FieldUnitTexts::distanceText(qMax(0, bound.at(farthest).range)) });
        for (int step = first; step <= last; ++step) {
            if (steps.at(step).range > bound.at(step).range)
                steps[step].setRange(qMax(0, bound.at(step).range));
        }
        muting->setPoints(steps);
    }
    return corrections;
}

int SettingFieldRanges::keptAreaCount(const Settings &settings, int areas) const
{
    for (const NumberField &field : m_numbers) {
        int found = 0;
        if (!field.countsAreas || !field.read(settings, &found))
            continue;
        // As bringIntoRange() bounds the count.
        Range range = field.rangeIn(settings);
        if (areas >= range.minimum)
            range.maximum = qMin(range.maximum, areas);
        return range.contains(found) ? found : range.nearest(found);
    }
    return areas;
}

QVector<SettingFieldRanges::Correction>
SettingFieldRanges::bringHeldAreaCommentsIntoRange(GeneralSetting *general)
{
    QVector<Correction> corrections;
    GeneralSetting::AreaComments held = general->heldAreaComments();
    for (auto it = held.begin(); it != held.end(); ++it)
        SensorTextRule::bringIntoRange(&it.value(), -1, tr("Area %1 comment").arg(it.key()),
                                       &corrections);
    if (!corrections.isEmpty())
        general->setHeldAreaComments(held);
    return corrections;
}

QString SettingFieldRanges::correctionText(const Correction &correction)
{
    // No values: what the corrections left for the user to complete, said in a sentence.
    if (correction.found.isEmpty() && correction.now.isEmpty())
        return correction.field;
    //: A value of a file or of the sensor outside what the field takes: field, value found,
    //: value now.
    return tr("%1: %2 is modified to %3.").arg(correction.field, correction.found, correction.now);
}
