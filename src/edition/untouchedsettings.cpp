#include "edition/untouchedsettings.h"

#include "settings/safetysensorsettings.h"

#include <QMetaProperty>
#include <QVector>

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

// The values the parts keep without a property, each as the part that holds it, its getter and
// its setter, handed to `visit`.
template<typename Visit> void visitUnpropertiedFields(Visit &&visit)
{
    using S = SafetySensorSettings;
    using Sensing = SensingSetting;
    visit(&S::sensingSetting, &Sensing::contamiWarning, &Sensing::setContamiWarningValue);
    visit(&S::sensingSetting, &Sensing::inputModeType, &Sensing::setInputModeType);
    using Encoder = EncoderInputSetting;
    visit(&S::encoderInputSetting, &Encoder::errorTolerance34, &Encoder::setErrorTolerance34);
    visit(&S::encoderInputSetting, &Encoder::rightSide, &Encoder::setRightSide);
    visit(&S::encoderInputSetting, &Encoder::encoder3Tarminal, &Encoder::setEncoder3Tarminal);
    visit(&S::encoderInputSetting, &Encoder::encoder4Tarminal, &Encoder::setEncoder4Tarminal);
    visit(&S::encoderInputSetting, &Encoder::baseLine, &Encoder::setBaseLine);
    visit(&S::encoderInputSetting, &Encoder::fsoeErrorTolerance12,
          &Encoder::setFSoEErrorTolerance12);
    visit(&S::encoderInputSetting, &Encoder::fsoeErrorTolerance34,
          &Encoder::setFSoEErrorTolerance34);
    visit(&S::encoderInputSetting, &Encoder::encoder34Use, &Encoder::setEncoder34Use);
    visit(&S::encoderInputSetting, &Encoder::areaSwitchType, &Encoder::setAreaSwitchType);
    visit(&S::areaSequenceSetting, &AreaSequenceSetting::destination,
          &AreaSequenceSetting::setDestination);
    visit(&S::ipAddressSetting, &IPAddressSetting::tcpReTransmissionTime,
          &IPAddressSetting::setTCPReTransmissonTime);
    using MasterSlave = MasterSlaveSetting;
    visit(&S::masterSlaveSetting, &MasterSlave::sendSlaveOssd, &MasterSlave::setSendSlaveOssd);
    visit(&S::masterSlaveSetting, &MasterSlave::vnCompatibleModeEnabled,
          &MasterSlave::setVNCompatibleModeEnabled);
}

void keepLoadedFields(SafetySensorSettings *edited, const SafetySensorSettings &shown,
                      const SafetySensorSettings &loaded)
{
    visitUnpropertiedFields([&](auto partOf, auto get, auto set) {
        auto *editedPart = (edited->*partOf)();
        const auto *shownPart = (shown.*partOf)();
        const auto *loadedPart = (loaded.*partOf)();
        if (!editedPart || !shownPart || !loadedPart)
            return;
        const auto now = (editedPart->*get)();
        const auto was = (loadedPart->*get)();
        if (!(now == was) && now == (shownPart->*get)())
            (editedPart->*set)(was);
    });
}

bool samePart(const QObject *one, const QObject *other)
{
    const QMetaObject *meta = one->metaObject();
    if (other->metaObject() != meta)
        return false;
    for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (property.isWritable() && property.isStored()
            && property.read(one) != property.read(other))
            return false;
    }
    return true;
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

bool UntouchedSettings::sameValues(const SafetySensorSettings &one,
                                   const SafetySensorSettings &other)
{
    registerUntouchedComparators();
    const QVector<QObject *> oneParts = untouchedParts(one);
    const QVector<QObject *> otherParts = untouchedParts(other);
    for (int i = 0; i < oneParts.size(); ++i) {
        if (!oneParts.at(i) != !otherParts.at(i))
            return false;
        if (oneParts.at(i) && !samePart(oneParts.at(i), otherParts.at(i)))
            return false;
    }
    bool same = true;
    visitUnpropertiedFields([&](auto partOf, auto get, auto) {
        const auto *onePart = (one.*partOf)();
        const auto *otherPart = (other.*partOf)();
        if (!onePart != !otherPart)
            same = false;
        else if (onePart && !((onePart->*get)() == (otherPart->*get)()))
            same = false;
    });
    return same;
}
