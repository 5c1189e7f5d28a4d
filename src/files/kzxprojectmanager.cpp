/*
 * Loads, checks and saves projects through one file object that lives as long as the manager, so
 * derived kinds work on the same object.
 */
#include "kzxprojectmanager.h"

#include "safetyprojectfile05.h"

KzxProjectManager::KzxProjectManager(QWidget *parent)
    : ProjectManager(parent), m_file(std::make_unique<SafetyProjectFile05>())
{
    relayErrors(m_file.get());
}

// Defined here, where the include makes SafetyProjectFile05 complete, as unique_ptr needs to
// delete it.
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
    return loadProject(m_file.get(), fileName, unsupportedFlags, isScrambled(),
                       Order::CatalogueModel);
}

int KzxProjectManager::check(const QString &fileName)
{
    return checkByLoading(fileName);
}

int KzxProjectManager::save(const QString &fileName, bool remoteAreas)
{
    return saveProject(m_file.get(), fileName, remoteAreas, false);
}
