#ifndef LOADWATCH_H
#define LOADWATCH_H

#include <QObject>
#include <QStringList>

class AreaTableModel;
class ProjectManager;

// What a project manager announced during one load, checked against what the load returned.
class LoadWatch
{
public:
    // Watches the manager's announcements; `table` is its area table, as it stands now.
    LoadWatch(ProjectManager *manager, const AreaTableModel &table);

    // Aborts unless the result and the announcements agree: a refused file announces nothing
    // and leaves the table as it was; an accepted one announces its areas and settings once,
    // within the bounds of the table.
    void check(int result) const;

private:
    QObject m_context; // ends the connections with the watch
    const AreaTableModel &m_table;
    const QStringList m_before;
    int m_settings = 0;
    int m_areas = 0;
    int m_records = 0;
    int m_largestAreas = 0;
};

#endif // LOADWATCH_H
