#ifndef PROJECTAREASSECTION_H
#define PROJECTAREASSECTION_H

#include "isafetyprojectfile.h"
#include "projectfilelines.h"

class AreaTableModel;
namespace SafetyData {
class SafetySensorSettings;
}

// The areas section of a project file, one entry per area, read into the sensor versions of
// the rows of an area table.
class ProjectAreasSection
{
public:
    using Areas = ISafetyProjectFile::Areas;

    ProjectAreasSection(ProjectFileLines &lines, AreaTableModel *table);

    // The areas kept: those the filter names (numbers from 0 for area 1; none names all) and
    // the enabled reference area.
    void writeAreasSection(const Areas &areas, const QVector<int> &areaFilter);
    // Nothing without a table or a section.
    Areas readAreasSection(const SafetyData::SafetySensorSettings *source);

    // Hands the file's master/slave configuration to the area table for the areas it lays out.
    static void passMasterSlave(AreaTableModel *table,
                                const SafetyData::SafetySensorSettings *source);

private:
    ProjectFileLines &m_lines;
    AreaTableModel *m_areaTableModel;
};

#endif // PROJECTAREASSECTION_H
