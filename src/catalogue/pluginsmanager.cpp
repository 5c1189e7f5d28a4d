/*
 * Reads the catalogue folder and turns a model and version into a cached profile. Loading has a
 * fixed order: reads are confined to the folder, the sensor list fills the model table, and only
 * then can a model's folder be named and its files read. makeCurrent switches the profile and the
 * firmware rules together, and its callers announce the change afterwards. The connection data are
 * a separate strand, whose setters keep one compatibility flag up to date.
 */
#include "pluginsmanager.h"

#include "abstractcheckunsupportsettings.h"
#include "areas/abstractregionfactory.h"
#include "cataloguefolder.h"
#include "jsonvalues.h"
#include "settings/crcexemption.h"
#include "unsupportsettingmanager.h"

#include <QCoreApplication>

namespace {
PluginsManager *s_instance = nullptr;
QString s_defaultFolder;
// The connection type for which updateFirmwareCompatible looks at product and firmware.
constexpr int EthernetConnection = 2;

QString defaultPluginsFolder()
{
    if (!s_defaultFolder.isEmpty())
        return s_defaultFolder;
    // Tells a variable that is not set, which leads to the program folder, from one that was
    // refused.
    bool present = false;
    const QString fromEnvironment
        = CatalogueFolder::fromEnvironment("VAROLAN_PLUGINS_DIR", &present);
    if (present)
        return fromEnvironment; // empty when refused: then nothing is read
    return QCoreApplication::applicationDirPath() + QStringLiteral("/plugins");
}
} // namespace

PluginsManager *PluginsManager::instance()
{
    // The pointer is set only once the constructor has returned, so nothing the constructor runs
    // may call instance(): it would start a second catalogue.
    if (!s_instance)
        s_instance = new PluginsManager;
    return s_instance;
}

void PluginsManager::deleteInstance()
{
    // Pointers to the manager or its rule checker end here; the next instance() reads the
    // catalogue anew.
    delete s_instance;
    s_instance = nullptr;
}

bool PluginsManager::hasInstance()
{
    return s_instance != nullptr;
}

void PluginsManager::setDefaultPluginsFolder(const QString &folder)
{
    s_defaultFolder = folder;
}

void PluginsManager::setCrcExemption(const QString &product, const QString &firmware)
{
    // Set this before the connection data: the compatibility flag is worked out only when one of
    // their three setters runs.
    CrcExemption::set(product, firmware);
}

PluginsManager::PluginsManager(QObject *parent)
    : QObject(parent),
      m_pluginsFolder(defaultPluginsFolder()),
      m_unSupportManager(new UnSupportSettingManager(this))
{
    // The static runs the registration once per process; queued connections need it to carry the
    // profile of currentProfileChanged.
    static const int registered = qRegisterMetaType<FirmwareProfile>("FirmwareProfile");
    Q_UNUSED(registered)
    confineReads();
    // Must follow confineReads, which gives the loader its root, and precede makeCurrent, which
    // finds the product name in the model table.
    loadSensorList();
    // A new catalogue starts at model 0 and version 0, listed or not.
    makeCurrent(0, 0);
}

void PluginsManager::setPluginsFolder(const QString &folder)
{
    m_pluginsFolder = folder;
    // Both caches hold content of the old folder and must go before makeCurrent, which would
    // otherwise find the old profile again.
    m_profiles.clear();
    m_modelFiles.clear();
    confineReads();
    loadSensorList();
    // The pair stays as it is, even if the new folder does not list it. The signal follows
    // regardless, since the same pair may now have another profile.
    makeCurrent(m_currentModel, m_currentVersion);
    emit currentProfileChanged(m_current);
}

// Every catalogue read, whatever name the content gives, stays inside the plugins folder
// (the profiles' response-time tables take the same root from the loader).
void PluginsManager::confineReads()
{
    m_loader.setRootFolder(CatalogueFolder(m_pluginsFolder));
}

QString PluginsManager::productFolder(int model) const
{
    return m_pluginsFolder + QLatin1Char('/') + productName(model);
}

void PluginsManager::loadSensorList()
{
    m_sensorList = m_loader.loadJson(m_pluginsFolder + QLatin1Char('/') + m_sensorListFileName);
    m_models.clear();
    for (const QJsonValue &value : m_sensorList.value(QStringLiteral("sensor_models")).toArray()) {
        const QJsonObject entry = value.toObject();
        // Entries without a numeric value are skipped, as a missing one would otherwise read as
        // model 0. Of two entries with the same value the later one replaces the earlier.
        if (value.isObject() && entry.value(QStringLiteral("value")).isDouble())
            m_models.insert(entry.value(QStringLiteral("value")).toInt(), entry);
    }
    m_defaultModel = jsonIntValue(m_sensorList, QStringLiteral("default_model"), 0);
}

// Returns a reference into m_modelFiles, which setPluginsFolder clears, so use it at once and do
// not keep it. Files that gave nothing are cached as empty objects too and not tried again.
const PluginsManager::ModelFiles &PluginsManager::modelFiles(int model)
{
    auto it = m_modelFiles.find(model);
    if (it != m_modelFiles.end())
        return *it;
    ModelFiles files;
    const QString folder = productFolder(model) + QLatin1Char('/');
    files.productInformation = m_loader.loadJson(folder + m_productInformationFileName);
    files.templateList = m_loader.loadJson(folder + m_templateListFileName);
    files.versionList = m_loader.loadJson(folder + m_versionListFileName);
    const QJsonObject settings
        = files.versionList.value(QStringLiteral("version_settings")).toObject();
    for (const QJsonValue &value : settings.value(QStringLiteral("versions")).toArray()) {
        const QJsonObject entry = value.toObject();
        if (value.isObject() && entry.value(QStringLiteral("value")).isDouble())
            files.versions.insert(entry.value(QStringLiteral("value")).toInt(), entry);
    }
    files.defaultVersion = jsonIntValue(settings, QStringLiteral("default_version"), -1);
    return *m_modelFiles.insert(model, files);
}

int PluginsManager::listedVersion(int model, int version)
{
    const ModelFiles &files = modelFiles(model);
    // With versions 1 and 3 listed and 3 as the default, 1 stays 1, while 2 and -1 both become 3.
    return version == -1 || !files.versions.contains(version) ? files.defaultVersion : version;
}

FirmwareProfile PluginsManager::makeProfile(int model, int version)
{
    // The version is taken as given; callers wanting the default for an unlisted one go through
    // listedVersion first. That way 2 and 3 of such a model share one cache entry.
    const QPair<int, int> key(model, version);
    const auto cached = m_profiles.constFind(key);
    if (cached != m_profiles.constEnd())
        return *cached;
    const ModelFiles &files = modelFiles(model);
    FirmwareProfile::Sources sources;
    sources.model = model;
    sources.version = version;
    sources.productName = productName(model);
    sources.productFolder = productFolder(model);
    sources.productInformation = files.productInformation;
    sources.templateList = files.templateList;
    sources.versionList = files.versionList;
    sources.versionFileName
        = jsonStringValue(files.versions.value(version), QStringLiteral("versionFile"), QString());
    // The build also receives the profile current at this moment, and the cache keeps the result
    // of this first build.
    const FirmwareProfile made = FirmwareProfile::build(sources, m_loader, m_current);
    m_profiles.insert(key, made);
    return made;
}

FirmwareProfile PluginsManager::profile(int version, int model)
{
    return makeProfile(model, listedVersion(model, version));
}

// Emits nothing, so that the constructor can use it too; the other callers emit once profile and
// rules both match the new pair.
void PluginsManager::makeCurrent(int model, int version)
{
    m_currentModel = model;
    m_currentVersion = version;
    m_current = makeProfile(model, version);
    m_unSupportManager->setModelAndVersion(model, version);
}

void PluginsManager::setModelAndVersion(int model, int version)
{
    // The pair is compared as given first, so asking again for the start pair 0, 0 changes nothing
    // even where version 0 is not listed.
    if (model == m_currentModel && version == m_currentVersion)
        return;
    const int listed = listedVersion(model, version);
    // The second comparison catches a request that only resolves to the current version, such as
    // -1 while the default is current.
    if (model == m_currentModel && listed == m_currentVersion)
        return;
    makeCurrent(model, listed);
    emit currentProfileChanged(m_current);
}

void PluginsManager::defaultModelAndVersion(int &model, int &version) const
{
    model = m_defaultModel;
    version = m_modelFiles.value(m_currentModel).defaultVersion;
}

bool PluginsManager::replaceUnknownModel(int &model) const
{
    // A listed model is left untouched and gives false; otherwise the caller's variable is
    // overwritten with the default model.
    if (m_models.contains(model))
        return false;
    model = m_defaultModel;
    return true;
}

QString PluginsManager::productName(int model) const
{
    // Here -1 stands for the current model. The table lookup of an unlisted model yields an empty
    // object.
    const int code = model == -1 ? m_currentModel : model;
    return jsonStringValue(m_models.value(code), QStringLiteral("product"), QString());
}

QJsonObject PluginsManager::versionSettings(int model) const
{
    const QString product = productName(model);
    // Reads the file at each call, since a const method cannot fill the cache of modelFiles.
    const QJsonObject list = m_loader.loadJson(m_pluginsFolder + QLatin1Char('/') + product
                                               + QLatin1Char('/') + m_versionListFileName);
    return list.value(QStringLiteral("version_settings")).toObject();
}

QJsonObject PluginsManager::wireConnection(int model) const
{
    // The first listed entry of the model wins here (the model table keeps the last).
    for (const QJsonValue &value : m_sensorList.value(QStringLiteral("sensor_models")).toArray()) {
        const QJsonObject entry = value.toObject();
        // An entry without a numeric value reads as -1 and so does not pass for model 0.
        if (entry.value(QStringLiteral("value")).toInt(-1) != model)
            continue;
        const QString product = entry.value(QStringLiteral("product")).toString();
        return m_loader.loadJson(m_pluginsFolder + QLatin1Char('/') + product + QLatin1Char('/')
                                 + m_wiringFileName);
    }
    return QJsonObject();
}

void PluginsManager::setProductName(const QString &name)
{
    m_productName = name;
    updateFirmwareCompatible();
}

void PluginsManager::setFirmwareVersion(const QString &version)
{
    m_firmwareVersion = version;
    updateFirmwareCompatible();
}

void PluginsManager::setConnectionType(int type)
{
    m_connectionType = type;
    updateFirmwareCompatible();
}

bool PluginsManager::isCompatibleProductFirmware(const QString &product,
                                                 const QString &firmware) const
{
    return CrcExemption::isCompatible(product, firmware);
}

void PluginsManager::updateFirmwareCompatible()
{
    // False only for Ethernet with an incompatible pair: type 2 with such a pair gives false, type
    // 0 with the same pair gives true.
    m_firmwareCompatible = !(m_connectionType == EthernetConnection
                             && !isCompatibleProductFirmware(m_productName, m_firmwareVersion));
}

AbstractCheckUnSupportSettings *PluginsManager::unSupportChecker() const
{
    return m_unSupportManager->checker();
}

QJsonArray PluginsManager::responseTimeData(int skipCount, int)
{
    // The second argument is ignored; the table depends on the skip count and the master/slave
    // facts set beforehand.
    return m_current.responseTimeData(skipCount, m_masterSlave);
}

int PluginsManager::detectedSteps(int minimumDetectionWidth, int areaSize) const
{
    return m_current.detectedSteps(minimumDetectionWidth, areaSize);
}

AbstractRegionFactory *PluginsManager::createRegionFactory(AbstractRegionFactory *previous)
{
    // The caller's old pointer dangles after this, so it must be replaced by the result. A null
    // previous is fine, as delete ignores it.
    delete previous;
    return m_current.createRegionFactory();
}
