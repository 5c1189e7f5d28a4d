/*
 * Compares the configuration the editors gave back with the one that was loaded, and records a
 * pair of closures for each field that differs. The comparison runs in two passes: over the parts'
 * Qt properties by reflection, then over a fixed list of getters and setters for values that are
 * not properties. The closures hold the field's place and the value shown, not a pointer to a
 * part, so keepLoaded() and showIn() can later replay them on another configuration object. Both
 * passes skip parts that either side lacks.
 */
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
    // The initialiser of a static local runs on the first call only, so later calls cost next to
    // nothing. Registering a comparator twice for one type would make Qt print a warning.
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
    // The position in this list is the identity of a part: the closures store it and look the part
    // up again in another configuration. Null entries must therefore stay in the list, as dropping
    // one would shift all the parts behind it.
    QVector<QObject *> parts = {
        settings.generalSetting(),          settings.sensingSetting(),
        settings.referenceMonitorSetting(), settings.auxiliarySetting(),
        settings.encoderInputSetting(),     settings.areaSequenceSetting(),
        settings.ipAddressSetting(),        settings.nanoSegDisplaySetting(),
        settings.laserOffModeSetting(),     settings.udpCommunicationSetting(),
        settings.masterSlaveSetting(),
    };
    // The eleven parts above take positions 0 to 10, so interlock 0 lands at 11, muting 0 at 12,
    // interlock 1 at 13, and the EDM parts follow the last pair.
    for (int i = 0; i < SafetySensorSettings::ProtectionCount; ++i) {
        parts.append(settings.interlockSetting(i));
        parts.append(settings.mutingSetting(i));
    }
    for (int i = 0; i < SafetySensorSettings::EdmCount; ++i)
        parts.append(settings.edmSetting(i));
    return parts;
}

// The values the parts keep without a property, each as the part that holds it, its getter and
// its setter, handed to `visit`.
template<typename Visit> void visitUnpropertiedFields(Visit &&visit)
{
    using S = SafetySensorSettings;
    using Sensing = SensingSetting;
    // The argument types differ from call to call, so `visit` has to be generic. A value added to
    // a part without a property needs a line here, or the comparison does not see it.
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

} // namespace

// Reads both configurations and changes neither. Nothing recorded refers to `shown` or `loaded`,
// so both may be destroyed afterwards.
UntouchedSettings::UntouchedSettings(const SafetySensorSettings &shown,
                                     const SafetySensorSettings &loaded)
{
    // Has to come before the first comparison of two QVariants below, which relies on these
    // comparators for the container properties.
    registerUntouchedComparators();
    const QVector<QObject *> shownParts = untouchedParts(shown);
    const QVector<QObject *> loadedParts = untouchedParts(loaded);
    // Both lists have the same length, because it depends on constants only, so one index serves
    // both.
    for (int part = 0; part < shownParts.size(); ++part) {
        const QObject *shownPart = shownParts.at(part);
        const QObject *loadedPart = loadedParts.at(part);
        // Property indexes and the QMetaProperty are used on both parts, which is valid only while
        // they are of the same class.
        if (!shownPart || !loadedPart || shownPart->metaObject() != loadedPart->metaObject())
            continue;
        const QMetaObject *meta = shownPart->metaObject();
        // Starting behind QObject's own properties leaves out objectName, which is no setting.
        for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            // A property without a setter could not be put back later, so recording it would have
            // no effect.
            if (!property.isWritable() || !property.isStored())
                continue;
            const QVariant showed = property.read(shownPart);
            if (showed == property.read(loadedPart))
                continue;
            // `loaded` here is the closure's own parameter, not the constructor's. The captured
            // meta object is static data of the class and outlives the parts.
            auto keep = [part, meta, property, showed](SafetySensorSettings &edited,
                                                       const SafetySensorSettings &loaded) {
                QObject *editedPart = untouchedParts(edited).at(part);
                const QObject *loadedPart = untouchedParts(loaded).at(part);
                // If 7 was loaded and the editor showed 5, an edited 5 becomes 7 again, while an
                // edited 6 stays. A field the user changed and then set back to 5 also counts as
                // untouched. The class check guards the property access, as the part is looked up
                // anew.
                if (editedPart && loadedPart && editedPart->metaObject() == meta
                    && property.read(editedPart) == showed)
                    property.write(editedPart, property.read(loadedPart));
            };
            auto show = [part, meta, property, showed](SafetySensorSettings &settings) {
                QObject *settingsPart = untouchedParts(settings).at(part);
                if (settingsPart && settingsPart->metaObject() == meta)
                    property.write(settingsPart, showed);
            };
            m_unshown.append({ keep, show });
        }
    }
    // Second pass, with the same rule as above but on the getters' own types, so no QVariant is
    // involved. Each call of the lambda handles one field, and `return` skips only that field.
    visitUnpropertiedFields([&](auto partOf, auto get, auto set) {
        const auto *shownPart = (shown.*partOf)();
        const auto *loadedPart = (loaded.*partOf)();
        if (!shownPart || !loadedPart)
            return;
        // Plain `auto` makes a copy even if the getter returns a reference, so the closures own
        // the value they capture.
        const auto showed = (shownPart->*get)();
        if (showed == (loadedPart->*get)())
            return;
        auto keep = [partOf, get, set, showed](SafetySensorSettings &edited,
                                               const SafetySensorSettings &loaded) {
            auto *editedPart = (edited.*partOf)();
            const auto *loadedPart = (loaded.*partOf)();
            if (editedPart && loadedPart && (editedPart->*get)() == showed)
                (editedPart->*set)((loadedPart->*get)());
        };
        // Needs no getter, since it writes what was shown whatever the field holds.
        auto show = [partOf, set, showed](SafetySensorSettings &settings) {
            if (auto *settingsPart = (settings.*partOf)())
                (settingsPart->*set)(showed);
        };
        m_unshown.append({ keep, show });
    });
}

// Fields are handled in the order they were recorded, properties first. A null `edited` is
// ignored, and with nothing recorded the configuration stays as it is.
void UntouchedSettings::keepLoaded(SafetySensorSettings *edited,
                                   const SafetySensorSettings &loaded) const
{
    if (!edited)
        return;
    // The property closures compare QVariants again, so the comparators are needed here as well.
    registerUntouchedComparators();
    for (const Unshown &field : m_unshown)
        field.keep(*edited, loaded);
}

// Writes without looking at the present value, unlike keepLoaded(). It therefore belongs on a
// configuration as loaded: a field loaded as 7 and shown as 5 becomes 5, and on an edited
// configuration the user's own value would be overwritten too.
void UntouchedSettings::showIn(SafetySensorSettings *loaded) const
{
    if (!loaded)
        return;
    for (const Unshown &field : m_unshown)
        field.show(*loaded);
}
