#include "projectmanager.h"

#include "safetyprojectfile05.h"

#include "areas/areatablemodel.h"
#include "areas/heldstepsload.h"
#include "areas/stepsloadmemo.h"
#include "catalogue/abstractcheckunsupportsettings.h"
#include "settings/safetysensorsettings.h"

#include <QFileInfo>

using SafetyData::SafetySensorSettings;

ProjectManager::ProjectManager(QWidget *parent)
    : QWidget(parent),
      m_ownSettings(new SafetySensorSettings(this, SensorTypeInformation::UnknownModel)),
      m_settings(m_ownSettings)
{
    FileErrorResponse::registerMetaType();
}

ProjectManager::~ProjectManager() = default;

QString ProjectManager::description() const
{
    return QString();
}

QString ProjectManager::extension() const
{
    return QString();
}

int ProjectManager::load(const QString &, int *)
{
    return NoError;
}

int ProjectManager::save(const QString &, bool)
{
    return NoError;
}

void ProjectManager::startSave(const QString &fileName, bool remoteAreas)
{
    emit saveDone(save(fileName, remoteAreas));
}

SafetySensorSettings *ProjectManager::sensorSettings() const
{
    // Settings given by a caller that has since deleted them fall back to the manager's own.
    return m_settings ? m_settings.data() : m_ownSettings;
}

void ProjectManager::setSensorSettings(SafetySensorSettings *settings)
{
    m_settings = settings;
}

void ProjectManager::setVersionType(int type, SensorTypeInformation::SensorModel model)
{
    m_versionType = type;
    m_model = model;
    m_ownSettings->setModel(model);
}

AreaTableModel *ProjectManager::areaModel() const
{
    return m_areaModel;
}

void ProjectManager::setAreaModel(AreaTableModel *model)
{
    m_areaModel = model;
}

QHash<int, QString> ProjectManager::delayTexts() const
{
    const bool etherCat
        = m_model == SensorTypeInformation::RTV || m_model == SensorTypeInformation::RTVQ;
    return delayTable(etherCat ? 20 : 0);
}

QHash<int, QString> ProjectManager::rtvOnlyDelayTexts() const
{
    return delayTable(m_model == SensorTypeInformation::RTV ? 20 : 0);
}

QHash<int, QString> ProjectManager::delayTable(int offset) const
{
    QHash<int, QString> texts;
    texts.reserve(100);
    for (int key = 0; key < 100; ++key)
        texts.insert(key, tr("%0 [ms]").arg(key * 30 + offset));
    return texts;
}

void ProjectManager::relayErrors(ISafetyProjectFile *file)
{
    connect(file, &ISafetyProjectFile::onErrorDetected, this,
            &ProjectManager::projectFileErrorDetected, Qt::UniqueConnection);
}

FirmwareProfile ProjectManager::profile() const
{
    return m_profile.isNull() ? FirmwareProfile::current() : m_profile;
}

void ProjectManager::checkFirmwareRules(SafetySensorSettings *settings, Areas &areas,
                                        int *unsupportedFlags,
                                        const SafetyProjectFile05 *file) const
{
    AbstractCheckUnSupportSettings *checker = profile().unSupportChecker();
    if (!checker || !settings)
        return;
    using C = AbstractCheckUnSupportSettings;
    QVector<C::Rule> passed;
    // Outputs a slave held stay as held while the firmware keeps the slave; where a later rule
    // lets the coupling go, they go first, as the rule of a slave's outputs has it, and the
    // warning says so.
    if (file && file->slaveAuxiliaryOutputsHeld()
        && checker->rules()[C::MasterSlaveRule] == C::Lifted)
        passed.append(C::SlaveAuxiliaryOutputsRule);
    const int flags = checker->check(settings, areas, nullptr, passed);
    if (unsupportedFlags)
        *unsupportedFlags |= flags;
}

void ProjectManager::tellPassedByLines(const SafetyProjectFile05 *file,
                                       int *unsupportedFlags) const
{
    AbstractCheckUnSupportSettings *checker = profile().unSupportChecker();
    if (!checker)
        return;
    const int flags = checker->tellCorrections(file->passedByLines());
    if (unsupportedFlags)
        *unsupportedFlags |= flags;
}

bool ProjectManager::areasFirst() const
{
    const int model = profile().model();
    return model == SensorTypeInformation::RTV || model == SensorTypeInformation::RTVQ;
}

void ProjectManager::followProfile(SafetyProjectFile05 *file) const
{
    if (m_areaModel && !m_areaModel->profile().isNull())
        file->setProfile(m_areaModel->profile());
    else
        file->setProfile(FirmwareProfile::current());
}

int ProjectManager::openToRead(SafetyProjectFile05 *file, const QString &fileName, bool scrambled)
{
    if (!QFileInfo::exists(fileName))
        return FileNotFoundError;
    file->setMode(ISafetyProjectFile::ReadMode);
    file->setProductName(m_productName);
    followProfile(file);
    // The file object says why it refused the file: a trailer or length it does not accept is
    // damaged content, anything else a file that cannot be opened.
    bool refused = false;
    const QMetaObject::Connection watch
        = connect(file, &ISafetyProjectFile::onErrorDetected, this,
                  [&refused](const FileErrorResponse &response) {
                      refused = refused || response.code() == FileErrorResponse::CrcError
                          || response.code() == FileErrorResponse::ReadError;
                  });
    const bool opened = file->open(fileName, scrambled);
    disconnect(watch);
    if (opened)
        return NoError;
    return refused ? CorruptedContentError : FileAccessError;
}

int ProjectManager::closeFile(SafetyProjectFile05 *file)
{
    return file->close() ? NoError : ExtensionNotSupportedError;
}

int ProjectManager::saveProject(SafetyProjectFile05 *file, const QString &fileName,
                                bool remoteAreas, bool marker)
{
    file->setMode(ISafetyProjectFile::WriteMode);
    file->setProductName(m_productName);
    followProfile(file);
    if (!file->open(fileName, m_scrambled))
        return FileAccessError;
    if (marker)
        file->writeNewAppMarker();
    file->writeSettings(sensorSettings());
    file->writeAreas(m_areaModel, remoteAreas);
    return closeFile(file);
}

int ProjectManager::check(const QString &)
{
    return NoError;
}

int ProjectManager::checkByLoading(const QString &fileName)
{
    m_checkOnly = true;
    int flags = 0;
    const int result = load(fileName, &flags);
    m_checkOnly = false;
    return result;
}

int ProjectManager::loadProject(SafetyProjectFile05 *file, const QString &fileName,
                                int *unsupportedFlags, bool scrambled, Order order,
                                bool countActiveAreas)
{
    const int opened = openToRead(file, fileName, scrambled);
    if (opened != NoError || m_checkOnly)
        return opened == NoError ? closeFile(file) : opened;
    file->setAreaTableModel(m_areaModel);
    SafetySensorSettings *settings = nullptr;
    Areas areas;
    // Zones of the file with the same step list share one array, and the pages take the steps
    // the read made normal as they are. The lists are let go before the pages take the areas.
    const StepsLoadMemo::Scope load;
    settings = file->readSettings();
    {
        // The zones keep the steps the file holds beyond their reach until the firmware rules
        // below cut them and name each cut.
        const HeldStepsLoad held;
        areas = file->readAreas();
    }
    StepsLoadMemo::forgetTexts();
    // Legacy files do not store the active-area count.
    if (countActiveAreas && settings && settings->sensingSetting())
        settings->sensingSetting()->setActiveAreas(qMax(0, areas.size() - 1));
    checkFirmwareRules(settings, areas, unsupportedFlags, file);
    tellPassedByLines(file, unsupportedFlags);
    const bool byModel = order == Order::CatalogueModel;
    if (byModel)
        order = areasFirst() ? Order::AreasFirst : Order::SettingsFirst;
    if (order == Order::AreasFirst) {
        emit allAreasChanged(areas);
        if (byModel) {
            // The EtherCAT pages take the areas first; the settings they see are read afresh.
            settings = file->readSettings();
            checkFirmwareRules(settings, areas, unsupportedFlags, file);
        }
        emit sensorSettingsChanged(settings);
    } else {
        emit sensorSettingsChanged(settings);
        emit allAreasChanged(areas);
    }
    return closeFile(file);
}

void ProjectManager::setAreaImages(const QVector<QPixmap> &images)
{
    QVector<AreaPicture> pictures;
    pictures.reserve(images.size());
    for (const QPixmap &image : images)
        pictures.append(AreaPicture(image.toImage()));
    setAreaPictures(pictures);
}
