/*
 * Routes each file operation to one manager and hands shared data to all of them. The constructor
 * fills m_entries and ties the managers' signals to this object; run() then picks one entry by
 * suffix and operation, while forward() calls a setter on every entry that still has its manager.
 * The forwarding setters keep no copy here, so data must be set before the load or save that uses
 * it. saveFile() and endSave() both finish by releasing the area pictures, and startSave() gives
 * its outcome through saveDone.
 */
#include "fileareamanager.h"

#include "foeprojectmanager.h"
#include "ksxprojectmanager.h"
#include "kzcsxprojectmanager.h"
#include "kzcxprojectmanager.h"
#include "kzxprojectmanager.h"
#include "sdprojectmanager.h"
#include "settings/safetysensorsettings.h"
#include "tplprojectmanager.h"
#include "xmlprojectmanager.h"

#include <QFileInfo>

// Read when a registry is constructed, so it has to be set before that; an existing registry keeps
// the entries it has.
void FileAreaManager::setReportManagerFactory(const ReportManagerFactory &factory)
{
    reportManagerFactory() = factory;
}

FileAreaManager::ReportManagerFactory &FileAreaManager::reportManagerFactory()
{
    // A function-local static is built on first use, so the factory can be set at start-up
    // whatever the order in which other statics are initialised.
    static ReportManagerFactory factory;
    return factory;
}

void FileAreaManager::registerAsAreaFileRegistry()
{
    IAreaFileRegistry::setFactory([](QObject *parent) { return new FileAreaManager(parent); });
}

FileAreaManager::FileAreaManager(QObject *parent)
    : IAreaFileRegistry(parent), m_filename(QStringLiteral("*"))
{
    // Order counts: run() stops at the first entry that matches both suffix and operation, so an
    // earlier entry wins over a later one with the same pair.
    registerManager(new KzxProjectManager, OpenOperation | SaveOperation);
    registerManager(new KsxProjectManager, OpenOperation | SaveOperation);
    registerManager(new KzcsxProjectManager, OpenOperation | SaveOperation);
    registerManager(new TplProjectManager, OpenOperation | SaveOperation);
    // An empty std::function tests false, which leaves the report entry out; a factory that
    // returns null is ignored by registerManager().
    if (const ReportManagerFactory &makeReportManager = reportManagerFactory())
        registerManager(makeReportManager(), SaveOperation);
    registerManager(new XmlProjectManager, ImportOperation | ExportOperation);
    registerManager(new KzcxProjectManager, OpenOperation);
    registerManager(new SdProjectManager, OpenOperation);
    registerManager(new FoEProjectManager, OpenOperation);

    // Connected after all registrations, so the optional report manager is covered too. Signals
    // are passed straight on except saveDone, which goes through endSave() to have the pictures
    // released before listeners hear of the end.
    for (const Entry &entry : qAsConst(m_entries)) {
        ProjectManager *manager = entry.manager;
        connect(manager, &ProjectManager::allAreasChanged, this,
                &IAreaFileRegistry::allAreasChanged);
        connect(manager, &ProjectManager::readSdCardInfoChanged, this,
                &FileAreaManager::readSdCardInfoChanged);
        connect(manager, &ProjectManager::sensorSettingsChanged, this,
                &FileAreaManager::sensorSettingsChanged);
        connect(manager, &ProjectManager::currentAreasUnsupported, this,
                &IAreaFileRegistry::currentAreasUnsupported);
        connect(manager, &ProjectManager::xmlFileImportErrors, this,
                &IAreaFileRegistry::xmlFileImportErrors);
        connect(manager, &ProjectManager::saveProgressChanged, this,
                &FileAreaManager::saveProgressChanged);
        connect(manager, &ProjectManager::saveDone, this, &FileAreaManager::endSave);
    }
}

// The managers are widgets, which cannot have this object as their parent; the registry owns
// them all the same.
FileAreaManager::~FileAreaManager()
{
    // A QPointer turns null when its manager is destroyed elsewhere, and deleting null does
    // nothing, so no manager is deleted twice.
    for (const Entry &entry : qAsConst(m_entries))
        delete entry.manager.data();
}

void FileAreaManager::registerManager(ProjectManager *manager, OperationTypes operations)
{
    if (manager)
        m_entries.append(Entry { manager, operations });
}

// Entries are not removed when a manager is destroyed elsewhere, so the list can hold null
// pointers.
QList<ProjectManager *> FileAreaManager::managers() const
{
    QList<ProjectManager *> list;
    for (const Entry &entry : m_entries)
        list.append(entry.manager);
    return list;
}

// The suffix is what follows the last dot: "Plan.v2.KSX" gives "ksx", whose entry carries
// OpenOperation | SaveOperation, 1 | 2 = 3, so a save (2) passes the flag test. The callback gets
// a manager that is not null, and its result is returned unchanged.
int FileAreaManager::run(OperationType operation, const QString &fileName,
                         const std::function<int(ProjectManager *)> &call) const
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix.isEmpty())
        return ProjectManager::ExtensionNotSupportedError;
    for (const Entry &entry : m_entries) {
        if (entry.manager && entry.operations.testFlag(operation)
            && entry.manager->extension().toLower() == suffix)
            return call(entry.manager);
    }
    return ProjectManager::ExtensionNotSupportedError;
}

bool FileAreaManager::openFile(const QString &fileName, int *flags)
{
    int loaded = 0;
    bool found = false;
    const int result = run(OpenOperation, fileName, [&](ProjectManager *manager) {
        found = true;
        return manager->load(fileName, &loaded);
    });
    // Written whenever a manager was found, even if its load failed; without a match the caller's
    // value stays as it was.
    if (found && flags)
        *flags = loaded;
    return result == ProjectManager::NoError;
}

// Uses the same lookup as openFile(), so both choose the same manager for a file.
bool FileAreaManager::canOpen(const QString &fileName) const
{
    return run(OpenOperation, fileName,
               [&](ProjectManager *manager) { return manager->check(fileName); })
        == ProjectManager::NoError;
}

bool FileAreaManager::saveFile(const QString &fileName, bool remoteAreas)
{
    // The save has to finish before the release below, since the manager may draw on the pictures
    // while it writes.
    const bool saved
        = run(SaveOperation, fileName,
              [&](ProjectManager *manager) { return manager->save(fileName, remoteAreas); })
        == ProjectManager::NoError;
    // The area pictures are handed in for one report, a picture per area: holding them until
    // the next one would keep a report's worth of pictures in every manager.
    forward(&ProjectManager::releaseAreaPictures);
    return saved;
}

void FileAreaManager::startSave(const QString &fileName, bool remoteAreas)
{
    bool found = false;
    // The NoError returned by the callback says only that the save was started; its outcome
    // arrives through the manager's saveDone signal, which is connected to endSave().
    run(SaveOperation, fileName, [&](ProjectManager *manager) {
        found = true;
        manager->startSave(fileName, remoteAreas);
        return int(ProjectManager::NoError);
    });
    // With no manager there is nobody to emit saveDone, so the end is reported here and the caller
    // still gets saveDone(false).
    if (!found)
        endSave(ProjectManager::ExtensionNotSupportedError);
}

void FileAreaManager::endSave(int result)
{
    // Released before the signal, so a directly connected slot can hand in pictures for the next
    // report without losing them.
    forward(&ProjectManager::releaseAreaPictures);
    emit saveDone(result == ProjectManager::NoError);
}

void FileAreaManager::cancelSave()
{
    // Sent to every manager, because the registry does not record which one is saving.
    forward(&ProjectManager::cancelSave);
}

bool FileAreaManager::importFile(const QString &fileName, int *flags)
{
    int ignored = 0;
    QString problem;
    const int result = run(ImportOperation, fileName, [&](ProjectManager *manager) {
        // Callers may pass null for flags; the local stands in, so load() gets a valid pointer
        // either way.
        const int loaded = manager->load(fileName, flags ? flags : &ignored);
        problem = manager->loadProblem();
        return loaded;
    });
    // A result without a case here, such as an unsupported suffix, emits no signal and shows only
    // in the false return.
    switch (result) {
    case ProjectManager::NoError:
        emit xmlFileImported();
        break;
    case ProjectManager::FileNotFoundError:
        emit xmlFileNotFound();
        break;
    case ProjectManager::CorruptedContentError:
        emit xmlFileImportFailed(problem);
        break;
    default:
        break;
    }
    return result == ProjectManager::NoError;
}

bool FileAreaManager::exportFile(const QString &fileName, bool remoteAreas)
{
    // As with import, some failures show only in the return value: a suffix without an export
    // manager emits neither signal. Unlike saveFile(), this leaves the area pictures with the
    // managers.
    const int result = run(ExportOperation, fileName, [&](ProjectManager *manager) {
        return manager->save(fileName, remoteAreas);
    });
    if (result == ProjectManager::NoError)
        emit xmlFileExported();
    else if (result == ProjectManager::FileAccessError)
        emit xmlFileExportFailed();
    return result == ProjectManager::NoError;
}

void FileAreaManager::setFilename(const QString &filename)
{
    // An unchanged name returns early, so two properties bound to each other settle instead of
    // signalling in a loop. The name is "*" until one is set.
    if (filename == m_filename)
        return;
    m_filename = filename;
    emit filenameChanged(filename);
}

// Like the setters below, this reaches managers of every kind, because the one that will serve is
// not known until a file name arrives.
void FileAreaManager::setVersionType(int type, SensorTypeInformation::SensorModel model)
{
    forward(&ProjectManager::setVersionType, type, model);
}

void FileAreaManager::setProductName(const QString &name)
{
    forward(&ProjectManager::setProductName, name);
}

void FileAreaManager::setFirmwareVersion(const QString &version)
{
    forward(&ProjectManager::setFirmwareVersion, version);
}

void FileAreaManager::setSerialNumber(const QString &number)
{
    forward(&ProjectManager::setSerialNumber, number);
}

void FileAreaManager::setRamErrorData(const SafetyErrorData &data)
{
    forward(&ProjectManager::setRamErrorData, data);
}

void FileAreaManager::setFlashErrorData(const SafetyErrorData &data)
{
    forward(&ProjectManager::setFlashErrorData, data);
}

void FileAreaManager::setErrorLogUpdateTime(const QDateTime &time)
{
    forward(&ProjectManager::setErrorLogUpdateTime, time);
}

void FileAreaManager::setDetectionLogs(const QVector<DetectionLogData> &logs)
{
    forward(&ProjectManager::setDetectionLogs, logs);
}

void FileAreaManager::setDetectionLogUpdateTime(const QDateTime &time)
{
    forward(&ProjectManager::setDetectionLogUpdateTime, time);
}

// Every manager receives the same settings object, not a copy, and the registry itself never
// deletes it.
void FileAreaManager::setSensorSettings(SafetyData::SafetySensorSettings *settings)
{
    forward(&ProjectManager::setSensorSettings, settings);
}

void FileAreaManager::setAreaImages(const QVector<QPixmap> &images)
{
    forward(&ProjectManager::setAreaImages, images);
}

// Has to come right before the report it is meant for: a saveFile() of a project file in between
// releases the pictures as well, even if that save fails.
void FileAreaManager::setAreaPictures(const QVector<AreaPicture> &pictures)
{
    forward(&ProjectManager::setAreaPictures, pictures);
}

void FileAreaManager::setAreaModel(AreaTableModel *model)
{
    forward(&ProjectManager::setAreaModel, model);
}

// The vector holds shared pointers, so the managers are given the same AreaObject instances rather
// than separate copies.
void FileAreaManager::setAllAreas(const QVector<QSharedPointer<AreaObject>> &areas)
{
    forward(&ProjectManager::setAllAreas, areas);
}

void FileAreaManager::setTotalSteps(int steps)
{
    forward(&ProjectManager::setTotalSteps, steps);
}

void FileAreaManager::setMaxRange(int range)
{
    forward(&ProjectManager::setMaxRange, range);
}

void FileAreaManager::setProjectDataOnly(bool only)
{
    forward(&ProjectManager::setProjectDataOnly, only);
}

void FileAreaManager::setProtectionCount(int count)
{
    forward(&ProjectManager::setProtectionCount, count);
}

void FileAreaManager::setProfile(const FirmwareProfile &profile)
{
    forward(&ProjectManager::setProfile, profile);
}

// The registry passes the bare pointer on and does not delete it itself.
void FileAreaManager::setCatalogue(PluginsManager *catalogue)
{
    forward(&ProjectManager::setCatalogue, catalogue);
}
