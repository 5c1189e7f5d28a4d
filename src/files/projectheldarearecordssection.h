#ifndef PROJECTHELDAREARECORDSSECTION_H
#define PROJECTHELDAREARECORDSSECTION_H

#include "projectfilelines.h"

#include "settings/fieldrange.h"

#include <QCoreApplication>
#include <QVector>

class GeneralSetting;

// The per-area records a configuration read from a sensor holds (the zones' delays, the areas'
// scan skip counts), "<key>=<record>" a line, in a section earlier versions pass by: a write of
// a configuration opened from the file gives back the fields of the areas it does not use as
// the sensor held them. The keys are the format's own, whatever the program calls the groups.
class ProjectHeldAreaRecordsSection
{
    Q_DECLARE_TR_FUNCTIONS(ProjectHeldAreaRecordsSection)

public:
    explicit ProjectHeldAreaRecordsSection(ProjectFileLines &lines);

    void write(const GeneralSetting &general);
    // A file without the section leaves the general setting holding no record, as before. A
    // line the section cannot take goes to passedBy, named; the records taken pass the range
    // rule of the pair when the file is opened, as a record read from a sensor does.
    void read(GeneralSetting *general, QVector<FieldCorrection> *passedBy);

    // The key of a group's record; empty for a group the format has no key for.
    static QString keyOf(int group);
    // The group of a key; -1 for a key the format does not have.
    static int groupOf(const QString &key);

private:
    ProjectFileLines &m_lines;
};

#endif // PROJECTHELDAREARECORDSSECTION_H
