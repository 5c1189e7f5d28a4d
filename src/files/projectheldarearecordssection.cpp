#include "projectheldarearecordssection.h"

#include "passedbylineruns.h"
#include "projectfilekeys.h"
#include "projectfileparsing.h"
#include "protocol/commands/safetycommandgenerator.h"
#include "settings/generalsetting.h"

namespace {
struct HeldAreaRecordKey
{
    const char *name;
    int group;
};

// The file format's table. Never rename a row: a file written with the old name would lose
// its records.
constexpr HeldAreaRecordKey HeldAreaRecordKeyTable[] = {
    { "ResponseTimes", SafetyCommandGenerator::ResponseTime },
    { "ScanSkipCounts", SafetyCommandGenerator::ExtendedFunctions },
};

QString heldAreaSectionHeader()
{
    return ProjectFileKeys::sectionHeader(QStringLiteral("heldAreaRecords"));
}

} // namespace

ProjectHeldAreaRecordsSection::ProjectHeldAreaRecordsSection(ProjectFileLines &lines)
    : m_lines(lines)
{ }

QString ProjectHeldAreaRecordsSection::keyOf(int group)
{
    for (const HeldAreaRecordKey &row : HeldAreaRecordKeyTable) {
        if (row.group == group)
            return QLatin1String(row.name);
    }
    return QString();
}

int ProjectHeldAreaRecordsSection::groupOf(const QString &key)
{
    for (const HeldAreaRecordKey &row : HeldAreaRecordKeyTable) {
        if (key == QLatin1String(row.name))
            return row.group;
    }
    return -1;
}

void ProjectHeldAreaRecordsSection::write(const GeneralSetting &general)
{
    const GeneralSetting::AreaRecords held = general.heldAreaRecords();
    QStringList lines;
    for (auto it = held.cbegin(); it != held.cend(); ++it) {
        const QString key = keyOf(it.key());
        if (!key.isEmpty() && !it.value().isEmpty())
            lines.append(key + QLatin1Char('=') + QString::fromLatin1(it.value()));
    }
    if (!lines.isEmpty())
        m_lines.writeSection(heldAreaSectionHeader(), lines);
}

void ProjectHeldAreaRecordsSection::read(GeneralSetting *general,
                                         QVector<FieldCorrection> *passedBy)
{
    QStringList body;
    if (!general || !m_lines.readSection(heldAreaSectionHeader(), &body))
        return;
    GeneralSetting::AreaRecords held;
    PassedByLineRuns passed;
    for (int index = 0; index < body.size(); ++index) {
        const QString &line = body.at(index);
        const int equals = line.indexOf(QLatin1Char('='));
        const int group = equals > 0 ? groupOf(line.left(equals)) : -1;
        const QString record = equals > 0 ? line.mid(equals + 1) : QString();
        // The first line of a group counts; the record is taken as the file holds it.
        if (group >= 0 && !record.isEmpty() && !held.contains(group)) {
            held.insert(group, record.toLatin1());
            continue;
        }
        passed.add(index, line);
    }
    general->setHeldAreaRecords(held);
    for (const PassedByLineRuns::Run &run : passed.named()) {
        if (!passedBy)
            break;
        const QString shown = ProjectFileParsing::shownLine(run.firstLine);
        if (run.first == run.last)
            //: A line of the per-area records kept in a project file that the open passed
            //: by: its place in the section.
            passedBy->append(
                { tr("Kept area records, line %1").arg(run.first), shown, tr("nothing") });
        else
            //: Consecutive lines of the per-area records kept in a project file that the open
            //: passed by: their places in the section (the first line is shown).
            passedBy->append({ tr("Kept area records, lines %1 to %2").arg(run.first).arg(run.last),
                               shown, tr("nothing") });
    }
}
