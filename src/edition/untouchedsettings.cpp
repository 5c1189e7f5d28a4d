#include "edition/untouchedsettings.h"

#include "settings/safetysensorsettings.h"

#include <QMetaProperty>
#include <QVector>

#include <utility>

using SafetyData::SafetySensorSettings;

namespace {
// The containers the parts keep as properties are compared by value, not by their shared
// data.
void registerUntouchedComparators()
{
    static const bool registered = [] {
        QMetaType::registerEqualsComparator<QList<bool>>();
        QMetaType::registerEqualsComparator<QList<int>>();
        QMetaType::registerEqualsComparator<QList<long>>();
        QMetaType::registerEqualsComparator<QList<QList<long>>>();
        QMetaType::registerEqualsComparator<QList<QList<int>>>();
        QMetaType::registerEqualsComparator<QVector<int>>();
        QMetaType::registerEqualsComparator<QVector<EncoderPatternSetting>>();
        return true;
    }();
    Q_UNUSED(registered)
}

// The parts of a configuration in one fixed order; an entry the configuration lacks is null.
QVector<QObject *> untouchedParts(const SafetySensorSettings &settings)
{
    QVector<QObject *> parts = {
        settings.generalSetting(),          settings.sensingSetting(),
        settings.referenceMonitorSetting(), settings.auxiliarySetting(),
        settings.encoderInputSetting(),     settings.areaSequenceSetting(),
        settings.ipAddressSetting(),        settings.nanoSegDisplaySetting(),
        settings.laserOffModeSetting(),     settings.udpCommunicationSetting(),
        settings.masterSlaveSetting(),
    };
    for (int i = 0; i < SafetySensorSettings::ProtectionCount; ++i) {
        parts.append(settings.interlockSetting(i));
        parts.append(settings.mutingSetting(i));
    }
    for (int i = 0; i < SafetySensorSettings::EdmCount; ++i)
        parts.append(settings.edmSetting(i));
    return parts;
}

void keepLoadedPart(QObject *edited, const QObject *shown, const QObject *loaded)
{
    const QMetaObject *meta = edited->metaObject();
    if (shown->metaObject() != meta || loaded->metaObject() != meta)
        return;
    for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (!property.isWritable() || !property.isStored())
            continue;
        const QVariant now = property.read(edited);
        const QVariant was = property.read(loaded);
        if (now != was && now == property.read(shown))
            property.write(edited, was);
    }
}

// A value the parts keep without a property.
template<typename Part, typename Value, typename Argument>
void keepLoadedField(Part *edited, const Part *shown, const Part *loaded,
                     Value (Part::*get)() const, void (Part::*set)(Argument))
{
    if (!edited || !shown || !loaded)
        return;
    const Value now = (edited->*get)();
    const Value was = (loaded->*get)();
    if (!(now == was) && now == (shown->*get)())
        (edited->*set)(was);
}

void keepLoadedFields(SafetySensorSettings *edited, const SafetySensorSettings &shown,
                      const SafetySensorSettings &loaded)
{
    using Sensing = SensingSetting;
    const auto sensing = [](const SafetySensorSettings &s) { return s.sensingSetting(); };
    keepLoadedField(edited->sensingSetting(), sensing(shown), sensing(loaded),
                    &Sensing::contamiWarning, &Sensing::setContamiWarningValue);
    keepLoadedField(edited->sensingSetting(), sensing(shown), sensing(loaded),
                    &Sensing::inputModeType, &Sensing::setInputModeType);

    using Encoder = EncoderInputSetting;
    const auto encoder = [](const SafetySensorSettings &s) { return s.encoderInputSetting(); };
    Encoder *editedEncoder = edited->encoderInputSetting();
    for (const auto &field :
         { std::make_pair(&Encoder::errorTolerance34, &Encoder::setErrorTolerance34),
           std::make_pair(&Encoder::rightSide, &Encoder::setRightSide),
           std::make_pair(&Encoder::encoder3Tarminal, &Encoder::setEncoder3Tarminal),
           std::make_pair(&Encoder::encoder4Tarminal, &Encoder::setEncoder4Tarminal),
           std::make_pair(&Encoder::baseLine, &Encoder::setBaseLine),
           std::make_pair(&Encoder::fsoeErrorTolerance12, &Encoder::setFSoEErrorTolerance12),
           std::make_pair(&Encoder::fsoeErrorTolerance34, &Encoder::setFSoEErrorTolerance34) })
        keepLoadedField(editedEncoder, encoder(shown), encoder(loaded), field.first, field.second);
    keepLoadedField(editedEncoder, encoder(shown), encoder(loaded), &Encoder::encoder34Use,
                    &Encoder::setEncoder34Use);
    keepLoadedField(editedEncoder, encoder(shown), encoder(loaded), &Encoder::areaSwitchType,
                    &Encoder::setAreaSwitchType);

    const auto sequence = [](const SafetySensorSettings &s) { return s.areaSequenceSetting(); };
    keepLoadedField(edited->areaSequenceSetting(), sequence(shown), sequence(loaded),
                    &AreaSequenceSetting::destination, &AreaSequenceSetting::setDestination);

    const auto address = [](const SafetySensorSettings &s) { return s.ipAddressSetting(); };
    keepLoadedField(edited->ipAddressSetting(), address(shown), address(loaded),
                    &IPAddressSetting::tcpReTransmissionTime,
                    &IPAddressSetting::setTCPReTransmissonTime);

    using MasterSlave = MasterSlaveSetting;
    const auto masterSlave = [](const SafetySensorSettings &s) { return s.masterSlaveSetting(); };
    keepLoadedField(edited->masterSlaveSetting(), masterSlave(shown), masterSlave(loaded),
                    &MasterSlave::sendSlaveOssd, &MasterSlave::setSendSlaveOssd);
    keepLoadedField(edited->masterSlaveSetting(), masterSlave(shown), masterSlave(loaded),
                    &MasterSlave::vnCompatibleModeEnabled,
                    &MasterSlave::setVNCompatibleModeEnabled);
}
} // namespace

void UntouchedSettings::keepLoaded(SafetySensorSettings *edited, const SafetySensorSettings &shown,
                                   const SafetySensorSettings &loaded)
{
    if (!edited)
        return;
    registerUntouchedComparators();
    const QVector<QObject *> editedParts = untouchedParts(*edited);
    const QVector<QObject *> shownParts = untouchedParts(shown);
    const QVector<QObject *> loadedParts = untouchedParts(loaded);
    for (int i = 0; i < editedParts.size(); ++i) {
        if (editedParts.at(i) && shownParts.at(i) && loadedParts.at(i))
            keepLoadedPart(editedParts.at(i), shownParts.at(i), loadedParts.at(i));
    }
    keepLoadedFields(edited, shown, loaded);
}
