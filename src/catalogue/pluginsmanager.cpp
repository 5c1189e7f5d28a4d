#include "pluginsmanager.h"

#include "areas/regionfactory.h"
#include "cataloguefolder.h"
#include "jsonvalues.h"
#include "unsupportsettingmanager.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {
PluginsManager *s_instance = nullptr;
QString s_defaultFolder;
QString s_exemptProduct = QStringLiteral("ZEB-05VN");
QString s_exemptFirmware = QStringLiteral("02.04.01r");
constexpr int EthernetConnection = 2;

QString defaultPluginsFolder()
{
    if (!s_defaultFolder.isEmpty())
        return s_defaultFolder;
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
    if (!s_instance)
        s_instance = new PluginsManager;
    return s_instance;
}

void PluginsManager::deleteInstance()
{
    delete s_instance;
    s_instance = nullptr;
}

void PluginsManager::setDefaultPluginsFolder(const QString &folder)
{
    s_defaultFolder = folder;
}

void PluginsManager::setCrcExemption(const QString &product, const QString &firmware)
{
    s_exemptProduct = product;
    s_exemptFirmware = firmware;
}

PluginsManager::PluginsManager(QObject *parent)
    : QObject(parent),
      m_pluginsFolder(defaultPluginsFolder()),
      m_responseTimes(new ResponseTimePlugin(this)),
      m_unSupportManager(new UnSupportSettingManager(this)),
      m_detectionSteps(new DetectionStepsPlugins(this))
{
    confineReads();
    loadSensorList();
    loadModelFiles();
    loadVersionFile();
}

void PluginsManager::setPluginsFolder(const QString &folder)
{
    m_pluginsFolder = folder;
    confineReads();
    loadSensorList();
    loadModelFiles();
    loadVersionFile();
}

// Every catalogue read, whatever name the content gives, stays inside the plugins folder.
void PluginsManager::confineReads()
{
    const CatalogueFolder root(m_pluginsFolder);
    m_loader.setRootFolder(root);
    m_responseTimes->setRootFolder(root);
}

QString PluginsManager::productFolder() const
{
    return m_pluginsFolder + QLatin1Char('/') + productName(m_currentModel);
}

void PluginsManager::loadSensorList()
{
    m_sensorList = m_loader.loadJson(m_pluginsFolder + QLatin1Char('/') + m_sensorListFileName);
    m_models.clear();
    for (const QJsonValue &value : m_sensorList.value(QStringLiteral("sensor_models")).toArray()) {
        const QJsonObject entry = value.toObject();
        if (value.isObject() && entry.value(QStringLiteral("value")).isDouble())
            m_models.insert(entry.value(QStringLiteral("value")).toInt(), entry);
    }
    m_defaultModel = jsonIntValue(m_sensorList, QStringLiteral("default_model"), 0);
}

void PluginsManager::loadModelFiles()
{
    const QString folder = productFolder() + QLatin1Char('/');
    m_productInformation = m_loader.loadJson(folder + m_productInformationFileName);
    m_templateList = m_loader.loadJson(folder + m_templateListFileName);
    m_versionList = m_loader.loadJson(folder + m_versionListFileName);

    m_versions.clear();
    m_defaultVersion = -1;
    const QJsonObject settings = m_versionList.value(QStringLiteral("version_settings")).toObject();
    for (const QJsonValue &value : settings.value(QStringLiteral("versions")).toArray()) {
        const QJsonObject entry = value.toObject();
        if (value.isObject() && entry.value(QStringLiteral("value")).isDouble())
            m_versions.insert(entry.value(QStringLiteral("value")).toInt(), entry);
    }
    m_defaultVersion = jsonIntValue(settings, QStringLiteral("default_version"), -1);
}

void PluginsManager::loadVersionFile()
{
    // A missing code is entered empty, so it counts as listed until the list is read again.
    const QJsonObject entry = m_versions[m_currentVersion];
    const QString fileName = jsonStringValue(entry, QStringLiteral("versionFile"), QString());
    m_versionFile
        = m_loader.loadJson(productFolder() + QLatin1Char('/') + fileName + QStringLiteral(".set"));

    if (m_versionFile.contains(QStringLiteral("ResponseTime")))
        m_responseTimes->load(productFolder(),
                              m_versionFile.value(QStringLiteral("ResponseTime")).toObject());
    m_detectionSteps->load(
        m_versionFile.value(QStringLiteral("MinDtectionWidthToDetectedSteps")).toObject());
    m_commentMode = jsonIntValue(m_versionFile, QStringLiteral("ExtendComment"), 0);

    m_referenceSettingToArea = false;
    for (const QJsonValue &value : m_versionFile.value(QStringLiteral("ReportModel")).toArray()) {
        const QJsonObject report = value.toObject();
        const QString widget = report.value(QStringLiteral("widget_name")).toString();
        const QJsonValue flag = report.value(QStringLiteral("isReferenceSettingToArea"));
        if (widget.trimmed().toLower() == QLatin1String("areamodel") && flag.isBool())
            m_referenceSettingToArea = flag.toBool();
    }
}

void PluginsManager::setModelAndVersion(int model, int version)
{
    if (model == m_currentModel && version == m_currentVersion)
        return;
    const bool modelChanged = model != m_currentModel;
    if (modelChanged) {
        m_currentModel = model;
        loadModelFiles();
    }
    if (version == -1 || !m_versions.contains(version))
        version = m_defaultVersion;
    if (modelChanged || version != m_currentVersion) {
        m_currentVersion = version;
        loadVersionFile();
    }
    if (m_unSupportManager)
        m_unSupportManager->setModelAndVersion(m_currentModel, m_currentVersion);
}

void PluginsManager::defaultModelAndVersion(int &model, int &version) const
{
    model = m_defaultModel;
    version = m_defaultVersion;
}

bool PluginsManager::replaceUnknownModel(int &model) const
{
    if (m_models.contains(model))
        return false;
    model = m_defaultModel;
    return true;
}

QString PluginsManager::productName(int model) const
{
    const int code = model == -1 ? m_currentModel : model;
    return jsonStringValue(m_models.value(code), QStringLiteral("product"), QString());
}

QJsonArray PluginsManager::productInformation() const
{
    return m_productInformation.value(QStringLiteral("information")).toArray();
}

QJsonArray PluginsManager::templateProjects() const
{
    return m_templateList.value(QStringLiteral("templates")).toArray();
}

QJsonObject PluginsManager::versionSettings() const
{
    return m_versionList.value(QStringLiteral("version_settings")).toObject();
}

QJsonObject PluginsManager::versionSettings(int model) const
{
    const QString product = productName(model);
    const QJsonObject list = m_loader.loadJson(m_pluginsFolder + QLatin1Char('/') + product
                                               + QLatin1Char('/') + m_versionListFileName);
    return list.value(QStringLiteral("version_settings")).toObject();
}

QJsonObject PluginsManager::settingEditionModel() const
{
    return jsonObjectValue(m_versionFile, QStringLiteral("SettingEditionModel"), QJsonObject());
}

QJsonObject PluginsManager::monitorModel() const
{
    return jsonObjectValue(m_versionFile, QStringLiteral("MonitorModel"), QJsonObject());
}

QJsonArray PluginsManager::reportModel() const
{
    return m_versionFile.value(QStringLiteral("ReportModel")).toArray();
}

QJsonArray PluginsManager::mainWindowModel() const
{
    return m_versionFile.value(QStringLiteral("MainWindowModel")).toArray();
}

QJsonObject PluginsManager::fileTransmitModel() const
{
    return m_versionFile.value(QStringLiteral("FileTransmitModel")).toObject();
}

int PluginsManager::etherConnectedReadIntervalWaitTime() const
{
    return jsonIntValue(jsonObjectValue(m_versionFile, QStringLiteral("ReadMaschineModel"), {}),
                        QStringLiteral("EtherConnectedReadIntervalWaitTime"), 0);
}

bool PluginsManager::isReCalculationConfigurationId() const
{
    return jsonBoolValue(jsonObjectValue(m_versionFile, QStringLiteral("ReadMaschineModel"), {}),
                         QStringLiteral("ReCalculationConfigurationID"), false);
}

bool PluginsManager::isSettingWriteEtherConnectionEnable() const
{
    return jsonBoolValue(jsonObjectValue(m_versionFile, QStringLiteral("SensorInformation"), {}),
                         QStringLiteral("isSettingWriteEtherConnectionEnable"), true);
}

QString PluginsManager::sensorImagePath() const
{
    return jsonStringValue(m_productInformation, QStringLiteral("sensorImagePath"),
                           QStringLiteral(":/sensors/unknown"));
}

QJsonObject PluginsManager::wireConnection(int model) const
{
    // The first listed entry of the model wins here (the model table keeps the last).
    for (const QJsonValue &value : m_sensorList.value(QStringLiteral("sensor_models")).toArray()) {
        const QJsonObject entry = value.toObject();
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
    return !(product == s_exemptProduct && firmware == s_exemptFirmware);
}

void PluginsManager::updateFirmwareCompatible()
{
    m_firmwareCompatible = !(m_connectionType == EthernetConnection
                             && !isCompatibleProductFirmware(m_productName, m_firmwareVersion));
}

void PluginsManager::setMasterSlaveEnabled(bool enabled)
{
    m_responseTimes->setMasterSlaveEnabled(enabled);
}

void PluginsManager::setCurrentDevice(int device)
{
    m_responseTimes->setCurrentDevice(device);
}

void PluginsManager::setSlaveOutputsUsed(bool used)
{
    m_responseTimes->setSlaveOutputsUsed(used);
}

void PluginsManager::setVNCompatibleModeEnabled(bool enabled)
{
    m_responseTimes->setVNCompatibleModeEnabled(enabled);
}

AbstractCheckUnSupportSettings *PluginsManager::unSupportChecker() const
{
    return m_unSupportManager ? m_unSupportManager->checker() : nullptr;
}

QJsonArray PluginsManager::responseTimeData(int skipCount, int unused)
{
    return m_responseTimes->responseTimeData(skipCount, unused);
}

int PluginsManager::detectedSteps(int minimumDetectionWidth, int areaSize) const
{
    return m_detectionSteps->detectedSteps(minimumDetectionWidth, areaSize);
}

AbstractRegionFactory *PluginsManager::createRegionFactory(AbstractRegionFactory *previous)
{
    delete previous;
    return RegionFactory::createForModel(m_currentModel);
}
