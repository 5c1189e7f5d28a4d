/*
 * Turns the EDM, interlock, muting, reference monitor, master/slave and area sequence settings
 * into the lines of their sections and back. Writing takes them from the settings given to the
 * constructor, reading fills the target passed in, and both go through the same ProjectFileLines.
 * Except for the area sequence, one table of fields per setting serves both directions, so a key
 * changed there changes what is written and what is recognised. State that the main lines cannot
 * express goes into extra sections, written after the main one and read back after it.
 */
#include "projectfunctionsections.h"

#include <QHash>

#include "settings/interlocksetting.h"
#include "settings/safetysensorsettings.h"

using SafetyData::SafetySensorSettings;
namespace Fields = SectionFields;
namespace Parsing = ProjectFileParsing;

namespace {

// Every file keeps interlocks and mutings 0 to 4, and earlier versions read no higher index.
// 5 to 7, which only the eight-channel models hold, are written where they differ from a fresh
// setting: the files of other models keep the lines they always had. Hardware inputs exist
// for 0 and 1.
constexpr int CommonFunctions = 5;
// Bounds the hardware-input lines that are written; reading accepts them for every index below
// CommonFunctions.
constexpr int HardwareInputs = 2;

// The index is part of each key because the EDM entries share one section: the same body is
// applied once per entry, with that entry's keys.
QVector<SectionField<EDMSetting>> edmFields(int index)
{
    using E = EDMSetting;
    const QString name = ProjectFileKeys::keyText(QStringLiteral("edm")) + QString::number(index);
    const QString blank = QStringLiteral(" ");
    return {
        Fields::flag(name, &E::enabled, &E::setEnabled),
        Fields::number(name + blank + ProjectFileKeys::keyText(QStringLiteral("onDelay")),
                       &E::onDelay, &E::setOnDelay),
        Fields::number(name + blank + ProjectFileKeys::keyText(QStringLiteral("offDelay")),
                       &E::offDelay, &E::setOffDelay),
    };
}

// Per function: the enabled flag (empty key) first, then the fields named by their sub-key.
QVector<SectionField<InterlockSetting>> interlockFields()
{
    using I = InterlockSetting;
    // A short name for the function, so that each key below is still looked up through
    // ProjectFileKeys.
    const auto key = &ProjectFileKeys::keyText;
    return {
        Fields::flag(QString(), &I::enabled, &I::setEnabled),
        Fields::number(key(QStringLiteral("startRestartMode")), &I::startRestartMode,
                       &I::setStartRestartMode),
        Fields::number(key(QStringLiteral("delay")), &I::delay, &I::setDelay),
        Fields::flag(key(QStringLiteral("commErr")), &I::communicationError,
                     &I::setCommunicationError),
        Fields::number(key(QStringLiteral("commErrRestartMode")), &I::commErrRestartMode,
                       &I::setCommErrRestartMode),
    };
}

// The empty key stands for the enabled flag here too. indexedLines writes it as the bare
// "MUTING<i>" line, and indexedKey returns an empty sub-key for such a line, which is how the two
// meet again on reading.
QVector<SectionField<MutingSetting>> mutingFields()
{
    using M = MutingSetting;
    return {
        Fields::flag(QString(), &M::enabled, &M::setEnabled),
        Fields::number(QStringLiteral("MutingInputSequence"), &M::inputSequence,
                       &M::setInputSequence),
        Fields::number(QStringLiteral("TimeDifferenceBetweenInputs"), &M::inputTimeDifference,
                       &M::setInputTimeDifference),
        Fields::number(QStringLiteral("MaximumMutingPeriod"), &M::maximumMutingPeriod,
                       &M::setMaximumMutingPeriod),
        Fields::number(QStringLiteral("MaximumOverridePeriod"), &M::maximumOverridePeriod,
                       &M::setMaximumOverridePeriod),
    };
}

// Used by the writing and the reading of interlocks and mutings alike. The hardware input has no
// entry in the field tables, as its value is kept in the sensing setting and not in the function.
QString hardwareInputKey()
{
    return ProjectFileKeys::keyText(QStringLiteral("hardwareInput"));
}

// The lines of each function: "<PREFIX><i>=<enabled>", for 0 and 1 the hardware-input line
// (an entry the list lacks is written 0), then "<PREFIX><i> <sub-key>=<value>".
template<class S>
QStringList indexedLines(const QString &prefix, const QVector<SectionField<S>> &fields,
                         const QList<S *> &functions, const QList<bool> &hardwareInputs)
{
    QStringList lines;
    // The yardstick for functions 5 and up. They are compared by the lines they would give, so a
    // difference in something the file does not store does not cause them to be written.
    const S fresh;
    for (int i = 0; i < functions.size(); ++i) {
        const S *function = functions.at(i);
        // With eight functions of which only 6 was changed, 0 to 4 and 6 are written. A null entry
        // is passed over without shifting the others, since the name comes from the position in
        // the list.
        if (!function
            || (i >= CommonFunctions
                && SectionFields::lines(fields, *function) == SectionFields::lines(fields, fresh)))
            continue;
        const QString name = prefix + QString::number(i);
        for (const SectionField<S> &field : fields) {
            // The table has the empty key first, so the flag line and the hardware-input line come
            // before the function's other lines.
            if (field.key.isEmpty()) {
                lines.append(name + QLatin1Char('=') + field.write(*function));
                if (i < HardwareInputs) {
                    lines.append(QStringLiteral("%1%2 %3=%4")
                                     .arg(prefix)
                                     .arg(i)
                                     .arg(hardwareInputKey())
                                     .arg(hardwareInputs.value(i, false) ? 1 : 0));
                }
            } else {
                lines.append(name + QLatin1Char(' ') + field.key + QLatin1Char('=')
                             + field.write(*function));
            }
        }
    }
    return lines;
}

// Applies the body to the functions and returns the hardware-input flags of functions 0 to 4
// in line order.
template<class S>
QList<bool> applyIndexedLines(const QStringList &body, const QString &prefix,
                              const QVector<SectionField<S>> &fields, const QList<S *> &functions)
{
    // Entries are appended as their lines come, not placed by index: the list matches functions 0,
    // 1 and so on because indexedLines writes them in that order. A body without such lines gives
    // an empty list.
    QList<bool> hardwareInputs;
    QString key;
    QString value;
    for (const QString &line : body) {
        // A line without a key and a value is passed over, and the function's field keeps what it
        // held.
        if (!Parsing::splitKeyValue(line, &key, &value))
            continue;
        // The bound is the last index a sensor can have, not CommonFunctions, so that the lines of
        // functions 5 and up are taken as well.
        const Parsing::IndexedKey indexed
            = Parsing::indexedKey(key, prefix, SafetySensorSettings::ProtectionCount - 1);
        if (indexed.index < 0)
            continue;
        if (indexed.subKey == hardwareInputKey()) {
            // A hardware-input line of a higher index is dropped here; the continue below keeps it
            // from being looked up as a field.
            if (indexed.index < CommonFunctions)
                hardwareInputs.append(Parsing::toBool(value));
            continue;
        }
        // value() gives a null pointer for an index beyond the list, so a file with more functions
        // than the target has is read without touching memory outside it.
        S *function = functions.value(indexed.index);
        for (const SectionField<S> &field : fields) {
            // The sub-key must equal the field's key, letter case included. A sub-key that the
            // table lacks matches nothing and the line has no effect, which lets files with
            // additional keys be read.
            if (function && field.key == indexed.subKey) {
                field.read(*function, value);
                break;
            }
        }
    }
    return hardwareInputs;
}

// No index in these keys, unlike those of the EDM: the section holds one setting. The same goes
// for the master/slave table below.
QVector<SectionField<ReferenceMonitorSetting>> referenceMonitorFields()
{
    using R = ReferenceMonitorSetting;
    return {
        Fields::flag(QStringLiteral("REFERENCEMONITOR"), &R::enabled, &R::setEnabled),
        Fields::number(QStringLiteral("Tolerance"), &R::tolerance, &R::setTolerance),
        Fields::number(QStringLiteral("ResponseTime"), &R::responseTime, &R::setResponseTime),
    };
}

QVector<SectionField<MasterSlaveSetting>> masterSlaveFields()
{
    using M = MasterSlaveSetting;
    return {
        Fields::flag(QStringLiteral("MASTERSLAVE"), &M::enabled, &M::setEnabled),
        Fields::number(QStringLiteral("CurrentDevice"), &M::currentDevice, &M::setCurrentDevice),
        Fields::number(QStringLiteral("SlaveCount"), &M::slaveCount, &M::setSlaveCount),
        Fields::flag(QStringLiteral("SlaveOutputsUsed"), &M::slaveOutputsUsed,
                     &M::setSlaveOutputsUsed),
        Fields::flag(QStringLiteral("SendSlaveOssd"), &M::sendSlaveOssd, &M::setSendSlaveOssd),
        Fields::flag(QStringLiteral("VNCompatibleMode"), &M::vnCompatibleModeEnabled,
                     &M::setVNCompatibleModeEnabled),
    };
}

} // namespace

// The lines are held by reference, as the QFile in them cannot be copied, so they must outlive
// this object, and so must the settings. The write methods use the settings without a null test;
// the read methods work on their target alone and do not need them.
ProjectFunctionSections::ProjectFunctionSections(ProjectFileLines &lines,
                                                 const SafetySensorSettings *settings)
    : m_lines(lines), m_settings(settings)
{ }

void ProjectFunctionSections::writeEdmSection()
{
    QStringList lines;
    for (int i = 0; i < SafetySensorSettings::EdmCount; ++i) {
        // A missing entry gives no lines, and the others keep their own index. The section is
        // written even when no entry exists.
        if (const EDMSetting *edm = m_settings->edmSetting(i))
            lines += Fields::lines(edmFields(i), *edm);
    }
    m_lines.writeSection(ProjectFileKeys::sectionHeader(QStringLiteral("edm")), lines);
}

void ProjectFunctionSections::readEdmSection(SafetySensorSettings *target)
{
    QStringList body;
    // The result is not needed: a missing section leaves the body empty, and the entries then keep
    // the values they had, since nothing is reset here.
    m_lines.readSection(ProjectFileKeys::sectionHeader(QStringLiteral("edm")), &body);
    for (int i = 0; i < SafetySensorSettings::EdmCount; ++i) {
        EDMSetting *edm = target->edmSetting(i);
        if (!edm)
            continue;
        Fields::apply(body, edmFields(i), *edm);
        target->setEdmSetting(i, edm);
    }
}

void ProjectFunctionSections::writeInterlockSection()
{
    // The hardware inputs are kept in the sensing setting. Without one an empty list is passed,
    // and the lines for 0 and 1 are written with 0.
    const SensingSetting *sensing = m_settings->sensingSetting();
    m_lines.writeSection(
        ProjectFileKeys::sectionHeader(QStringLiteral("interlock")),
        indexedLines(ProjectFileKeys::keyText(QStringLiteral("interlock")), interlockFields(),
                     m_settings->interlockSettings(),
                     sensing ? sensing->interlockHardwareInputUsed() : QList<bool>()));
    // Manual start and restart flags a read kept as the sensor held them (an automatic start
    // with a manual restart, read as manual start and automatic restart), in a section earlier
    // readers pass by: "INTERLOCK<i>=<start>,<restart>".
    QStringList held;
    const QList<InterlockSetting *> interlocks = m_settings->interlockSettings();
    for (int i = 0; i < interlocks.size(); ++i) {
        const InterlockSetting *interlock = interlocks.at(i);
        // A negative value means that no flag is held, and both are needed for a line. Interlock 2
        // with start 0 and restart 1 held gives "INTERLOCK2=0,1".
        if (interlock && interlock->heldManualStart() >= 0 && interlock->heldManualRestart() >= 0)
            held.append(ProjectFileKeys::keyText(QStringLiteral("interlock"))
                        + QStringLiteral("%1=%2,%3")
                              .arg(i)
                              .arg(interlock->heldManualStart())
                              .arg(interlock->heldManualRestart()));
    }
    // Left out when nothing is held, so such files get no additional section.
    if (!held.isEmpty())
        m_lines.writeSection(ProjectFileKeys::sectionHeader(QStringLiteral("interlockFlagsHeld")),
                             held);
}

void ProjectFunctionSections::readHeldInterlockFlags(const QList<InterlockSetting *> &interlocks)
{
    QStringList held;
    if (!m_lines.readSection(ProjectFileKeys::sectionHeader(QStringLiteral("interlockFlagsHeld")),
                             &held))
        return;
    const QString prefix = ProjectFileKeys::keyText(QStringLiteral("interlock"));
    for (const QString &line : qAsConst(held)) {
        // Only flags, and only for entries the file has: the write puts them back only while
        // they give the entry's mode.
        const int equals = line.indexOf(QLatin1Char('='));
        if (!line.startsWith(prefix) || equals < 0)
            continue;
        bool indexRead = false;
        // The whole text between prefix and "=" is the index here, unlike in indexedKey:
        // "INTERLOCK12=0,1" asks for entry 12 and is refused below if the list is shorter. An
        // empty or non-numeric index clears indexRead.
        const int index = line.mid(prefix.size(), equals - prefix.size()).toInt(&indexRead);
        const QString flags = line.mid(equals + 1);
        // Exactly one digit, a comma and one digit, each 0 or 1: "0,1" passes, while "0,2", "1"
        // and "1, 0" do not. The size is tested first, which makes the at() calls valid.
        const bool isFlags = flags.size() == 3 && flags.at(1) == QLatin1Char(',')
            && QStringLiteral("01").contains(flags.at(0))
            && QStringLiteral("01").contains(flags.at(2));
        // The range is tested before the entry is fetched, as at() must not be called outside the
        // list.
        if (!indexRead || !isFlags || index < 0 || index >= interlocks.size()
            || !interlocks.at(index))
            continue;
        interlocks.at(index)->setHeldFlags(flags.at(0) == QLatin1Char('1') ? 1 : 0,
                                           flags.at(2) == QLatin1Char('1') ? 1 : 0);
    }
}

void ProjectFunctionSections::readInterlockSection(SafetySensorSettings *target)
{
    QStringList body;
    m_lines.readSection(ProjectFileKeys::sectionHeader(QStringLiteral("interlock")), &body);
    const QList<InterlockSetting *> interlocks = target->interlockSettings();
    // The flags of this section replace those of "[Sensing]", also when it has none.
    const QList<bool> hardwareInputs = applyIndexedLines(
        body, ProjectFileKeys::keyText(QStringLiteral("interlock")), interlockFields(), interlocks);
    // Comes after the fields, so that the modes the held flags belong to have already been read.
    readHeldInterlockFlags(interlocks);
    for (int i = 0; i < interlocks.size(); ++i)
        target->setInterlockSetting(i, interlocks.at(i));
    // The inputs read from the interlock lines end up in the sensing setting, where
    // writeInterlockSection takes them from. If the target has none, they are dropped.
    if (SensingSetting *sensing = target->sensingSetting()) {
        sensing->setInterlockHardwareInputUsed(hardwareInputs);
        target->setSensingSetting(sensing);
    }
}

void ProjectFunctionSections::writeMutingSection()
{
    // Works as for the interlocks, with the muting inputs of the sensing setting and no section
    // for held flags.
    const SensingSetting *sensing = m_settings->sensingSetting();
    m_lines.writeSection(
        ProjectFileKeys::sectionHeader(QStringLiteral("muting")),
        indexedLines(QStringLiteral("MUTING"), mutingFields(), m_settings->mutingSettings(),
                     sensing ? sensing->mutingHardwareInputUsed() : QList<bool>()));
}

void ProjectFunctionSections::readMutingSection(SafetySensorSettings *target)
{
    QStringList body;
    m_lines.readSection(ProjectFileKeys::sectionHeader(QStringLiteral("muting")), &body);
    const QList<MutingSetting *> mutings = target->mutingSettings();
    const QList<bool> hardwareInputs
        = applyIndexedLines(body, QStringLiteral("MUTING"), mutingFields(), mutings);
    // The fields were read into the target's own entries; each is then passed through its setter,
    // as the other read methods do with what they changed.
    for (int i = 0; i < mutings.size(); ++i)
        target->setMutingSetting(i, mutings.at(i));
    if (SensingSetting *sensing = target->sensingSetting()) {
        sensing->setMutingHardwareInputUsed(hardwareInputs);
        target->setSensingSetting(sensing);
    }
}

void ProjectFunctionSections::writeReferenceMonitorSection()
{
    m_lines.writeFields(QStringLiteral("referenceMonitor"), referenceMonitorFields(),
                        m_settings->referenceMonitorSetting());
}

void ProjectFunctionSections::readReferenceMonitorSection(SafetySensorSettings *target)
{
    // The reset comes first, so a file without this section, or with some of its keys missing,
    // gives fresh values and not those the target held before.
    m_lines.readFields(QStringLiteral("referenceMonitor"), referenceMonitorFields(),
                       target->referenceMonitorSetting(), true);
    target->setReferenceMonitorSetting(target->referenceMonitorSetting());
}

void ProjectFunctionSections::writeMasterSlaveSection()
{
    const MasterSlaveSetting *masterSlave = m_settings->masterSlaveSetting();
    m_lines.writeFields(QStringLiteral("masterSlave"), masterSlaveFields(), masterSlave);
    // No page lets a slave whose own outputs are unused choose an auxiliary output, and an
    // open clears any such output of older files; one a read kept as the sensor held it is
    // marked in a section earlier readers pass by, so that the open gives it back.
    const SensingSetting *sensing = m_settings->sensingSetting();
    // True for an enabled slave that does not use its own outputs; a master, or a disabled
    // setting, never gets the marker section.
    const bool slaveWithoutOutputs = masterSlave && masterSlave->enabled()
        && !masterSlave->isMaster() && !masterSlave->slaveOutputsUsed();
    // One output that is not 0 is enough, so 1 and 0 writes the marker while 0 and 0 does not. The
    // outputs themselves are not written here.
    if (slaveWithoutOutputs && sensing
        && (sensing->auxOutput1() != 0 || sensing->auxOutput2() != 0))
        m_lines.writeSection(
            ProjectFileKeys::sectionHeader(QStringLiteral("slaveAuxiliaryOutputsHeld")),
            { QStringLiteral("AsRead=1") });
}

bool ProjectFunctionSections::readMasterSlaveSection(SafetySensorSettings *target)
{
    // Not reset first, unlike the reference monitor: without the section the target keeps its
    // master/slave values.
    m_lines.readFields(QStringLiteral("masterSlave"), masterSlaveFields(),
                       target->masterSlaveSetting(), false);
    target->setMasterSlaveSetting(target->masterSlaveSetting());
    QStringList held;
    // The result tells whether the auxiliary outputs are to be kept as read; nothing is changed
    // for it here, so acting on it is up to the caller. It is false when the section is missing or
    // lacks this exact line.
    return m_lines.readSection(
               ProjectFileKeys::sectionHeader(QStringLiteral("slaveAuxiliaryOutputsHeld")), &held)
        && held.contains(QStringLiteral("AsRead=1"));
}

void ProjectFunctionSections::writeAreaSequenceSection()
{
    const AreaSequenceSetting *sequence = m_settings->areaSequenceSetting();
    if (!sequence)
        return;
    QStringList lines = { ProjectFileKeys::keyText(QStringLiteral("areaSequence"))
                          + (sequence->isEnabled() ? QStringLiteral("=1") : QStringLiteral("=0")) };
    QStringList allAssigned;
    for (const AreaSequenceDestination &destination : sequence->destination()) {
        // A row for area 3 followed by 1 or 5 becomes "AreaSequenceId=3:AreaSequenceTable=1|5".
        // Rows marked "all assigned" are written here too, with the areas they list.
        lines.append(Parsing::areaSequenceLine(destination));
        // Collected during the loop but written later, as the lines of one section have to stay
        // together.
        if (destination.allAssigned())
            allAssigned.append(ProjectFileKeys::keyText(QStringLiteral("sequenceId"))
                               + QLatin1Char('=') + QString::number(destination.areaId()));
    }
    m_lines.writeSection(ProjectFileKeys::sectionHeader(QStringLiteral("areaSequence")), lines);
    // A row that lets its area be followed by any area (the EtherCAT sensors hold it as such,
    // whatever areas there are) in a section of its own: earlier readers pass it by and take
    // the row's areas, as before.
    if (!allAssigned.isEmpty())
        m_lines.writeSection(
            ProjectFileKeys::sectionHeader(QStringLiteral("areaSequenceAllAssigned")), allAssigned);
}

// The rows the file marks "all assigned": the first row of each area listed; an area the file
// gives no row gets one. Whether the model has the area is the range rule's to say, by area.
void ProjectFunctionSections::markAllAssigned(QVector<AreaSequenceDestination> *rows,
                                              QVector<FieldCorrection> *passedBy)
{
    QStringList body;
    if (!m_lines.readSection(
            ProjectFileKeys::sectionHeader(QStringLiteral("areaSequenceAllAssigned")), &body))
        return;
    const QString key = ProjectFileKeys::keyText(QStringLiteral("sequenceId")) + QLatin1Char('=');
    // The first row of each area, found once: a file may list many thousands of lines.
    QHash<int, int> firstRows;
    // Runs from the last row to the first because insert replaces an earlier entry of the same
    // key. For rows of areas 3, 5, 3 the entry of 3 is first 2 and then 0, so the first row wins.
    for (int at = rows->size() - 1; at >= 0; --at)
        firstRows.insert(rows->at(at).areaId(), at);
    for (int index = 0; index < body.size(); ++index) {
        const QString &line = body.at(index);
        bool ok = false;
        const int area = line.startsWith(key) ? line.mid(key.size()).toInt(&ok, 10) : 0;
        // Tells by ok and not by the number, as 0 is also what a failed conversion returns. A line
        // that does not start with the key leaves ok false as well.
        if (!ok) {
            // No area to mark: the rows stay as the area sequence section gives them.
            if (passedBy)
                passedBy->append({ tr("Area sequence rows all assigned, line %1").arg(index + 1),
                                   Parsing::shownLine(line), tr("nothing") });
            continue;
        }
        const auto row = firstRows.constFind(area);
        if (row != firstRows.constEnd()) {
            (*rows)[*row].setAllAssigned(true);
        } else {
            // The row's index is noted before the append, while size() still is the position the
            // new row will get. A later line with the same area then finds this row and adds no
            // second one.
            firstRows.insert(area, rows->size());
            rows->append(AreaSequenceDestination(nullptr, area, {}, true));
        }
    }
}

void ProjectFunctionSections::readAreaSequenceSection(SafetySensorSettings *target,
                                                      QVector<FieldCorrection> *passedBy)
{
    AreaSequenceSetting *sequence = target ? target->areaSequenceSetting() : nullptr;
    if (!sequence)
        return;
    QStringList body;
    // Without this section the sequence stays as it is, and the "all assigned" section is not
    // looked at either, since its marks refer to rows read here.
    if (m_lines.readSection(ProjectFileKeys::sectionHeader(QStringLiteral("areaSequence")),
                            &body)) {
        const QString enabledKey = ProjectFileKeys::keyText(QStringLiteral("areaSequence"));
        const QString destinationKey = ProjectFileKeys::keyText(QStringLiteral("sequenceId"));
        QVector<AreaSequenceDestination> destinations;
        for (const QString &line : qAsConst(body)) {
            if (line.startsWith(enabledKey)) {
                const QStringList parts = line.split(QLatin1Char('='), Qt::SkipEmptyParts);
                if (parts.size() == 2)
                    sequence->setEnabled(Parsing::toBool(parts.at(1)));
            }
            if (line.startsWith(destinationKey))
                destinations.append(Parsing::areaSequenceDestination(line));
        }
        // Has to wait until every row is collected: a mark applied earlier would find no row for
        // its area and add one.
        markAllAssigned(&destinations, passedBy);
        // Replaces the whole list, so a section without rows and marks empties it.
        sequence->setDestination(destinations);
    }
    target->setAreaSequenceSetting(sequence);
}
