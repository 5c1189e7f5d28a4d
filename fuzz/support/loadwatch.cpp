/*
 * Counts what a project manager announces and compares it with the result of the load. Construct
 * the watch before the load and call check() after it; the counters are not reset, so each load
 * needs a watch of its own. The table is held by reference and must outlive the watch, while its
 * text is copied at construction.
 */
#include "loadwatch.h"

#include "areafuzzing.h"
#include "areas/areatablemodel.h"
#include "files/projectmanager.h"
#include "settings/safetysensorsettings.h"

LoadWatch::LoadWatch(ProjectManager *manager, const AreaTableModel &table)
    : m_table(table), m_before(AreaFuzzing::tableContents(table))
{
    QObject::connect(manager, &ProjectManager::sensorSettingsChanged, &m_context,
                     [this] { ++m_settings; });
    QObject::connect(manager, &ProjectManager::allAreasChanged, &m_context,
                     [this](const QVector<QSharedPointer<AreaObject>> &areas) {
                         ++m_areas;
                         // Keeps the largest announcement, so a later smaller one cannot hide it.
                         m_largestAreas = qMax(m_largestAreas, areas.size());
                     });
    QObject::connect(manager, &ProjectManager::readSdCardInfoChanged, &m_context,
                     [this] { ++m_records; });
}

void LoadWatch::check(int result) const
{
    if (result != ProjectManager::NoError) {
        // The counters just go up, so their sum is 0 only when each of them is.
        if (m_settings + m_areas + m_records != 0)
            qFatal("a refused file (%d) announced what it held", result);
        if (AreaFuzzing::tableContents(m_table) != m_before)
            qFatal("a refused file (%d) changed the area table", result);
        return;
    }
    // The SD card records are left out here: a loaded file may announce them or not.
    if (m_areas != 1 || m_settings != 1)
        qFatal("a loaded file announced its areas %d and its settings %d times", m_areas,
               m_settings);
    if (m_largestAreas > AreaFuzzing::MaximumAreas)
        qFatal("a loaded file announced %d areas", m_largestAreas);
    AreaFuzzing::checkTableBounds(m_table);
}
