#include "kzxprojectmanager.h"

#include "safetyprojectfile05.h"

using SafetyData::SafetySensorSettings;

KzxProjectManager::KzxProjectManager(QWidget *parent)
    : ProjectManager(parent), m_file(std::make_unique<SafetyProjectFile05>())
{
    relayErrors(m_file.get());
}

KzxProjectManager::~KzxProjectManager() = default;

QString KzxProjectManager::description() const
{
    return tr("Project File");
}

QString KzxProjectManager::extension() const
{
    return QStringLiteral("kzx");
}

int KzxProjectManager::load(const QString &fileName, int *unsupportedFlags)
{
    const int opened = openToRead(m_file.get(), fileName, isScrambled());
    if (opened != NoError)
        return opened;
    SafetySensorSettings *settings = m_file->readSettings();
    m_file->setAreaTableModel(areaModel());
    const Areas areas = m_file->readAreas();
    checkFirmwareRules(settings, areas, unsupportedFlags);
    if (areasFirst()) {
        emit allAreasChanged(areas);
        // The EtherCAT pages take the areas first; the settings they see are read afresh.
        settings = m_file->readSettings();
        checkFirmwareRules(settings, areas, unsupportedFlags);
        emit sensorSettingsChanged(settings);
    } else {
        announce(Announce::SettingsFirst, settings, areas);
    }
    return closeFile(m_file.get());
}

int KzxProjectManager::save(const QString &fileName, bool remoteAreas)
{
    return saveProject(m_file.get(), fileName, remoteAreas, false);
}
