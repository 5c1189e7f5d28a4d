#include "abstractcheckunsupportsettings.h"

#include "unsupportrules.h"

#include "areas/areaobject.h"
#include "settings/generalsetting.h"
#include "settings/safetysensorsettings.h"
#include "settings/sensingsetting.h"

namespace {
using C = AbstractCheckUnSupportSettings;

struct FlagMessage
{
    int flag;
    const char *text;
};

// In the order the lines are shown.
const FlagMessage flagMessages[] = {
    { C::DualProtectionWithMasterSlaveDisabled,
      QT_TRANSLATE_NOOP("AbstractCheckUnSupportSettings",
                        "Operation mode is modified to Protection1 + Warning1, 2 and master slave "
                        "function is disabled.") },
    { C::MinDetectionWidth70,
      QT_TRANSLATE_NOOP("AbstractCheckUnSupportSettings",
                        "Minimum detection width is modified to 70mm.") },
    { C::LaserOffModeDisabled,
      QT_TRANSLATE_NOOP("AbstractCheckUnSupportSettings", "Laser off mode is disabled.") },
    { C::UpsideDownDisabled,
      QT_TRANSLATE_NOOP("AbstractCheckUnSupportSettings",
                        "Upside down configuration is disabled.") },
    { C::ErrorToleranceModified,
      QT_TRANSLATE_NOOP("AbstractCheckUnSupportSettings",
                        "Error tolerance of encoder input function is modified to 45%.") },
    { C::InputEDisabled,
      QT_TRANSLATE_NOOP("AbstractCheckUnSupportSettings",
                        "Input E enable setting is not supported, 8 patterns configuration is "
                        "disabled.") },
    { C::EncoderVelocityReset,
      QT_TRANSLATE_NOOP("AbstractCheckUnSupportSettings",
                        "Unsupported encoder velocity is reset to default.") },
    { C::ScanSkipDisabled,
      QT_TRANSLATE_NOOP("AbstractCheckUnSupportSettings",
                        "Scan skip count function is disabled.") },
    { C::MinDetectionWidth150,
      QT_TRANSLATE_NOOP("AbstractCheckUnSupportSettings",
                        "Minimum detection width is modified to 150mm.") },
    { C::ReferenceResponseTimeModified,
      QT_TRANSLATE_NOOP("AbstractCheckUnSupportSettings",
                        "Response time of reference monitor function is modified to 1sec.") },
    { C::EthernetReset,
      QT_TRANSLATE_NOOP("AbstractCheckUnSupportSettings",
                        "Ethernet information is reset to default.") },
    { C::EncoderInputDisabled,
      QT_TRANSLATE_NOOP("AbstractCheckUnSupportSettings", "Encoder input function is disabled.") },
    { C::AuxiliaryOutputDisabled,
      QT_TRANSLATE_NOOP("AbstractCheckUnSupportSettings",
                        "Auxiliary output function is disabled.") },
    { C::CommunicationErrorDisabled,
      QT_TRANSLATE_NOOP("AbstractCheckUnSupportSettings",
                        "Independent setting for master/slave communication error is disabled.") },
    { C::IndependentCheckDisabled,
      QT_TRANSLATE_NOOP("AbstractCheckUnSupportSettings",
                        "Independent check function is disabled.") },
    { C::DualProtectionWithEncoderDisabled,
      QT_TRANSLATE_NOOP("AbstractCheckUnSupportSettings",
                        "Operation mode is modified to Protection1 + Warning1, 2 and encoder "
                        "input function is disabled.") },
    { C::Encoder34Disabled,
      QT_TRANSLATE_NOOP("AbstractCheckUnSupportSettings", "Encoder Input 3,4 is disabled.") },
    { C::RainFilterDisabled,
      QT_TRANSLATE_NOOP("AbstractCheckUnSupportSettings", "Rain/Dist filter is disabled.") },
    { C::EdmDisabled, QT_TRANSLATE_NOOP("AbstractCheckUnSupportSettings", "EDM is disabled.") },
    { C::VNCompatibleModeDisabled,
      QT_TRANSLATE_NOOP("AbstractCheckUnSupportSettings", "VN compatible mode is disabled.") },
    { C::FixedInputModeDisabled,
      QT_TRANSLATE_NOOP("AbstractCheckUnSupportSettings", "Fixed input mode is disabled.") },
    { C::TcpRetransmissionTimeReset,
      QT_TRANSLATE_NOOP("AbstractCheckUnSupportSettings",
                        "TCP re-transmission initial time is reset to default.") },
    { C::SendSlaveOssdDisabled,
      QT_TRANSLATE_NOOP("AbstractCheckUnSupportSettings",
                        "Transmission of output state is disabled.") },
    { C::MasterSlaveDisabled,
      QT_TRANSLATE_NOOP("AbstractCheckUnSupportSettings", "Master-slave function is disabled.") },
};
} // namespace

AbstractCheckUnSupportSettings::AbstractCheckUnSupportSettings(QObject *parent, int model,
                                                               int versionType)
    : QObject(parent), m_model(model), m_versionType(versionType)
{
    m_rules.fill(Lifted);
}

int AbstractCheckUnSupportSettings::check(SafetyData::SafetySensorSettings *settings,
                                          UnSupportAreaList &areas, bool *corrected,
                                          const QVector<Rule> &passed)
{
    const auto countOf = [settings] {
        return settings && settings->sensingSetting() ? settings->sensingSetting()->activeAreas()
                                                      : -1;
    };
    const int countFound = countOf();
    // A value out of range is named as found, also where a rule brings it back first.
    const QVector<SettingFieldRanges::Outside> outside
        = settings ? m_ranges.valuesOutside(*settings) : QVector<SettingFieldRanges::Outside>();
    int flags = applyRules(settings, areas, passed);
    // The areas loaded with the configuration bound its count of areas.
    flags |= tellCorrections(m_ranges.bringIntoRange(settings, outside, areas.size() - 1));
    // The areas a count brought down leaves out are not written: the page does not take
    // them, and their zones are left as held (the count's correction is told). A file may
    // hold areas beyond its count as it stands; those stay.
    const int kept = countOf();
    if (kept >= 0 && kept < countFound && kept + 1 < areas.size()) {
        flags |= tellCorrections(letGoAreasBeyond(areas, kept, settings)) | SilentCorrection;
    }
    flags |= tellCorrections(m_ranges.bringAreasIntoRange(areas, settings));
    if (corrected)
        *corrected = flags != 0;
    return flags & ~SilentCorrection;
}

int AbstractCheckUnSupportSettings::applyRules(SafetyData::SafetySensorSettings *settings,
                                               UnSupportAreaList &areas,
                                               const QVector<Rule> &passed)
{
    // Tables longer than the model holds are cut before any rule goes through them.
    int flags = tellCorrections(m_ranges.cutTables(settings));
    QVector<FieldCorrection> named;
    for (int rule = 0; rule < RuleCount; ++rule) {
        if (!passed.contains(Rule(rule)))
            flags |= applyUnSupportRule(Rule(rule), m_rules[rule], settings, areas, &named);
    }
    return flags | tellCorrections(named);
}

int AbstractCheckUnSupportSettings::checkRanges(SafetyData::SafetySensorSettings *settings,
                                                const QVector<SettingFieldRanges::Outside> &outside)
{
    // The count of areas comes into range first: what the read named of the zones of areas it
    // leaves out goes with them, as the write leaves those zones as the sensor holds them. The
    // zones' lines follow the count's.
    const QVector<FieldCorrection> ranged = m_ranges.bringIntoRange(settings, outside);
    if (!settings)
        return tellCorrections(ranged);
    const SensingSetting *sensing = settings->sensingSetting();
    const SafetyData::SafetySensorSettings::ReadCorrections zones
        = settings->takeZoneCorrections(sensing ? sensing->activeAreas() : 0);
    int flags = tellCorrections(settings->takeReadCorrections());
    flags |= tellCorrections(ranged);
    return flags | tellCorrections(zones);
}

int AbstractCheckUnSupportSettings::checkAreaRanges(UnSupportAreaList &areas,
                                                    SafetyData::SafetySensorSettings *settings)
{
    // A read takes as many areas as the sensor counts: those beyond the count the
    // configuration keeps are not written, the page does not take them, and their zones and
    // comments are left as held (the count's correction is named).
    int flags = 0;
    if (settings && !areas.isEmpty()) {
        const int kept = m_ranges.keptAreaCount(*settings, areas.size() - 1);
        if (kept >= 0 && kept + 1 < areas.size())
            flags = tellCorrections(letGoAreasBeyond(areas, kept, settings));
    }
    return flags | tellCorrections(m_ranges.bringAreasIntoRange(areas, settings));
}

QVector<FieldCorrection>
AbstractCheckUnSupportSettings::letGoAreasBeyond(UnSupportAreaList &areas, int kept,
                                                 SafetyData::SafetySensorSettings *settings)
{
    QVector<FieldCorrection> corrections;
    // The sensor keeps a comment for every area, used or not: those of the areas let go are
    // held as those of the areas it did not use, so a write gives them back unchanged.
    GeneralSetting *general = settings ? settings->generalSetting() : nullptr;
    if (general) {
        GeneralSetting::AreaComments held = general->heldAreaComments();
        for (int area = kept + 1; area < areas.size(); ++area) {
            held.remove(area);
            const QSharedPointer<AreaObject> &object = areas.at(area);
            if (object && !object->comment().isEmpty())
                held.insert(area, object->comment());
        }
        general->setHeldAreaComments(held);
        // The comments of the areas let go were not among those the area rule went through.
        corrections = SettingFieldRanges::bringHeldAreaCommentsIntoRange(general);
    }
    areas.resize(kept + 1);
    return corrections;
}

int AbstractCheckUnSupportSettings::tellCorrections(
    const QVector<SettingFieldRanges::Correction> &corrections)
{
    // A correction told twice (by two passes over the same value) is listed once, and a field
    // brought into range in steps is named from the value found to the value kept.
    for (const SettingFieldRanges::Correction &correction : corrections)
        m_untoldCorrections.tell(correction);
    return corrections.isEmpty() ? 0 : int(ValuesBroughtIntoRange);
}

int AbstractCheckUnSupportSettings::normalizeFlags(int &flags)
{
    if ((flags & MinDetectionWidth70) && (flags & MinDetectionWidth150))
        flags &= ~MinDetectionWidth150;
    return flags;
}

QStringList AbstractCheckUnSupportSettings::messages(int flags) const
{
    QStringList lines;
    for (const FlagMessage &message : flagMessages) {
        if (flags & message.flag)
            lines.append(QStringLiteral("  - ") + tr(message.text));
    }
    if (flags & ValuesBroughtIntoRange) {
        for (const SettingFieldRanges::Correction &correction : m_untoldCorrections.take())
            lines.append(QStringLiteral("  - ") + SettingFieldRanges::correctionText(correction));
    }
    return lines;
}
