#ifndef FILLEDPROJECT_H
#define FILLEDPROJECT_H

#include "../../bench/files/filledareatable.h"

#include "catalogue/pluginsmanager.h"
#include "files/safetyprojectfile05.h"
#include "settings/safetysensorsettings.h"

#include <QString>

#include <functional>

// Writes a project of `areas` areas of the pair, every zone a circle, as the program writes
// it, with the application version given in its general section (another one than this
// program's: a project a save would rewrite). `adjust` changes the settings before they are
// written. The catalogue's pair is left as it was.
inline bool writeFilledProject(const QString &path, int model, int version, int areas,
                               const QString &applicationVersion,
                               const std::function<void(SafetyData::SafetySensorSettings &)> &adjust
                               = {})
{
    const int shownModel = PluginsManager::instance()->currentModel();
    const int shownVersion = PluginsManager::instance()->currentVersion();
    AreaTableModel table;
    fillAreaTable(table, model, version, areas);
    SafetyData::SafetySensorSettings settings(nullptr, table.profile());
    settings.sensingSetting()->setActiveAreas(areas);
    settings.generalSetting()->setAppVersion(applicationVersion);
    if (adjust)
        adjust(settings);
    SafetyProjectFile05 file(SafetyProjectFile05::WriteMode, nullptr, table.profile());
    bool written = file.open(path, true);
    if (written) {
        file.writeSettings(&settings);
        file.writeAreas(&table, false);
        written = file.close();
    }
    PluginsManager::instance()->setModelAndVersion(shownModel, shownVersion);
    return written;
}

#endif // FILLEDPROJECT_H
