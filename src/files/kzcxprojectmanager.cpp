#include "kzcxprojectmanager.h"

#include "old_safetyprojectfile05.h"

#include "settings/safetysensorsettings.h"

#include <QtGlobal>

using SafetyData::SafetySensorSettings;

KzcxProjectManager::KzcxProjectManager(QWidget *parent)
    : ProjectManager(parent),
      m_legacyFile(std::make_unique<old_SafetyProjectFile05>()),
      m_currentFile(std::make_unique<SafetyProjectFile05>())
{
    relayErrors(m_legacyFile.get());
    relayErrors(m_currentFile.get());
}

KzcxProjectManager::~KzcxProjectManager() = default;

SafetyProjectFile05 *KzcxProjectManager::legacyFile() const
{
    return m_legacyFile.get();
}

QString KzcxProjectManager::description() const
{
    return tr("Project File");
}

QString KzcxProjectManager::extension() const
{
    return QStringLiteral("kzcx");
}

int KzcxProjectManager::load(const QString &fileName, int *unsupportedFlags)
{
    return loadLegacy(fileName, unsupportedFlags, Announce::SettingsFirst);
}

int KzcxProjectManager::loadLegacy(const QString &fileName, int *unsupportedFlags, Announce order)
{
    SafetyProjectFile05 *file = m_legacyFile.get();
    const int opened = openToRead(file, fileName, isScrambled());
    if (opened != NoError)
        return opened;
    file->setAreaTableModel(areaModel());
    SafetySensorSettings *settings = file->readSettings();
    const Areas areas = file->readAreas();
    // Legacy files do not store the active-area count: every area read beside the reference
    // area is active.
    if (settings && settings->sensingSetting())
        settings->sensingSetting()->setActiveAreas(qMax(0, areas.size() - 1));
    checkFirmwareRules(settings, areas, unsupportedFlags);
    announce(order, settings, areas);
    return closeFile(file);
}

int KzcxProjectManager::save(const QString &fileName, bool remoteAreas)
{
    // The registry never saves this kind; the legacy object writes the current format.
    return saveProject(m_legacyFile.get(), fileName, remoteAreas, false);
}
