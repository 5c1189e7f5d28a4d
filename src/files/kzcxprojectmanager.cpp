/*
 * Loads and saves project files through a legacy file object, with a second, current-format object
 * held for derived managers. Both objects relay their errors through the manager from construction
 * on, and a check is a load whose result is reported.
 */
#include "kzcxprojectmanager.h"

#include "old_safetyprojectfile05.h"

KzcxProjectManager::KzcxProjectManager(QWidget *parent)
    : ProjectManager(parent),
      m_legacyFile(std::make_unique<old_SafetyProjectFile05>()),
      m_currentFile(std::make_unique<SafetyProjectFile05>())
{
    relayErrors(m_legacyFile.get());
    relayErrors(m_currentFile.get());
}

// Defined here because the header only forward-declares old_SafetyProjectFile05, and unique_ptr
// needs the complete type to delete it.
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
    return loadProject(m_legacyFile.get(), fileName, unsupportedFlags, isScrambled(),
                       Order::SettingsFirst, true);
}

int KzcxProjectManager::check(const QString &fileName)
{
    return checkByLoading(fileName);
}

int KzcxProjectManager::save(const QString &fileName, bool remoteAreas)
{
    // The registry never saves this kind; the legacy object writes the current format.
    return saveProject(m_legacyFile.get(), fileName, remoteAreas, false);
}
