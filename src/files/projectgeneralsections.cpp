/*
 * Moves the general, sensing, address, UDP, display, laser-off and auxiliary settings between a
 * configuration and the sections of a project file. For each of these sections a function in the
 * unnamed namespace builds a table of rows pairing a key with a getter and a setter; the write
 * method and the read method hand that same table to the line object, so both directions agree on
 * keys and order. Writers take their values from the configuration given to the constructor, while
 * readers fill the target passed to them and then give the changed setting back to it. The "fram"
 * and "heldAreaComments" sections have no table: their lines are put together by hand and are read
 * as part of the general section.
 */
#include "projectgeneralsections.h"

#include "protocol/replyrecordsizes.h"
#include "settings/safetysensorsettings.h"
#include "settings/sensortext.h"

using SafetyData::SafetySensorSettings;
namespace Fields = SectionFields;

namespace {
// The key of a held area comment's line: "Area" and the area's number.
QString heldCommentKey(int area)
{
    // The number is neither padded nor spaced: area 3 gives "Area3". Writer and reader both build
    // the key here, so a change of form leaves the comment lines of existing files unmatched.
    return QStringLiteral("Area%1").arg(area);
}

// Gives the form in which the sensing table writes its flags and its input mode.
QString flagText(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

// Takes the profile because two rows get their value from it and not from the setting. "Sensor
// Name" carries the setting's sensorModel(), whereas "Sensor Model" carries the profile's model
// number.
QVector<SectionField<GeneralSetting>> generalFields(const FirmwareProfile &profile)
{
    using G = GeneralSetting;
    // The pair the file is written for, for the file analyzers; the reader leaves them.
    const QString modelCode = QString::number(profile.model());
    const QString versionCode = QString::number(profile.version());
    // The null last member stands where other rows have their setter. The code is captured by
    // value because the getter runs after this function has returned and its locals are gone.
    const SectionField<G> model
        = { QStringLiteral("Sensor Model"), [modelCode](const G &) { return modelCode; }, nullptr };
    const SectionField<G> version = { QStringLiteral("Sensor Version"),
                                      [versionCode](const G &) { return versionCode; }, nullptr };
    return {
        Fields::text(QStringLiteral("Sensor Name"), &G::sensorModel, &G::setSensorModel),
        model,
        version,
        Fields::text(QStringLiteral("User Name"), &G::userName, &G::setUserName),
        Fields::text(QStringLiteral("Application Version"), &G::appVersion, &G::setAppVersion),
        Fields::text(QStringLiteral("ProductID"), &G::productID, &G::setProductID),
        Fields::text(QStringLiteral("Date"), &G::date, &G::setDate),
        Fields::number(QStringLiteral("FsoeSlaveAddress"), &G::slaveAddress, &G::setSlaveAddress),
        Fields::text(ProjectFileKeys::keyText(QStringLiteral("configId")), &G::configurationID,
                     &G::setConfigurationID),
        Fields::text(ProjectFileKeys::keyText(QStringLiteral("configIdNoFull")),
                     &G::configurationIDNotFull, &G::setConfigurationIDNotFull),
    };
}

// The hardware-input flags are read into the lists given, in the order of their lines.
QVector<SectionField<SensingSetting>> sensingFields(QList<bool> *interlockInputs,
                                                    QList<bool> *mutingInputs)
{
    using S = SensingSetting;
    // A short name for the key lookup, used for the rows whose key is not spelled out directly.
    const auto key = &ProjectFileKeys::keyText;
    const auto hardwareInput
        = [](const QString &text, QList<bool> (S::*list)() const, int entry, QList<bool> *read) {
              // A list shorter than two entries, as a file without these lines leaves it, writes 0.
              return SectionField<S> { text,
                                       [list, entry](const S &s) {
                                           // With a list holding just one true, entry 0 writes "1"
                                           // and entry 1 writes "0".
                                           return flagText((s.*list)().value(entry, false));
                                       },
                                       [read](S &, const QString &value) {
                                           // The lists are null when the table is built for
                                           // writing. On reading, the entry number plays no part:
                                           // the flag read first becomes entry 0, so the row of
                                           // the first input has to stay ahead of that of the
                                           // second.
                                           if (read)
                                               read->append(ProjectFileParsing::toBool(value));
                                       } };
          };
    // Only the fixed input mode is kept; every other mode is stored as the pair mode.
    const SectionField<S> inputMode
        = { key(QStringLiteral("areaSwitchingInputModeType")),
            [](const S &s) { return flagText(s.inputModeType() == S::FixedInputMode); },
            [](S &s, const QString &value) {
                // Mirrors the getter, which writes 1 for the fixed mode and 0 for the rest: a
                // value of 1 gives the fixed mode, while 0, 2 or any other number gives the pair
                // mode.
                s.setInputModeType(ProjectFileParsing::toInt(value) == 1 ? S::FixedInputMode
                                                                         : S::PairInputMode);
            } };
    // The hardware-input rows hold the list pointers they were given, so a table built for reading
    // must not be used after the caller's lists are gone.
    return {
        Fields::number(QStringLiteral("DetectionObjectMinWidth"), &S::minimumDetectionWidth,
                       &S::setMinimumDetectionWidth),
        Fields::number(QStringLiteral("ActiveAreas"), &S::activeAreas, &S::setActiveAreas),
        Fields::number(QStringLiteral("AreaSwitchDelay"), &S::areaInputDelay,
                       &S::setAreaInputDelay),
        Fields::number(QStringLiteral("Nfilter"), &S::nFilter, &S::setNFilter),
        Fields::number(key(QStringLiteral("auxOut1")), &S::auxOutput1, &S::setAuxOutput1),
        Fields::number(key(QStringLiteral("auxOut2")), &S::auxOutput2, &S::setAuxOutput2),
        Fields::number(key(QStringLiteral("contamiWarning")), &S::contamiWarning,
                       &S::setContamiWarningValue),
        inputMode,
        hardwareInput(key(QStringLiteral("interlockHW1")), &S::interlockHardwareInputUsed, 0,
                      interlockInputs),
        hardwareInput(key(QStringLiteral("interlockHW2")), &S::interlockHardwareInputUsed, 1,
                      interlockInputs),
        hardwareInput(key(QStringLiteral("mutingHW1")), &S::mutingHardwareInputUsed, 0,
                      mutingInputs),
        hardwareInput(key(QStringLiteral("mutingHW2")), &S::mutingHardwareInputUsed, 1,
                      mutingInputs),
    };
}

// The key texts belong to the file format: altering one, even in its spelling, means that files
// already written no longer match the table.
QVector<SectionField<IPAddressSetting>> addressFields()
{
    using A = IPAddressSetting;
    return {
        Fields::text(QStringLiteral("IPAddress"), &A::ipAddress, &A::setIpAddress),
        Fields::text(QStringLiteral("DefaultGateway"), &A::defaultGateway, &A::setDefaultGateway),
        Fields::text(QStringLiteral("SubnetMask"), &A::subnetMask, &A::setSubnetMask),
        Fields::number(QStringLiteral("TCPretransmissonTime"), &A::tcpReTransmissionTime,
                       &A::setTCPReTransmissonTime),
    };
}

QVector<SectionField<UdpCommunicationSetting>> udpFields()
{
    using U = UdpCommunicationSetting;
    const auto key = &ProjectFileKeys::keyText;
    // Named so that the calls below show what their last argument means. Just the three address
    // texts of this section pass it; the similar rows in addressFields() do not.
    const bool trimmed = true;
    return {
        Fields::flag(key(QStringLiteral("activate")), &U::enabled, &U::setEnabled),
        Fields::number(key(QStringLiteral("udpCommunicationModeType")), &U::communicationMode,
                       &U::setCommunicationMode),
        Fields::number(key(QStringLiteral("udpCommunicationDataType")), &U::communicationData,
                       &U::setCommunicationData),
        Fields::number(key(QStringLiteral("udpPortNumber")), &U::portNumber, &U::setPortNumber),
        Fields::text(key(QStringLiteral("udpIpAddress")), &U::ipAddress, &U::setIpAddress, trimmed),
        Fields::text(key(QStringLiteral("udpSubnetmask")), &U::subnetMask, &U::setSubnetMask,
                     trimmed),
        Fields::text(key(QStringLiteral("udpGateway")), &U::gateway, &U::setGateway, trimmed),
        Fields::number(key(QStringLiteral("udpInterval")), &U::interval, &U::setInterval),
    };
}

// A single row, still returned as a vector because writeFields and readFields work on tables.
QVector<SectionField<NanoSegDisplaySetting>> nanoSegDisplayFields()
{
    using N = NanoSegDisplaySetting;
    return { Fields::flag(QStringLiteral("UpsideDownConfigEnable"), &N::enabled, &N::setEnabled) };
}

QVector<SectionField<LaserOffModeSetting>> laserOffModeFields()
{
    using L = LaserOffModeSetting;
    // The rows are independent: nothing in the table ties the area number to the flag, so the
    // number has its own line whether the mode is on or off.
    return {
        Fields::flag(QStringLiteral("LaserOffModeEnable"), &L::enabled, &L::setEnabled),
        Fields::number(QStringLiteral("LaserOffModeAreaNumber"), &L::areaNumber, &L::setAreaNumber),
    };
}

QVector<SectionField<AuxiliarySetting>> auxiliaryFields()
{
    using A = AuxiliarySetting;
    return {
        Fields::flag(QStringLiteral("DualProtectionEnable"), &A::dualProtectionEnabled,
                     &A::setDualProtectionEnabled),
        Fields::flag(QStringLiteral("Warning1Enable"), &A::warning1Enabled, &A::setWarning1Enabled),
        Fields::flag(QStringLiteral("Warning2Enable"), &A::warning2Enabled, &A::setWarning2Enabled),
        Fields::flag(QStringLiteral("ErrorEnable"), &A::errorEnabled, &A::setErrorEnabled),
        Fields::flag(QStringLiteral("MutingEnable"), &A::mutingEnabled, &A::setMutingEnabled),
    };
}

} // namespace

// The settings serve the writers alone, and each of them uses the pointer without a check, so a
// configuration is needed before anything is written. The readers never touch it.
ProjectGeneralSections::ProjectGeneralSections(ProjectFileLines &lines,
                                               const SafetySensorSettings *settings,
                                               const FirmwareProfile &profile)
    : m_lines(lines), m_settings(settings), m_profile(profile)
{ }

void ProjectGeneralSections::writeGeneralSection()
{
    m_lines.writeFields(QStringLiteral("general"), generalFields(m_profile),
                        m_settings->generalSetting());
}

void ProjectGeneralSections::writeFramSection()
{
    // The password is kept only where the line is scrambled, never in clear.
    const GeneralSetting *general = m_settings->generalSetting();
    // Without a general setting, or with a codec that does not scramble, the text stays empty.
    const QString password
        = general && m_lines.codec().isScrambled() ? general->password().trimmed() : QString();
    // The section is written in either case, so an unscrambled file still has it, with an empty
    // line in place of the password.
    m_lines.writeSection(ProjectFileKeys::sectionHeader(QStringLiteral("fram")), { password });
}

void ProjectGeneralSections::writeHeldAreaCommentsSection()
{
    const GeneralSetting *general = m_settings->generalSetting();
    // No general setting counts as no held comments, which leads to no section below.
    const GeneralSetting::AreaComments held
        = general ? general->heldAreaComments() : GeneralSetting::AreaComments();
    QStringList lines;
    // The load's text rule brought each comment to what a sensor keeps.
    for (auto it = held.cbegin(); it != held.cend(); ++it) {
        // An empty comment gets no line, which loses nothing since the reader passes empty texts
        // by. A comment "Door" for area 2 becomes "Area2=Door".
        if (!it.value().isEmpty())
            lines.append(heldCommentKey(it.key()) + QLatin1Char('=') + it.value());
    }
    // Unlike the "fram" section, this one is left out altogether when it would have no lines.
    if (!lines.isEmpty())
        m_lines.writeSection(ProjectFileKeys::sectionHeader(QStringLiteral("heldAreaComments")),
                             lines);
}

// Reads three sections into one setting: the general fields, the password and the held area
// comments.
void ProjectGeneralSections::readGeneralSection(SafetySensorSettings *target)
{
    GeneralSetting *general = target->generalSetting();
    // Without a general setting there is nowhere to put any of the three, so the password and
    // comments are not read either.
    if (!general)
        return;
    m_lines.readFields(QStringLiteral("general"), generalFields(m_profile), general, false);
    QStringList body;
    m_lines.readSection(ProjectFileKeys::sectionHeader(QStringLiteral("fram")), &body);
    // Each line sets the password anew, so the last one counts. An empty body leaves the target's
    // password as it was.
    for (const QString &line : qAsConst(body))
        general->setPassword(line);
    // A line of another area number or an empty text is passed by; a text is taken as the file
    // holds it, cut to the sensor's field, and the load's text rule names a character no
    // sensor text takes.
    QStringList comments;
    // Collected apart from the setting, so that the comments are handed over in one go after the
    // last line.
    GeneralSetting::AreaComments held;
    m_lines.readSection(ProjectFileKeys::sectionHeader(QStringLiteral("heldAreaComments")),
                        &comments);
    for (const QString &line : qAsConst(comments)) {
        // The first equals sign ends the key, so a comment may contain others: "Area2=a=b" splits
        // at position 5 into the key "Area2" and the text "a=b".
        const int equals = line.indexOf(QLatin1Char('='));
        // A line with no equals sign (-1) or nothing before it (0) never enters the loop. Area
        // numbers run from 1 up to and including EtherCatRecords::Areas.
        for (int area = 1; equals > 0 && area <= EtherCatRecords::Areas; ++area) {
            // The whole key is compared, so "Area12" is not taken for area 1, and a key with extra
            // spaces matches no area.
            if (line.leftRef(equals) != heldCommentKey(area))
                continue;
            const QString text = line.mid(equals + 1, EtherCatRecords::TextWidth);
            // The first text that is not empty stands for an area. "Area2=" followed by
            // "Area2=Door" gives "Door", and a later "Area2=Gate" changes nothing.
            if (!text.isEmpty() && !held.contains(area))
                held.insert(area, text);
            // The keys differ from area to area, so once one has matched, no other can, whether or
            // not its text was taken.
            break;
        }
    }
    // Called even when nothing was found, so a file without held comments passes an empty set to
    // the setting.
    general->setHeldAreaComments(held);
    target->setGeneralSetting(general);
}

void ProjectGeneralSections::writeSensingSection()
{
    // Writing needs the getters alone, so there are no lists to collect flags in.
    m_lines.writeFields(QStringLiteral("sensing"), sensingFields(nullptr, nullptr),
                        m_settings->sensingSetting());
}

void ProjectGeneralSections::readSensingSection(SafetySensorSettings *target)
{
    SensingSetting *sensing = target->sensingSetting();
    if (!sensing)
        return;
    // Both lists must start empty, since the flags are appended, and must outlive the readFields
    // call that fills them through the table's pointers.
    QList<bool> interlockInputs;
    QList<bool> mutingInputs;
    m_lines.readFields(QStringLiteral("sensing"), sensingFields(&interlockInputs, &mutingInputs),
                       sensing, true);
    // Has to follow readFields: the table's hardware-input rows fill the local lists and leave the
    // setting alone, so an earlier call would store empty lists.
    sensing->setInterlockHardwareInputUsed(interlockInputs);
    sensing->setMutingHardwareInputUsed(mutingInputs);
    target->setSensingSetting(sensing);
}

void ProjectGeneralSections::writeAddressSection()
{
    m_lines.writeFields(QStringLiteral("address"), addressFields(), m_settings->ipAddressSetting());
}

void ProjectGeneralSections::readAddressSection(SafetySensorSettings *target)
{
    m_lines.readFields(QStringLiteral("address"), addressFields(), target->ipAddressSetting(),
                       true);
    // The setter comes after readFields so that the target is given the setting with the values
    // read already in it. The readers below keep the same order.
    target->setIpAddressSetting(target->ipAddressSetting());
}

void ProjectGeneralSections::writeUdpSection()
{
    m_lines.writeFields(QStringLiteral("udp"), udpFields(), m_settings->udpCommunicationSetting());
}

void ProjectGeneralSections::readUdpSection(SafetySensorSettings *target)
{
    m_lines.readFields(QStringLiteral("udp"), udpFields(), target->udpCommunicationSetting(), true);
    target->setUdpCommunicationSetting(target->udpCommunicationSetting());
}

void ProjectGeneralSections::writeNanoSegDisplaySection()
{
    m_lines.writeFields(QStringLiteral("nanoSegDisplay"), nanoSegDisplayFields(),
                        m_settings->nanoSegDisplaySetting());
}

void ProjectGeneralSections::readNanoSegDisplaySection(SafetySensorSettings *target)
{
    m_lines.readFields(QStringLiteral("nanoSegDisplay"), nanoSegDisplayFields(),
                       target->nanoSegDisplaySetting(), true);
    target->setNanoSegDisplaySetting(target->nanoSegDisplaySetting());
}

void ProjectGeneralSections::writeLaserOffModeSection()
{
    m_lines.writeFields(QStringLiteral("laserOffMode"), laserOffModeFields(),
                        m_settings->laserOffModeSetting());
}

void ProjectGeneralSections::readLaserOffModeSection(SafetySensorSettings *target)
{
    m_lines.readFields(QStringLiteral("laserOffMode"), laserOffModeFields(),
                       target->laserOffModeSetting(), true);
    // The area number is handed on as it was read; this method does not compare it with the flag
    // or with the number of areas.
    target->setLaserOffModeSetting(target->laserOffModeSetting());
}

void ProjectGeneralSections::writeAuxiliarySection()
{
    m_lines.writeFields(QStringLiteral("auxiliary"), auxiliaryFields(),
                        m_settings->auxiliarySetting());
}

void ProjectGeneralSections::readAuxiliarySection(SafetySensorSettings *target)
{
    // A further flag needs just a row in auxiliaryFields(), since the writer above goes through
    // the same table.
    m_lines.readFields(QStringLiteral("auxiliary"), auxiliaryFields(), target->auxiliarySetting(),
                       true);
    target->setAuxiliarySetting(target->auxiliarySetting());
}
